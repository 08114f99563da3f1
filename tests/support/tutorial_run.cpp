/*
 * Plays a tutorial session without a window: an action is first checked against what the widgets
 * and timers allow now, then handed to the session as a key press, a click or a tick. Time is
 * simulated: the recorder holds the clocks, while the code here picks the timer due next and
 * passes its tick on. Words become actions by comparison with the keys' own names, and the fixed
 * playthrough of the round, whole or cut off at a step, is built from such words.
 */
#include "tutorial_run.h"

#include "tutorial/tutorial.h"

#include <array>
#include <sstream>
#include <stdexcept>

namespace telvora::testing {

// actions() finds a key by comparing a word with this name, so a change here also changes the
// words a list of actions must use.
std::string Action::name() const
{
    switch (type) {
    case Type::Verder: return "VERDER";
    case Type::BoxButton: return "box button";
    case Type::TimeOver: return "time over";
    case Type::Tick: return std::string(timerName(timer));
    case Type::Key: break;
    }
    switch (key) {
    case KeyCode::ConfirmButton: return "JA";
    case KeyCode::CancelButton: return "NEE";
    case KeyCode::ClubButton: return "clubs";
    case KeyCode::DiamondButton: return "diamonds";
    case KeyCode::HeartButton: return "hearts";
    case KeyCode::SpadeButton: return "spades";
    default: return keyInfo(key).label;
    }
}

TutorialRun::TutorialRun()
    : script_(roundScript({}))
    , session(recorder)
    , started(session.start({}))
{
}

// Members are initialised in the order they are declared, so script_ takes its copy before the
// parameter is moved into the session.
TutorialRun::TutorialRun(Script script)
    : script_(script)
    , session(recorder, {}, std::move(script))
    , started(session.start({}))
{
}

int TutorialRun::step() const
{
    return placeInScript(script_, session.progress().step);
}

// With the kinds Skip, A, Skip, B, the shown step 2 is at index 3: A counts as 1, B as 2. The
// count is raised before it is compared, so 0 matches nothing, and neither does a number beyond
// the last counted step.
int placeInScript(const Script& script, int shownStep)
{
    int counted = 0;
    for (std::size_t index = 0; index < script.size(); ++index) {
        if (script[index].Kind != StepKind::Skip && ++counted == shownStep)
            return static_cast<int>(index);
    }
    return -1;
}

bool TutorialRun::accepts(const Action& action) const
{
    switch (action.type) {
    case Action::Type::Key: return widgets().isKeyEnabled(action.key);
    case Action::Type::Verder: return widgets().isVisible(Widget::VerderButton);
    case Action::Type::BoxButton: return widgets().isVisible(Widget::BoxOKButton);
    // A stopped timer gives -1, while 0 means due at this moment, so 0 still counts as running.
    case Action::Type::TimeOver: return recorder.untilTick(Timer::LCDTimer) >= 0;
    case Action::Type::Tick: return widgets().isTimerEnabled(action.timer);
    }
    return false;
}

bool TutorialRun::perform(const Action& action, const FocusNow& focus)
{
    if (!accepts(action))
        return false;
    switch (action.type) {
    case Action::Type::Key: session.press(action.key, focus); break;
    case Action::Type::Verder: session.click(Widget::VerderButton, focus); break;
    case Action::Type::BoxButton: session.click(Widget::BoxOKButton, focus); break;
    // Passes exactly what is left of the display time, so other timers that fall due on the way
    // tick as well.
    case Action::Type::TimeOver: advance(recorder.untilTick(Timer::LCDTimer), focus); break;
    case Action::Type::Tick: tick(action.timer, focus); break;
    }
    return true;
}

void TutorialRun::play(const std::vector<Action>& actions, const FocusNow& focus)
{
    for (const Action& action : actions)
        if (!perform(action, focus))
            throw std::logic_error(
                "the window refuses " + action.name() + " at step " + std::to_string(step()));
}

void TutorialRun::advance(int milliseconds, const FocusNow& focus)
{
    while (true) {
        // The next timer to fall due within the remaining time, in a fixed
        // order among timers due at the same moment.
        int soonest = -1;
        Timer next = Timer::FlashTimer;
        for (Timer timer : AllTimers) {
            const int due = recorder.untilTick(timer);
            // The strict comparison leaves a tie to the timer that comes first in AllTimers. The
            // other one is then due in 0 ms and ticks in the next round of the loop, which counts
            // on intervals above 0 to come to an end.
            if (due >= 0 && due <= milliseconds && (soonest < 0 || due < soonest)) {
                soonest = due;
                next = timer;
            }
        }
        if (soonest < 0)
            break;
        // The clocks move before the tick, so a timer the session starts in answer to it begins at
        // that moment and not earlier.
        recorder.letPass(soonest);
        milliseconds -= soonest;
        tick(next, focus);
    }
    // The rest is too short for a tick but still counts: with an interval of 500, two calls of 300
    // give one tick and leave 100 elapsed.
    recorder.letPass(milliseconds);
}

void TutorialRun::tick(Timer timer, const FocusNow& focus)
{
    // Without this a timer that keeps running would stay due in 0 ms, and advance() would fire it
    // again and again.
    recorder.restartInterval(timer);
    session.tick(timer, focus);
}

std::vector<Action> actions(std::string_view words)
{
    std::vector<Action> result;
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;) {
        if (word == "VERDER") {
            result.push_back(Action::verder());
        } else if (word == "box") {
            result.push_back(Action::boxButton());
        } else if (word == "time") {
            result.push_back(Action::timeOver());
        } else {
            bool known = false;
            for (int code = FirstKey; code <= LastKey && !known; ++code) {
                const Action press = Action::press(keyAt(code));
                // Blanks separate the words, which is why "box" and "time" are matched above and
                // not by their two-word names.
                if (press.name() == word) {
                    result.push_back(press);
                    known = true;
                }
            }
            if (!known)
                throw std::invalid_argument("no such action: " + word);
        }
    }
    return result;
}

