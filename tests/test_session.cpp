// What a front end is told to do after an input: where the focus goes, what
// a screen reader hears, whether more than a blink changed.

#include "describe.h"
#include "face/screen_drawing.h"
#include "session.h"
#include "tutorial_run.h"
#include "widget_model.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace telvora;
using namespace telvora::testing;

Q_DECLARE_METATYPE(std::optional<layout::FocusStop>)
Q_DECLARE_METATYPE(telvora::FocusNow)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

/// A session over a front end that only records, started at the welcome.
struct Run {
    Recorder recorder;
    Session session{recorder};
    AfterInput started = session.start({});

    AfterInput perform(const Action& action, const FocusNow& focus = {})
    {
        switch (action.type) {
        case Action::Type::Key: return session.press(action.key, focus);
        case Action::Type::Verder: return session.click(Widget::VerderButton, focus);
        case Action::Type::BoxButton: return session.click(Widget::BoxOKButton, focus);
        case Action::Type::TimeOver: return session.tick(Timer::LCDTimer, focus);
        case Action::Type::Tick: return session.tick(action.timer, focus);
        }
        return {};
    }

    /// Plays the happy path unseen up to `step`.
    void playTo(int step)
    {
        for (const Action& action : happyPathTo(step))
            QVERIFY(perform(action, {.unseen = true}).taken);
    }
};

QString stopName(const std::optional<layout::FocusStop>& stop)
{
    if (!stop)
        return QStringLiteral("(stays)");
    if (const auto* key = std::get_if<KeyCode>(&*stop))
        return QString::fromUtf8(keyInfo(*key).name);
    return QString::fromStdString(nameOf(std::get<Widget>(*stop)));
}

const layout::FocusStop screen = Widget::LCDText;

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void theStartDrawsEveryWidgetAndFocusesTheWelcomesButton();
    void focusAfterAStep_data();
    void focusAfterAStep();
    void aKeyTakenAwayAndGivenBackAmidAStepKeepsTheFocus();
    void theScreenHoldsTheFocusOnlyWhileNothingCanBePressed();
    void aScreenTakingTheFocusIsNotToldAgain();
    void aBlinkHasNothingToTell();
    void whatBlinksIsWhatTheTicksDraw();
    void aRefusedInputChangesNothing();
    void inputsReplayedUnseenAreToldAtTheNextStep();
    void focusLeavingTheTerminalForVerderNamesIt();
    void startingAgainInPracticeStartsItsRoundAgain();
    void practiceKeptGoesOnFromTheWelcome();
    void anObjectionIsToldAloneNotTheBoardAgain();
    void aFreshStartShowsNothingOfTheRoundBefore_data();
    void aFreshStartShowsNothingOfTheRoundBefore();
    void aClosedWindowHoldsVerderBackNoLonger();
    void typedCharacters_data();
    void typedCharacters();
    void theRoundsControlsFollowTheMode();
    void practisingAndBackKeepsBothPlaces();
    void eachChoiceAsksSayingWhatIsKept();
    void anotherSeriesIsAskedForFirst_data();
    void anotherSeriesIsAskedForFirst();
    void noQuestionWhereNothingWouldBeLost_data();
    void noQuestionWhereNothingWouldBeLost();
    void everySeriesGoesOnWhereItWasLeft();
};

void SessionTest::theStartDrawsEveryWidgetAndFocusesTheWelcomesButton()
{
    Run run;
    // A front end makes its widgets without a state of its own: every text
    // area and every key is drawn at the start.
    for (const layout::WidgetPlace& place : layout::widgets)
        if (place.kind != layout::WidgetKind::PushButton)
            QVERIFY2(run.recorder.redraws(place.widget) >= 1, nameOf(place.widget).c_str());
    for (int code = FirstKey; code <= LastKey; ++code)
        QVERIFY(run.recorder.redraws(keyAt(code)) >= 1);
    QVERIFY(run.started.changed);
    QCOMPARE(stopName(run.started.focus), QStringLiteral("BoxOKButton"));
    // The button reads the welcome out as it takes the focus.
    QCOMPARE(run.started.words, std::string());
}

