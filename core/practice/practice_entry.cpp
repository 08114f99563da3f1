/*
 * Runs the entry of one board as a state machine: press hands each key to the handler of the
 * current stage, from board through pair and contract to the check and the summary. The parts
 * being typed stay apart from entered_, which is filled at each confirmation and feeds the summary
 * and the score. A message blocks the keys until messageOver removes it, and for some messages
 * that call also moves the stage on. The functions that describe the screen only read this state.
 * An entry can also start at the summary, from a board already entered, such as northsEntry makes.
 */
#include "practice/practice_entry.h"

#include "terminal/screen_texts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace telvora {

namespace {

// The limit for board, pair and trick numbers alike; it also keeps std::stoi on them from
// overflowing.
constexpr std::size_t mostDigits = 2;

// Empty for a key that names no strain, which pressOnContract passes on as a key not taken.
std::optional<Strain> strainOf(KeyCode key)
{
    switch (key) {
    case KeyCode::ClubButton: return Strain::Clubs;
    case KeyCode::DiamondButton: return Strain::Diamonds;
    case KeyCode::HeartButton: return Strain::Hearts;
    case KeyCode::SpadeButton: return Strain::Spades;
    case KeyCode::SansButton: return Strain::NoTrump;
    default: return std::nullopt;
    }
}

// The suits are looked up by enumerator value, so SuitSigns must keep the order of Strain. No
// trump comes last there and has its own text.
std::string signOf(Strain strain)
{
    if (strain == Strain::NoTrump)
        return std::string(NoTrump);
    return std::string(SuitSigns.at(static_cast<std::size_t>(strain)));
}

std::string doubletOf(Doubling doubling)
{
    switch (doubling) {
    case Doubling::None: return " ";
    case Doubling::Doubled: return ":";
    case Doubling::Redoubled: return "::";
    }
    return " ";
}

/// The contract as the screen shows it, the doublet in its column: "4♥  ",
/// "6♣ :", "3SA::"; with the suit in the suit field, a blank where its sign
/// stands.
std::string contractText(int level, Strain strain, Doubling doubling, PracticeEntry::Suits suits)
{
    // SA takes two columns and a suit sign one, so a suit gets an extra blank to bring the doublet
    // to the same column.
    const bool inField = suits == PracticeEntry::Suits::InSuitField && strain != Strain::NoTrump;
    return std::to_string(level) + (inField ? std::string(" ") : signOf(strain))
        + (strain == Strain::NoTrump ? "" : " ") + doubletOf(doubling);
}


} // namespace

PracticeEntry::PracticeEntry(const PracticeRound& round)
    : round_(round)
{
}

// Nothing has been typed here, so the summary is set up at once from North's entry. If East
// rejects it, the board and pair for the new contract still come from entered_.
PracticeEntry::PracticeEntry(const PracticeRound& round, const EnteredBoard& byNorth)
    : round_(round)
    , eastsCheck_(true)
    , entered_(byNorth)
{
    showSummary();
}

