// What the practice says: the table's result as a player tells it, the score
// built up in the words Dutch players use, and the verdict on an entry.

#include "practice/entry_words.h"
#include "practice/practice_words.h"
#include "tutorial_run.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

// Lets a PlayedBoard be a column of a QTest table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(telvora::PlayedBoard)

namespace {

/// Board 9 (East-West vulnerable) of a round with pair 6 North-South.
PlayedBoard played(int level, Strain strain, Doubling doubling, int result, bool northSouth = true)
{
    // The pair follows from the direction: 6 for North-South, 5 for East-West. Since only
    // East-West is vulnerable on board 9, the direction also chooses which bonuses and penalties
    // the expected texts use.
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
    // Pair 0 says that nobody declared. The contract is left at its default, which must not show
    // up in the words for a passed-out board.
    return {.board = 9, .pair = 0, .northSouth = true, .passedOut = true, .contract = {}, .result = 0};
}

// Copies the table's board as the entry that would be right for it, for a test to spoil one field
// at a time. The values are given by position, so they must follow the order of the fields in
// PlayedBoard.
PlayedBoard entry(const PlayedBoard& table)
{
    return {table.board, table.pair, table.northSouth, table.passedOut, table.contract, table.result};
}

} // namespace

// The slots ending in _data fill the rows for the slot of the same name. The tests compare whole
// Dutch sentences, so a change of wording, punctuation or order in the practice words has to be
// made here as well.
class PracticeWordsTest : public QObject {
    Q_OBJECT

private slots:
    void told_data();
    void told();
    void aRightEntryIsCalledRight();
    void aWrongEntrySaysWhatDiffers_data();
    void aWrongEntrySaysWhatDiffers();
    void theRightEntryOfAPassedOutBoard();
    void eastComparesTheSummaryWithTheTable_data();
    void eastComparesTheSummaryWithTheTable();
    void neeSaysWhatItTookBack_data();
    void neeSaysWhatItTookBack();
};

void PracticeWordsTest::told_data()
{
    QTest::addColumn<PlayedBoard>("table");
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("score");
    using enum Strain;
    using enum Doubling;
    // Four hearts are 4 x 30 = 120, one overtrick 30 and the game bonus 300 when not vulnerable,
    // together 450.
    QTest::newRow("overtrick")
        << played(4, Hearts, None, 1)
        << "Spel 9: paar 6 zat Noord-Zuid en speelde 4 harten. Het contract werd gemaakt met 1 overslag."
        << "+450: 120 contractpunten, 30 voor 1 overslag en 300 manchepremie (niet kwetsbaar).";
    // Doubling makes 6 x 20 = 120 into 240. With 50 for making it doubled, 500 for the vulnerable
    // game and 750 for the small slam that gives 1540.
    QTest::newRow("doubled slam") << played(6, Clubs, Doubled, 0, false)
                                  << "Spel 9: paar 5 zat Oost-West en speelde 6 klaveren gedoubleerd. Het "
                                     "contract werd precies gemaakt."
                                  << "+1540: 240 contractpunten, 50 voor gedoubleerd gemaakt, 500 "
                                     "manchepremie (kwetsbaar) en 750 slempremie (kwetsbaar).";
    // Two diamonds are worth 40, below the 100 needed for game, so the bonus is the partscore's
    // 50. Vulnerability makes no difference to any part of this score, and the text leaves it out.
    QTest::newRow("partscore") << played(2, Diamonds, None,
        2) << "Spel 9: paar 6 zat Noord-Zuid en speelde 2 ruiten. Het contract werd gemaakt met 2 overslagen."
                               << "+130: 40 contractpunten, 40 voor 2 overslagen en 50 deelscorepremie.";
    // Doubled, the contract points are 80, still under 100 and so a partscore. Only the overtrick
    // depends on vulnerability (100 here), so that part carries the remark and not the bonus.
    QTest::newRow("doubled partscore, its overtrick the part vulnerability changes")
        << played(2, Diamonds, Doubled, 1)
        << "Spel 9: paar 6 zat Noord-Zuid en speelde 2 ruiten gedoubleerd. Het contract werd gemaakt met 1 "
           "overslag."
        << "+280: 80 contractpunten, 100 voor 1 overslag (niet kwetsbaar), 50 voor gedoubleerd gemaakt en 50 "
           "deelscorepremie.";
    QTest::newRow("down, not vulnerable")
        << played(4, Spades, None, -1)
        << "Spel 9: paar 6 zat Noord-Zuid en speelde 4 schoppen. Het contract ging 1 down."
        << "-50: 1 slag down (niet kwetsbaar).";
    // Redoubled and vulnerable, the first trick down costs 400 and the second 600, together 1000.
    // The pair sits East-West, the vulnerable side.
    QTest::newRow("down, redoubled")
        << played(3, NoTrump, Redoubled, -2, false)
        << "Spel 9: paar 5 zat Oost-West en speelde 3 sans atout geredoubleerd. Het contract ging 2 down."
        << "-1000: 2 slagen down, geredoubleerd (kwetsbaar).";
    QTest::newRow("passed out") << passedOutBoard()
                                << "Spel 9 werd rondgepast: alle vier spelers hebben gepast."
                                << "0: een rondgepast spel levert geen punten op.";
}

