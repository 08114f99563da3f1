// The timers as the tutorial expects them: an enabled state of their own, an
// interval of 0 that keeps an enabled timer silent, and a new interval that
// restarts a running one.

#include "tick_timer.h"

#include <QTest>

using namespace telvora::ui;

// Runs short series of operations on a TickTimer and compares the state it ends in. Enabled and
// running are separate: the timer runs only while it is enabled and its interval is not 0. The
// table covers both orders of enabling and setting the interval, and states() replays each row on
// a new timer without waiting for a tick.
class TestTickTimer : public QObject {
    Q_OBJECT

private slots:
    void states_data()
    {
        // Each operation: "on", "off" or an interval in milliseconds.
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("interval");
        QTest::newRow("new") << QStringList{} << false << false << 1000;
        QTest::newRow("enabled") << QStringList{"on"} << true << true << 1000;
        QTest::newRow("disabled again") << QStringList{"on", "off"} << false << false << 1000;
        QTest::newRow("interval while disabled") << QStringList{"3000"} << false << false << 3000;
        QTest::newRow("interval, then enabled") << QStringList{"15000", "on"} << true << true << 15000;
        QTest::newRow("new interval while running") << QStringList{"on", "2000"} << true << true << 2000;
        // Interval 0 stops the ticking but leaves the timer enabled, so a later interval can start
        // it again without another "on".
        QTest::newRow("interval 0 keeps it silent") << QStringList{"on", "0"} << true << false << 0;
        QTest::newRow("enabled at interval 0") << QStringList{"0", "on"} << true << false << 0;
        QTest::newRow("silent timer given an interval")
            << QStringList{"0", "on", "5000"} << true << true << 5000;
        // "off" clears the enabled state even while the timer is silent, so the 5000 that follows
        // is stored but starts nothing.
        QTest::newRow("disabled at interval 0")
            << QStringList{"0", "on", "off", "5000"} << false << false << 5000;
    }

    void states()
    {
        QFETCH(QStringList, operations);
        QFETCH(bool, enabled);
        QFETCH(bool, running);
        QFETCH(int, interval);
        // Declared before the timer and so destroyed after it: a QObject parent deletes its
        // remaining children, which must not happen to a timer on the stack.
        QObject owner;
        TickTimer timer(QStringLiteral("LCDTimer"), &owner);
        for (const QString& operation : operations) {
            if (operation == QLatin1String("on") || operation == QLatin1String("off"))
                timer.setEnabled(operation == QLatin1String("on"));
            else
                timer.changeInterval(operation.toInt());
        }
        QCOMPARE(timer.isEnabled(), enabled);
        QCOMPARE(timer.isActive(), running);
        QCOMPARE(timer.interval(), interval);
        QCOMPARE(timer.objectName(), QStringLiteral("LCDTimer"));
        QVERIFY(!timer.isSingleShot());
    }
};

QTEST_GUILESS_MAIN(TestTickTimer)
#include "test_window_timer.moc"