void SessionTest::focusAfterAStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<FocusNow>("focus");
    QTest::addColumn<QString>("after");
    const int directions = firstStepWith(DirectionKeys);
    QTest::newRow("an enabled key keeps it")
        << directions << FocusNow{.stop = KeyCode::OWButton} << "OWButton";
    QTest::newRow("a disabled key: the first key")
        << directions << FocusNow{.stop = KeyCode::ConfirmButton} << "NZButton";
    QTest::newRow("a pane keeps it") << directions << FocusNow{.stop = Widget::InstructionBox2}
                                     << "InstructionBox2";
    QTest::newRow("a hidden button: the info box's")
        << -1 << FocusNow{.stop = Widget::VerderButton} << "BoxOKButton";
    QTest::newRow("nowhere: the first key") << directions << FocusNow{} << "NZButton";
    QTest::newRow("nothing to press: the screen") << 13 << FocusNow{} << "LCDText";
    QTest::newRow("the front end's own keeps it") << directions << FocusNow{.elsewhere = true} << "(stays)";
    QTest::newRow("not to be moved") << directions
                                     << FocusNow{.stop = KeyCode::ConfirmButton, .mayMove = false}
                                     << "(stays)";
}

void SessionTest::focusAfterAStep()
{
    QFETCH(int, step);
    QFETCH(FocusNow, focus);
    QFETCH(QString, after);
    Run run;
    run.playTo(step);
    QCOMPARE(stopName(run.session.settle(focus).focus), after);
}

void SessionTest::aKeyTakenAwayAndGivenBackAmidAStepKeepsTheFocus()
{
    // The front end takes the focus off a key as the core disables it, and
    // hands over the key that had it; the core says where it goes once the
    // step is over: back on the key where the step offers it...
    Run run;
    run.playTo(firstStepWith(DirectionKeys));
    QCOMPARE(stopName(run.session.settle({.stop = KeyCode::OWButton}).focus), QStringLiteral("OWButton"));
    // ... and to the first key where the step took it away.
    const AfterInput after = run.perform(Action::press(KeyCode::NZButton), {.stop = KeyCode::OWButton});
    QCOMPARE(run.session.widgets().isKeyEnabled(KeyCode::OWButton), false);
    QCOMPARE(stopName(after.focus), QStringLiteral("ConfirmButton"));
}

void SessionTest::theScreenHoldsTheFocusOnlyWhileNothingCanBePressed()
{
    Run run;
    run.playTo(13);
    AfterInput after = run.session.settle({});
    QCOMPARE(stopName(after.focus), QStringLiteral("LCDText"));

    // Resting there, it moves on as soon as a key can be pressed.
    const std::vector<Action> path = happyPath();
    auto next = path.begin() + static_cast<std::ptrdiff_t>(happyPathTo(13).size());
    while (run.session.widgets().enabledKeys() == KeySet{}) {
        QVERIFY(next != path.end());
        after = run.perform(*next++, {.stop = screen});
    }
    QVERIFY(std::holds_alternative<KeyCode>(after.focus.value()));

    // Put there by the user, the screen keeps it.
    QCOMPARE(stopName(run.session.settle({.stop = screen}).focus), QStringLiteral("LCDText"));
}

void SessionTest::aScreenTakingTheFocusIsNotToldAgain()
{
    // Where nothing can be pressed the screen takes the focus, which reads
    // it; a screen that already has it is told what it now shows.
    for (const bool focusOnScreen : {false, true}) {
        Run run;
        run.playTo(13);
        const AfterInput after
            = run.session.settle({.stop = focusOnScreen ? std::optional(screen) : std::nullopt});
        QCOMPARE(stopName(after.focus), QStringLiteral("LCDText"));
        const std::string told = "Scherm: " + run.session.screenReading();
        QCOMPARE(after.words.find(told) != std::string::npos, focusOnScreen);
    }
}

void SessionTest::aBlinkHasNothingToTell()
{
    Run run;
    run.playTo(1);
    for (Timer timer : {Timer::FlashTimer, Timer::CursorTimer}) {
        const AfterInput after = run.session.tick(timer, {.stop = KeyCode::ConfirmButton});
        QVERIFY(!after.changed);
        QVERIFY(!after.focus);
        QCOMPARE(after.words, std::string());
    }
}

