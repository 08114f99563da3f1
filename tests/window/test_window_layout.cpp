// The window's static layout: names, geometry, stacking, tab order, fonts,
// colours, the state at creation, scaling as the window is resized, and the
// program's metadata.

#include "application.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

/// The canvas's widgets from bottom to top.
const QStringList stackingOrder{"TelvoraPicture", "picInfo", "Image1", "LCDBG", "LCDText", "InstructionBox",
    "InstructionBox2", "ContractNr", "ContractSymbol", "DoubletBox", "Resultaat", "VerderButton", "InfoBox",
    "BoxOKButton", "PracticeButton", "HintButton"};

/// The key regions from bottom to top.
const QStringList regionOrder{"ClubButton", "DiamondButton", "HeartButton", "SpadeButton", "SansButton",
    "OneButton", "TwoButton", "ThreeButton", "PlusButton", "MinusButton", "FourButton", "FiveButton",
    "SixButton", "PassButton", "ContractButton", "SevenButton", "EightButton", "NineButton",
    "RedoubletButton", "DoubletButton", "NZButton", "ZeroButton", "OWButton", "CancelButton",
    "ConfirmButton"};

// Names the direct child widgets of `parent`. Qt keeps widgets in `children()` in stacking order,
// the lowest first: a new child goes to the end, and `raise()` and `lower()` move it within the
// list. So the names read from bottom to top without comparing any pixels.
QStringList childNames(const QWidget* parent)
{
    QStringList names;
    for (const QObject* child : parent->children()) {
        // Children that are plain objects, such as timers or layouts, have no place in the stack
        // and are left out. An unnamed widget does go in, as an empty name, and so makes the
        // comparison with the expected list fail.
        if (child->isWidgetType())
            names.append(child->objectName());
    }
    return names;
}

} // namespace

