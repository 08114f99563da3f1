// The terminal's entry rules: every key in its order, NEE at each stage, the
// checks of board, pair and direction, the entries no terminal takes, and
// the summary with its score; how its screen is drawn; the key of each
// strain; then random presses, after each of which the screen fits and the
// entry holds.

#include "face/screen_drawing.h"
#include "terminal/score_entry.h"
#include "widgets/layout.h"
#include "widgets/windows1252.h"

#include <QTest>

#include <random>

using namespace telvora;

namespace {

/// Round 3 at a table: boards 9 to 12, pair 6 North-South, pair 5 East-West.
TableRound table()
{
    // The expected texts and scores below rest on these numbers: 13 is refused as a board, 17 as a
    // pair, 5 NZ as a direction, and the scores follow from the vulnerability of boards 9, 10 and
    // 11.
    return {.boards = {9, 10, 11, 12}, .northSouthPair = 6, .eastWestPair = 5};
}

// Suits stand in these lines as signs, as in "C+RES: 4♥  _". The drawing tested further down takes
// a suit out of the line and puts it in a field.
std::array<std::string, 2> linesOf(const ScoreEntry& entry)
{
    return screenLines(entry.screen());
}

/// The fields drawn over the first line, as "ContractNr 4; ContractSymbol
/// ♥", suits as their signs; "-" for none.
QString fieldsOf(const ScreenDrawing& drawing)
{
    // An entry of drawing.fields belongs to the overlay at the same index, so the text names the
    // fields in the order of layout::overlays. An unset field is skipped, not listed as empty.
    QStringList fields;
    for (std::size_t i = 0; i < layout::overlays.size(); ++i) {
        if (!drawing.fields[i])
            continue;
        // The flag makes toUtf8 give a suit's sign. It is raised for ContractSymbol alone, so that
        // a character in another field is read as plain text.
        const bool sign = layout::overlays[i] == Widget::ContractSymbol && drawing.suitSign;
        fields << QStringLiteral("%1 %2").arg(
            QString::fromStdString(std::string(widgetName(layout::overlays[i]))),
            QString::fromStdString(toUtf8(*drawing.fields[i], sign)));
    }
    return fields.isEmpty() ? QStringLiteral("-") : fields.join(QStringLiteral("; "));
}

// Digits 1 to 9 are counted on from OneButton, "4" being OneButton + 3, which needs those nine key
// codes to be consecutive and in order. Zero is looked up by name with the other keys.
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
    // A name not in the map makes at() throw, so a typing error in a row of keys cannot pass as
    // some other key.
    return keys.at(name);
}

/// Presses the keys named, separated by blanks; "time" lets a message end.
void enter(ScoreEntry& entry, const QString& keys)
{
    // An empty string gives no names at all, which is how a row can show the screen before the
    // first key. What press returns is dropped here, so keys the entry refuses can stand in a row
    // too.
    for (const QString& name : keys.split(' ', Qt::SkipEmptyParts)) {
        if (name == QLatin1String("time"))
            entry.messageOver();
        else
            entry.press(keyNamed(name));
    }
}

// Counted in QString units because a suit sign takes one column but three bytes in UTF-8;
// line.size() would make "4♥" four wide instead of two.
qsizetype columns(const std::string& line)
{
    return QString::fromStdString(line).size();
}

} // namespace

// Qt Test pairs the slots by name: a function ending in _data fills a table, and its namesake runs
// once for each row. The class has no fields, so a test that needs an entry builds a fresh one and
// nothing carries over between rows.
class ScoreEntryTest : public QObject {
    Q_OBJECT

private slots:
    void screen_data();
    void screen();
    void theContractIsTypedInItsFields_data();
    void theContractIsTypedInItsFields();
    void aWholeBoardIsScoredAndConfirmed();
    void eastsNeeGoesBackToTheContract();
    void afterEastsNeeNorthTakesBackHisOwnEntry();
    void aMessageLocksTheKeys();
    void eachStrainHasOneKey_data();
    void eachStrainHasOneKey();
    void randomPressesKeepTheEntrySound();
};