void SessionTest::whatBlinksIsWhatTheTicksDraw()
{
    // A front end that draws the flash and the blink by itself must light
    // the keys and blink the character that the ticks would: at every step
    // of the round and in practice.
    const auto checkAgainstTicks = [](Run& run, const char* where) {
        const KeySet flashing = run.session.flashingKeys();
        const auto modesAfterTick = [&run] {
            run.session.tick(Timer::FlashTimer, {});
            std::vector<PenMode> modes;
            for (int code = FirstKey; code <= LastKey; ++code)
                modes.push_back(run.session.widgets().penMode(keyAt(code)));
            return modes;
        };
        const std::vector<PenMode> once = modesAfterTick();
        const std::vector<PenMode> twice = modesAfterTick();
        for (int code = FirstKey; code <= LastKey; ++code) {
            const auto i = static_cast<std::size_t>(code - FirstKey);
            QVERIFY2(flashing.contains(keyAt(code)) == (once[i] != twice[i]), where);
            QVERIFY2(flashing.contains(keyAt(code)) || once[i] == PenMode::Nop, where);
        }

        const std::optional<Widgets::Place> cursor = run.session.blinkingCursor();
        const auto textOf = [&run](Widget area) { return run.session.widgets().text(area); };
        std::array<std::string, layout::overlays.size() + 1> before;
        const auto areas = [] {
            std::array<Widget, layout::overlays.size() + 1> all{Widget::LCDText};
            std::copy(layout::overlays.begin(), layout::overlays.end(), all.begin() + 1);
            return all;
        }();
        std::transform(areas.begin(), areas.end(), before.begin(), textOf);
        run.session.tick(Timer::CursorTimer, {});
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const std::string now = textOf(areas[i]);
            std::string expected = before[i];
            if (cursor && cursor->area == areas[i])
                expected.at(cursor->position - 1) = expected.at(cursor->position - 1) == '_' ? ' ' : '_';
            QVERIFY2(now == expected, where);
        }
        // Back as it was, for the next input.
        run.session.tick(Timer::CursorTimer, {});
    };

    int blinked = 0;
    int flashed = 0;
    Run run;
    int done = 0;
    for (const Action& action : happyPath()) {
        run.perform(action);
        const std::string where = "after action " + std::to_string(++done);
        checkAgainstTicks(run, where.c_str());
        blinked += run.session.blinkingCursor() ? 1 : 0;
        flashed += run.session.flashingKeys().empty() ? 0 : 1;
    }
    QVERIFY(blinked > 10);
    QVERIFY(flashed > 30);

    // Practice shows its round first, then its first board.
    Run practice;
    practice.session.startPractice({.series = "bridgeclub"}, {});
    checkAgainstTicks(practice, "practice's round");
    for (const Action& action : actions("JA JA 1")) {
        practice.perform(action);
        checkAgainstTicks(practice, "practice's first board");
    }
    QVERIFY(practice.session.blinkingCursor());
    QCOMPARE(practice.session.flashingKeys(), KeySet{});
}

void SessionTest::aRefusedInputChangesNothing()
{
    Run run;
    const int drawn = run.recorder.calls();
    for (const AfterInput& after :
        {run.session.click(Widget::VerderButton, {}), run.session.press(KeyCode::ConfirmButton, {})}) {
        QVERIFY(!after.taken);
        QVERIFY(!after.changed);
        QCOMPARE(after.words, std::string());
    }
    QCOMPARE(run.recorder.calls(), drawn);
}

void SessionTest::inputsReplayedUnseenAreToldAtTheNextStep()
{
    Run run;
    run.playTo(1);
    const AfterInput after = run.session.settle({.stop = KeyCode::ConfirmButton});
    const StepAnnouncer::Reading reading = run.session.reading();
    QCOMPARE(after.words.substr(0, reading.explanation.size()), reading.explanation);
    QVERIFY(after.words.find(reading.instruction) != std::string::npos);
}

void SessionTest::focusLeavingTheTerminalForVerderNamesIt()
{
    // Through the round, wherever the focus goes from a key or the screen
    // to VERDER, and only there.
    Run run;
    int named = 0;
    layout::FocusStop focus = run.started.focus.value();
    for (const Action& action : happyPath()) {
        if (action.type == Action::Type::Key)
            focus = action.key;
        else if (action.type == Action::Type::Verder)
            focus = Widget::VerderButton;
        const bool fromTerminal = std::holds_alternative<KeyCode>(focus) || focus == screen;
        const AfterInput after = run.perform(action, {.stop = focus});
        const bool toVerder = after.focus == layout::FocusStop(Widget::VerderButton);
        const std::string expected = fromTerminal && toVerder ? "Verder. Naar de volgende stap" : "";
        QCOMPARE(after.focusLeavingTerminal, expected);
        named += expected.empty() ? 0 : 1;
        focus = after.focus.value_or(focus);
    }
    QVERIFY(named > 0);
}

