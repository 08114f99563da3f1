/*
 * Runs the entry as a state machine: press() hands a key to the handler of the current stage,
 * which changes the typed fields and may move the stage on. A message in message_ blocks further
 * keys until the caller runs messageOver(), which also makes the stage changes that wait for a
 * message to end. Typed parts reach entered_ only when JA accepts them, so entered_ can still hold
 * older values while a part is being typed again. screen(), awaiting() and score() work out their
 * answers from this state and change nothing.
 */
#include "terminal/score_entry.h"

#include <algorithm>
#include <utility>

namespace telvora {

namespace {

// Limits the board, pair and tricks fields alike, which also keeps every std::stoi on them far
// from overflow.
constexpr std::size_t mostDigits = 2;

} // namespace

ScoreEntry::ScoreEntry(TableRound table)
    : table_(std::move(table))
{
}

ScoreEntry::ScoreEntry(TableRound table, const PlayedBoard& byNorth)
    : table_(std::move(table))
    , eastsCheck_(true)
    , stage_(Stage::Summary)
    , entered_(byNorth)
    // What North typed stays on the terminal: after East's NEE, North's NEE
    // takes it back part by part, as after an entry of one's own.
    , board_(std::to_string(byNorth.board))
    , pair_(std::to_string(byNorth.pair))
    , direction_(byNorth.northSouth)
{
}

bool ScoreEntry::press(KeyCode key)
{
    // While a message shows, the keys wait.
    if (message_)
        return false;
    // An objection holds until the next key the terminal takes.
    const Objection before = objection_;
    const int objectedBefore = objected_;
    // Cleared before the handler runs, because the handler may set a new objection that must
    // survive.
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
    // A key that did nothing brings back both the objection and its number.
    if (!taken)
        object(before, objectedBefore);
    return taken;
}

ScoreEntry::Awaiting ScoreEntry::awaiting() const
{
    if (message_)
        return Awaiting::Nothing;
    switch (stage_) {
    case Stage::Board: return board_.empty() ? Awaiting::BoardNumber : Awaiting::BoardConfirm;
    case Stage::Pair:
        if (direction_)
            return Awaiting::PairConfirm;
        return pair_.empty() ? Awaiting::PairNumber : Awaiting::Direction;
    case Stage::Contract:
        // Must come before the level check: a passed board has level_ 0 too and would otherwise be
        // reported as waiting for a level.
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

void ScoreEntry::messageOver()
{
    // Copied before the reset, since the stage to go to depends on which message ended. Refused
    // and EntryComplete leave the stage as it is, and a call with no message showing changes
    // nothing.
    const std::optional<ScreenMessage> over = message_;
    message_.reset();
    if (over == ScreenMessage::WrongDirection)
        stage_ = Stage::Contract;
    else if (over == ScreenMessage::CheckByEast)
        stage_ = Stage::Summary;
}

std::optional<int> ScoreEntry::score() const
{
    // During Check there is no score yet, although confirmContract() has already filled entered_.
    if (stage_ != Stage::Summary && stage_ != Stage::Complete)
        return std::nullopt;
    if (entered_.passedOut)
        return 0;
    return scoreOf(
        entered_.contract, entered_.result, declarersVulnerable(entered_.board, entered_.northSouth))
        .total();
}

bool ScoreEntry::pressOnBoard(KeyCode key)
{
    if (const auto digit = digitOf(key)) {
        // A leading zero and a third digit are ignored without a message, so a typed number lies
        // between 1 and 99.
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
        if (std::find(table_.boards.begin(), table_.boards.end(), board) == table_.boards.end()) {
            // Not a board of this round, or one already recorded: wiped, to
            // be entered again.
            board_.clear();
            object(Objection::BoardNotInRound, board);
            // True although the number was wiped: the key was taken, and false would make press()
            // put the previous objection back over this one.
            return true;
        }
        entered_.board = board;
        stage_ = Stage::Pair;
        return true;
    }
    return false;
}

bool ScoreEntry::pressOnPair(KeyCode key)
{
    if (const auto digit = digitOf(key)) {
        // Once a direction is chosen the number is fixed; NEE has to remove the direction before
        // digits count again.
        if (direction_ || pair_.size() >= mostDigits || (pair_.empty() && *digit == 0))
            return false;
        pair_ += std::to_string(*digit);
        return true;
    }
    if ((key == KeyCode::NZButton || key == KeyCode::OWButton) && !pair_.empty() && !direction_) {
        direction_ = key == KeyCode::NZButton;
        return true;
    }
    // Takes back one thing per press: the direction, then the last digit, then the stage itself.
    // board_ still holds its digits at that point, so the board number can be corrected or
    // confirmed again.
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
        if (pair != table_.northSouthPair && pair != table_.eastWestPair) {
            // Not a pair at this table: wiped, to be entered again.
            pair_.clear();
            direction_.reset();
            object(Objection::PairNotAtTable, pair);
            return true;
        }
        entered_.pair = pair;
        entered_.northSouth = *direction_;
        // With pair 1 as north-south and pair 2 as east-west, pair 2 with NZ gives false == true,
        // so the direction is wrong; pair 2 with OW gives false == false, which is right.
        const bool rightWay = (pair == table_.northSouthPair) == *direction_;
        if (rightWay) {
            stage_ = Stage::Contract;
        } else {
            // The stage stays at Pair until messageOver() moves it to Contract. The direction goes
            // on as typed.
            show(ScreenMessage::WrongDirection);
            object(Objection::WrongDirection, pair);
        }
        return true;
    }
    return false;
}

bool ScoreEntry::pressOnContract(KeyCode key)
{
    if (key == KeyCode::CancelButton) {
        takeBackOnContract();
        return true;
    }
    if (key == KeyCode::ConfirmButton)
        return confirmContract();
    // The contract's parts in their order; a passed board has none.
    if (passed_)
        return false;
    // Relies on the check for a pass above: level_ is 0 on a passed board as well, and a digit
    // would otherwise be taken as its level.
    if (level_ == 0)
        return pressOnLevel(key);
    if (!strain_)
        return pressOnStrain(key);
    // Doubling is tried first; a key it does not take falls through to the mark. Once a mark is
    // set, doubling is closed until NEE removes the mark.
    if (mark_ == 0)
        return pressOnDoubling(key) || pressOnMark(key);
    return pressOnTricks(key);
}

void ScoreEntry::takeBackOnContract()
{
    // Undoes in the reverse of the typing order, so a later part never remains without the earlier
    // ones it depends on. A redoublet goes in one press, even when a doublet came before it.
    if (!tricks_.empty()) {
        tricks_.pop_back();
    } else if (mark_ != 0) {
        mark_ = 0;
    } else if (doubling_ != Doubling::None) {
        doubling_ = Doubling::None;
    } else if (strain_) {
        strain_.reset();
    } else if (level_ != 0 || passed_) {
        level_ = 0;
        passed_ = false;
    } else {
        // Back to the direction, to be entered again.
        direction_.reset();
        stage_ = Stage::Pair;
    }
}

bool ScoreEntry::confirmContract()
{
    if (!contractComplete())
        return false;
    entered_.passedOut = passed_;
    entered_.contract = passed_ ? Contract{} : Contract{level_, *strain_, doubling_};
    // Mark '-' with tricks "2" gives -2, and '+' with "1" gives 1. The tricks are parsed only for
    // those two marks, where contractComplete() has ensured they are not empty.
    entered_.result = mark_ == 'C' || passed_ ? 0 : (mark_ == '+' ? 1 : -1) * std::stoi(tricks_);
    show(ScreenMessage::CheckByEast);
    stage_ = Stage::Check;
    return true;
}

bool ScoreEntry::pressOnLevel(KeyCode key)
{
    if (key == KeyCode::PassButton) {
        passed_ = true;
        return true;
    }
    const auto digit = digitOf(key);
    if (!digit)
        return false;
    // 0, 8 and 9 get a message instead of being ignored; level_ stays 0, so a level is still
    // awaited afterwards.
    if (*digit < 1 || *digit > 7) {
        show(ScreenMessage::Refused);
        object(Objection::LevelRefused, *digit);
        return true;
    }
    level_ = *digit;
    return true;
}

bool ScoreEntry::pressOnStrain(KeyCode key)
{
    // Another key assigns an empty value, which loses nothing because this runs only while no
    // strain is set.
    strain_ = strainOf(key);
    return strain_.has_value();
}

bool ScoreEntry::pressOnDoubling(KeyCode key)
{
    if (key == KeyCode::DoubletButton && doubling_ == Doubling::None) {
        doubling_ = Doubling::Doubled;
        return true;
    }
    // Accepted with or without a doublet before it, which it replaces.
    if (key == KeyCode::RedoubletButton && doubling_ != Doubling::Redoubled) {
        doubling_ = Doubling::Redoubled;
        return true;
    }
    return false;
}

bool ScoreEntry::pressOnMark(KeyCode key)
{
    switch (key) {
    case KeyCode::ContractButton: mark_ = 'C'; return true;
    case KeyCode::PlusButton: mark_ = '+'; return true;
    case KeyCode::MinusButton: mark_ = '-'; return true;
    default: return false;
    }
}

bool ScoreEntry::pressOnTricks(KeyCode key)
{
    const auto digit = digitOf(key);
    if (mark_ == 'C' || !digit)
        return false;
    // Over- or undertricks: no more than there are tricks left to make or
    // to lose.
    const int most = mark_ == '+' ? mostOvertricks(level_) : mostUndertricks(level_);
    // Built apart from tricks_ so that a refusal leaves the typed digits alone: with "1" typed and
    // a limit of 10, a 2 makes "12", which is refused, and "1" remains.
    const std::string tricks = tricks_ + std::to_string(*digit);
    if (tricks.size() > mostDigits || (tricks_.empty() && *digit == 0))
        return false;
    if (std::stoi(tricks) > most) {
        show(ScreenMessage::Refused);
        object(Objection::TricksRefused, std::stoi(tricks));
        return true;
    }
    tricks_ = tricks;
    return true;
}

bool ScoreEntry::pressOnSummary(KeyCode key)
{
    if (key == KeyCode::ConfirmButton) {
        stage_ = Stage::Complete;
        show(ScreenMessage::EntryComplete);
        return true;
    }
    // Board, pair and direction are kept. entered_ holds the rejected contract until the next JA
    // overwrites it, but score() gives nothing meanwhile.
    if (key == KeyCode::CancelButton) {
        // East does not agree: the contract is entered again.
        level_ = 0;
        strain_.reset();
        doubling_ = Doubling::None;
        passed_ = false;
        mark_ = 0;
        tricks_.clear();
        stage_ = Stage::Contract;
        return true;
    }
    return false;
}

bool ScoreEntry::contractComplete() const
{
    // A strain implies a level, since the level is typed before it and taken back after it.
    return passed_ || (strain_ && (mark_ == 'C' || ((mark_ == '+' || mark_ == '-') && !tricks_.empty())));
}

Screen ScoreEntry::screen() const
{
    if (message_)
        return MessageScreen{*message_};
    switch (stage_) {
    case Stage::Board:
        return BoardAndPairScreen{.board = board_, .boardConfirmed = false, .pair = {}, .northSouth = {}};
    case Stage::Pair:
        // Shows the confirmed number from entered_, whereas the Board stage shows the digits as
        // they are typed.
        return BoardAndPairScreen{.board = std::to_string(entered_.board),
            .boardConfirmed = true,
            .pair = pair_,
            .northSouth = direction_};
    case Stage::Contract:
        return ContractScreen{.board = entered_.board,
            .pair = entered_.pair,
            .northSouth = entered_.northSouth,
            .passed = passed_,
            .level = level_,
            .strain = strain_,
            .doubling = doubling_,
            .mark = mark_,
            .tricks = tricks_};
    case Stage::Summary: return SummaryScreen{.entered = entered_, .score = score().value_or(0)};
    case Stage::Check:
    case Stage::Complete: break;
    }
    return BlankScreen{};
}

} // namespace telvora
