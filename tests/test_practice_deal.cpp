// The practice rounds' dealer: the same series gives the same boards, its
// rounds follow a club evening's Mitchell at one table, round after round,
// and the boards have a player's spread. Every round has one board, never
// the first, that East checks; North enters it right, or with one slip of
// the kinds members make.

#include "bridge/movement.h"
#include "practice/practice_deal.h"
#include "practice/practice_words.h"
#include "terminal/score_entry.h"

#include <QTest>

#include <set>
#include <utility>

using namespace telvora;

class PracticeDealTest : public QObject {
    Q_OBJECT

private slots:
    void theSameSeriesGivesTheSameBoards();
    void everyRoundIsOneAClubCouldPlay();
    void aMitchellMovesEastWestUpAndTheBoardsDown_data();
    void aMitchellMovesEastWestUpAndTheBoardsDown();
    void anEveningsPairsMeetOnceAndPlayEachBoardOnce();
    void aSeriesFollowsOneTableRoundAfterRound();
    void theBoardsHaveAPlayersSpread();
    void everyRoundHasABoardForEastToCheck();
    void northsSlipChangesOneThing_data();
    void northsSlipChangesOneThing();
};

void PracticeDealTest::theSameSeriesGivesTheSameBoards()
{
    const std::uint64_t seed = seedOfSeries("bridgeclub");
    for (int index = 0; index < 20; ++index)
        QVERIFY(dealRound(seed, index) == dealRound(seedOfSeries("bridgeclub"), index));
    QVERIFY(dealRound(seed, 0) != dealRound(seed, 1));
    std::set<std::uint64_t> seeds;
    for (const char* series : {"", "a", "b", "bridgeclub", "Bridgeclub", "les 3"})
        seeds.insert(seedOfSeries(series));
    QCOMPARE(seeds.size(), std::size_t{6});
    // A link handed out today deals the same boards after an update.
    const PracticeRound pinned = dealRound(seed, 0);
    QCOMPARE(pinned.movement, mitchell(7, BoardsInRound));
    QCOMPARE(pinned.table, 2);
    QCOMPARE(pinned.round, 1);
    QCOMPARE(pinned.northSouthPair, 2);
    QCOMPARE(pinned.eastWestPair, 9);
    QVERIFY(pinned.boards[0]
        == (PlayedBoard{.board = 5,
            .pair = 9,
            .northSouth = false,
            .passedOut = false,
            .contract = {2, Strain::NoTrump, Doubling::None},
            .result = 1}));
}

void PracticeDealTest::everyRoundIsOneAClubCouldPlay()
{
    std::set<int> tables;
    for (int series = 0; series < 500; ++series) {
        for (int index = 0; index < 12; ++index) {
            const PracticeRound round = dealRound(static_cast<std::uint64_t>(series) * 7919U, index);
            const QString where = QStringLiteral("series %1, round %2").arg(series).arg(index);
            const int t = round.movement.tables;
            tables.insert(t);
            // An odd number of tables, a round for each: no table skips.
            QVERIFY2(t % 2 == 1 && t >= 5 && t <= 9, qPrintable(where));
            QCOMPARE(round.movement.rounds, t);
            QVERIFY2(round.table >= 1 && round.table <= t, qPrintable(where));
            QVERIFY2(round.round >= 1 && round.round <= t, qPrintable(where));
            // North-South pairs keep their table; East-West pairs are numbered after them.
            QCOMPARE(round.northSouthPair, round.table);
            QVERIFY2(round.eastWestPair > t && round.eastWestPair <= 2 * t, qPrintable(where));
            QVERIFY2(round.firstBoard() % BoardsInRound == 1 && round.lastBoard() <= BoardsInRound * t,
                qPrintable(where));
            // The terminal's seating shows the same round.
            const SeatingScreen seating = seatingOf(round);
            QCOMPARE(seating.round, round.round);
            QCOMPARE(seating.northSouthPair, round.northSouthPair);
            QCOMPARE(seating.eastWestPair, round.eastWestPair);
            QCOMPARE(seating.firstBoard, round.firstBoard());
            QCOMPARE(seating.lastBoard, round.firstBoard() + BoardsInRound - 1);
            // Four boards in a row, each played by one of the two pairs.
            for (std::size_t i = 0; i < round.boards.size(); ++i) {
                const PlayedBoard& board = round.boards[i];
                QCOMPARE(board.board, seating.firstBoard + static_cast<int>(i));
                if (board.passedOut)
                    continue;
                QCOMPARE(board.pair, board.northSouth ? round.northSouthPair : round.eastWestPair);
                QVERIFY2(board.contract.level >= 1 && board.contract.level <= 7, qPrintable(where));
                QVERIFY2(board.result <= 7 - board.contract.level, qPrintable(where));
                QVERIFY2(board.result >= -(6 + board.contract.level), qPrintable(where));
            }
        }
    }
    // Clubs of every size.
    QCOMPARE(tables, (std::set<int>{5, 7, 9}));
}

