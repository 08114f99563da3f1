#pragma once

#include "key_set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace telvora {

/// The widgets that the tutorial names, apart from the key regions.
enum class Widget : std::uint8_t {
    LCDText,         ///< the terminal's two screen lines
    ContractNr,      ///< overlay: contract level
    ContractSymbol,  ///< overlay: suit sign or "SA"
    DoubletBox,      ///< overlay: ":" or "::"
    Resultaat,       ///< overlay: mark, tricks and cursor
    InstructionBox,  ///< red pane: what happens
    InstructionBox2, ///< blue pane: which key to press
    InfoBox,         ///< full-window message
    BoxOKButton,     ///< the info box's push button
    VerderButton,    ///< the VERDER push button beside the panes
    PracticeButton,  ///< "Zelf oefenen", beside the info box's button
    HintButton,      ///< "Welke toets?", in VERDER's place while practising
};

inline constexpr std::size_t WidgetCount = 12;

/// The widget's name, also its objectName in the window and its id in the page.
constexpr std::string_view widgetName(Widget widget)
{
    switch (widget) {
    case Widget::LCDText: return "LCDText";
    case Widget::ContractNr: return "ContractNr";
    case Widget::ContractSymbol: return "ContractSymbol";
    case Widget::DoubletBox: return "DoubletBox";
    case Widget::Resultaat: return "Resultaat";
    case Widget::InstructionBox: return "InstructionBox";
    case Widget::InstructionBox2: return "InstructionBox2";
    case Widget::InfoBox: return "InfoBox";
    case Widget::BoxOKButton: return "BoxOKButton";
    case Widget::VerderButton: return "VerderButton";
    case Widget::PracticeButton: return "PracticeButton";
    case Widget::HintButton: return "HintButton";
    }
    return {};
}

/// The widget's Dutch name for a screen reader, where it has one of its own:
/// the screen, the three text panes and VERDER, whose caption ends in a
/// blank. The other buttons are named by their captions and the keys by
/// `KeyInfo::spoken`.
constexpr std::string_view spokenName(Widget widget)
{
    switch (widget) {
    case Widget::LCDText: return "Scherm";
    case Widget::InstructionBox: return "Uitleg";
    case Widget::InstructionBox2: return "Opdracht";
    case Widget::InfoBox: return "Mededeling";
    case Widget::VerderButton: return "Verder";
    case Widget::ContractNr:
    case Widget::ContractSymbol:
    case Widget::DoubletBox:
    case Widget::Resultaat:
    case Widget::BoxOKButton:
    case Widget::PracticeButton:
    case Widget::HintButton: break;
    }
    return {};
}

/// The terminal and its keypad as a screen reader names them, where a front
/// end makes a group of each.
inline constexpr std::string_view TerminalSpokenName = "Telvora";
inline constexpr std::string_view KeypadSpokenName = "Toetsen";

/// What VERDER does, for a screen reader.
inline constexpr std::string_view VerderDescription = "Naar de volgende stap";
/// What the practice's buttons do, for a screen reader.
inline constexpr std::string_view PracticeDescription = "Zelf spellen invoeren, zonder aanwijzingen";
inline constexpr std::string_view HintDescription = "Laat de volgende goede toets knipperen";
/// Shown in VERDER's place while a message keeps it back, so that nobody
/// takes the wait for a halt; the number is the seconds left.
inline constexpr std::string_view VerderComingBefore = "Verder over ";
inline constexpr std::string_view VerderComingAfter = " s";

enum class Timer : std::uint8_t { FlashTimer, CursorTimer, LCDTimer, AutoPoweroffTimer };

inline constexpr std::array AllTimers{
    Timer::FlashTimer, Timer::CursorTimer, Timer::LCDTimer, Timer::AutoPoweroffTimer};

/// The timer's name, also its objectName in the window.
constexpr std::string_view timerName(Timer timer)
{
    switch (timer) {
    case Timer::FlashTimer: return "FlashTimer";
    case Timer::CursorTimer: return "CursorTimer";
    case Timer::LCDTimer: return "LCDTimer";
    case Timer::AutoPoweroffTimer: return "AutoPoweroffTimer";
    }
    return {};
}

