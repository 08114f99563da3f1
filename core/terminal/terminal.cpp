#include "terminal/terminal.h"

#include <algorithm>

namespace telvora {

Terminal::Terminal(const SeatingScreen& round)
    : round_(round)
    , entry_(open())
{
}

TableRound Terminal::open() const
{
    TableRound table{.boards = {}, .northSouthPair = round_.northSouthPair, .eastWestPair = round_.eastWestPair};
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
        if (recorded_.empty())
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
