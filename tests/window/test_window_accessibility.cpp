// What assistive technology finds in the window, asked as a screen reader
// asks Qt: the keys as push buttons with their Dutch names, hints, states and
// press actions; the screen as one text, with the events that tell its
// changes and none for the cursor's blink; the panes, the two push buttons
// and the warning box.

#include "lcd_cells.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <vector>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

/// An event as assistive technology received it.
struct Told {
    QAccessible::Event type;
    QString object;
    // Filled for StateChanged alone. A set bit says that this state changed, not what it changed
    // to: `disabled` is set for a key that became enabled as well as for one that became disabled.
    QAccessible::State changed;
    // The two texts are filled for TextUpdated alone and stay empty for other events, TextInserted
    // and TextRemoved included.
    QString removed;
    QString inserted;
};

// Grows with the events `tell` receives until a test clears it, so a test that counts events
// clears it after its preparing steps and before the step it is about. It is global because the
// update handler is a plain function without a context argument.
std::vector<Told> told;

// Update handler that Qt calls for each accessibility event it tells. The event is valid only
// during the call, so what the tests need is copied into an entry instead of keeping the pointer.
void tell(QAccessibleEvent* event)
{
    // An event need not carry an object; its name is then empty, and toldAbout() does not find it
    // under a widget's name.
    Told entry{event->type(), event->object() ? event->object()->objectName() : QString(), {}, {}, {}};
    if (event->type() == QAccessible::StateChanged)
        entry.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    // The type decides the class of the event, so the cast is made only after the type is checked.
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        entry.removed = update->textRemoved();
        entry.inserted = update->textInserted();
    }
    told.push_back(entry);
}

/// The events of `type` told about `object`.
std::vector<Told> toldAbout(const QString& object, QAccessible::Event type)
{
    // Copies in the order they were told, so the result stays valid when `told` is cleared
    // afterwards.
    std::vector<Told> found;
    for (const Told& entry : told) {
        if (entry.object == object && entry.type == type)
            found.push_back(entry);
    }
    return found;
}

// The object names of the 25 keys. Their order matters: keyStates() gathers the enabled keys in
// this order and compares lists, so the digits run from 1 to 9 with 0 after them, and NEE comes
// last.
const QStringList allKeys{"ClubButton", "DiamondButton", "HeartButton", "SpadeButton", "SansButton",
    "OneButton", "TwoButton", "ThreeButton", "FourButton", "FiveButton", "SixButton", "SevenButton",
    "EightButton", "NineButton", "ZeroButton", "NZButton", "OWButton", "PlusButton", "MinusButton",
    "PassButton", "ContractButton", "DoubletButton", "RedoubletButton", "ConfirmButton", "CancelButton"};

// Object name of the widget that carries the whole text of the screen. The driver's screenLines()
// is something else: it gives the lines as drawn, with the cursor, such as "SPEL: 1_".
const QString screenLines = QStringLiteral("LCDText");

/// The round from the welcome to the result of board 1.
const QStringList boardOne{
    "OK", "VERDER", "JA", "JA", "1", "JA", "1", "NZ", "JA", "4", "♥", "+", "1", "JA", "time"};

// Reads the whole text from offset 0 to the character count. Without a text interface it returns a
// marker that matches no expected text, so the comparison fails with a readable message instead of
// a null pointer being followed.
QString allText(QAccessibleInterface* iface)
{
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text interface)");
}

} // namespace

