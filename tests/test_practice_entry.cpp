// The terminal's entry rules in practice: every key in its order, NEE at each
// stage, the checks of board, pair and direction, the entries no terminal
// takes, and the summary with its score; then random presses, after each of
// which the screen fits and the entry holds.

#include "practice/practice_entry.h"

#include <QTest>

#include <random>

using namespace telvora;

namespace {

/// Round 3 at a table: boards 9 to 12, pair 6 North-South, pair 5 East-West.
PracticeRound table()
{
    PracticeRound round;
    round.round = 3;
    round.northSouthPair = 6;
    round.eastWestPair = 5;
    for (int i = 0; i < 4; ++i)
        round.boards[static_cast<std::size_t>(i)].board = 9 + i;
    return round;
}

// Turns the short names used in the rows into keys. Digits 1 to 9 are worked out from OneButton
// and rely on those codes following one another: "3" is OneButton plus 2. The 0 has its own entry
// in the map.
KeyCode keyNamed(const QString& name)
{
    static const std::map<QString, KeyCode> keys{{"JA", KeyCode::ConfirmButton},
        {"NEE", KeyCode::CancelButton}, {"NZ", KeyCode::NZButton}, {"OW", KeyCode::OWButton},
        {"K", KeyCode::ClubButton}, {"R", KeyCode::DiamondButton}, {"H", KeyCode::HeartButton},
        {"S", KeyCode::SpadeButton}, {"SA", KeyCode::SansButton}, {"D", KeyCode::DoubletButton},
        {"RD", KeyCode::RedoubletButton}, {"C", KeyCode::ContractButton}, {"+", KeyCode::PlusButton},
        {"-", KeyCode::MinusButton}, {"PAS", KeyCode::PassButton}, {"0", KeyCode::ZeroButton}};
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9')
        return keyAt(static_cast<int>(KeyCode::OneButton) + name.toInt() - 1);
    // An unknown name throws here, so a misspelt row cannot pass unnoticed. "10" is no key either;
    // rows write it as "1 0".
    return keys.at(name);
}

/// Presses the keys named, separated by blanks; "time" lets a message end.
void enter(PracticeEntry& entry, const QString& keys)
{
    // Skipping empty parts lets an empty string stand for no presses. Whether a key was taken is
    // ignored, because many rows press keys that must do nothing.
    for (const QString& name : keys.split(' ', Qt::SkipEmptyParts)) {
        if (name == QLatin1String("time"))
            entry.messageOver();
        else
            entry.press(keyNamed(name));
    }
}

// Counts characters after decoding, not bytes: a suit sign takes three bytes in UTF-8 but one
// column on the screen.
qsizetype columns(const std::string& line)
{
    return QString::fromStdString(line).size();
}

} // namespace

// Drives a PracticeEntry by key names through its stages: board, pair and direction, contract and
// result, check, complete. Most tests compare the two lines of the screen; the others look at
// stage, score and entered values. Each test starts from a fresh entry at the same table.
class PracticeEntryTest : public QObject {
    Q_OBJECT

private slots:
    void screen_data();
    void screen();
    void aSuitStandsInTheSuitField_data();
    void aSuitStandsInTheSuitField();
    void aWholeBoardIsScoredAndConfirmed();
    void eastsNeeGoesBackToTheContract();
    void aMessageLocksTheKeys();
    void randomPressesKeepTheEntrySound();
};