void PracticeWordsTest::told()
{
    QFETCH(PlayedBoard, table);
    // QTEST compares with the named column of the current row, so "story" and "score" need no
    // fetch of their own.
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
    // The entry gives pair 6 where the table has pair 0. A passed-out board still needs some pair
    // typed in, so the pair is not compared.
    QVERIFY(enteredRight({9, 6, true, true, {}, 0}, passed));
}

void PracticeWordsTest::aWrongEntrySaysWhatDiffers_data()
{
    QTest::addColumn<PlayedBoard>("entered");
    QTest::addColumn<QString>("says");
    // The entries below are spoiled copies of this board, and the test builds the same one again
    // to judge them. The two must stay equal, or the expected sentences no longer fit.
    const PlayedBoard table = played(4, Strain::Hearts, Doubling::None, 0);
    PlayedBoard overtrick = entry(table);
    overtrick.result = 1;
    QTest::newRow("the result")
        << overtrick << "U voerde 4 harten met 1 overslag in; aan tafel werd 4 harten precies gemaakt.";
    // A negative result counts the tricks down, so -2 is told as "2 down" without a minus sign.
    PlayedBoard down = entry(table);
    down.result = -2;
    QTest::newRow("down, said as the table's result is")
        << down << "U voerde 4 harten 2 down in; aan tafel werd 4 harten precies gemaakt.";
    // Only the direction is turned and pair 6 stays, so the sentence names pair 6 both times.
    PlayedBoard direction = entry(table);
    direction.northSouth = false;
    QTest::newRow("the direction")
        << direction << "U voerde paar 6 Oost-West in; aan tafel speelde paar 6 Noord-Zuid het contract.";
    PlayedBoard doubled = entry(table);
    doubled.contract.doubling = Doubling::Doubled;
    QTest::newRow("the doublet")
        << doubled << "U voerde 4 harten gedoubleerd precies in; aan tafel werd 4 harten precies gemaakt.";
    // The contract of 4 hearts is still in the entry, but passedOut goes before it and the entry
    // is told as "pas".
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
    // The verdict has several sentences, so its parts are checked one by one: the opening, the
    // difference, the advice about NEE and the right entry. On failure the whole verdict is
    // printed.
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
    // No pair is named as the right one, in line with enteredRight(), which accepts a passed-out
    // board whatever the pair. The entry is then either pair with its direction, and PAS.
    QCOMPARE(QString::fromStdString(rightEntryInWords(passed)),
        QStringLiteral(
            "De goede invoer: spel 9, een van beide paren met zijn richting, en PAS. De score is 0: een "
            "rondgepast spel levert geen punten op."));
}

