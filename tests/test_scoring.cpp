// Duplicate scoring (Law 77) as a table of known scores, and each board's
// vulnerability by the cycle of 16 boards (Law 2).

#include "bridge/scoring.h"

#include <QTest>

using namespace telvora;

// Checks duplicate bridge scoring from both ends: whole totals for a table of contracts and
// results, then the separate parts that add up to a total, and last which sides are vulnerable on
// a given board number. Qt Test runs each _data slot first and then its namesake once per row, so
// a new case is just a new row. The two enums are declared as metatypes because the score table
// carries them through its columns.
Q_DECLARE_METATYPE(telvora::Strain)
Q_DECLARE_METATYPE(telvora::Doubling)

class ScoringTest : public QObject {
    Q_OBJECT

private slots:
    void score_data();
    void score();
    void madeScoresAreBuiltOfTheirParts();
    void vulnerability_data();
    void vulnerability();
};

void ScoringTest::score_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Strain>("strain");
    QTest::addColumn<Doubling>("doubling");
    // Tricks relative to the contract: 0 is just made, 1 is one overtrick, -2 is two down.
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("vulnerable");
    QTest::addColumn<int>("score");
    using enum Strain;
    using enum Doubling;
    // The values are streamed in the order the columns were added above; a changed column order
    // must be changed here too.
    const auto row = [](const char* name, int level, Strain strain, Doubling doubling, int result,
                         bool vulnerable, int score) {
        QTest::newRow(name) << level << strain << doubling << result << vulnerable << score;
    };
    // The tutorial's four boards.
    row("board 1: 4 hearts +1", 4, Hearts, None, 1, false, 450);
    // 6 clubs doubled: 120 x 2 = 240, 300 for game, 500 for the slam and 50 for the double make
    // 1090.
    row("board 2: 6 clubs doubled made", 6, Clubs, Doubled, 0, false, 1090);
    row("board 3: 3 spades -2", 3, Spades, None, -2, false, -100);
    row("board 4: 5 clubs +1 vulnerable", 5, Clubs, None, 1, true, 620);
    // Partscores and games.
    row("1NT made", 1, NoTrump, None, 0, false, 90);
    row("1NT +1", 1, NoTrump, None, 1, false, 120);
    row("2 spades made", 2, Spades, None, 0, false, 110);
    row("3NT made", 3, NoTrump, None, 0, false, 400);
    row("3NT made vulnerable", 3, NoTrump, None, 0, true, 600);
    row("4 spades made vulnerable", 4, Spades, None, 0, true, 620);
    row("5 diamonds made", 5, Diamonds, None, 0, false, 400);
    // Slams.
    row("6NT made vulnerable", 6, NoTrump, None, 0, true, 1440);
    row("7 spades made", 7, Spades, None, 0, false, 1510);
    row("7NT made vulnerable", 7, NoTrump, None, 0, true, 2220);
    // Doubled and redoubled, made.
    row("1 club doubled made", 1, Clubs, Doubled, 0, false, 140);
    row("1 club doubled +1", 1, Clubs, Doubled, 1, false, 240);
    row("1 club redoubled made", 1, Clubs, Redoubled, 0, false, 230);
    // The contract stays a partscore: 20 x 4 = 80, plus 50, plus 100 for the redouble, plus 400
    // for the vulnerable overtrick, 630.
    row("1 diamond redoubled +1 vulnerable", 1, Diamonds, Redoubled, 1, true, 630);
    // Doubling lifts 60 to 120, past the 100 a game needs: 120 + 300 + 50 = 470.
    row("2 hearts doubled: a game", 2, Hearts, Doubled, 0, false, 470);
    row("3NT doubled +1 vulnerable", 3, NoTrump, Doubled, 1, true, 950);
    row("7NT redoubled made vulnerable: the most", 7, NoTrump, Redoubled, 0, true, 2980);
    // Down, undoubled, doubled and redoubled.
    row("down 1 vulnerable", 4, Hearts, None, -1, true, -100);
    row("doubled down 1", 1, NoTrump, Doubled, -1, false, -100);
    row("doubled down 2", 1, NoTrump, Doubled, -2, false, -300);
    row("doubled down 3", 1, NoTrump, Doubled, -3, false, -500);
    // The fourth undertrick costs 300 where the second and third cost 200 each: 100 + 200 + 200 +
    // 300 = 800.
    row("doubled down 4", 1, NoTrump, Doubled, -4, false, -800);
    row("doubled down 2 vulnerable", 4, Spades, Doubled, -2, true, -500);
    row("doubled down 3 vulnerable", 4, Spades, Doubled, -3, true, -800);
    row("redoubled down 1", 2, Clubs, Redoubled, -1, false, -200);
    row("redoubled down 1 vulnerable", 2, Clubs, Redoubled, -1, true, -400);
    // Doubled it would be 200 + 12 x 300 = 3800; the redouble makes that 7600.
    row("7NT redoubled down 13 vulnerable: the least", 7, NoTrump, Redoubled, -13, true, -7600);
}