// Each row is a whole run of keys from the start, with the two lines expected after the last one.
// The underscore marks where the next key will go.
void PracticeEntryTest::screen_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const auto row = [](const char* name, const char* keys, const char* first, const char* second) {
        QTest::newRow(name) << keys << QString::fromUtf8(first) << QString::fromUtf8(second);
    };
    // The board.
    row("at the start", "", "SPEL: _", "PAAR: ");
    row("two digits", "1 0", "SPEL: 10_", "PAAR: ");
    row("no third digit", "1 0 1", "SPEL: 10_", "PAAR: ");
    row("no leading zero", "0 9", "SPEL: 9_", "PAAR: ");
    row("NEE takes back a digit", "1 0 NEE", "SPEL: 1_", "PAAR: ");
    row("a board of the round", "9 JA", "SPEL: 9", "PAAR: _");
    // Board 13 can be typed, since numbers are checked at JA and not at each digit. It is not
    // among 9 to 12, so the field is wiped and the stage stays.
    row("a board not in the round is wiped", "1 3 JA", "SPEL: _", "PAAR: ");
    row("JA with no board does nothing", "JA", "SPEL: _", "PAAR: ");
    // The pair and its direction.
    row("a pair", "9 JA 6", "SPEL: 9", "PAAR: 6_");
    row("and its direction", "9 JA 6 NZ", "SPEL: 9", "PAAR: 6 NZ_");
    row("no digit after the direction", "9 JA 6 NZ 1", "SPEL: 9", "PAAR: 6 NZ_");
    row("no direction without a pair", "9 JA NZ", "SPEL: 9", "PAAR: _");
    row("NEE takes back the direction", "9 JA 6 NZ NEE", "SPEL: 9", "PAAR: 6_");
    row("NEE on an empty pair goes back to the board", "9 JA NEE", "SPEL: 9_", "PAAR: ");
    row("a pair not at the table is wiped", "9 JA 1 7 NZ JA", "SPEL: 9", "PAAR: _");
    // Pair 5 is at the table but sits East-West. The message does not send the entry back: as the
    // next row shows, it goes on to the contract with 5 NZ as typed.
    row("a pair in the wrong direction", "9 JA 5 NZ JA", "   CONTRAZIT!", "");
    row("then on to the contract", "9 JA 5 NZ JA time", "C+RES: _", "spel 9, 5 NZ");
    row("the right direction", "9 JA 6 NZ JA", "C+RES: _", "spel 9, 6 NZ");
    row("East-West too", "1 2 JA 5 OW JA", "C+RES: _", "spel 12, 5 OW");
    // The contract and the result.
    row("a level", "9 JA 6 NZ JA 4", "C+RES: 4_", "spel 9, 6 NZ");
    // A level is refused at the key itself, without waiting for JA.
    row("level 0 refused", "9 JA 6 NZ JA 0", "    ONGELDIG!", "");
    row("level 8 refused", "9 JA 6 NZ JA 8", "    ONGELDIG!", "");
    row("after the message, the level again", "9 JA 6 NZ JA 8 time", "C+RES: _", "spel 9, 6 NZ");
    row("a suit", "9 JA 6 NZ JA 4 H", "C+RES: 4♥  _", "spel 9, 6 NZ");
    row("diamonds", "9 JA 6 NZ JA 2 R", "C+RES: 2♦  _", "spel 9, 6 NZ");
    row("overtricks", "9 JA 6 NZ JA 4 H + 1", "C+RES: 4♥  +1_", "spel 9, 6 NZ");
    // 4 hearts needs 10 tricks, which leaves 3 to go over.
    row("more overtricks than tricks left", "9 JA 6 NZ JA 4 H + 4", "    ONGELDIG!", "");
    row("down, two digits", "9 JA 6 NZ JA 7 SA - 1 3", "C+RES: 7SA -13_", "spel 9, 6 NZ");
    // 3 spades needs 9 tricks, so 10 down cannot happen; 7 sans atout above needs 13 and may go 13
    // down.
    row("more down than the contract's tricks", "9 JA 6 NZ JA 3 S - 1 0", "    ONGELDIG!", "");
    // One colon stands for doubled and two for redoubled, which takes the place of the first.
    row("doubled, made", "9 JA 6 NZ JA 6 K D C", "C+RES: 6♣ :C", "spel 9, 6 NZ");
    row("redoubled", "9 JA 6 NZ JA 2 S D RD", "C+RES: 2♠ ::_", "spel 9, 6 NZ");
    row("no suit before the level", "9 JA 6 NZ JA H", "C+RES: _", "spel 9, 6 NZ");
    row("no result before the suit", "9 JA 6 NZ JA 4 +", "C+RES: 4_", "spel 9, 6 NZ");
    row("passed out", "9 JA 6 NZ JA PAS", "C+RES: PAS_", "spel 9, 6 NZ");
    row("JA with the result missing does nothing", "9 JA 6 NZ JA 4 H +", "C+RES: 4♥  +_", "spel 9, 6 NZ");
    // The three presses of NEE take back the 1, the plus and the double, one each, and leave the
    // contract with its suit.
    row("NEE step by step", "9 JA 6 NZ JA 4 H D + 1 NEE NEE NEE", "C+RES: 4♥  _", "spel 9, 6 NZ");
    row("NEE on an empty contract goes back to the direction", "9 JA 6 NZ JA NEE", "SPEL: 9", "PAAR: 6 NZ_");
    // East's check.
    row("CONTROLE DOOR OOST", "9 JA 6 NZ JA 4 H + 1 JA", "    CONTROLE", "   DOOR  OOST");
    // North-South are not vulnerable on board 9: 120 for the tricks, 300 for game and 30 for the
    // overtrick make 450.
    row("the summary with its score", "9 JA 6 NZ JA 4 H + 1 JA time", "SPEL 9,4♥  +1", "door 6 NZ  +450");
    row("a passed-out board scores 0", "9 JA 6 NZ JA PAS JA time", "SPEL 9,PAS", "door 6 NZ  0");
    // Board 10 has both sides vulnerable, so 13 down redoubled costs 7600. With a two-digit board
    // the blank after SPEL goes, and the line takes 15 columns.
    row("the largest loss fits", "1 0 JA 5 OW JA 7 SA RD - 1 3 JA time", "SPEL10,7SA::-13",
        "door 5 OW  -7600");
    // Tricks 880, game 500, grand slam 1500 and 100 for the redoubled contract made come to 2980.
    row("the largest score fits", "1 0 JA 6 NZ JA 7 SA RD C JA time", "SPEL10,7SA::C", "door 6 NZ  +2980");
    row("INVOER COMPLEET", "9 JA 6 NZ JA 4 H + 1 JA time JA", " INVOER COMPLEET", "");
}