void PracticeWordsTest::eastComparesTheSummaryWithTheTable_data()
{
    QTest::addColumn<PlayedBoard>("table");
    QTest::addColumn<PlayedBoard>("shown");
    QTest::addColumn<QString>("differences");
    using enum Strain;
    const PlayedBoard table = played(4, Hearts, Doubling::None, 1);
    QTest::newRow("right") << table << entry(table) << "";
    // When only the contract differs the result is left out, and both halves of the sentence name
    // just the contract.
    QTest::newRow("the suit") << table << played(4, Spades, Doubling::None, 1)
                              << "op het scherm staat 4 schoppen, aan tafel werd 4 harten gespeeld";
    QTest::newRow("the double left out") << played(4, Hearts, Doubling::Doubled,
        1) << table << "op het scherm staat 4 harten, aan tafel werd 4 harten gedoubleerd gespeeld";
    // Here the contract is the same on both sides and is repeated only to carry the results, 0
    // against 1 overtrick.
    QTest::newRow("the result")
        << table << played(4, Hearts, Doubling::None, 0)
        << "op het scherm staat 4 harten precies, aan tafel werd 4 harten gemaakt met 1 "
           "overslag";
    // Two fields differ, yet they make one remark: contract and result are told together instead
    // of as two differences.
    QTest::newRow("contract and result")
        << table << played(3, Hearts, Doubling::None, -1)
        << "op het scherm staat 3 harten 1 down, aan tafel werd 4 harten gemaakt met 1 overslag";
    // Turning the direction in played() also changes the pair from 6 to 5, and the one sentence
    // covers both.
    QTest::newRow("the direction")
        << table << played(4, Hearts, Doubling::None, 1, false)
        << "op het scherm staat paar 5 Oost-West, aan tafel speelde paar 6 Noord-Zuid het "
           "contract";
    // Differences that do not belong together are joined with "; ", the board before the contract.
    QTest::newRow("the board and the suit, both")
        << table << PlayedBoard{10, 6, true, false, {4, Spades, Doubling::None}, 1}
        << "op het scherm staat spel 10, aan tafel werd spel 9 gespeeld; op het scherm staat 4 schoppen, aan "
           "tafel werd 4 harten gespeeld";
    // The pairs differ too, 0 against 6, but with a pass on one side only the pass is reported.
    QTest::newRow("played, shown as passed")
        << table << passedOutBoard()
        << "op het scherm staat pas, aan tafel werd 4 harten gemaakt met 1 overslag";
    // A default contract reads as 1 club undoubled, and with result 0 it is told as "1 klaveren
    // precies".
    QTest::newRow("passed, shown as played")
        << passedOutBoard() << PlayedBoard{9, 6, true, false, {}, 0}
        << "op het scherm staat 1 klaveren precies, aan tafel werd het spel "
           "rondgepast";
}

void PracticeWordsTest::eastComparesTheSummaryWithTheTable()
{
    QFETCH(PlayedBoard, table);
    QFETCH(PlayedBoard, shown);
    QTEST(QString::fromStdString(summaryAgainstTable(shown, table)), "differences");
    // Ties the two functions together: there are no differences to tell exactly when the entry
    // counts as right. A field compared by only one of them would break this.
    QCOMPARE(summaryAgainstTable(shown, table).empty(), enteredRight(shown, table));
}