// Starts from what really happened at the table and then applies the round's slip to that copy;
// the round itself stays as dealt.
EnteredBoard northsEntry(const PracticeRound& round)
{
    const TableResult& table = round.boards[static_cast<std::size_t>(round.eastsBoard)];
    // A passed-out board is dealt with declarer pair 0, so it is entered under the North-South
    // pair instead.
    EnteredBoard entered{.board = table.board,
        .pair = table.passedOut ? round.northSouthPair : table.declarerPair,
        .northSouth = table.passedOut || table.northSouth,
        .passedOut = table.passedOut,
        .contract = table.contract,
        .result = table.result};
    Contract& contract = entered.contract;
    switch (round.northsSlip) {
    case Slip::None: break;
    // Only the direction turns, so pair and direction no longer match.
    case Slip::Direction: entered.northSouth = !entered.northSouth; break;
    case Slip::Pair:
        // Pair and direction change together, so they still match: with pairs 5 and 6 at the
        // table, 5 NZ becomes 6 OW.
        entered.northSouth = !entered.northSouth;
        entered.pair = entered.northSouth ? round.northSouthPair : round.eastWestPair;
        break;
    case Slip::Level:
        // Level 7 can only go down. Level 4 with +3 becomes level 5, where the clamp leaves +2.
        contract.level += contract.level < 7 ? 1 : -1;
        // Never more tricks than there are, nor fewer than none.
        entered.result = std::clamp(entered.result, -(6 + contract.level), 7 - contract.level);
        break;
    case Slip::Suit: {
        // Each strain needs a row as the first of a pair, since the search result is dereferenced
        // without a test for the end.
        constexpr std::array<std::pair<Strain, Strain>, 5> neighbours{{{Strain::Clubs, Strain::Diamonds},
            {Strain::Diamonds, Strain::Clubs}, {Strain::Hearts, Strain::Spades}, {Strain::Spades, Strain::Hearts},
            {Strain::NoTrump, Strain::Spades}}};
        const Strain slipped = contract.strain;
        contract.strain = std::find_if(neighbours.begin(), neighbours.end(), [slipped](const auto& neighbour) {
            return neighbour.first == slipped;
        })->second;
        break;
    }
    case Slip::DoubleLeftOut: contract.doubling = Doubling::None; break;
    // One trick more, unless the result already stands for all thirteen: level 4 with +3 goes to
    // +2.
    case Slip::Tricks: entered.result += entered.result < 7 - contract.level ? 1 : -1; break;
    }
    return entered;
}

// Returns whether the key was taken. A number that is refused with an objection counts as taken
// too; false means that the entry is unchanged.
bool PracticeEntry::press(KeyCode key)
{
    // While a message shows, the keys wait.
    if (message_ != Message::None)
        return false;
    // An objection holds until the next key the terminal takes.
    const Objection before = objection_;
    const int objectedBefore = objected_;
    // Cleared before the handler runs, so that an objection raised by the handler itself survives.
    // The saved pair of values is for a key that is not taken.
    objection_ = Objection::None;
    bool taken = false;
    switch (stage_) {
    case Stage::Board: taken = pressOnBoard(key); break;
    case Stage::Pair: taken = pressOnPair(key); break;
    case Stage::Contract: taken = pressOnContract(key); break;
    case Stage::Summary: taken = pressOnSummary(key); break;
    case Stage::Check:
    case Stage::Complete: break;
    }
    if (!taken)
        object(before, objectedBefore);
    return taken;
}

// Tests the parts in an order that fits the handlers, so a change in what a stage accepts needs a
// matching change here.
PracticeEntry::Awaiting PracticeEntry::awaiting() const
{
    if (message_ != Message::None)
        return Awaiting::Nothing;
    switch (stage_) {
    case Stage::Board: return board_.empty() ? Awaiting::BoardNumber : Awaiting::BoardConfirm;
    case Stage::Pair:
        if (direction_)
            return Awaiting::PairConfirm;
        // One digit is enough to ask for the direction, although pressOnPair still takes a second
        // digit.
        return pair_.empty() ? Awaiting::PairNumber : Awaiting::Direction;
    case Stage::Contract:
        // Must come first: a pass leaves level_ at 0, and 'C' has no tricks to wait for, so the
        // tests below would ask for a part that is not coming.
        if (passed_ || mark_ == 'C')
            return Awaiting::ContractConfirm;
        if (level_ == 0)
            return Awaiting::Level;
        if (!strain_)
            return Awaiting::Strain;
        if (mark_ == 0)
            return Awaiting::Result;
        return tricks_.empty() ? Awaiting::Tricks : Awaiting::ContractConfirm;
    case Stage::Summary: return Awaiting::EastsAnswer;
    case Stage::Check:
    case Stage::Complete: break;
    }
    return Awaiting::Nothing;
}

// Makes the stage step that waited for the message. After a refused number the stage stays as it
// was, so the user goes on where the entry stood; with no message showing, the call changes
// nothing.
void PracticeEntry::messageOver()
{
    const Message over = message_;
    message_ = Message::None;
    switch (over) {
    case Message::WrongDirection: stage_ = Stage::Contract; break;
    case Message::CheckByEast: showSummary(); break;
    case Message::Refused:
    case Message::EntryComplete:
    case Message::None: break;
    }
}

