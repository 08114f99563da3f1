// Random use of the real window through Qt's event routing: presses and
// double clicks anywhere with any mouse button, keystrokes, timer ticks,
// resizes, presses while the power-off warning is open, and the close box at
// any moment. After every input the tutorial's rules must hold as the widgets
// show them, the keyboard focus must be on a widget that can take it, and Qt
// must not warn about any of the program's widgets, painting, timers or
// objects.

#include "countdown_script.h"
#include "describe.h"
#include "tutorial/tutorial.h"
#include "tutorial_rules.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <random>

using namespace telvora;
using namespace telvora::testing;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

/// Messages about the machine the tests run on rather than about the
/// program: the offscreen platform's missing runtime directory and the
/// window-manager features it does without.
const QRegularExpression environmentNotice(
    QStringLiteral("^(QStandardPaths: XDG_RUNTIME_DIR|This plugin does not support)"));

QStringList programWarnings;
QtMessageHandler qtTestHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (environmentNotice.match(message).hasMatch())
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        programWarnings.append(message);
    qtTestHandler(type, context, message);
}

/// A random run's dice, with the few throws it needs.
class Dice {
public:
    explicit Dice(unsigned seed)
        : engine_(seed)
    {
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    template<typename T> const T& oneOf(const QList<T>& choices)
    {
        return choices.at(between(0, static_cast<int>(choices.size()) - 1));
    }

private:
    std::mt19937 engine_;
};

/// One random run over a window of its own.
class RandomUser {
public:
    /// A user who closes the window at a random moment within `inputs`
    /// inputs, if the tutorial has not closed it before.
    RandomUser(unsigned seed, bool countdown, int inputs)
        : script_(countdown ? countdownScript() : roundScript({}))
        , driver_(countdown ? WindowDriver(script_) : WindowDriver())
        , dice_(seed)
        , closeAt_(dice_.between(1, inputs))
    {
        log_ << QStringLiteral("seed %1, %2").arg(seed).arg(countdown ? "countdown" : "the round");
    }

    bool closed() const { return !driver_.window().isVisible(); }
    /// Whether a rule broke; the log tells which.
    bool broken() const { return firstBroken() != log_.end(); }
    /// What went wrong, then what happened, for a failure's message.
    QString log() const
    {
        return (broken() ? *firstBroken() + QStringLiteral("\n") : QString())
            + log_.join(QStringLiteral(", "));
    }

    /// One input, after which the rules are checked.
    void step()
    {
        const bool displayTime = timerRunning(QStringLiteral("LCDTimer"));
        const int roll = dice_.between(1, 100);
        if (++inputs_ == closeAt_) {
            closeBox();
            closedDuringDisplayTime_ = closedDuringDisplayTime_ || (closed() && displayTime);
        } else if (roll <= 4) {
            resize();
        } else if (roll <= 35) {
            fireTimer();
        } else if (roll <= 70) {
            clickOffered();
        } else if (roll <= 85) {
            typeKey();
        } else {
            clickAnywhere(dice_.chance(0.2));
        }
        QCoreApplication::processEvents();
        checkRules();
    }

    bool closedDuringDisplayTime() const { return closedDuringDisplayTime_; }
    bool sawWarning() const { return sawWarning_; }

private:
    TelvoraWindow& window() { return driver_.window(); }

    QStringList::const_iterator firstBroken() const
    {
        return std::find_if(log_.begin(), log_.end(),
            [](const QString& entry) { return entry.startsWith(QLatin1String("broken: ")); });
    }
    /// Practice from the welcome deals a new series each time: the log
    /// names it, for the run to be played again.
    void fail(const QString& why)
    {
        const std::optional<PracticePlace> place = window().session().practicePlace();
        log_ << QStringLiteral("broken: ") + why
                + (place ? QStringLiteral(" (series %1)").arg(QString::fromStdString(place->series))
                         : QString());
    }

    bool timerRunning(const QString& name) const
    {
        const auto* timer = driver_.window().findChild<QTimer*>(name);
        return timer && timer->isActive();
    }

    void checkRules()
    {
        const auto isShown = [this](Widget widget) {
            const QWidget* shown = driver_.find(QString::fromStdString(nameOf(widget)));
            return shown && shown->isVisibleTo(&window());
        };
        if (auto broken = brokenRule(window().session(), script_, isShown, closed())) {
            fail(QString::fromStdString(*broken));
            return;
        }
        if (!closed()) {
            const QWidget* focus = window().focusWidget();
            if (!focus)
                fail(QStringLiteral("no widget has the keyboard focus"));
            else if (!focus->isEnabled() || !focus->isVisibleTo(&window()))
                fail(QStringLiteral("the focus is on %1, which cannot take it").arg(focus->objectName()));
            return;
        }
        for (const QString& name : timerNames) {
            if (timerRunning(name))
                fail(QStringLiteral("%1 still runs after closing").arg(name));
        }
    }

