// The text rule every area follows, the screen's overlay fields, the info box
// and the blinking cursor.

#include "describe.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

// Each slot builds its own WidgetModel or Terminal, drives it through setText, the form's Fill
// methods or the cursor timer, and then reads the widgets back, so the tests share no state and
// can run in any order. A slot whose name ends in _data fills the table for the slot of the same
// name, and Qt Test runs that slot once per row. Column names and types in the two must agree,
// because QFETCH and QTEST look them up by name at run time.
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
    void contractLevel_data();
    void contractLevel();
    void suitFieldFont_data();
    void suitFieldFont();
    void clearingTheScreenHidesTheFieldsAndKeepsTheirTexts();
    void infoBoxShowsAndHidesWithItsButton();
    void resultDigits();
    void screenAsRead_data();
    void screenAsRead();
};

void DisplayTest::lineBreaksAreStoredAsCrLf_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stored");
    // The lone CR grows into two bytes, so the 14 bytes given are stored as 15, and whatever
    // follows the break moves up by one position.
    QTest::addRow("board entry") << QByteArray("SPEL: _\rPAAR: ") << QByteArray("SPEL: _\r\nPAAR: ");
    QTest::addRow("lone LF") << QByteArray("a\nb") << QByteArray("a\r\nb");
    QTest::addRow("CR LF stays") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
    // CR LF counts as one break only in that order. Here the LF stands alone and the CR after it
    // starts a second break, which gives two CR LF pairs.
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
    // QTEST compares with the column named "stored" of the current row, so that column needs no
    // QFETCH.
    QTEST(QByteArray::fromStdString(widgets.text(Widget::InstructionBox)), "stored");
}

void DisplayTest::anEqualTextIsNotSetAgain()
{
    WidgetModel widgets;
    widgets.setText(Widget::LCDText, "SPEL: _\rPAAR: ");
    // 7 characters before the break, 2 for CR LF and 6 after it make 15.
    QCOMPARE(widgets.text(Widget::LCDText).size(), std::size_t{15});
    // find counts from 0, while CursorPos counts from 1: the same underscore is position 7 in the
    // blink test.
    QCOMPARE(widgets.text(Widget::LCDText).find('_'), std::size_t{6});
    widgets.setText(Widget::LCDText, "SPEL: _\r\nPAAR: "); // equal once stored
    widgets.setText(Widget::LCDText, "SPEL: _\nPAAR: ");
    // Three calls, one redraw: the comparison is made on the stored form, in which CR, LF and CR
    // LF have become the same text.
    QCOMPARE(widgets.redraws(Widget::LCDText), 1);
    widgets.setText(Widget::LCDText, "SPEL: 1_\rPAAR: ");
    QCOMPARE(widgets.redraws(Widget::LCDText), 2);
}

// Positions count from 1 in the stored text, with CR and LF taking one each. On the second line
// that gives 7 + 2 + 6 + 1 = 16 characters up to the digit, so the underscore is at 17.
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
    // The blink doesn't remember the character it covers. Position 2 holds the digit 1; the first
    // tick turns it into an underscore and the second turns that into a blank, so the digit is
    // lost. A cursor therefore has to point at its own underscore.
    QTest::addRow("digit becomes underscore")
        << QByteArray("+1_") << 2 << QByteArray("+__") << QByteArray("+ _");
}

void DisplayTest::cursorBlink()
{
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    Terminal terminal;
    terminal.widgets.setText(Widget::LCDText, text.toStdString());
    terminal.form.CursorArea = Widget::LCDText;
    terminal.form.CursorPos = static_cast<std::uint8_t>(position);

    terminal.tick(Timer::CursorTimer);
    QTEST(QByteArray::fromStdString(terminal.widgets.text(Widget::LCDText)), "afterOne");
    terminal.tick(Timer::CursorTimer);
    QTEST(QByteArray::fromStdString(terminal.widgets.text(Widget::LCDText)), "afterTwo");
}

// The text under test, "+1_", has 3 characters, so 4 is the first position past its end, 0 lies
// before position 1, and 255 is the largest value the std::uint8_t position can hold.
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
    Terminal terminal;
    terminal.widgets.setText(Widget::Resultaat, "+1_");
    // The screen gets an underscore too, so that a tick falling back on LCDText when the cursor
    // has no valid place would show up.
    terminal.widgets.setText(Widget::LCDText, "SPEL: _");
    if (hasArea)
        terminal.form.CursorArea = Widget::Resultaat;
    terminal.form.CursorPos = static_cast<std::uint8_t>(position);

    terminal.tick(Timer::CursorTimer);
    QCOMPARE(terminal.widgets.text(Widget::Resultaat), "+1_");
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "SPEL: _");
    // The one redraw is the setText above; the tick adds none.
    QCOMPARE(terminal.widgets.redraws(Widget::Resultaat), 1);
}

// Level 0 means that no level has been entered, and it is shown as the cursor's underscore instead
// of a digit.
void DisplayTest::contractLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    QTest::addRow("none yet") << 0 << "_";
    QTest::addRow("seven") << 7 << "7";
}

void DisplayTest::contractLevel()
{
    QFETCH(int, level);
    Terminal terminal;
    // The screen text has to come first, because filling it hides the overlay fields, the level
    // field included.
    terminal.form.FillLCDTextArea("C+RES: ");
    terminal.form.FillContractLCD(static_cast<std::uint8_t>(level));
    QVERIFY(terminal.widgets.isVisible(Widget::ContractNr));
    QTEST(QString::fromStdString(terminal.widgets.text(Widget::ContractNr)), "shown");
}