/// A timer's interval when the window is created, and the pace at which the
/// keys flash and the cursor blinks.
inline constexpr int DefaultInterval = 1000;

/// Timers count in milliseconds; steps and messages give their times in
/// seconds.
inline constexpr int MillisecondsPerSecond = 1000;

/// The faces the tutorial names. The screen switches `ContractSymbol` between
/// the first two; the panes, the info box and the buttons use the third.
inline constexpr std::string_view DisplayFont = "Courier New";
inline constexpr std::string_view SuitFont = "Symbol";
inline constexpr std::string_view PaneFont = "Arial";

/// The title of the power-off warning's box.
inline constexpr std::string_view WarningTitle = "Waarschuwing";

/// What a front end draws: the desktop window, the web page, or the tests'
/// recorder. The core calls these only when something changed, with the
/// new state; none returns a value, for the core never asks a front end
/// what it shows. Texts are the core's Windows-1252 strings with CR LF
/// breaks; codes 167 to 170 in `ContractSymbol` are suit signs while its
/// font name is "Symbol".
class WidgetOutput {
public:
    virtual ~WidgetOutput() = default;

    /// Shows a new text in an area, from its first line.
    virtual void drawText(Widget area, const std::string& text) = 0;
    /// Shows or hides a widget at once. A hidden widget is not drawn and
    /// takes no presses; what lies beneath shows through.
    virtual void showWidget(Widget widget, bool shown) = 0;
    /// Draws an area's text in another face; size, weight and colour stay.
    virtual void drawFontName(Widget area, std::string_view name) = 0;
    /// Centres every line of `InfoBox`, now and from then on, or aligns
    /// them left again.
    virtual void drawInfoBoxCentred(bool centred) = 0;
    /// `BoxOKButton` shows a new caption.
    virtual void drawCaption(const std::string& caption) = 0;
    /// An enabled key region turns a press into a call of the core's press
    /// handler; a disabled one lets the press fall through to a region
    /// beneath. The drawing does not change.
    virtual void enableKey(KeyCode key, bool enabled) = 0;
    /// Redraws a key region in a new mode: Nop leaves the key as the picture
    /// shows it; Xor draws the region's square in red by exclusive-or over
    /// the picture.
    virtual void drawKey(KeyCode key, PenMode mode) = 0;
    /// Calls the core's tick handler of `timer` every `milliseconds` (more
    /// than 0), the first time a full interval from now; a running timer
    /// starts counting again.
    virtual void startTimer(Timer timer, int milliseconds) = 0;
    /// No tick of `timer` comes any more.
    virtual void stopTimer(Timer timer) = 0;
    /// Shows a modal warning with one OK button. Meanwhile the window takes
    /// no presses but timers go on ticking. The desktop returns when it is
    /// closed; a page cannot wait and returns at once, which is the same to
    /// the core, for the warning is the last thing a tick does.
    virtual void openWarning(const std::string& message) = 0;
    /// Closes the window, which ends the program once the running handler
    /// has returned.
    virtual void closeWindow() = 0;

protected:
    WidgetOutput() = default;
    WidgetOutput(const WidgetOutput&) = default;
    WidgetOutput& operator=(const WidgetOutput&) = default;
};

/// Every operation the tutorial performs on its window, and what each widget
/// holds as a result: the state of record, kept here in the core.
///
/// A front end never holds what the core must ask back. It is told of each
/// change through `WidgetOutput` and draws it; the core reads texts,
/// drawing modes, the caption and the timers' state from here.
///
/// The rules that belong to the widgets themselves live here too, so no two
/// front ends can differ on them: line breaks stored as CR LF; a value equal
/// to the present one is not set again (no redraw, the scroll position
/// kept); timers that start afresh only when enabled anew or given a new
/// interval.
class Widgets {
public:
    /// Every widget as the window creates it: every key enabled and plain,
    /// the info box and the push buttons hidden, every other area shown and
    /// empty, the timers disabled at `DefaultInterval`. Nothing is drawn
    /// until `drawAll`.
    explicit Widgets(WidgetOutput& output);
    Widgets(const Widgets&) = delete;
    Widgets& operator=(const Widgets&) = delete;

