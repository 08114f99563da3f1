// The window's size as the program starts: two thirds of the screen's height
// the first time, as the user left it after that (maximised or not), and
// never beyond the screen. Run on an offscreen screen of a laptop's
// 1366 x 768 pixels.

#include "application.h"
#include "kept_practice.h"
#include "kept_window_size.h"
#include "opening_size.h"
#include "settings_writer.h"
#include "window_driver.h"

#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

const QSize laptop(1366, 768);

/// A window opened as the program opens it, the way it was left last time.
std::unique_ptr<TelvoraWindow> opened()
{
    auto window = std::make_unique<TelvoraWindow>(TelvoraWindow::Opening::WelcomeFirst);
    openAsProgram(*window, {});
    if (!QTest::qWaitForWindowExposed(window.get(), patienceMs))
        return nullptr;
    return window;
}

/// The size the settings hold now, read afresh: "900x620", "900x620
/// maximised" or "none".
QString keptNow()
{
    const std::optional<KeptWindowSize> kept = keptWindowSize();
    if (!kept)
        return QStringLiteral("none");
    return QStringLiteral("%1x%2%3")
        .arg(kept->size.width())
        .arg(kept->size.height())
        .arg(kept->maximised ? QStringLiteral(" maximised") : QString());
}

/// Resizes `window` to each of `sizes` in turn, as a drag of its edge does,
/// each size made before the next.
bool resizeThrough(QWidget& window, const QList<QSize>& sizes)
{
    for (const QSize& size : sizes) {
        window.resize(size);
        if (!QTest::qWaitFor([&] { return window.size() == size; }, patienceMs))
            return false;
    }
    return true;
}

/// Keeps a timer from firing while it lives, however long it waits.
class HeldTimer : public QObject {
public:
    explicit HeldTimer(QTimer& timer) { timer.installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::Timer; }
};

/// How far the window's centre lies from the screen's.
QPoint offCentre(const QWidget& window)
{
    return window.geometry().center() - window.screen()->availableGeometry().center();
}

} // namespace

