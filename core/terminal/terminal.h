#pragma once

// The terminal at one table through a round, as the tutorial's script and
// practice meet it: switched on, it shows the round's seating; JA, and it
// takes the round's boards one by one (score_entry.h), each recorded once
// East has confirmed it and no longer taken; when all are, it shows the
// round's end. Between two boards its screen is blank, as if switched off;
// JA, and the next board begins. A recorded board can be taken back, and is
// then taken again as if it had never been entered.

#include "terminal/score_entry.h"
#include "terminal/screen.h"

#include <vector>

namespace telvora {

class Terminal {
public:
    enum class State : std::uint8_t {
        Off,       ///< blank: not yet switched on, or between two boards
        Seating,   ///< the round's seating, before its first board
        Entering,  ///< a board is being entered or checked
        RoundOver, ///< "EINDE RONDE": every board of the round recorded
    };

    /// The round as its seating shows it.
    explicit Terminal(const SeatingScreen& round);
    /// The round with the boards `recorded` already, as the terminal keeps
    /// them while it is off: JA goes on with the next board.
    Terminal(const SeatingScreen& round, std::vector<int> recorded);

    /// A key pressed; false when it meant nothing now and did nothing.
    bool press(KeyCode key);
    /// The screen's message has stood long enough.
    void messageOver();
    /// A new board's entry begins, whatever was typed of the last.
    void beginBoard();
    /// A board North has entered is handed to East: East's check of its
    /// summary begins, whatever was typed of the last board.
    void beginCheck(const PlayedBoard& byNorth);
    /// `board`, recorded, is taken back to be entered again: the next
    /// board's entry takes it once more, and the round is not over without
    /// it. False, and nothing changes, when it was not recorded.
    bool reopen(int board);

    State state() const { return state_; }
    Screen screen() const;
    /// The board being entered; meaningful while `entering()`.
    const ScoreEntry& entry() const { return entry_; }
    bool entering() const { return state_ == State::Entering; }

private:
    TableRound open() const;

    SeatingScreen round_;
    std::vector<int> recorded_;
    /// A board has been begun: the seating does not show again.
    bool roundBegun_ = false;
    State state_ = State::Off;
    ScoreEntry entry_;
};

} // namespace telvora
