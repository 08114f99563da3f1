#pragma once

// The boards of a practice round, dealt at random but from a seed: the same
// series ("reeks") gives the same boards on every computer, so that a club's
// teacher can hand out one link and everyone practises the same boards.
// A series is a club's evenings, each a Mitchell (movement.h) over the same
// number of tables, played round after round at one table: a terminal stays
// at its table all evening. For each board it says what happened at the
// table, as a player would tell it: who declared, the contract and the
// result, or that all four passed (a `PlayedBoard`).

#include "bridge/movement.h"
#include "bridge/played_board.h"
#include "bridge/scoring.h"
#include "terminal/score_entry.h"
#include "terminal/screen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace telvora {

/// A slip of the kinds members make in entering a board, which East's
/// check is there to catch.
enum class Slip : std::uint8_t {
    None,          ///< entered right
    Direction,     ///< the declarers' pair in the other direction
    Pair,          ///< the other pair at the table as the declarers
    Level,         ///< one level too high or too low
    Suit,          ///< another suit
    DoubleLeftOut, ///< a doubled or redoubled contract entered undoubled
    Tricks,        ///< one trick too many or too few
};

/// A round at one table of a club evening: the evening's movement, the
/// table, the round's number, the two pairs that sit there and its boards.
struct PracticeRound {
    Movement movement = mitchell(7, BoardsInRound);
    int table = 1;
    int round = 1;
    int northSouthPair = 1;
    int eastWestPair = 2;
    /// The set of boards at the table this round, 1 to the number of tables.
    int boardSet = 1;
    std::array<PlayedBoard, BoardsInRound> boards{};
    /// The board (0 to 3) that North enters and the user checks as East,
    /// and North's slip in entering it, if any.
    int eastsBoard = BoardsInRound - 1;
    Slip northsSlip = Slip::None;
    bool operator==(const PracticeRound&) const = default;
    /// Set s holds boards 4s-3 to 4s: the first of them.
    int firstBoard() const { return firstBoardOf(movement, boardSet); }
    int lastBoard() const { return firstBoard() + BoardsInRound - 1; }
};

/// What a terminal at the round's table takes before it has recorded any
/// board: every board of the round.
TableRound tableOf(const PracticeRound& round);

/// The round as the terminal's seating shows it.
SeatingScreen seatingOf(const PracticeRound& round);

/// The `index`th board (0 to 3) of the round entered right: as it was
/// played, a passed-out board by the North-South pair.
PlayedBoard rightEntryOf(const PracticeRound& round, int index);

/// The board of the round that East checks, as North entered it: what
/// happened at the table, with North's slip if any.
PlayedBoard northsEntry(const PracticeRound& round);

/// The seed of a series named by the user; any text gives a seed.
std::uint64_t seedOfSeries(std::string_view series);

/// The `index`th round (0, 1, 2, ...) of the series with `seed`: the
/// rounds of its first evening in order, then those of the next.
PracticeRound dealRound(std::uint64_t seed, int index);

} // namespace telvora