// Qt Test runs the private slots: a slot ending in _data fills a table, and the slot of the same
// name without the ending runs once for each row. init() and cleanup() surround every row, so each
// starts from a new window at the welcome and no row depends on another.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before any window exists, and the handler stays in place for all tests.
        QAccessible::installUpdateHandler(tell);
        // Qt tells assistive technology nothing until a bridge to it is up:
        // offscreen never, on a desktop once the accessibility bus answers.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), patienceMs);
    }

    void init()
    {
        // The window is built first and the list cleared after it, so that events told while it is
        // built do not count in the test.
        driver_ = std::make_unique<WindowDriver>();
        told.clear();
    }

    // The window goes after each row, and with it the widgets and the accessible interfaces the
    // test asked for.
    void cleanup() { driver_.reset(); }

    // One row for each kind of key. The name is what a reader speaks, the description is the hint,
    // and the shortcut is the one key binding expected of the press action.
    void keyNames_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("JA") << "ConfirmButton"
                            << "JA"
                            << "Bevestigen"
                            << "j";
        QTest::newRow("NEE") << "CancelButton"
                             << "NEE"
                             << "Annuleren/corrigeren"
                             << "n";
        QTest::newRow("a digit") << "FourButton"
                                 << "4"
                                 << "4"
                                 << "4";
        // Abbreviations are named by the words a player says.
        QTest::newRow("a direction") << "NZButton"
                                     << "Noord-Zuid"
                                     << "Noord-Zuid"
                                     << "z";
        // The widget shows a suit sign, and boardOne presses it as "♥"; assistive technology gets
        // the word instead.
        QTest::newRow("a suit, by its word") << "HeartButton"
                                             << "Harten"
                                             << "Harten"
                                             << "h";
        QTest::newRow("no trump") << "SansButton"
                                  << "Sans atout"
                                  << "Sans atout"
                                  << "a";
        // Here name and hint differ: the sign itself is the name and the word is the hint.
        QTest::newRow("minus") << "MinusButton"
                               << "-"
                               << "Min"
                               << "-";
        QTest::newRow("redouble") << "RedoubletButton"
                                  << "Redoublet"
                                  << "Redoublet"
                                  << "e";
    }

    // Compares the name as it is, without trimming, so a blank before or after it fails here.
    // pushButtons() trims the name and would not notice.
    void verderIsNamedWithoutItsBlank()
    {
        QAccessibleInterface* verder
            = QAccessible::queryAccessibleInterface(driver_->find(QStringLiteral("VerderButton")));
        QCOMPARE(verder->text(QAccessible::Name), QStringLiteral("Verder"));
        QCOMPARE(verder->text(QAccessible::Description), QStringLiteral("Naar de volgende stap"));
    }

    void aStepIsTold_data()
    {
        // How many actions of boardOne to run; the last of them is the step under test. With 3,
        // "OK" and "VERDER" prepare and the first "JA" is examined.
        QTest::addColumn<int>("actions");
        QTest::addColumn<QString>("focus");
        // Parts that must occur in the spoken words in this order. Other words may stand between
        // them.
        QTest::addColumn<QStringList>("told");
        // The terminal is switched on: the focus stays on JA, and a
        // notification, which a screen reader speaks as it shows, tells the
        // new prompt and the screen.
        QTest::newRow("focus stays")
            << 3 << "ConfirmButton"
            << QStringList{"De Telvora staat nu aan", "Druk op JA om te beginnen met de invoer",
                   "Scherm: ronde 1, spellen 1 tot en met 4; Noord-Zuid: paar 1, Oost-West: paar 2"};
        // The focus moves on to the key asked for, whose description tells
        // the step as it takes the focus.
        QTest::newRow("focus moves") << 4 << "OneButton"
                                     << QStringList{"Druk op 1 voor het spelnummer", "Scherm: spel; paar"};
        QTest::newRow("a direction in words")
            << 7 << "NZButton"
            << QStringList{"Druk op Noord-Zuid voor de richting", "Scherm: spel 1; paar 1"};
    }

    // Compares the focus before and after the last action to know where the step is told: in the
    // description of the key that takes the focus, or in the name of the notification when the
    // focus stays. It reads these texts directly and needs no events, so it does not depend on an
    // active bridge.
    void aStepIsTold()
    {
        QFETCH(int, actions);
        QFETCH(QString, focus);
        // Hides the global list of the same name inside this test: here `told` is the expected
        // parts of the row.
        QFETCH(QStringList, told);
        // A desktop activates the window when it gets to it: waited for, so
        // that the activation and its focus events do not come in the middle
        // of the steps.
        driver_->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&driver_->window(), patienceMs));
        for (const QString& action : boardOne.mid(0, actions - 1))
            QVERIFY(driver_->act(action));
        // Taken after the preparing actions and just before the last one, so that a focus move
        // made by an earlier step is not mistaken for one made by this step.
        QWidget* before = driver_->window().focusWidget();
        QVERIFY(driver_->act(boardOne.at(actions - 1)));
        QWidget* focused = driver_->window().focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), focus);
        QWidget* notice = driver_->window().findChild<QWidget*>(QStringLiteral("StepNotice"));
        QVERIFY(notice);
        // Assumes that the focus moved; the branch below replaces both the teller and the text to
        // ask for when it did not.
        QAccessibleInterface* teller = QAccessible::queryAccessibleInterface(focused);
        QAccessible::Text what = QAccessible::Description;
        // A key that keeps the focus gives a reader no reason to read its description again, so
        // the step has to come from the notification, which must also be visible.
        if (focused == before) {
            teller = QAccessible::queryAccessibleInterface(notice);
            what = QAccessible::Name;
            QCOMPARE(teller->role(), QAccessible::Notification);
            QVERIFY(notice->isVisible());
        }
        const QString words = teller->text(what);
        // Each search starts where the last part ended, so parts in the wrong order fail. "Druk op
        // 1 voor het spelnummer" has 29 characters: found at 0, it makes the search for "Scherm:
        // spel; paar" start at 29.
        qsizetype from = 0;
        for (const QString& part : told) {
            const qsizetype at = words.indexOf(part, from);
            QVERIFY2(at >= 0,
                qPrintable(QStringLiteral("\"%1\" after %2 in \"%3\"").arg(part).arg(from).arg(words)));
            from = at + part.size();
        }
        // A key told before has its hint back.
        const auto* ja
            = QAccessible::queryAccessibleInterface(driver_->find(QStringLiteral("ConfirmButton")));
        // Left out when JA itself has the focus, as in the first row, where this test makes no
        // claim about its description.
        if (focus != QLatin1String("ConfirmButton"))
            QCOMPARE(ja->text(QAccessible::Description), QStringLiteral("Bevestigen"));
    }

    // Asks for a key as a screen reader does, through its accessible interface, and checks role,
    // texts, shortcut and place against the row.
    void keyNames()
    {
        QFETCH(QString, region);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, shortcut);
        QAccessibleInterface* key = QAccessible::queryAccessibleInterface(driver_->find(region));
        QVERIFY(key);
        QCOMPARE(key->role(), QAccessible::Button);
        QCOMPARE(key->text(QAccessible::Name), name);
        QCOMPARE(key->text(QAccessible::Description), description);
        QAccessibleActionInterface* actions = key->actionInterface();
        QVERIFY(actions);
        // Comparing the whole list also fails when the key has a second binding.
        QCOMPARE(
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{shortcut});
        // Found where a screen reader looks: among the picture's children,
        // at the key's place.
        QAccessibleInterface* picture
            = QAccessible::queryAccessibleInterface(driver_->find(QStringLiteral("TelvoraPicture")));
        // indexOfChild() gives -1 for an interface that is not among the children.
        QVERIFY(picture->indexOfChild(key) >= 0);
        // The accessible rectangle is in screen coordinates, so the widget's centre is mapped to
        // the screen before the two are compared.
        QCOMPARE(
            key->rect().center(), driver_->find(region)->mapToGlobal(driver_->find(region)->rect().center()));
    }

    // Covers all keys where keyNames() takes samples: the hint must equal the tooltip, whatever
    // its words, and no two keys may share a name.
    void everyKeyHasItsOwnNameAndTheHintOfItsTooltip()
    {
        QStringList names;
        for (const QString& region : allKeys) {
            const QWidget* widget = driver_->find(region);
            QAccessibleInterface* key = QAccessible::queryAccessibleInterface(driver_->find(region));
            QCOMPARE(key->role(), QAccessible::Button);
            QCOMPARE(key->text(QAccessible::Description), widget->toolTip());
            names.append(key->text(QAccessible::Name));
        }
        // Two keys with the same name would leave 24 of the 25 names, and the size comparison
        // would fail.
        names.removeDuplicates();
        QCOMPARE(names.size(), allKeys.size());
        // Needed beside the size check: a single key without a name is still unique and would pass
        // it.
        QVERIFY(!names.contains(QString()));
    }

    void keyStates_data()
    {
        QTest::addColumn<QStringList>("actions");
        // The keys of a one-step script of the row's own, or 0 for the round.
        QTest::addColumn<quint32>("ownStepKeys");
        // The names of the enabled keys as assistive technology gives them, in the order of
        // allKeys.
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("welcome: no key") << QStringList{} << 0U << QStringList{};
        QTest::newRow("VERDER to press: no key") << QStringList{"OK"} << 0U << QStringList{};
        QTest::newRow("switching on: JA") << QStringList{"OK", "VERDER"} << 0U << QStringList{"JA"};
        QTest::newRow("board number: 1") << QStringList{"OK", "VERDER", "JA", "JA"} << 0U << QStringList{"1"};
        // The first 14 actions stop at the last "JA", just before "time" ends the display of the
        // contract.
        QTest::newRow("contract display time: no key") << boardOne.mid(0, 14) << 0U << QStringList{};
        // Ten digits and NEE enabled together by a script of the row's own. "OK" is still needed
        // first, to leave the welcome.
        QTest::newRow("digits and NEE")
            << QStringList{"OK"} << (NumberKeys | KeyCode::CancelButton).bits()
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "NEE"};
    }

    // Checks three views of each key against each other: whether it offers the press action, its
    // accessible disabled state and the widget's own enabled state. It then compares the names of
    // those that can be pressed with the row.
    void keyStates()
    {
        QFETCH(QStringList, actions);
        QFETCH(quint32, ownStepKeys);
        QFETCH(QStringList, enabled);
        // A row with 0 keeps the window that init() made. Otherwise that window is replaced before
        // any action runs, by one whose script has a single waiting step with these keys.
        if (ownStepKeys != 0)
            openWith(scriptOf({{StepKind::Wait, "", "", KeySet(ownStepKeys), 0}}));
        for (const QString& action : actions)
            QVERIFY(driver_->act(action));

        QStringList pressable;
        for (const QString& region : allKeys) {
            QAccessibleInterface* key = QAccessible::queryAccessibleInterface(driver_->find(region));
            // A key that cannot be pressed must not offer the press action at all, beyond being
            // marked as disabled.
            const bool canPress
                = key->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
            QCOMPARE(key->state().disabled, !canPress);
            QCOMPARE(key->state().disabled, !driver_->find(region)->isEnabled());
            if (canPress)
                pressable.append(key->text(QAccessible::Name));
        }
        QCOMPARE(pressable, enabled);
    }

    void pressAction_data()
    {
        QTest::addColumn<QString>("region");
        // The step expected after the press. The test starts at step 3, so 4 means the key was
        // taken and 3 that it was ignored.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("the enabled key enters its digit") << "OneButton" << 4 << "SPEL: 1_";
        QTest::newRow("a disabled key does nothing") << "TwoButton" << 3 << "SPEL: _";
        QTest::newRow("a disabled JA does nothing") << "ConfirmButton" << 3 << "SPEL: _";
    }

    // Presses through the accessible action and not through the driver, to show that this path
    // obeys the enabled state too. After four actions the tutorial is at step 3 and waits for "1":
    // pressing "1" gives step 4 and "SPEL: 1_", while "2" or JA leaves step 3 and "SPEL: _".
    void pressAction()
    {
        QFETCH(QString, region);
        QFETCH(int, step);
        QFETCH(QString, firstLine);
        for (const QString& action : boardOne.mid(0, 4))
            QVERIFY(driver_->act(action));
        QCOMPARE(driver_->step(), 3);
        QAccessibleInterface* key = QAccessible::queryAccessibleInterface(driver_->find(region));
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(driver_->step(), step);
        QCOMPARE(driver_->screenLines().first(), firstLine);
    }

    // Gathers the keys whose disabled state was told as changed by one step. A key told twice
    // would be listed twice and fail the comparison.
    void enabledChangesAreTold()
    {
        if (!QAccessible::isActive())
            QSKIP("Qt tells events only to an active bridge: run on a desktop with the accessibility bus");
        for (const QString& action : boardOne.mid(0, 4))
            QVERIFY(driver_->act(action));
        // Drops what the four preparing actions told, which includes state changes of keys.
        told.clear();
        QVERIFY(driver_->act(QStringLiteral("1")));
        // "1" is done with and JA confirms it; no other key changes.
        QStringList changed;
        for (const Told& entry : told) {
            // Widgets other than the keys may change state in the same step, so names outside
            // allKeys are passed over.
            if (entry.type == QAccessible::StateChanged && entry.changed.disabled
                && allKeys.contains(entry.object))
                changed.append(entry.object);
        }
        // Sorted because the order in which the keys are told does not matter; the expected list
        // is alphabetical.
        changed.sort();
        QCOMPARE(changed, QStringList({"ConfirmButton", "OneButton"}));
    }

    // What a reader gets at points along the round: words in place of signs and abbreviations, no
    // cursor, and the overlaid fields read in their place in the sentence.
    void screen_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("text");
        QTest::newRow("welcome: blank") << QStringList{} << "";
        QTest::newRow("the round's opening") << boardOne.mid(
            0, 3) << QStringLiteral("ronde 1, spellen 1 tot en met 4; Noord-Zuid: paar 1, Oost-West: paar 2");
        QTest::newRow("board number with the cursor") << boardOne.mid(0, 4) << QStringLiteral("spel; paar");
        QTest::newRow("contract level in its field")
            << boardOne.mid(0, 10) << QStringLiteral("contract en resultaat: 4; spel 1, paar 1 Noord-Zuid");
        QTest::newRow("suit sign and result in theirs") << boardOne.mid(
            0, 13) << QStringLiteral("contract en resultaat: 4 harten plus 1; spel 1, paar 1 Noord-Zuid");
        // The score is that of bridge: four hearts made with one over gives 4 × 30, 300 for the
        // game and 30 for the extra trick, together 450.
        QTest::newRow("summary with the suit over its column")
            << boardOne << QStringLiteral("spel 1, 4 harten plus 1; door paar 1 Noord-Zuid, plus 450");
        // Plays board 1 to its end and goes on into board 2: the 15 actions of the round and 12
        // more.
        QTest::newRow("doubled contract")
            << (boardOne
                   + QStringList{"JA", "time", "VERDER", "2", "JA", "2", "OW", "JA", "6", "♣", "D", "C"})
            << QStringLiteral(
                   "contract en resultaat: 6 klaveren gedoubleerd, contract; spel 2, paar 2 Oost-West");
    }

    // Runs the row's actions and reads the screen once at the end. The role is that of an editable
    // text, so the read-only state is what tells a reader that nothing can be typed there.
    void screen()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, text);
        for (const QString& action : actions)
            QVERIFY(driver_->act(action));
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(driver_->find(screenLines));
        QCOMPARE(lines->role(), QAccessible::EditableText);
        QCOMPARE(lines->text(QAccessible::Name), QStringLiteral("Scherm"));
        QVERIFY(lines->state().readOnly);
        QCOMPARE(allText(lines), text);
    }

    // Stops after 13 actions, when level, suit and result are all filled in, so the characters
    // checked include those that come from the overlaid fields.
    void screenIsOneLineThatLiesOnTheScreen()
    {
        // A reader reads one line of a text at a time: both of the screen's
        // lines are in one. Each of its characters lies on the screen.
        for (const QString& action : boardOne.mid(0, 13))
            QVERIFY(driver_->act(action));
        const auto* lines = qobject_cast<const LcdCells*>(driver_->find(screenLines));
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(driver_->find(screenLines));
        QVERIFY(!screen->state().multiLine);
        QAccessibleTextInterface* text = screen->textInterface();
        // The screen's area in global coordinates, as characterRect() and offsetAtPoint() use
        // them.
        const QRect shown(lines->mapToGlobal(QPoint(0, 0)), lines->size());
        for (int offset = 0; offset < text->characterCount(); ++offset)
            QVERIFY(shown.contains(text->characterRect(offset)));
        // A point in the middle gives the start of the text, not the character drawn there; a
        // point 5 pixels beyond the corner in both directions gives -1, for no character.
        QCOMPARE(text->offsetAtPoint(shown.center()), 0);
        QCOMPARE(text->offsetAtPoint(shown.bottomRight() + QPoint(5, 5)), -1);
    }

    // Fires the timers by hand through the driver's clock, so the blink and the flash happen at
    // known moments without waiting. The text is compared in both halves of the blink, and after
    // that no update may have been told.
    void screenChangesAreToldButNotTheBlink()
    {
        if (!QAccessible::isActive())
            QSKIP("Qt tells events only to an active bridge: run on a desktop with the accessibility bus");
        for (const QString& action : boardOne.mid(0, 4))
            QVERIFY(driver_->act(action));
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(driver_->find(screenLines));
        told.clear();

        // The cursor blinks off and on again: the text stays as it is, for
        // the blink is not read, and the flash tells nothing either.
        QVERIFY(driver_->clock().fire(QStringLiteral("CursorTimer")));
        QCOMPARE(allText(lines), QStringLiteral("spel; paar"));
        QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
        QVERIFY(driver_->clock().fire(QStringLiteral("CursorTimer")));
        QCOMPARE(allText(lines), QStringLiteral("spel; paar"));
        QVERIFY(driver_->clock().fire(QStringLiteral("CursorTimer")));
        QCOMPARE(toldAbout(screenLines, QAccessible::TextUpdated).size(), 0U);

        // A step is told once, from the text as it was shown.
        QVERIFY(driver_->act(QStringLiteral("1")));
        const std::vector<Told> updates = toldAbout(screenLines, QAccessible::TextUpdated);
        QCOMPARE(updates.size(), 1U);
        // The update carries the whole old text and the whole new one, not the difference:
        // entering "1" replaces "spel; paar" by "spel 1; paar", although a single digit was added.
        QCOMPARE(updates.front().removed, QStringLiteral("spel; paar"));
        QCOMPARE(updates.front().inserted, QStringLiteral("spel 1; paar"));
    }

    // Guards against an update for each of the changes a step makes to the screen: a reader would
    // speak the states in between.
    void aStepWithManyFieldsIsToldOnce()
    {
        if (!QAccessible::isActive())
            QSKIP("Qt tells events only to an active bridge: run on a desktop with the accessibility bus");
        // The contract entry hides the fields, writes the lines and shows
        // the level's field: one change of what is shown.
        for (const QString& action : boardOne.mid(0, 8))
            QVERIFY(driver_->act(action));
        // The eight actions before this end with the direction, NZ; the "JA" that follows opens
        // the contract entry and is the one step counted.
        told.clear();
        QVERIFY(driver_->act(QStringLiteral("JA")));
        const std::vector<Told> updates = toldAbout(screenLines, QAccessible::TextUpdated);
        QCOMPARE(updates.size(), 1U);
        QCOMPARE(updates.front().removed, QStringLiteral("spel 1; paar 1 Noord-Zuid"));
        QCOMPARE(
            updates.front().inserted, QStringLiteral("contract en resultaat; spel 1, paar 1 Noord-Zuid"));
        // The level's field appears in this step, but its text belongs to the screen's, so it
        // tells nothing of its own.
        QVERIFY(toldAbout(QStringLiteral("ContractNr"), QAccessible::TextUpdated).empty());
    }

    // The fields laid over the screen must not be met a second time by a reader, since their
    // contents are already in the screen's text. Level, suit and result are filled in by the 13
    // actions, so the test does not pass merely because the fields are empty.
    void overlaysArePassedOver()
    {
        for (const QString& action : boardOne.mid(0, 13))
            QVERIFY(driver_->act(action));
        for (const char* name : {"ContractNr", "ContractSymbol", "DoubletBox", "Resultaat"}) {
            QAccessibleInterface* field
                = QAccessible::queryAccessibleInterface(driver_->find(QLatin1String(name)));
            QVERIFY2(field->state().invisible, name);
            QVERIFY2(!field->textInterface(), name);
            // Qt::NoFocus is 0, so the negation holds just for a field that can never take the
            // focus.
            QVERIFY2(!driver_->find(QLatin1String(name))->focusPolicy(), name);
        }
    }

    void panes_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("name");
        QTest::newRow("red pane") << "InstructionBox"
                                  << "Uitleg";
        QTest::newRow("blue pane") << "InstructionBox2"
                                   << "Opdracht";
        QTest::newRow("info box") << "InfoBox"
                                  << "Mededeling";
    }

    void panes()
    {
        // Each pane reads as the text it shows, and tells when a step
        // changes it.
        QFETCH(QString, pane);
        QFETCH(QString, name);
        // Two steps with different texts, so that going from the first to the second changes what
        // the panes show. The first waits for VERDER, which the test presses after "OK".
        openWith(scriptOf({{StepKind::Wait, "Wat er gebeurt", "Druk op VERDER", telvora::VerderButton, 0},
            {StepKind::FinalInfo, "Tot ziens", "Druk op Verder", KeySet{}, 0}}));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(driver_->find(pane));
        QCOMPARE(text->text(QAccessible::Name), name);
        QVERIFY(text->state().readOnly);
        // Kept as a string, since the pane's text is about to change; it serves both the first
        // comparison and the check that a change took place.
        const QString before = driver_->plainText(pane);
        QCOMPARE(allText(text), before);

        QVERIFY(driver_->act(QStringLiteral("OK")));
        QVERIFY(driver_->act(QStringLiteral("VERDER")));
        QVERIFY(driver_->plainText(pane) != before);
        QCOMPARE(allText(text), driver_->plainText(pane));
        // Skipped this late so that the name, the read-only state and the texts are checked
        // without an active bridge too.
        if (!QAccessible::isActive())
            QSKIP("Qt tells events only to an active bridge: run on a desktop with the accessibility bus");
        // A changed text may be told as inserted, removed or updated; the sum accepts whichever
        // the pane uses, and does not demand a single event.
        const std::size_t changes = toldAbout(pane, QAccessible::TextInserted).size()
            + toldAbout(pane, QAccessible::TextRemoved).size()
            + toldAbout(pane, QAccessible::TextUpdated).size();
        QVERIFY(changes > 0);
    }

    // `before` holds the actions that bring the button into use: OK is ready at the welcome,
    // VERDER once the box is closed.
    void pushButtons_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("the info box's OK") << QStringList{} << "BoxOKButton"
                                           << "OK";
        QTest::newRow("VERDER") << QStringList{"OK"} << "VerderButton"
                                << "Verder";
    }

    // Looks at the button right after the press action, while it is still down. The click that
    // follows is not waited for, so nothing here shows what the click does.
    void pushButtons()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, button);
        QFETCH(QString, name);
        for (const QString& action : before)
            QVERIFY(driver_->act(action));
        auto* widget = qobject_cast<QAbstractButton*>(driver_->find(button));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name).trimmed(), name);
        QVERIFY(!iface->state().disabled);
        // Qt's press of a push button shows it down at once and clicks it
        // when it comes up a moment later, as a real click would.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(widget->isDown());
    }

    void theInfoBoxIsReadWithItsButton()
    {
        // The button that has the focus while the box shows carries the
        // box's text, and nothing once the box is gone.
        auto* button = driver_->find(QStringLiteral("BoxOKButton"));
        // The same interface is asked before and after the box closes, so the description has to
        // follow the window's state and cannot be fixed when the interface is made.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        // Shows that the description has text, so that the comparison with the box's text below
        // cannot succeed with two empty strings.
        QVERIFY(iface->text(QAccessible::Description).startsWith(QStringLiteral("Welkom")));
        QCOMPARE(iface->text(QAccessible::Description), driver_->plainText(QStringLiteral("InfoBox")));
        QVERIFY(driver_->act(QStringLiteral("OK")));
        QCOMPARE(iface->text(QAccessible::Description), QString());
    }

    // Reads the warning from inside while it is open, then closes it. The role and the text are
    // kept in locals, and the checks are made after the box is gone.
    void theWarningIsADialog()
    {
        openWith(scriptOf({{StepKind::PowerOffTimer, "", "", KeyCode::OneButton, 10},
            {StepKind::Wait, "", "", KeySet{}, 0}}));
        QVERIFY(driver_->act(QStringLiteral("OK")));
        QAccessible::Role role = QAccessible::NoRole;
        QString read;
        // Queued before the timer is fired, because the warning is modal and holds up that call
        // until it is closed. The lambda runs in the box's event loop; it refers to locals of this
        // test, so it has to run before the test returns.
        QTimer::singleShot(0, [&role, &read] {
            // Without an open message box the role stays NoRole, and the check of the role below
            // fails.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
            role = iface->role();
            // The message may be given as description or as value, so both are joined before the
            // search.
            read = iface->text(QAccessible::Description) + iface->text(QAccessible::Value);
            // Closes the box, which lets the fire() that opened it return.
            box->done(QMessageBox::Ok);
        });
        QVERIFY(driver_->clock().fire(QStringLiteral("AutoPoweroffTimer")));
        QVERIFY2(role == QAccessible::Dialog || role == QAccessible::AlertMessage,
            qPrintable(QString::number(role)));
        QVERIFY2(read.contains(QStringLiteral("automatisch uitgaan")), qPrintable(read));
    }

private:
    /// A window whose tutorial runs `script` instead of the round; nothing
    /// told yet.
    void openWith(Script script)
    {
        // Destroyed first, on its own: assigning the new driver directly would build the second
        // window while the first still exists.
        driver_.reset();
        driver_ = std::make_unique<WindowDriver>(std::move(script));
        // Cleared last, to drop what both the closing of the old window and the building of the
        // new one told.
        told.clear();
    }

    // The window under test, made new by init() and replaced by openWith(). Pointers got from
    // find() before a replacement no longer hold after it, so tests call openWith() before they
    // look anything up.
    std::unique_ptr<WindowDriver> driver_;
};

// Makes the main() that creates the application and runs the slots. The class is declared in a
// source file, so its moc output has to be included here, after the class.
QTEST_MAIN(TestAccessibility)
#include "test_window_accessibility.moc"
