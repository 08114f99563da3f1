#include "session.h"

#include "keyboard_focus.h"

namespace telvora {

namespace {

bool inTerminal(const layout::FocusStop& stop)
{
    return std::holds_alternative<KeyCode>(stop) || stop == layout::FocusStop{Widget::LCDText};
}

/// What a screen reader says of a push button with a name of its own as
/// the focus comes to it: its name, then what it does.
std::string buttonSpoken(const layout::FocusStop& stop)
{
    if (stop != layout::FocusStop{Widget::VerderButton})
        return {};
    return std::string(spokenName(Widget::VerderButton)) + ". " + std::string(VerderDescription);
}

} // namespace

Session::Session(WidgetOutput& output, Surroundings surroundings)
    : widgets_(output)
    , form_(widgets_, surroundings)
{
}

AfterInput Session::start(const FocusNow& focus)
{
    widgets_.drawAll();
    form_.FormCreate();
    return after(true, focus);
}

AfterInput Session::startPractice(const PracticePlace& place, const FocusNow& focus)
{
    form_.StartPractice(place);
    return after(true, focus);
}

AfterInput Session::open(std::optional<std::string_view> askedSeries, std::string_view keptPractice, bool practising,
    const FocusNow& focus)
{
    keptPractice_ = PracticePlace::fromKept(keptPractice);
    const std::optional<PracticePlace> place = practiceToOpen(askedSeries, keptPractice, practising);
    if (!place)
        return start(focus);
    // Practice draws over the welcome before anything is seen or told.
    (void)start({.unseen = true});
    return startPractice(*place, focus);
}

AfterInput Session::restart(const FocusNow& focus)
{
    if (form_.Practice)
        return startPractice(form_.Practice->place().roundStart(), focus);
    return start(focus);
}

std::optional<PracticePlace> Session::practicePlace() const
{
    if (!form_.Practice)
        return std::nullopt;
    return form_.Practice->place();
}

std::optional<AskedBoard> Session::askedBoard() const
{
    if (!form_.Practice)
        return std::nullopt;
    return AskedBoard{form_.Practice->round(), form_.Practice->table()};
}

RoundProgress Session::progress() const
{
    if (!form_.Practice)
        return progressAt(form_.Script, form_.CurrentEvent);
    const int board = form_.Practice->boardNumberInRound();
    return {.board = board, .boards = BoardsInRound, .step = board, .steps = BoardsInRound};
}

std::string Session::progressText() const
{
    return form_.Practice ? form_.Practice->tally() : describe(progress());
}

AfterInput Session::press(KeyCode key, const FocusNow& focus)
{
    const bool taken = widgets_.isKeyEnabled(key);
    if (taken)
        form_.KeyMouseDown(key);
    return after(taken, focus);
}

AfterInput Session::click(Widget button, const FocusNow& focus)
{
    if (button == Widget::PracticeButton && keptPractice_ && widgets_.isVisible(button))
        return startPractice(*keptPractice_, focus);
    return after(form_.ButtonClick(button), focus);
}

AfterInput Session::tick(Timer timer, const FocusNow& focus)
{
    const bool changedBefore = widgets_.hasChanged();
    form_.TimerTick(timer);
    if (tickChangesReading(timer))
        return after(true, focus);
    // A blink or a flash: drawn, and nothing more to do. What inputs seen
    // by nobody changed before it is still to be told.
    if (!changedBefore)
        widgets_.takeChanged();
    return {.taken = true};
}

AfterInput Session::settle(const FocusNow& focus)
{
    return after(false, focus);
}

void Session::setSurroundings(Surroundings surroundings)
{
    form_.SetSurroundings(surroundings);
}

AfterInput Session::after(bool taken, const FocusNow& focus)
{
    // Unseen, what changed is left to be told at the next input seen.
    if (focus.unseen)
        return {.taken = taken, .changed = widgets_.hasChanged()};
    AfterInput result{.taken = taken, .changed = widgets_.takeChanged()};
    result.focus = focusAfterStep(focus);
    const bool focusMoves = result.focus && result.focus != focus.stop;
    if (!result.changed && !focusMoves)
        return result;
    const bool screenTakesFocus = focusMoves && *result.focus == layout::FocusStop{Widget::LCDText};
    result.words = announcer_.next(form_, widgets_, screenTakesFocus);
    if (focusMoves && focus.stop && inTerminal(*focus.stop) && !inTerminal(*result.focus))
        result.focusLeavingTerminal = buttonSpoken(*result.focus);
    return result;
}

std::optional<layout::FocusStop> Session::focusAfterStep(const FocusNow& focus)
{
    if (!focus.mayMove)
        return std::nullopt;
    const layout::FocusStop screen = Widget::LCDText;
    if (focus.stop != screen)
        parkedOnScreen_ = false;
    if (focus.elsewhere)
        return std::nullopt;
    if (focus.stop && canTakeFocus(widgets_, *focus.stop) && !parkedOnScreen_)
        return focus.stop;
    const layout::FocusStop target = focusTarget(widgets_);
    parkedOnScreen_ = target == screen;
    return target;
}

} // namespace telvora
