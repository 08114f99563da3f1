// Which key a mouse press reaches: overlapping regions, disabled regions,
// every mouse button, double clicks, the info box over the keys, and the
// hints shown when hovering.

#include "terminal_picture.h"
#include "window_driver.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

// Drives a tutorial window with real mouse and help events at points given in layout pixels, then
// checks which key the picture reports, how far the tutorial has moved and which hint shows. Most
// tests are tables: a row names the enabled keys, which become a key set, a script of waiting
// steps and a fresh window running it. The order matters: open the window, act on OK to leave the
// welcome, fit the layout at scale one, and only then translate points and send events. The tests
// share the current driver and a pointer to the picture inside its window, and both change
// whenever a window is opened.
Q_DECLARE_METATYPE(telvora::KeyCode)

namespace {

// Tries each code from FirstKey to LastKey, both included, and joins the keys whose name is in the
// list. A name that matches no key is silently passed over, so a misspelt one just yields a
// smaller set; an empty list yields the empty set.
KeySet keysNamed(const QStringList& names)
{
    KeySet keys;
    for (int code = FirstKey; code <= LastKey; ++code) {
        if (names.contains(QString::fromUtf8(keyInfo(keyAt(code)).name)))
            keys = keys | KeySet(keyAt(code));
    }
    return keys;
}

/// Waiting steps: each enables its keys and goes on at any press.
Script waitingSteps(KeySet first, KeySet second = {})
{
    // The third step enables nothing. It gives a second press somewhere to go, so step() can read
    // 2 after a double click.
    return scriptOf({{StepKind::Wait, "", "", first, 0}, {StepKind::Wait, "", "", second, 0},
        {StepKind::Wait, "", "", KeySet{}, 0}});
}

// Called just before a help event is sent, so that QToolTip::isVisible() then answers for that
// event and not for a tip left by an earlier row.
void hideToolTips()
{
    // A hidden tip lingers until its fade-out timer runs; put it away now.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // QTipLabel is private to Qt, so it can only be recognised by its class name.
        if (widget->inherits("QTipLabel"))
            widget->hide();
    }
}

} // namespace

