// The practice rounds' dealer: the same series gives the same boards, every
// round is one a club could play, and the boards have a player's spread.
// Every round has one board, never the first, that East checks; North
// enters it right, or with one slip of the kinds members make.

#include "practice/practice_deal.h"
#include "practice/practice_words.h"
#include "terminal/score_entry.h"

#include <QTest>

#include <set>

using namespace telvora;

class PracticeDealTest : public QObject {
    Q_OBJECT

private slots:
    void theSameSeriesGivesTheSameBoards();
    void everyRoundIsOneAClubCouldPlay();
    void theBoardsHaveAPlayersSpread();
    void everyRoundHasABoardForEastToCheck();
    void northsSlipChangesOneThing_data();
    void northsSlipChangesOneThing();
};

void PracticeDealTest::theSameSeriesGivesTheSameBoards()
{
    const std::uint64_t seed = seedOfSeries("bridgeclub");
    QVERIFY(dealRound(seed, 0) == dealRound(seedOfSeries("bridgeclub"), 0));
    QVERIFY(dealRound(seed, 0) != dealRound(seed, 1));
    std::set<std::uint64_t> seeds;
    for (const char* series : {"", "a", "b", "bridgeclub", "Bridgeclub", "les 3"})
        seeds.insert(seedOfSeries(series));
    QCOMPARE(seeds.size(), std::size_t{6});
    // A link handed out today deals the same boards after an update.
    const PracticeRound pinned = dealRound(seed, 0);
    QCOMPARE(pinned.round, 4);
    QCOMPARE(pinned.northSouthPair, 6);
    QCOMPARE(pinned.eastWestPair, 5);
    QVERIFY(pinned.boards[0]
        == (PlayedBoard{.board = 13,
            .pair = pinned.boards[0].pair,
            .northSouth = pinned.boards[0].northSouth,
            .passedOut = false,
            .contract = {3, Strain::NoTrump, Doubling::None},
            .result = 1}));
}

void PracticeDealTest::everyRoundIsOneAClubCouldPlay()
{
    for (int series = 0; series < 500; ++series) {
        for (int index = 0; index < 4; ++index) {
            const PracticeRound round = dealRound(static_cast<std::uint64_t>(series) * 7919U, index);
            const QString where = QStringLiteral("series %1, round %2").arg(series).arg(index);
            QVERIFY2(round.round >= 1 && 4 * round.round <= 32, qPrintable(where));
            QVERIFY2(std::abs(round.northSouthPair - round.eastWestPair) == 1, qPrintable(where));
            QVERIFY2(std::max(round.northSouthPair, round.eastWestPair) <= 20, qPrintable(where));
            QVERIFY2(std::min(round.northSouthPair, round.eastWestPair) >= 1, qPrintable(where));
            for (std::size_t i = 0; i < round.boards.size(); ++i) {
                const PlayedBoard& board = round.boards[i];
                QCOMPARE(board.board, 4 * round.round - 3 + static_cast<int>(i));
                if (board.passedOut)
                    continue;
                QCOMPARE(board.pair, board.northSouth ? round.northSouthPair : round.eastWestPair);
                QVERIFY2(board.contract.level >= 1 && board.contract.level <= 7, qPrintable(where));
                QVERIFY2(board.result <= 7 - board.contract.level, qPrintable(where));
                QVERIFY2(board.result >= -(6 + board.contract.level), qPrintable(where));
            }
        }
    }
}

void PracticeDealTest::theBoardsHaveAPlayersSpread()
{
    int boards = 0;
    int passed = 0;
    int slams = 0;
    int doubled = 0;
    int redoubled = 0;
    int down = 0;
    int overtricks = 0;
    std::set<Strain> strains;
    for (int series = 0; series < 1000; ++series) {
        for (const PlayedBoard& board : dealRound(static_cast<std::uint64_t>(series), 0).boards) {
            ++boards;
            if (board.passedOut) {
                ++passed;
                continue;
            }
            slams += board.contract.level >= 6 ? 1 : 0;
            doubled += board.contract.doubling == Doubling::Doubled ? 1 : 0;
            redoubled += board.contract.doubling == Doubling::Redoubled ? 1 : 0;
            down += board.result < 0 ? 1 : 0;
            overtricks += board.result > 0 ? 1 : 0;
            strains.insert(board.contract.strain);
        }
    }
    const auto share = [boards](int count) { return 100.0 * count / boards; };
    // Mostly partscores and games; now and then a slam, a doubled contract,
    // a down result; rarely a redouble or a passed-out board.
    QVERIFY2(share(passed) > 0.5 && share(passed) < 6, qPrintable(QString::number(share(passed))));
    QVERIFY2(share(slams) > 4 && share(slams) < 20, qPrintable(QString::number(share(slams))));
    QVERIFY2(share(doubled) > 5 && share(doubled) < 20, qPrintable(QString::number(share(doubled))));
    QVERIFY2(share(redoubled) > 0.5 && share(redoubled) < 5, qPrintable(QString::number(share(redoubled))));
    QVERIFY2(share(down) > 20 && share(down) < 45, qPrintable(QString::number(share(down))));
    QVERIFY2(
        share(overtricks) > 15 && share(overtricks) < 45, qPrintable(QString::number(share(overtricks))));
    QCOMPARE(strains.size(), std::size_t{5});
}

