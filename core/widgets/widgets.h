#pragma once

#include "terminal/key_set.h"
#include "widgets/widget.h"
#include "widgets/widget_output.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace telvora {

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

    /// Every widget and timer back as the window creates them, a window
    /// closed open again; nothing is drawn until `drawAll`.
    void reset();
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

    /// Centres every line of `InfoBox`, or aligns them left again; the
    /// content stays.
    void setInfoBoxCentred(bool centred);
    void centreInfoBox() { setInfoBoxCentred(true); }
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