void PracticeEntry::showSummary()
{
    // Scores what was entered, not what was dealt, so a slip in the contract or the direction can
    // change the score shown. A passed-out board must not reach scoreOf, as its contract is only a
    // default one.
    score_ = entered_.passedOut
        ? 0
        : scoreOf(entered_.contract, entered_.result, declarersVulnerable(entered_.board, entered_.northSouth)).total();
    stage_ = Stage::Summary;
}

bool PracticeEntry::pressOnBoard(KeyCode key)
{
    if (const auto digit = digitOf(key)) {
        // With no leading zero and at most two digits, a confirmed number is 1 to 99 and std::stoi
        // below cannot fail.
        if (board_.size() >= mostDigits || (board_.empty() && *digit == 0))
            return false;
        board_ += std::to_string(*digit);
        return true;
    }
    if (key == KeyCode::CancelButton && !board_.empty()) {
        board_.pop_back();
        return true;
    }
    if (key == KeyCode::ConfirmButton && !board_.empty()) {
        const int board = std::stoi(board_);
        const bool inRound = std::any_of(round_.boards.begin(), round_.boards.end(),
            [board](const TableResult& b) { return b.board == board; });
        if (!inRound) {
            // Not a board of this round: wiped, to be entered again.
            board_.clear();
            object(Objection::BoardNotInRound, board);
            // Taken, although the board is refused: returning false would make press bring back
            // the earlier objection in place of this one.
            return true;
        }
        entered_.board = board;
        stage_ = Stage::Pair;
        return true;
    }
    return false;
}

bool PracticeEntry::pressOnPair(KeyCode key)
{
    if (const auto digit = digitOf(key)) {
        // Once a direction is chosen the number is fixed, until Cancel takes the direction away
        // again.
        if (direction_ || pair_.size() >= mostDigits || (pair_.empty() && *digit == 0))
            return false;
        pair_ += std::to_string(*digit);
        return true;
    }
    if ((key == KeyCode::NZButton || key == KeyCode::OWButton) && !pair_.empty() && !direction_) {
        direction_ = key == KeyCode::NZButton;
        return true;
    }
    // Undoes the typing from the end. With nothing left it returns to the board stage, where
    // board_ still holds its digits and can be corrected.
    if (key == KeyCode::CancelButton) {
        if (direction_)
            direction_.reset();
        else if (!pair_.empty())
            pair_.pop_back();
        else
            stage_ = Stage::Board;
        return true;
    }
    if (key == KeyCode::ConfirmButton && direction_) {
        const int pair = std::stoi(pair_);
        if (pair != round_.northSouthPair && pair != round_.eastWestPair) {
            // Not a pair at this table: wiped, to be entered again.
            pair_.clear();
            direction_.reset();
            object(Objection::PairNotAtTable, pair);
            return true;
        }
        entered_.pair = pair;
        entered_.northSouth = *direction_;
        // The pair is one of the two at the table by now, so one comparison covers both: for the
        // East-West pair with OW, false == false is right.
        const bool rightWay = (pair == round_.northSouthPair) == *direction_;
        if (rightWay) {
            stage_ = Stage::Contract;
        } else {
            // The direction is reported but not refused: entered_ already holds it, and
            // messageOver goes on to the contract.
            show(Message::WrongDirection);
            object(Objection::WrongDirection, pair);
        }
        return true;
    }
    return false;
}