void PracticeDealTest::everyRoundHasABoardForEastToCheck()
{
    std::set<Slip> slips;
    int entries = 0;
    int slipped = 0;
    for (int series = 0; series < 1000; ++series) {
        const PracticeRound round = dealRound(static_cast<std::uint64_t>(series), series % 3);
        const QString where = QStringLiteral("series %1").arg(series);
        QVERIFY2(round.eastsBoard >= 1 && round.eastsBoard < BoardsInRound, qPrintable(where));
        const PlayedBoard& table = round.boards[static_cast<std::size_t>(round.eastsBoard)];
        // Either pair may enter a passed-out board: nothing to slip on.
        if (table.passedOut)
            QCOMPARE(round.northsSlip, Slip::None);
        if (table.contract.doubling == Doubling::None)
            QVERIFY2(round.northsSlip != Slip::DoubleLeftOut, qPrintable(where));
        slips.insert(round.northsSlip);
        ++entries;
        // A slip makes a wrong entry; none, a right one.
        const bool right = enteredRight(northsEntry(round), table);
        QVERIFY2(right == (round.northsSlip == Slip::None), qPrintable(where));
        slipped += right ? 0 : 1;
    }
    QCOMPARE(slips.size(), std::size_t{7});
    // Mostly a slip to find, now and then an entry that is right.
    QVERIFY2(slipped > entries / 2 && slipped < entries * 9 / 10, qPrintable(QString::number(slipped)));
}

void PracticeDealTest::northsSlipChangesOneThing_data()
{
    QTest::addColumn<int>("slip");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("strain");
    QTest::addColumn<int>("doubling");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("entered");
    // The table: board 14, pair 6 North-South declared.
    const auto row = [](const char* name, Slip slip, Contract contract, int result, const char* entered) {
        QTest::newRow(name) << static_cast<int>(slip) << contract.level << static_cast<int>(contract.strain)
                            << static_cast<int>(contract.doubling) << result << QString::fromUtf8(entered);
    };
    const Contract fourHearts{4, Strain::Hearts, Doubling::None};
    row("none", Slip::None, fourHearts, 1, "14 6 NZ 4H +1");
    row("direction", Slip::Direction, fourHearts, 1, "14 6 OW 4H +1");
    row("the other pair", Slip::Pair, fourHearts, 1, "14 5 OW 4H +1");
    row("a level higher", Slip::Level, fourHearts, 1, "14 6 NZ 5H +1");
    row("a grand slam a level lower", Slip::Level, {7, Strain::NoTrump, Doubling::None}, 0, "14 6 NZ 6SA C");
    row("a level higher keeps the tricks there are", Slip::Level, {3, Strain::Clubs, Doubling::None}, 4,
        "14 6 NZ 4K +3");
    row("hearts for spades", Slip::Suit, {2, Strain::Spades, Doubling::None}, -1, "14 6 NZ 2H -1");
    row("spades for sans atout", Slip::Suit, {3, Strain::NoTrump, Doubling::None}, 0, "14 6 NZ 3S C");
    row("the double left out", Slip::DoubleLeftOut, {4, Strain::Spades, Doubling::Doubled}, -2,
        "14 6 NZ 4S -2");
    row("a trick more", Slip::Tricks, fourHearts, 1, "14 6 NZ 4H +2");
    row("a trick fewer where all were made", Slip::Tricks, {6, Strain::Diamonds, Doubling::None}, 1,
        "14 6 NZ 6R C");
}

void PracticeDealTest::northsSlipChangesOneThing()
{
    QFETCH(int, slip);
    QFETCH(int, level);
    QFETCH(int, strain);
    QFETCH(int, doubling);
    QFETCH(int, result);
    QFETCH(QString, entered);
    PracticeRound round{.round = 4, .northSouthPair = 6, .eastWestPair = 5};
    round.eastsBoard = 1;
    round.northsSlip = static_cast<Slip>(slip);
    round.boards[1] = {.board = 14,
        .pair = 6,
        .northSouth = true,
        .contract = {level, static_cast<Strain>(strain), static_cast<Doubling>(doubling)},
        .result = result};
    const PlayedBoard byNorth = northsEntry(round);
    const char* strains[] = {"K", "R", "H", "S", "SA"};
    const QString mark = byNorth.result == 0 ? QStringLiteral("C")
        : byNorth.result > 0                 ? QStringLiteral("+%1").arg(byNorth.result)
                                             : QString::number(byNorth.result);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4%5 %6")
                 .arg(byNorth.board)
                 .arg(byNorth.pair)
                 .arg(byNorth.northSouth ? "NZ" : "OW")
                 .arg(byNorth.contract.level)
                 .arg(strains[static_cast<int>(byNorth.contract.strain)])
                 .arg(mark),
        entered);
    if (round.northsSlip != Slip::DoubleLeftOut)
        QCOMPARE(byNorth.contract.doubling, static_cast<Doubling>(doubling));
    else
        QCOMPARE(byNorth.contract.doubling, Doubling::None);
}

QTEST_APPLESS_MAIN(PracticeDealTest)
#include "test_practice_deal.moc"
