#include "practice/practice_deal.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace telvora {

namespace {

/// SplitMix64: small, and the same numbers on every platform, which the
/// standard library's distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }

    /// 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }

    /// One of the outcomes, each as likely as its weight.
    template<typename T> T weighted(std::initializer_list<std::pair<T, int>> outcomes)
    {
        int total = 0;
        for (const auto& outcome : outcomes)
            total += outcome.second;
        int roll = below(total);
        for (const auto& [value, weight] : outcomes) {
            if (roll < weight)
                return value;
            roll -= weight;
        }
        return outcomes.begin()->first;
    }

private:
    std::uint64_t state_;
};

/// Clubs of a size where a Mitchell fits an evening, each an odd number of
/// tables so that no table skips a round: 5 to 9 rounds, boards up to 36,
/// pairs up to 18.
constexpr std::array tablesOfAClub{5, 7, 9};

PlayedBoard dealBoard(Dice& dice, int board, int northSouthPair, int eastWestPair)
{
    PlayedBoard table;
    table.board = board;
    // Now and then all four players pass.
    if (dice.below(100) < 3) {
        table.passedOut = true;
        table.pair = 0;
        return table;
    }
    table.northSouth = dice.below(2) == 0;
    table.pair = table.northSouth ? northSouthPair : eastWestPair;
    // Mostly partscores and games, now and then a slam.
    table.contract.level = dice.weighted<int>({{1, 10}, {2, 22}, {3, 22}, {4, 26}, {5, 9}, {6, 8}, {7, 3}});
    table.contract.strain = dice.weighted<Strain>({{Strain::Clubs, 18}, {Strain::Diamonds, 18},
        {Strain::Hearts, 21}, {Strain::Spades, 21}, {Strain::NoTrump, 22}});
    table.contract.doubling
        = dice.weighted<Doubling>({{Doubling::None, 86}, {Doubling::Doubled, 12}, {Doubling::Redoubled, 2}});
    // A doubled contract goes down more often.
    const int downChance = table.contract.doubling == Doubling::None ? 28 : 50;
    if (dice.below(100) < downChance) {
        table.result = -dice.weighted<int>({{1, 60}, {2, 27}, {3, 10}, {4, 3}});
    } else {
        table.result = dice.weighted<int>({{0, 60}, {1, 28}, {2, 9}, {3, 3}});
    }
    // Never more tricks than there are, nor fewer than none.
    table.result = std::clamp(
        table.result, -mostUndertricks(table.contract.level), mostOvertricks(table.contract.level));
    return table;
}

} // namespace

std::uint64_t seedOfSeries(std::string_view series)
{
    // FNV-1a over the series' bytes.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : series) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

PracticeRound dealRound(std::uint64_t seed, int index)
{
    PracticeRound round;
    // The series' club plays the same number of tables every evening.
    Dice club(seed);
    const int tables
        = tablesOfAClub.at(static_cast<std::size_t>(club.below(static_cast<int>(tablesOfAClub.size()))));
    round.movement = mitchell(tables, BoardsInRound);
    // Each evening its own table, followed round after round: a terminal
    // stays at its table all evening, and a new evening brings new boards.
    const int evening = index / round.movement.rounds;
    Dice seat(seed ^ (0x9E6C63D0676A9A99ULL * static_cast<std::uint64_t>(evening + 1)));
    round.table = 1 + seat.below(round.movement.tables);
    round.round = 1 + index % round.movement.rounds;
    const Meeting meeting = meetingAt(round.movement, round.table, round.round);
    round.northSouthPair = meeting.northSouthPair;
    round.eastWestPair = meeting.eastWestPair;
    round.boardSet = meeting.boardSet;
    Dice dice(seed ^ (0xD1B54A32D192ED03ULL * static_cast<std::uint64_t>(index + 1)));
    for (int i = 0; i < BoardsInRound; ++i) {
        round.boards[static_cast<std::size_t>(i)]
            = dealBoard(dice, round.firstBoard() + i, round.northSouthPair, round.eastWestPair);
    }
    // One board, never the first, is checked as East; mostly North slipped.
    round.eastsBoard = 1 + dice.below(BoardsInRound - 1);
    const PlayedBoard& checked = round.boards[static_cast<std::size_t>(round.eastsBoard)];
    // A passed-out board may be entered by either pair: nothing to slip on.
    if (checked.passedOut)
        return round;
    const int doubled = checked.contract.doubling == Doubling::None ? 0 : 3;
    round.northsSlip = dice.weighted<Slip>({{Slip::None, 4}, {Slip::Direction, 2}, {Slip::Pair, 2},
        {Slip::Level, 2}, {Slip::Suit, 2}, {Slip::DoubleLeftOut, doubled}, {Slip::Tricks, 3}});
    return round;
}

TableRound tableOf(const PracticeRound& round)
{
    TableRound table{
        .boards = {}, .northSouthPair = round.northSouthPair, .eastWestPair = round.eastWestPair};
    for (const PlayedBoard& board : round.boards)
        table.boards.push_back(board.board);
    return table;
}

SeatingScreen seatingOf(const PracticeRound& round)
{
    return {.round = round.round,
        .firstBoard = round.firstBoard(),
        .lastBoard = round.lastBoard(),
        .northSouthPair = round.northSouthPair,
        .eastWestPair = round.eastWestPair};
}

PlayedBoard rightEntryOf(const PracticeRound& round, int index)
{
    PlayedBoard entered = round.boards.at(static_cast<std::size_t>(index));
    if (entered.passedOut) {
        entered.pair = round.northSouthPair;
        entered.northSouth = true;
    }
    return entered;
}

PlayedBoard northsEntry(const PracticeRound& round)
{
    PlayedBoard entered = rightEntryOf(round, round.eastsBoard);
    Contract& contract = entered.contract;
    switch (round.northsSlip) {
    case Slip::None: break;
    case Slip::Direction: entered.northSouth = !entered.northSouth; break;
    case Slip::Pair:
        entered.northSouth = !entered.northSouth;
        entered.pair = entered.northSouth ? round.northSouthPair : round.eastWestPair;
        break;
    case Slip::Level:
        contract.level += contract.level < 7 ? 1 : -1;
        // Never more tricks than there are, nor fewer than none.
        entered.result
            = std::clamp(entered.result, -mostUndertricks(contract.level), mostOvertricks(contract.level));
        break;
    case Slip::Suit: {
        constexpr std::array<std::pair<Strain, Strain>, 5> neighbours{{{Strain::Clubs, Strain::Diamonds},
            {Strain::Diamonds, Strain::Clubs}, {Strain::Hearts, Strain::Spades},
            {Strain::Spades, Strain::Hearts}, {Strain::NoTrump, Strain::Spades}}};
        const Strain slipped = contract.strain;
        contract.strain
            = std::find_if(neighbours.begin(), neighbours.end(), [slipped](const auto& neighbour) {
                  return neighbour.first == slipped;
              })->second;
        break;
    }
    case Slip::DoubleLeftOut: contract.doubling = Doubling::None; break;
    case Slip::Tricks: entered.result += entered.result < mostOvertricks(contract.level) ? 1 : -1; break;
    }
    return entered;
}

} // namespace telvora