void ScoreEntryTest::screen_data()
{
    // The column names are looked up as text by QFETCH and QTEST, so a rename must be made in both
    // places.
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
    // The 0 is dropped without a message and the 9 becomes the first digit. At the contract's
    // level a 0 does raise a message.
    row("no leading zero", "0 9", "SPEL: 9_", "PAAR: ");
    row("NEE takes back a digit", "1 0 NEE", "SPEL: 1_", "PAAR: ");
    row("a board of the round", "9 JA", "SPEL: 9", "PAAR: _");
    // The keys make 13, outside 9 to 12. The field is emptied and the cursor stays at the board,
    // with no message to wait for.
    row("a board not in the round is wiped", "1 3 JA", "SPEL: _", "PAAR: ");
    row("JA with no board does nothing", "JA", "SPEL: _", "PAAR: ");
    // The pair and its direction.
    row("a pair", "9 JA 6", "SPEL: 9", "PAAR: 6_");
    row("and its direction", "9 JA 6 NZ", "SPEL: 9", "PAAR: 6 NZ_");
    row("no digit after the direction", "9 JA 6 NZ 1", "SPEL: 9", "PAAR: 6 NZ_");
    row("no direction without a pair", "9 JA NZ", "SPEL: 9", "PAAR: _");
    row("NEE takes back the direction", "9 JA 6 NZ NEE", "SPEL: 9", "PAAR: 6_");
    // Going back keeps the board's digit, with the cursor after it, so a further NEE would have
    // something to take back.
    row("NEE on an empty pair goes back to the board", "9 JA NEE", "SPEL: 9_", "PAAR: ");
    // 1 and 7 make pair 17, which is neither 6 nor 5. Number and direction are both wiped, while
    // the board stays.
    row("a pair not at the table is wiped", "9 JA 1 7 NZ JA", "SPEL: 9", "PAAR: _");
    row("a pair in the wrong direction", "9 JA 5 NZ JA", "   CONTRAZIT!", "");
    // The direction check warns but does not hold the entry up: once the message ends, pair 5 goes
    // on as North-South, just as typed.
    row("then on to the contract", "9 JA 5 NZ JA time", "C+RES: _", "spel 9, 5 NZ");
    row("the right direction", "9 JA 6 NZ JA", "C+RES: _", "spel 9, 6 NZ");
    row("East-West too", "1 2 JA 5 OW JA", "C+RES: _", "spel 12, 5 OW");
    // The contract and the result.
    row("a level", "9 JA 6 NZ JA 4", "C+RES: 4_", "spel 9, 6 NZ");
    row("level 0 refused", "9 JA 6 NZ JA 0", "    ONGELDIG!", "");
    row("level 8 refused", "9 JA 6 NZ JA 8", "    ONGELDIG!", "");
    row("after the message, the level again", "9 JA 6 NZ JA 8 time", "C+RES: _", "spel 9, 6 NZ");
    // After the level come two columns for the strain, as SA needs both, and one for a doublet. A
    // suit therefore leaves two blanks before an undoubled result.
    row("a suit", "9 JA 6 NZ JA 4 H", "C+RES: 4♥  _", "spel 9, 6 NZ");
    row("diamonds", "9 JA 6 NZ JA 2 R", "C+RES: 2♦  _", "spel 9, 6 NZ");
    row("overtricks", "9 JA 6 NZ JA 4 H + 1", "C+RES: 4♥  +1_", "spel 9, 6 NZ");
    // 4♥ asks for 6 + 4 = 10 tricks, which leaves 13 - 10 = 3 as the most overtricks.
    row("more overtricks than tricks left", "9 JA 6 NZ JA 4 H + 4", "    ONGELDIG!", "");
    // 7SA asks for all 13 tricks, so 13 down is the furthest a result can go, and its second digit
    // must be accepted.
    row("down, two digits", "9 JA 6 NZ JA 7 SA - 1 3", "C+RES: 7SA -13_", "spel 9, 6 NZ");
    // 3♠ asks for 9 tricks, so it cannot go 10 down. The 1 alone could still be one down; it is
    // the 0 that makes the result impossible.
    row("more down than the contract's tricks", "9 JA 6 NZ JA 3 S - 1 0", "    ONGELDIG!", "");
    row("doubled, made", "9 JA 6 NZ JA 6 K D C", "C+RES: 6♣ :C_", "spel 9, 6 NZ");
    row("redoubled", "9 JA 6 NZ JA 2 S D RD", "C+RES: 2♠ ::_", "spel 9, 6 NZ");
    row("no suit before the level", "9 JA 6 NZ JA H", "C+RES: _", "spel 9, 6 NZ");
    row("no result before the suit", "9 JA 6 NZ JA 4 +", "C+RES: 4_", "spel 9, 6 NZ");
    row("passed out", "9 JA 6 NZ JA PAS", "C+RES: PAS_", "spel 9, 6 NZ");
    row("JA with the result missing does nothing", "9 JA 6 NZ JA 4 H +", "C+RES: 4♥  +_", "spel 9, 6 NZ");
    // The three NEEs take back the 1, the + and the doublet in turn, and leave level and suit.
    row("NEE step by step", "9 JA 6 NZ JA 4 H D + 1 NEE NEE NEE", "C+RES: 4♥  _", "spel 9, 6 NZ");
    // This NEE does two things: it returns to the pair and takes back the direction, hence "6_"
    // and not "6 NZ_".
    row("NEE on an empty contract goes back to the direction", "9 JA 6 NZ JA NEE", "SPEL: 9", "PAAR: 6_");
    // East's check.
    row("CONTROLE DOOR OOST", "9 JA 6 NZ JA 4 H + 1 JA", "    CONTROLE", "   DOOR  OOST");
    // North-South is not vulnerable on board 9: 4 x 30 = 120 for the tricks, 30 for the overtrick
    // and 300 for the game make 450.
    row("the summary with its score", "9 JA 6 NZ JA 4 H + 1 JA time", "SPEL 9,4♥  +1", "door 6 NZ  +450");
    row("a passed-out board scores 0", "9 JA 6 NZ JA PAS JA time", "SPEL 9,PAS", "door 6 NZ  0");
    // Both sides are vulnerable on board 10: redoubled, the first trick down costs 400 and the
    // other twelve 600 each, 400 + 7200 = 7600. The first line takes 15 of the 16 columns.
    row("the largest loss fits", "1 0 JA 5 OW JA 7 SA RD - 1 3 JA time", "SPEL10,7SA::-13",
        "door 5 OW  -7600");
    // Vulnerable and redoubled: tricks 220 x 4 = 880, game 500, grand slam 1500 and 100 for making
    // a redoubled contract, together 2980.
    row("the largest score fits", "1 0 JA 6 NZ JA 7 SA RD C JA time", "SPEL10,7SA::C", "door 6 NZ  +2980");
    row("INVOER COMPLEET", "9 JA 6 NZ JA 4 H + 1 JA time JA", " INVOER COMPLEET", "");
}

