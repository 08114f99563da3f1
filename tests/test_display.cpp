// The text rule every area follows, the screen drawn with its fields, the
// info box and the blinking cursor.

#include "describe.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

// Lets a Screen be a column of a test data table, where addColumn and QFETCH need its type known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(telvora::Screen)

namespace {

/// The face alone, over the widgets as the window creates them.
struct Face {
    // Must stay above face, which is constructed from it.
    WidgetModel widgets;
    TerminalFace face{widgets};
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without it. The tests build their own widgets, so none depends on what
// another left behind.
class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    void lineBreaksAreStoredAsCrLf_data();
    void lineBreaksAreStoredAsCrLf();
    void anEqualTextIsNotSetAgain();
    void cursorBlink_data();
    void cursorBlink();
    void cursorOutsideItsTextDoesNotBlink_data();
    void cursorOutsideItsTextDoesNotBlink();
    void aScreenShowsItsFields_data();
    void aScreenShowsItsFields();
    void anotherScreenHidesTheFieldsAndKeepsTheirTexts();
    void theSameScreenAgainKeepsTheBlink();
    void infoBoxShowsAndHidesWithItsButton();
    void theCursorIsNeverHeard_data();
    void theCursorIsNeverHeard();
};

void DisplayTest::lineBreaksAreStoredAsCrLf_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::addRow("board entry") << QByteArray("SPEL: _\rPAAR: ") << QByteArray("SPEL: _\r\nPAAR: ");
    QTest::addRow("lone LF") << QByteArray("a\nb") << QByteArray("a\r\nb");
    QTest::addRow("CR LF stays") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
    // Only CR followed by LF is one break. In the reverse order the two characters do not pair up,
    // so each becomes a CR LF of its own.
    QTest::addRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
    QTest::addRow("paragraph") << QByteArray("a\r\rb") << QByteArray("a\r\n\r\nb");
    QTest::addRow("trailing CR") << QByteArray("a\r") << QByteArray("a\r\n");
    QTest::addRow("no break") << QByteArray("    CONTROLE") << QByteArray("    CONTROLE");
    QTest::addRow("empty") << QByteArray() << QByteArray();
}

void DisplayTest::lineBreaksAreStoredAsCrLf()
{
    QFETCH(QByteArray, text);
    WidgetModel widgets;
    widgets.setText(Widget::InstructionBox, text.toStdString());
    QTEST(QByteArray::fromStdString(widgets.text(Widget::InstructionBox)), "stored");
}

void DisplayTest::anEqualTextIsNotSetAgain()
{
    WidgetModel widgets;
    widgets.setText(Widget::LCDText, "SPEL: _\rPAAR: ");
    // The size is that of the stored text: 7 characters, 2 for the CR LF that replaced the lone
    // CR, and 6 more make 15.
    QCOMPARE(widgets.text(Widget::LCDText).size(), std::size_t{15});
    QCOMPARE(widgets.text(Widget::LCDText).find('_'), std::size_t{6});
    widgets.setText(Widget::LCDText, "SPEL: _\r\nPAAR: "); // equal once stored
    widgets.setText(Widget::LCDText, "SPEL: _\nPAAR: ");
    // The three spellings of the line break are stored alike, so only the first call counts as a
    // redraw.
    QCOMPARE(widgets.redraws(Widget::LCDText), 1);
    widgets.setText(Widget::LCDText, "SPEL: 1_\rPAAR: ");
    QCOMPARE(widgets.redraws(Widget::LCDText), 2);
}

// Positions count from 1 in the stored text. The "_" of "SPEL: _" has index 6 and so position 7.
// On the second line the inserted LF counts too: 7 + 2 characters come before "PAAR: 1_", whose
// "_" is its 8th, which gives 17.
void DisplayTest::cursorBlink_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("afterOne");
    QTest::addColumn<QByteArray>("afterTwo");
    QTest::addRow("underscore") << QByteArray("SPEL: _\rPAAR: ") << 7 << QByteArray("SPEL:  \r\nPAAR: ")
                                << QByteArray("SPEL: _\r\nPAAR: ");
    QTest::addRow("on the second line")
        << QByteArray("SPEL: 1\rPAAR: 1_") << 17 << QByteArray("SPEL: 1\r\nPAAR: 1 ")
        << QByteArray("SPEL: 1\r\nPAAR: 1_");
    // The position points at the "1" and not at the "_" behind it. A tick turns "_" into a blank
    // and other characters into "_", so the digit is lost at the first tick and does not come back
    // at the second.
    QTest::addRow("digit becomes underscore")
        << QByteArray("+1_") << 2 << QByteArray("+__") << QByteArray("+ _");
}

