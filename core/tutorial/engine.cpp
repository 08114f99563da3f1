// Running the script: entering steps, timed messages, the summary of a board,
// the power-off countdown and the JA and NEE rules.

#include "bridge/scoring.h"
#include "tutorial/telvora_demo_form.h"

namespace telvora {

namespace {

const event emptyStep{};

/// The score of the board as entered, by the Laws: the strain, doubling and
/// result as the terminal stores them. None before a contract is entered.
std::string scoreOfEntry(const EntryState& entry)
{
    if (entry.Level < 1 || entry.Level > 7)
        return {};
    Contract contract{.level = entry.Level, .strain = Strain::NoTrump};
    for (std::size_t suit = 0; suit < SuitCodes.size(); ++suit) {
        if (entry.Suit == SuitCodes[suit])
            contract.strain = static_cast<Strain>(suit);
    }
    contract.doubling = entry.Doublet == "::" ? Doubling::Redoubled
        : entry.Doublet == ":"                ? Doubling::Doubled
                                              : Doubling::None;
    const int tricks = entry.Tricks;
    const int result = entry.Mark == "+" ? tricks : entry.Mark == "-" ? -tricks : 0;
    const bool vulnerable = declarersVulnerable(entry.Board, entry.Direction == "NZ");
    return withSign(scoreOf(contract, result, vulnerable).total());
}

} // namespace

TTelvoraDemoForm::TTelvoraDemoForm(Widgets& widgets, Surroundings surroundings)
    : TerminalFace(widgets)
    , surroundings_(surroundings)
{
}

const event& TTelvoraDemoForm::slot(int index) const
{
    // The rules look back a fixed distance; near the start of a script that
    // lands before slot 0, which reads as an empty step.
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
    if (step.Kind == StepKind::Skip) {
        NextEvent();
        return;
    }
    FillInstructionBox(step.Info);
    FillInstructionBox2(step.Prompt);
    if (!step.Lcd.empty())
        FillLCDTextArea(step.Lcd);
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
    case StepKind::BoardEntry:
        FillLCDTextArea(BoardAndPairScreen("_", ""));
        placeCursor(Widget::LCDText, BoardLabel.size() + 1);
        break;
    case StepKind::PairEntry:
        FillLCDTextArea(BoardAndPairScreen(std::to_string(Entry.Board), "_"));
        placeCursorAtEnd(Widget::LCDText);
        Entry.ExpectedPair = static_cast<std::uint8_t>(step.Param);
        break;
    case StepKind::DirectionEntry:
        FillLCDTextArea(BoardAndPairScreen(std::to_string(Entry.Board), std::to_string(Entry.Pair) + "_"));
        placeCursorAtEnd(Widget::LCDText);
        Entry.ExpectedNSPair = static_cast<std::uint8_t>(step.Param);
        break;
    case StepKind::ContractEntry:
        FillLCDTextArea(std::string(ContractLabel) + "\rspel " + std::to_string(Entry.Board) + ", " + std::to_string(Entry.Pair)
            + " " + Entry.Direction);
        FillContractLCD(0);
        placeCursor(Widget::ContractNr, 1);
        break;
    case StepKind::TimedMessage:
        hideCursor();
        startDisplayTime(step.Param);
        break;
    case StepKind::TimedMessageLocked:
        hideCursor();
        // The step's keys, VERDER included, wait until the message is over.
        EnableButtons(KeySet{}, true);
        HighlightButtons(KeySet{});
        Entry.SavedKeys = step.Keys;
        startDisplayTime(step.Param);
        break;
    case StepKind::Summary: showSummary(); break;
    case StepKind::Skip:
    case StepKind::SuitEntry:
    case StepKind::MarkEntry:
    case StepKind::TricksEntry:
    case StepKind::Wait: break;
    }
}

bool TTelvoraDemoForm::VerderComes() const
{
    return widgets_.isTimerEnabled(Timer::LCDTimer) && slot(CurrentEvent).Kind == StepKind::TimedMessageLocked
        && Entry.SavedKeys.showsVerder();
}

void TTelvoraDemoForm::showSummary()
{
    Entry.Score = scoreOfEntry(Entry);
    hideCursor();
    // The suit is left out of the text: ContractSymbol draws it over column 9.
    FillLCDTextArea("SPEL " + std::to_string(Entry.Board) + "," + std::to_string(Entry.Level) + "  "
        + Entry.Doublet + Entry.Mark + ResToStr(Entry.Tricks) + "\rdoor " + std::to_string(Entry.Pair) + " "
        + Entry.Direction + "  " + Entry.Score);
    FillSuitLCD(Entry.Suit);

    // The board is done; what the JA rule expects and the saved keys stay.
    Entry.Board = 0;
    Entry.Pair = 0;
    Entry.Direction.clear();
    Entry.Level = 0;
    Entry.Suit.clear();
    Entry.Doublet.assign(1, ' ');
    Entry.Mark.clear();
    Entry.Tricks = 0;
    Entry.Score.clear();
}

void TTelvoraDemoForm::LCDTimerTimer()
{
    FillLCDTextArea("");
    widgets_.setTimerEnabled(Timer::LCDTimer, false);
    if (slot(CurrentEvent).Kind != StepKind::TimedMessageLocked) {
        NextEvent();
        return;
    }
    EnableButtons(Entry.SavedKeys, true);
    HighlightButtons(Entry.SavedKeys);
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

void TTelvoraDemoForm::ConfirmButtonMouseDown()
{
    const int c = CurrentEvent;
    const bool afterDirection = slot(c - 1).Kind == StepKind::DirectionEntry;
    const int pair = Entry.Pair;
    const int expected = Entry.ExpectedPair;
    const int northSouth = Entry.ExpectedNSPair;

    if (expected != 0 && afterDirection && pair != expected && pair != expected + 1) {
        // Not a pair of this table: back to the pair entry.
        CurrentEvent = static_cast<std::int16_t>(c - 3);
    } else if (afterDirection && northSouth != 0
        && ((Entry.Direction == "NZ" && pair == northSouth)
            || (Entry.Direction == "OW" && pair != northSouth))) {
        // Seated as the round says: no wrong-direction message.
        CurrentEvent = static_cast<std::int16_t>(c + 1);
    }
    NextEvent();
}

void TTelvoraDemoForm::CancelButtonMouseDown()
{
    const int c = CurrentEvent;
    // Back from the contract entry to the checked direction it followed.
    if (slot(c - 3).Param != 0 && slot(c).Kind == StepKind::ContractEntry)
        CurrentEvent = static_cast<std::int16_t>(c - 4);
    NextEvent();
}

} // namespace telvora
