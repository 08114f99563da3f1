// The program's window paints a picture of its welcome before its widgets
// are made, and is made whole right after that first paint. What a person
// sees, and what the keyboard and a screen reader find once it is whole,
// must be what a window made whole at once shows.

#include "application.h"
#include "telvora_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

using Opening = TelvoraWindow::Opening;

/// Each named part of the window: whether it shows and takes input, and the
/// text it holds; and which part has the focus.
QStringList partsOf(const TelvoraWindow& window)
{
    // One line for each named part, so that two windows can be compared as lists and a difference
    // shows which part it is in.
    QStringList parts;
    for (const QWidget* part : window.findChildren<QWidget*>()) {
        if (part->objectName().isEmpty())
            continue;
        // A part without this property gives an empty text; for push buttons the label takes its
        // place.
        QString text = part->property("plainText").toString();
        if (const auto* button = qobject_cast<const QPushButton*>(part))
            text = button->text();
        // isVisibleTo() leaves out whether the window itself is shown, so a closed window can
        // still be read. The text and the description go in by one call, so a "%5" inside the text
        // is not taken for a place to fill.
        parts << QStringLiteral("%1 shown=%2 enabled=%3 \"%4\" %5")
                     .arg(part->objectName())
                     .arg(part->isVisibleTo(&window))
                     .arg(part->isEnabled())
                     .arg(text, part->accessibleDescription());
    }
    // Children come in the order they were added, which may differ between two windows alike in
    // all else. The focus line is added after the sorting and so stays last.
    parts.sort();
    const QWidget* focus = window.focusWidget();
    parts << QStringLiteral("focus: %1").arg(focus ? focus->objectName() : QStringLiteral("none"));
    return parts;
}

/// Where two pictures of the same size differ first, or "" where they do not.
QString firstDifference(const QImage& one, const QImage& other)
{
    // Checked first, because the loops read both pictures at the coordinates of `one`.
    if (one.size() != other.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                return QStringLiteral("at (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(one.pixel(x, y), 8, 16)
                    .arg(other.pixel(x, y), 8, 16);
    return {};
}

// Handles events while it waits, which is what lets the window get on with being made whole.
// Returns at once if it already is, and false once `patienceMs` has passed.
bool becomesWhole(const TelvoraWindow& window)
{
    return QTest::qWaitFor([&] { return window.isWhole(); }, patienceMs);
}

} // namespace

// Compares a window opened with its welcome first to one made whole at once: by pixels, by the
// list from partsOf(), by the answer to a key and by the icon.
class TestWelcomeFirst : public QObject {
    Q_OBJECT

private slots:
    // Sends the standard paths to test locations before any window is made, so that the tests keep
    // off the user's own files there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void looksAsWhenWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the layout's size") << QSize(610, 424);
        QTest::newRow("half as large again") << QSize(915, 636);
        // 1003 is about 1.64 times the layout's 610, but 517 only about 1.22 times its 424, so the
        // two directions ask for different scales.
        QTest::newRow("wider than the layout, off its scales") << QSize(1003, 517);
        QTest::newRow("half the layout") << QSize(305, 212);
    }

    void looksAsWhenWhole()
    {
        QFETCH(QSize, size);
        TelvoraWindow window(Opening::WelcomeFirst);
        window.resize(size);
        window.show();
        // No wait may stand between show() and this picture: the window could become whole
        // meanwhile, and the test would compare the whole window with itself.
        const QImage picture = window.grab().toImage();
        QVERIFY2(!window.isWhole(), "made whole before its first paint");
        QVERIFY(becomesWhole(window));
        // The focus comes with the window made whole; the picture has none.
        if (QWidget* focus = window.focusWidget())
            focus->clearFocus();
        const QString difference = firstDifference(picture, window.grab().toImage());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void wholeAfterItsFirstPaint()
    {
        TelvoraWindow first(Opening::WelcomeFirst);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first, patienceMs));
        QVERIFY(becomesWhole(first));
        TelvoraWindow whole;
        whole.show();
        QVERIFY(QTest::qWaitForWindowExposed(&whole, patienceMs));
        QVERIFY(first.findChild<QWidget*>(QStringLiteral("WelcomePicture")) == nullptr);
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first, patienceMs));
        // Only one window is active at a time, so each is read while it is the active one, and the
        // first list is kept until the second can be made.
        const QStringList firstParts = partsOf(first);
        whole.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&whole, patienceMs));
        QCOMPARE(firstParts, partsOf(whole));
    }

    void keyBeforeItsFirstPaint()
    {
        TelvoraWindow first(Opening::WelcomeFirst);
        first.show();
        QVERIFY2(!first.isWhole(), "made whole before it was painted");
        QTest::keyClick(&first, Qt::Key_Return);
        // No wait before this check: the key itself must make the window whole. It must not be
        // lost either, so the step reached is compared with that of a whole window given the same
        // key.
        QVERIFY(first.isWhole());
        TelvoraWindow whole;
        whole.show();
        QVERIFY(QTest::qWaitForWindowActive(&whole, patienceMs));
        QTest::keyClick(&whole, Qt::Key_Return);
        QCOMPARE(first.session().progress().step, whole.session().progress().step);
        whole.close();
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first, patienceMs));
        QCOMPARE(partsOf(first), partsOf(whole));
    }

    void iconOnceWhole_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::newRow("the welcome first") << Opening::WelcomeFirst;
        QTest::newRow("whole at once") << Opening::Whole;
    }

    void iconOnceWhole()
    {
        QFETCH(Opening, opening);
        // A window without an icon of its own reports the application's, which would hide that
        // none has been given yet.
        QApplication::setWindowIcon({});
        TelvoraWindow window(opening);
        giveIconOnceWhole(window);
        // Holds for both rows: no icon while the window is not whole, and one at once if it
        // already was when giveIconOnceWhole() was called.
        QCOMPARE(window.windowIcon().isNull(), !window.isWhole());
        window.show();
        QVERIFY(becomesWhole(window));
        QVERIFY(!window.windowIcon().isNull());
        // QIcon has no comparison of its own, so the sizes on offer stand in for it.
        QCOMPARE(window.windowIcon().availableSizes(), applicationIcon().availableSizes());
    }

    void practiceMadeWholeBeforeItShows()
    {
        TelvoraWindow first(Opening::WelcomeFirst);
        // A practice started before show() leaves no use for the welcome: the window must be whole
        // without any wait, and hold no WelcomePicture.
        first.startPractice("1");
        first.show();
        QVERIFY(first.isWhole());
        QVERIFY(first.findChild<QWidget*>(QStringLiteral("WelcomePicture")) == nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&first, patienceMs));
        const QStringList firstParts = partsOf(first);
        first.close();
        TelvoraWindow whole;
        whole.startPractice("1");
        whole.show();
        QVERIFY(QTest::qWaitForWindowActive(&whole, patienceMs));
        QCOMPARE(firstParts, partsOf(whole));
    }
};

QTEST_MAIN(TestWelcomeFirst)
#include "test_window_welcome_first.moc"
