#pragma once

// The terminal at one table through a round, as the tutorial's script meets
// it: switched on, it shows the round's seating; JA, and it takes the
// round's boards one by one (score_entry.h), each recorded once East has
// confirmed it and no longer taken; when all are, it shows the round's end.
// Between two boards its screen is blank, as if switched off; JA, and the
// next board begins.

#include "terminal/score_entry.h"
#include "terminal/screen.h"

#include <vector>

namespace telvora {

class Terminal {
public:
    /// The round as its seating shows it.
    explicit Terminal(const SeatingScreen& round);

    /// A key pressed; false when it meant nothing now and did nothing.
    bool press(KeyCode key);
    /// The screen's message has stood long enough.
    void messageOver();
    /// A new board's entry begins, whatever was typed of the last.
    void beginBoard();

    Screen screen() const;
    /// The board being entered; meaningful while `entering()`.
    const ScoreEntry& entry() const { return entry_; }
    bool entering() const { return state_ == State::Entering; }

private:
    enum class State : std::uint8_t { Off, Seating, Entering, RoundOver };

    TableRound open() const;

    SeatingScreen round_;
    std::vector<int> recorded_;
    State state_ = State::Off;
    ScoreEntry entry_;
};

} // namespace telvora
