/*
 * Drives the form as a user and a clock would, without a real window. A word list or the built-in
 * round becomes a list of actions; each is checked against the widgets and then handed to the
 * form's handler, or to the simulated clock when it waits for a display time. Time moves only
 * through advance, which passes it in pieces from one timer tick to the next.
 */
#include "terminal.h"

#include <sstream>
#include <stdexcept>

namespace telvora::testing {

std::string Action::name() const
{
    switch (type) {
    case Type::Verder: return "VERDER";
    case Type::BoxButton: return "box button";
    case Type::TimeOver: return "time over";
    // Keys are named by the second switch, since their name depends on the key code.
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

Terminal::Terminal()
{
    form.FormCreate();
}

// Returns false, without calling the form, when the widget is disabled or hidden or no display
// time is running.
bool Terminal::perform(const Action& action)
{
    switch (action.type) {
    case Action::Type::Key:
        if (!widgets.isKeyEnabled(action.key))
            return false;
        form.KeyMouseDown(action.key);
        return true;
    case Action::Type::Verder:
        if (!widgets.isVisible(Widget::VerderButton))
            return false;
        form.VerderButtonClick();
        return true;
    case Action::Type::BoxButton:
        if (!widgets.isVisible(Widget::BoxOKButton))
            return false;
        form.BoxOKButtonClick();
        return true;
    case Action::Type::TimeOver: {
        const int due = widgets.untilTick(Timer::LCDTimer);
        if (due < 0)
            return false;
        // The other timers due within this time tick as well, not just the display timer.
        advance(due);
        return true;
    }
    }
    return false;
}

// Stops at the first refused action by throwing; the actions before it have taken effect by then.
void Terminal::play(const std::vector<Action>& actions)
{
    for (const Action& action : actions)
        if (!perform(action))
            throw std::logic_error(
                "the window refuses " + action.name() + " at step " + std::to_string(form.CurrentEvent));
}

// With timers due in 200 and 500, advancing by 500 lets 200 pass and ticks the first, then works
// on the remaining 300. The due times are asked for afresh on each pass, so a timer that a tick
// has started, stopped or restarted is taken into account.
void Terminal::advance(int milliseconds)
{
    constexpr std::array timers{
        Timer::FlashTimer, Timer::CursorTimer, Timer::LCDTimer, Timer::AutoPoweroffTimer};
    while (true) {
        // The next timer to fall due within the remaining time, in a fixed
        // order among timers due at the same moment.
        int soonest = -1;
        Timer next = Timer::FlashTimer;
        for (Timer timer : timers) {
            const int due = widgets.untilTick(timer);
            // The strict comparison keeps the earlier timer of the list when two are due at the
            // same moment, which makes runs repeatable.
            if (due >= 0 && due <= milliseconds && (soonest < 0 || due < soonest)) {
                soonest = due;
                next = timer;
            }
        }
        if (soonest < 0)
            break;
        widgets.letPass(soonest);
        milliseconds -= soonest;
        tick(next);
    }
    // What remains is too short for another tick, but it still has to count towards the next one.
    widgets.letPass(milliseconds);
}

void Terminal::tick(Timer timer)
{
    // The new interval begins before the handler runs, so whatever the handler does to this timer
    // comes last and stands.
    widgets.restartInterval(timer);
    form.TimerTick(timer);
}

namespace {

using enum KeyCode;

Action key(KeyCode code)
{
    return Action::press(code);
}

} // namespace

// Words are separated by whitespace. The box button and the time have short words of their own,
// because their action names contain a blank; a key goes by the name its action reports, such as
// JA or hearts. An unknown word throws.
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

// The order matters: each action must be possible in the state the previous ones leave. Board 3
// takes detours on purpose of the list, pressing NEE twice and then entering another key.
std::vector<Action> happyPath()
{
    const Action ja = key(ConfirmButton);
    const Action verder = Action::verder();
    const Action timeOver = Action::timeOver();
    return {
        Action::boxButton(),
        verder,
        ja,
        ja,
        // Board 1.
        key(OneButton),
        ja,
        key(OneButton),
        key(NZButton),
        ja,
        key(FourButton),
        key(HeartButton),
        key(PlusButton),
        key(OneButton),
        ja,
        timeOver,
        ja,
        timeOver,
        verder,
        // Board 2.
        key(TwoButton),
        ja,
        key(TwoButton),
        key(OWButton),
        ja,
        key(SixButton),
        key(ClubButton),
        key(DoubletButton),
        key(ContractButton),
        ja,
        timeOver,
        ja,
        timeOver,
        verder,
        // Board 3.
        ja,
        key(TwoButton),
        key(CancelButton),
        key(ThreeButton),
        ja,
        key(OneButton),
        key(OWButton),
        ja,
        timeOver,
        key(CancelButton),
        key(NZButton),
        ja,
        key(ThreeButton),
        key(SpadeButton),
        key(MinusButton),
        key(TwoButton),
        ja,
        timeOver,
        ja,
        timeOver,
        verder,
        // Board 4.
        verder,
        ja,
        key(TwoButton),
        ja,
        key(FourButton),
        ja,
        key(TwoButton),
        key(OWButton),
        ja,
        key(FiveButton),
        key(ClubButton),
        key(PlusButton),
        key(OneButton),
        ja,
        timeOver,
        ja,
        // The end.
        timeOver,
        verder,
        verder,
        Action::boxButton(),
        Action::boxButton(),
    };
}

// Plays the round on a terminal of its own and returns the actions performed before the step is
// first current; the starting step gives an empty list.
std::vector<Action> happyPathTo(int step)
{
    Terminal terminal;
    std::vector<Action> actions;
    for (const Action& action : happyPath()) {
        // Checked before the action is performed, so the action that leaves the step is not
        // included.
        if (terminal.form.CurrentEvent == step)
            return actions;
        terminal.perform(action);
        actions.push_back(action);
    }
    throw std::logic_error("the round never reaches step " + std::to_string(step));
}

} // namespace telvora::testing
