#include "bridge/movement.h"

namespace telvora {

namespace {

/// 1 to `count`, counted on from 1 by `steps` (any sign), round and round.
int cyclic(int steps, int count)
{
    return ((steps % count) + count) % count + 1;
}

} // namespace

Movement mitchell(int tables, int boardsPerRound)
{
    return {.tables = tables, .rounds = tables, .boardsPerRound = boardsPerRound};
}

int firstBoardOf(const Movement& movement, int boardSet)
{
    return movement.boardsPerRound * (boardSet - 1) + 1;
}

Meeting meetingAt(const Movement& movement, int table, int round)
{
    const int moves = round - 1;
    // East-West pair T+t starts at table t and moves up a table a round;
    // set s starts at table s and moves down one.
    const int eastWestStart = cyclic(table - 1 - moves, movement.tables);
    const int boardSet = cyclic(table - 1 + moves, movement.tables);
    const int firstBoard = firstBoardOf(movement, boardSet);
    return {.northSouthPair = table,
        .eastWestPair = movement.tables + eastWestStart,
        .boardSet = boardSet,
        .firstBoard = firstBoard,
        .lastBoard = firstBoard + movement.boardsPerRound - 1};
}

} // namespace telvora
