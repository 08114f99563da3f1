// The round's controls beside the terminal: where the user is, and the ways
// to start again or to switch between the tutorial and practice, each asked
// first; worked by mouse and by keyboard alone, told to a screen reader,
// laid out beside the terminal at every size, and practice opened again
// when the user left it practising. Typed characters reach the core.

#include "application.h"
#include "kept_practice.h"
#include "round_controls_band.h"
#include "widgets/keyboard_focus.h"
#include "window_driver.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

// The data rows of eachChoiceAsksFirst carry a RoundChoice in a QVariant: addColumn registers the
// type and QFETCH takes the value out again. The macro specialises a Qt template, so it stands
// outside the namespaces and writes the type's name in full.
Q_DECLARE_METATYPE(telvora::RoundChoice)

namespace {

/// The series whose first round the tests know: boards 13 to 16.
const std::string series = "zondagbridgeclub";

/// Practice of `series` at its second board, one entered right before it.
const PracticePlace atSecondBoard{.series = series, .boardIndex = 1, .tally = {.firstTime = 1}};

/// Practice of `series` at its last board, East's check, the three before
/// it entered right.
const PracticePlace atEastsBoard{.series = series, .boardIndex = 3, .tally = {.firstTime = 3}};

/// The laptop's opening size (two thirds of its 768 pixels) and its
/// maximised window's client area; the smallest window.
const QSize openingOnALaptop(737, 512);
const QSize maximisedOnALaptop(1366, 705);
const QSize smallest(305, 212);

// The folder comes from a macro that the build has to define as a string literal, since
// QStringLiteral takes nothing else. initTestCase makes the folder before any picture is saved, as
// QPixmap::save makes none.
QString picturesFolder()
{
    return QStringLiteral(TELVORA_ROUND_CONTROLS_PICTURES);
}

/// What the user sees of the round, to tell whether a choice changed it.
struct Seen {
    bool practising = false;
    bool infoBox = false;
    // The core's count of tutorial steps: 1 after OK on the welcome, and 0 again when a restart
    // has brought the welcome back.
    int step = 0;
    // The core's text, not the label's, so a test can compare the label in the band with it.
    QString progress;
    QStringList screen;
    // Only the text of InstructionBox. A hint that appears in InstructionBox2 leaves two Seen
    // values equal, which is why typedCharactersAreTheCores compares that second box apart.
    QString instruction;

    // Compares every member, so a new field counts at once. It then needs its value in seen(), at
    // the place where it is declared, and a place in describe() if a failure should show it.
    bool operator==(const Seen&) const = default;
};

// Takes a copy of the state, half from the core's session and half from the widgets, so a later
// call can be compared with an earlier one after the window has moved on. The values stand in the
// order in which Seen declares its members.
Seen seen(const WindowDriver& driver)
{
    const Session& session = driver.window().session();
    return {session.practising(), driver.find(QStringLiteral("InfoBox"))->isVisible(),
        session.progress().step, QString::fromStdString(session.progressText()), driver.screenLines(),
        driver.plainText(QStringLiteral("InstructionBox"))};
}

// Words for a failed comparison. The instruction is not among them: two states that differ in that
// alone read the same here.
QString describe(const Seen& what)
{
    // The single arg() calls fill %1 to %3 in turn. The last call fills %4 and %5 in one pass, so
    // a percent sign followed by a digit in the progress text is not taken for a place to fill.
    return QStringLiteral("%1, info box %2, step %3, \"%4\", screen \"%5\"")
        .arg(what.practising ? QStringLiteral("practising") : QStringLiteral("tutorial"))
        .arg(what.infoBox ? QStringLiteral("shown") : QStringLiteral("hidden"))
        .arg(what.step)
        .arg(what.progress, what.screen.join(QLatin1Char('|')));
}

QWidget* band(const WindowDriver& driver)
{
    return driver.find(QStringLiteral("RoundControls"));
}

// The cast gives null for a widget of another class, and the callers use the result unchecked, so
// buttonName has to lead to a QPushButton for each choice, shown or not.
QPushButton* buttonOf(const WindowDriver& driver, RoundChoice choice)
{
    return qobject_cast<QPushButton*>(driver.find(buttonName(choice)));
}

/// The buttons of the round's controls that show, left to right and top to
/// bottom.
QStringList shownButtons(const WindowDriver& driver)
{
    // isVisible() also asks whether the parents show, so the list is empty while the whole band is
    // hidden, whatever the buttons' own state.
    QList<const QPushButton*> shown;
    for (RoundChoice choice : AllRoundChoices) {
        if (buttonOf(driver, choice)->isVisible())
            shown.append(buttonOf(driver, choice));
    }
    // Sorts by the top edge first and the left edge second: a button at x 200, y 0 comes before
    // one at x 0, y 40. Positions count from the parent, so the order holds for buttons in the
    // same parent, and two buttons are in one row only when their y is exactly equal.
    std::sort(shown.begin(), shown.end(), [](const QPushButton* one, const QPushButton* other) {
        return std::pair(one->y(), one->x()) < std::pair(other->y(), other->x());
    });
    QStringList names;
    for (const QPushButton* button : shown)
        names.append(button->objectName());
    return names;
}

// Null in two cases: no modal widget is active, or the active one is not a message box. The waits
// for a question to close rely on the first.
QMessageBox* openQuestion()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

/// Waits for a question to open, and returns it; none when none opens.
QMessageBox* waitForQuestion()
{
    QMessageBox* box = nullptr;
    // The lambda stores the box in the same poll that finds it, so the box returned is the one
    // that ended the wait. qFail marks the test as failed but does not leave it, so the null goes
    // on to the caller, which has to check it.
    if (!QTest::qWaitFor([&box] { return (box = openQuestion()) != nullptr; }, patienceMs))
        QTest::qFail("no question opens", __FILE__, __LINE__);
    return box;
}

/// Clicks the button of `choice` and waits for its question.
QMessageBox* ask(WindowDriver& driver, RoundChoice choice)
{
    // The wait starts only when the click has returned. A question that held the click until it
    // was answered would therefore never get its answer from these tests.
    driver.clickAt(driver.centreOf(buttonName(choice)));
    return waitForQuestion();
}

// Finds yes by its role, not by its words, so the caption can change without touching the helper.
// Null when no button has the accept role, which answer() turns into false.
QAbstractButton* yesOf(const QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::AcceptRole)
            return button;
    }
    return nullptr;
}