void PracticeDealTest::aMitchellMovesEastWestUpAndTheBoardsDown_data()
{
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("northSouth");
    QTest::addColumn<int>("eastWest");
    QTest::addColumn<int>("firstBoard");
    // Round 1: pair T+t and set t at table t.
    QTest::newRow("5 tables, the first round at table 1") << 5 << 1 << 1 << 1 << 6 << 1;
    QTest::newRow("5 tables, the first round at table 5") << 5 << 5 << 1 << 5 << 10 << 17;
    // East-West up a table: pair 10 from table 5 comes round to table 1;
    // the boards down: set 2 from table 2 to table 1, set 1 round to table 5.
    QTest::newRow("5 tables, round 2 at table 1") << 5 << 1 << 2 << 1 << 10 << 5;
    QTest::newRow("5 tables, round 2 at table 5") << 5 << 5 << 2 << 5 << 9 << 1;
    QTest::newRow("5 tables, the last round at table 3") << 5 << 3 << 5 << 3 << 9 << 5;
    QTest::newRow("7 tables, round 3 at table 4") << 7 << 4 << 3 << 4 << 9 << 21;
    QTest::newRow("9 tables, the last round at table 9") << 9 << 9 << 9 << 9 << 10 << 29;
}

void PracticeDealTest::aMitchellMovesEastWestUpAndTheBoardsDown()
{
    QFETCH(int, tables);
    QFETCH(int, table);
    QFETCH(int, round);
    QFETCH(int, northSouth);
    QFETCH(int, eastWest);
    QFETCH(int, firstBoard);
    const Movement movement = mitchell(tables, BoardsInRound);
    const Meeting meeting = meetingAt(movement, table, round);
    QCOMPARE(meeting.northSouthPair, northSouth);
    QCOMPARE(meeting.eastWestPair, eastWest);
    QCOMPARE(meeting.firstBoard, firstBoard);
    QCOMPARE(meeting.lastBoard, firstBoard + BoardsInRound - 1);
    QCOMPARE(meeting.boardSet, (firstBoard - 1) / BoardsInRound + 1);
    // After the round: this East-West pair at the next table up, these
    // boards at the next table down.
    if (round < movement.rounds) {
        const int up = table % tables + 1;
        const int down = (table + tables - 2) % tables + 1;
        QCOMPARE(meetingAt(movement, up, round + 1).eastWestPair, eastWest);
        QCOMPARE(meetingAt(movement, down, round + 1).firstBoard, firstBoard);
        QCOMPARE(meetingAt(movement, table, round + 1).northSouthPair, northSouth);
    }
}

