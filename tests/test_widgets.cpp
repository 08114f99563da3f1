// What the core keeps of its widgets and tells a front end: a value equal to
// the present one is not drawn again, the timers start and stop as a window's
// would, and the keyboard's focus follows one rule.

#include "describe.h"
#include "widgets/keyboard_focus.h"

#include <QTest>

#include <cstdlib>
#include <functional>

using namespace telvora;
using namespace telvora::testing;

Q_DECLARE_METATYPE(std::function<void(Widgets&)>)

namespace {

using Operation = std::function<void(Widgets&)>;

/// A name for a stop of the Tab order, for messages.
QString stopName(const layout::FocusStop& stop)
{
    // A stop holds either a key or another widget. The focusTarget test compares these names with
    // its table, so they have to match the names there, such as NZButton.
    if (const auto* key = std::get_if<KeyCode>(&stop))
        return QString::fromUtf8(keyInfo(*key).name);
    return QString::fromStdString(nameOf(std::get<Widget>(stop)));
}

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void timers_data();
    void timers();
    void anEqualValueIsNotDrawnAgain_data();
    void anEqualValueIsNotDrawnAgain();
    void aTickDrawsOnlyWhatChanged_data();
    void aTickDrawsOnlyWhatChanged();
    void focusTarget_data();
    void focusTarget();
    void tabOrderReadsTheKeypadRowByRow();
};

void WidgetsTest::timers_data()
{
    // Each operation: "on", "off" or an interval in milliseconds.
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<bool>("enabled");
    // Enabled and running differ: a timer switched on at interval 0 stays enabled but does not run
    // until it is given a longer interval.
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("interval");
    // A new timer is off with 1000 ms set, which the rows that give no number rely on.
    QTest::newRow("new") << QStringList{} << false << false << 1000;
    QTest::newRow("enabled") << QStringList{"on"} << true << true << 1000;
    QTest::newRow("disabled again") << QStringList{"on", "off"} << false << false << 1000;
    QTest::newRow("interval while disabled") << QStringList{"3000"} << false << false << 3000;
    QTest::newRow("interval, then enabled") << QStringList{"15000", "on"} << true << true << 15000;
    QTest::newRow("new interval while running") << QStringList{"on", "2000"} << true << true << 2000;
    QTest::newRow("interval 0 keeps it silent") << QStringList{"on", "0"} << true << false << 0;
    QTest::newRow("enabled at interval 0") << QStringList{"0", "on"} << true << false << 0;
    // The timer was switched on while at 0, so the new interval alone starts it; no second "on" is
    // needed.
    QTest::newRow("silent timer given an interval") << QStringList{"0", "on", "5000"} << true << true << 5000;
    // The "off" has to hold through the interval of 0: 5000 is stored but starts nothing.
    QTest::newRow("disabled at interval 0")
        << QStringList{"0", "on", "off", "5000"} << false << false << 5000;
}

void WidgetsTest::timers()
{
    QFETCH(QStringList, operations);
    QFETCH(bool, enabled);
    QFETCH(bool, running);
    QFETCH(int, interval);
    WidgetModel widgets;
    for (const QString& operation : operations) {
        if (operation == QLatin1String("on") || operation == QLatin1String("off"))
            widgets.setTimerEnabled(Timer::LCDTimer, operation == QLatin1String("on"));
        else
            widgets.setInterval(Timer::LCDTimer, operation.toInt());
    }
    QCOMPARE(widgets.isTimerEnabled(Timer::LCDTimer), enabled);
    // untilTick is expected to be negative for a timer that is not running, so its sign tells the
    // two states apart.
    QCOMPARE(widgets.untilTick(Timer::LCDTimer) >= 0, running);
    QCOMPARE(widgets.interval(Timer::LCDTimer), interval);
    // The test lets no time pass, so a running timer has its full interval ahead. After "on" and
    // "2000" that is 2000, not what was left of the first 1000.
    if (running)
        QCOMPARE(widgets.untilTick(Timer::LCDTimer), interval);
}

void WidgetsTest::anEqualValueIsNotDrawnAgain_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("text") << Operation([](Widgets& w) { w.setText(Widget::LCDText, "SPEL: _\rPAAR: "); });
    QTest::newRow("visibility") << Operation([](Widgets& w) { w.setVisible(Widget::VerderButton, true); });
    QTest::newRow("font") << Operation([](Widgets& w) { w.setFontName(Widget::ContractSymbol, SuitFont); });
    QTest::newRow("centred info box") << Operation([](Widgets& w) { w.centreInfoBox(); });
    QTest::newRow("caption") << Operation([](Widgets& w) { w.setCaption("Afsluiten"); });
    QTest::newRow("key enabled") << Operation(
        [](Widgets& w) { w.setKeyEnabled(KeyCode::FourButton, false); });
    QTest::newRow("pen mode") << Operation(
        [](Widgets& w) { w.setPenMode(KeyCode::FourButton, PenMode::Xor); });
    QTest::newRow("timer enabled") << Operation(
        [](Widgets& w) { w.setTimerEnabled(Timer::FlashTimer, true); });
    QTest::newRow("interval") << Operation([](Widgets& w) { w.setInterval(Timer::LCDTimer, 3000); });
}

