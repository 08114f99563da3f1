#pragma once

// Duplicate bridge scoring, as the Laws of Duplicate Bridge give it: the
// scoring table of Law 77, and each board's vulnerability by its number
// (Law 2). Scores are from the declarers' side, as the terminal's summary
// shows them: +450 for four hearts made with an overtrick, not vulnerable.

#include <cstdint>
#include <string>

namespace telvora {

enum class Strain : std::uint8_t { Clubs, Diamonds, Hearts, Spades, NoTrump };
enum class Doubling : std::uint8_t { None, Doubled, Redoubled };

struct Contract {
    int level = 1; ///< 1 to 7
    Strain strain = Strain::Clubs;
    Doubling doubling = Doubling::None;
    bool operator==(const Contract&) const = default;
};

/// Which side is vulnerable on a board, by the cycle of 16 boards (Law 2).
struct Vulnerability {
    bool northSouth = false;
    bool eastWest = false;
    bool operator==(const Vulnerability&) const = default;
};
Vulnerability vulnerabilityOf(int board);
/// Whether the declarers are vulnerable on `board`, sitting North-South
/// (`northSouth`) or East-West.
bool declarersVulnerable(int board, bool northSouth);

/// How the declarers' score is made up; every part is 0 where it does not
/// apply, and all but `undertricks` are 0 for a contract that went down.
struct ScoreParts {
    int contractPoints = 0; ///< the bid tricks, doubled or redoubled
    int overtricks = 0;
    int insult = 0; ///< for making a doubled or redoubled contract
    int partscoreOrGame = 0;
    bool game = false; ///< `partscoreOrGame` is the game bonus
    int slam = 0;
    int undertricks = 0; ///< what the defenders get, as a positive number
    int total() const { return contractPoints + overtricks + insult + partscoreOrGame + slam - undertricks; }
};

/// The most tricks a contract at `level` can make over what it bid, and
/// the most it can go down: of the 13 tricks, the bid counts those after
/// the first 6.
constexpr int mostOvertricks(int level)
{
    return 7 - level;
}
constexpr int mostUndertricks(int level)
{
    return 6 + level;
}

/// The score of `contract` with `result` tricks more (+) or fewer (-) than
/// it bid: 0 is made exactly. `result` lies between -mostUndertricks and
/// mostOvertricks of its level.
ScoreParts scoreOf(Contract contract, int result, bool vulnerable);

/// A score as the summary and the verdict write it: "+450", "-100", "0".
std::string withSign(int score);

} // namespace telvora
