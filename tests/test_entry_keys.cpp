// What each key enters at each kind of step, and how the screen and the
// cursor follow.

#include "describe.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

namespace {

using enum StepKind;

/// A terminal whose current step is a step of `kind` at slot 0, followed by a
/// wait step; board 1 and pair 1 have been entered before.
struct AtStep : Terminal {
    // Sets CurrentEvent directly, so the step's own preparation doesn't run and the screen still
    // reads "before". Since no step has been entered to enable the keys, they are enabled here.
    // The wait step in slot 1 has no screen text, so what a key has drawn is still there after the
    // script moves on. The cursor starts at LCDText 3, a place the tested keys don't choose, which
    // makes an untouched cursor easy to recognise.
    explicit AtStep(StepKind kind)
    {
        form.Script = {};
        form.Script[0] = {kind, "info", "prompt", "", AllKeys, 0};
        form.Script[1] = {Wait, "info", "prompt", "", AllKeys, 0};
        form.HideInfoBox();
        form.CurrentEvent = 0;
        form.EnableButtons(AllKeys, true);
        form.Entry.Board = 1;
        form.Entry.Pair = 1;
        // Also hides the overlay fields, so each test starts with none of them showing.
        form.FillLCDTextArea("before");
        form.CursorArea = Widget::LCDText;
        form.CursorPos = 3;
    }
};

} // namespace

// Each test presses keys at a prepared step and compares three things that have to change
// together: the value in Entry, the text in the screen or overlay field, and the cursor's place. A
// key usually also prepares the field that comes next, as when a level puts an underscore in the
// suit field. The expected cursor positions count from 1 and include the underscore itself.
class EntryKeysTest : public QObject {
    Q_OBJECT

private slots:
    void digitAtEachKind_data();
    void digitAtEachKind();
    void directionKeysRebuildTheScreenAtAnyStep_data();
    void directionKeysRebuildTheScreenAtAnyStep();
    void suitKeys_data();
    void suitKeys();
    void markKeys_data();
    void markKeys();
    void doubletKeysLeaveTheCursor_data();
    void doubletKeysLeaveTheCursor();
    void laterKeyOfTheSameKindReplacesTheEarlier();
};

void EntryKeysTest::digitAtEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QByteArray>("screen");
    QTest::addColumn<QString>("overlays");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");

    // Six characters stand before the digit, so 7 lands at position 7 and the cursor's underscore
    // at 8.
    QTest::addRow("board") << int(BoardEntry) << "7" << QByteArray("SPEL: 7_\r\nPAAR: ") << "-"
                           << "LCDText 8"
                           << "Board" << 7;
    QTest::addRow("pair") << int(PairEntry) << "1" << QByteArray("SPEL: 1\r\nPAAR: 1_") << "-"
                          << "LCDText 17"
                          << "Pair" << 1;
    // The level goes into its own field, and the cursor moves on to the suit field. The screen
    // text isn't rewritten, so it still reads "before".
    QTest::addRow("level") << int(ContractEntry) << "4" << QByteArray("before")
                           << "ContractNr \"4\"; ContractSymbol \"_\""
                           << "ContractSymbol 1"
                           << "Level" << 4;
    // Zero shows as an underscore in the level field, as if nothing had been entered, but the
    // cursor moves on to the suit all the same.
    QTest::addRow("level 0") << int(ContractEntry) << "0" << QByteArray("before")
                             << "ContractNr \"_\"; ContractSymbol \"_\""
                             << "ContractSymbol 1"
                             << "Level" << 0;
    // The result field is built from the mark and the tricks. No mark has been entered here, so
    // the digit comes first and the cursor is at 2 instead of 3.
    QTest::addRow("tricks without a mark")
        << int(TricksEntry) << "5" << QByteArray("before") << "Resultaat \"5_\""
        << "Resultaat 2"
        << "Tricks" << 5;
    // At every other kind a digit enters nothing.
    for (StepKind other : {Wait, SuitEntry, MarkEntry, DirectionEntry, Summary, TimedMessage})
        QTest::addRow("kind %d: nothing", int(other)) << int(other) << "3" << QByteArray("before") << "-"
                                                      << "LCDText 3"
                                                      << "" << 0;
}

void EntryKeysTest::digitAtEachKind()
{
    QFETCH(int, kind);
    QFETCH(QString, digit);
    QFETCH(QString, field);
    QFETCH(int, value);
    AtStep terminal(static_cast<StepKind>(kind));
    // A copy taken before the key is pressed, so that the entries the digit should not touch can
    // be compared with their old values.
    const EntryState before = terminal.form.Entry;

    QVERIFY(terminal.perform(actions(digit.toStdString()).front()));
    QCOMPARE(terminal.form.CurrentEvent, 1); // the tutorial moves on
    QTEST(QByteArray::fromStdString(terminal.widgets.text(Widget::LCDText)), "screen");
    QTEST(QString::fromStdString(overlaysOf(terminal.widgets)), "overlays");
    QTEST(QString::fromStdString(cursorOf(terminal.form)), "cursor");
    if (kind == int(ContractEntry))
        QCOMPARE(terminal.widgets.fontName(Widget::ContractSymbol), std::string(DisplayFont));

    const EntryState& entry = terminal.form.Entry;
    // The casts to int match the type of value and make a failure print numbers, where
    // std::uint8_t could be shown as a character. The same comparison is made for all four
    // numbers, so a digit that reaches a second entry is caught.
    QCOMPARE(int(entry.Board), field == "Board" ? value : int(before.Board));
    QCOMPARE(int(entry.Pair), field == "Pair" ? value : int(before.Pair));
    QCOMPARE(int(entry.Level), field == "Level" ? value : int(before.Level));
    QCOMPARE(int(entry.Tricks), field == "Tricks" ? value : int(before.Tricks));
}

