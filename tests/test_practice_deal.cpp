// The practice rounds' dealer: the same series gives the same boards, every
// round is one a club could play, and the boards have a player's spread.

#include "practice/practice_deal.h"

#include <QTest>

#include <set>

using namespace telvora;

class PracticeDealTest : public QObject {
    Q_OBJECT

private slots:
    void theSameSeriesGivesTheSameBoards();
    void everyRoundIsOneAClubCouldPlay();
    void theBoardsHaveAPlayersSpread();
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
        == (TableResult{13, false, pinned.boards[0].declarerPair, pinned.boards[0].northSouth,
            {3, Strain::NoTrump, Doubling::None}, 1}));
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
                const TableResult& board = round.boards[i];
                QCOMPARE(board.board, 4 * round.round - 3 + static_cast<int>(i));
                if (board.passedOut)
                    continue;
                QCOMPARE(board.declarerPair, board.northSouth ? round.northSouthPair : round.eastWestPair);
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
        for (const TableResult& board : dealRound(static_cast<std::uint64_t>(series), 0).boards) {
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

QTEST_APPLESS_MAIN(PracticeDealTest)
#include "test_practice_deal.moc"
