// What a screen reader is told after each step: the red pane, the blue pane
// and the screen, each once and only when it changed, in that order.

#include "describe.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

namespace {

/// Inputs the session takes without telling: what they changed is told at
/// the next telling.
const FocusNow unseen{.unseen = true};

/// What the session tells a screen reader now of what changed since it
/// last told, the focus staying on something of the front end's own.
std::string told(TutorialRun& terminal)
{
    return terminal.session.settle({.elsewhere = true}).words;
}

} // namespace

// Checks the text that StepAnnouncer::next gives as a Terminal moves through the script. The
// announcer remembers what it saw last, so a call answers only what differs since the call before,
// and an empty string when nothing does. The tests after the first therefore call next once to
// take in the present state, play actions, and only then look at the answer. The static readingOf
// gives the separate parts to compare with.
class StepAnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void theWelcomeIsLeftToItsButton();
    void aStepIsToldInOrder();
    void onlyWhatChangedIsTold();
    void aTimedMessageTellsTheScreen();
    void theScreenWithTheFocusIsNotToldAgain();
};

void StepAnnouncerTest::theWelcomeIsLeftToItsButton()
{
    TutorialRun terminal;
    QCOMPARE(terminal.started.words, std::string());
    QCOMPARE(told(terminal), std::string());
}

void StepAnnouncerTest::aStepIsToldInOrder()
{
    TutorialRun terminal;
    terminal.play(actions("box VERDER JA"), unseen);
    const QString told = QString::fromStdString(::told(terminal));
    const auto reading = terminal.session.reading();
    const auto explanation = told.indexOf(QString::fromStdString(reading.explanation));
    const auto instruction = told.indexOf(QStringLiteral("Druk op JA om te beginnen met de invoer"));
    const auto screen = told.indexOf(
        QStringLiteral("Scherm: ronde 1, spellen 1 tot en met 4; Noord-Zuid: paar 1, Oost-West: paar 2"));
    QVERIFY2(explanation == 0 && instruction > explanation && screen > instruction, qPrintable(told));
}

void StepAnnouncerTest::onlyWhatChangedIsTold()
{
    TutorialRun terminal;
    auto before = terminal.session.reading();
    for (const Action& action : happyPath()) {
        terminal.perform(action, unseen);
        if (terminal.widgets().isVisible(Widget::InfoBox))
            break;
        const std::string told = ::told(terminal);
        const auto now = terminal.session.reading();
        const QString where = QString::fromStdString(
            action.name() + " to step " + std::to_string(terminal.step()) + ": \"" + told + "\"");
        const auto tells = [&told](const std::string& part) {
            return !part.empty() && told.find(part) != std::string::npos;
        };
        QVERIFY2(
            tells(now.instruction) == (now.instruction != before.instruction && !now.instruction.empty()),
            qPrintable(where));
        QVERIFY2(
            tells(now.screen) == (now.screen != before.screen && !now.screen.empty()), qPrintable(where));
        QVERIFY2(told.find('_') == std::string::npos, qPrintable(where));
        // The prompts' quotes round a key's name are not said.
        QVERIFY2(now.instruction.find('\'') == std::string::npos, qPrintable(where));
        // Told now, it is not told again by a tick that changes nothing.
        terminal.tick(Timer::CursorTimer, unseen);
        terminal.tick(Timer::FlashTimer, unseen);
        QCOMPARE(::told(terminal), std::string());
        before = now;
    }
}

void StepAnnouncerTest::aTimedMessageTellsTheScreen()
{
    TutorialRun terminal;
    terminal.play(happyPathTo(12), unseen);
    told(terminal);
    terminal.play(actions("JA"), unseen);
    QCOMPARE(QString::fromStdString(told(terminal)), QStringLiteral("Scherm: controle; door Oost"));
}

void StepAnnouncerTest::theScreenWithTheFocusIsNotToldAgain()
{
    TutorialRun terminal;
    terminal.play(happyPathTo(12), unseen);
    told(terminal);
    terminal.play(actions("JA"), unseen);
    // Nothing can be pressed during the message: the screen takes the focus.
    const AfterInput after = terminal.session.settle({});
    QVERIFY(after.focus == layout::FocusStop(Widget::LCDText));
    QCOMPARE(after.words, std::string());
}

QTEST_APPLESS_MAIN(StepAnnouncerTest)
#include "test_step_announcer.moc"