// "_" and "SA" are ordinary letters and need the text font. The suit signs are single bytes that
// show as suits in the Symbol font. The column is a QByteArray because bytes such as A9 aren't
// valid UTF-8 on their own and wouldn't survive a trip through QString.
void DisplayTest::suitFieldFont_data()
{
    QTest::addColumn<QByteArray>("suit");
    QTest::addColumn<QString>("font");
    QTest::addRow("cursor") << QByteArray("_") << "Courier New";
    QTest::addRow("no trump") << QByteArray("SA") << "Courier New";
    QTest::addRow("hearts") << QByteArray("\xA9") << "Symbol";
    QTest::addRow("clubs") << QByteArray("\xA7") << "Symbol";
    QTest::addRow("empty") << QByteArray() << "Symbol";
}

void DisplayTest::suitFieldFont()
{
    QFETCH(QByteArray, suit);
    Terminal terminal;
    terminal.form.FillLCDTextArea("");
    terminal.form.FillSuitLCD(suit.toStdString());
    QVERIFY(terminal.widgets.isVisible(Widget::ContractSymbol));
    QCOMPARE(terminal.widgets.text(Widget::ContractSymbol), suit.toStdString());
    QTEST(QString::fromStdString(terminal.widgets.fontName(Widget::ContractSymbol)), "font");
}

void DisplayTest::clearingTheScreenHidesTheFieldsAndKeepsTheirTexts()
{
    Terminal terminal;
    terminal.form.FillContractLCD(4);
    terminal.form.FillSuitLCD(Hearts);
    terminal.form.FillDoubletLCD(":");
    terminal.form.FillResLCD("+1_");
    // Even an empty text hides the fields, so this call works as a clear. It comes last because
    // each Fill call above makes its own field visible again.
    terminal.form.FillLCDTextArea("");
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "");
    QCOMPARE(QString::fromStdString(overlaysOf(terminal.widgets)), "-");
    for (Widget field : {Widget::ContractNr, Widget::ContractSymbol, Widget::DoubletBox, Widget::Resultaat})
        QVERIFY(!terminal.widgets.isVisible(field));
    // Hiding leaves the old text in the field. Code that reads a field must check its visibility
    // first, or it picks up a result from an earlier screen.
    QCOMPARE(terminal.widgets.text(Widget::Resultaat), "+1_");
}

void DisplayTest::infoBoxShowsAndHidesWithItsButton()
{
    Terminal terminal;
    // Hiding first makes the later checks mean something: both widgets must go from hidden to
    // visible through DisplayInfoBox alone.
    terminal.form.HideInfoBox();
    QVERIFY(!terminal.widgets.isVisible(Widget::InfoBox));
    QVERIFY(!terminal.widgets.isVisible(Widget::BoxOKButton));
    terminal.form.DisplayInfoBox("Tot ziens");
    QVERIFY(terminal.widgets.isVisible(Widget::InfoBox));
    QVERIFY(terminal.widgets.isVisible(Widget::BoxOKButton));
    QCOMPARE(terminal.widgets.text(Widget::InfoBox), "Tot ziens");
}

void DisplayTest::resultDigits()
{
    // Zero gives an empty text, not "0", so a contract made exactly shows its mark without a
    // number behind it.
    QCOMPARE(TTelvoraDemoForm::ResToStr(0), "");
    QCOMPARE(TTelvoraDemoForm::ResToStr(1), "1");
    QCOMPARE(TTelvoraDemoForm::ResToStr(13), "13");
}

// The expected lines have no underscore and no blanks at their end, but keep the blanks in front,
// as in "    CONTROLE". The suit is expected as U+2665 although the field holds the font's own
// byte for it.
void DisplayTest::screenAsRead_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addRow("cursor in the screen's text") << 3 << "SPEL:" << "PAAR:";
    QTest::addRow("cursor in the level field") << 8 << "C+RES:" << "spel 1, 1 NZ";
    QTest::addRow("suit sign in its column, cursor in the result")
        << 12 << QString::fromUtf8("C+RES: 4\u2665  +1") << "spel 1, 1 NZ";
    QTest::addRow("hidden fields are not read") << 13 << "    CONTROLE" << "   DOOR  OOST";
    // The summary text leaves three blanks after the level. The suit sign takes the first, which
    // leaves two before "+1".
    QTest::addRow("summary with its suit") << 14 << QString::fromUtf8("SPEL 1,4\u2665  +1") << "door 1 NZ  +450";
}

void DisplayTest::screenAsRead()
{
    QFETCH(int, step);
    Terminal terminal;
    terminal.play(happyPathTo(step));
    // Both phases of the blink read alike: the cursor is never heard.
    for (int blink = 0; blink < 2; ++blink) {
        const auto [first, second] = terminal.form.ScreenAsRead();
        QTEST(QString::fromStdString(first), "first");
        QTEST(QString::fromStdString(second), "second");
        // The tick comes after the checks, so the first pass reads the screen as the step left it
        // and the second reads it one blink later.
        terminal.tick(Timer::CursorTimer);
    }
}

// No application object is created, since the tests work on the widget model and need no windows.
// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(DisplayTest)
#include "test_display.moc"
