// The window at other sizes than the layout's: the mouse, the hints,
// assistive technology, the keyboard's focus ring and the screen's cells and
// cursor follow the scaled widgets; the texts fit; and maximised on a laptop
// the keys and texts are large enough to use.

#include "key_region.h"
#include "lcd_cells.h"
#include "terminal_picture.h"
#include "window_driver.h"
#include "window_layout.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

Q_DECLARE_METATYPE(telvora::KeyCode)

namespace {

/// A maximised window's client area on a 1366 x 768 laptop, under a panel
/// and a title bar.
const QSize laptopMaximised(1366, 705);

void sizeRows()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("1.37") << QSize(836, 581);
    QTest::newRow("1.81") << QSize(1104, 768);
    QTest::newRow("wider than the layout, 1.42") << QSize(1000, 601);
    QTest::newRow("maximised on a laptop") << laptopMaximised;
    QTest::newRow("smaller than the layout") << QSize(520, 380);
}

/// The layout's scale in `room`: the room the round's controls leave the terminal.
qreal scaleOf(QSize room)
{
    return std::min(room.width() / 610.0, room.height() / 424.0);
}

QString nameOf(KeyCode key)
{
    return QString::fromUtf8(keyInfo(key).name);
}

/// Steps that each take any key, one for every key of the terminal.
Script anyKeyAtEveryStep()
{
    return Script(LastKey, {StepKind::Wait, "", "", AllKeys, 0});
}

QRect inWindow(const QWidget* widget, const QWidget& window)
{
    return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
}

/// The widgets that show text, with the names they go by.
const QStringList textWidgets{"LCDText", "ContractNr", "ContractSymbol", "DoubletBox", "Resultaat",
    "InstructionBox", "InstructionBox2", "InfoBox", "VerderButton", "BoxOKButton", "PracticeButton",
    "HintButton"};

