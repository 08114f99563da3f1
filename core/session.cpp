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
    , surroundings_(surroundings)
    , mode_(std::in_place_type<TTelvoraDemoForm>, widgets_, surroundings)
{
}

AfterInput Session::start(const FocusNow& focus)
{
    TTelvoraDemoForm& tutorial = mode_.emplace<TTelvoraDemoForm>(widgets_, surroundings_);
    widgets_.drawAll();
    tutorial.FormCreate();
    return after(true, focus);
}

AfterInput Session::startPractice(const PracticePlace& place, const FocusNow& focus)
{
    mode_.emplace<PracticeMode>(widgets_, place).start();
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
    if (const PracticeSession* now = practice())
        return startPractice(now->place().roundStart(), focus);
    return start(focus);
}

const PracticeSession* Session::practice() const
{
    const auto* mode = std::get_if<PracticeMode>(&mode_);
    return mode != nullptr ? &mode->session() : nullptr;
}

const TerminalFace& Session::face() const
{
    return std::visit([](const auto& mode) -> const TerminalFace& { return mode; }, mode_);
}

std::optional<PracticePlace> Session::practicePlace() const
{
    if (const PracticeSession* now = practice())
        return now->place();
    return std::nullopt;
}

std::optional<AskedBoard> Session::askedBoard() const
{
    if (const PracticeSession* now = practice())
        return AskedBoard{now->round(), now->table()};
    return std::nullopt;
}

RoundProgress Session::progress() const
{
    if (const PracticeSession* now = practice()) {
        const int board = now->boardNumberInRound();
        return {.board = board, .boards = BoardsInRound, .step = board, .steps = BoardsInRound};
    }
    return progressAt(form().Script, form().CurrentEvent);
}

std::string Session::progressText() const
{
    if (const PracticeSession* now = practice())
        return now->tally();
    return describe(progress());
}

bool Session::verderComes() const
{
    return !practising() && form().VerderComes();
}

AfterInput Session::press(KeyCode key, const FocusNow& focus)
{
    const bool taken = widgets_.isKeyEnabled(key);
    if (taken)
        std::visit([key](auto& mode) { mode.KeyMouseDown(key); }, mode_);
    return after(taken, focus);
}

AfterInput Session::click(Widget button, const FocusNow& focus)
{
    // "Zelf oefenen" leaves the tutorial for practice: where it was kept,
    // else a new series.
    if (button == Widget::PracticeButton) {
        if (!widgets_.isVisible(button))
            return after(false, focus);
        return startPractice(keptPractice_.value_or(PracticePlace{}), focus);
    }
    return after(std::visit([button](auto& mode) { return mode.ButtonClick(button); }, mode_), focus);
}

AfterInput Session::tick(Timer timer, const FocusNow& focus)
{
    const bool changedBefore = widgets_.hasChanged();
    std::visit([timer](auto& mode) { mode.TimerTick(timer); }, mode_);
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
    surroundings_ = surroundings;
    // Practice's texts are the same for every pointer and place.
    if (auto* tutorial = std::get_if<TTelvoraDemoForm>(&mode_))
        tutorial->SetSurroundings(surroundings);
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
    result.words = announcer_.next(face(), widgets_, screenTakesFocus);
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
