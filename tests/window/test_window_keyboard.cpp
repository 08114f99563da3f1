// The window worked by keyboard alone, through Qt's event routing: the whole
// round from the welcome to the program's end, the character of every key,
// the tab order, where focus goes as the steps change the keys, and the
// focus ring beneath the flash.

#include "key_region.h"
#include "terminal_picture.h"
#include "window_driver.h"

#include "tutorial/kept_round.h"
#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>

#include <QTest>
#include <QTimer>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

/// One keystroke (a character, or "Enter", "Space", "Tab", "Backtab"), or
/// "time" for the end of a screen message's display time; the step it
/// leads to and the widget that then has the focus.
struct Stroke {
    // One of the names above or a single character. The separator of the rows cannot itself be
    // typed this way.
    QString keys;
    int step = 0;
    // The object name of the widget, such as "ConfirmButton", not the label on the key.
    QString focus;

    static Stroke parse(const QString& row)
    {
        const QStringList fields = row.split(QLatin1Char('|'));
        return {fields.value(0), fields.value(1).toInt(), fields.value(2)};
    }
};

void type(WindowDriver& driver, const QString& keys)
{
    // The named keys are tried first; of any other text only the first character is typed, so the
    // text must not be empty. All keystrokes go to the window's handle, and Qt decides from the
    // focus which widget gets them.
    if (keys == QLatin1String("Enter"))
        QTest::keyClick(driver.handle(), Qt::Key_Return);
    else if (keys == QLatin1String("Space"))
        QTest::keyClick(driver.handle(), Qt::Key_Space);
    else if (keys == QLatin1String("Tab"))
        QTest::keyClick(driver.handle(), Qt::Key_Tab);
    else if (keys == QLatin1String("Backtab"))
        QTest::keyClick(driver.handle(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(driver.handle(), keys.at(0).toLatin1());
}

/// Types `rows` and checks the step and the focus after each; returns
/// false (with the test failed) at the first difference.
bool typeRows(WindowDriver& driver, const QStringList& rows)
{
    for (const QString& row : rows) {
        const Stroke stroke = Stroke::parse(row);
        if (stroke.keys == QLatin1String("time")) {
            if (!driver.clock().fire(QStringLiteral("LCDTimer")))
                return false;
        } else {
            type(driver, stroke.keys);
        }
        const QWidget* focus = QApplication::focusWidget();
        QString problem;
        if (driver.step() != stroke.step)
            problem = QStringLiteral("step %1").arg(driver.step());
        else if (!focus)
            problem = QStringLiteral("no focus");
        else if (focus->objectName() != stroke.focus)
            problem = QStringLiteral("focus on %1").arg(focus->objectName());
        else if (!focus->isEnabled() || !focus->isVisible())
            problem = QStringLiteral("focus on a widget that cannot take a key");
        if (!problem.isEmpty()) {
            QTest::qFail(qPrintable(row + QLatin1String(": ") + problem), __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

// Where a single key is asked for, focus is on it and Enter or Space
// presses it; elsewhere the key's character does.
const QStringList welcomeToBoardOne{
    "Enter|0|VerderButton",
    "Space|1|ConfirmButton",
    "Enter|2|ConfirmButton",
    "Enter|3|OneButton",
    "Space|4|ConfirmButton",
    "j|5|OneButton",
    "1|6|NZButton",
    "z|7|ConfirmButton",
    "j|8|FourButton",
    "4|9|HeartButton",
    "h|10|PlusButton",
    "+|11|OneButton",
    "1|12|ConfirmButton",
    "j|13|LCDText",
    "time|14|ConfirmButton",
    "J|15|LCDText",
    "time|15|VerderButton",
};

// While a message is shown no key is enabled and the focus rests on LCDText. When its time is up
// the focus goes to the key asked for next, as in "j|26|LCDText" followed by
// "time|27|ConfirmButton".
const QStringList boardTwo{
    "Enter|16|TwoButton",
    "2|17|ConfirmButton",
    "j|18|TwoButton",
    "2|19|OWButton",
    "o|20|ConfirmButton",
    "j|21|SixButton",
    "6|22|ClubButton",
    "k|23|DoubletButton",
    "d|24|ContractButton",
    "c|25|ConfirmButton",
    "j|26|LCDText",
    "time|27|ConfirmButton",
    "j|28|LCDText",
    "time|28|VerderButton",
};

// Takes the same two corrections as a user with a mouse would: "n" at step 31 for the wrong board
// number and at step 38 for the wrong direction. Both times NEE has the focus already, being the
// only enabled key.
const QStringList boardThree{
    "Enter|29|ConfirmButton",
    "j|30|TwoButton",
    "2|31|CancelButton",
    "n|32|ThreeButton",
    "3|33|ConfirmButton",
    "j|34|OneButton",
    "1|35|OWButton",
    "o|36|ConfirmButton",
    "j|37|LCDText",
    "time|38|CancelButton",
    "n|39|NZButton",
    "z|40|ConfirmButton",
    "j|41|ThreeButton",
    "3|42|SpadeButton",
    "s|43|MinusButton",
    "-|44|TwoButton",
    "2|45|ConfirmButton",
    "j|46|LCDText",
    "time|47|ConfirmButton",
    "j|48|LCDText",
    "time|48|VerderButton",
};

// The board number is chosen by moving along the keys: Tab to 2, and back.
const QStringList boardFour{
    "Enter|49|VerderButton",
    "Space|50|ConfirmButton",
    "Enter|51|OneButton",
    "Tab|51|TwoButton",
    "Tab|51|ThreeButton",
    "Backtab|51|TwoButton",
    "Space|52|ConfirmButton",
    "j|53|FourButton",
    "Enter|54|ConfirmButton",
    "j|55|OneButton",
    "2|56|NZButton",
    "o|57|ConfirmButton",
    "j|59|FiveButton",
    "5|60|ClubButton",
    "k|61|PlusButton",
    "+|62|OneButton",
    "1|63|ConfirmButton",
    "j|64|LCDText",
    "time|65|ConfirmButton",
    "j|66|LCDText",
    "time|67|VerderButton",
    "Enter|68|VerderButton",
    "Enter|69|BoxOKButton",
};

/// A script of one step that waits with `keys` enabled.
Script waitingWith(KeySet keys)
{
    return scriptOf({{StepKind::Wait, "", "", keys, 0}});
}

/// A step that waits with `keys`, twice, then one that waits for VERDER:
/// the core keeps a record of the presses until the last.
Script waitingTwiceWith(KeySet keys)
{
    return scriptOf({{StepKind::Wait, "", "", keys, 0}, {StepKind::Wait, "", "", keys, 0},
        {StepKind::Wait, "", "", VerderButton, 0}});
}

/// The keys the core took, in order, as its record of the round says.
QStringList keysTaken(const WindowDriver& driver)
{
    QStringList taken;
    const std::optional<KeptRound> round = KeptRound::fromText(driver.window().session().tutorialPlace());
    if (!round)
        return taken;
    for (const KeptRound::Input& input : round->inputs) {
        if (input.kind == KeptRound::Input::Kind::Key)
            taken.append(QString::fromUtf8(keyInfo(keyAt(input.number)).name));
    }
    return taken;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // QSignalSpy can store a signal's argument only if its type is known to Qt's meta-object
    // system. The tests below read the pressed key back from the spy as a KeyCode.
    void initTestCase() { qRegisterMetaType<telvora::KeyCode>(); }

    void init()
    {
        driver_ = std::make_unique<WindowDriver>();
        // Without an active window focusWidget() is null, and each check of the focus would fail.
        QApplication::setActiveWindow(&driver_->window());
    }

    void cleanup() { driver_.reset(); }

    void wholeRound()
    {
        WindowDriver& driver = *driver_;
        QCOMPARE(QApplication::focusWidget(), driver.find(QStringLiteral("BoxOKButton")));
        // The four lists must run in this order, as each goes on from the step where the last one
        // stopped: 15, 28, 48 and finally 69 with the focus on the box's button.
        QVERIFY(typeRows(driver, welcomeToBoardOne));
        QVERIFY(typeRows(driver, boardTwo));
        QVERIFY(typeRows(driver, boardThree));
        QVERIFY(typeRows(driver, boardFour));

        // The two closing screens, and Enter on the last ends the program.
        auto* boxButton = qobject_cast<QAbstractButton*>(driver.find(QStringLiteral("BoxOKButton")));
        QCOMPARE(boxButton->text(), QStringLiteral("Verder"));
        type(driver, QStringLiteral("Enter"));
        QCOMPARE(boxButton->text(), QStringLiteral("Afsluiten"));
        // The button keeps the focus while its text changes, so a second Enter is enough to close
        // the program.
        QCOMPARE(QApplication::focusWidget(), boxButton);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Enter is typed from inside the event loop, because quitting works only while exec()
        // runs. If the window does not close, exit(1) ends the loop and the comparison with 0
        // fails.
        QTimer::singleShot(0, &driver.window(), [&driver, &lastClosed] {
            type(driver, QStringLiteral("Enter"));
            if (lastClosed.isEmpty())
                QCoreApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!driver.window().isVisible());
    }

    void keyCharacters_data()
    {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QString>("key");
        const std::initializer_list<std::pair<char, const char*>> map{{'1', "OneButton"}, {'2', "TwoButton"},
            {'3', "ThreeButton"}, {'4', "FourButton"}, {'5', "FiveButton"}, {'6', "SixButton"},
            {'7', "SevenButton"}, {'8', "EightButton"}, {'9', "NineButton"}, {'0', "ZeroButton"},
            {'+', "PlusButton"}, {'-', "MinusButton"}, {'k', "ClubButton"}, {'r', "DiamondButton"},
            {'h', "HeartButton"}, {'s', "SpadeButton"}, {'a', "SansButton"}, {'z', "NZButton"},
            {'o', "OWButton"}, {'p', "PassButton"}, {'c', "ContractButton"}, {'d', "DoubletButton"},
            {'e', "RedoubletButton"}, {'j', "ConfirmButton"}, {'n', "CancelButton"}, {'N', "CancelButton"},
            {'H', "HeartButton"}};
        // Each row is named after its character and key, such as "k presses ClubButton". The
        // capitals N and H stand beside n and h to show that case makes no difference.
        for (const auto& [typed, key] : map)
            QTest::addRow("%c presses %s", typed, key) << QChar::fromLatin1(typed) << key;
    }

    void keyCharacters()
    {
        // Every key enabled; the core's record says which one was pressed.
        QFETCH(QChar, typed);
        QFETCH(QString, key);
        openWith(waitingTwiceWith(AllKeys));
        type(*driver_, QStringLiteral("Enter"));
        type(*driver_, QString(typed));
        QCOMPARE(keysTaken(*driver_), QStringList{key});
    }

    void whenACharacterPresses_data()
    {
        // The set of keys travels through the table as its bits, and the test builds a KeySet from
        // them again.
        QTest::addColumn<quint32>("enabled");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("presses");
        // Takes out just the key under test. All others stay enabled, so a character that wrongly
        // went to a neighbour would also be counted.
        const auto allBut = [](KeyCode key) { return AllKeys.without(key).bits(); };
        QTest::newRow("an enabled key's character") << AllKeys.bits() << int(Qt::Key_J) << 0 << false << true;
        QTest::newRow("in upper case")
            << AllKeys.bits() << int(Qt::Key_J) << int(Qt::ShiftModifier) << false << true;
        QTest::newRow("a disabled key's character")
            << allBut(KeyCode::ConfirmButton) << int(Qt::Key_J) << 0 << false << false;
        QTest::newRow("a disabled digit")
            << allBut(KeyCode::SevenButton) << int(Qt::Key_7) << 0 << false << false;
        QTest::newRow("Ctrl with a key's character")
            << AllKeys.bits() << int(Qt::Key_J) << int(Qt::ControlModifier) << false << false;
        QTest::newRow("Alt with a key's character")
            << AllKeys.bits() << int(Qt::Key_1) << int(Qt::AltModifier) << false << false;
        QTest::newRow("a character of no key") << AllKeys.bits() << int(Qt::Key_X) << 0 << false << false;
        // A key held down must press once only, so the repeats that follow the first event are
        // expected to do nothing.
        QTest::newRow("a held key repeating") << AllKeys.bits() << int(Qt::Key_J) << 0 << true << false;
    }

    void whenACharacterPresses()
    {
        QFETCH(quint32, enabled);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, presses);
        openWith(waitingTwiceWith(KeySet(enabled)));
        type(*driver_, QStringLiteral("Enter"));
        // The character the key types, so that only the modifiers or the
        // repeat can keep it from pressing a key.
        const bool shifted = modifiers & Qt::ShiftModifier;
        const QString text = shifted ? QString(QChar(key)) : QString(QChar(key)).toLower();
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text, autoRepeat);
        QApplication::sendEvent(driver_->handle(), &press);
        QCOMPARE(keysTaken(*driver_).size(), presses ? 1 : 0);
    }

    void tabOrder_data()
    {
        QTest::addColumn<quint32>("enabled");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("stops");
        const quint32 someKeys = (KeySet(KeyCode::OneButton) | KeyCode::FiveButton | KeyCode::CancelButton
            | telvora::VerderButton)
                                     .bits();
        // After the keys, the round's controls beside the terminal.
        QTest::newRow("Tab: keys in keypad order, the round's controls, then the left side")
            << someKeys << "Tab"
            << QStringList{"FiveButton", "CancelButton", "PracticeStart", "RestartButton", "InstructionBox",
                   "InstructionBox2", "VerderButton", "LCDText", "OneButton"};
        QTest::newRow("Shift+Tab: the other way round")
            << someKeys << "Backtab"
            << QStringList{"LCDText", "VerderButton", "InstructionBox2", "InstructionBox", "RestartButton",
                   "PracticeStart", "CancelButton", "FiveButton", "OneButton"};
        QTest::newRow("no key and no VERDER")
            << 0U << "Tab"
            << QStringList{"PracticeStart", "RestartButton", "InstructionBox", "InstructionBox2", "LCDText"};
    }

    void tabOrder()
    {
        QFETCH(quint32, enabled);
        QFETCH(QString, keys);
        QFETCH(QStringList, stops);
        openWith(waitingWith(KeySet(enabled)));
        type(*driver_, QStringLiteral("Enter"));
        QStringList visited;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            type(*driver_, keys);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, stops);
    }

    void focusGoesBackWhereItWas()
    {
        // Amid a step the core may disable a key and enable it again: the
        // focus is off it meanwhile, and back on it, not on the first key,
        // once the step (here the press of another key) is over.
        openWith(waitingWith(NumberKeys));
        type(*driver_, QStringLiteral("Enter"));
        QWidget* seven = driver_->find(QStringLiteral("SevenButton"));
        seven->setFocus(Qt::TabFocusReason);
        // The core no longer does so within one input: the window is told
        // alone, as the core would tell it.
        driver_->window().drawing().enableKey(KeyCode::SevenButton, false);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        driver_->window().drawing().enableKey(KeyCode::SevenButton, true);
        type(*driver_, QStringLiteral("8"));
        QCOMPARE(QApplication::focusWidget(), seven);
    }

    void aFocusedPaneKeepsTheFocus()
    {
        QVERIFY(typeRows(*driver_, welcomeToBoardOne.mid(0, 3)));
        driver_->find(QStringLiteral("InstructionBox2"))->setFocus();
        type(*driver_, QStringLiteral("j"));
        QCOMPARE(driver_->step(), 3);
        QCOMPARE(QApplication::focusWidget(), driver_->find(QStringLiteral("InstructionBox2")));
    }

    void focusRing()
    {
        // JA flashes; the mouse brings the focus to it without a ring.
        QVERIFY(driver_->act(QStringLiteral("OK")));
        QVERIFY(driver_->act(QStringLiteral("VERDER")));
        auto* ja = qobject_cast<KeyRegion*>(driver_->find(QStringLiteral("ConfirmButton")));
        QCOMPARE(QApplication::focusWidget(), ja);
        QVERIFY(!ja->isFocusRingShown());
        // The key's square is translated to the window's coordinates, since the pictures below are
        // cut out of an image of the whole window.
        const QRect square(ja->mapTo(&driver_->window(), ja->square().topLeft()), ja->square().size());
        // The reference for everything that follows, taken while neither the ring nor the flash is
        // drawn.
        const QImage plain = driver_->screenImage().copy(square);

        // A key on the keyboard shows it, beneath the flash.
        type(*driver_, QStringLiteral("Tab"));
        // Tab leaves the key and Backtab returns to it, so the focus is where it was but has now
        // been brought there by the keyboard.
        type(*driver_, QStringLiteral("Backtab"));
        QCOMPARE(QApplication::focusWidget(), ja);
        QVERIFY(ja->isFocusRingShown());
        const QImage ringed = driver_->screenImage().copy(square);
        QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
        QVERIFY(ja->isLit());
        const QImage ringedLit = driver_->screenImage().copy(square);
        int ringPixels = 0;
        for (int y = 0; y < square.height(); ++y) {
            for (int x = 0; x < square.width(); ++x) {
                const QRgb under = ringed.pixel(x, y) & 0xFFFFFF;
                // Holds for every pixel, those of the ring included, which shows that the red is
                // applied over the ring and not the ring over the red. A grey of 0xA09C9F, for
                // instance, must turn into 0x5F9C9F: only the red part changes, from 160 to 95.
                QCOMPARE(ringedLit.pixel(x, y) & 0xFFFFFF, under ^ 0xFF0000);
                // True in a band of ringWidth pixels along the four edges. With a width of 2 and a
                // square of 40 that is x 0, 1, 38 and 39, and the same for y.
                const bool onRing = x < KeyRegion::ringWidth || y < KeyRegion::ringWidth
                    || x >= square.width() - KeyRegion::ringWidth
                    || y >= square.height() - KeyRegion::ringWidth;
                // Inside the band a pixel may differ from the plain picture and is counted;
                // anywhere else the ring must have changed nothing.
                if (!onRing)
                    QCOMPARE(under, plain.pixel(x, y) & 0xFFFFFF);
                else if (under != (plain.pixel(x, y) & 0xFFFFFF))
                    ++ringPixels;
            }
        }
        // An unbroken line one pixel thick around a square of side n has 4n - 4 pixels, 156 for a
        // side of 40, against the 80 asked for here. The margin allows for ring pixels that happen
        // to match what lay beneath them.
        QVERIFY2(ringPixels > square.width() * 2, qPrintable(QString::number(ringPixels)));

        // A mouse press takes the ring away again; the key keeps the focus.
        driver_->clickAt(driver_->centreOf(QStringLiteral("picInfo")));
        QCOMPARE(QApplication::focusWidget(), ja);
        QVERIFY(!ja->isFocusRingShown());
        // The second firing puts the flash out, so that the last picture can be compared with the
        // first, pixel for pixel and the edge band included.
        QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
        QCOMPARE(driver_->screenImage().copy(square), plain);
    }

private:
    /// A window whose tutorial runs `script` instead of the round.
    void openWith(Script script)
    {
        driver_.reset();
        driver_ = std::make_unique<WindowDriver>(std::move(script));
        QApplication::setActiveWindow(&driver_->window());
    }

    TerminalPicture* picture() const
    {
        // The cast gives null if the widget found is not a TerminalPicture, and a spy on it would
        // then record nothing.
        return qobject_cast<TerminalPicture*>(driver_->find(QStringLiteral("TelvoraPicture")));
    }

    // Made anew by init() and destroyed by cleanup(), so neither script nor focus carries over
    // from one data row to the next.
    std::unique_ptr<WindowDriver> driver_;
};

QTEST_MAIN(TestKeyboard)
#include "test_window_keyboard.moc"