void ScoreEntryTest::screen()
{
    QFETCH(QString, keys);
    ScoreEntry entry(table());
    enter(entry, keys);
    const auto [first, second] = linesOf(entry);
    QTEST(QString::fromStdString(first), "first");
    QTEST(QString::fromStdString(second), "second");
}

void ScoreEntryTest::theContractIsTypedInItsFields_data()
{
    // The line holds the labels; level, suit, doublet and result each
    // stand in a field of their own, the cursor after the last typed.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("cursor");
    const auto row
        = [](const char* name, const char* keys, const char* line, const char* fields, const char* cursor) {
              QTest::newRow(name) << keys << line << QString::fromUtf8(fields) << cursor;
          };
    // Cursor positions count from 1 within the area named, and the underscore is part of that
    // area's text.
    row("nothing typed", "9 JA 6 NZ JA", "C+RES: ", "ContractNr _", "ContractNr 1");
    row("a level", "9 JA 6 NZ JA 4", "C+RES: ", "ContractNr 4; ContractSymbol _", "ContractSymbol 1");
    // After the suit the cursor passes over DoubletBox to the result, although a doublet may still
    // be typed.
    row("hearts", "9 JA 6 NZ JA 4 H", "C+RES: ", "ContractNr 4; ContractSymbol ♥; Resultaat _",
        "Resultaat 1");
    row("clubs doubled, made", "9 JA 6 NZ JA 6 K D C",
        "C+RES: ", "ContractNr 6; ContractSymbol ♣; DoubletBox :; Resultaat C_", "Resultaat 2");
    // Sans atout's two letters and a redoublet's two colons take more than
    // a field's column: the line holds the contract, a suit in its field.
    row("redoubled, down", "9 JA 6 NZ JA 2 S RD - 1", "C+RES: 2  ::-1_", "ContractSymbol ♠", "LCDText 15");
    row("sans atout in letters", "9 JA 6 NZ JA 3 SA", "C+RES: 3SA _", "-", "LCDText 12");
    // The widest contract: the result ends in column 15 and the cursor takes column 16, the last
    // one.
    row("sans atout redoubled, down", "9 JA 6 NZ JA 7 SA RD - 1 3", "C+RES: 7SA::-13_", "-", "LCDText 16");
    row("passed, in the line", "9 JA 6 NZ JA PAS", "C+RES: PAS_", "-", "LCDText 11");
    // The summary's suit in its field over the line's blank; sans atout in
    // the line.
    row("the summary", "9 JA 6 NZ JA 4 H + 1 JA time", "SPEL 9,4   +1", "ContractSymbol ♥", "-");
    row("a summary in sans atout", "9 JA 6 NZ JA 3 SA C JA time", "SPEL 9,3SA C", "-", "-");
    row("a message hides them", "9 JA 6 NZ JA 4 H + 1 JA", "    CONTROLE", "-", "-");
}

