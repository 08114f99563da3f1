/*
 * Derives the boards still to be played from one list, the recorded boards, so recording a board
 * or taking it back only changes that list. Keys reach the score entry only while a board is being
 * entered. A completed board is recorded when its message ends, not at the last key, so whoever
 * drives the terminal must call messageOver() for the round to go on.
 */
#include "terminal/terminal.h"

#include <algorithm>
#include <utility>

namespace telvora {

Terminal::Terminal(const SeatingScreen& round)
    : Terminal(round, {})
{
}

// The entry is built from open(), which reads the round and the recorded boards, so both must stay
// declared before entry_ in the class.
Terminal::Terminal(const SeatingScreen& round, std::vector<int> recorded)
    : round_(round)
    , recorded_(std::move(recorded))
    , roundBegun_(!recorded_.empty())
    , entry_(open())
{
    // A round restored with all its boards recorded starts at its end, not blank.
    if (open().boards.empty())
        state_ = State::RoundOver;
}

TableRound Terminal::open() const
{
    TableRound table{
        .boards = {}, .northSouthPair = round_.northSouthPair, .eastWestPair = round_.eastWestPair};
    // Boards come out in ascending order: for 1 to 4 with 2 recorded, the table gets 1, 3 and 4.
    for (int board = round_.firstBoard; board <= round_.lastBoard; ++board) {
        if (std::find(recorded_.begin(), recorded_.end(), board) == recorded_.end())
            table.boards.push_back(board);
    }
    return table;
}

bool Terminal::press(KeyCode key)
{
    switch (state_) {
    case State::Off:
        if (key != KeyCode::ConfirmButton)
            return false;
        // The seating shows as the round begins; later, JA goes on with the
        // next board at once.
        if (!roundBegun_)
            state_ = State::Seating;
        else
            beginBoard();
        return true;
    case State::Seating:
        if (key != KeyCode::ConfirmButton)
            return false;
        beginBoard();
        return true;
    case State::Entering: return entry_.press(key);
    case State::RoundOver: break;
    }
    return false;
}

void Terminal::messageOver()
{
    if (state_ != State::Entering)
        return;
    // Read before the entry is told that its message is over, since that call may move the entry
    // on.
    const bool completed = entry_.message() == ScreenMessage::EntryComplete;
    entry_.messageOver();
    if (!completed)
        return;
    recorded_.push_back(entry_.entered().board);
    state_ = open().boards.empty() ? State::RoundOver : State::Off;
}

void Terminal::beginBoard()
{
    entry_ = ScoreEntry(open());
    state_ = State::Entering;
    roundBegun_ = true;
}

void Terminal::beginCheck(const PlayedBoard& byNorth)
{
    entry_ = ScoreEntry(open(), byNorth);
    state_ = State::Entering;
    roundBegun_ = true;
}

bool Terminal::reopen(int board)
{
    const auto at = std::find(recorded_.begin(), recorded_.end(), board);
    if (at == recorded_.end())
        return false;
    recorded_.erase(at);
    // The round goes back to blank, and as roundBegun_ stays set, JA then begins the board without
    // the seating.
    if (state_ == State::RoundOver)
        state_ = State::Off;
    return true;
}

Screen Terminal::screen() const
{
    switch (state_) {
    case State::Off: return BlankScreen{};
    case State::Seating: return round_;
    case State::Entering: return entry_.screen();
    case State::RoundOver: return MessageScreen{ScreenMessage::RoundOver};
    }
    return BlankScreen{};
}

} // namespace telvora