namespace {

/// Enters practice's board by the hints, up to its verdict.
void enterRightByHints(Session& session)
{
    for (int presses = 0; presses < 60 && !session.widgets().isVisible(Widget::VerderButton); ++presses) {
        if (session.widgets().isTimerEnabled(Timer::LCDTimer)) {
            session.tick(Timer::LCDTimer, {});
            continue;
        }
        QVERIFY(session.click(Widget::HintButton, {}).taken);
        const KeySet hinted = session.flashingKeys();
        for (int code = FirstKey; code <= LastKey; ++code) {
            if (hinted.contains(keyAt(code)))
                QVERIFY(session.press(keyAt(code), {}).taken);
        }
    }
    QVERIFY(session.widgets().isVisible(Widget::VerderButton));
}

/// Plays practice from its start through `boards` boards entered right.
void practiseBoards(Session& session, int boards)
{
    session.press(KeyCode::ConfirmButton, {});
    session.press(KeyCode::ConfirmButton, {});
    for (int board = 0; board < boards; ++board) {
        enterRightByHints(session);
        session.click(Widget::VerderButton, {});
    }
}

} // namespace

void SessionTest::startingAgainInPracticeStartsItsRoundAgain()
{
    Run run;
    run.session.startPractice({.series = "club", .roundIndex = 1}, {});
    practiseBoards(run.session, 2);
    QCOMPARE(run.session.practicePlace(), (PracticePlace{"club", 1, 2, {.helped = 2}, {}}));
    QCOMPARE(run.session.progressText(),
        std::string("Oefenspel 3 van 4: 0 in één keer goed, 0 zelf verbeterd, 2 met hulp"));

    run.session.restart({});
    // The same round from its first board, the tally anew: not the tutorial.
    QVERIFY(run.session.practising());
    QCOMPARE(run.session.practicePlace(), (PracticePlace{"club", 1, 0, {}, {}}));
    QCOMPARE(run.session.askedBoard()->table, dealRound(seedOfSeries("club"), 1).boards[0]);
    QCOMPARE(run.session.progress(), (RoundProgress{.board = 1, .boards = 4, .step = 1, .steps = 4}));
    QCOMPARE(run.session.progressText(),
        std::string("Oefenspel 1 van 4: 0 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
    QVERIFY(!run.session.widgets().isVisible(Widget::InfoBox));

    // In the tutorial, starting again is its welcome.
    Run tutorial;
    tutorial.playTo(12);
    tutorial.session.restart({});
    QVERIFY(!tutorial.session.practising());
    QCOMPARE(tutorial.session.progress().step, 0);
    QVERIFY(tutorial.session.widgets().isVisible(Widget::InfoBox));
}

void SessionTest::practiceKeptGoesOnFromTheWelcome()
{
    Recorder recorder;
    Session session(recorder);
    // Left in the tutorial, with a practice kept from before: the welcome.
    session.open(std::nullopt, "club/2/1/1/0/0/-", false, {});
    QVERIFY(!session.practising());
    QVERIFY(session.widgets().isVisible(Widget::InfoBox));
    // Its "Zelf oefenen" goes on where the practice was.
    QVERIFY(session.click(Widget::PracticeButton, {}).taken);
    QCOMPARE(session.practicePlace(), (PracticePlace{"club", 2, 1, {.firstTime = 1}, {}}));

    // With nothing kept, a new series.
    Session fresh(recorder);
    fresh.open(std::nullopt, "", false, {});
    QVERIFY(fresh.click(Widget::PracticeButton, {}).taken);
    QCOMPARE(fresh.practicePlace()->boardIndex, 0);
    QVERIFY(fresh.practicePlace()->series != "club");

    // A teacher's link opens practice at once.
    Session linked(recorder);
    linked.open("Club", "club/2/1/1/0/0/-", false, {});
    QVERIFY(linked.practising());
    QCOMPARE(linked.practicePlace(), (PracticePlace{"club", 2, 1, {.firstTime = 1}, {}}));
}

void SessionTest::anObjectionIsToldAloneNotTheBoardAgain()
{
    // Series "zondagbridgeclub", board 13: pairs 4 (North-South) and 9 (East-West).
    Run run;
    run.session.startPractice({.series = "zondagbridgeclub"}, {});
    for (const Action& action : actions("JA JA 1 3 JA 9"))
        run.perform(action);
    run.perform(Action::press(KeyCode::NZButton));
    const AfterInput contrazit = run.perform(Action::press(KeyCode::ConfirmButton));
    const QString words = QString::fromStdString(contrazit.words);
    // The red pane gained a paragraph: that paragraph is told, and the
    // board, heard before, is not told again.
    QVERIFY2(words.startsWith(QStringLiteral("CONTRAZIT! betekent")), qPrintable(words));
    QVERIFY2(!words.contains(QStringLiteral("Spel 13")), qPrintable(words));
    // The prompt names the key that mends it.
    QVERIFY2(
        words.contains(QStringLiteral("Druk na de melding op NEE om de richting Noord-Zuid terug te nemen")),
        qPrintable(words));
    // NEE takes the direction back: what it took back is told, in the
    // objection's place, and the board is not told again.
    run.perform(Action::timeOver());
    const QString takenBack = QString::fromStdString(run.perform(Action::press(KeyCode::CancelButton)).words);
    QVERIFY2(takenBack.startsWith(QStringLiteral("U drukte op NEE: de richting Noord-Zuid is teruggenomen.")),
        qPrintable(takenBack));
    QVERIFY2(!takenBack.contains(QStringLiteral("Spel 13")), qPrintable(takenBack));
}

using StartAgain = std::function<void(Session&)>;
Q_DECLARE_METATYPE(StartAgain)

void SessionTest::aFreshStartShowsNothingOfTheRoundBefore_data()
{
    QTest::addColumn<StartAgain>("startAgain");
    QTest::newRow("restart") << StartAgain([](Session& s) { s.restart({}); });
    QTest::newRow("the choice to start again")
        << StartAgain([](Session& s) { s.choose(RoundChoice::Restart, {}); });
    QTest::newRow("a kept round that does not replay")
        << StartAgain([](Session& s) { QVERIFY(!s.resumeTutorial("9:o v k24 k24 k6")); });
    QTest::newRow("practice left for the welcome") << StartAgain([](Session& s) {
        s.startPractice({.series = "club"}, {});
        practiseBoards(s, 0);
        s.start({});
    });
}

void SessionTest::aFreshStartShowsNothingOfTheRoundBefore()
{
    QFETCH(StartAgain, startAgain);
    Run run;
    // Board 1's number typed: "SPEL: 1_", its cursor blinking.
    run.playTo(4);
    QVERIFY(run.session.blinkingCursor());
    startAgain(run.session);
    QVERIFY(run.session.widgets().isVisible(Widget::InfoBox));
    QCOMPARE(run.session.screenReading(), std::string());
    QVERIFY(!run.session.blinkingCursor());
    QCOMPARE(screenLines(run.session.widgets()), (std::array<std::string, 2>{"", ""}));
    QVERIFY(!run.session.widgets().isVisible(Widget::HintButton));
    QCOMPARE(run.session.widgets().caption(), std::string(layout::boxOKCaption));
}

void SessionTest::aClosedWindowHoldsVerderBackNoLonger()
{
    Run run;
    // Board 1's summary confirmed: VERDER waits for the message's time.
    run.playTo(15);
    QVERIFY(run.session.verderComes());
    run.session.windowClosed();
    QVERIFY(!run.session.verderComes());
}

void SessionTest::typedCharacters_data()
{
    QTest::addColumn<bool>("practising");
    QTest::addColumn<int>("step");
    QTest::addColumn<char>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("stepAfter");
    QTest::newRow("Enter answers the welcome") << false << -1 << '\r' << true << 0;
    QTest::newRow("Enter with no info box") << false << 1 << '\r' << false << 1;
    QTest::newRow("a key's letter presses it") << false << 1 << 'j' << true << 2;
    QTest::newRow("in capitals too") << false << 1 << 'J' << true << 2;
    QTest::newRow("a key not offered") << false << 1 << 'n' << false << 1;
    QTest::newRow("a character of no key") << false << 1 << 'x' << false << 1;
    QTest::newRow("no hint in the tutorial") << false << 1 << '?' << false << 1;
    QTest::newRow("the hint while practising") << true << 0 << '?' << true << 0;
}

void SessionTest::typedCharacters()
{
    QFETCH(bool, practising);
    QFETCH(int, step);
    QFETCH(char, typed);
    QFETCH(bool, taken);
    QFETCH(int, stepAfter);
    Run run;
    if (practising)
        run.session.startPractice({.series = "club"}, {});
    else if (step >= 0)
        run.playTo(step);
    QCOMPARE(run.session.type(typed, {}).taken, taken);
    if (practising) {
        // "Welke toets?": JA flashes, to switch the terminal on.
        QCOMPARE(run.session.flashingKeys(), KeySet(KeyCode::ConfirmButton));
        return;
    }
    QCOMPARE(run.session.progress().step - 1, stepAfter);
}

void SessionTest::theRoundsControlsFollowTheMode()
{
    Run run;
    // Hidden at the welcome, which covers the window.
    QVERIFY(!run.session.roundControls().shown);
    run.playTo(12);
    const RoundControls tutorial = run.session.roundControls();
    QVERIFY(tutorial.shown);
    QCOMPARE(tutorial.progressText, run.session.progressText());
    QCOMPARE(tutorial.step, 13);
    QCOMPARE(tutorial.steps, 70);
    QCOMPARE(tutorial.choices, (std::vector{RoundChoice::Practise, RoundChoice::Restart}));

    run.session.choose(RoundChoice::Practise, {});
    const RoundControls practice = run.session.roundControls();
    QVERIFY(practice.shown);
    QCOMPARE(practice.progressText, run.session.progressText());
    QCOMPARE(practice.choices, (std::vector{RoundChoice::BackToTutorial, RoundChoice::Restart}));
    // A choice not offered now does nothing.
    const PracticePlace place = *run.session.practicePlace();
    QVERIFY(!run.session.choose(RoundChoice::Practise, {}).taken);
    QCOMPARE(run.session.practicePlace(), place);
}

void SessionTest::practisingAndBackKeepsBothPlaces()
{
    Run run;
    run.playTo(12);
    const std::string screenThen = run.session.screenReading();
    run.session.choose(RoundChoice::Practise, {});
    practiseBoards(run.session, 1);
    const PracticePlace practised = *run.session.practicePlace();
    QCOMPARE(practised.boardIndex, 1);

    // The round left is what a front end keeps meanwhile.
    Run left;
    left.playTo(12);
    QCOMPARE(run.session.tutorialPlace(), left.session.tutorialPlace());

    // Back at step 12 of the tutorial, as it was left.
    QVERIFY(run.session.choose(RoundChoice::BackToTutorial, {}).taken);
    QVERIFY(!run.session.practising());
    QCOMPARE(run.session.progress().step - 1, 12);
    QCOMPARE(run.session.screenReading(), screenThen);

    // And practice goes on at the board it had come to.
    run.session.choose(RoundChoice::Practise, {});
    QCOMPARE(run.session.practicePlace(), practised);

    // A tutorial round kept by a front end from before is where it goes back to.
    Run reloaded;
    reloaded.session.open(std::nullopt, practised.kept(), true, {});
    QVERIFY(reloaded.session.practising());
    Run played;
    played.playTo(20);
    reloaded.session.keepTutorial(played.session.tutorialPlace());
    reloaded.session.choose(RoundChoice::BackToTutorial, {});
    QCOMPARE(reloaded.session.progress().step - 1, 20);
}

void SessionTest::eachChoiceAsksSayingWhatIsKept()
{
    Run run;
    run.playTo(12);
    const std::string where = run.session.progressText();
    const RoundQuestion restart = run.session.questionBefore(RoundChoice::Restart);
    QCOMPARE(restart.title, std::string("Opnieuw beginnen?"));
    QVERIFY(restart.text.at(0).find("gaat verloren") != std::string::npos);
    const RoundQuestion practise = run.session.questionBefore(RoundChoice::Practise);
    QCOMPARE(practise.where, where);
    QCOMPARE(practise.no, std::string("Nee, verder met de uitleg"));

    run.session.choose(RoundChoice::Practise, {});
    // Practising, starting again is the practice round's, and what is kept
    // is the practice's place.
    QVERIFY(
        run.session.questionBefore(RoundChoice::Restart).text.at(0).find("oefenronde") != std::string::npos);
    const RoundQuestion back = run.session.questionBefore(RoundChoice::BackToTutorial);
    QCOMPARE(back.where, run.session.progressText());
    QCOMPARE(back.yes, std::string("Ja, terug naar de uitleg"));
}

namespace {

/// A question as one text: its title, paragraphs, where the user is and
/// its two answers, each on a line of its own.
QString wholeQuestion(const RoundQuestion& question)
{
    QStringList lines{QString::fromStdString(question.title)};
    for (const std::string& paragraph : question.text)
        lines.append(QString::fromStdString(paragraph));
    lines << QString::fromStdString(question.where) << QString::fromStdString(question.yes)
          << QString::fromStdString(question.no);
    return lines.join(QLatin1Char('\n'));
}

QString keptText(const Session& session)
{
    return QString::fromStdString(session.keptPractice());
}

} // namespace

void SessionTest::anotherSeriesIsAskedForFirst_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("practising");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("runs");
    QTest::addColumn<QString>("keptAfter");
    const QString inProgress = "detroef/1/2/1/0/1/-";
    const QString startOfAnders = QStringLiteral(
        "Andere reeks?\n"
        "U oefent nu in reeks detroef:\n"
        "Wilt u beginnen aan reeks anders?\n"
        "Wat u in reeks detroef deed, blijft bewaard: opent u later weer die reeks, dan gaat u daar "
        "verder.\n"
        "Oefenronde 2, spel 3 van 4\n"
        "Ja, reeks anders\n"
        "Nee, verder met detroef");
    QString andersKept = startOfAnders;
    andersKept.replace(QStringLiteral("Wilt u beginnen aan reeks anders?"),
        QStringLiteral(
            "Wilt u verder met reeks anders, waar u was gebleven bij oefenronde 1, spel 2 van 4?"));
    QTest::newRow("no: on with the series in progress")
        << inProgress << true << false << startOfAnders << inProgress << inProgress;
    QTest::newRow("no, left in the tutorial: on with its practice")
        << inProgress << false << false << startOfAnders << inProgress << inProgress;
    QTest::newRow("yes: the other series from its start")
        << inProgress << true << true << startOfAnders << "anders/0/0/0/0/0/-"
        << "anders/0/0/0/0/0/-\ndetroef/1/2/1/0/1/-";
    QTest::newRow("yes: the other series where it was kept")
        << "detroef/1/2/1/0/1/-\nanders/0/1/1/0/0/-" << true << true << andersKept << "anders/0/1/1/0/0/-"
        << "anders/0/1/1/0/0/-\ndetroef/1/2/1/0/1/-";
}

void SessionTest::anotherSeriesIsAskedForFirst()
{
    QFETCH(QString, kept);
    QFETCH(bool, practising);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, runs);
    QFETCH(QString, keptAfter);
    Recorder recorder;
    Session session(recorder);
    session.open("Anders", kept.toStdString(), practising, {});
    // Asked over the practice in progress, which nothing has changed yet.
    QVERIFY(session.practising());
    QCOMPARE(QString::fromStdString(session.practicePlace()->kept()), QStringLiteral("detroef/1/2/1/0/1/-"));
    QVERIFY(!session.widgets().isVisible(Widget::InfoBox));
    const std::optional<RoundQuestion> asked = session.openingQuestion();
    QVERIFY(asked);
    QCOMPARE(wholeQuestion(*asked), question);

    const AfterInput answered = session.answerOpening(yes, {});
    QVERIFY(answered.taken);
    QCOMPARE(answered.changed, yes);
    QCOMPARE(QString::fromStdString(session.practicePlace()->kept()), runs);
    QCOMPARE(keptText(session), keptAfter);
    // Asked once: answered, the question is gone.
    QVERIFY(!session.openingQuestion());
    QVERIFY(!session.answerOpening(true, {}).taken);
    QCOMPARE(QString::fromStdString(session.practicePlace()->kept()), runs);
}