// Qt Test runs each private slot as a test, once per row of its _data function, with init and
// cleanup around every row. No row therefore sees the steps or presses of another.
class TestKeyRouting : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // This window runs the default script. The welcome screen test uses it as it is; the tests
        // that need their own steps replace it through openWith.
        driver_ = std::make_unique<WindowDriver>();
        picture_ = driver_->window().findChild<TerminalPicture*>(QStringLiteral("TelvoraPicture"));
        QVERIFY(picture_);
    }

    void cleanup()
    {
        // The picture belongs to the driver's window, so the pointer is cleared before that window
        // goes.
        picture_ = nullptr;
        driver_.reset();
    }

    void press_data()
    {
        QTest::addColumn<QStringList>("enabledKeys");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Qt::MouseButton>("button");
        // An empty string means that the press must reach no key.
        QTest::addColumn<QString>("pressed");

        const QStringList clubAndOne{"ClubButton", "OneButton"};
        // A point inside both regions, where OneButton lies above ClubButton. The four rows run
        // through every combination of the two being enabled.
        const QPoint clubOneStrip(400, 233);
        QTest::newRow("strip, both enabled: the upper")
            << clubAndOne << clubOneStrip << Qt::LeftButton << "OneButton";
        QTest::newRow("strip, upper disabled: the lower")
            << QStringList{"ClubButton"} << clubOneStrip << Qt::LeftButton << "ClubButton";
        QTest::newRow("strip, lower disabled: the upper")
            << QStringList{"OneButton"} << clubOneStrip << Qt::LeftButton << "OneButton";
        // TwoButton keeps the step from being without keys, so the empty result comes from the
        // place pressed.
        QTest::newRow("strip, both disabled: none")
            << QStringList{"TwoButton"} << clubOneStrip << Qt::LeftButton << "";

        const QPoint eightZeroStrip(440, 339);
        QTest::newRow("rows 338-340, both enabled: the upper")
            << QStringList{"EightButton", "ZeroButton"} << eightZeroStrip << Qt::LeftButton << "ZeroButton";
        QTest::newRow("rows 338-340, upper disabled: the lower")
            << QStringList{"EightButton"} << eightZeroStrip << Qt::LeftButton << "EightButton";

        const QPoint sixFiveColumn(457, 285);
        QTest::newRow("column 457, both enabled: the upper")
            << QStringList{"FiveButton", "SixButton"} << sixFiveColumn << Qt::LeftButton << "SixButton";
        QTest::newRow("column 457, upper disabled: the lower")
            << QStringList{"FiveButton"} << sixFiveColumn << Qt::LeftButton << "FiveButton";

        // PAS and the diamond, which the tutorial never asks for, take a
        // press like any enabled key.
        QTest::newRow("PAS under a disabled region")
            << QStringList{"PassButton"} << QPoint(510, 304) << Qt::LeftButton << "PassButton";
        // The same point as the row before; enabling the region above PAS is enough to take the
        // press from it.
        QTest::newRow("PAS under an enabled region")
            << QStringList{"PassButton", "RedoubletButton"} << QPoint(510, 304) << Qt::LeftButton
            << "RedoubletButton";
        QTest::newRow("the diamond under a disabled region")
            << QStringList{"DiamondButton"} << QPoint(438, 233) << Qt::LeftButton << "DiamondButton";

        QTest::newRow("centre, left button")
            << QStringList{"NZButton"} << QPoint(404, 357) << Qt::LeftButton << "NZButton";
        QTest::newRow("centre, right button")
            << QStringList{"NZButton"} << QPoint(404, 357) << Qt::RightButton << "NZButton";
        QTest::newRow("centre, middle button")
            << QStringList{"NZButton"} << QPoint(404, 357) << Qt::MiddleButton << "NZButton";
        // NZ is 37 x 40: its drawn square leaves out its top row.
        QTest::newRow("inside the rectangle, outside the square")
            << QStringList{"NZButton"} << QPoint(404, 338) << Qt::LeftButton << "NZButton";
        QTest::newRow("bottom-right pixel")
            << QStringList{"ConfirmButton"} << QPoint(564, 376) << Qt::LeftButton << "ConfirmButton";
        // Column 565 is the first one past the region, whose last column, 564, still takes a press
        // in the row above.
        QTest::newRow("just outside the rectangle")
            << QStringList{"ConfirmButton"} << QPoint(565, 360) << Qt::LeftButton << "";
        QTest::newRow("disabled region alone: the picture")
            << QStringList{"OneButton"} << QPoint(475, 250) << Qt::LeftButton << "";
        QTest::newRow("picture outside every region")
            << QStringList{"ClubButton"} << QPoint(470, 150) << Qt::LeftButton << "";
        QTest::newRow("the display over the picture")
            << QStringList{"ClubButton"} << QPoint(470, 80) << Qt::LeftButton << "";
    }

    void press()
    {
        QFETCH(QStringList, enabledKeys);
        QFETCH(QPoint, point);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, pressed);

        openWith(waitingSteps(keysNamed(enabledKeys)));
        QVERIFY(driver_->act(QStringLiteral("OK")));
        QCOMPARE(driver_->step(), 0);
        // The layout's own pixels, beside the round's controls.
        QVERIFY(driver_->fitLayoutAtScaleOne());

        // The spy has to be made after openWith, which replaces the picture it listens to.
        QSignalSpy presses(picture_, &TerminalPicture::keyPressed);
        driver_->clickAt(driver_->fromLayout(point), button);

        QStringList reached;
        for (const QList<QVariant>& arguments : presses)
            reached.append(QString::fromUtf8(keyInfo(arguments.at(0).value<KeyCode>()).name));
        // Comparing the whole list also catches one press reported twice or by two keys.
        QCOMPARE(reached, pressed.isEmpty() ? QStringList() : QStringList{pressed});
        // A key the step offers moves the tutorial on.
        QCOMPARE(driver_->step(), pressed.isEmpty() ? 0 : 1);
    }

    void doubleClick_data()
    {
        QTest::addColumn<QStringList>("enabledFirst");
        QTest::addColumn<QStringList>("enabledSecond");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QStringList>("pressed");

        QTest::newRow("key stays enabled: two presses")
            << QStringList{"SevenButton"} << QStringList{"SevenButton"} << QPoint(404, 320)
            << QStringList{"SevenButton", "SevenButton"};
        // The first press leads to step 1, which enables nothing, so the second half of the double
        // click finds no key and the tutorial stays there.
        QTest::newRow("first press disables the key: one press")
            << QStringList{"SevenButton"} << QStringList{} << QPoint(404, 320) << QStringList{"SevenButton"};
        // Both halves land on the same point. Step 0 gives the first to OneButton; step 1 enables
        // only ClubButton, so the second falls through to it and the tutorial ends at step 2.
        QTest::newRow("second press routed afresh")
            << QStringList{"ClubButton", "OneButton"} << QStringList{"ClubButton"} << QPoint(400, 233)
            << QStringList{"OneButton", "ClubButton"};
    }

    void doubleClick()
    {
        QFETCH(QStringList, enabledFirst);
        QFETCH(QStringList, enabledSecond);
        QFETCH(QPoint, point);
        QFETCH(QStringList, pressed);

        openWith(waitingSteps(keysNamed(enabledFirst), keysNamed(enabledSecond)));
        QVERIFY(driver_->act(QStringLiteral("OK")));
        QVERIFY(driver_->fitLayoutAtScaleOne());

        QSignalSpy presses(picture_, &TerminalPicture::keyPressed);
        driver_->doubleClickAt(driver_->fromLayout(point));

        QStringList reached;
        for (const QList<QVariant>& arguments : presses)
            reached.append(QString::fromUtf8(keyInfo(arguments.at(0).value<KeyCode>()).name));
        QCOMPARE(reached, pressed);
        // Each accepted press moves on one step from step 0, so the step equals the number of
        // presses.
        QCOMPARE(driver_->step(), pressed.size());
    }

    void infoBoxCoversTheKeys()
    {
        // A closing text shown while every key is enabled.
        openWith(scriptOf({{StepKind::FinalInfo, "Tot ziens", "", AllKeys, 0}}));
        QVERIFY(driver_->act(QStringLiteral("OK")));
        // This check and the next keep the test from passing for the wrong reason: the box really
        // shows, and a key under it is enabled.
        QVERIFY(driver_->find(QStringLiteral("InfoBox"))->isVisible());
        QVERIFY(driver_->find(QStringLiteral("OneButton"))->isEnabled());

        QSignalSpy presses(picture_, &TerminalPicture::keyPressed);
        for (int code = FirstKey; code <= LastKey; ++code)
            driver_->clickAt(driver_->centreOf(QString::fromUtf8(keyInfo(keyAt(code)).name)));
        QCOMPARE(presses.count(), 0);
        QCOMPARE(driver_->step(), 0);
    }

    // Uses the window from init without acting on OK, so the tutorial has not begun and step()
    // stays at -1.
    void welcomeScreenTakesNoPress()
    {
        QSignalSpy presses(picture_, &TerminalPicture::keyPressed);
        for (int code = FirstKey; code <= LastKey; ++code)
            driver_->clickAt(driver_->centreOf(QString::fromUtf8(keyInfo(keyAt(code)).name)));
        QCOMPARE(presses.count(), 0);
        QCOMPARE(driver_->step(), -1);
    }

    void hint_data()
    {
        QTest::addColumn<QStringList>("enabledKeys");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("hint");

        QTest::newRow("disabled region") << QStringList{} << QPoint(404, 357) << "Noord-Zuid";
        QTest::newRow("enabled region") << QStringList{"NZButton"} << QPoint(404, 357) << "Noord-Zuid";
        QTest::newRow("PAS") << QStringList{} << QPoint(511, 287) << "Pas";
        // Hints ignore which keys are enabled: a press here would reach ClubButton, yet the tip is
        // that of OneButton, the disabled region on top.
        QTest::newRow("strip: the upper region's hint, disabled")
            << QStringList{"ClubButton"} << QPoint(400, 233) << "1";
        QTest::newRow("long hint") << QStringList{} << QPoint(510, 358) << "Annuleren/corrigeren";
        QTest::newRow("picture outside every region") << QStringList{} << QPoint(470, 150) << "";
        QTest::newRow("picture's casing") << QStringList{} << QPoint(360, 300) << "";
        QTest::newRow("the display") << QStringList{} << QPoint(470, 80) << "";
        QTest::newRow("instruction pane") << QStringList{} << QPoint(150, 150) << "";
    }

    void hint()
    {
        QFETCH(QStringList, enabledKeys);
        QFETCH(QPoint, point);
        QFETCH(QString, hint);

        openWith(waitingSteps(keysNamed(enabledKeys)));
        QVERIFY(driver_->act(QStringLiteral("OK")));
        QVERIFY(driver_->fitLayoutAtScaleOne());
        hideToolTips();

        // What Qt sends once the pointer has rested: a help event to the
        // widget under it that takes mouse events.
        const QPoint inWindow = driver_->fromLayout(point);
        QWidget* target = driver_->window().childAt(inWindow);
        QVERIFY(target);
        const QPoint local = target->mapFrom(&driver_->window(), inWindow);
        QHelpEvent rest(QEvent::ToolTip, local, target->mapToGlobal(local));
        // sendEvent returns only after the event has been handled, so the tip can be checked at
        // once.
        QApplication::sendEvent(target, &rest);

        QCOMPARE(QToolTip::isVisible(), !hint.isEmpty());
        if (!hint.isEmpty())
            QCOMPARE(QToolTip::text(), hint);
    }

private:
    /// A window whose tutorial runs `script` instead of the round.
    void openWith(Script script)
    {
        // Destroys the old window before the new one is built; assigning alone would have both
        // alive for a moment. Until the lookup below, picture_ still points into the old window.
        driver_.reset();
        driver_ = std::make_unique<WindowDriver>(std::move(script));
        picture_ = driver_->window().findChild<TerminalPicture*>(QStringLiteral("TelvoraPicture"));
        QVERIFY(picture_);
    }

    std::unique_ptr<WindowDriver> driver_;
    TerminalPicture* picture_ = nullptr;
};

// Supplies a main that creates the application object before running the tests. The moc file is
// included because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestKeyRouting)
#include "test_window_routing.moc"