void DisplayTest::cursorBlink()
{
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    Face terminal;
    terminal.widgets.setText(Widget::LCDText, text.toStdString());
    terminal.face.placeCursor(Widget::LCDText, static_cast<std::size_t>(position));

    terminal.face.cursorTick();
    QTEST(QByteArray::fromStdString(terminal.widgets.text(Widget::LCDText)), "afterOne");
    terminal.face.cursorTick();
    QTEST(QByteArray::fromStdString(terminal.widgets.text(Widget::LCDText)), "afterTwo");
}

// "+1_" has 3 characters, so positions 1 to 3 are inside it; 0 and 4 are the nearest ones outside.
void DisplayTest::cursorOutsideItsTextDoesNotBlink_data()
{
    QTest::addColumn<bool>("hasArea");
    QTest::addColumn<int>("position");
    QTest::addRow("no cursor") << false << 0;
    QTest::addRow("position 0") << true << 0;
    QTest::addRow("past the end") << true << 4;
    QTest::addRow("far past the end") << true << 255;
}

void DisplayTest::cursorOutsideItsTextDoesNotBlink()
{
    QFETCH(bool, hasArea);
    QFETCH(int, position);
    Face terminal;
    terminal.widgets.setText(Widget::Resultaat, "+1_");
    terminal.widgets.setText(Widget::LCDText, "SPEL: _");
    if (hasArea)
        terminal.face.placeCursor(Widget::Resultaat, static_cast<std::size_t>(position));

    terminal.face.cursorTick();
    QCOMPARE(terminal.widgets.text(Widget::Resultaat), "+1_");
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "SPEL: _");
    // The one redraw comes from setText above; the tick must not add another, not even with the
    // same text.
    QCOMPARE(terminal.widgets.redraws(Widget::Resultaat), 1);
}

// The rows follow the entry of a contract: the "_" stands in the first field still to be filled,
// and fields after it do not show. An empty font means the row does not check it, as the symbol
// field is hidden there.
void DisplayTest::aScreenShowsItsFields_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("overlays");
    QTest::addColumn<QString>("font");
    const auto contract = [](int level, std::optional<Strain> strain) {
        return Screen(ContractScreen{.board = 1,
            .pair = 1,
            .northSouth = true,
            .passed = false,
            .level = level,
            .strain = strain,
            .doubling = Doubling::None,
            .mark = 0,
            .tricks = {}});
    };
    QTest::addRow("no level yet") << contract(0, {}) << "ContractNr \"_\""
                                  << "";
    QTest::addRow("a level, the suit's place") << contract(7, {}) << "ContractNr \"7\"; ContractSymbol \"_\""
                                               << "Courier New";
    QTest::addRow("a suit in the suit font")
        << contract(4, Strain::Hearts) << "ContractNr \"4\"; ContractSymbol hearts 169; Resultaat \"_\""
        << "Symbol";
}

void DisplayTest::aScreenShowsItsFields()
{
    QFETCH(Screen, screen);
    QFETCH(QString, font);
    Face terminal;
    // After a suit's sign, whatever the field shows next is in its own font.
    terminal.face.showScreen(ContractScreen{.board = 1,
        .pair = 1,
        .northSouth = true,
        .passed = false,
        .level = 2,
        .strain = Strain::Spades,
        .doubling = Doubling::None,
        .mark = 0,
        .tricks = {}});
    // The screen before this one showed a level, a suit and a result place. The row without a
    // level therefore also proves that fields the new screen does not use are hidden again.
    terminal.face.showScreen(screen);
    // The same for all rows, since the contract helper fixes the board, the pair and the
    // direction.
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "C+RES: \r\nspel 1, 1 NZ");
    QTEST(QString::fromStdString(overlaysOf(terminal.widgets)), "overlays");
    if (!font.isEmpty())
        QCOMPARE(QString::fromStdString(terminal.widgets.fontName(Widget::ContractSymbol)), font);
}