QString maximisedScreenshotPath()
{
    return QStringLiteral(TELVORA_MAXIMISED_SCREENSHOT);
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { driver_.reset(); }

    void pressAtEachKeysCentre_data() { sizeRows(); }

    void pressAtEachKeysCentre()
    {
        // Each key's region lies where the scale puts the layout's, to within
        // the rounding of its edges, and a press at its centre presses that
        // key.
        QFETCH(QSize, windowSize);
        QVERIFY(startAt(windowSize, anyKeyAtEveryStep()));
        auto* picture = driver_->window().findChild<TerminalPicture*>(QStringLiteral("TelvoraPicture"));
        const QWidget* canvas = driver_->find(QStringLiteral("Canvas"));
        QSignalSpy presses(picture, &TerminalPicture::keyPressed);
        QStringList expected;
        for (const layout::KeyRegionPlace& place : layout::keyRegions) {
            const QString name = nameOf(place.key);
            const QWidget* region = driver_->find(name);
            const QRectF placed(region->mapTo(canvas, QPoint(0, 0)), region->size());
            const qreal scale = scaleOf(driver_->terminalRoom().size());
            const QRectF wanted(QPointF(place.rect.left, place.rect.top) * scale,
                QSizeF(place.rect.width, place.rect.height) * scale);
            for (const auto& [edge, at, should] : {std::tuple{"left", placed.left(), wanted.left()},
                     std::tuple{"top", placed.top(), wanted.top()},
                     std::tuple{"right", placed.right(), wanted.right()},
                     std::tuple{"bottom", placed.bottom(), wanted.bottom()}}) {
                QVERIFY2(std::abs(at - should) <= 0.5 + 1e-9,
                    qPrintable(QStringLiteral("%1 %2 at %3, not %4").arg(name, edge).arg(at).arg(should)));
            }
            driver_->clickAt(driver_->centreOf(name));
            expected.append(name);
        }
        QStringList pressed;
        for (const QList<QVariant>& arguments : presses)
            pressed.append(nameOf(arguments.at(0).value<KeyCode>()));
        QCOMPARE(pressed, expected);
    }

    void hintAtEachKeysCentre_data() { sizeRows(); }

    void hintAtEachKeysCentre()
    {
        QFETCH(QSize, windowSize);
        QVERIFY(startAt(windowSize, anyKeyAtEveryStep()));
        for (int code = FirstKey; code <= LastKey; ++code) {
            // What Qt sends once the pointer has rested there.
            const QPoint point = driver_->centreOf(nameOf(keyAt(code)));
            QWidget* target = driver_->window().childAt(point);
            QVERIFY(target);
            const QPoint local = target->mapFrom(&driver_->window(), point);
            QHelpEvent rest(QEvent::ToolTip, local, target->mapToGlobal(local));
            QApplication::sendEvent(target, &rest);
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QString::fromUtf8(keyInfo(keyAt(code)).hint));
        }
    }

    void assistiveTechnologyFindsTheScaledWidgets_data() { sizeRows(); }

    void assistiveTechnologyFindsTheScaledWidgets()
    {
        // Each part that shows is told at the place and size it is drawn.
        QFETCH(QSize, windowSize);
        driver_ = std::make_unique<WindowDriver>();
        for (const char* action : {"OK", "VERDER", "JA", "JA"})
            QVERIFY(driver_->act(QLatin1String(action)));
        QVERIFY(driver_->resizeTo(windowSize));
        QStringList parts = textWidgets;
        for (int code = FirstKey; code <= LastKey; ++code)
            parts.append(nameOf(keyAt(code)));
        for (const QString& name : std::as_const(parts)) {
            const QWidget* widget = driver_->find(name);
            if (!widget->isVisible())
                continue;
            QAccessibleInterface* part = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
            QVERIFY2(part, qPrintable(name));
            QCOMPARE(part->rect(), QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
        }
        // The screen's text lies on the whole scaled screen.
        const QWidget* lcd = driver_->find(QStringLiteral("LCDText"));
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(lcd));
        QVERIFY(screen->textInterface());
        QVERIFY(screen->textInterface()->characterCount() > 0);
        QCOMPARE(screen->textInterface()->characterRect(0), screen->rect());
        QVERIFY(std::abs(lcd->width() - 171 * scaleOf(driver_->terminalRoom().size())) <= 1);
    }

    void focusRingAndKeyboard_data() { sizeRows(); }

    void focusRingAndKeyboard()
    {
        // The ring round the focused key is as wide as the scale makes its
        // three layout pixels, and Space presses the key.
        QFETCH(QSize, windowSize);
        driver_ = std::make_unique<WindowDriver>();
        QVERIFY(driver_->act(QStringLiteral("OK")));
        QVERIFY(driver_->act(QStringLiteral("VERDER")));
        QVERIFY(driver_->resizeTo(windowSize));
        auto* ja = qobject_cast<KeyRegion*>(driver_->find(QStringLiteral("ConfirmButton")));
        QCOMPARE(QApplication::focusWidget(), ja);
        const QRect square(ja->mapTo(&driver_->window(), ja->square().topLeft()), ja->square().size());
        const QImage plain = driver_->screenImage();
        QTest::keyClick(driver_->handle(), Qt::Key_Tab);
        QTest::keyClick(driver_->handle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ja);
        QVERIFY(ja->isFocusRingShown());
        const QImage ringed = driver_->screenImage();
        const qreal ratio = plain.devicePixelRatio();
        // Across the middle of the square from its left edge, at device
        // resolution.
        const int row = qRound((square.top() + square.height() / 2) * ratio);
        int ring = 0;
        while (ring < square.width() * ratio
            && ringed.pixel(qRound(square.left() * ratio) + ring, row)
                != plain.pixel(qRound(square.left() * ratio) + ring, row))
            ++ring;
        const int wanted = qRound(
            std::max(1, qRound(KeyRegion::ringWidth * scaleOf(driver_->terminalRoom().size()))) * ratio);
        QCOMPARE(ring, wanted);

        const int step = driver_->step();
        QTest::keyClick(driver_->handle(), Qt::Key_Space);
        QCOMPARE(driver_->step(), step + 1);
    }

    void screenCharactersInTheirCells_data() { sizeRows(); }

    void screenCharactersInTheirCells()
    {
        // A character stays in its own scaled cell, in every column.
        QFETCH(QSize, windowSize);
        QVERIFY(startAt(windowSize, anyKeyAtEveryStep()));
        TelvoraWindow& window = driver_->window();
        // No step shows a character in every column: widgets of the test's
        // own draw them on the window.
        Widgets drawn(window.drawing());
        for (Widget field : layout::overlays)
            drawn.setVisible(field, false);
        const auto* lcd = qobject_cast<LcdCells*>(driver_->find(QStringLiteral("LCDText")));
        const QRect screenArea = inWindow(lcd, window);
        const qreal scale = scaleOf(driver_->terminalRoom().size());
        for (int column = 0; column < 16; ++column) {
            for (int line = 0; line < 2; ++line) {
                drawn.setText(Widget::LCDText, std::string(line, '\r') + std::string(column, ' ') + 'M');
                const QRect cell = lcd->cellRect(line, column).translated(screenArea.topLeft());
                QVERIFY(
                    std::abs(cell.width() - 10 * scale) <= 1 && std::abs(cell.height() - 20 * scale) <= 1);
                const QRectF ink = inkIn(driver_->screenImage(), screenArea);
                const QString where
                    = QStringLiteral("line %1, column %2: ink %3..%4, %5..%6 in cell %7..%8, %9..%10")
                          .arg(line + 1)
                          .arg(column + 1)
                          .arg(ink.left())
                          .arg(ink.right())
                          .arg(ink.top())
                          .arg(ink.bottom())
                          .arg(cell.left())
                          .arg(cell.right())
                          .arg(cell.top())
                          .arg(cell.bottom());
                // The face's advance is a little wider than the cell.
                QVERIFY2(!ink.isEmpty() && ink.left() >= cell.left() - scale
                        && ink.right() <= cell.right() + 2 * scale && ink.top() >= cell.top()
                        && ink.bottom() <= cell.bottom() + scale,
                    qPrintable(where));
            }
        }
    }

    void cursorBlinksInItsCell_data() { sizeRows(); }

    void cursorBlinksInItsCell()
    {
        // "SPEL: _" waits for the board number; the cursor comes and goes in
        // the seventh cell with each tick.
        QFETCH(QSize, windowSize);
        driver_ = std::make_unique<WindowDriver>();
        for (const char* action : {"OK", "VERDER", "JA", "JA"})
            QVERIFY(driver_->act(QLatin1String(action)));
        QCOMPARE(driver_->screenLines().at(0), QStringLiteral("SPEL: _"));
        QVERIFY(driver_->resizeTo(windowSize));
        const auto* lcd = qobject_cast<LcdCells*>(driver_->find(QStringLiteral("LCDText")));
        const QRect cell = lcd->cellRect(0, 6).translated(lcd->mapTo(&driver_->window(), QPoint(0, 0)));
        QStringList seen;
        for (int tick = 0; tick < 3; ++tick) {
            seen.append(
                inkIn(driver_->screenImage(), cell).isEmpty() ? QStringLiteral("off") : QStringLiteral("on"));
            QVERIFY(driver_->clock().fire(QStringLiteral("CursorTimer")));
        }
        QCOMPARE(seen, (QStringList{"on", "off", "on"}));
    }

    void theWelcomeEndsAboveItsButton_data() { sizeRows(); }

    void theWelcomeEndsAboveItsButton()
    {
        // Read whole at every size: its last line stands above the OK button,
        // in view without scrolling.
        QFETCH(QSize, windowSize);
        driver_ = std::make_unique<WindowDriver>();
        QVERIFY(driver_->resizeTo(windowSize));
        auto* box = qobject_cast<QTextEdit*>(driver_->find(QStringLiteral("InfoBox")));
        QTextDocument* document = box->document();
        const QRectF lastLine = document->documentLayout()->blockBoundingRect(document->lastBlock());
        const QPoint bottom = box->viewport()->mapTo(&driver_->window(), lastLine.bottomLeft().toPoint());
        const QWidget* ok = driver_->find(QStringLiteral("BoxOKButton"));
        QVERIFY2(bottom.y() <= ok->mapTo(&driver_->window(), QPoint(0, 0)).y(),
            qPrintable(QStringLiteral("last line ends at %1, OK starts at %2").arg(bottom.y()).arg(ok->y())));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QVERIFY(lastLine.bottom() <= box->viewport()->height());
    }

    void largeEnoughMaximisedOnALaptop()
    {
        // Keys of at least 44 px and texts of at least 16 px.
        driver_ = std::make_unique<WindowDriver>();
        QVERIFY(driver_->resizeTo(laptopMaximised));
        int smallestKey = INT_MAX;
        for (int code = FirstKey; code <= LastKey; ++code) {
            const QWidget* region = driver_->find(nameOf(keyAt(code)));
            smallestKey = std::min({smallestKey, region->width(), region->height()});
        }
        QVERIFY2(smallestKey >= 44, qPrintable(QString::number(smallestKey)));
        int smallestText = INT_MAX;
        for (const QString& name : textWidgets)
            smallestText = std::min(smallestText, QFontInfo(driver_->find(name)->font()).pixelSize());
        QVERIFY2(smallestText >= 16, qPrintable(QString::number(smallestText)));
        const int paneText = QFontInfo(driver_->find(QStringLiteral("InstructionBox"))->font()).pixelSize();
        qInfo("At %dx%d the layout's scale is %.3f: the smallest key %d px, the smallest text %d px, "
              "the left pane's %d px",
            laptopMaximised.width(), laptopMaximised.height(), scaleOf(driver_->terminalRoom().size()),
            smallestKey, smallestText, paneText);
    }

    void aBoardBeginsMaximisedOnALaptop()
    {
        // Played by pressing the scaled keys; everything lies inside the
        // window. The picture mid-entry, with the expected key lit, is the
        // README's picture of the window maximised.
        driver_ = std::make_unique<WindowDriver>();
        QVERIFY(driver_->resizeTo(laptopMaximised));
        for (const char* action : {"OK", "VERDER", "JA", "JA", "1", "JA", "1", "NZ", "JA", "4", "♥"})
            QVERIFY(driver_->act(QString::fromUtf8(action)));
        QCOMPARE(driver_->screenLines(), (QStringList{"C+RES: ", "spel 1, 1 NZ"}));
        QCOMPARE(driver_->overlays(), QStringLiteral("ContractNr 4; ContractSymbol ♥; Resultaat _"));
        const QWidget* canvas = driver_->find(QStringLiteral("Canvas"));
        for (const QWidget* part : canvas->findChildren<const QWidget*>()) {
            if (part->isVisible() && !part->objectName().isEmpty()) {
                QVERIFY2(driver_->window().rect().contains(inWindow(part, driver_->window())),
                    qPrintable(part->objectName()));
            }
        }
        QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
        QVERIFY(driver_->find(QStringLiteral("PlusButton"))->property("lit").toBool());
        const QImage screen = driver_->screenImage();
        QCOMPARE(screen.deviceIndependentSize().toSize(), laptopMaximised);
        // Written by the run at the screen's own scale only.
        if (screen.devicePixelRatio() != 1.0)
            return;
        QVERIFY(QDir().mkpath(QFileInfo(maximisedScreenshotPath()).path()));
        QVERIFY(screen.save(maximisedScreenshotPath()));
    }

private:
    /// A window at `windowSize` running `steps` after the welcome.
    [[nodiscard]] bool startAt(QSize windowSize, const Script& steps)
    {
        driver_ = std::make_unique<WindowDriver>(steps);
        return driver_->act(QStringLiteral("OK")) && driver_->resizeTo(windowSize);
    }

    std::unique_ptr<WindowDriver> driver_;
};

QTEST_MAIN(TestScaling)
#include "test_window_scaling.moc"
