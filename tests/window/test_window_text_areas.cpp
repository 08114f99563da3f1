// The text areas: exact storage of the core's texts, no redraw for an equal
// text, Windows-1252 and suit signs on screen, the screen's fixed cells with
// the overlay fields in their columns, and the info box's centring.

#include "lcd_cells.h"
#include "widgets/layout.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <map>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

// Lets a Widget travel through the data tables: addColumn and QFETCH keep it in a variant by its
// meta type. The macro specialises a Qt template, so it stands outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(telvora::Widget)

namespace {

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Counts from here on only: paints handled before the counter is made are not in `count`.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on, so the widget still paints itself while it is being counted.
        return false;
    }
};

// Copies the bytes with no recoding, so a Windows-1252 code such as 0x95 reaches the core's side
// as that one byte.
std::string bytes(const QByteArray& text)
{
    return text.toStdString();
}

} // namespace

// Runs each row on a fresh window. Most checks set a text through `drawn()` and then look at it
// from two sides: the bytes that `text()` gives back, and what the window's own widget shows, as
// plain text or as ink in a picture.
class TestTextAreas : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        driver_ = std::make_unique<WindowDriver>();
        // Start the tutorial so that the info box no longer covers the areas.
        QVERIFY(driver_->act(QStringLiteral("OK")));
        // The layout's own pixels, beside the round's controls.
        QVERIFY(driver_->fitLayoutAtScaleOne());
        // No step shows texts like these: widgets of the test's own draw
        // them on the window, which first shows them as they are created.
        drawn_ = std::make_unique<Widgets>(driver_->window().drawing());
        drawn_->drawAll();
    }

    void cleanup()
    {
        // The widgets were built on the drawing of the driver's window, so they go first.
        drawn_.reset();
        driver_.reset();
    }

    void storedExactly_data()
    {
        // `set` is what the core hands over, `stored` what `text()` must give back, with CR LF for
        // each kind of break, and `shown` the widget's plain text, where a break is a single line
        // feed.
        QTest::addColumn<Widget>("area");
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lone CR") << Widget::InstructionBox << QByteArray("een\rtwee")
                                 << QByteArray("een\r\ntwee") << "een\ntwee";
        QTest::newRow("lone LF") << Widget::InstructionBox << QByteArray("een\ntwee")
                                 << QByteArray("een\r\ntwee") << "een\ntwee";
        QTest::newRow("CR LF kept") << Widget::InstructionBox2 << QByteArray("een\r\ntwee")
                                    << QByteArray("een\r\ntwee") << "een\ntwee";
        // Two lone CRs are two breaks, not one: each becomes CR LF, and the empty line between the
        // words stays.
        QTest::newRow("paragraph") << Widget::InstructionBox << QByteArray("een\r\rtwee")
                                   << QByteArray("een\r\n\r\ntwee") << "een\n\ntwee";
        QTest::newRow("break at the end")
            << Widget::InfoBox << QByteArray("een\r") << QByteArray("een\r\n") << "een\n";
        // Where the pane wraps a long line, the wrapping must stay out of both the stored and the
        // plain text.
        QTest::newRow("long line, no break added") << Widget::InstructionBox2 << QByteArray(300, 'x')
                                                   << QByteArray(300, 'x') << QString(300, QLatin1Char('x'));
        QTest::newRow("screen") << Widget::LCDText << QByteArray("SPEL: _\rPAAR: ")
                                << QByteArray("SPEL: _\r\nPAAR: ") << "SPEL: _\nPAAR: ";
        QTest::newRow("overlay") << Widget::Resultaat << QByteArray("+1_") << QByteArray("+1_") << "+1_";
        QTest::newRow("empty") << Widget::LCDText << QByteArray() << QByteArray() << "";
    }

    void storedExactly()
    {
        QFETCH(Widget, area);
        QFETCH(QByteArray, set);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        // An earlier text stands in the area first, so that the "empty" row proves that an empty
        // text clears it, rather than finding an area that was empty anyway.
        drawn().setText(area, "vorige tekst");
        drawn().setText(area, bytes(set));
        QCOMPARE(QByteArray::fromStdString(drawn().text(area)), stored);
        QCOMPARE(plainTextOf(area), shown);
    }

    // A text set while the field is hidden is kept at once and appears when the field is shown,
    // with no second setText().
    void hiddenAreaTakesText()
    {
        drawn().setVisible(Widget::ContractNr, false);
        drawn().setText(Widget::ContractNr, "7");
        QCOMPARE(drawn().text(Widget::ContractNr), std::string("7"));
        QVERIFY(!driver_->find(QStringLiteral("ContractNr"))->isVisible());
        drawn().setVisible(Widget::ContractNr, true);
        QCOMPARE(driver_->plainText(QStringLiteral("ContractNr")), QStringLiteral("7"));
    }

    void equalTextKeepsPlace_data()
    {
        QTest::addColumn<bool>("sameText");
        QTest::newRow("equal text: nothing happens") << true;
        QTest::newRow("new text: shown from its top") << false;
    }

    // Scrolls a long text half way, then sets either the same text or a longer one. The same text
    // must leave the scroll position alone and cause no paint; the longer one must go back to the
    // top and be painted.
    void equalTextKeepsPlace()
    {
        QFETCH(bool, sameText);
        std::string text;
        for (int line = 1; line <= 60; ++line)
            text += "Regel " + std::to_string(line) + "\r";
        drawn().setText(Widget::InstructionBox, text);
        auto* pane = qobject_cast<QTextEdit*>(driver_->find(QStringLiteral("InstructionBox")));
        QScrollBar* bar = pane->verticalScrollBar();
        // With nothing to scroll, half the maximum would be 0 and both rows would expect the same
        // position.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        const int scrolled = bar->value();
        // This picture comes before the counter is made, so that paints still due from the first
        // text and the scrolling are not counted.
        driver_->screenImage();

        // A QTextEdit draws its text on its viewport, so the paints to count arrive there and not
        // at the pane itself.
        PaintCounter paints(pane->viewport());
        // The text comes in with lone CRs although it is stored with CR LF, and must still count
        // as equal. It ends in a break, so the added words form a line of their own.
        drawn().setText(Widget::InstructionBox, sameText ? text : text + "Nog een regel");
        driver_->screenImage();
        QCOMPARE(bar->value(), sameText ? scrolled : 0);
        QCOMPARE(paints.count > 0, !sameText);
    }

    void windows1252_data()
    {
        // Windows-1252 differs from Latin-1 in the codes 0x80 to 0x9F, so the bullet (0x95) and
        // the euro (0x80) would come out wrong if read as Latin-1; 0xE9 is the same letter in
        // both.
        QTest::addColumn<Widget>("area");
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bullet in a pane")
            << Widget::InfoBox << QByteArray("\x95 punt") << QStringLiteral("• punt");
        QTest::newRow("e acute in a pane")
            << Widget::InstructionBox << QByteArray("\xE9\xE9n") << QStringLiteral("één");
        QTest::newRow("euro on the screen")
            << Widget::LCDText << QByteArray("\x80 5") << QStringLiteral("€ 5");
        QTest::newRow("suit code outside the suit field")
            << Widget::LCDText << QByteArray("\xA9") << QStringLiteral("©");
    }

    void windows1252()
    {
        QFETCH(Widget, area);
        QFETCH(QByteArray, set);
        QFETCH(QString, shown);
        drawn().setText(area, bytes(set));
        QCOMPARE(plainTextOf(area), shown);
        // Only the showing decodes: the stored text keeps the bytes as they were set. No row holds
        // a break, so `set` itself is the expected value.
        QCOMPARE(QByteArray::fromStdString(drawn().text(area)), set);
    }

    void suitSigns_data()
    {
        // One byte, two readings: the Symbol font's own code gives the suit, while any
        // Windows-1252 reading gives the sign in `inCourier`.
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QString>("inSymbol");
        QTest::addColumn<QString>("inCourier");
        QTest::newRow("clubs") << QByteArray("\xA7") << QStringLiteral("♣") << QStringLiteral("§");
        QTest::newRow("diamonds") << QByteArray("\xA8") << QStringLiteral("♦") << QStringLiteral("¨");
        QTest::newRow("hearts") << QByteArray("\xA9") << QStringLiteral("♥") << QStringLiteral("©");
        QTest::newRow("spades") << QByteArray("\xAA") << QStringLiteral("♠") << QStringLiteral("ª");
    }

    void suitSigns()
    {
        QFETCH(QByteArray, set);
        QFETCH(QString, inSymbol);
        QFETCH(QString, inCourier);
        TelvoraWindow& window = driver_->window();
        const QString field = QStringLiteral("ContractSymbol");
        drawn().setVisible(Widget::ContractSymbol, true);
        drawn().setText(Widget::ContractSymbol, bytes(set));
        // The font name comes after the text on purpose: the byte already in the field must be
        // read anew under the new font, while text() goes on giving the byte itself.
        drawn().setFontName(Widget::ContractSymbol, "Symbol");
        QCOMPARE(driver_->plainText(field), inSymbol);
        QCOMPARE(drawn().text(Widget::ContractSymbol), bytes(set));

        // Drawn, not left blank by a face that lacks the sign.
        const QFont font = driver_->find(field)->font();
        QVERIFY(QFontMetrics(font).inFontUcs4(inSymbol.toUcs4().first()));
        // Window coordinates, since the picture searched is that of the window. The plain pixel
        // size holds because init() fitted the layout at scale one.
        const QRect placed(driver_->find(field)->mapTo(&window, QPoint(0, 0)), QSize(17, 20));
        const QRectF ink = inkIn(driver_->screenImage(), placed);
        // At least 8 by 8 pixels of ink rules out an empty field or a mere speck; the message
        // gives the size found.
        QVERIFY2(ink.width() >= 8 && ink.height() >= 8,
            qPrintable(QStringLiteral("%1x%2").arg(ink.width()).arg(ink.height())));

        // Back to Courier New without setting the text again: the same byte must now show its
        // Windows-1252 sign.
        drawn().setFontName(Widget::ContractSymbol, "Courier New");
        QCOMPARE(driver_->plainText(field), inCourier);
    }

    void fontNameChangesFaceOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("Symbol") << "Symbol" << false;
        QTest::newRow("Courier New") << "Courier New" << true;
    }

    void fontNameChangesFaceOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, fixedPitch);
        // Starts both rows from Symbol, so that the Courier New row is a real change and the
        // Symbol row repeats a name already set.
        drawn().setFontName(Widget::ContractSymbol, "Symbol");
        drawn().setFontName(Widget::ContractSymbol, name.toStdString());
        const QWidget* field = driver_->find(QStringLiteral("ContractSymbol"));
        QCOMPARE(field->property("fontName").toString(), name);
        // QFontInfo tells which font was really found, where QFont would only repeat what was
        // asked for. The pitch follows the name; the 17 pixels and the bold must hold for both
        // names.
        const QFontInfo resolved(field->font());
        QCOMPARE(resolved.fixedPitch(), fixedPitch);
        QCOMPARE(resolved.pixelSize(), 17);
        QVERIFY(resolved.bold());
    }

    void screenCells_data()
    {
        // `line` counts from 0, as cellRect() does, though the row names count from 1.
        QTest::addColumn<char>("character");
        QTest::addColumn<int>("line");
        QTest::newRow("wide letter, line 1") << 'M' << 0;
        QTest::newRow("wide letter, line 2") << 'W' << 1;
        QTest::newRow("narrow letter") << 'i' << 0;
        QTest::newRow("underscore cursor") << '_' << 1;
    }

    void screenCells()
    {
        // A character stays in its own 10 px cell, however many precede it,
        // up to the 16th column without wrapping.
        QFETCH(char, character);
        QFETCH(int, line);
        TelvoraWindow& window = driver_->window();
        // The overlay fields, shown at start, would cover the first line.
        for (Widget field :
            {Widget::ContractNr, Widget::ContractSymbol, Widget::DoubletBox, Widget::Resultaat})
            drawn().setVisible(field, false);
        const auto* lcd = qobject_cast<LcdCells*>(driver_->find(QStringLiteral("LCDText")));
        const QPoint origin = lcd->mapTo(&window, QPoint(0, 0));
        const QRect screenArea(origin, lcd->size());
        for (int column = 0; column < 16; ++column) {
            const std::string text = std::string(line, '\r') + std::string(column, ' ') + character;
            drawn().setText(Widget::LCDText, text);
            const QRect cell = lcd->cellRect(line, column).translated(origin);
            QCOMPARE(cell.size(), QSize(10, 20));
            // Searches the whole screen and not just the cell, so that a character that wrapped or
            // drifted is found where it went.
            const QRectF ink = inkIn(driver_->screenImage(), screenArea);
            const QString where = QStringLiteral("column %1: ink %2..%3, %4..%5")
                                      .arg(column + 1)
                                      .arg(ink.left())
                                      .arg(ink.right())
                                      .arg(ink.top())
                                      .arg(ink.bottom());
            QVERIFY2(!ink.isEmpty(), qPrintable(where));
            // QRect::right() is the last pixel inside, QRectF::right() the edge after it. For a
            // cell from 100 to 109 the true edge is 110, so ink may reach from 99 to 111: one
            // pixel over on either side.
            QVERIFY2(ink.left() >= cell.left() - 1 && ink.right() <= cell.right() + 2, qPrintable(where));
            // The same shift by one gives the exact lower edge here: up and down, no ink may leave
            // the cell.
            QVERIFY2(ink.top() >= cell.top() && ink.bottom() <= cell.bottom() + 1, qPrintable(where));
        }
    }

    void overlaysInTheirColumns_data()
    {
        QTest::addColumn<QString>("name");
        // Columns count from 1 here; the test takes one off for cellRect(). The screen's "C+RES: "
        // fills seven columns, so ContractNr follows it directly in the eighth.
        QTest::addColumn<int>("column");
        QTest::newRow("ContractNr") << "ContractNr" << 8;
        QTest::newRow("ContractSymbol") << "ContractSymbol" << 9;
        QTest::newRow("DoubletBox") << "DoubletBox" << 11;
        QTest::newRow("Resultaat") << "Resultaat" << 12;
    }

    void overlaysInTheirColumns()
    {
        // The field's own first cell starts inside its column of the screen's
        // first line, on that line's top.
        QFETCH(QString, name);
        QFETCH(int, column);
        TelvoraWindow& window = driver_->window();
        const auto* lcd = qobject_cast<LcdCells*>(driver_->find(QStringLiteral("LCDText")));
        const auto* field = qobject_cast<LcdCells*>(driver_->find(name));
        // The cast gives null for a widget that is missing or no LcdCells, and both pointers are
        // used right after this.
        QVERIFY(lcd && field);
        const QRect screenCell = lcd->cellRect(0, column - 1).translated(lcd->mapTo(&window, QPoint(0, 0)));
        const QRect fieldCell = field->cellRect(0, 0).translated(field->mapTo(&window, QPoint(0, 0)));
        // Sideways the field may start anywhere within its column; the check of the tops below
        // allows no such play.
        QVERIFY2(screenCell.contains(fieldCell.topLeft()),
            qPrintable(QStringLiteral("%1,%2").arg(fieldCell.left()).arg(fieldCell.top())));
        QCOMPARE(fieldCell.top(), screenCell.top());
    }

    void overlaysStandOnTheFirstLine()
    {
        // During contract entry: "C+RES: " on the screen, then the level, the
        // suit, the doublet and the result in the fields; all their bases
        // line up with the screen's first line.
        TelvoraWindow& window = driver_->window();
        drawn().setText(Widget::LCDText, "C+RES: \rspel 1, 1 NZ");
        drawn().setText(Widget::ContractNr, "4");
        drawn().setText(Widget::ContractSymbol, "\xA9");
        drawn().setFontName(Widget::ContractSymbol, "Symbol");
        drawn().setText(Widget::DoubletBox, ":");
        drawn().setText(Widget::Resultaat, "+1");
        for (Widget field : layout::overlays)
            drawn().setVisible(field, true);
        const QImage screen = driver_->screenImage();
        // Seven cells of 10 pixels hold "C+RES: ", so the strip stops before the first overlay
        // field, and its height of 20 leaves out the second line.
        const QRectF screenInk = inkIn(screen, QRect(driver_->fromLayout({389, 55}), QSize(70, 20)));
        for (const char* name : {"ContractNr", "ContractSymbol", "DoubletBox", "Resultaat"}) {
            const QWidget* field = driver_->find(QLatin1String(name));
            const QRectF ink = inkIn(screen, QRect(field->mapTo(&window, QPoint(0, 0)), field->size()));
            QVERIFY2(!ink.isEmpty(), name);
            // One pixel of play, as the lowest ink of a digit, a suit and a colon need not end on
            // exactly the same row.
            QVERIFY2(std::abs(ink.bottom() - screenInk.bottom()) <= 1.0,
                qPrintable(QStringLiteral("%1: %2 against %3")
                               .arg(QLatin1String(name))
                               .arg(ink.bottom())
                               .arg(screenInk.bottom())));
        }
    }

    void infoBoxCentring()
    {
        drawn().setVisible(Widget::InfoBox, true);
        drawn().setText(Widget::InfoBox, "Kort\rEen wat langere regel");
        const QRect box(driver_->fromLayout({9, 5}), QSize(601, 419));
        // Takes a new picture at each call, so it can be used before and after a change. The strip
        // starts 3 pixels inside the box and is 20 high, for the first line.
        const auto firstLineInk = [&] {
            return inkIn(driver_->screenImage(), {box.left() + 3, box.top() + 3, box.width() - 6, 20});
        };
        // Before centring, the short line must start near the left edge; otherwise the checks on
        // its middle would prove nothing.
        QVERIFY(firstLineInk().left() < box.left() + 20);

        drawn().centreInfoBox();
        // Centring must not pad or alter the text: only the usual change of the break to CR LF is
        // seen.
        QCOMPARE(drawn().text(Widget::InfoBox), std::string("Kort\r\nEen wat langere regel"));
        QVERIFY(std::abs(firstLineInk().center().x() - box.center().x()) <= 3);

        // A later text is centred as well.
        drawn().setText(Widget::InfoBox, "Tot ziens");
        QVERIFY(std::abs(firstLineInk().center().x() - box.center().x()) <= 3);
    }

    void caption_data()
    {
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Verder") << QByteArray("Verder") << "Verder";
        QTest::newRow("Afsluiten") << QByteArray("Afsluiten") << "Afsluiten";
        // The byte 0x85 is the ellipsis in Windows-1252; caption() must give the byte back while
        // the button shows the sign.
        QTest::newRow("accented") << QByteArray("Ga verder \x85") << "Ga verder …";
    }

    void caption()
    {
        QFETCH(QByteArray, caption);
        QFETCH(QString, shown);
        drawn().setCaption(bytes(caption));
        QCOMPARE(QByteArray::fromStdString(drawn().caption()), caption);
        QCOMPARE(qobject_cast<QAbstractButton*>(driver_->find(QStringLiteral("BoxOKButton")))->text(), shown);
    }

private:
    Widgets& drawn() { return *drawn_; }

    // Reads an area by its object name in the window. `at` throws for a Widget that is not in the
    // map, so a data row for another area needs an entry here first.
    QString plainTextOf(Widget area) const
    {
        static const std::map<Widget, QString> names{{Widget::LCDText, "LCDText"},
            {Widget::ContractNr, "ContractNr"}, {Widget::ContractSymbol, "ContractSymbol"},
            {Widget::DoubletBox, "DoubletBox"}, {Widget::Resultaat, "Resultaat"},
            {Widget::InstructionBox, "InstructionBox"}, {Widget::InstructionBox2, "InstructionBox2"},
            {Widget::InfoBox, "InfoBox"}};
        return driver_->plainText(names.at(area));
    }

    // Members are destroyed in reverse order, so with `driver_` declared first the widgets go
    // before it here too, as in cleanup().
    std::unique_ptr<WindowDriver> driver_;
    std::unique_ptr<Widgets> drawn_;
};

QTEST_MAIN(TestTextAreas)
#include "test_window_text_areas.moc"