void WidgetsTest::anEqualValueIsNotDrawnAgain()
{
    QFETCH(Operation, operation);
    WidgetModel widgets;
    const int atCreation = widgets.calls();
    operation(widgets);
    const int afterFirst = widgets.calls();
    operation(widgets);
    // The first run may cost nothing, as a new model may already hold the value; only the second
    // run is held to an exact count.
    QVERIFY2(afterFirst >= atCreation, "a first, new value may be drawn");
    QCOMPARE(widgets.calls(), afterFirst);
}

void WidgetsTest::aTickDrawsOnlyWhatChanged_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("drawn");
    // Only the 4 key flashes: one key redrawn, none of the other 24 read
    // back or drawn.
    QTest::newRow("flash with one key") << 8 << int(Timer::FlashTimer) << 1;
    // Board 4 asks for any direction: NZ and OW flash.
    QTest::newRow("flash with two keys") << firstStepWith(DirectionKeys) << int(Timer::FlashTimer) << 2;
    QTest::newRow("cursor blink") << 8 << int(Timer::CursorTimer) << 1;
    // The cursor's timer is ticked here too, but with no cursor on the screen a tick must draw
    // nothing.
    QTest::newRow("blink without a cursor") << 14 << int(Timer::CursorTimer) << 0;
}

void WidgetsTest::aTickDrawsOnlyWhatChanged()
{
    QFETCH(int, step);
    QFETCH(int, timer);
    QFETCH(int, drawn);
    TutorialRun terminal;
    terminal.play(happyPathTo(step));
    // Flash and blink alternate between two looks, so several ticks in a row cover the change both
    // ways, each at the same cost.
    for (int tick = 0; tick < 3; ++tick) {
        const int before = terminal.recorder.calls();
        terminal.tick(static_cast<Timer>(timer));
        QCOMPARE(terminal.recorder.calls() - before, drawn);
    }
}

void WidgetsTest::focusTarget_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("target");
    // Step -1 stays at the welcome, before step 0.
    QTest::newRow("the welcome: its button") << -1 << "BoxOKButton";
    QTest::newRow("only VERDER") << 0 << "VerderButton";
    QTest::newRow("one key") << 1 << "ConfirmButton";
    // NZ comes before OW as one reads the keypad.
    QTest::newRow("two keys, in reading order") << firstStepWith(DirectionKeys) << "NZButton";
    QTest::newRow("nothing to press: the screen") << 13 << "LCDText";
}

void WidgetsTest::focusTarget()
{
    QFETCH(int, step);
    QFETCH(QString, target);
    TutorialRun terminal;
    terminal.play(happyPathTo(step));
    // The telvora:: is needed: inside the class the bare name finds this test slot instead of the
    // function under test.
    QCOMPARE(stopName(telvora::focusTarget(terminal.widgets())), target);
}

void WidgetsTest::tabOrderReadsTheKeypadRowByRow()
{
    // The last key met. Widgets in between leave it as it is, so a key is compared with the key
    // before it even across them.
    const layout::KeyRegionPlace* previous = nullptr;
    int keys = 0;
    for (const layout::FocusStop& stop : layout::tabOrder) {
        // The stop's address minus the array's start is its position; the loop has to take stops
        // by reference, as a copy would have another address.
        QCOMPARE(tabIndex(stop), std::size_t(&stop - layout::tabOrder.data()));
        const auto* key = std::get_if<KeyCode>(&stop);
        if (!key)
            continue;
        ++keys;
        const layout::KeyRegionPlace* place = nullptr;
        for (const layout::KeyRegionPlace& region : layout::keyRegions)
            if (region.key == *key)
                place = &region;
        // The first key has none to compare with. After that, tops less than half a key's height
        // apart count as one row: at height 20, tops of 100 and 108 do, 100 and 110 do not.
        if (previous) {
            // A key lies right of the one before in its row, or in a lower row.
            const bool sameRow = std::abs(place->rect.top - previous->rect.top) < place->rect.height / 2;
            // Both comparisons are strict, so a key listed twice in succession fails as well.
            const bool onward
                = sameRow ? place->rect.left > previous->rect.left : place->rect.top > previous->rect.top;
            QVERIFY2(onward, qPrintable(stopName(stop)));
        }
        previous = place;
    }
    // A key left out of the Tab order passes the loop unnoticed; the count catches it, as long as
    // key codes run from 1 to LastKey.
    QCOMPARE(keys, LastKey);
}

QTEST_APPLESS_MAIN(WidgetsTest)
#include "test_widgets.moc"
