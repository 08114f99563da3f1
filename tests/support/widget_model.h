#pragma once

#include "widgets.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace telvora::testing {

/// Whether a widget shows, as the window (or the model) tells it.
using IsShown = std::function<bool(Widget)>;

/// The keys enabled now, and whether VERDER shows, as a step names them.
KeySet enabledKeys(const Widgets& widgets, const IsShown& isShown);

/// The window without a screen: keeps what each widget holds, records what
/// the core did to it, and counts the redraws that the core caused. Timers do
/// not run by themselves; a test (or Terminal) fires them.
class WidgetModel final : public Widgets {
public:
    WidgetModel();

    std::string text(Widget area) const override;
    void setVisible(Widget widget, bool visible) override;
    void setFontName(Widget area, const std::string& name) override;
    void centreInfoBox() override;
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void setKeyEnabled(KeyCode key, bool enabled) override;
    bool isKeyEnabled(KeyCode key) const override;
    PenMode penMode(KeyCode key) const override;
    bool isTimerEnabled(Timer timer) const override;
    void showWarning(const std::string& message) override;
    void close() override;

    bool isVisible(Widget widget) const;
    std::string fontName(Widget area) const;
    bool infoBoxCentred() const { return infoBoxCentred_; }
    bool closed() const { return closed_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

    /// How often an area's content was replaced (an equal text is not).
    int redraws(Widget area) const;
    /// How often a key region was redrawn in a new mode.
    int redraws(KeyCode key) const;
    /// The keys enabled now, and whether VERDER shows, as a step names them.
    KeySet enabledKeys() const;

    int timerInterval(Timer timer) const { return timers_.at(index(timer)).interval; }
    /// Milliseconds until an enabled timer ticks; -1 when it is silent.
    int untilTick(Timer timer) const;
    /// Lets `milliseconds` pass on every running timer without firing any.
    void letPass(int milliseconds);
    /// Marks a timer as having just ticked: its next interval begins.
    void restartInterval(Timer timer);

protected:
    void replaceText(Widget area, const std::string& text) override;
    void changePenMode(KeyCode key, PenMode mode) override;
    void startTimer(Timer timer) override;
    void stopTimer(Timer timer) override;
    int interval(Timer timer) const override;
    void changeInterval(Timer timer, int milliseconds) override;

private:
    struct TimerState {
        bool enabled = false;
        int interval = 1000;
        int elapsed = 0;
    };
    static std::size_t index(Timer timer) { return static_cast<std::size_t>(timer); }
    static std::size_t index(KeyCode key) { return static_cast<std::size_t>(key); }

    std::map<Widget, std::string> texts_;
    std::map<Widget, bool> visible_;
    std::map<Widget, std::string> fonts_;
    std::map<Widget, int> textRedraws_;
    bool infoBoxCentred_ = false;
    std::string caption_ = "OK";
    std::array<bool, LastKey + 1> keyEnabled_{};
    std::array<PenMode, LastKey + 1> penModes_{};
    std::array<int, LastKey + 1> penRedraws_{};
    std::array<TimerState, 4> timers_{};
    std::vector<std::string> warnings_;
    bool closed_ = false;
};

/// The terminal's screen as a person reads it: the two lines of `LCDText`
/// with the shown overlay fields drawn over the first line from column 8
/// (level), 9 (suit), 11 (doublet) and 12 (result). Suits as Unicode signs,
/// the text in UTF-8.
std::array<std::string, 2> screenAsSeen(const WidgetModel& widgets);

/// The two lines of an area's text, split at its CR LF.
std::array<std::string, 2> linesOf(const std::string& text);

/// A Windows-1252 text in UTF-8 for printing; codes 167 to 170 as suit signs
/// when `suits` is set.
std::string toUtf8(const std::string& windows1252, bool suits = false);

} // namespace telvora::testing