// Checks a window as it stands just after creation, or after one resize. The `_data` functions
// fill their tables before `init()` has run, so they must not use `driver_`; the tests themselves
// may.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and before each row of a table, so a resize in one row cannot reach
    // the next.
    void init() { driver_ = std::make_unique<WindowDriver>(); }
    void cleanup() { driver_.reset(); }

    void window()
    {
        TelvoraWindow& window = driver_->window();
        QCOMPARE(window.objectName(), QStringLiteral("TelvoraDemoForm"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Probeer de Virtuele Telvora !"));
        QCOMPARE(window.size(), QSize(610, 424));
        // With this attribute set, closing would delete the window. Here the window's lifetime
        // belongs to its owner, in `centredOnScreen()` even to the stack, where such a delete
        // would be fatal.
        QVERIFY(!window.testAttribute(Qt::WA_DeleteOnClose));
    }

    // Places are in window coordinates at the layout size of 610 by 424. The info box, for one,
    // reaches exactly to the window's right and bottom edges: 9 + 601 = 610 and 5 + 419 = 424.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        const QList<std::pair<const char*, QRect>> places{
            {"TelvoraPicture", {352, 16, 249, 407}},
            {"picInfo", {14, 6, 39, 36}},
            {"Image1", {14, 341, 41, 38}},
            {"LCDBG", {386, 50, 179, 57}},
            {"LCDText", {389, 55, 171, 46}},
            {"InstructionBox", {13, 45, 324, 288}},
            {"InstructionBox2", {66, 341, 188, 72}},
            {"ContractNr", {461, 55, 16, 20}},
            {"ContractSymbol", {471, 53, 17, 20}},
            {"DoubletBox", {490, 55, 14, 22}},
            {"Resultaat", {505, 55, 40, 20}},
            {"InfoBox", {9, 5, 601, 419}},
            {"VerderButton", {266, 339, 70, 26}},
            {"BoxOKButton", {511, 389, 94, 28}},
            {"PracticeButton", {393, 389, 110, 28}},
            {"HintButton", {258, 339, 84, 26}},
            {"ClubButton", {384, 197, 37, 37}},
            {"DiamondButton", {421, 197, 35, 38}},
            {"HeartButton", {456, 197, 37, 37}},
            {"SpadeButton", {493, 197, 34, 37}},
            {"SansButton", {527, 197, 36, 37}},
            {"OneButton", {387, 233, 34, 36}},
            {"TwoButton", {421, 232, 34, 35}},
            {"ThreeButton", {458, 232, 35, 35}},
            {"PlusButton", {493, 233, 34, 36}},
            {"MinusButton", {528, 234, 37, 35}},
            {"FourButton", {386, 269, 35, 34}},
            {"FiveButton", {423, 267, 35, 38}},
            {"SixButton", {457, 269, 36, 35}},
            {"PassButton", {494, 269, 35, 37}},
            {"ContractButton", {529, 267, 34, 38}},
            {"SevenButton", {387, 303, 34, 35}},
            {"EightButton", {422, 302, 35, 39}},
            {"NineButton", {457, 304, 36, 35}},
            {"RedoubletButton", {493, 304, 36, 34}},
            {"DoubletButton", {528, 303, 37, 38}},
            {"NZButton", {386, 338, 37, 40}},
            {"ZeroButton", {422, 338, 36, 40}},
            {"OWButton", {457, 339, 36, 40}},
            {"CancelButton", {493, 339, 34, 39}},
            {"ConfirmButton", {528, 337, 37, 40}},
        };
        for (const auto& [name, rect] : places)
            QTest::newRow(name) << QString::fromLatin1(name) << rect;
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        const QWidget* widget = driver_->find(name);
        QVERIFY(widget);
        // The key regions are children of the picture, not of the canvas, so their own
        // `geometry()` would count from the picture's corner. `mapTo` brings widgets at either
        // depth to the same origin.
        const QRect placed(widget->mapTo(&driver_->window(), QPoint(0, 0)), widget->size());
        QCOMPARE(placed, expected);
    }

    void stacking()
    {
        // The picture's parent is the canvas, and the picture is in turn the parent of the key
        // regions, so two lists cover both levels. Comparing whole lists also catches a widget too
        // many, not just a wrong order.
        const QWidget* canvas = driver_->find(QStringLiteral("TelvoraPicture"))->parentWidget();
        QCOMPARE(childNames(canvas), stackingOrder);
        QCOMPARE(childNames(driver_->find(QStringLiteral("TelvoraPicture"))), regionOrder);
    }

    void timersAreTheWindows()
    {
        for (const char* name : {"FlashTimer", "CursorTimer", "LCDTimer", "AutoPoweroffTimer"}) {
            const auto* timer = driver_->window().findChild<QTimer*>(QLatin1String(name));
            QVERIFY2(timer, name);
            // `findChild` searches at any depth; this makes sure that the timer hangs directly on
            // the window.
            QCOMPARE(timer->parent(), &driver_->window());
        }
    }

    void tabOrder()
    {
        // The info box over everything, the panes and VERDER on the left,
        // then the terminal: its screen and its keys row by row; then the
        // round's controls beside it.
        const QStringList expected = QStringList{"InfoBox", "BoxOKButton", "PracticeButton", "InstructionBox",
                                         "InstructionBox2", "VerderButton", "HintButton", "LCDText"}
            + regionOrder + QStringList{"PracticeStart", "RestartButton", "TutorialReturn"};
        // Every widget in the chain must be a tab stop; the chain may hold
        // other widgets that are not.
        QStringList chain;
        const QWidget* first = driver_->find(expected.first());
        const QWidget* widget = first;
        // The focus chain is a ring without an end, so the walk starts at the first expected stop
        // and ends on coming back to it. The check stands at the bottom because at the top it
        // would be met before the first step.
        do {
            // Qt's chain also passes through widgets that Tab does not stop at; the policy bit
            // filters those out. Disabled and hidden widgets stay in, so this is the full order,
            // where pressing Tab would skip them.
            if (widget->focusPolicy() & Qt::TabFocus && !widget->objectName().isEmpty())
                chain.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(chain, expected);
    }

    void theWelcomeEndsAboveItsButton()
    {
        // The welcome is read whole at the window's own size: its last line
        // stands above the OK button, in view without scrolling.
        auto* box = qobject_cast<QTextEdit*>(driver_->find(QStringLiteral("InfoBox")));
        QVERIFY(box);
        QTextDocument* document = box->document();
        const QTextBlock last = document->lastBlock();
        QCOMPARE(last.text(), QStringLiteral("Druk op OK om te beginnen met de demonstratie."));
        // This rectangle is in document coordinates. They match those of the viewport only while
        // the text is not scrolled, which the scroll bar check below makes certain.
        const QRectF lastLine = document->documentLayout()->blockBoundingRect(last);
        const QPoint bottom = box->viewport()->mapTo(&driver_->window(), lastLine.bottomLeft().toPoint());
        const QWidget* ok = driver_->find(QStringLiteral("BoxOKButton"));
        // The button's `geometry()` counts from its parent, so the comparison needs that parent to
        // start at the window's top, as it does at the layout size.
        QVERIFY2(bottom.y() <= ok->geometry().top(),
            qPrintable(QStringLiteral("last line ends at %1, OK starts at %2")
                           .arg(bottom.y())
                           .arg(ok->geometry().top())));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QVERIFY(lastLine.bottom() <= box->viewport()->height());
    }

    void focusStartsOnTheInfoBoxButton()
    {
        QApplication::setActiveWindow(&driver_->window());
        // Asks the window, not the application, for its focus widget: that is the child which has
        // the focus or would get it once the window is active.
        QCOMPARE(driver_->window().focusWidget(), driver_->find(QStringLiteral("BoxOKButton")));
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("LCDText") << "LCDText" << 17 << true << true;
        QTest::newRow("ContractNr") << "ContractNr" << 17 << true << true;
        QTest::newRow("ContractSymbol") << "ContractSymbol" << 17 << true << true;
        QTest::newRow("DoubletBox") << "DoubletBox" << 17 << true << true;
        QTest::newRow("Resultaat") << "Resultaat" << 17 << true << true;
        QTest::newRow("InstructionBox") << "InstructionBox" << 13 << true << false;
        QTest::newRow("InstructionBox2") << "InstructionBox2" << 15 << true << false;
        QTest::newRow("InfoBox") << "InfoBox" << 17 << true << false;
        QTest::newRow("VerderButton") << "VerderButton" << 13 << true << false;
        QTest::newRow("BoxOKButton") << "BoxOKButton" << 13 << true << false;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, fixedPitch);
        // `QFontInfo` describes the font really in use, not the one asked for. A fallback to a
        // font without fixed pitch therefore fails here, though the request was right.
        const QFontInfo resolved(driver_->find(name)->font());
        QCOMPARE(resolved.pixelSize(), pixelSize);
        QCOMPARE(resolved.bold(), bold);
        QCOMPARE(resolved.fixedPitch(), fixedPitch);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        const QColor green(0, 128, 0);
        const QColor black(0, 0, 0);
        QTest::newRow("LCDBG") << "LCDBG" << green << black;
        QTest::newRow("InstructionBox") << "InstructionBox" << QColor(255, 255, 255) << QColor(128, 0, 0);
        // The lower pane takes the palette's button colour, so the expected value is read from the
        // running application and follows the desktop's theme.
        QTest::newRow("InstructionBox2")
            << "InstructionBox2" << QApplication::palette().color(QPalette::Button) << QColor(0, 0, 128);
        QTest::newRow("InfoBox") << "InfoBox" << green << black;
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        const QPalette& palette = driver_->find(name)->palette();
        QCOMPARE(palette.color(QPalette::Base), background);
        QCOMPARE(palette.color(QPalette::Text), text);
    }

    void stateAtCreation()
    {
        // The info box with the welcome text covers everything; no key works.
        QVERIFY(driver_->find(QStringLiteral("InfoBox"))->isVisible());
        QVERIFY(driver_->find(QStringLiteral("BoxOKButton"))->isVisible());
        QVERIFY(driver_->plainText(QStringLiteral("InfoBox"))
                    .startsWith(QStringLiteral("Welkom bij de virtuele Telvora!")));
        QVERIFY(!driver_->find(QStringLiteral("VerderButton"))->isVisible());
        QCOMPARE(driver_->enabled(), QString());
        // `isVisible()` does not mind being covered, so these count as visible beneath the info
        // box. They are shown from the start and merely hold no text yet.
        for (const char* overlay : {"ContractNr", "ContractSymbol", "DoubletBox", "Resultaat"}) {
            QVERIFY2(driver_->find(QLatin1String(overlay))->isVisible(), overlay);
            QCOMPARE(driver_->plainText(QLatin1String(overlay)), QString());
        }
        const auto* boxButton = qobject_cast<QAbstractButton*>(driver_->find(QStringLiteral("BoxOKButton")));
        const auto* verder = qobject_cast<QAbstractButton*>(driver_->find(QStringLiteral("VerderButton")));
        QCOMPARE(boxButton->text(), QStringLiteral("OK"));
        // The space at the end is part of the label; the comparison is exact.
        QCOMPARE(verder->text(), QStringLiteral("Verder "));
        // No step has been taken yet: the press on OK leads to step 0.
        QCOMPARE(driver_->step(), -1);
    }

    void timersAtCreation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("running");
        QTest::newRow("FlashTimer") << "FlashTimer" << true;
        QTest::newRow("CursorTimer") << "CursorTimer" << true;
        QTest::newRow("LCDTimer") << "LCDTimer" << false;
        QTest::newRow("AutoPoweroffTimer") << "AutoPoweroffTimer" << false;
    }

    void timersAtCreation()
    {
        QFETCH(QString, name);
        QFETCH(bool, running);
        const auto* timer = driver_->window().findChild<QTimer*>(name);
        QCOMPARE(timer->isActive(), running);
        // The interval, in milliseconds, is checked for the stopped timers too, so it must be set
        // at creation and not first at the start.
        QCOMPARE(timer->interval(), 1000);
    }

    void resizing_data()
    {
        // The screen's place and size, and the left pane's em height, stand
        // for every widget's: all scale by min(width / 610, height / 424),
        // centred in the window.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("paneText");
        QTest::newRow("layout size") << QSize(610, 424) << QRect(389, 55, 171, 46) << 13;
        QTest::newRow("twice the layout") << QSize(1220, 848) << QRect(778, 110, 342, 92) << 26;
        // Width decides: 900 / 610 = 1.475. The layout is then 626 high, which leaves 37 above it,
        // so the screen's top is 55 × 1.475 + 37 = 118.
        QTest::newRow("higher, 1.475") << QSize(900, 700) << QRect(574, 118, 252, 68) << 19;
        // Height decides: 500 / 424 = 1.179, with 141 to spare at the left. The width is 201
        // although 171 × 1.179 is 201.7, which fits rounding the edges rather than the size: left
        // 599.6 to 600, right 801.2 to 801.
        QTest::newRow("wider, 1.179") << QSize(1001, 500) << QRect(600, 65, 201, 54) << 15;
        // The text height drops its fraction: 13 × 0.656 = 8.52 gives 8, not 9.
        QTest::newRow("smaller, 0.656") << QSize(400, 300) << QRect(255, 47, 112, 30) << 8;
    }

    void resizing()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, screen);
        QFETCH(int, paneText);
        QVERIFY(driver_->resizeTo(size));
        const QWidget* lcd = driver_->find(QStringLiteral("LCDText"));
        QCOMPARE(QRect(lcd->mapTo(&driver_->window(), QPoint(0, 0)), lcd->size()), screen);
        QCOMPARE(QFontInfo(driver_->find(QStringLiteral("InstructionBox"))->font()).pixelSize(), paneText);
    }

    // Some points lie right against the layout, to catch it being one pixel too large or out of
    // place. In the higher window it fills y from 37 up to 663, so 36 and 663 are the nearest
    // spare rows; in the wider one it fills x from 141 up to 860, so 140 and 860 are the nearest
    // spare columns.
    void spareRoomShowsTheBackground_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QPoint>>("spare");
        // The layout spans the width, 626 high from y = 37.
        QTest::newRow("higher") << QSize(900, 700)
                                << QList<QPoint>{{450, 10}, {5, 36}, {100, 690}, {890, 663}};
        // The layout spans the height, 719 wide from x = 141.
        QTest::newRow("wider") << QSize(1001, 500)
                               << QList<QPoint>{{50, 250}, {140, 5}, {990, 480}, {860, 100}};
    }

    void spareRoomShowsTheBackground()
    {
        QFETCH(QSize, size);
        QFETCH(QList<QPoint>, spare);
        QVERIFY(driver_->resizeTo(size));
        const QImage image = driver_->screenImage();
        QCOMPARE(image.deviceIndependentSize().toSize(), size);
        const QColor face = QApplication::palette().color(QPalette::Button);
        for (const QPoint point : spare) {
            // The points are in logical pixels and the image in device pixels: at a ratio of 2,
            // point (5, 36) is read at (10, 72).
            const QColor shown = image.pixelColor((QPointF(point) * image.devicePixelRatio()).toPoint());
            QVERIFY2(shown == face,
                qPrintable(QStringLiteral("%1,%2: %3").arg(point.x()).arg(point.y()).arg(shown.name())));
        }
    }

    void applicationMetadata()
    {
        // `QTEST_MAIN` makes the application object itself, so the metadata has to be set here
        // before it can be read.
        setUpApplication();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Virtuele Telvora"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Virtuele Telvora"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.1.0"));
        QVERIFY(!QCoreApplication::organizationName().isEmpty());
    }

    void heartIcon_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("64") << 64;
    }

    void heartIcon()
    {
        // Red at the heart's middle, see-through at the corners, at every
        // size the desktop may ask for.
        QFETCH(int, side);
        // The ratio of 1.0 keeps the image at `side` pixels on a high-density screen as well. An
        // icon may give a smaller pixmap than asked for, which the size check below would show.
        const QImage image = applicationIcon().pixmap(QSize(side, side), 1.0).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        const QColor middle = image.pixelColor(side / 2, side / 2);
        // Limits instead of one exact red leave room for shading and smoothed edges at the small
        // sizes.
        QVERIFY2(middle.red() > 200 && middle.green() < 60 && middle.blue() < 60, qPrintable(middle.name()));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    void centredOnScreen()
    {
        // A window of its own, since `showCentred()` is to do the showing; the driver's window
        // stays as it is.
        TelvoraWindow window;
        showCentred(window);
        QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
        // Where the platform has placed the window, which it may tell after
        // the window is shown.
        const auto offset = [&window] {
            // Read afresh at each call, the screen included, because the platform may still move
            // the window. The available area leaves out the room taken by such things as a task
            // bar.
            return window.geometry().center() - window.screen()->availableGeometry().center();
        };
        // Tries again until the offset is small enough or the time is up. The two distances are
        // added, so (1, 1) and (2, 0) pass as rounding and (2, 1) does not.
        QTRY_VERIFY2_WITH_TIMEOUT(offset().manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(offset().x()).arg(offset().y())), patienceMs);
    }

private:
    // Owns the window under test; pointers got from `find()` are good only until `cleanup()`.
    std::unique_ptr<WindowDriver> driver_;
};

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
