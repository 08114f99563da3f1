#pragma once

#include "tutorial/telvora_demo_form.h"
#include "widget_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace telvora::testing {

/// What a user does: press a key, click a push button, or wait for a timed
/// message to end; or what the clock does: one timer ticks.
struct Action {
    enum class Type { Key, Verder, BoxButton, TimeOver, Tick };
    Type type = Type::Key;
    KeyCode key = KeyCode::ConfirmButton;
    Timer timer = Timer::FlashTimer;

    static Action press(KeyCode key) { return {Type::Key, key}; }
    static Action verder() { return {Type::Verder}; }
    static Action boxButton() { return {Type::BoxButton}; }
    static Action timeOver() { return {Type::TimeOver}; }
    static Action tick(Timer timer) { return {Type::Tick, KeyCode::ConfirmButton, timer}; }
    /// As a person would say it: "JA", "4", "VERDER", "box button", "time
    /// over", or the ticking timer's name.
    std::string name() const;
};

/// The core running against the widget model, driven the way a user and a
/// clock would: presses reach only enabled keys and shown buttons, and time
/// passes on a simulated clock that fires the model's timers when due.
class TutorialRun {
public:
    /// A terminal whose window has just been created (welcome screen).
    TutorialRun();
    // The form acts on this terminal's own widgets.
    TutorialRun(const TutorialRun&) = delete;
    TutorialRun& operator=(const TutorialRun&) = delete;

    /// Whether the window would let the action through now.
    bool accepts(const Action& action) const;
    /// Performs the action if the window would let it through; false if the
    /// key is disabled, the button hidden, or the timer (for "time over": the
    /// display time) is not running.
    bool perform(const Action& action);
    /// Performs every action and fails loudly on one the window would refuse.
    void play(const std::vector<Action>& actions);

    /// Lets time pass, firing each timer whenever its interval is complete.
    void advance(int milliseconds);
    /// Fires one timer now, as its interval ending would.
    void tick(Timer timer);

    WidgetModel widgets;
    TTelvoraDemoForm form{widgets};
};

/// Actions written as a person would name them, separated by blanks: key
/// labels ("JA", "NEE", "4", "NZ", "+"), the suits "clubs", "hearts",
/// "spades", and "VERDER", "box" (the info box's button), "time" (a timed
/// message ends).
std::vector<Action> actions(std::string_view words);

/// The round's first step that enables exactly `keys`, or -1.
int firstStepWith(KeySet keys);

/// The whole round as the script expects it, from the welcome screen's OK to
/// the closing "Afsluiten"; board 4 is entered as pair 2 OW.
std::vector<Action> happyPath();

/// The actions of happyPath() that bring the script from the welcome screen
/// to step `step` (the first time it becomes current).
std::vector<Action> happyPathTo(int step);

} // namespace telvora::testing
