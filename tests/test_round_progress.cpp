// How far the round is, as the web page's progress bar shows it: board and
// step along the played round, the Dutch sentence, and which timers' ticks
// a replayed round must repeat.

#include "session.h"
#include "tutorial/round_progress.h"
#include "tutorial_run.h"

#include <QTest>

#include <tuple>

using namespace telvora;
using namespace telvora::testing;

class RoundProgressTest : public QObject {
    Q_OBJECT

private slots:
    void boardAndStepAlongTheRound_data();
    void boardAndStepAlongTheRound();
    void sentence_data();
    void sentence();
    void onlyTheDisplayTimeMovesTheRound();
    void blinksChangeNothingToTellOrPress();
};

void RoundProgressTest::boardAndStepAlongTheRound_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("step");
    // A board runs up to the message after its summary.
    const struct {
        const char* name;
        int slot, board, step;
    } cases[] = {
        {"welcome", -1, 1, 0},
        {"switching on", 0, 1, 1},
        {"board 1's summary", 14, 1, 15},
        {"its entry complete", 15, 1, 16},
        {"board 2 begins", 16, 2, 17},
        {"board 2's entry complete", 28, 2, 29},
        {"board 3 begins", 29, 3, 30},
        {"board 3's entry complete", 48, 3, 49},
        {"board 4 begins", 49, 4, 50},
        {"board 4's summary", 65, 4, 66},
        {"end of the round", 67, 4, 68},
        {"the closing text", 69, 4, 70},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.slot << c.board << c.step;
}

void RoundProgressTest::boardAndStepAlongTheRound()
{
    QFETCH(int, slot);
    QFETCH(int, board);
    QFETCH(int, step);
    TutorialRun terminal;
    if (slot >= 0)
        terminal.play(happyPathTo(slot));
    QCOMPARE(terminal.step(), slot);
    const RoundProgress progress = terminal.session.progress();
    QCOMPARE(progress.board, board);
    QCOMPARE(progress.step, step);
    QCOMPARE(progress.boards, 4);
    QCOMPARE(progress.steps, 70);
}

void RoundProgressTest::sentence_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("expected");
    QTest::newRow("before the first step") << 1 << 0 << "Nog niet begonnen";
    QTest::newRow("first step") << 1 << 1 << "Spel 1 van 4, stap 1 van 70";
    QTest::newRow("mid-round") << 2 << 18 << "Spel 2 van 4, stap 18 van 70";
    QTest::newRow("last step") << 4 << 70 << "Spel 4 van 4, stap 70 van 70";
}

void RoundProgressTest::sentence()
{
    QFETCH(int, board);
    QFETCH(int, step);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(describe({board, 4, step, 70})), expected);
}

void RoundProgressTest::onlyTheDisplayTimeMovesTheRound()
{
    for (const Timer timer : AllTimers)
        QCOMPARE(tickMovesRound(timer), timer == Timer::LCDTimer);
    // A blink changes nothing a replay needs: the round at a timed message
    // stays where it is however often the flash and the cursor tick.
    TutorialRun terminal;
    terminal.play(happyPathTo(13));
    for (int i = 0; i < 10; ++i) {
        terminal.tick(Timer::FlashTimer);
        terminal.tick(Timer::CursorTimer);
    }
    QCOMPARE(terminal.step(), 13);
    terminal.tick(Timer::LCDTimer);
    QCOMPARE(terminal.step(), 14);
}

void RoundProgressTest::blinksChangeNothingToTellOrPress()
{
    // At every step of the round, practice included, a flash or a blink
    // leaves what a reader hears and what can be pressed as they were: a
    // front end may skip telling and moving the focus after such a tick.
    for (const Timer timer : AllTimers)
        QCOMPARE(tickChangesReading(timer), timer != Timer::FlashTimer && timer != Timer::CursorTimer);
    const auto stateOf = [](const Session& session) {
        const Widgets& widgets = session.widgets();
        return std::tuple(session.reading(), widgets.enabledKeys(), widgets.isVisible(Widget::InfoBox),
            widgets.isVisible(Widget::HintButton));
    };
    const auto state = [&stateOf](const TutorialRun& terminal) { return stateOf(terminal.session); };
    TutorialRun terminal;
    const std::vector<Action> round = happyPath();
    for (std::size_t step = 0; step < round.size(); ++step) {
        const auto before = state(terminal);
        for (int i = 0; i < 3; ++i) {
            terminal.tick(Timer::FlashTimer);
            terminal.tick(Timer::CursorTimer);
            QVERIFY2(state(terminal) == before, qPrintable(QStringLiteral("at action %1").arg(step)));
        }
        if (step + 1 < round.size())
            terminal.perform(round[step]);
    }
    Recorder recorder;
    Session practising(recorder);
    practising.startPractice({.series = "club"}, {});
    for (KeyCode key : {KeyCode::ConfirmButton, KeyCode::ConfirmButton, KeyCode::OneButton}) {
        practising.press(key, {});
        const auto before = stateOf(practising);
        practising.tick(Timer::CursorTimer, {});
        practising.tick(Timer::FlashTimer, {});
        QCOMPARE(stateOf(practising) == before, true);
    }
}

QTEST_APPLESS_MAIN(RoundProgressTest)
#include "test_round_progress.moc"