void PracticeDealTest::anEveningsPairsMeetOnceAndPlayEachBoardOnce()
{
    for (int series = 0; series < 200; ++series) {
        const Movement movement = dealRound(static_cast<std::uint64_t>(series), 0).movement;
        const int t = movement.tables;
        const QString where = QStringLiteral("series %1, %2 tables").arg(series).arg(t);
        std::set<std::pair<int, int>> met;
        std::set<std::pair<int, int>> played; // a pair and a board
        for (int round = 1; round <= movement.rounds; ++round) {
            std::set<int> seated;
            std::set<int> sets;
            for (int table = 1; table <= t; ++table) {
                const Meeting meeting = meetingAt(movement, table, round);
                QVERIFY2(
                    met.insert({meeting.northSouthPair, meeting.eastWestPair}).second, qPrintable(where));
                QVERIFY2(meeting.eastWestPair > t && meeting.eastWestPair <= 2 * t, qPrintable(where));
                seated.insert(meeting.northSouthPair);
                seated.insert(meeting.eastWestPair);
                sets.insert(meeting.boardSet);
                for (int board = meeting.firstBoard; board <= meeting.lastBoard; ++board) {
                    QVERIFY2(played.insert({meeting.northSouthPair, board}).second, qPrintable(where));
                    QVERIFY2(played.insert({meeting.eastWestPair, board}).second, qPrintable(where));
                }
            }
            // Every pair plays every round, and every set is in play at one table.
            QCOMPARE(seated.size(), static_cast<std::size_t>(2 * t));
            QCOMPARE(sets.size(), static_cast<std::size_t>(t));
        }
        // Every North-South pair has met every East-West pair: a whole Mitchell.
        QCOMPARE(met.size(), static_cast<std::size_t>(t * t));
    }
}

void PracticeDealTest::aSeriesFollowsOneTableRoundAfterRound()
{
    int evenings = 0;
    int movedTable = 0;
    std::set<int> tablesSat;
    for (int series = 0; series < 300; ++series) {
        const auto seed = static_cast<std::uint64_t>(series) * 104729U;
        const QString where = QStringLiteral("series %1").arg(series);
        const Movement movement = dealRound(seed, 0).movement;
        int tableBefore = 0;
        for (int evening = 0; evening < 3; ++evening) {
            const int first = evening * movement.rounds;
            const int table = dealRound(seed, first).table;
            std::set<int> eastWest;
            std::set<int> boards;
            for (int index = first; index < first + movement.rounds; ++index) {
                const PracticeRound round = dealRound(seed, index);
                // The same club, at one table all evening, its rounds in order.
                QCOMPARE(round.movement, movement);
                QCOMPARE(round.table, table);
                QCOMPARE(round.round, index - first + 1);
                // The seating the movement gives that table in that round.
                const Meeting meeting = meetingAt(movement, round.table, round.round);
                QCOMPARE(round.northSouthPair, meeting.northSouthPair);
                QCOMPARE(round.eastWestPair, meeting.eastWestPair);
                QCOMPARE(round.boardSet, meeting.boardSet);
                QCOMPARE(seatingOf(round).firstBoard, meeting.firstBoard);
                // Each round another East-West pair, and other boards.
                QVERIFY2(eastWest.insert(round.eastWestPair).second, qPrintable(where));
                for (const PlayedBoard& board : round.boards)
                    QVERIFY2(boards.insert(board.board).second, qPrintable(where));
            }
            // Every East-West pair and every board of the evening came to the table.
            QCOMPARE(eastWest.size(), static_cast<std::size_t>(movement.tables));
            QCOMPARE(boards.size(), static_cast<std::size_t>(BoardsInRound * movement.tables));
            tablesSat.insert(table);
            if (evening > 0) {
                ++evenings;
                movedTable += table != tableBefore ? 1 : 0;
            }
            tableBefore = table;
        }
    }
    // A new evening mostly at another table, and every table taken.
    QVERIFY2(movedTable > evenings * 6 / 10, qPrintable(QString::number(movedTable)));
    QCOMPARE(tablesSat, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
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
