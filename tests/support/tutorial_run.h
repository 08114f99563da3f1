#pragma once

#include "session.h"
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

/// A session of the tutorial over a front end that only records, driven the
/// way a user and a clock would: presses reach only enabled keys and shown
/// buttons, and time passes on a simulated clock that fires the recorder's
/// timers when due.
class TutorialRun {
    /// A copy of what the session's tutorial runs, for what a test reads of
    /// its steps; first, for the session is made with it.
    Script script_;

public:
    /// The round, at the welcome.
    TutorialRun();
    /// A tutorial of `script` instead of the round, at the welcome.
    explicit TutorialRun(Script script);
    // The session draws on this run's own recorder.
    TutorialRun(const TutorialRun&) = delete;
    TutorialRun& operator=(const TutorialRun&) = delete;

    /// Whether the window would let the action through now.
    bool accepts(const Action& action) const;
    /// Performs the action if the window would let it through, with the
    /// focus as `focus` says; false if the key is disabled, the button
    /// hidden, or the timer (for "time over": the display time) is not
    /// running.
    bool perform(const Action& action, const FocusNow& focus = {});
    /// Performs every action and fails loudly on one the window would refuse.
    void play(const std::vector<Action>& actions, const FocusNow& focus = {});

    /// Lets time pass, firing each timer whenever its interval is complete.
    void advance(int milliseconds, const FocusNow& focus = {});
    /// Fires one timer now, as its interval ending would.
    void tick(Timer timer, const FocusNow& focus = {});

    /// What the widgets hold.
    const Widgets& widgets() const { return session.widgets(); }
    /// The script the tutorial runs.
    const Script& script() const { return script_; }
    /// The place in the script of the step the tutorial is at (for the
    /// round: the step of its progress, counted from 0); -1 before the
    /// first.
    int step() const;

    /// What the session drew, and how often.
    Recorder recorder;
    Session session;
    /// What the session said as it started at the welcome.
    AfterInput started;
};

/// The place in `script` of the step a session's progress counts as its
/// `shownStep`th (from 1): empty steps are passed at once and not counted.
/// -1 for 0, before the first step.
int placeInScript(const Script& script, int shownStep);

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
