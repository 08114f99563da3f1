/*
 * Computes a duplicate score in separate parts, leaving the sum to ScoreParts::total(). scoreOf
 * takes one of two paths: a negative result fills only the undertricks, while any other builds the
 * contract points first, because the game bonus depends on them after doubling. Vulnerability
 * comes in as a plain flag, which a caller can get from the board number through
 * declarersVulnerable. No function here keeps state, so the calls can come in any order.
 */
#include "bridge/scoring.h"

#include <array>

namespace telvora {

namespace {

/// Law 2: the vulnerability of boards 1 to 16, repeating for 17 and on.
constexpr std::array<Vulnerability, 16> cycle{{
    {false, false},
    {true, false},
    {false, true},
    {true, true},
    {true, false},
    {false, true},
    {true, true},
    {false, false},
    {false, true},
    {true, true},
    {false, false},
    {true, false},
    {true, true},
    {false, false},
    {true, false},
    {false, true},
}};

int multiplier(Doubling doubling)
{
    switch (doubling) {
    case Doubling::None: return 1;
    case Doubling::Doubled: return 2;
    case Doubling::Redoubled: return 4;
    }
    return 1;
}

/// The points, undoubled, for `tricks` odd tricks bid in the strain.
int trickPoints(Strain strain, int tricks)
{
    switch (strain) {
    case Strain::Clubs:
    case Strain::Diamonds: return 20 * tricks;
    case Strain::Hearts:
    case Strain::Spades: return 30 * tricks;
    // The first trick counts 40 and the others 30, so three tricks give 40 + 60 = 100. Without the
    // test, zero tricks would come out as 10.
    case Strain::NoTrump: return tricks > 0 ? 40 + 30 * (tricks - 1) : 0;
    }
    return 0;
}

// `down` is a positive count. Doubled tricks are added one by one because their price rises: four
// down, not vulnerable, is 100 + 200 + 200 + 300 = 800.
int undertrickPoints(int down, Doubling doubling, bool vulnerable)
{
    if (doubling == Doubling::None)
        return down * (vulnerable ? 100 : 50);
    int doubled = 0;
    for (int trick = 1; trick <= down; ++trick) {
        if (vulnerable)
            doubled += trick == 1 ? 200 : 300;
        else
            doubled += trick == 1 ? 100 : trick <= 3 ? 200 : 300;
    }
    return doubling == Doubling::Redoubled ? 2 * doubled : doubled;
}

} // namespace

std::string withSign(int score)
{
    return (score > 0 ? "+" : "") + std::to_string(score);
}

Vulnerability vulnerabilityOf(int board)
{
    // In C++ the inner remainder is negative for boards below 1, hence the added 16 and the second
    // remainder: board 17 gives index 0, board 0 gives 15.
    return cycle[static_cast<std::size_t>(((board - 1) % 16 + 16) % 16)];
}

bool declarersVulnerable(int board, bool northSouth)
{
    const Vulnerability vulnerable = vulnerabilityOf(board);
    return northSouth ? vulnerable.northSouth : vulnerable.eastWest;
}

ScoreParts scoreOf(Contract contract, int result, bool vulnerable)
{
    ScoreParts parts;
    if (result < 0) {
        parts.undertricks = undertrickPoints(-result, contract.doubling, vulnerable);
        return parts;
    }
    parts.contractPoints = trickPoints(contract.strain, contract.level) * multiplier(contract.doubling);
    if (contract.doubling == Doubling::None) {
        // An overtrick is worth a trick of the strain; in no trump, 30.
        parts.overtricks
            = result * (contract.strain == Strain::NoTrump ? 30 : trickPoints(contract.strain, 1));
    } else {
        // The multiplier is 2 or 4, so halving it leaves the doubled price once or twice: one
        // overtrick redoubled and vulnerable is 200 * 4 / 2 = 400.
        parts.overtricks = result * (vulnerable ? 200 : 100) * multiplier(contract.doubling) / 2;
        parts.insult = contract.doubling == Doubling::Doubled ? 50 : 100;
    }
    // Tested on the doubled points: two spades doubled count 60 * 2 = 120 and so earn the game
    // bonus.
    parts.game = parts.contractPoints >= 100;
    parts.partscoreOrGame = parts.game ? (vulnerable ? 500 : 300) : 50;
    if (contract.level == 6)
        parts.slam = vulnerable ? 750 : 500;
    else if (contract.level == 7)
        parts.slam = vulnerable ? 1500 : 1000;
    return parts;
}

} // namespace telvora
