// The script follows the terminal, not fixed distances between its steps: a
// step added anywhere among board 4's checks (a pair not at the table, a
// pair in the wrong direction, NEE back to the direction) still leads the
// user through them to the end of the round.

#include "face/screen_drawing.h"
#include "tutorial/tutorial.h"
#include "tutorial_run.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <memory>

using namespace telvora;
using namespace telvora::testing;

namespace {

/// The round with `added` inserted at step `at`, the later steps one further on.
Script withInserted(Script steps, int at, const event& added)
{
    steps.insert(steps.begin() + at, added);
    return steps;
}

/// The script has shown its final text: the box's button leads to the end.
bool atTheFinalText(const TutorialRun& run)
{
    return run.step() >= 0
        && run.script().at(static_cast<std::size_t>(run.step())).Kind == StepKind::FinalInfo;
}

/// Board 4 as a user goes through its checks: pair 5, not at the table;
/// pair 1 East-West, against the seating; NEE, and North-South.
std::deque<KeyCode> boardFoursChecks()
{
    using enum KeyCode;
    return {FiveButton, NZButton, ConfirmButton, OneButton, OWButton, ConfirmButton, CancelButton, NZButton,
        ConfirmButton};
}

/// One action as a user going on would take it: VERDER where it shows, the
/// message's time over, else the next of `wanted` where the step offers
/// it, else the step's first key.
std::optional<Action> nextAction(const TutorialRun& run, std::deque<KeyCode>& wanted)
{
    if (run.accepts(Action::verder()))
        return Action::verder();
    if (!wanted.empty() && run.accepts(Action::press(wanted.front()))) {
        const KeyCode key = wanted.front();
        wanted.pop_front();
        return Action::press(key);
    }
    for (int code = FirstKey; code <= LastKey; ++code) {
        if (run.accepts(Action::press(keyAt(code))))
            return Action::press(keyAt(code));
    }
    if (run.accepts(Action::timeOver()))
        return Action::timeOver();
    return std::nullopt;
}

} // namespace

class ScriptShapeTest : public QObject {
    Q_OBJECT

private slots:
    void aStepAddedAmongTheChecksKeepsTheRound_data();
    void aStepAddedAmongTheChecksKeepsTheRound();
};

void ScriptShapeTest::aStepAddedAmongTheChecksKeepsTheRound_data()
{
    QTest::addColumn<int>("insertAt");
    // Board 4: 55 pair entry, 56 direction entry, 57 JA, 58 wrong-direction
    // message, 59 contract entry with NEE, 60 the suit.
    QTest::addRow("as it is") << -1;
    for (int at = 55; at <= 60; ++at)
        QTest::addRow("a step at %d", at) << at;
}

void ScriptShapeTest::aStepAddedAmongTheChecksKeepsTheRound()
{
    QFETCH(int, insertAt);
    // The round as it is, or one of its own with the step added.
    const auto added = makeStep(StepKind::Wait, "Even wachten", "Druk op VERDER", VerderButton);
    const auto made = insertAt < 0
        ? std::make_unique<TutorialRun>()
        : std::make_unique<TutorialRun>(withInserted(roundScript({}), insertAt, added));
    TutorialRun& run = *made;
    run.play(happyPathTo(55));

    std::deque<KeyCode> wanted = boardFoursChecks();
    QStringList seen;
    for (int actions = 0; actions < 100 && !atTheFinalText(run); ++actions) {
        const std::optional<Action> action = nextAction(run, wanted);
        QVERIFY2(action, qPrintable(QStringLiteral("stuck at step %1").arg(run.step())));
        QVERIFY(run.perform(*action));
        const auto [first, second] = screenLines(run.widgets());
        seen << QString::fromStdString(first + " | " + second);
    }
    QVERIFY2(atTheFinalText(run), qPrintable(seen.join('\n')));
    QVERIFY(wanted.empty());
    // The pair not at the table was wiped and asked for again, the wrong
    // direction objected to, and board 4 entered as the user put it right.
    const qsizetype wrongPair = seen.indexOf(QStringLiteral("SPEL: 4 | PAAR: 5 NZ_"));
    QVERIFY(wrongPair >= 0);
    QVERIFY(seen.indexOf(QStringLiteral("SPEL: 4 | PAAR: _"), wrongPair) > wrongPair);
    QVERIFY(seen.contains(QStringLiteral("   CONTRAZIT! | ")));
    QVERIFY(seen.contains(QStringLiteral("SPEL: 4 | PAAR: 1_")));
    QVERIFY(seen.contains(QString::fromUtf8("SPEL 4,5♣  +1 | door 1 NZ  +620")));
}

QTEST_GUILESS_MAIN(ScriptShapeTest)
#include "test_script_shape.moc"