void ScoreEntryTest::theContractIsTypedInItsFields()
{
    QFETCH(QString, keys);
    ScoreEntry entry(table());
    enter(entry, keys);
    const ScreenDrawing drawing = drawingOf(entry.screen());
    // telvora::linesOf splits the drawing's own text. The helper above takes a ScoreEntry and
    // would give the line with the suit still in it.
    QTEST(QString::fromStdString(telvora::linesOf(withCrLf(drawing.text))[0]), "line");
    QTEST(fieldsOf(drawing), "fields");
    const QString cursor = drawing.cursor
        ? QStringLiteral("%1 %2")
              .arg(QString::fromStdString(std::string(widgetName(drawing.cursor->area))))
              .arg(drawing.cursor->position)
        : QStringLiteral("-");
    QTEST(cursor, "cursor");
}

void ScoreEntryTest::aWholeBoardIsScoredAndConfirmed()
{
    ScoreEntry entry(table());
    enter(entry, "1 1 JA 5 OW JA 6 K D C JA");
    // East's check begins with a message, and there is no score until that message has ended.
    QCOMPARE(entry.stage(), ScoreEntry::Stage::Check);
    QVERIFY(!entry.score());
    enter(entry, "time");
    // Board 11: nobody vulnerable.
    QCOMPARE(entry.score(), std::optional<int>(1090));
    enter(entry, "JA");
    QCOMPARE(entry.stage(), ScoreEntry::Stage::Complete);
    // The third value tells whether the pair sits North-South, the fourth whether the board was
    // passed out. The result counts tricks over or under the contract, so C gives 0. The score
    // above is 240 + 300 + 500 + 50 = 1090.
    QVERIFY(entry.entered() == (PlayedBoard{11, 5, false, false, {6, Strain::Clubs, Doubling::Doubled}, 0}));
}

void ScoreEntryTest::eastsNeeGoesBackToTheContract()
{
    ScoreEntry entry(table());
    // East's NEE clears the contract and its result but keeps board, pair and direction, so the
    // second round of keys starts at the level. Had the +1 survived, the score would be 450
    // instead of 420.
    enter(entry, "9 JA 6 NZ JA 4 H + 1 JA time NEE");
    QCOMPARE(entry.stage(), ScoreEntry::Stage::Contract);
    QCOMPARE(linesOf(entry)[0], std::string("C+RES: _"));
    enter(entry, "4 H C JA time");
    QCOMPARE(entry.score(), std::optional<int>(420));
    QCOMPARE(entry.entered().result, 0);
}

void ScoreEntryTest::afterEastsNeeNorthTakesBackHisOwnEntry()
{
    // East checks what North entered: pair 6 North-South in 4 hearts.
    ScoreEntry entry(table(), PlayedBoard{9, 6, true, false, {4, Strain::Hearts, Doubling::None}, 0});
    // An entry built from a PlayedBoard starts at East's check with its keys open: this NEE works
    // without a message having to end first.
    enter(entry, "NEE");
    QCOMPARE(entry.stage(), ScoreEntry::Stage::Contract);
    // North's NEE goes back to the direction, the pair's number still typed.
    enter(entry, "NEE");
    QCOMPARE(entry.stage(), ScoreEntry::Stage::Pair);
    QCOMPARE(linesOf(entry)[1], std::string("PAAR: 6_"));
    // The first NEE here takes back the 6, so another pair can be typed. The contract has to be
    // typed again in full, while board 9 stays from the entry handed over.
    enter(entry, "NEE 5 OW JA 4 H C JA time");
    QCOMPARE(entry.stage(), ScoreEntry::Stage::Summary);
    QVERIFY(entry.entered() == (PlayedBoard{9, 5, false, false, {4, Strain::Hearts, Doubling::None}, 0}));
    enter(entry, "JA");
    QCOMPARE(entry.stage(), ScoreEntry::Stage::Complete);
}