// The direction keys don't look at the kind of the current step, so the wait and summary rows
// expect the same screen as the direction entry.
void EntryKeysTest::directionKeysRebuildTheScreenAtAnyStep_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addRow("NZ at a direction entry") << int(DirectionEntry) << "NZ";
    QTest::addRow("OW at a wait step") << int(Wait) << "OW";
    QTest::addRow("NZ at a summary") << int(Summary) << "NZ";
}

void EntryKeysTest::directionKeysRebuildTheScreenAtAnyStep()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    AtStep terminal(static_cast<StepKind>(kind));
    // Puts a level on the screen first, to prove that rebuilding the text hides it again.
    terminal.form.FillContractLCD(4);
    terminal.play(actions(key.toStdString()));
    const std::string screen = "SPEL: 1\r\nPAAR: 1 " + key.toStdString() + "_";
    QCOMPARE(terminal.widgets.text(Widget::LCDText), screen);
    // 7 for the first line, 2 for CR LF and 11 for "PAAR: 1 NZ_" make 20, which is also the
    // position of the underscore.
    QCOMPARE(screen.size(), std::size_t{20});
    QCOMPARE(QString::fromStdString(cursorOf(terminal.form)), "LCDText 20");
    QCOMPARE(QString::fromStdString(overlaysOf(terminal.widgets)), "-");
    QCOMPARE(terminal.form.Entry.Direction, key.toStdString());
}

// The three signs use bytes of the Symbol font, while SA is plain text in the display font. The
// same bytes are stored in Entry.Suit and shown in the field.
void EntryKeysTest::suitKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("suit");
    QTest::addColumn<QString>("font");
    QTest::addRow("clubs") << "clubs" << QByteArray("\xA7") << "Symbol";
    QTest::addRow("hearts") << "hearts" << QByteArray("\xA9") << "Symbol";
    QTest::addRow("spades") << "spades" << QByteArray("\xAA") << "Symbol";
    QTest::addRow("no trump") << "SA" << QByteArray("SA") << "Courier New";
}

void EntryKeysTest::suitKeys()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, suit);
    AtStep terminal(SuitEntry);
    terminal.play(actions(key.toStdString()));
    QCOMPARE(terminal.widgets.text(Widget::ContractSymbol), suit.toStdString());
    QTEST(QString::fromStdString(terminal.widgets.fontName(Widget::ContractSymbol)), "font");
    // The suit key already opens the result field with an underscore, ready for the mark, and
    // moves the cursor there.
    QCOMPARE(terminal.widgets.text(Widget::Resultaat), "_");
    QCOMPARE(terminal.form.Entry.Suit, suit.toStdString());
    QCOMPARE(QString::fromStdString(cursorOf(terminal.form)), "Resultaat 1");
}

void EntryKeysTest::markKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addRow("plus") << "+";
    QTest::addRow("minus") << "-";
    QTest::addRow("contract made") << "C";
}

void EntryKeysTest::markKeys()
{
    QFETCH(QString, key);
    AtStep terminal(MarkEntry);
    terminal.play(actions(key.toStdString()));
    // The mark takes the first position and pushes the underscore to the second, where the number
    // of tricks will follow.
    QCOMPARE(terminal.widgets.text(Widget::Resultaat), key.toStdString() + "_");
    QCOMPARE(terminal.form.Entry.Mark, key.toStdString());
    QCOMPARE(QString::fromStdString(cursorOf(terminal.form)), "Resultaat 2");
}

void EntryKeysTest::doubletKeysLeaveTheCursor_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sign");
    QTest::addRow("doublet") << "D"
                             << ":";
    QTest::addRow("redoublet") << "RD"
                               << "::";
}

void EntryKeysTest::doubletKeysLeaveTheCursor()
{
    QFETCH(QString, key);
    QFETCH(QString, sign);
    AtStep terminal(MarkEntry);
    // This is where a suit key leaves the cursor. The doublet has a field of its own, so the entry
    // of the result must be able to go on from here.
    terminal.form.CursorArea = Widget::Resultaat;
    terminal.form.CursorPos = 1;
    terminal.play(actions(key.toStdString()));
    QVERIFY(terminal.widgets.isVisible(Widget::DoubletBox));
    QCOMPARE(terminal.widgets.text(Widget::DoubletBox), sign.toStdString());
    QCOMPARE(terminal.form.Entry.Doublet, sign.toStdString());
    QCOMPARE(QString::fromStdString(cursorOf(terminal.form)), "Resultaat 1");
}

void EntryKeysTest::laterKeyOfTheSameKindReplacesTheEarlier()
{
    AtStep terminal(SuitEntry);
    // The first key moves the script on to slot 1. Making that a suit entry as well lets the
    // second key arrive at a step of the same kind.
    terminal.form.Script[1] = terminal.form.Script[0];
    terminal.play(actions("hearts spades"));
    // The later suit takes the place of the earlier one; it isn't added behind it.
    QCOMPARE(terminal.form.Entry.Suit, std::string(Spades));
    QCOMPARE(terminal.widgets.text(Widget::ContractSymbol), std::string(Spades));
}

QTEST_APPLESS_MAIN(EntryKeysTest)
#include "test_entry_keys.moc"