class TestOpening : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings of the tests' own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), laptop);
    }

    void init() { QSettings().clear(); }
    void cleanupTestCase() { QSettings().clear(); }

    void openingSize_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("kept");
        QTest::addColumn<QSize>("opening");
        // Two thirds of 768 is 512 high, at the layout's 610 : 424.
        QTest::newRow("laptop") << laptop << QSize(1366, 740) << QSize() << QSize(737, 512);
        QTest::newRow("laptop under a panel")
            << QSize(1366, 741) << QSize(1366, 713) << QSize() << QSize(711, 494);
        QTest::newRow("full HD") << QSize(1920, 1050) << QSize(1920, 1022) << QSize() << QSize(1007, 700);
        // Two thirds would be smaller than the layout, which fits.
        QTest::newRow("800 x 600") << QSize(800, 600) << QSize(800, 572) << QSize() << QSize(610, 424);
        // The layout itself does not fit: as large as fits.
        QTest::newRow("too low for the layout")
            << QSize(800, 400) << QSize(800, 372) << QSize() << QSize(535, 372);
        QTest::newRow("too narrow for the layout")
            << QSize(600, 800) << QSize(600, 772) << QSize() << QSize(600, 417);
        QTest::newRow("kept") << laptop << QSize(1366, 740) << QSize(900, 500) << QSize(900, 500);
        QTest::newRow("kept, higher than the room")
            << laptop << QSize(1366, 740) << QSize(1000, 900) << QSize(1000, 740);
        QTest::newRow("kept, larger than a smaller screen")
            << QSize(1024, 600) << QSize(1024, 572) << QSize(1366, 705) << QSize(1024, 572);
    }

    void openingSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, room);
        QFETCH(QSize, kept);
        QFETCH(QSize, opening);
        QCOMPARE(
            ui::openingSize(available, room, kept.isValid() ? std::optional(kept) : std::nullopt), opening);
    }

    void firstOpenedAtTwoThirdsOfTheScreen()
    {
        const std::unique_ptr<TelvoraWindow> window = opened();
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(737, 512), patienceMs);
        QTRY_VERIFY2_WITH_TIMEOUT(offCentre(*window).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(offCentre(*window).x()).arg(offCentre(*window).y())),
            patienceMs);
        QVERIFY(!window->isMaximized());
    }

    void openedAsLastClosed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("resized") << QSize(900, 620) << false;
        QTest::newRow("smaller than the layout") << QSize(500, 350) << false;
        QTest::newRow("maximised") << QSize(800, 560) << true;
    }

    void openedAsLastClosed()
    {
        QFETCH(QSize, size);
        QFETCH(bool, maximised);
        {
            const std::unique_ptr<TelvoraWindow> window = opened();
            QVERIFY(window);
            window->resize(size);
            QTRY_COMPARE_WITH_TIMEOUT(window->size(), size, patienceMs);
            if (maximised) {
                window->showMaximized();
                QTRY_VERIFY_WITH_TIMEOUT(window->size().height() > 700, patienceMs);
            }
            window->close();
        }
        const std::optional<KeptWindowSize> kept = keptWindowSize();
        QVERIFY(kept);
        QCOMPARE(kept->size, size);
        QCOMPARE(kept->maximised, maximised);

        const std::unique_ptr<TelvoraWindow> again = opened();
        QVERIFY(again);
        QTRY_COMPARE_WITH_TIMEOUT(again->isMaximized(), maximised, patienceMs);
        QCOMPARE(again->normalGeometry().size(), size);
        if (!maximised)
            QVERIFY(offCentre(*again).manhattanLength() <= 2);
    }

    void openedAtTheKeptSizeAndPracticeTogether()
    {
        // Both come from the settings as the program opens, as last left.
        const PracticePlace place{.series = "bridgeclub", .boardIndex = 1, .tally = {.firstTime = 1}};
        keepWindowSize({.size = QSize(900, 620)});
        {
            SettingsWriter writer;
            keepPracticeShelf(place.kept(), writer);
        }
        auto window = std::make_unique<TelvoraWindow>(TelvoraWindow::Opening::WelcomeFirst);
        openAsProgram(*window, {QStringLiteral("telvora"), QStringLiteral("--oefenen")});
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), patienceMs));
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(900, 620), patienceMs);
        QVERIFY(window->session().practising());
        QCOMPARE(window->session().practicePlace(), place);
    }

    void sizes_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("kept");
        // While the size has not settled: a maximised window is kept at once.
        QTest::addColumn<QString>("keptUnsettled");
        QTest::newRow("resized") << QList{QSize(900, 620)} << false << QStringLiteral("900x620")
                                 << QStringLiteral("none");
        QTest::newRow("dragged") << QList{QSize(700, 500), QSize(800, 560), QSize(950, 650)} << false
                                 << QStringLiteral("950x650") << QStringLiteral("none");
        QTest::newRow("maximised") << QList{QSize(800, 560)} << true << QStringLiteral("800x560 maximised")
                                   << QStringLiteral("800x560 maximised");
    }

    void aSizeIsKeptOnceSettledWhileTheWindowStaysOpen_data() { sizes_data(); }

    void aSizeIsKeptOnceSettledWhileTheWindowStaysOpen()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(bool, maximised);
        QFETCH(QString, kept);
        const std::unique_ptr<TelvoraWindow> window = opened();
        QVERIFY(window);
        QVERIFY(resizeThrough(*window, sizes));
        if (maximised) {
            window->showMaximized();
            QTRY_VERIFY_WITH_TIMEOUT(window->size().height() > 700, patienceMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(keptNow(), kept, patienceMs);
        QVERIFY(window->isVisible());

        // Back from maximised, the size it had before.
        if (maximised) {
            window->showNormal();
            QTRY_COMPARE_WITH_TIMEOUT(keptNow(), kept.section(QLatin1Char(' '), 0, 0), patienceMs);
        }
    }

    void aSizeNotSettledAsTheWindowClosesIsKept_data() { sizes_data(); }

    void aSizeNotSettledAsTheWindowClosesIsKept()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(bool, maximised);
        QFETCH(QString, kept);
        QFETCH(QString, keptUnsettled);
        {
            const std::unique_ptr<TelvoraWindow> window = opened();
            QVERIFY(window);
            auto* settling = window->findChild<QTimer*>(QStringLiteral("SizeSettling"));
            QVERIFY(settling);
            const HeldTimer held(*settling);
            QVERIFY(resizeThrough(*window, sizes));
            if (maximised) {
                window->showMaximized();
                QTRY_VERIFY_WITH_TIMEOUT(window->size().height() > 700, patienceMs);
            }
            QVERIFY(settling->isActive());
            QTRY_COMPARE_WITH_TIMEOUT(keptNow(), keptUnsettled, patienceMs);
            window->close();
            QTRY_COMPARE_WITH_TIMEOUT(keptNow(), kept, patienceMs);
        }
        QCOMPARE(keptNow(), kept);
    }

    void aKeptSizeIsMadeToFitTheScreen()
    {
        // Kept on a larger screen than this one.
        keepWindowSize({.size = QSize(1900, 1000), .maximised = false});
        const std::unique_ptr<TelvoraWindow> window = opened();
        QVERIFY(window);
        const QRect available = window->screen()->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(available.contains(window->frameGeometry()),
            qPrintable(QStringLiteral("%1x%2")
                           .arg(window->frameGeometry().width())
                           .arg(window->frameGeometry().height())),
            patienceMs);
        // As wide as the screen, frame and all.
        QCOMPARE(window->frameGeometry().width(), available.width());
    }
};

QTEST_MAIN(TestOpening)
#include "test_window_opening.moc"