    /// The window's close box. While the warning shows, the platform keeps
    /// the click from the window, as it does every input.
    void closeBox()
    {
        if (QGuiApplication::modalWindow()) {
            log_ << QStringLiteral("close box, kept from the window by the warning");
            return;
        }
        log_ << QStringLiteral("close box");
        driver_.handle()->close();
    }

    void resize()
    {
        const QSize size(dice_.between(120, 900), dice_.between(90, 700));
        log_ << QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height());
        window().resize(size);
    }

    void fireTimer()
    {
        QStringList running;
        for (const QString& name : timerNames)
            if (timerRunning(name))
                running << name;
        if (running.isEmpty())
            return;
        const QString name = dice_.oneOf(running);
        log_ << name;
        if (name == QLatin1String("AutoPoweroffTimer")) {
            // The warning is modal: what the user does while it shows runs
            // in its event loop.
            QTimer::singleShot(0, &window(), [this] { whileWarningShows(); });
        }
        (void)driver_.clock().fire(name);
    }

    Qt::MouseButton anyButton()
    {
        return dice_.oneOf(QList{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    }

    /// A press on one of the keys or buttons the tutorial offers now.
    void clickOffered()
    {
        QStringList offered;
        for (int code = FirstKey; code <= LastKey; ++code) {
            const QString name = QString::fromUtf8(keyInfo(keyAt(code)).name);
            if (driver_.find(name)->isEnabled())
                offered << name;
        }
        for (const QString& button : {QStringLiteral("VerderButton"), QStringLiteral("BoxOKButton"),
                 QStringLiteral("PracticeButton"), QStringLiteral("HintButton")})
            if (driver_.find(button)->isVisible())
                offered << button;
        if (offered.isEmpty())
            return;
        const QString target = dice_.oneOf(offered);
        const QPoint centre = driver_.centreOf(target);
        // In a small window the target may lie out of view.
        if (!window().rect().contains(centre))
            return;
        log_ << QStringLiteral("click %1").arg(target);
        driver_.clickAt(centre);
    }

    /// A key of the keyboard: one that moves the focus or presses what has
    /// it, or a character, of a key of the terminal or of none.
    void typeKey()
    {
        static const QList<Qt::Key> moves{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return};
        static const QByteArray characters("1234567890+-krhsazopcdejnx");
        if (dice_.chance(0.5)) {
            const Qt::Key key = dice_.oneOf(moves);
            log_ << QStringLiteral("key %1").arg(QKeySequence(key).toString());
            QTest::keyClick(
                driver_.handle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            const char typed = characters.at(dice_.between(0, static_cast<int>(characters.size()) - 1));
            log_ << QStringLiteral("type %1").arg(QLatin1Char(typed));
            QTest::keyClick(driver_.handle(), typed);
        }
    }

    void clickAnywhere(bool twice)
    {
        const QPoint point(dice_.between(0, window().width() - 1), dice_.between(0, window().height() - 1));
        const Qt::MouseButton button = anyButton();
        log_ << QStringLiteral("%1 %2 at %3,%4")
                    .arg(twice ? "double click" : "click")
                    .arg(button)
                    .arg(point.x())
                    .arg(point.y());
        // A right click on a scroll bar opens its menu, which waits in an
        // event loop of its own; the user puts it away again.
        QTimer menuCloser;
        QObject::connect(&menuCloser, &QTimer::timeout, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        menuCloser.start(0);
        if (twice)
            driver_.doubleClickAt(point, button);
        else
            driver_.clickAt(point, button);
    }

    void whileWarningShows()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            fail(QStringLiteral("no warning box"));
            return;
        }
        sawWarning_ = true;
        for (int i = dice_.between(0, 6); i > 0; --i) {
            const int before = window().session().progress().step;
            const int roll = dice_.between(1, 4);
            if (roll == 1) {
                closeBox();
                if (closed())
                    fail(QStringLiteral("the window closed behind the warning"));
            } else if (roll == 2 && timerRunning(QStringLiteral("FlashTimer"))) {
                log_ << QStringLiteral("FlashTimer behind the warning");
                (void)driver_.clock().fire(QStringLiteral("FlashTimer"));
            } else {
                roll == 3 ? clickOffered() : clickAnywhere(dice_.chance(0.3));
                QCoreApplication::processEvents();
                if (window().session().progress().step != before)
                    fail(QStringLiteral("a press behind the warning reached the tutorial"));
            }
        }
        switch (dice_.between(1, 4)) {
        case 1: QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
        case 2: QTest::keyClick(box, Qt::Key_Return); break;
        case 3: QTest::keyClick(box, Qt::Key_Escape); break;
        default: box->windowHandle()->close(); break;
        }
        if (box->isVisible()) {
            fail(QStringLiteral("the warning did not close"));
            box->done(QMessageBox::Ok);
        }
    }

    /// What the tutorial runs, for the rules.
    Script script_;
    WindowDriver driver_;
    Dice dice_;
    QStringList log_;
    bool closedDuringDisplayTime_ = false;
    bool sawWarning_ = false;
    int inputs_ = 0;
    int closeAt_;
};

} // namespace

class TestRandomUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qtTestHandler = qInstallMessageHandler(recordWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(qtTestHandler); }