void PracticeEntryTest::screen()
{
    QFETCH(QString, keys);
    PracticeEntry entry(table());
    enter(entry, keys);
    QTEST(QString::fromStdString(entry.firstLine()), "first");
    QTEST(QString::fromStdString(entry.secondLine()), "second");
}

void PracticeEntryTest::aSuitStandsInTheSuitField_data()
{
    // As drawn: a blank in the line where the suit field shows the sign.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<int>("suit"); // -1: none in the field
    QTest::newRow("no suit yet") << "9 JA 6 NZ JA 4" << "C+RES: 4_" << -1;
    // The sign gives way to one blank, so everything after it keeps its column.
    QTest::newRow("hearts") << "9 JA 6 NZ JA 4 H" << "C+RES: 4   _" << static_cast<int>(Strain::Hearts);
    QTest::newRow("clubs doubled") << "9 JA 6 NZ JA 6 K D C" << "C+RES: 6  :C" << static_cast<int>(Strain::Clubs);
    // Sans atout is written in letters, so it needs no sign and leaves the suit field empty.
    QTest::newRow("sans atout stays in the line") << "9 JA 6 NZ JA 3 SA" << "C+RES: 3SA _" << -1;
    QTest::newRow("the summary") << "9 JA 6 NZ JA 4 H + 1 JA time" << "SPEL 9,4   +1" << static_cast<int>(Strain::Hearts);
    // The entry still holds hearts, but a message takes the whole screen, so the field must be
    // empty too.
    QTest::newRow("a message hides it") << "9 JA 6 NZ JA 4 H + 1 JA" << "    CONTROLE" << -1;
}

void PracticeEntryTest::aSuitStandsInTheSuitField()
{
    QFETCH(QString, keys);
    QFETCH(QString, drawn);
    QFETCH(int, suit);
    PracticeEntry entry(table());
    enter(entry, keys);
    QCOMPARE(QString::fromStdString(entry.firstLine(PracticeEntry::Suits::InSuitField)), drawn);
    // The -1 of a row becomes an empty optional, which differs from every strain.
    QCOMPARE(entry.suitInField(), suit < 0 ? std::nullopt : std::optional(static_cast<Strain>(suit)));
}