void PracticeWordsTest::neeSaysWhatItTookBack_data()
{
    // Boards 9 to 12 at a table of pairs 6 (North-South) and 5 (East-West).
    QTest::addColumn<QString>("keys");
    // Keys are separated by spaces, and "time" stands for a message running out instead of a key.
    // The expected text is empty when NEE has nothing to take back.
    QTest::addColumn<QString>("takenBack");
    QTest::newRow("nothing typed") << ""
                                   << "";
    // Board 8 is not among the table's boards, but the digit was typed and not yet confirmed, so
    // NEE can take it back.
    QTest::newRow("the board's one digit") << "8"
                                           << "het spelnummer 8";
    // One press takes back one digit: from 12 only the 2 goes, and the text names the whole number
    // it belonged to.
    QTest::newRow("the board's second digit") << "1 2"
                                              << "de 2 van spelnummer 12";
    // After JA the number itself stays; what NEE undoes is the confirmation.
    QTest::newRow("the board confirmed") << "9 JA"
                                         << "de bevestiging van spelnummer 9";
    QTest::newRow("the pair's one digit") << "9 JA 6"
                                          << "het paarnummer 6";
    QTest::newRow("the pair's second digit") << "9 JA 1 6"
                                             << "de 6 van paarnummer 16";
    QTest::newRow("the direction") << "9 JA 6 NZ"
                                   << "de richting NZ";
    // Unlike the board number, a confirmed direction is taken back itself and not only its
    // confirmation. The "time" lets the message after JA run out first.
    QTest::newRow("the direction, confirmed") << "9 JA 6 OW JA time"
                                              << "de richting OW";
    QTest::newRow("the level") << "9 JA 6 NZ JA 4"
                               << "het niveau 4";
    QTest::newRow("a pass") << "9 JA 6 NZ JA PAS"
                            << "'PAS'";
    QTest::newRow("a suit") << "9 JA 6 NZ JA 4 hearts"
                            << "de kleur harten";
    QTest::newRow("sans atout") << "9 JA 6 NZ JA 3 SA"
                                << "sans atout";
    QTest::newRow("a doublet") << "9 JA 6 NZ JA 4 hearts D"
                               << "het doublet";
    // With both D and RD pressed only the last step goes, so the text names the redoublet and not
    // the doublet.
    QTest::newRow("a redoublet") << "9 JA 6 NZ JA 4 hearts D RD"
                                 << "het redoublet";
    QTest::newRow("the mark +") << "9 JA 6 NZ JA 4 hearts +"
                                << "het '+'";
    QTest::newRow("the mark C") << "9 JA 6 NZ JA 4 hearts C"
                                << "de 'C'";
    QTest::newRow("an overtrick") << "9 JA 6 NZ JA 4 hearts + 1"
                                  << "de 1 voor het aantal overslagen";
    // The result is being typed as 10 down; NEE takes back the 0 and names what the number counts,
    // here the tricks down.
    QTest::newRow("a digit of the undertricks") << "9 JA 6 NZ JA 7 hearts - 1 0"
                                                << "de 0 voor het aantal slagen down";
    // At East's check one press takes back the contract and its result together, where earlier in
    // the entry it went step by step.
    QTest::newRow("at East's check, the contract")
        << "9 JA 6 NZ JA 4 hearts + 1 JA time"
        << "het contract met het resultaat (4 harten met 1 overslag)";
}

void PracticeWordsTest::neeSaysWhatItTookBack()
{
    QFETCH(QString, keys);
    QFETCH(QString, takenBack);
    // The table has boards 9 to 12, with pair 6 and pair 5 as in the helper boards above.
    ScoreEntry entry({{9, 10, 11, 12}, 6, 5});
    for (const Action& action : actions(keys.toStdString())) {
        if (action.type == Action::Type::TimeOver)
            entry.messageOver();
        else
            QVERIFY(entry.press(action.key));
    }
    // Asked before NEE is pressed, since it tells from the current state what the press would
    // undo. The same words must come out afterwards, when the states before and after are
    // compared.
    QCOMPARE(QString::fromStdString(whatNeeTakesBack(entry)), takenBack);
    // press() changes the entry in place, so the state before NEE has to be copied first.
    const ScoreEntry before = entry;
    // NEE is accepted exactly when there is something to take back; in the "nothing typed" row it
    // must return false.
    QCOMPARE(entry.press(KeyCode::CancelButton), !takenBack.isEmpty());
    QCOMPARE(QString::fromStdString(takenBackInWords(before, entry)), takenBack);
    // Said in the red pane after NEE only: JA wiping a board takes nothing back.
    const QString said = QString::fromStdString(takenBackSaid(KeyCode::CancelButton, before, entry));
    QCOMPARE(said, takenBack.isEmpty() ? QString() : "U drukte op NEE: " + takenBack + " is teruggenomen.");
    // The same two states are passed with JA as the key, and the answer must be empty: the key
    // decides whether anything is said, not the difference between the states alone.
    QVERIFY(takenBackSaid(KeyCode::ConfirmButton, before, entry).empty());
}

QTEST_APPLESS_MAIN(PracticeWordsTest)
#include "test_practice_words.moc"
