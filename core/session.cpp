/*
 * Passes input to the mode that runs now, the tutorial or practice, draws the look that results
 * and answers through after() with what to redraw, say and focus. Replacing mode_ switches between
 * the two, so the place being left has to be saved before that. The tutorial is kept as a record
 * of inputs in round_, which tutorialPlace() writes as text and resumeTutorial() replays through
 * the same click, press and tick. Practice is kept as places on shelf_, one of which can be opened
 * directly.
 */
#include "session.h"

#include "series_question.h"
#include "tutorial/tutorial.h"
#include "widgets/keyboard_focus.h"

#include <utility>

namespace telvora {

namespace {

// Key regions and the LCD text count as the terminal; other widgets, VERDER among them, lie beside
// it.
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

// A tutorial exists from construction on, so mode_ is not null even before start() is called.
Session::Session(WidgetOutput& output, Surroundings surroundings)
    : widgets_(output)
    , surroundings_(surroundings)
    , mode_(std::make_unique<Tutorial>(surroundings))
{
}

// tutorialScript_ is declared before mode_, so the script has been moved in by the time the first
// tutorial is built from it. start() builds later tutorials from the same member.
Session::Session(WidgetOutput& output, Surroundings surroundings, Script script)
    : widgets_(output)
    , surroundings_(surroundings)
    , tutorialScript_(std::move(script))
    , mode_(std::make_unique<Tutorial>(surroundings, tutorialScript_))
{
}

Session::~Session() = default;

void Session::redrawAll()
{
    // Read before drawing: a change still waiting to be told must survive, while one raised by
    // this drawing alone is cleared.
    const bool changed = widgets_.hasChanged();
    widgets_.drawAll();
    if (!changed)
        widgets_.takeChanged();
}

// Reads the look from the mode, so callers let the mode handle its input first and draw through
// here afterwards.
void Session::show(const Outcome& outcome)
{
    face_.draw(mode_->look());
    if (outcome.warning)
        widgets_.showWarning(*outcome.warning);
    if (outcome.closes)
        widgets_.close();
}

AfterInput Session::start(const FocusNow& focus)
{
    // The record counts inputs from the welcome, so it is emptied together with the tutorial it
    // belongs to. A practice in progress is not shelved here; choose() does that before it comes
    // back to the tutorial.
    round_ = {};
    mode_ = std::make_unique<Tutorial>(surroundings_, tutorialScript_);
    widgets_.reset();
    face_.reset();
    widgets_.drawAll();
    face_.startBlinking();
    show();
    return after(true, focus);
}

AfterInput Session::startPractice(const PracticePlace& place, const FocusNow& focus)
{
    // The practice left stays where it was.
    if (const std::optional<PracticePlace> left = practicePlace())
        shelf_.put(*left);
    // The place left is read from mode_ and so had to be shelved before this line. Unlike start(),
    // this resets neither widgets nor face: the new look is drawn over what stands.
    mode_ = std::make_unique<PracticeMode>(place, surroundings_);
    face_.startBlinking();
    show();
    return after(true, focus);
}

AfterInput Session::open(std::optional<std::string_view> askedSeries, std::string_view keptPractice,
    bool practising, const FocusNow& focus)
{
    // Filled first, because practiceOpening() looks up the kept places here.
    shelf_ = PracticeShelf::fromKept(keptPractice);
    const PracticeOpening opening = practiceOpening(askedSeries, shelf_, practising);
    // Set even when nothing is asked, so an unanswered question from an earlier opening falls
    // away.
    askedAtOpening_ = opening.asked;
    if (!opening.place)
        return start(focus);
    // Practice draws over the welcome before anything is seen or told.
    (void)start({.unseen = true});
    return startPractice(*opening.place, focus);
}

std::optional<RoundQuestion> Session::openingQuestion() const
{
    // Asking leaves askedAtOpening_ as it is, so this can be called repeatedly; answerOpening() is
    // what uses the question up.
    const std::optional<PracticePlace> inProgress = practicePlace();
    if (!askedAtOpening_ || !inProgress)
        return std::nullopt;
    return otherSeriesQuestion(*inProgress, *askedAtOpening_);
}

AfterInput Session::answerOpening(bool yes, const FocusNow& focus)
{
    // Emptied whatever the answer, so a second answer is not taken. An answer given after practice
    // was left uses the question up too, without opening anything.
    const std::optional<PracticePlace> asked = std::exchange(askedAtOpening_, std::nullopt);
    if (!asked || !practising())
        return after(false, focus);
    if (yes)
        return startPractice(*asked, focus);
    return after(true, focus);
}

bool Session::resumeTutorial(std::string_view kept)
{
    const FocusNow unseen{.unseen = true};
    (void)start(unseen);
    // start() has just emptied round_, and the replay below records each input again, so a round
    // brought back can itself be kept later.
    const std::optional<KeptRound> round = KeptRound::fromText(kept);
    if (!round)
        return false;
    using Kind = KeptRound::Input::Kind;
    for (const KeptRound::Input& input : round->inputs) {
        bool taken = false;
        switch (input.kind) {
        case Kind::BoxButton: taken = click(Widget::BoxOKButton, unseen).taken; break;
        case Kind::Verder: taken = click(Widget::VerderButton, unseen).taken; break;
        case Kind::Key: taken = press(keyAt(input.number), unseen).taken; break;
        case Kind::Tick: {
            // Only a running timer ticks, and only one that moves the round.
            const Timer timer = AllTimers.at(static_cast<std::size_t>(input.number));
            taken = tickMovesRound(timer) && widgets_.isTimerEnabled(timer) && tick(timer, unseen).taken;
            break;
        }
        }
        // An input that is refused means the replay has strayed from the round recorded, and so
        // does a state that inputs cannot rebuild. Going on would leave the user at an arbitrary
        // step, so the welcome is shown instead.
        if (!taken || !mode_->replaysFromInputs()) {
            (void)start(unseen);
            return false;
        }
    }
    // Catches a record whose inputs are all taken but end elsewhere: one that names step 18 and
    // replays to step 17 is turned down.
    if (progress().step != round->step) {
        (void)start(unseen);
        return false;
    }
    return true;
}

std::string Session::tutorialPlace() const
{
    // In practice round_ is not what runs, so the text saved on leaving the tutorial is handed
    // back unchanged.
    if (!mode_->replaysFromInputs())
        return keptTutorial_;
    if (round_.inputs.empty())
        return {};
    const RoundProgress now = progress();
    // With 70 steps, steps 1 to 69 give a text; 0 and 70 give "".
    if (now.step < 1 || now.step >= now.steps)
        return {};
    // The step is written on a copy; round_ itself holds only the inputs while the round runs.
    KeptRound kept = round_;
    kept.step = now.step;
    return kept.text();
}

AfterInput Session::restart(const FocusNow& focus)
{
    if (const std::optional<PracticePlace> place = mode_->practicePlace())
        return startPractice(place->roundStart(), focus);
    return start(focus);
}

KeySet Session::flashingKeys() const
{
    if (!widgets_.isTimerEnabled(Timer::FlashTimer))
        return {};
    // VERDER is a push button: it never flashes.
    return face_.flashing().without(VerderButton);
}

std::optional<Widgets::Place> Session::blinkingCursor() const
{
    if (!widgets_.isTimerEnabled(Timer::CursorTimer))
        return std::nullopt;
    return face_.cursor();
}

std::optional<PracticePlace> Session::practicePlace() const
{
    return mode_->practicePlace();
}

std::string Session::keptPractice() const
{
    // The shelf holds places as they were when last left, so the practice running now is put on a
    // copy. The session's own shelf stays as it is.
    PracticeShelf shelf = shelf_;
    if (const std::optional<PracticePlace> now = practicePlace())
        shelf.put(*now);
    return shelf.kept();
}

std::optional<AskedBoard> Session::askedBoard() const
{
    return mode_->askedBoard();
}

RoundProgress Session::progress() const
{
    return mode_->progress();
}

std::string Session::progressText() const
{
    return mode_->progressText();
}

bool Session::verderComes() const
{
    // A closed window ticks no more: no message's time ends.
    return mode_->verderComes() && widgets_.isTimerEnabled(Timer::LCDTimer);
}

AfterInput Session::press(KeyCode key, const FocusNow& focus)
{
    const bool taken = widgets_.isKeyEnabled(key);
    if (taken) {
        // Noted before the mode acts, since isKeyEnabled() has already settled that the key is
        // taken. click() can note only afterwards, when the mode has said so.
        kept(KeptRound::Input::Kind::Key, static_cast<int>(key));
        mode_->press(key);
        show();
    }
    return after(taken, focus);
}

AfterInput Session::click(Widget button, const FocusNow& focus)
{
    // "Zelf oefenen" leaves the tutorial for practice: where it was kept,
    // else a new series.
    if (layout::place(button).kind != layout::WidgetKind::PushButton || !widgets_.isVisible(button))
        return after(false, focus);
    // Handled here and not by the mode, because it replaces the mode. tutorialPlace() reads the
    // mode that runs, so it must come before startPractice().
    if (button == Widget::PracticeButton) {
        keptTutorial_ = tutorialPlace();
        return startPractice(shelf_.latest().value_or(PracticePlace{}), focus);
    }
    const Outcome outcome = mode_->click(button);
    const bool taken = outcome.taken;
    if (taken)
        show(outcome);
    // Only the box's button and VERDER are recorded; a click on another button may be taken, but
    // is not part of the replay.
    if (taken && button == Widget::BoxOKButton)
        kept(KeptRound::Input::Kind::BoxButton);
    if (taken && button == Widget::VerderButton)
        kept(KeptRound::Input::Kind::Verder);
    return after(taken, focus);
}

// The order settles which meaning wins: a key whose shortcut equalled HintShortcut would not be
// reached.
AfterInput Session::type(char character, const FocusNow& focus)
{
    if (character == '\r')
        return click(Widget::BoxOKButton, focus);
    if (character == HintShortcut)
        return click(Widget::HintButton, focus);
    if (const std::optional<KeyCode> key = keyWithShortcut(character))
        return press(*key, focus);
    return after(false, focus);
}

AfterInput Session::choose(RoundChoice choice, const FocusNow& focus)
{
    switch (choice) {
    case RoundChoice::Restart: return restart(focus);
    case RoundChoice::Practise:
        if (practising())
            return after(false, focus);
        keptTutorial_ = tutorialPlace();
        return startPractice(shelf_.latest().value_or(PracticePlace{}), focus);
    case RoundChoice::BackToTutorial:
        if (!practising())
            return after(false, focus);
        // practising() has just shown that there is a place to dereference. It is shelved now
        // because start(), which resumeTutorial() calls first, drops the practice mode without
        // saving it.
        shelf_.put(*practicePlace());
        // Replayed out of sight; the step it comes back to is told now.
        if (keptTutorial_.empty() || !resumeTutorial(keptTutorial_))
            (void)start({.unseen = true});
        return after(true, focus);
    }
    return after(false, focus);
}

RoundControls Session::roundControls() const
{
    const RoundProgress now = progress();
    // Hidden at step 0 and while the info box is open.
    RoundControls controls{.shown = now.step > 0 && !widgets_.isVisible(Widget::InfoBox),
        .progressText = progressText(),
        .step = now.step,
        .steps = now.steps,
        .choices = {RoundChoice::Restart}};
    // Inserted at the front, so the switch between tutorial and practice comes before Restart.
    controls.choices.insert(
        controls.choices.begin(), practising() ? RoundChoice::BackToTutorial : RoundChoice::Practise);
    return controls;
}

namespace {

/// What starting again loses, in the tutorial and in practice.
constexpr std::string_view restartingTutorial
    = "De ronde begint dan weer bij het begin; wat u tot nu toe hebt gedaan, gaat verloren.";
constexpr std::string_view restartingPractice
    = "De oefenronde begint dan weer bij het eerste spel, met dezelfde "
      "spellen; wat u in deze ronde hebt ingevoerd, telt niet meer mee.";

} // namespace

RoundQuestion Session::questionBefore(RoundChoice choice) const
{
    const std::string where = progressText();
    switch (choice) {
    case RoundChoice::Restart:
        return {.title = "Opnieuw beginnen?",
            .text = {practising() ? std::string(restartingPractice) : std::string(restartingTutorial)},
            .where = {},
            .yes = "Ja, opnieuw beginnen",
            .no = "Nee, verder met de ronde"};
    case RoundChoice::Practise:
        return {.title = "Zelf oefenen?",
            .text = {"Uw plaats in de uitleg blijft bewaard:",
                "Met de knop \u2018Terug naar de uitleg\u2019 gaat u later daar verder."},
            .where = where,
            .yes = "Ja, zelf oefenen",
            .no = "Nee, verder met de uitleg"};
    case RoundChoice::BackToTutorial:
        return {.title = "Terug naar de uitleg?",
            .text = {"Uw oefening blijft bewaard:",
                "Met de knop \u2018Zelf oefenen\u2019 gaat u later daar verder."},
            .where = where,
            .yes = "Ja, terug naar de uitleg",
            .no = "Nee, verder met oefenen"};
    }
    return {};
}

AfterInput Session::tick(Timer timer, const FocusNow& focus)
{
    // Read before the tick draws, to tell a change that was already waiting from one the blink
    // itself causes.
    const bool changedBefore = widgets_.hasChanged();
    if (tickMovesRound(timer))
        kept(KeptRound::Input::Kind::Tick, static_cast<int>(timer));
    // Flash and cursor ticks go to the face alone; the mode hears only of the two timers whose
    // time can run out.
    switch (timer) {
    case Timer::FlashTimer: face_.flashTick(); break;
    case Timer::CursorTimer: face_.cursorTick(); break;
    case Timer::LCDTimer:
    case Timer::AutoPoweroffTimer:
        face_.countdownOver(timer);
        show(mode_->timeUp(timer));
        break;
    }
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
    // Not an input, so not taken, but after() still tells waiting changes and settles the focus.
    return after(false, focus);
}

void Session::setSurroundings(Surroundings surroundings)
{
    // Kept as well as passed on, since a tutorial or practice started later is built from it. What
    // changes here is told at the next settle() or seen input.
    surroundings_ = surroundings;
    mode_->setSurroundings(surroundings);
    show();
}

void Session::kept(KeptRound::Input::Kind kind, int number)
{
    // Practice is kept by its place; a runaway round is kept no further.
    if (mode_->replaysFromInputs() && round_.inputs.size() < KeptRound::MaxInputs)
        round_.inputs.push_back({kind, number});
}

AfterInput Session::after(bool taken, const FocusNow& focus)
{
    // Unseen, what changed is left to be told at the next input seen.
    if (focus.unseen)
        return {.taken = taken, .changed = widgets_.hasChanged()};
    // takeChanged() clears the flag, so a change is reported once.
    AfterInput result{.taken = taken, .changed = widgets_.takeChanged()};
    result.focus = focusAfterStep(focus);
    // No focus in the result means it stays put, which does not count as a move.
    const bool focusMoves = result.focus && result.focus != focus.stop;
    // Returning here leaves the announcer untouched when there is nothing to tell.
    if (!result.changed && !focusMoves)
        return result;
    const bool screenTakesFocus = focusMoves && *result.focus == layout::FocusStop{Widget::LCDText};
    result.words = announcer_.next(face_, widgets_, screenTakesFocus);
    if (focusMoves && focus.stop && inTerminal(*focus.stop) && !inTerminal(*result.focus))
        result.focusLeavingTerminal = buttonSpoken(*result.focus);
    return result;
}

std::optional<layout::FocusStop> Session::focusAfterStep(const FocusNow& focus)
{
    if (!focus.mayMove)
        return std::nullopt;
    const layout::FocusStop screen = Widget::LCDText;
    // Once the focus is found anywhere but on the screen, it is no longer parked there.
    if (focus.stop != screen)
        parkedOnScreen_ = false;
    if (focus.elsewhere)
        return std::nullopt;
    // A stop that still works keeps the focus, unless it is the screen as a stopgap. Say a focused
    // key is disabled and focusTarget() gives the screen: parkedOnScreen_ becomes true. At the
    // next step this test fails although the screen can take focus, focusTarget() is asked again,
    // and if it now gives VERDER the focus goes there and the flag is cleared.
    if (focus.stop && canTakeFocus(widgets_, *focus.stop) && !parkedOnScreen_)
        return focus.stop;
    const layout::FocusStop target = focusTarget(widgets_);
    parkedOnScreen_ = target == screen;
    return target;
}

} // namespace telvora
