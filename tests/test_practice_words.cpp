// What the practice says: the table's result as a player tells it, the score
// built up in the words Dutch players use, and the verdict on an entry.

#include "practice/practice_words.h"

#include <QTest>

using namespace telvora;

Q_DECLARE_METATYPE(telvora::PlayedBoard)

namespace {

/// Board 9 (East-West vulnerable) of a round with pair 6 North-South.
PlayedBoard played(int level, Strain strain, Doubling doubling, int result, bool northSouth = true)
{
    return {.board = 9,
        .pair = northSouth ? 6 : 5,
        .northSouth = northSouth,
        .passedOut = false,
        .contract = {level, strain, doubling},
        .result = result};
}

/// Board 9, passed out: no pair declared.
PlayedBoard passedOutBoard()
{
    return {.board = 9, .pair = 0, .northSouth = true, .passedOut = true, .contract = {}, .result = 0};
}

PlayedBoard entry(const PlayedBoard& table)
{
    return {table.board, table.pair, table.northSouth, table.passedOut, table.contract, table.result};
}

} // namespace

class PracticeWordsTest : public QObject {
    Q_OBJECT

private slots:
    void told_data();
    void told();
    void aRightEntryIsCalledRight();
    void aWrongEntrySaysWhatDiffers_data();
    void aWrongEntrySaysWhatDiffers();
    void theRightEntryOfAPassedOutBoard();
};

void PracticeWordsTest::told_data()
{
    QTest::addColumn<PlayedBoard>("table");
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("score");
    using enum Strain;
    using enum Doubling;
    QTest::newRow("overtrick")
        << played(4, Hearts, None, 1)
        << "Spel 9: paar 6 zat Noord-Zuid en speelde 4 harten. Het contract werd gemaakt met 1 overslag."
        << "+450: 120 contractpunten, 30 voor 1 overslag en 300 manchepremie (niet kwetsbaar).";
    QTest::newRow("doubled slam") << played(6, Clubs, Doubled, 0, false)
                                  << "Spel 9: paar 5 zat Oost-West en speelde 6 klaveren gedoubleerd. Het "
                                     "contract werd precies gemaakt."
                                  << "+1540: 240 contractpunten, 50 voor gedoubleerd gemaakt, 500 "
                                     "manchepremie en 750 slempremie (kwetsbaar).";
    QTest::newRow("partscore")
        << played(2, Diamonds, None, 2)
        << "Spel 9: paar 6 zat Noord-Zuid en speelde 2 ruiten. Het contract werd gemaakt met 2 overslagen."
        << "+130: 40 contractpunten, 40 voor 2 overslagen en 50 deelscorepremie (niet kwetsbaar).";
    QTest::newRow("down, redoubled")
        << played(3, NoTrump, Redoubled, -2, false)
        << "Spel 9: paar 5 zat Oost-West en speelde 3 sans atout geredoubleerd. Het contract ging 2 down."
        << "-1000: 2 slagen down, geredoubleerd (kwetsbaar).";
    QTest::newRow("passed out") << passedOutBoard() << "Spel 9: alle vier spelers hebben gepast."
                                << "0: een gepast spel levert geen punten op.";
}

void PracticeWordsTest::told()
{
    QFETCH(PlayedBoard, table);
    QTEST(QString::fromStdString(tableInWords(table)), "story");
    QTEST(QString::fromStdString(scoreInWords(table)), "score");
}

void PracticeWordsTest::aRightEntryIsCalledRight()
{
    const PlayedBoard table = played(4, Strain::Hearts, Doubling::None, 1);
    QVERIFY(enteredRight(entry(table), table));
    QCOMPARE(QString::fromStdString(verdictOn(entry(table), table)),
        "Goed! +450: 120 contractpunten, 30 voor 1 overslag en 300 manchepremie (niet kwetsbaar).");
    // A passed-out board is right whatever pair was entered with it.
    const PlayedBoard passed = passedOutBoard();
    QVERIFY(enteredRight({9, 6, true, true, {}, 0}, passed));
}

void PracticeWordsTest::aWrongEntrySaysWhatDiffers_data()
{
    QTest::addColumn<PlayedBoard>("entered");
    QTest::addColumn<QString>("says");
    const PlayedBoard table = played(4, Strain::Hearts, Doubling::None, 0);
    PlayedBoard overtrick = entry(table);
    overtrick.result = 1;
    QTest::newRow("the result")
        << overtrick << "U voerde 4 harten met 1 overslag in; aan tafel werd 4 harten precies gemaakt.";
    PlayedBoard down = entry(table);
    down.result = -2;
    QTest::newRow("down, said as the table's result is")
        << down << "U voerde 4 harten 2 down in; aan tafel werd 4 harten precies gemaakt.";
    PlayedBoard direction = entry(table);
    direction.northSouth = false;
    QTest::newRow("the direction")
        << direction << "U voerde paar 6 Oost-West in; aan tafel speelde paar 6 Noord-Zuid het contract.";
    PlayedBoard doubled = entry(table);
    doubled.contract.doubling = Doubling::Doubled;
    QTest::newRow("the doublet")
        << doubled << "U voerde 4 harten gedoubleerd precies in; aan tafel werd 4 harten precies gemaakt.";
    PlayedBoard passed = entry(table);
    passed.passedOut = true;
    QTest::newRow("passed for played")
        << passed << "U voerde pas in; aan tafel werd 4 harten precies gemaakt.";
    PlayedBoard board = entry(table);
    board.board = 10;
    QTest::newRow("the board") << board << "U voerde spel 10 in; aan tafel werd spel 9 gespeeld.";
}

void PracticeWordsTest::aWrongEntrySaysWhatDiffers()
{
    QFETCH(PlayedBoard, entered);
    QFETCH(QString, says);
    const PlayedBoard table = played(4, Strain::Hearts, Doubling::None, 0);
    QVERIFY(!enteredRight(entered, table));
    const QString verdict = QString::fromStdString(verdictOn(entered, table));
    QVERIFY2(verdict.startsWith("Niet goed. "), qPrintable(verdict));
    QVERIFY2(verdict.contains(says), qPrintable(verdict));
    QVERIFY2(verdict.contains("Oost had bij de controle op NEE moeten drukken"), qPrintable(verdict));
    // Before the board is offered again: what was right, and how it scores.
    QVERIFY2(verdict.contains(
                 "De goede invoer: spel 9, paar 6 Noord-Zuid, 4 harten precies. De score is +420: 120 "
                 "contractpunten en 300 manchepremie (niet kwetsbaar)."),
        qPrintable(verdict));
}

void PracticeWordsTest::theRightEntryOfAPassedOutBoard()
{
    const PlayedBoard passed = passedOutBoard();
    QCOMPARE(QString::fromStdString(rightEntryInWords(passed)),
        QStringLiteral(
            "De goede invoer: spel 9, een van beide paren met zijn richting, en PAS. De score is 0: een "
            "gepast spel levert geen punten op."));
}

QTEST_APPLESS_MAIN(PracticeWordsTest)
#include "test_practice_words.moc"
