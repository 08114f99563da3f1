// What each key of the terminal enters, and how the screen builds up the
// score entry key by key.

#include "tutorial/telvora_demo_form.h"

namespace telvora {

// Zero gives no text, so the summary of a contract just made shows "C" and not "C0".
std::string TTelvoraDemoForm::ResToStr(std::uint8_t n)
{
    return n == 0 ? std::string() : std::to_string(n);
}

std::string TTelvoraDemoForm::BoardAndPairScreen(std::string_view board, std::string_view pair)
{
    std::string screen(BoardLabel);
    screen += board;
    screen += '\r';
    screen += PairLabel;
    screen += pair;
    return screen;
}

// The handler runs before NextEvent because digits are read by the current step's kind, and the
// next step may build its screen from the Entry fields just stored.
void TTelvoraDemoForm::KeyMouseDown(KeyCode key)
{
    switch (key) {
    case KeyCode::ZeroButton:
    case KeyCode::OneButton:
    case KeyCode::TwoButton:
    case KeyCode::ThreeButton:
    case KeyCode::FourButton:
    case KeyCode::FiveButton:
    case KeyCode::SixButton:
    case KeyCode::SevenButton:
    case KeyCode::EightButton:
    case KeyCode::NineButton:
        NumberButtonHandler(static_cast<std::uint8_t>(*digitOf(key)));
        break;
    case KeyCode::NZButton: RichtingButtonHandler("NZ"); break;
    case KeyCode::OWButton: RichtingButtonHandler("OW"); break;
    case KeyCode::ClubButton: SuitButtonHandler(Clubs); break;
    case KeyCode::HeartButton: SuitButtonHandler(Hearts); break;
    case KeyCode::SpadeButton: SuitButtonHandler(Spades); break;
    case KeyCode::SansButton: SuitButtonHandler(NoTrump); break;
    case KeyCode::PlusButton: PlusMinButtonHandler("+"); break;
    case KeyCode::MinusButton: PlusMinButtonHandler("-"); break;
    case KeyCode::ContractButton: PlusMinButtonHandler("C"); break;
    case KeyCode::DoubletButton: DoubletButtonHandler(":"); break;
    case KeyCode::RedoubletButton: DoubletButtonHandler("::"); break;
    // JA and NEE choose the step to go to and call NextEvent themselves; a break here would
    // advance twice.
    case KeyCode::ConfirmButton: ConfirmButtonMouseDown(); return;
    case KeyCode::CancelButton: CancelButtonMouseDown(); return;
    case KeyCode::DiamondButton:
    case KeyCode::PassButton:
        // These keys have no part in score entry.
        return;
    }
    NextEvent();
}

// The current step decides which field a digit fills. Each press replaces the stored value, and in
// other kinds of step the digit is ignored, though KeyMouseDown still moves on.
void TTelvoraDemoForm::NumberButtonHandler(std::uint8_t n)
{
    switch (slot(CurrentEvent).Kind) {
    case StepKind::BoardEntry: {
        const std::string board = std::to_string(n);
        FillLCDTextArea(BoardAndPairScreen(board + "_", ""));
        Entry.Board = n;
        // The text ends with the pair label, so the cursor's place is counted from the start: for
        // board 4 it is 6 + 1 + 1 = 8, the "_" in "SPEL: 4_".
        placeCursor(Widget::LCDText, BoardLabel.size() + board.size() + 1);
        break;
    }
    case StepKind::PairEntry:
        FillLCDTextArea(BoardAndPairScreen(std::to_string(Entry.Board), std::to_string(n) + "_"));
        Entry.Pair = n;
        placeCursorAtEnd(Widget::LCDText);
        break;
    case StepKind::ContractEntry:
        FillContractLCD(n);
        FillSuitLCD("_");
        Entry.Level = n;
        placeCursor(Widget::ContractSymbol, 1);
        break;
    case StepKind::TricksEntry:
        // The field is rewritten whole, so the mark entered before must be put in front again: "+"
        // and 2 give "+2_".
        FillResLCD(Entry.Mark + std::to_string(n) + "_");
        Entry.Tricks = n;
        placeCursorAtEnd(Widget::Resultaat);
        break;
    default: break;
    }
}

void TTelvoraDemoForm::RichtingButtonHandler(std::string_view d)
{
    FillLCDTextArea(BoardAndPairScreen(
        std::to_string(Entry.Board), std::to_string(Entry.Pair) + " " + std::string(d) + "_"));
    // The JA rule later compares this text with "NZ" and "OW" to check the seating.
    Entry.Direction = d;
    placeCursorAtEnd(Widget::LCDText);
}

// The suit is kept as the screen's own code, which scoreOfEntry matches against SuitCodes; "SA"
// matches none and so scores as no trump.
void TTelvoraDemoForm::SuitButtonHandler(std::string_view s)
{
    FillSuitLCD(s);
    Entry.Suit = s;
    FillResLCD("_");
    placeCursor(Widget::Resultaat, 1);
}

// With "C" the score takes the result as 0, whatever Tricks holds.
void TTelvoraDemoForm::PlusMinButtonHandler(std::string_view s)
{
    FillResLCD(std::string(s) + "_");
    Entry.Mark = s;
    placeCursorAtEnd(Widget::Resultaat);
}

void TTelvoraDemoForm::DoubletButtonHandler(std::string_view s)
{
    // The cursor stays on the result field, where the mark goes next.
    FillDoubletLCD(s);
    // Scoring recognises exactly ":" as doubled and "::" as redoubled; a later press replaces the
    // earlier one.
    Entry.Doublet = s;
}

} // namespace telvora