void PracticeEntryTest::aWholeBoardIsScoredAndConfirmed()
{
    PracticeEntry entry(table());
    enter(entry, "1 1 JA 5 OW JA 6 K D C JA");
    QCOMPARE(entry.stage(), PracticeEntry::Stage::Check);
    // There is no score while the CONTROLE message stands; it comes once the message is over.
    QVERIFY(!entry.score());
    enter(entry, "time");
    // Board 11: nobody vulnerable.
    QCOMPARE(entry.score(), std::optional<int>(1090));
    // East's JA closes the entry. The clubs score 240 doubled, 300 for game, 500 for the slam and
    // 50 for the doubled contract made: 1090.
    enter(entry, "JA");
    QCOMPARE(entry.stage(), PracticeEntry::Stage::Complete);
    QVERIFY(entry.entered() == (EnteredBoard{11, 5, false, false, {6, Strain::Clubs, Doubling::Doubled}, 0}));
}

// NEE at the check clears contract and result but keeps board and pair, so East starts again at
// the level. 4 hearts just made gives 120 and 300, and the result of 0 must have replaced the
// earlier +1.
void PracticeEntryTest::eastsNeeGoesBackToTheContract()
{
    PracticeEntry entry(table());
    enter(entry, "9 JA 6 NZ JA 4 H + 1 JA time NEE");
    QCOMPARE(entry.stage(), PracticeEntry::Stage::Contract);
    QCOMPARE(entry.firstLine(), std::string("C+RES: _"));
    enter(entry, "4 H C JA time");
    QCOMPARE(entry.score(), std::optional<int>(420));
    QCOMPARE(entry.entered().result, 0);
}

// While a message shows, press returns false for every key tried, NEE included. Once it is over,
// the same 4 is taken as a level.
void PracticeEntryTest::aMessageLocksTheKeys()
{
    PracticeEntry entry(table());
    enter(entry, "9 JA 5 NZ JA");
    QCOMPARE(entry.message(), PracticeEntry::Message::WrongDirection);
    QVERIFY(!entry.press(KeyCode::FourButton));
    QVERIFY(!entry.press(KeyCode::CancelButton));
    entry.messageOver();
    QVERIFY(entry.press(KeyCode::FourButton));
}

void PracticeEntryTest::randomPressesKeepTheEntrySound()
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // The generator is seeded with the loop number, so the seed and press in a failure message
        // are enough to repeat the run.
        std::mt19937 dice(seed);
        PracticeEntry entry(table());
        // A run ends after 400 turns or as soon as the entry is complete.
        for (int press = 0; press < 400 && entry.stage() != PracticeEntry::Stage::Complete; ++press) {
            // Lets a message end about one time in three; the other turns press keys while it
            // still locks them. The key is drawn from LastKey values starting at FirstKey, which
            // ends at LastKey as long as FirstKey is 1.
            if (entry.message() != PracticeEntry::Message::None && dice() % 3 == 0)
                entry.messageOver();
            else
                entry.press(keyAt(FirstKey + static_cast<int>(dice() % LastKey)));
            const QString where = QStringLiteral("seed %1, press %2").arg(seed).arg(press);
            QVERIFY2(
                columns(entry.firstLine()) <= 16 && columns(entry.secondLine()) <= 16, qPrintable(where));
            // In the board stage the number may be half typed, such as 1 on the way to 12, so it
            // is checked only after that stage.
            if (entry.stage() != PracticeEntry::Stage::Board) {
                const int board = entry.entered().board;
                QVERIFY2(board >= 9 && board <= 12, qPrintable(where));
            }
            // Whenever a score is given, it is worked out again from the entered values, with the
            // vulnerability of the side entered. A passed-out board is settled as 0 first, since
            // it has no contract to score.
            if (entry.score()) {
                const EnteredBoard& entered = entry.entered();
                const Vulnerability vulnerable = vulnerabilityOf(entered.board);
                const int expected = entered.passedOut
                    ? 0
                    : scoreOf(entered.contract, entered.result,
                        entered.northSouth ? vulnerable.northSouth : vulnerable.eastWest)
                          .total();
                QCOMPARE(*entry.score(), expected);
                // Only the pair is checked, not its direction, because a wrong direction draws a
                // message and is then let through.
                QVERIFY2(entered.pair == 5 || entered.pair == 6, qPrintable(where));
            }
        }
    }
}

QTEST_APPLESS_MAIN(PracticeEntryTest)
#include "test_practice_entry.moc"
