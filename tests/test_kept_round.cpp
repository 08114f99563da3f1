// The tutorial's round kept across a reload: written as the core keeps it,
// read back only when it is such a record, and replayed only where every
// input could have been made and it ends at the step it names.

#include "session.h"
#include "tutorial/kept_round.h"
#include "tutorial_run.h"
#include "widget_model.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

namespace {

/// A session over a recording front end, started at the welcome.
struct Run {
    // Stands before session because members are built in the order they are declared, and the
    // session is constructed from the recorder.
    Recorder recorder;
    Session session{recorder};
    Run() { session.start({}); }

    // Presses and clicks must be taken; the ticks are not checked. A failing QVERIFY leaves only
    // this helper, so the calling test is marked failed but runs on.
    void play(const std::vector<Action>& actions)
    {
        for (const Action& action : actions) {
            switch (action.type) {
            case Action::Type::Key: QVERIFY(session.press(action.key, {}).taken); break;
            case Action::Type::Verder: QVERIFY(session.click(Widget::VerderButton, {}).taken); break;
            case Action::Type::BoxButton: QVERIFY(session.click(Widget::BoxOKButton, {}).taken); break;
            case Action::Type::TimeOver: session.tick(Timer::LCDTimer, {}); break;
            case Action::Type::Tick: session.tick(action.timer, {}); break;
            }
        }
    }
};

} // namespace

class KeptRoundTest : public QObject {
    Q_OBJECT

private slots:
    // A record is the step, a colon, and the inputs with one blank between them: o, v, k with a
    // key number, t with a timer number. Only the form is judged here; whether the inputs lead to
    // that step is left to resumeTutorial.
    void aRecordIsReadOnlyWhenWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("as written") << "18:o v k4 t2" << true;
        // Both ends of each range: keys 1 to 25 and timers 0 to 3. The rows with k0, k26 and t4
        // lie just outside.
        QTest::newRow("every key and timer") << "3:k1 k25 t0 t3" << true;
        QTest::newRow("no step") << "o v" << false;
        QTest::newRow("step 0") << "0:o" << false;
        QTest::newRow("no inputs") << "2:" << false;
        QTest::newRow("a key no terminal has") << "2:o k26" << false;
        QTest::newRow("key 0") << "2:o k0" << false;
        QTest::newRow("a timer there is none of") << "2:o t4" << false;
        QTest::newRow("a key without a number") << "2:o k" << false;
        QTest::newRow("an input no page makes") << "2:o p" << false;
        QTest::newRow("a blank too many") << "2:o  v" << false;
        QTest::newRow("a blank at the end") << "2:o v " << false;
        QTest::newRow("a blank first") << "2: o" << false;
        QTest::newRow("a sign before a number") << "2:o k+4" << false;
    }

    void aRecordIsReadOnlyWhenWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        const auto round = KeptRound::fromText(text.toStdString());
        QCOMPARE(round.has_value(), whole);
        // A record that is read must be written back letter for letter, so reading may not quietly
        // tidy anything.
        if (round)
            QCOMPARE(QString::fromStdString(round->text()), text);
    }

    void aRunawayRecordIsRefused()
    {
        // The "o" plus MaxInputs ticks makes one input too many. Cutting the last three
        // characters, " t2", leaves exactly MaxInputs, which is still accepted.
        std::string text = "3:o";
        for (std::size_t i = 0; i < KeptRound::MaxInputs; ++i)
            text += " t2";
        QVERIFY(!KeptRound::fromText(text));
        text.resize(text.size() - 3);
        QVERIFY(KeptRound::fromText(text));
    }

    void aRoundKeptComesBackWhereItWas_data()
    {
        QTest::addColumn<int>("step");
        for (int step : {1, 3, 13, 15, 39, 60, 68})
            QTest::addRow("step %d", step) << step;
    }

    void aRoundKeptComesBackWhereItWas()
    {
        QFETCH(int, step);
        Run played;
        played.play(happyPathTo(step));
        // Wrong presses the step refuses, and blinks, are not kept.
        played.session.press(KeyCode::ZeroButton, {});
        // Ticks of the message timer belong in a record, but a blink changes no step and would
        // only make it grow.
        played.session.tick(Timer::FlashTimer, {});
        const std::string kept = played.session.tutorialPlace();
        // The colon keeps step 1 from being satisfied by a record that begins with "13:".
        QVERIFY(kept.starts_with(std::to_string(played.session.progress().step) + ":"));

        // A second session knows only the kept text, so step, screen and keys must all come from
        // the replay.
        Run again;
        QVERIFY(again.session.resumeTutorial(kept));
        QCOMPARE(again.session.progress().step, played.session.progress().step);
        QCOMPARE(
            again.session.widgets().text(Widget::LCDText), played.session.widgets().text(Widget::LCDText));
        QCOMPARE(again.session.widgets().enabledKeys(), played.session.widgets().enabledKeys());
        // The replayed inputs are recorded in turn, so a round taken up once can be kept and taken
        // up again.
        QCOMPARE(again.session.tutorialPlace(), kept);
    }

    void nothingIsKeptAtTheWelcomeAtTheEndOrInPractice()
    {
        Run run;
        QCOMPARE(run.session.tutorialPlace(), std::string());
        run.play(happyPath());
        QCOMPARE(run.session.tutorialPlace(), std::string());

        Run practising;
        // Practice starts from the middle of a round, so the empty place is due to practice and
        // not to the welcome.
        practising.play(happyPathTo(5));
        practising.session.startPractice({.series = "club"}, {});
        QCOMPARE(practising.session.tutorialPlace(), std::string());
    }

    void aRoundThatDoesNotReplayLeavesTheWelcome_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::newRow("a key its step does not take") << "2:o k6";
        QTest::newRow("VERDER where it does not show") << "3:o v v";
        QTest::newRow("a tick of a timer that is not running") << "2:o t2";
        QTest::newRow("a tick that moves nothing") << "1:o t0";
        // The inputs are good, but they end at step 2, as the last check of the test shows, while
        // the record names step 9.
        QTest::newRow("ends elsewhere than it says") << "9:o v";
        QTest::newRow("not a record") << "o v";
    }

    void aRoundThatDoesNotReplayLeavesTheWelcome()
    {
        QFETCH(QString, kept);
        Run run;
        QVERIFY(!run.session.resumeTutorial(kept.toStdString()));
        // A replay may fail after some inputs were already taken, as in "3:o v v", so the session
        // has to be back at step 0 with its welcome box showing.
        QCOMPARE(run.session.progress().step, 0);
        QVERIFY(run.session.widgets().isVisible(Widget::InfoBox));
        // As written, the same inputs are taken up: each case fails for its
        // fault alone.
        QVERIFY(run.session.resumeTutorial("2:o v"));
        QCOMPARE(run.session.progress().step, 2);
    }
};

// No application object or event loop is made: time passes in these tests only through the calls
// to tick.
QTEST_APPLESS_MAIN(KeptRoundTest)
#include "test_kept_round.moc"