    /// Draws every widget and timer as it stands, so that a front end
    /// makes its widgets without a state of their own, and a page that
    /// starts again shows the window as created.
    void drawAll();
    /// Whether anything but a key's drawing mode or a timer was drawn since
    /// the last call: a text, what shows, a face, the caption, what can be
    /// pressed.
    bool takeChanged() { return std::exchange(changed_, false); }
    bool hasChanged() const { return changed_; }

    /// Stores `text` in a text area with every line break as CR LF; a
    /// different text is drawn, shown from its first line. A hidden area
    /// keeps and takes texts all the same.
    void setText(Widget area, std::string_view text);
    /// The text exactly as stored: CR LF breaks, none added at the end, none
    /// where a long line wraps on screen.
    const std::string& text(Widget area) const;

    /// Shows or hides `InfoBox`, `BoxOKButton`, `VerderButton` or an overlay.
    void setVisible(Widget widget, bool visible);
    bool isVisible(Widget widget) const;

    /// Changes the typeface of a text area (used on `ContractSymbol`:
    /// "Courier New" or "Symbol").
    void setFontName(Widget area, std::string_view name);
    const std::string& fontName(Widget area) const;

    /// Centres every line of `InfoBox`; the content stays.
    void centreInfoBox();
    bool isInfoBoxCentred() const { return infoBoxCentred_; }

    /// `BoxOKButton`'s caption.
    void setCaption(std::string_view caption);
    const std::string& caption() const { return caption_; }

    void setKeyEnabled(KeyCode key, bool enabled);
    bool isKeyEnabled(KeyCode key) const;
    /// The keys enabled now, and whether VERDER shows, as a step names them.
    KeySet enabledKeys() const;

    /// Setting the mode a region already has does not redraw it.
    void setPenMode(KeyCode key, PenMode mode);
    PenMode penMode(KeyCode key) const;

    /// While enabled with a non-zero interval, a timer ticks every interval,
    /// counted from when it was started. Enabling an enabled timer does not
    /// restart it; disabling then enabling does. A new interval restarts a
    /// running timer; an equal one does nothing.
    void setTimerEnabled(Timer timer, bool enabled);
    void setInterval(Timer timer, int milliseconds);
    bool isTimerEnabled(Timer timer) const;
    int interval(Timer timer) const;

    /// Shows the modal warning.
    void showWarning(const std::string& message);
    /// Closes the window. A closed window ticks no more: no display time
    /// ends and no warning comes up after it is gone.
    void close();
    /// The user closed the window from outside (its close box): it ticks no
    /// more either.
    void windowClosed();

    /// A character of a text area, 1-based, as the cursor names its place.
    struct Place {
        Widget area = Widget::LCDText;
        std::size_t position = 0;
    };
    /// The terminal's screen as a person reads it: the two lines of
    /// `LCDText` with each shown overlay field written over the first line
    /// in the columns it covers, suits as their signs, in UTF-8, blanks at
    /// the ends of the lines dropped. The character at `blank`, if any,
    /// reads as a blank: a screen reader is not to hear the blinking cursor.
    std::array<std::string, 2> screenLines(std::optional<Place> blank = std::nullopt) const;

private:
    struct TimerState {
        bool enabled = false;
        int interval = DefaultInterval;
    };
    static std::size_t index(Widget widget) { return static_cast<std::size_t>(widget); }
    static std::size_t index(KeyCode key) { return static_cast<std::size_t>(key); }
    static std::size_t index(Timer timer) { return static_cast<std::size_t>(timer); }
    /// Tells the front end whether the timer runs, and at which pace.
    void drawTimer(Timer timer);

    WidgetOutput& output_;
    std::array<std::string, WidgetCount> texts_{};
    std::array<bool, WidgetCount> visible_{};
    std::array<std::string, WidgetCount> fontNames_{};
    bool infoBoxCentred_ = false;
    std::string caption_;
    std::array<bool, LastKey + 1> keyEnabled_{};
    std::array<PenMode, LastKey + 1> penModes_{};
    std::array<TimerState, AllTimers.size()> timers_{};
    bool closed_ = false;
    bool changed_ = false;
};

/// The text with every lone CR and every lone LF turned into CR LF.
std::string withCrLf(std::string_view text);

/// The two lines of a stored text, split at its first CR LF.
std::array<std::string, 2> linesOf(const std::string& text);

} // namespace telvora