    void warningsAreCaught()
    {
        programWarnings.clear();
        qWarning("QWidget::repaint: Recursive repaint detected");
        qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
        QCOMPARE(
            programWarnings, QStringList{QStringLiteral("QWidget::repaint: Recursive repaint detected")});
        programWarnings.clear();
    }

    void closingStopsEveryTimer_data()
    {
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("running");
        QTest::newRow("during a display time") << false
                                               << QStringList{"OK", "VERDER", "JA", "JA", "1", "JA", "1",
                                                      "NZ", "JA", "4", "\u2665", "+", "1", "JA"}
                                               << "LCDTimer";
        QTest::newRow("during the power-off countdown") << true << QStringList{"OK"} << "AutoPoweroffTimer";
    }

    void closingStopsEveryTimer()
    {
        // Found by the random runs: a closed window went on ticking, so a
        // display time could end, or the warning come up, after the user
        // had closed it.
        QFETCH(bool, countdown);
        QFETCH(QStringList, actions);
        QFETCH(QString, running);
        const auto made = countdown ? std::make_unique<WindowDriver>(countdownScript())
                                    : std::make_unique<WindowDriver>();
        WindowDriver& driver = *made;
        for (const QString& action : actions)
            QVERIFY(driver.act(action));
        QVERIFY(driver.window().findChild<QTimer*>(running)->isActive());
        driver.handle()->close();
        QVERIFY(!driver.window().isVisible());
        for (const QString& name : timerNames)
            QVERIFY2(!driver.window().findChild<QTimer*>(name)->isActive(), qPrintable(name));
        for (Timer timer : AllTimers)
            QVERIFY(!driver.window().widgets().isTimerEnabled(timer));
    }

    void randomUseBreaksNothing_data()
    {
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<unsigned>("firstSeed");
        QTest::addColumn<int>("runs");
        QTest::newRow("the round") << false << 1U << 100;
        QTest::newRow("a power-off countdown") << true << 1001U << 60;
    }

    void randomUseBreaksNothing()
    {
        QFETCH(bool, countdown);
        QFETCH(unsigned, firstSeed);
        QFETCH(int, runs);
        constexpr int runLength = 1200;
        int closedDuringDisplayTime = 0;
        int warnings = 0;
        for (unsigned seed = firstSeed; seed < firstSeed + static_cast<unsigned>(runs); ++seed) {
            programWarnings.clear();
            auto user = std::make_unique<RandomUser>(seed, countdown, runLength);
            for (int i = 0; i < runLength && !user->broken() && !user->closed(); ++i)
                user->step();
            const bool broken = user->broken();
            const QString log = user->log();
            closedDuringDisplayTime += user->closedDuringDisplayTime() ? 1 : 0;
            warnings += user->sawWarning() ? 1 : 0;
            user.reset();
            QCoreApplication::processEvents();
            QVERIFY2(!broken, qPrintable(log));
            QVERIFY2(programWarnings.isEmpty(),
                qPrintable(programWarnings.join('\n') + QStringLiteral("\n") + log));
        }
        // The runs reached the moments that matter most.
        if (countdown)
            QVERIFY(warnings > 0);
        else
            QVERIFY(closedDuringDisplayTime > 0);
    }
};

QTEST_MAIN(TestRandomUse)
#include "test_window_random_use.moc"
