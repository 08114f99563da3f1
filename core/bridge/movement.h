#pragma once

// A club evening's movement: which two pairs meet at each table in each
// round, and which boards they play there. In a Mitchell the North-South
// pairs, 1 to T at T tables, keep their table all evening; after each round
// the East-West pairs, T+1 to 2T, move up one table and the boards move
// down one. So every North-South pair meets every East-West pair once and
// plays every set of boards once; with an odd number of tables every
// East-West pair meets every set once too, and no table need skip.

namespace telvora {

struct Movement {
    int tables = 7;
    int rounds = 7; ///< at most as many as tables, or a pair would meet another twice
    int boardsPerRound = 4;
    bool operator==(const Movement&) const = default;
};

/// A Mitchell over `tables` tables, an odd number, with a round for each:
/// as many sets of `boardsPerRound` boards as tables.
Movement mitchell(int tables, int boardsPerRound);

/// At one table in one round: the two pairs that meet there and the set of
/// boards they play.
struct Meeting {
    int northSouthPair = 1;
    int eastWestPair = 2;
    int boardSet = 1; ///< 1 to the number of tables
    int firstBoard = 1;
    int lastBoard = 4;
    bool operator==(const Meeting&) const = default;
};

/// The first board of a set, 1 to the number of tables.
int firstBoardOf(const Movement& movement, int boardSet);

/// Table and round from 1.
Meeting meetingAt(const Movement& movement, int table, int round);

} // namespace telvora