void ScoreEntryTest::aMessageLocksTheKeys()
{
    ScoreEntry entry(table());
    enter(entry, "9 JA 5 NZ JA");
    QCOMPARE(entry.message(), ScreenMessage::WrongDirection);
    // press returns false for a key that is not taken. NEE is locked as well, so a message cannot
    // be cancelled, only ended by messageOver.
    QVERIFY(!entry.press(KeyCode::FourButton));
    QVERIFY(!entry.press(KeyCode::CancelButton));
    entry.messageOver();
    QVERIFY(entry.press(KeyCode::FourButton));
}

void ScoreEntryTest::eachStrainHasOneKey_data()
{
    QTest::addColumn<Strain>("strain");
    QTest::addColumn<QString>("label");
    QTest::newRow("clubs") << Strain::Clubs << "\u2663";
    QTest::newRow("diamonds") << Strain::Diamonds << "\u2666";
    QTest::newRow("hearts") << Strain::Hearts << "\u2665";
    QTest::newRow("spades") << Strain::Spades << "\u2660";
    QTest::newRow("sans atout") << Strain::NoTrump << "SA";
}

void ScoreEntryTest::eachStrainHasOneKey()
{
    QFETCH(Strain, strain);
    QFETCH(QString, label);
    // The key labelled with the strain enters it, and no other key does.
    const KeyCode key = strainKey(strain);
    QCOMPARE(QString::fromUtf8(keyInfo(key).label), label);
    // Two truth values are compared, so the loop fails both when the strain's own key does not
    // give it and when a second key does.
    for (int code = FirstKey; code <= LastKey; ++code)
        QCOMPARE(strainOf(keyAt(code)) == strain, keyAt(code) == key);
}

void ScoreEntryTest::randomPressesKeepTheEntrySound()
{
    // The standard fixes the numbers mt19937 yields for a seed, and taking remainders keeps
    // library-specific distributions out. A failing seed and press can thus be replayed anywhere.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 dice(seed);
        ScoreEntry entry(table());
        for (int press = 0; press < 400 && entry.stage() != ScoreEntry::Stage::Complete; ++press) {
            // While a message shows, about one turn in three ends it; the other turns press a key
            // against the lock.
            if (entry.message().has_value() && dice() % 3 == 0)
                entry.messageOver();
            else
                entry.press(keyAt(FirstKey + static_cast<int>(dice() % LastKey)));
            const QString where = QStringLiteral("seed %1, press %2").arg(seed).arg(press);
            const auto [first, second] = linesOf(entry);
            QVERIFY2(columns(first) <= 16 && columns(second) <= 16, qPrintable(where));
            // During the board stage the number may be half typed, such as the 1 of 10, so the
            // range holds only once that stage is left.
            if (entry.stage() != ScoreEntry::Stage::Board) {
                const int board = entry.entered().board;
                QVERIFY2(board >= 9 && board <= 12, qPrintable(where));
            }
            if (entry.score()) {
                const PlayedBoard& entered = entry.entered();
                const Vulnerability vulnerable = vulnerabilityOf(entered.board);
                // The score is worked out again from what was entered. A passed-out board is
                // settled first, as it has no contract to score; otherwise the vulnerability is
                // that of the side the pair was entered for, even when that direction was the
                // wrong one.
                const int expected = entered.passedOut
                    ? 0
                    : scoreOf(entered.contract, entered.result,
                        entered.northSouth ? vulnerable.northSouth : vulnerable.eastWest)
                          .total();
                QCOMPARE(*entry.score(), expected);
                QVERIFY2(entered.pair == 5 || entered.pair == 6, qPrintable(where));
            }
        }
    }
}

// No application object is made: messages end through messageOver, so the tests need no timers or
// event loop.
QTEST_APPLESS_MAIN(ScoreEntryTest)
#include "test_score_entry.moc"