// The contract grows in a fixed order: level, strain, doubling, mark, tricks. Each block below
// deals with the first part still missing and returns, so the order of the blocks is part of the
// logic. Cancel and Confirm come before them because they apply at any point.
bool PracticeEntry::pressOnContract(KeyCode key)
{
    const auto digit = digitOf(key);
    if (key == KeyCode::CancelButton) {
        // Takes away the last part only, so no part is left without the ones before it. A
        // redoubled contract goes back to undoubled in one step, not to doubled.
        if (!tricks_.empty())
            tricks_.pop_back();
        else if (mark_ != 0)
            mark_ = 0;
        else if (doubling_ != Doubling::None)
            doubling_ = Doubling::None;
        else if (strain_)
            strain_.reset();
        else if (level_ != 0 || passed_) {
            level_ = 0;
            passed_ = false;
        } else
            stage_ = Stage::Pair; // back to the direction, as the tutorial shows
        return true;
    }
    if (key == KeyCode::ConfirmButton) {
        if (!contractComplete())
            return false;
        entered_.passedOut = passed_;
        // After a pass strain_ is empty and must not be dereferenced, hence the default contract.
        entered_.contract = passed_ ? Contract{} : Contract{level_, *strain_, doubling_};
        // Made exactly or passed out, tricks_ is empty and std::stoi would throw, so 0 is chosen
        // first. A '-' with "2" gives -1 * 2 = -2.
        entered_.result = mark_ == 'C' || passed_ ? 0 : (mark_ == '+' ? 1 : -1) * std::stoi(tricks_);
        show(Message::CheckByEast);
        // This stage takes no keys; messageOver leads from it to the summary.
        stage_ = Stage::Check;
        return true;
    }
    if (passed_)
        return false;
    if (level_ == 0) {
        // A pass is possible only as the first key, before a level.
        if (key == KeyCode::PassButton) {
            passed_ = true;
            return true;
        }
        if (!digit)
            return false;
        // 0, 8 and 9 bring up a message and leave level_ at 0, so the level is asked for again.
        if (*digit < 1 || *digit > 7) {
            show(Message::Refused);
            object(Objection::LevelRefused, *digit);
            return true;
        }
        level_ = *digit;
        return true;
    }
    if (!strain_) {
        strain_ = strainOf(key);
        return strain_.has_value();
    }
    // The doubling is open until a mark is set. Redouble may be pressed with or without a double
    // before it, but a double cannot follow a redouble.
    if (mark_ == 0) {
        if (key == KeyCode::DoubletButton && doubling_ == Doubling::None) {
            doubling_ = Doubling::Doubled;
            return true;
        }
        if (key == KeyCode::RedoubletButton && doubling_ != Doubling::Redoubled) {
            doubling_ = Doubling::Redoubled;
            return true;
        }
        if (key == KeyCode::ContractButton || key == KeyCode::PlusButton || key == KeyCode::MinusButton) {
            mark_ = key == KeyCode::ContractButton ? 'C' : key == KeyCode::PlusButton ? '+' : '-';
            return true;
        }
        return false;
    }
    if (mark_ == 'C' || !digit)
        return false;
    // Over- or undertricks: no more than there are tricks left to make or
    // to lose.
    const int most = mark_ == '+' ? 7 - level_ : 6 + level_;
    // Tried on a copy, so a refused digit leaves the earlier ones standing: at level 4 with '+', 1
    // and then 2 would make 12, and "1" stays.
    const std::string tricks = tricks_ + std::to_string(*digit);
    if (tricks.size() > mostDigits || (tricks_.empty() && *digit == 0))
        return false;
    if (std::stoi(tricks) > most) {
        show(Message::Refused);
        object(Objection::TricksRefused, std::stoi(tricks));
        return true;
    }
    tricks_ = tricks;
    return true;
}

bool PracticeEntry::pressOnSummary(KeyCode key)
{
    if (key == KeyCode::ConfirmButton) {
        // The last stage: neither a key nor the end of the message leads out of it.
        stage_ = Stage::Complete;
        show(Message::EntryComplete);
        return true;
    }
    // Only the typed parts of the contract and the score are cleared. Board and pair stay in
    // entered_, and the contract there is replaced at the next confirmation.
    if (key == KeyCode::CancelButton) {
        // East does not agree: the contract is entered again.
        level_ = 0;
        strain_.reset();
        doubling_ = Doubling::None;
        passed_ = false;
        mark_ = 0;
        tricks_.clear();
        score_.reset();
        stage_ = Stage::Contract;
        return true;
    }
    return false;
}

bool PracticeEntry::contractComplete() const
{
    // The level needs no test, as strain_ can be set only after it and Cancel removes the strain
    // first.
    return passed_ || (strain_ && (mark_ == 'C' || ((mark_ == '+' || mark_ == '-') && !tricks_.empty())));
}

