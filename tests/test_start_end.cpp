// The welcome screen, the start of the script, the VERDER button and the two
// closing screens.

#include "describe.h"
#include "face/screen_drawing.h"
#include "session.h"
#include "widgets/windows1252.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

// Follows the demonstration from the welcome to the last click and checks the form's CurrentEvent,
// the widgets and the timers on the way. Four tests drive a Terminal with action names such as
// "box" and "VERDER"; the one on hidden buttons goes through a Session, whose click tells in taken
// whether it had effect. CurrentEvent is -1 while the welcome shows, 0 after its OK, and 69 on
// both closing screens. Each test builds its own Terminal or Session, so no state passes from one
// to another.
class StartEndTest : public QObject {
    Q_OBJECT

private slots:
    void welcomeScreenCoversTheWindow();
    void okStartsTheScript();
    void verderHidesItselfAndComesBackWhenExpected();
    void closingScreensLeadToTheEnd();
    void aHiddenButtonTakesNoClick();
};

void StartEndTest::welcomeScreenCoversTheWindow()
{
    TutorialRun terminal;
    const std::string welcome = terminal.widgets().text(Widget::InfoBox);
    QVERIFY(welcome.starts_with("Welkom bij de virtuele Telvora!"));
    QVERIFY(welcome.ends_with("Druk op OK om te beginnen met de demonstratie."));
    QVERIFY(terminal.widgets().isVisible(Widget::InfoBox));
    QVERIFY(terminal.widgets().isVisible(Widget::BoxOKButton));
    QCOMPARE(terminal.widgets().caption(), "OK");
    QVERIFY(!terminal.widgets().isInfoBoxCentred());
    QCOMPARE(terminal.step(), -1);
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets())), "nothing");
    // The terminal is off: its screen is blank.
    QCOMPARE(terminal.session.screenReading(), std::string());
    QCOMPARE(screenLines(terminal.widgets()), (std::array<std::string, 2>{}));
    QCOMPARE(terminal.script()[69].Kind, StepKind::FinalInfo);

    // Flash and cursor run from the start, but nothing flashes yet.
    QVERIFY(terminal.widgets().isTimerEnabled(Timer::FlashTimer));
    QVERIFY(terminal.widgets().isTimerEnabled(Timer::CursorTimer));
    QVERIFY(!terminal.widgets().isTimerEnabled(Timer::LCDTimer));
    QVERIFY(!terminal.widgets().isTimerEnabled(Timer::AutoPoweroffTimer));
    terminal.advance(5000);
    for (int code = FirstKey; code <= LastKey; ++code)
        QCOMPARE(terminal.widgets().penMode(keyAt(code)), PenMode::Nop);
}

void StartEndTest::okStartsTheScript()
{
    TutorialRun terminal;
    terminal.play(actions("box"));
    QVERIFY(!terminal.widgets().isVisible(Widget::InfoBox));
    QVERIFY(!terminal.widgets().isVisible(Widget::BoxOKButton));
    QCOMPARE(terminal.step(), 0);
    QCOMPARE(terminal.widgets().text(Widget::InstructionBox), withCrLf(terminal.script()[0].Info));
    terminal.tick(Timer::FlashTimer);
    QVERIFY(terminal.widgets().isVisible(Widget::VerderButton));
    // VERDER is offered alone; as a push button it does not flash.
    QCOMPARE(terminal.session.flashingKeys(), KeySet{});
}

void StartEndTest::verderHidesItselfAndComesBackWhenExpected()
{
    TutorialRun terminal;
    terminal.play(happyPathTo(67));
    terminal.play(actions("VERDER"));
    QCOMPARE(terminal.step(), 68);
    QVERIFY(terminal.widgets().isVisible(Widget::VerderButton));

    // To a step without VERDER: the button stays hidden.
    TutorialRun first;
    first.play(actions("box VERDER"));
    QCOMPARE(first.step(), 1);
    QVERIFY(!first.widgets().isVisible(Widget::VerderButton));
    QVERIFY(!first.perform(Action::verder()));
}

void StartEndTest::closingScreensLeadToTheEnd()
{
    TutorialRun terminal;
    terminal.play(happyPathTo(69));
    // The final text shows: the box's button leads to the end.
    QCOMPARE(terminal.script()[static_cast<std::size_t>(terminal.step())].Kind, StepKind::FinalInfo);
    QVERIFY(terminal.widgets().isVisible(Widget::InfoBox));
    QCOMPARE(terminal.widgets().caption(), "Verder");
    QCOMPARE(terminal.widgets().text(Widget::InfoBox), withCrLf(terminal.script()[69].Info));
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets())), "nothing");

    terminal.play(actions("box"));
    QCOMPARE(terminal.step(), 69);
    QCOMPARE(terminal.widgets().caption(), "Afsluiten");
    QVERIFY(terminal.widgets().isVisible(Widget::InfoBox));
    QVERIFY(terminal.widgets().isVisible(Widget::BoxOKButton));
    QVERIFY(terminal.widgets().isInfoBoxCentred());
    const std::string contact = terminal.widgets().text(Widget::InfoBox);
    QVERIFY(contact.starts_with("\r\n\r\n\r\n\r\n"));
    QVERIFY(contact.find(".example") != std::string::npos);
    QVERIFY(!terminal.recorder.closed());

    terminal.play(actions("box"));
    QVERIFY(terminal.recorder.closed());
    QCOMPARE(terminal.step(), 69);
}

void StartEndTest::aHiddenButtonTakesNoClick()
{
    // The welcome shows OK and "Zelf oefenen", not VERDER nor the hint; a
    // click on a hidden one (a page's script can make one) changes nothing.
    Recorder recorder;
    Session session(recorder);
    session.start({});
    for (Widget hidden : {Widget::VerderButton, Widget::HintButton, Widget::LCDText}) {
        QVERIFY(!session.click(hidden, {}).taken);
        QCOMPARE(session.progress().step, 0);
        QVERIFY(session.widgets().isVisible(Widget::InfoBox));
        QVERIFY(!session.practising());
    }
    QVERIFY(session.click(Widget::BoxOKButton, {}).taken);
    QCOMPARE(session.progress().step, 1);
    // OK and "Zelf oefenen" went with the info box.
    QVERIFY(!session.click(Widget::BoxOKButton, {}).taken);
    QVERIFY(!session.click(Widget::PracticeButton, {}).taken);
    QCOMPARE(session.progress().step, 1);
    QVERIFY(!session.practising());
}

// No application object is made, since the tests move the timers by hand. The moc output is
// included below because the class with Q_OBJECT stands in this .cpp file.
QTEST_APPLESS_MAIN(StartEndTest)
#include "test_start_end.moc"