void DisplayTest::anotherScreenHidesTheFieldsAndKeepsTheirTexts()
{
    Face terminal;
    terminal.face.showScreen(ContractScreen{.board = 1,
        .pair = 1,
        .northSouth = true,
        .passed = false,
        .level = 4,
        .strain = Strain::Hearts,
        .doubling = Doubling::Doubled,
        .mark = '+',
        .tricks = "1"});
    terminal.face.showScreen(BlankScreen{});
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "");
    QCOMPARE(QString::fromStdString(overlaysOf(terminal.widgets)), "-");
    for (Widget field : {Widget::ContractNr, Widget::ContractSymbol, Widget::DoubletBox, Widget::Resultaat})
        QVERIFY(!terminal.widgets.isVisible(field));
    // Hiding a field does not clear it: the mark, the trick and the "_" are still there. A check
    // of the text alone therefore cannot tell whether a field shows.
    QCOMPARE(terminal.widgets.text(Widget::Resultaat), "+1_");
    // The cursor stood in the result field and must go with it, or later ticks would go on
    // changing a hidden text.
    QVERIFY(!terminal.face.cursor());
}

void DisplayTest::theSameScreenAgainKeepsTheBlink()
{
    Face terminal;
    const Screen board
        = BoardAndPairScreen{.board = "1", .boardConfirmed = false, .pair = {}, .northSouth = {}};
    terminal.face.showScreen(board);
    // "SPEL: 1_" has its "_" at index 7, which is position 8.
    QCOMPARE(QString::fromStdString(cursorOf(terminal.face)), "LCDText 8");
    terminal.face.cursorTick();
    // Counted after the tick, because the tick itself redraws the text.
    const int redraws = terminal.widgets.redraws(Widget::LCDText);
    terminal.face.showScreen(board);
    QCOMPARE(terminal.widgets.redraws(Widget::LCDText), redraws);
    // The blank after the 1 is the dark phase left by the tick. Had the second showScreen drawn
    // the text afresh, the "_" would be back.
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "SPEL: 1 \r\nPAAR: ");
}

// Shows the box a second time to prove that hiding it is not final and that the new text replaces
// the old one.
void DisplayTest::infoBoxShowsAndHidesWithItsButton()
{
    Face terminal;
    terminal.face.displayInfoBox("Welkom");
    terminal.face.hideInfoBox();
    QVERIFY(!terminal.widgets.isVisible(Widget::InfoBox));
    QVERIFY(!terminal.widgets.isVisible(Widget::BoxOKButton));
    terminal.face.displayInfoBox("Tot ziens");
    QVERIFY(terminal.widgets.isVisible(Widget::InfoBox));
    QVERIFY(terminal.widgets.isVisible(Widget::BoxOKButton));
    QCOMPARE(terminal.widgets.text(Widget::InfoBox), "Tot ziens");
}

// The steps are places in the round's script, as happyPathTo() takes them, so adding or removing a
// step before one of them shifts these numbers. The rows cover a cursor in the screen's own text,
// one in a field laid over it, and screens that show a message or a summary.
void DisplayTest::theCursorIsNeverHeard_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("cursor in the screen's text") << 3 << "spel; paar";
    QTest::addRow("cursor in the level field") << 8 << "contract en resultaat; spel 1, paar 1 Noord-Zuid";
    QTest::addRow("cursor in the result")
        << 12 << "contract en resultaat: 4 harten plus 1; spel 1, paar 1 Noord-Zuid";
    QTest::addRow("a message") << 13 << "controle; door Oost";
    QTest::addRow("summary with its suit")
        << 14 << "spel 1, 4 harten plus 1; door paar 1 Noord-Zuid, plus 450";
}

void DisplayTest::theCursorIsNeverHeard()
{
    QFETCH(int, step);
    TutorialRun terminal;
    terminal.play(happyPathTo(step));
    // Both phases of the blink are said alike.
    for (int blink = 0; blink < 2; ++blink) {
        // The first pass reads the screen as the step left it, the second after one tick of the
        // cursor; both must match the same words.
        QTEST(QString::fromStdString(terminal.session.screenReading()), "spoken");
        // Fires the cursor's timer alone. Letting time pass instead would also move the other
        // timers on, and a timed message could end between the two readings.
        terminal.tick(Timer::CursorTimer);
    }
}

QTEST_APPLESS_MAIN(DisplayTest)
#include "test_display.moc"
