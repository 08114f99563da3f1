#pragma once

#include "key_set.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
};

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
    }
    return {};
}

/// The widget's Dutch name for a screen reader, where it has one of its own:
/// the screen and the three text panes. The buttons are named by their
/// captions and the keys by `KeyInfo::spoken`.
constexpr std::string_view spokenName(Widget widget)
{
    switch (widget) {
    case Widget::LCDText: return "Scherm";
    case Widget::InstructionBox: return "Uitleg";
    case Widget::InstructionBox2: return "Opdracht";
    case Widget::InfoBox: return "Mededeling";
    case Widget::ContractNr:
    case Widget::ContractSymbol:
    case Widget::DoubletBox:
    case Widget::Resultaat:
    case Widget::BoxOKButton:
    case Widget::VerderButton: break;
    }
    return {};
}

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

/// The faces the tutorial names. The screen switches `ContractSymbol` between
/// the first two; the panes, the info box and the buttons use the third.
inline constexpr std::string_view DisplayFont = "Courier New";
inline constexpr std::string_view SuitFont = "Symbol";
inline constexpr std::string_view PaneFont = "Arial";

/// Every operation the tutorial performs on its window, and nothing more.
///
/// The core owns all state and decisions; the window (or the tests' model of
/// it) only carries them out and reports events back by calling the core's
/// handlers. The core keeps no copy of widget state: where it needs a text, a
/// drawing mode, a caption or a timer's state it reads it back from here.
///
/// Rules that belong to the widgets themselves (line breaks, "an equal value
/// is not set again") live in the non-virtual operations below, so the real
/// window and the model cannot differ on them. An implementation overrides
/// only the protected primitives.
///
/// Texts are the core's 8-bit Windows-1252 strings; the window converts them
/// to Unicode for display. Codes 167 to 170 in `ContractSymbol` are suit signs
/// while its font name is "Symbol".
class Widgets {
public:
    virtual ~Widgets() = default;

    /// Stores `text` in a text area with every line break as CR LF. A text
    /// equal to the stored one changes nothing (no redraw, scroll position
    /// kept); a different one replaces the content, shown from its first
    /// line. A hidden area keeps and takes texts all the same.
    void setText(Widget area, std::string_view text);

    /// The text exactly as stored: CR LF breaks, none added at the end, none
    /// where a long line wraps on screen.
    virtual std::string text(Widget area) const = 0;

    /// Shows or hides `InfoBox`, `BoxOKButton`, `VerderButton` or an overlay
    /// at once. A hidden widget is not drawn and takes no presses; what lies
    /// beneath shows through.
    virtual void setVisible(Widget widget, bool visible) = 0;

    /// Changes the typeface of a text area (used on `ContractSymbol`: "Courier
    /// New" or "Symbol"); size, weight and colour stay.
    virtual void setFontName(Widget area, const std::string& name) = 0;

    /// Centres every line of `InfoBox`; the content stays.
    virtual void centreInfoBox() = 0;

    /// `BoxOKButton`'s caption; reading returns the caption last set.
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;

    /// An enabled key region turns a press into a call of the core's press
    /// handler; a disabled one lets the press fall through to a region
    /// beneath. The drawing does not change.
    virtual void setKeyEnabled(KeyCode key, bool enabled) = 0;
    virtual bool isKeyEnabled(KeyCode key) const = 0;

    /// Nop leaves the key as the picture shows it; Xor draws the region's
    /// square in red by exclusive-or over the picture. Setting the mode a
    /// region already has does not redraw it.
    void setPenMode(KeyCode key, PenMode mode);
    virtual PenMode penMode(KeyCode key) const = 0;

    /// Timers: while enabled with a non-zero interval, a timer calls its tick
    /// handler on the core every interval, counted from when it was started.
    /// Enabling an enabled timer does not restart it; disabling then enabling
    /// does. A new interval restarts a running timer; an equal one does
    /// nothing.
    void setTimerEnabled(Timer timer, bool enabled);
    void setInterval(Timer timer, int milliseconds);
    virtual bool isTimerEnabled(Timer timer) const = 0;

    /// Shows a modal warning with one OK button and returns when it is closed.
    /// Meanwhile the window takes no presses but timers go on ticking.
    virtual void showWarning(const std::string& message) = 0;

    /// Closes the window, which ends the program once the running handler
    /// has returned.
    virtual void close() = 0;

protected:
    /// Replaces an area's content with a text already in CR LF form.
    virtual void replaceText(Widget area, const std::string& text) = 0;
    /// Redraws a key region in a new mode.
    virtual void changePenMode(KeyCode key, PenMode mode) = 0;
    virtual void startTimer(Timer timer) = 0;
    virtual void stopTimer(Timer timer) = 0;
    virtual int interval(Timer timer) const = 0;
    /// Stores a new interval; a running timer restarts with it.
    virtual void changeInterval(Timer timer, int milliseconds) = 0;
};

/// The text with every lone CR and every lone LF turned into CR LF.
std::string withCrLf(std::string_view text);

} // namespace telvora
