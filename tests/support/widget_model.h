#pragma once

#include "widgets/widgets.h"
#include "widgets/windows1252.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace telvora::testing {

/// Whether a widget shows, as the window (or the model) tells it.
using IsShown = std::function<bool(Widget)>;

/// The keys enabled now, and whether VERDER shows where the front end
/// shows it (`isShown`), as a step names them.
KeySet enabledKeys(const Widgets& widgets, const IsShown& isShown);

/// A front end without a screen: records what the core drew and counts the
/// redraws it caused. Timers do not run by themselves: a test (or TutorialRun)
/// lets time pass on a simulated clock and fires those that fall due.
class Recorder : public WidgetOutput {
public:
    /// How often an area's content was replaced (an equal text is not).
    int redraws(Widget area) const { return textRedraws_.at(static_cast<std::size_t>(area)); }
    /// How often a key region was redrawn in a new mode.
    int redraws(KeyCode key) const { return keyRedraws_.at(static_cast<std::size_t>(key)); }
    /// Every call the core made, of any kind.
    int calls() const { return calls_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    bool closed() const { return closed_; }

    /// Milliseconds until a running timer ticks; -1 when it is silent.
    int untilTick(Timer timer) const;
    /// Lets `milliseconds` pass on every running timer without firing any.
    void letPass(int milliseconds);
    /// Marks a timer as having just ticked: its next interval begins.
    void restartInterval(Timer timer);

protected:
    void drawText(Widget area, const std::string& text) override;
    void showWidget(Widget widget, bool shown) override;
    void drawFontName(Widget area, std::string_view name) override;
    void drawInfoBoxCentred(bool centred) override;
    void drawCaption(const std::string& caption) override;
    void enableKey(KeyCode key, bool enabled) override;
    void drawKey(KeyCode key, PenMode mode) override;
    void startTimer(Timer timer, int milliseconds) override;
    void stopTimer(Timer timer) override;
    void openWarning(const std::string& message) override;
    void closeWindow() override;

private:
    struct Clock {
        bool running = false;
        int interval = 0;
        int elapsed = 0;
    };
    std::array<int, WidgetCount> textRedraws_{};
    std::array<int, LastKey + 1> keyRedraws_{};
    std::array<Clock, AllTimers.size()> clocks_{};
    std::vector<std::string> warnings_;
    int calls_ = 0;
    bool closed_ = false;
};

/// The window without a screen: the core's own widget state, drawn on a
/// recorder.
class WidgetModel final : public Recorder, public Widgets {
public:
    WidgetModel()
        : Widgets(static_cast<Recorder&>(*this))
    {
    }
};

} // namespace telvora::testing