void SessionTest::noQuestionWhereNothingWouldBeLost_data()
{
    QTest::addColumn<std::optional<QString>>("asked");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("practising");
    QTest::addColumn<std::optional<QString>>("runs");
    const std::optional<QString> none;
    const auto some = [](const char* text) { return std::optional<QString>(QString::fromUtf8(text)); };
    QTest::newRow("the series in progress")
        << some("De Troef") << "detroef/1/2/1/0/1/-" << false << some("detroef/1/2/1/0/1/-");
    QTest::newRow("any series") << some("") << "detroef/1/2/1/0/1/-" << false << some("detroef/1/2/1/0/1/-");
    QTest::newRow("no series, left practising")
        << none << "detroef/1/2/1/0/1/-" << true << some("detroef/1/2/1/0/1/-");
    QTest::newRow("no series, left in the tutorial") << none << "detroef/1/2/1/0/1/-" << false << none;
    QTest::newRow("the one in progress at its very start")
        << some("anders") << "detroef/0/0/0/0/0/-" << true << some("anders/0/0/0/0/0/-");
    QTest::newRow("nothing kept") << some("anders") << "" << false << some("anders/0/0/0/0/0/-");
}

void SessionTest::noQuestionWhereNothingWouldBeLost()
{
    QFETCH(std::optional<QString>, asked);
    QFETCH(QString, kept);
    QFETCH(bool, practising);
    QFETCH(std::optional<QString>, runs);
    Recorder recorder;
    Session session(recorder);
    const std::string askedText = asked.value_or(QString()).toStdString();
    session.open(asked ? std::optional<std::string_view>(askedText) : std::nullopt, kept.toStdString(),
        practising, {});
    QVERIFY(!session.openingQuestion());
    QVERIFY(!session.answerOpening(true, {}).taken);
    const std::optional<PracticePlace> place = session.practicePlace();
    QCOMPARE(place ? std::optional(QString::fromStdString(place->kept())) : std::nullopt, runs);
}

