// Running the script: entering steps, the keys the terminal takes, timed
// messages and the power-off countdown.

#include "tutorial/telvora_demo_form.h"

namespace telvora {

namespace {

const event emptyStep{};

bool showsMessage(const Screen& screen)
{
    return std::holds_alternative<MessageScreen>(screen);
}

} // namespace

TTelvoraDemoForm::TTelvoraDemoForm(Widgets& widgets, Surroundings surroundings)
    : TerminalFace(widgets)
    , surroundings_(surroundings)
{
}

const event& TTelvoraDemoForm::slot(int index) const
{
    // Outside the script reads as an empty step.
    if (index < 0 || index > LastSlot)
        return emptyStep;
    return Script[static_cast<std::size_t>(index)];
}

void TTelvoraDemoForm::NextEvent()
{
    if (CurrentEvent >= LastSlot)
        return;
    ++CurrentEvent;
    EventHandler(slot(CurrentEvent));
}

void TTelvoraDemoForm::EventHandler(const event& step)
{
    // An empty slot, or a message the terminal does not show (a pair
    // confirmed in the right direction gets no "CONTRAZIT!"), is passed.
    if (step.Kind == StepKind::Skip || (step.Kind == StepKind::TimedMessage && !showsMessage(Telvora.screen()))) {
        NextEvent();
        return;
    }
    FillInstructionBox(step.Info);
    FillInstructionBox2(step.Prompt);
    if (step.Kind == StepKind::BoardEntry)
        Telvora.beginBoard();
    ShowScreen(Telvora.screen());
    if (widgets_.isTimerEnabled(Timer::AutoPoweroffTimer)) {
        // Every step is a sign of life: the countdown starts again.
        widgets_.setTimerEnabled(Timer::AutoPoweroffTimer, false);
        widgets_.setTimerEnabled(Timer::AutoPoweroffTimer, true);
    }
    EnableButtons(step.Keys, true);
    HighlightButtons(step.Keys);

    switch (step.Kind) {
    case StepKind::FinalInfo:
        FinalStage = true;
        DisplayInfoBox(step.Info);
        widgets_.setCaption("Verder");
        break;
    case StepKind::PowerOffTimer:
        widgets_.setInterval(Timer::AutoPoweroffTimer, MillisecondsPerSecond * step.Param);
        widgets_.setTimerEnabled(Timer::AutoPoweroffTimer, true);
        break;
    case StepKind::TimedMessage: startDisplayTime(step.Param); break;
    case StepKind::TimedMessageLocked:
        // The step's keys, VERDER included, wait until the message is over.
        EnableButtons(KeySet{}, true);
        HighlightButtons(KeySet{});
        SavedKeys = step.Keys;
        startDisplayTime(step.Param);
        break;
    case StepKind::Skip:
    case StepKind::BoardEntry:
    case StepKind::PairEntry:
    case StepKind::DirectionEntry:
    case StepKind::ContractEntry:
    case StepKind::SuitEntry:
    case StepKind::MarkEntry:
    case StepKind::TricksEntry:
    case StepKind::Summary:
    case StepKind::Wait: break;
    }
}

void TTelvoraDemoForm::KeyMouseDown(KeyCode key)
{
    const bool atContract = Telvora.entering() && Telvora.entry().stage() == ScoreEntry::Stage::Contract;
    // The step offered the key: the script moves on, following where the
    // terminal took the entry back to.
    if (Telvora.press(key)) {
        const ScoreEntry& entry = Telvora.entry();
        if (entry.objection() == ScoreEntry::Objection::PairNotAtTable) {
            // The pair was wiped: the script asks for it again.
            backTo(StepKind::PairEntry);
        } else if (atContract && entry.stage() == ScoreEntry::Stage::Pair
            && slot(CurrentEvent + 1).Kind != StepKind::DirectionEntry) {
            // NEE took the entry back to the direction: so goes the script.
            backTo(StepKind::DirectionEntry);
        }
    }
    NextEvent();
}

void TTelvoraDemoForm::backTo(StepKind kind)
{
    for (int index = CurrentEvent; index >= 0; --index) {
        if (slot(index).Kind == kind) {
            CurrentEvent = static_cast<std::int16_t>(index - 1);
            return;
        }
    }
}

bool TTelvoraDemoForm::VerderComes() const
{
    return widgets_.isTimerEnabled(Timer::LCDTimer) && slot(CurrentEvent).Kind == StepKind::TimedMessageLocked
        && SavedKeys.showsVerder();
}

void TTelvoraDemoForm::LCDTimerTimer()
{
    widgets_.setTimerEnabled(Timer::LCDTimer, false);
    Telvora.messageOver();
    ShowScreen(Telvora.screen());
    if (slot(CurrentEvent).Kind != StepKind::TimedMessageLocked) {
        NextEvent();
        return;
    }
    EnableButtons(SavedKeys, true);
    HighlightButtons(SavedKeys);
}

void TTelvoraDemoForm::AutoPoweroffTimerTimer()
{
    widgets_.setTimerEnabled(Timer::AutoPoweroffTimer, false);
    widgets_.showWarning("Normaal gezien zou de telvora nu automatisch uitgaan.");
}

void TTelvoraDemoForm::TimerTick(Timer timer)
{
    switch (timer) {
    case Timer::FlashTimer: FlashTimerTimer(); break;
    case Timer::CursorTimer: CursorTimerTimer(); break;
    case Timer::LCDTimer: LCDTimerTimer(); break;
    case Timer::AutoPoweroffTimer: AutoPoweroffTimerTimer(); break;
    }
}

} // namespace telvora