/// Answers `box` with a click on yes or no; true once it has closed.
[[nodiscard]] bool answer(QMessageBox* box, bool yes)
{
    // A box that never opened arrives here as null from waitForQuestion, so calls such as
    // answer(ask(...), true) need no check in between.
    if (!box)
        return false;
    // No is whatever button the box gives to Escape. A click on no and the Escape key thus stand
    // for the same answer, and the tests expect the same result from both.
    QAbstractButton* button = yes ? yesOf(*box) : box->escapeButton();
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    // Closing may take a turn of the event loop, so this polls until no message box is the active
    // modal widget. A second question opening after the first would keep it false until the time
    // is up.
    return QTest::qWaitFor([] { return openQuestion() == nullptr; }, patienceMs);
}

/// A tutorial at its fourth step: the terminal on, waiting for the board.
void toTheFourthStep(WindowDriver& driver)
{
    // OK leaves the welcome for step 1, VERDER leads to step 2, and the two JAs to steps 3 and 4.
    // A failed check returns from this helper only: the calling test is marked as failed but runs
    // on.
    for (const char* action : {"OK", "VERDER", "JA", "JA"})
        QVERIFY(driver.act(QLatin1String(action)));
    QCOMPARE(driver.window().session().progress().step, 4);
}

/// The question has closed: the desktop makes the window active again,
/// which gives the focus back to the widget of the window that has it.
void backInTheWindow(WindowDriver& driver)
{
    // QApplication::focusWidget() is null while no window of the program is active, so this comes
    // before a test reads it. The window's own focusWidget() keeps its value without being active.
    QApplication::setActiveWindow(&driver.window());
}

/// Presses Tab until `wanted` has the focus; false when Tab never reaches
/// it.
bool tabTo(WindowDriver& driver, QWidget* wanted)
{
    // Presses nothing when the widget already has the focus. The limit of 40 ends the loop when
    // the focus goes round without ever meeting the widget, and the comparison after it tells the
    // two endings apart.
    for (int tab = 0; tab < 40 && driver.window().focusWidget() != wanted; ++tab)
        QTest::keyClick(driver.handle(), Qt::Key_Tab);
    return driver.window().focusWidget() == wanted;
}

