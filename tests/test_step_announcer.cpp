// What a screen reader is told after each step: the red pane, the blue pane
// and the screen, each once and only when it changed, in that order.

#include "describe.h"
#include "speech/step_announcer.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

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
    StepAnnouncer announcer;
    QCOMPARE(announcer.next(terminal.form, terminal.widgets), std::string());
}

void StepAnnouncerTest::aStepIsToldInOrder()
{
    TutorialRun terminal;
    StepAnnouncer announcer;
    announcer.next(terminal.form, terminal.widgets);
    terminal.play(actions("box VERDER JA"));
    const QString told = QString::fromStdString(announcer.next(terminal.form, terminal.widgets));
    const auto reading = StepAnnouncer::readingOf(terminal.form, terminal.widgets);
    const auto explanation = told.indexOf(QString::fromStdString(reading.explanation));
    const auto instruction = told.indexOf(QStringLiteral("Druk op JA om te beginnen met de invoer"));
    const auto screen = told.indexOf(QStringLiteral("Scherm: ronde 1, spellen 1 tot en met 4; Noord-Zuid: paar 1, Oost-West: paar 2"));
    QVERIFY2(explanation == 0 && instruction > explanation && screen > instruction, qPrintable(told));
}

void StepAnnouncerTest::onlyWhatChangedIsTold()
{
    TutorialRun terminal;
    StepAnnouncer announcer;
    announcer.next(terminal.form, terminal.widgets);
    auto before = StepAnnouncer::readingOf(terminal.form, terminal.widgets);
    for (const Action& action : happyPath()) {
        terminal.perform(action);
        if (terminal.widgets.isVisible(Widget::InfoBox))
            break;
        const std::string told = announcer.next(terminal.form, terminal.widgets);
        const auto now = StepAnnouncer::readingOf(terminal.form, terminal.widgets);
        const QString where = QString::fromStdString(action.name() + " to step " + std::to_string(terminal.form.CurrentEvent)
            + ": \"" + told + "\"");
        const auto tells = [&told](const std::string& part) { return !part.empty() && told.find(part) != std::string::npos; };
        QVERIFY2(tells(now.instruction) == (now.instruction != before.instruction && !now.instruction.empty()),
            qPrintable(where));
        QVERIFY2(tells(now.screen) == (now.screen != before.screen && !now.screen.empty()), qPrintable(where));
        QVERIFY2(told.find('_') == std::string::npos, qPrintable(where));
        // The prompts' quotes round a key's name are not said.
        QVERIFY2(now.instruction.find('\'') == std::string::npos, qPrintable(where));
        // Told now, it is not told again by a tick that changes nothing.
        terminal.tick(Timer::CursorTimer);
        terminal.tick(Timer::FlashTimer);
        QCOMPARE(announcer.next(terminal.form, terminal.widgets), std::string());
        before = now;
    }
}

void StepAnnouncerTest::aTimedMessageTellsTheScreen()
{
    TutorialRun terminal;
    StepAnnouncer announcer;
    terminal.play(happyPathTo(12));
    announcer.next(terminal.form, terminal.widgets);
    terminal.play(actions("JA"));
    QCOMPARE(QString::fromStdString(announcer.next(terminal.form, terminal.widgets)),
        QStringLiteral("Scherm: controle; door Oost"));
}

void StepAnnouncerTest::theScreenWithTheFocusIsNotToldAgain()
{
    TutorialRun terminal;
    StepAnnouncer announcer;
    terminal.play(happyPathTo(12));
    announcer.next(terminal.form, terminal.widgets);
    terminal.play(actions("JA"));
    QCOMPARE(announcer.next(terminal.form, terminal.widgets, true), std::string());
}

QTEST_APPLESS_MAIN(StepAnnouncerTest)
#include "test_step_announcer.moc"