void SessionTest::everySeriesGoesOnWhereItWasLeft()
{
    Recorder recorder;
    std::string kept;
    // The program opened anew each time, with what it kept last time.
    std::unique_ptr<Session> session;
    const auto reopen = [&](std::optional<std::string_view> asked, bool practising) {
        session = std::make_unique<Session>(recorder);
        session->open(asked, kept, practising, {});
    };
    const auto keep = [&] { kept = session->keptPractice(); };

    reopen("De Troef", true);
    QVERIFY(!session->openingQuestion());
    practiseBoards(*session, 1);
    keep();
    QCOMPARE(kept, std::string("detroef/0/1/0/0/1/-"));

    // Another series asks first; yes leaves the first where it was.
    reopen("Anders", true);
    QVERIFY(session->openingQuestion());
    session->answerOpening(true, {});
    practiseBoards(*session, 2);
    keep();
    QCOMPARE(kept, std::string("anders/0/2/0/0/2/-\ndetroef/0/1/0/0/1/-"));

    // Set aside for the tutorial, it is still the practice in progress.
    QVERIFY(session->choose(RoundChoice::BackToTutorial, {}).taken);
    QCOMPARE(session->keptPractice(), kept);
    reopen("detroef", false);
    QCOMPARE(session->practicePlace()->series, std::string("anders"));
    QVERIFY(session->openingQuestion());
    session->answerOpening(true, {});
    QCOMPARE(session->practicePlace(), (PracticePlace{"detroef", 0, 1, {.helped = 1}, {}}));
    keep();
    QCOMPARE(kept, std::string("detroef/0/1/0/0/1/-\nanders/0/2/0/0/2/-"));

    // No keeps to the one in progress, and the other stays kept.
    reopen("anders", true);
    session->answerOpening(false, {});
    QCOMPARE(session->practicePlace()->series, std::string("detroef"));
    QCOMPARE(session->keptPractice(), kept);

    // Starting its round again is kept as that series' place.
    session->restart({});
    keep();
    QCOMPARE(kept, std::string("detroef/0/0/0/0/0/-\nanders/0/2/0/0/2/-"));
    // At its very start nothing would be lost: the other opens at once,
    // where it was.
    reopen("anders", true);
    QVERIFY(!session->openingQuestion());
    QCOMPARE(session->practicePlace(), (PracticePlace{"anders", 0, 2, {.helped = 2}, {}}));

    // From the welcome, "Zelf oefenen" goes on with the latest.
    keep();
    reopen(std::nullopt, false);
    QVERIFY(!session->practising());
    QVERIFY(session->click(Widget::PracticeButton, {}).taken);
    QCOMPARE(session->practicePlace(), (PracticePlace{"anders", 0, 2, {.helped = 2}, {}}));

    // A session not opened with them (a tutorial's round brought back) is
    // handed them: practice goes on with the latest, and every one stays.
    session = std::make_unique<Session>(recorder);
    session->start({});
    session->keepPractice(kept);
    QCOMPARE(session->keptPractice(), kept);
    QVERIFY(session->choose(RoundChoice::Practise, {}).taken);
    QCOMPARE(session->practicePlace(), (PracticePlace{"anders", 0, 2, {.helped = 2}, {}}));
    QCOMPARE(session->keptPractice(), kept);
}

QTEST_APPLESS_MAIN(SessionTest)
#include "test_session.moc"
