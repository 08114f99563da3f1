// The JA and NEE rules look a fixed number of steps back and jump a fixed
// number; the round must have the shape they assume, and a script that
// breaks it must be caught with the step named.

#include "script_shape.h"
#include "terminal.h"

#include <QTest>

#include <algorithm>

using namespace telvora;
using namespace telvora::testing;

namespace {

script theRound()
{
    Terminal terminal;
    return terminal.form.Script;
}

/// The round with `added` inserted at slot `at`, the later steps one further on.
script withInserted(script steps, int at, const event& added)
{
    std::move_backward(steps.begin() + at, steps.end() - 1, steps.end());
    steps.at(static_cast<std::size_t>(at)) = added;
    return steps;
}

QString joined(const std::vector<std::string>& faults)
{
    QStringList lines;
    for (const std::string& fault : faults)
        lines << QString::fromStdString(fault);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class ScriptShapeTest : public QObject {
    Q_OBJECT

private slots:
    void theRoundHasTheShapeOfItsRules();
    void aBrokenShapeNamesTheStep_data();
    void aBrokenShapeNamesTheStep();
};

void ScriptShapeTest::theRoundHasTheShapeOfItsRules()
{
    const std::vector<std::string> faults = ruleShapeFaults(theRound());
    QVERIFY2(faults.empty(), qPrintable(joined(faults)));
}

void ScriptShapeTest::aBrokenShapeNamesTheStep_data()
{
    QTest::addColumn<int>("insertAt");
    QTest::addColumn<QString>("expected");

    // Board 4: 55 pair entry (pairs 1 and 2), 56 direction entry (pair 1
    // North-South), 57 JA, 58 wrong-direction message, 59 contract entry with NEE.
    QTest::addRow("a step between the checked pair and its direction") << 56 << "step 55: ";
    QTest::addRow("a step between the checked direction and JA") << 57 << "step 56: ";
    QTest::addRow("a step between JA and the wrong-direction message") << 58 << "step 57: JA skips step 58";
    QTest::addRow("a step before the contract entry that takes NEE") << 59 << "step 56: ";
    // Board 1 checks nothing: a step inserted there breaks no rule.
    QTest::addRow("a step in board 1") << 6 << "";
}

void ScriptShapeTest::aBrokenShapeNamesTheStep()
{
    QFETCH(int, insertAt);
    QFETCH(QString, expected);
    const telvora::event wait = makeStep(StepKind::Wait, "Even wachten", "Druk op VERDER", "", VerderButton);

    const QString faults = joined(ruleShapeFaults(withInserted(theRound(), insertAt, wait)));
    if (expected.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    else
        QVERIFY2(faults.contains(expected), qPrintable(faults));
}

QTEST_GUILESS_MAIN(ScriptShapeTest)
#include "test_script_shape.moc"
