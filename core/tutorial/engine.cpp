// Running the script: entering steps, the keys the terminal takes, timed
// messages and the power-off countdown.

#include "tutorial/tutorial.h"

namespace telvora {

namespace {

const event emptyStep{};

bool showsMessage(const Screen& screen)
{
    return std::holds_alternative<MessageScreen>(screen);
}

/// How long a timed message stands: the step's own time, else as long as
/// the terminal shows it.
std::int32_t messageTime(const event& step, const Screen& screen)
{
    if (step.Param != 0)
        return step.Param;
    return secondsShown(std::get<MessageScreen>(screen).message).value_or(0);
}

Countdown seconds(std::int32_t count, int start)
{
    return {MillisecondsPerSecond * count, start};
}

} // namespace

const event& Tutorial::stepAt(int index) const
{
    // Outside the script reads as an empty step.
    if (index < 0 || static_cast<std::size_t>(index) >= script_.size())
        return emptyStep;
    return script_[static_cast<std::size_t>(index)];
}

void Tutorial::nextStep()
{
    if (static_cast<std::size_t>(at_ + 1) >= script_.size())
        return;
    ++at_;
    enter(stepAt(at_));
}

void Tutorial::offer(KeySet keys)
{
    offered_ = keys;
    verderShown_ = keys.showsVerder();
}

void Tutorial::enter(const event& step)
{
    // An empty step, or a message the terminal does not show (a pair
    // confirmed in the right direction gets no "CONTRAZIT!"), is passed.
    if (step.Kind == StepKind::Skip
        || (step.Kind == StepKind::TimedMessage && !showsMessage(terminal_.screen()))) {
        nextStep();
        return;
    }
    ++entered_;
    explanation_ = step.Info;
    instruction_ = step.Prompt;
    if (step.Kind == StepKind::BoardEntry)
        terminal_.beginBoard();
    screen_ = terminal_.screen();
    // Every step is a sign of life: the countdown starts again.
    if (powerOff_)
        powerOff_->start = entered_;
    offer(step.Keys);

    switch (step.Kind) {
    case StepKind::FinalInfo:
        closing_ = Closing::FinalText;
        showInfoBox(step.Info);
        break;
    case StepKind::PowerOffTimer: powerOff_ = seconds(step.Param, entered_); break;
    case StepKind::TimedMessage: message_ = seconds(messageTime(step, terminal_.screen()), entered_); break;
    case StepKind::TimedMessageLocked:
        // The step's keys, VERDER included, wait until the message is over.
        offer(KeySet{});
        message_ = seconds(step.Param, entered_);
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

void Tutorial::press(KeyCode key)
{
    const bool atContract = terminal_.entering() && terminal_.entry().stage() == ScoreEntry::Stage::Contract;
    // The step offered the key: the script moves on, following where the
    // terminal took the entry back to.
    if (terminal_.press(key)) {
        const ScoreEntry& entry = terminal_.entry();
        if (entry.objection() == ScoreEntry::Objection::PairNotAtTable) {
            // The pair was wiped: the script asks for it again.
            backTo(StepKind::PairEntry);
        } else if (atContract && entry.stage() == ScoreEntry::Stage::Pair
            && stepAt(at_ + 1).Kind != StepKind::DirectionEntry) {
            // NEE took the entry back to the direction: so goes the script.
            backTo(StepKind::DirectionEntry);
        }
    }
    nextStep();
}

void Tutorial::backTo(StepKind kind)
{
    for (int index = at_; index >= 0; --index) {
        if (stepAt(index).Kind == kind) {
            at_ = index - 1;
            return;
        }
    }
}

bool Tutorial::verderComes() const
{
    const event& step = stepAt(at_);
    return message_ && step.Kind == StepKind::TimedMessageLocked && step.Keys.showsVerder();
}

Outcome Tutorial::timeUp(Timer timer)
{
    if (timer == Timer::AutoPoweroffTimer) {
        powerOff_.reset();
        return {.warning = "Normaal gezien zou de telvora nu automatisch uitgaan."};
    }
    if (timer != Timer::LCDTimer)
        return {.taken = false};
    message_.reset();
    terminal_.messageOver();
    screen_ = terminal_.screen();
    if (stepAt(at_).Kind != StepKind::TimedMessageLocked) {
        nextStep();
        return {};
    }
    offer(stepAt(at_).Keys);
    return {};
}

Look Tutorial::look() const
{
    return {.explanation = explanation_,
        .instruction = instruction_,
        .infoBox = infoBox_,
        .infoBoxCentred = infoBoxCentred_,
        .caption = std::string(captionOf(closing_)),
        .screen = screen_,
        .keys = offered_,
        .flashing = offered_,
        .verderShown = verderShown_,
        .hintShown = false,
        .message = message_,
        .powerOff = powerOff_};
}

RoundProgress Tutorial::progress() const
{
    return progressAt(script_, at_);
}

} // namespace telvora