std::vector<Action> happyPath()
{
    // The pieces join into one string, so each needs its blank at the end; without it "VERDER "
    // and "2" would merge into a word that actions() refuses.
    return actions(
        // Switching on and the round's seating.
        "box VERDER JA JA "
        // Board 1: 4 hearts +1 by pair 1 NZ.
        "1 JA 1 NZ JA 4 hearts + 1 JA time JA time VERDER "
        // Board 2: 6 clubs doubled, made, by pair 2 OW.
        "2 JA 2 OW JA 6 clubs D C JA time JA time VERDER "
        // Board 3: 3 spades -2 by pair 1 NZ, after a wrong board number and a
        // wrong direction are corrected.
        "JA 2 NEE 3 JA 1 OW JA time NEE NZ JA 3 spades - 2 JA time JA time VERDER "
        // Board 4: a wrong board number, then 5 clubs +1 by pair 2 OW.
        "VERDER JA 2 JA 4 JA 2 OW JA 5 clubs + 1 JA time JA "
        // The end of the round and the closing screens.
        "time VERDER VERDER box box");
}

int firstStepWith(KeySet keys)
{
    const Script round = roundScript({});
    for (std::size_t step = 0; step < round.size(); ++step)
        if (round[step].Keys == keys)
            return static_cast<int>(step);
    return -1;
}

std::vector<Action> happyPathTo(int step)
{
    TutorialRun terminal;
    std::vector<Action> actions;
    for (const Action& action : happyPath()) {
        // Looking before each action gives the shortest list that reaches the step, and an empty
        // one for the step a new run starts at.
        if (terminal.step() == step)
            return actions;
        terminal.perform(action);
        actions.push_back(action);
    }
    throw std::logic_error("the round never reaches step " + std::to_string(step));
}

} // namespace telvora::testing