/// Where `widget` lies in the window.
QRect inWindow(const QWidget& widget, const QWidget& window)
{
    // geometry() counts from the direct parent, which says nothing about the window for a widget
    // deeper down. mapTo needs `window` to be an ancestor of `widget`.
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

/// Every part of `widget` that shows lies whole inside it.
bool partsInside(const QWidget& widget, QString& problem)
{
    // Direct children only, as their geometry is in the same coordinates as the widget's rect(); a
    // grandchild's would count from another corner. Hidden parts may lie anywhere. The first part
    // outside ends the search, and `problem` is set in that case alone.
    for (const QWidget* part : widget.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part->isVisible() && !widget.rect().contains(part->geometry())) {
            problem = part->objectName() + QStringLiteral(" lies outside ") + widget.objectName();
            return false;
        }
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a _data partner
// once for each row of that partner's table. Each test builds its own window through WindowDriver,
// brings it to a known place by clicks or by opening a kept practice place, and then compares the
// core's session with what the widgets show. The settings are what the windows have in common:
// they carry practice from one window to the next, so they are emptied before each test and each
// row.
class TestRoundControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings of the tests' own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        // Comes after test mode is switched on; the other way round it would empty the settings
        // before the tests had their own.
        QSettings().clear();
        // mkpath makes the missing parent folders too and also succeeds when the folder exists, so
        // a second run passes here.
        QVERIFY(QDir().mkpath(picturesFolder()));
    }

    // Runs before each test and before each data row. Without it, practice kept by one row could
    // open in the next where the tutorial's welcome is expected.
    void init() { QSettings().clear(); }
    void cleanupTestCase() { QSettings().clear(); }

    // Follows one window from the welcome over OK and VERDER. The label and the bar are looked up
    // once and read again after the second step, so the test also shows that the same widgets are
    // updated.
    void hiddenAtTheWelcomeShownFromTheFirstStep()
    {
        WindowDriver driver;
        // isHidden() tells that the band itself is hidden. A negated isVisible() would also be
        // true when merely a parent did not show.
        QVERIFY(band(driver)->isHidden());
        // The welcome has the whole window.
        QCOMPARE(driver.find(QStringLiteral("Canvas"))->height(), driver.window().height());

        QVERIFY(driver.act(QStringLiteral("OK")));
        QVERIFY(band(driver)->isVisible());
        // A copy of the state at step 1. It does not follow the window, so the checks after VERDER
        // use numbers written out instead.
        const RoundControls controls = driver.window().session().roundControls();
        QVERIFY(controls.shown);
        QCOMPARE(controls.step, 1);
        const auto* text = qobject_cast<QLabel*>(driver.find(QStringLiteral("RoundProgressText")));
        const auto* bar = qobject_cast<QProgressBar*>(driver.find(QStringLiteral("RoundProgress")));
        QVERIFY(text && bar);
        QCOMPARE(text->text(), QString::fromStdString(controls.progressText));
        // The text is checked up to the number of steps, which is left open so that adding a step
        // to the board breaks nothing. The total is checked by comparing the bar's maximum with
        // the core's count.
        QVERIFY2(
            text->text().startsWith(QStringLiteral("Spel 1 van 4, stap 1 van ")), qPrintable(text->text()));
        QCOMPARE(bar->value(), 1);
        QCOMPARE(bar->maximum(), controls.steps);
        QCOMPARE(shownButtons(driver), (QStringList{"PracticeStart", "RestartButton"}));
        QCOMPARE(buttonOf(driver, RoundChoice::Practise)->text(), QStringLiteral("Zelf oefenen"));
        QCOMPARE(buttonOf(driver, RoundChoice::Restart)->text(), QStringLiteral("Opnieuw beginnen"));

        // Each step moves it on.
        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QVERIFY2(
            text->text().startsWith(QStringLiteral("Spel 1 van 4, stap 2 van ")), qPrintable(text->text()));
        QCOMPARE(bar->value(), 2);
        QCOMPARE(bar->accessibleDescription(), text->text());
    }

    // The board index counts from 0 and the text from 1: index 1 gives "Oefenspel 2 van 4" and a
    // bar at 2, and the tally's one board right at the first try gives "1 in één keer goed". The
    // tally's other counts are not set, so they read 0.
    void practiceShowsTheTallyAndTheWayBack()
    {
        WindowDriver driver;
        driver.window().open(series, atSecondBoard.kept());
        QVERIFY(driver.window().session().practising());
        QVERIFY(band(driver)->isVisible());
        const QString text = driver.find(QStringLiteral("RoundProgressText"))->property("text").toString();
        QCOMPARE(text, QStringLiteral("Oefenspel 2 van 4: 1 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
        QCOMPARE(qobject_cast<QProgressBar*>(driver.find(QStringLiteral("RoundProgress")))->value(), 2);
        QCOMPARE(shownButtons(driver), (QStringList{"TutorialReturn", "RestartButton"}));
        QCOMPARE(
            buttonOf(driver, RoundChoice::BackToTutorial)->text(), QStringLiteral("Terug naar de uitleg"));
    }

    // Four choices with three answers each make twelve rows, named like "practise: Escape".
    // `afterYes` matters to the yes rows alone; for no and Escape the test expects the state from
    // before the question.
    void eachChoiceAsksFirst_data()
    {
        // The order of these columns is the order in which a row's values are streamed below, and
        // the types have to match as well.
        QTest::addColumn<QString>("from");
        QTest::addColumn<RoundChoice>("choice");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("afterYes");
        const std::initializer_list<
            std::tuple<const char*, const char*, RoundChoice, const char*, const char*>>
            choices{
                {"restart the tutorial", "tutorial", RoundChoice::Restart, "RestartConfirm", "welcome"},
                {"practise", "tutorial", RoundChoice::Practise, "PracticeConfirm", "new practice"},
                {"restart practice", "second board", RoundChoice::Restart, "RestartConfirm", "first board"},
                {"back to the tutorial", "practice from the tutorial", RoundChoice::BackToTutorial,
                    "TutorialConfirm", "tutorial as left"},
            };
        for (const auto& [name, from, choice, question, afterYes] : choices) {
            for (const char* answer : {"no", "Escape", "yes"}) {
                QTest::addRow("%s: %s", name, answer)
                    << QString::fromLatin1(from) << choice << QString::fromLatin1(question)
                    << QString::fromLatin1(answer) << QString::fromLatin1(afterYes);
            }
        }
    }

    // Each row goes through the same stages: bring the window to `from`, note what is seen, ask,
    // compare the box with the core's question, answer, and compare again. Only a yes gets past
    // the early return to the checks on the new state.
    void eachChoiceAsksFirst()
    {
        QFETCH(QString, from);
        QFETCH(RoundChoice, choice);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, afterYes);
        WindowDriver driver;
        // Filled only where the way leads through the tutorial. The row that compares with it,
        // back to the tutorial, starts there, goes to practice and should find the fourth step
        // again.
        Seen inTutorial;
        if (from == QLatin1String("second board")) {
            driver.window().open(series, atSecondBoard.kept());
        } else {
            toTheFourthStep(driver);
            inTutorial = seen(driver);
        }
        // The leading :: is needed: the fetched QString `answer` hides the helper of that name.
        if (from == QLatin1String("practice from the tutorial"))
            QVERIFY(::answer(ask(driver, RoundChoice::Practise), true));
        // Taken after the way to `from` is complete, so for the row that starts in practice from
        // the tutorial it holds practice, not the tutorial.
        const Seen before = seen(driver);
        // The core's own words, fetched while the state is still the one the click will find. The
        // box is compared with them, so the wording can change in the core without a change here.
        const RoundQuestion asked = driver.window().session().questionBefore(choice);

        QMessageBox* box = ask(driver, choice);
        QVERIFY(box);
        QCOMPARE(box->objectName(), question);
        QCOMPARE(box->windowTitle(), QString::fromStdString(asked.title));
        QCOMPARE(box->text(), QString::fromStdString(asked.title));
        // The informative text may hold markup. As plain text it can be searched for the core's
        // paragraphs, and layout between them does not matter.
        const QString said = QTextDocumentFragment::fromHtml(box->informativeText()).toPlainText();
        for (const std::string& paragraph : asked.text)
            QVERIFY2(said.contains(QString::fromStdString(paragraph)), qPrintable(said));
        // The safe answer is the default, has the focus and is Escape's.
        QAbstractButton* no = box->escapeButton();
        QVERIFY(no);
        QCOMPARE(no->text(), QString::fromStdString(asked.no));
        QCOMPARE(box->defaultButton(), no);
        QCOMPARE(box->focusWidget(), no);
        QCOMPARE(yesOf(*box)->text(), QString::fromStdString(asked.yes));
        QCOMPARE(box->buttons().size(), 2);
        QVERIFY(box->isModal());
        // Opening the question must not act on the choice yet: the round is still as it was while
        // the box stands open.
        QCOMPARE(seen(driver), before);

        if (answer == QLatin1String("Escape")) {
            // Sent to the focused button rather than to the box, as a real key would be; the
            // button leaves Escape to the dialog around it.
            QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(openQuestion() == nullptr, patienceMs);
        } else {
            QVERIFY(::answer(box, answer == QLatin1String("yes")));
        }
        const Seen after = seen(driver);
        if (answer != QLatin1String("yes")) {
            QVERIFY2(after == before, qPrintable(describe(after)));
            return;
        }
        const Session& session = driver.window().session();
        if (afterYes == QLatin1String("welcome")) {
            // The welcome again, which covers the controls.
            QVERIFY2(!after.practising && after.infoBox && after.step == 0, qPrintable(describe(after)));
            QVERIFY(band(driver)->isHidden());
        } else if (afterYes == QLatin1String("new practice")) {
            QCOMPARE(after.progress,
                QStringLiteral("Oefenspel 1 van 4: 0 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
            QVERIFY(!after.infoBox);
            QCOMPARE(shownButtons(driver), (QStringList{"TutorialReturn", "RestartButton"}));
        } else if (afterYes == QLatin1String("first board")) {
            // The row began at the second board with one right, so both the board number and the
            // tally have to go back: from 2 and 1 to 1 and 0. The series stays the same.
            QCOMPARE(after.progress,
                QStringLiteral("Oefenspel 1 van 4: 0 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
            QCOMPARE(session.practicePlace()->series, series);
            QCOMPARE(session.practicePlace()->boardIndex, 0);
            QCOMPARE(shownButtons(driver), (QStringList{"TutorialReturn", "RestartButton"}));
        } else {
            // Practice in between must leave no trace: step, progress, screen and instruction all
            // equal those noted at the fourth step.
            QVERIFY2(after == inTutorial,
                qPrintable(describe(after) + QStringLiteral(" instead of ") + describe(inTutorial)));
            QCOMPARE(shownButtons(driver), (QStringList{"PracticeStart", "RestartButton"}));
        }
        // The focus is where the core puts it, on a stop that shows, and the
        // controls show what the core has.
        const QWidget* focus = driver.window().focusWidget();
        QVERIFY(focus && focus->isVisible() && focus->isEnabled());
        QCOMPARE(
            driver.find(QStringLiteral("RoundProgressText"))->property("text").toString(), after.progress);
    }

    // One long walk without the mouse over the round's controls. Its parts build on each other:
    // the focus has to stay on the practise button from the typed character through both refusals,
    // because the next key is pressed there.
    void keyboardAlone()
    {
        WindowDriver driver;
        // The test reads QApplication::focusWidget() further on, which needs an active window.
        QApplication::setActiveWindow(&driver.window());
        QTest::keyClick(driver.handle(), Qt::Key_Return);
        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QVERIFY(band(driver)->isVisible());
        QPushButton* practise = buttonOf(driver, RoundChoice::Practise);
        QPushButton* restart = buttonOf(driver, RoundChoice::Restart);

        // After the last key, the controls' buttons in the order they show,
        // then round again to the left pane; Shift+Tab the other way.
        QVERIFY(tabTo(driver, practise));
        QTest::keyClick(driver.handle(), Qt::Key_Tab);
        QCOMPARE(driver.window().focusWidget(), restart);
        QTest::keyClick(driver.handle(), Qt::Key_Tab);
        QCOMPARE(driver.window().focusWidget()->objectName(), QStringLiteral("InstructionBox"));
        // Shift+Tab reaches Qt as the key Backtab with Shift held, not as Tab with a modifier, so
        // the test sends it that way.
        QTest::keyClick(driver.handle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(driver.window().focusWidget(), restart);
        QTest::keyClick(driver.handle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(driver.window().focusWidget(), practise);

        // A key's character still presses the key, and the focus stays.
        const int step = driver.window().session().progress().step;
        // JA is the key that is on at this step, and j is its character. The focus is on a button
        // of the band meanwhile, so this shows that typing reaches the core from there and does
        // not pull the focus away.
        QTest::keyClick(driver.handle(), 'j');
        QCOMPARE(driver.window().session().progress().step, step + 1);
        QCOMPARE(driver.window().focusWidget(), practise);

        // Asked with `ask`, answered no with `answer`: nothing changes, and
        // the focus is back on the button.
        const Seen before = seen(driver);
        // The answer goes to the box's own window, as keys sent to the main window's handle would
        // not be meant for the question. A failed check inside returns from the lambda only, so
        // each call is followed by a look at currentTestFailed().
        const auto answeredNo = [&](Qt::Key ask, Qt::Key answer) {
            QTest::keyClick(driver.handle(), ask);
            QMessageBox* box = waitForQuestion();
            QVERIFY(box);
            QCOMPARE(box->objectName(), QStringLiteral("PracticeConfirm"));
            QTest::keyClick(box->windowHandle(), answer);
            QTRY_VERIFY_WITH_TIMEOUT(openQuestion() == nullptr, patienceMs);
            QCOMPARE(seen(driver), before);
            backInTheWindow(driver);
            QCOMPARE(QApplication::focusWidget(), practise);
        };
        // Enter asks; Escape answers no.
        answeredNo(Qt::Key_Return, Qt::Key_Escape);
        if (QTest::currentTestFailed())
            return;
        // Space asks too; Enter on the focused answer is no.
        answeredNo(Qt::Key_Space, Qt::Key_Return);
        if (QTest::currentTestFailed())
            return;

        // Tab to yes, and Space on it: practice, the focus on the terminal.
        QTest::keyClick(driver.handle(), Qt::Key_Space);
        QMessageBox* box = waitForQuestion();
        QVERIFY(box);
        QAbstractButton* yes = yesOf(*box);
        // The focus starts on no, so one Tab should do between two buttons. The limit of 4 keeps a
        // box whose focus never gets to yes from looping for ever.
        for (int tab = 0; tab < 4 && box->focusWidget() != yes; ++tab)
            QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
        QCOMPARE(box->focusWidget(), yes);
        QTest::keyClick(box->windowHandle(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(openQuestion() == nullptr, patienceMs);
        backInTheWindow(driver);
        QVERIFY(driver.window().session().practising());
        // The button that had the focus is now hidden, so the focus must have moved. The checks
        // below want it outside the band, on the widget that the core's focus target names.
        QVERIFY(practise->isHidden());
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->isVisible() && focus->isEnabled());
        QVERIFY2(!band(driver)->isAncestorOf(focus), qPrintable(focus->objectName()));
        // std::get takes the target as a key, so the test counts on practice opening with the
        // focus on a key and not on another kind of stop.
        const layout::FocusStop target = focusTarget(driver.window().widgets());
        QCOMPARE(focus->objectName(), QString::fromUtf8(keyInfo(std::get<KeyCode>(target)).name));
    }

    // Each row names a starting place, one key press and its effect: "next step", "hint" or
    // "nothing". JA is asked at step 2, where it is the one enabled key, so j moves on and n, the
    // character of a key that is off, does nothing.
    void typedCharactersAreTheCores_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<QString>("effect");
        // Held as int because the modifiers column is int. Qt Test checks that a streamed value
        // has its column's type, so the enum values in the rows are cast too, while plain C
        // strings are stored as QString.
        const int none = Qt::NoModifier;
        // The welcome read with the focus on its text, not on its button.
        QTest::newRow("Enter answers the info box")
            << "welcome read" << int(Qt::Key_Return) << "\r" << none << false << "next step";
        QTest::newRow("Enter on the keypad too") << "welcome read" << int(Qt::Key_Enter) << "\r"
                                                 << int(Qt::KeypadModifier) << false << "next step";
        QTest::newRow("Enter held down")
            << "welcome read" << int(Qt::Key_Return) << "\r" << none << true << "nothing";
        QTest::newRow("Ctrl+Enter") << "welcome read" << int(Qt::Key_Return) << "\r"
                                    << int(Qt::ControlModifier) << false << "nothing";
        QTest::newRow("Enter on a focused VERDER presses it")
            << "VERDER focused" << int(Qt::Key_Return) << "\r" << none << false << "next step";
        QTest::newRow("an enabled key's character")
            << "JA asked" << int(Qt::Key_J) << "j" << none << false << "next step";
        QTest::newRow("in upper case")
            << "JA asked" << int(Qt::Key_J) << "J" << int(Qt::ShiftModifier) << false << "next step";
        QTest::newRow("a disabled key's character")
            << "JA asked" << int(Qt::Key_N) << "n" << none << false << "nothing";
        QTest::newRow("Ctrl with it")
            << "JA asked" << int(Qt::Key_J) << "j" << int(Qt::ControlModifier) << false << "nothing";
        QTest::newRow("Alt with it") << "JA asked" << int(Qt::Key_J) << "j" << int(Qt::AltModifier) << false
                                     << "nothing";
        QTest::newRow("Meta with it")
            << "JA asked" << int(Qt::Key_J) << "j" << int(Qt::MetaModifier) << false << "nothing";
        QTest::newRow("held down") << "JA asked" << int(Qt::Key_J) << "j" << none << true << "nothing";
        QTest::newRow("two characters at once")
            << "JA asked" << int(Qt::Key_J) << "jj" << none << false << "nothing";
        QTest::newRow("a character of no key")
            << "JA asked" << int(Qt::Key_X) << "x" << none << false << "nothing";
        QTest::newRow("? practising asks which key")
            << "practice" << int(Qt::Key_Question) << "?" << int(Qt::ShiftModifier) << false << "hint";
        QTest::newRow("? in the tutorial, which has no hint")
            << "JA asked" << int(Qt::Key_Question) << "?" << int(Qt::ShiftModifier) << false << "nothing";
    }

    void typedCharactersAreTheCores()
    {
        QFETCH(QString, at);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(QString, effect);
        WindowDriver driver;
        QApplication::setActiveWindow(&driver.window());
        if (at == QLatin1String("welcome read")) {
            // Moves the focus off the welcome's button, so that Enter cannot simply press a
            // focused button and has to be taken as an answer to the info box.
            driver.find(QStringLiteral("InfoBox"))->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), driver.find(QStringLiteral("InfoBox")));
        } else if (at == QLatin1String("VERDER focused")) {
            QVERIFY(driver.act(QStringLiteral("OK")));
            QCOMPARE(driver.window().focusWidget()->objectName(), QStringLiteral("VerderButton"));
        } else if (at == QLatin1String("JA asked")) {
            QVERIFY(driver.act(QStringLiteral("OK")));
            QVERIFY(driver.act(QStringLiteral("VERDER")));
            // Shows that the rows for j and n rest on what they assume: JA is on and no other key
            // is.
            QCOMPARE(driver.enabled(), QStringLiteral("JA"));
        } else if (at == QLatin1String("practice")) {
            driver.window().startPractice(series);
        }
        const Seen before = seen(driver);
        // Kept apart because Seen leaves InstructionBox2 out. It is the box in which the hint
        // appears, so the "nothing" rows need it to notice a hint that should not come.
        const QString prompt = driver.plainText(QStringLiteral("InstructionBox2"));
        // Built by hand so that a row sets text, modifiers and repeat independently, for example
        // the key J with the text "jj". sendEvent delivers it before returning and does not take
        // ownership, so the event can live on the stack and the result can be read at once.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text, autoRepeat);
        QApplication::sendEvent(driver.handle(), &press);
        const Seen after = seen(driver);
        if (effect == QLatin1String("next step")) {
            QCOMPARE(after.step, before.step + 1);
        } else if (effect == QLatin1String("hint")) {
            // A hint changes neither the step nor the screen nor the first instruction; the prompt
            // in the second box is all that may differ.
            QCOMPARE(after, before);
            QVERIFY2(driver.plainText(QStringLiteral("InstructionBox2"))
                         .startsWith(QStringLiteral("Druk op 'JA'")),
                qPrintable(driver.plainText(QStringLiteral("InstructionBox2"))));
        } else {
            QVERIFY2(after == before, qPrintable(describe(after)));
            QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")), prompt);
        }
    }

    // Asks Qt's accessibility interfaces, which a screen reader uses, instead of the widgets. The
    // interfaces belong to Qt and are not deleted here.
    void toldToAScreenReader()
    {
        WindowDriver driver;
        toTheFourthStep(driver);
        for (RoundChoice choice : {RoundChoice::Practise, RoundChoice::Restart}) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(buttonOf(driver, choice));
            QVERIFY(button);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), QString::fromUtf8(captionOf(choice).data()));
            QVERIFY(button->state().focusable);
        }
        const QString where = QString::fromStdString(driver.window().session().progressText());
        QAccessibleInterface* bar
            = QAccessible::queryAccessibleInterface(driver.find(QStringLiteral("RoundProgress")));
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Voortgang"));
        QCOMPARE(bar->text(QAccessible::Description), where);
        // The value is the whole sentence, so a reader hears the board and step rather than a bare
        // number or a percentage. The numbers are still there through the value interface, checked
        // next.
        QCOMPARE(bar->text(QAccessible::Value), where);
        QVERIFY(bar->valueInterface());
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 4);
        QCOMPARE(bar->valueInterface()->maximumValue().toInt(), driver.window().session().progress().steps);

        // The question says what is kept as it opens: its title and text.
        QMessageBox* box = ask(driver, RoundChoice::Practise);
        QVERIFY(box);
        QAccessibleInterface* question = QAccessible::queryAccessibleInterface(box);
        QVERIFY(question);
        QCOMPARE(question->text(QAccessible::Name), QStringLiteral("Zelf oefenen?"));
        QStringList read;
        // Collects the names of the box's direct children, its texts and buttons among them.
        // Joined with spaces they must contain the progress text from before the click, so the
        // user hears where the round is when asked to leave it.
        for (int child = 0; child < question->childCount(); ++child)
            read.append(question->child(child)->text(QAccessible::Name));
        QVERIFY2(read.join(QLatin1Char(' ')).contains(where), qPrintable(read.join(QLatin1Char('|'))));
        QVERIFY(::answer(box, false));
    }

    // Plays four runs of the program on the same settings. The inner scopes destroy each window
    // before the next one is made, so practice can come back only through what was kept.
    void practiceOpensAgainWhenLeftPractising()
    {
        {
            WindowDriver driver;
            driver.window().open(std::nullopt);
            QVERIFY(driver.find(QStringLiteral("InfoBox"))->isVisible());
            QVERIFY(!keptPractising());
            driver.clickAt(driver.centreOf(QStringLiteral("PracticeButton")));
            QVERIFY(driver.window().session().practising());
            // Polled, because keeping the place need not be finished when the click returns.
            QTRY_VERIFY_WITH_TIMEOUT(keptPractising(), patienceMs);
        }
        // The place as kept by the first run. The second run must open at it, and the last must
        // still find it after the user went back to the tutorial.
        const std::string kept = keptPracticeShelf();
        QVERIFY(!kept.empty());
        {
            // The program again: in practice, where it was.
            TelvoraWindow window(TelvoraWindow::Opening::WelcomeFirst);
            // Opens the window by the same way as the program does, with a list of arguments that
            // holds the program's name alone, so no argument decides what opens.
            openAsProgram(window, {QStringLiteral("virtuele-telvora")});
            QVERIFY(QTest::qWaitForWindowExposed(&window, patienceMs));
            QTRY_VERIFY_WITH_TIMEOUT(window.isWhole(), patienceMs);
            QVERIFY(window.session().practising());
            QCOMPARE(window.session().practicePlace()->kept(), kept);
            QVERIFY(!window.findChild<QWidget*>(QStringLiteral("InfoBox"))->isVisible());
            QVERIFY(window.findChild<QWidget*>(QStringLiteral("TutorialReturn"))->isVisible());
        }
        {
            // Back to the tutorial, and the next time the welcome.
            WindowDriver driver;
            driver.window().open(std::nullopt);
            QVERIFY(driver.window().session().practising());
            QVERIFY(::answer(ask(driver, RoundChoice::BackToTutorial), true));
            QVERIFY(!driver.window().session().practising());
            // What is dropped is that the user was practising, not where: the last window opens
            // with the welcome, yet its practice button leads to the same kept place.
            QTRY_VERIFY_WITH_TIMEOUT(!keptPractising(), patienceMs);
        }
        WindowDriver again;
        again.window().open(std::nullopt);
        QVERIFY(!again.window().session().practising());
        QVERIFY(again.find(QStringLiteral("InfoBox"))->isVisible());
        // Where "Zelf oefenen" goes on.
        again.clickAt(again.centreOf(QStringLiteral("PracticeButton")));
        QCOMPARE(again.window().session().practicePlace()->kept(), kept);
    }

    // Seven sizes, each in the tutorial and in practice, make fourteen rows. The smallest window
    // is the one size where the two differ: above in the tutorial, beside in practice.
    void besideTheTerminalAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("practising");
        QTest::addColumn<QString>("placement");
        // Where they leave the terminal larger, in the tutorial and in
        // practice: in the smallest window practice's longer words make a
        // band above too high.
        const std::initializer_list<std::tuple<const char*, QSize, const char*, const char*>> sizes{
            {"the layout's size", QSize(610, 424), "above", "above"},
            {"opening on a laptop", openingOnALaptop, "above", "above"},
            {"maximised on a laptop", maximisedOnALaptop, "beside", "beside"},
            {"wide", QSize(1200, 601), "beside", "beside"},
            {"high", QSize(700, 800), "above", "above"},
            {"smaller than the layout", QSize(520, 380), "above", "above"},
            {"the smallest", smallest, "above", "beside"},
        };
        for (const auto& [name, size, inTutorial, inPractice] : sizes) {
            for (const bool practising : {false, true}) {
                QTest::addRow("%s, %s", name, practising ? "practice" : "tutorial")
                    << size << practising << QString::fromLatin1(practising ? inPractice : inTutorial);
            }
        }
    }

    void besideTheTerminalAtEverySize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, practising);
        QFETCH(QString, placement);
        WindowDriver driver;
        if (practising)
            driver.window().open(series, atSecondBoard.kept());
        else
            toTheFourthStep(driver);
        // The window gets its size after the round has reached its place, so the placement has to
        // be worked out anew for the text then showing.
        QVERIFY(driver.resizeTo(size));
        const QWidget* controls = band(driver);
        const QWidget* canvas = driver.find(QStringLiteral("Canvas"));
        const QRect window = driver.window().rect();
        QVERIFY(controls->isVisible());
        QVERIFY(window.contains(controls->geometry()));
        QVERIFY(window.contains(canvas->geometry()));
        QVERIFY(!controls->geometry().intersects(canvas->geometry()));
        // Above means from the top left corner over the full width, at whatever height the band
        // needs; beside means from the same corner over the full height, at whatever width. The
        // other measure is taken from the band itself and so is not fixed here.
        if (placement == QLatin1String("above"))
            QCOMPARE(controls->geometry(), QRect(0, 0, size.width(), controls->height()));
        else
            QCOMPARE(controls->geometry(), QRect(0, 0, controls->width(), size.height()));

        // Nothing of it clipped.
        QString problem;
        QVERIFY2(partsInside(*controls, problem), qPrintable(problem));
        const auto* text = qobject_cast<const QLabel*>(driver.find(QStringLiteral("RoundProgressText")));
        // A wrapped label is clipped when its words need more height at the present width than it
        // has; its geometry alone, checked above, would not show that.
        QVERIFY(text->heightForWidth(text->width()) <= text->height());
        for (RoundChoice choice : AllRoundChoices) {
            const QPushButton* button = buttonOf(driver, choice);
            if (button->isVisible()) {
                QVERIFY2(button->width() >= button->sizeHint().width()
                        && button->height() >= button->sizeHint().height(),
                    qPrintable(button->objectName()));
            }
        }
        // As large as the left pane's text, and a little more; in a small
        // window too, text that reads without effort.
        const int pixels = QFontInfo(text->font()).pixelSize();
        const int pane = QFontInfo(driver.find(QStringLiteral("InstructionBox"))->font()).pixelSize();
        QVERIFY2(pixels >= pane, qPrintable(QStringLiteral("%1 px beside %2 px").arg(pixels).arg(pane)));
        // Includes the button that does not show now, so that it has the right size of letters
        // when a choice brings it out.
        for (RoundChoice choice : AllRoundChoices)
            QCOMPARE(QFontInfo(buttonOf(driver, choice)->font()).pixelSize(), pixels);
        QVERIFY2(pixels >= 16, qPrintable(QString::number(pixels)));

        // Pictures for the eye, by the run at the screen's own scale only.
        const QPixmap picture = driver.window().grab();
        // Three sizes in the tutorial and in practice give six pictures, with names such as
        // tutorial-737x512.png. A run at another scale would write other pixels under the same
        // names, hence the check on the ratio.
        const bool pictured = size == openingOnALaptop || size == maximisedOnALaptop || size == smallest;
        if (pictured && picture.devicePixelRatio() == 1.0) {
            const QString name = QStringLiteral("%1/%2-%3x%4.png")
                                     .arg(picturesFolder(), practising ? "practice" : "tutorial")
                                     .arg(size.width())
                                     .arg(size.height());
            QVERIFY(picture.save(name));
        }
    }

    void theQuestionReadsAtOnce_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("picture");
        QTest::newRow("opening on a laptop") << openingOnALaptop << "practise-question.png";
        QTest::newRow("the smallest") << smallest << "practise-question-smallest.png";
    }

    // Reads the letters of the open question at a usual and at the smallest size. The window is
    // resized before the steps and the question, so the box opens from a window that already has
    // that size.
    void theQuestionReadsAtOnce()
    {
        QFETCH(QSize, size);
        QFETCH(QString, picture);
        WindowDriver driver;
        QVERIFY(driver.resizeTo(size));
        toTheFourthStep(driver);
        QMessageBox* box = ask(driver, RoundChoice::Practise);
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), patienceMs);
        // A step larger than the controls, however small the window.
        const int controls = QFontInfo(driver.find(QStringLiteral("RoundProgressText"))->font()).pixelSize();
        for (const QLabel* label : box->findChildren<const QLabel*>()) {
            // A message box also has labels without text, such as one for an icon, and hidden
            // ones; their letters say nothing.
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const int pixels = QFontInfo(label->font()).pixelSize();
            QVERIFY2(pixels > controls && pixels >= 16,
                qPrintable(QStringLiteral("%1 at %2 px beside the controls' %3 px")
                               .arg(label->text().left(20))
                               .arg(pixels)
                               .arg(controls)));
        }
        const QPixmap grabbed = box->grab();
        QVERIFY(!grabbed.isNull());
        if (grabbed.devicePixelRatio() == 1.0)
            QVERIFY(grabbed.save(picturesFolder() + QLatin1Char('/') + picture));
        // Closes the question before the driver goes, so that no modal box is left over for the
        // next row.
        QVERIFY(::answer(box, false));
    }

    void eastsAccountInViewAtEveryWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the layout's size") << QSize(610, 424);
        QTest::newRow("opening on a laptop") << openingOnALaptop;
        QTest::newRow("maximised on a laptop") << maximisedOnALaptop;
        QTest::newRow("smaller than the layout") << QSize(520, 380);
        QTest::newRow("the smallest") << smallest;
    }

    // Board index 3 is the last of boards 13 to 16, so the account must start with "Spel 16:". The
    // band is on show throughout, as it is the room it takes that could push the rest out.
    void eastsAccountInViewAtEveryWindowSize()
    {
        // At East's check the account of the table opens the red pane, whole
        // without scrolling, with the screen and JA and NEE in the window:
        // the controls' room never pushes them out.
        QFETCH(QSize, size);
        WindowDriver driver;
        driver.window().open(series, atEastsBoard.kept());
        QVERIFY(driver.resizeTo(size));
        QVERIFY(band(driver)->isVisible());
        const QRect window = driver.window().rect();
        for (const char* part : {"LCDText", "ConfirmButton", "CancelButton", "InstructionBox"}) {
            const QWidget* shown = driver.find(QLatin1String(part));
            // These parts lie inside other widgets, so their place is first worked out in the
            // window's coordinates.
            QVERIFY2(shown->isVisible() && window.contains(inWindow(*shown, driver.window())), part);
        }
        auto* red = qobject_cast<QTextEdit*>(driver.find(QStringLiteral("InstructionBox")));
        QVERIFY(red);
        const QTextBlock account = red->document()->firstBlock();
        QVERIFY2(account.text().startsWith(QStringLiteral("Spel 16:")), qPrintable(account.text()));
        // In the document's own coordinates, which match those of the viewport only while nothing
        // is scrolled. That is why the scroll bar must stand at 0 before the bottom edge is held
        // against the viewport's height.
        const QRectF drawn = red->document()->documentLayout()->blockBoundingRect(account);
        QCOMPARE(red->verticalScrollBar()->value(), 0);
        QVERIFY2(drawn.bottom() <= red->viewport()->height(),
            qPrintable(QStringLiteral("the account ends at %1 px in a pane %2 px high")
                           .arg(drawn.bottom())
                           .arg(red->viewport()->height())));
    }
};

// Makes the main function, with a QApplication as widgets need one. The include after it brings in
// the meta-object code for the Q_OBJECT class, which is declared in a .cpp; its name follows that
// of the source, so renaming the one means changing the other.
QTEST_MAIN(TestRoundControls)
#include "test_window_round_controls.moc"
