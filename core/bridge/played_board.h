#pragma once

// One board as it was played: who declared it, the contract and the result,
// or that all four passed. Practice tells what happened at the table in it,
// the terminal takes an entry into it, and the two are compared field by
// field.

#include "bridge/scoring.h"

namespace telvora {

struct PlayedBoard {
    int board = 0;
    /// The declarers' pair. On a passed-out board no pair declared: 0 at
    /// the table, on the terminal the pair whose number was entered.
    int pair = 0;
    bool northSouth = true; ///< the pair sat North-South
    bool passedOut = false;
    Contract contract;
    int result = 0; ///< tricks more (+) or fewer (-) than bid; 0: made exactly
    bool operator==(const PlayedBoard&) const = default;
};

} // namespace telvora