// Has to agree with contractText, which leaves a blank for the sign of a suit but writes no trump
// in the line itself. If the two differ, a sign goes missing or shows twice.
std::optional<Strain> PracticeEntry::suitInField() const
{
    if (message_ != Message::None)
        return std::nullopt;
    const std::optional<Strain> shown = stage_ == Stage::Contract ? strain_
        : stage_ == Stage::Summary && !entered_.passedOut  ? std::optional(entered_.contract.strain)
                                                            : std::nullopt;
    // An empty optional is unequal to any strain, so a stage without a suit falls through and
    // returns empty.
    if (shown == Strain::NoTrump)
        return std::nullopt;
    return shown;
}

std::string PracticeEntry::firstLine(Suits suits) const
{
    // A message takes the whole line, whatever the stage.
    switch (message_) {
    case Message::WrongDirection: return "   CONTRAZIT!";
    case Message::Refused: return "    ONGELDIG!";
    case Message::CheckByEast: return "    CONTROLE";
    case Message::EntryComplete: return " INVOER COMPLEET";
    case Message::None: break;
    }
    const std::string board = std::to_string(entered_.board);
    switch (stage_) {
    // Shows the digits being typed; entered_.board is set only once they are confirmed.
    case Stage::Board: return std::string(BoardLabel) + board_ + "_";
    case Stage::Pair: return std::string(BoardLabel) + board;
    case Stage::Contract: {
        std::string line(ContractLabel);
        if (passed_)
            return line + "PAS_";
        if (level_ == 0)
            return line + "_";
        if (!strain_)
            return line + std::to_string(level_) + "_";
        line += contractText(level_, *strain_, doubling_, suits);
        if (mark_ != 0)
            line += std::string(1, mark_) + tricks_;
        // The underscore stands where the next key goes, as in "4♥  +1_". After 'C' no further
        // character can follow, so it is left out.
        return mark_ == 'C' ? line : line + "_";
    }
    case Stage::Summary: {
        // A two-digit board takes the blank after SPEL, so that the contract
        // keeps its columns.
        const std::string label = board.size() > 1 ? "SPEL" : "SPEL ";
        if (entered_.passedOut)
            return label + board + ",PAS";
        const Contract& c = entered_.contract;
        // The sign is written apart from the number, so that 0 can show as "C" and a positive
        // result gets its plus.
        std::string result = entered_.result == 0
            ? "C"
            : (entered_.result > 0 ? "+" : "-") + std::to_string(std::abs(entered_.result));
        return label + board + "," + contractText(c.level, c.strain, c.doubling, suits) + result;
    }
    case Stage::Check:
    case Stage::Complete: return {};
    }
    return {};
}

std::string PracticeEntry::secondLine() const
{
    if (message_ == Message::CheckByEast)
        return "   DOOR  OOST";
    if (message_ != Message::None)
        return {};
    const std::string board = std::to_string(entered_.board);
    // The direction is optional because the pair stage calls this before one is chosen; the other
    // stages pass the confirmed one.
    const auto pairAndDirection = [](const std::string& pair, std::optional<bool> northSouth) {
        return pair + (northSouth ? (*northSouth ? " NZ" : " OW") : "");
    };
    switch (stage_) {
    case Stage::Board: return std::string(PairLabel);
    case Stage::Pair: return std::string(PairLabel) + pairAndDirection(pair_, direction_) + "_";
    case Stage::Contract:
        return "spel " + board + ", " + pairAndDirection(std::to_string(entered_.pair), entered_.northSouth);
    case Stage::Summary: {
        // The score at the line's end, two blanks before it where the
        // sixteen columns leave room, else one.
        const std::string door
            = "door " + pairAndDirection(std::to_string(entered_.pair), entered_.northSouth);
        // showSummary sets the score together with the stage, before this line can be asked for.
        const std::string score = withSign(score_.value_or(0));
        // "door 12 NZ" has ten characters: with "+450" two blanks just fit, 10 + 2 + 4 = 16, while
        // "+1100" leaves room for one.
        return door + (door.size() + 2 + score.size() <= ScreenColumns ? "  " : " ") + score;
    }
    case Stage::Check:
    case Stage::Complete: return {};
    }
    return {};
}

} // namespace telvora