void ScoringTest::score()
{
    QFETCH(int, level);
    QFETCH(Strain, strain);
    QFETCH(Doubling, doubling);
    QFETCH(int, result);
    QFETCH(bool, vulnerable);
    // QTEST looks up the expected value in the "score" column itself, so that column has no
    // QFETCH.
    QTEST(scoreOf({level, strain, doubling}, result, vulnerable).total(), "score");
}

// Compares the parts one by one, since a total alone could come out right with points booked under
// the wrong part.
void ScoringTest::madeScoresAreBuiltOfTheirParts()
{
    const ScoreParts board2 = scoreOf({6, Strain::Clubs, Doubling::Doubled}, 0, false);
    QCOMPARE(board2.contractPoints, 240);
    QCOMPARE(board2.insult, 50);
    QVERIFY(board2.game);
    QCOMPARE(board2.partscoreOrGame, 300);
    QCOMPARE(board2.slam, 500);
    QCOMPARE(board2.undertricks, 0);
    // 40 contract points are below a game, so the bonus is 50 although the side is vulnerable.
    const ScoreParts partscore = scoreOf({2, Strain::Diamonds, Doubling::None}, 1, true);
    QVERIFY(!partscore.game);
    QCOMPARE(partscore.partscoreOrGame, 50);
    QCOMPARE(partscore.overtricks, 20);
    const ScoreParts down = scoreOf({3, Strain::Spades, Doubling::None}, -2, false);
    QCOMPARE(down.contractPoints + down.partscoreOrGame + down.insult + down.slam, 0);
    // Undertricks are kept as a positive amount, while the total for this same result is -100 in
    // the table.
    QCOMPARE(down.undertricks, 100);
}

void ScoringTest::vulnerability_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<bool>("northSouth");
    QTest::addColumn<bool>("eastWest");
    QTest::newRow("1: none") << 1 << false << false;
    QTest::newRow("2: NS") << 2 << true << false;
    QTest::newRow("3: EW") << 3 << false << true;
    QTest::newRow("4: both") << 4 << true << true;
    QTest::newRow("5: NS") << 5 << true << false;
    QTest::newRow("8: none") << 8 << false << false;
    QTest::newRow("9: EW") << 9 << false << true;
    QTest::newRow("13: both") << 13 << true << true;
    // The last board of the cycle, where a remainder by 16 is 0; board 17 then starts over as
    // board 1.
    QTest::newRow("16: EW") << 16 << false << true;
    QTest::newRow("17: as 1") << 17 << false << false;
    QTest::newRow("20: as 4") << 20 << true << true;
}

void ScoringTest::vulnerability()
{
    QFETCH(int, board);
    QFETCH(bool, northSouth);
    QFETCH(bool, eastWest);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(vulnerabilityOf(board), (Vulnerability{northSouth, eastWest}));
}

QTEST_APPLESS_MAIN(ScoringTest)
#include "test_scoring.moc"
