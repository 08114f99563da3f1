// The power-off warning: a modal box that keeps presses from the window
// while the timers go on ticking, until it is closed.

#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

const QString warningText = QStringLiteral("Normaal gezien zou de telvora nu automatisch uitgaan.");

/// Once the warning box is up, runs `whileShown`, then closes the box with
/// `close`; `shown` tells whether a box came up.
void whileWarningShows(const std::function<void(QMessageBox&)>& whileShown,
    const std::function<void(QMessageBox&)>& close, bool& shown)
{
    QTimer::singleShot(0, [=, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = true;
        whileShown(*box);
        close(*box);
        // Should the test's way of closing not work, the test fails but
        // does not hang.
        if (box->isVisible()) {
            QTest::qFail("the warning box did not close", __FILE__, __LINE__);
            box->done(QMessageBox::Ok);
        }
    });
}

} // namespace

class TestWarningBox : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A countdown of 10 seconds, with the 1 key waiting.
        startWith(scriptOf({{StepKind::PowerOffTimer, "", "", KeyCode::OneButton, 10},
            {StepKind::Wait, "", "", KeySet{}, 0}}));
    }

    void cleanup() { driver_.reset(); }

    void blocksPressesWhileTicking_data()
    {
        QTest::addColumn<QString>("closedBy");
        QTest::newRow("OK button") << "OK button";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Escape") << "Escape";
    }

    void blocksPressesWhileTicking()
    {
        QFETCH(QString, closedBy);
        WindowDriver& driver = *driver_;
        bool shown = false;
        whileWarningShows(
            [&](QMessageBox& box) {
                QCOMPARE(box.text(), warningText);
                QCOMPARE(box.windowTitle(), QStringLiteral("Waarschuwing"));
                QCOMPARE(box.icon(), QMessageBox::Warning);
                QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
                QVERIFY(box.isModal());
                // Its words read without effort, however small the window.
                for (const QLabel* label : box.findChildren<const QLabel*>()) {
                    if (label->isVisible() && !label->text().isEmpty())
                        QVERIFY2(QFontInfo(label->font()).pixelSize() >= 16, qPrintable(label->text()));
                }

                // No press reaches the window ...
                driver.clickAt(driver.centreOf(QStringLiteral("OneButton")));
                QCOMPARE(driver.step(), 0);
                // ... while its timers run and their ticks are handled.
                QVERIFY(driver.window().findChild<QTimer*>(QStringLiteral("FlashTimer"))->isActive());
                QVERIFY(driver.window().findChild<QTimer*>(QStringLiteral("CursorTimer"))->isActive());
                QVERIFY(driver.clock().fire(QStringLiteral("FlashTimer")));
                QVERIFY(driver.find(QStringLiteral("OneButton"))->property("lit").toBool());
            },
            [&closedBy](QMessageBox& box) {
                if (closedBy == QLatin1String("OK button"))
                    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
                else
                    QTest::keyClick(
                        &box, closedBy == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
            },
            shown);
        QVERIFY(driver.clock().fire(QStringLiteral("AutoPoweroffTimer")));
        QVERIFY(shown);

        // Closed: nothing else happened, the countdown is over, and presses
        // reach the window again.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!driver.window().findChild<QTimer*>(QStringLiteral("AutoPoweroffTimer"))->isActive());
        QCOMPARE(driver.step(), 0);
        QVERIFY(driver.act(QStringLiteral("1")));
        QCOMPARE(driver.step(), 1);
    }

    void displayTimeEndsBehindTheWarning()
    {
        // A timed screen message whose time ends while the warning shows:
        // the terminal goes on and the next step begins behind the box.
        // Switched on, board 1, pair 2 confirmed North-South: "CONTRAZIT!".
        startWith(scriptOf({{StepKind::PowerOffTimer, "", "", KeyCode::OneButton, 10},
            {StepKind::Wait, "", "", KeyCode::ConfirmButton, 0},
            {StepKind::Wait, "", "", KeyCode::ConfirmButton, 0},
            {StepKind::BoardEntry, "", "", KeyCode::OneButton, 0},
            {StepKind::Wait, "", "", KeyCode::ConfirmButton, 0},
            {StepKind::PairEntry, "", "", KeyCode::TwoButton, 0},
            {StepKind::DirectionEntry, "", "", KeyCode::NZButton, 0},
            {StepKind::Wait, "", "", KeyCode::ConfirmButton, 0},
            {StepKind::TimedMessage, "", "", KeySet{}, 3},
            {StepKind::Wait, "", "Druk op VERDER", telvora::VerderButton, 0},
            {StepKind::Wait, "", "", KeySet{}, 0}}));
        WindowDriver& driver = *driver_;
        for (const char* key : {"1", "JA", "JA", "1", "JA", "2", "NZ", "JA"})
            QVERIFY(driver.act(QString::fromLatin1(key)));
        QCOMPARE(driver.step(), 8);
        QCOMPARE(driver.screenLines().first(), QStringLiteral("   CONTRAZIT!"));

        bool shown = false;
        whileWarningShows(
            [&](QMessageBox&) {
                QVERIFY(driver.clock().fire(QStringLiteral("LCDTimer")));
                QCOMPARE(driver.step(), 9);
                QCOMPARE(driver.screenLines(),
                    QStringList({QStringLiteral("C+RES: "), QStringLiteral("spel 1, 2 NZ")}));
                QCOMPARE(
                    driver.plainText(QStringLiteral("InstructionBox2")), QStringLiteral("Druk op VERDER"));
            },
            [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); }, shown);
        QVERIFY(driver.clock().fire(QStringLiteral("AutoPoweroffTimer")));
        QVERIFY(shown);
        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QCOMPARE(driver.step(), 10);
    }

private:
    /// A window whose tutorial runs `script`, started: its first step
    /// begins a countdown of 10 seconds.
    void startWith(Script script)
    {
        driver_.reset();
        driver_ = std::make_unique<WindowDriver>(std::move(script));
        QVERIFY(driver_->act(QStringLiteral("OK")));
        const auto* countdown = driver_->window().findChild<QTimer*>(QStringLiteral("AutoPoweroffTimer"));
        QVERIFY(countdown->isActive());
        QCOMPARE(countdown->interval(), 10000);
    }

    std::unique_ptr<WindowDriver> driver_;
};

QTEST_MAIN(TestWarningBox)
#include "test_window_warning.moc"
