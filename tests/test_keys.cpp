// Enabling keys by the set a step names, and the flash of highlighted keys.

#include "describe.h"
#include "tutorial/tutorial.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

// Lets a KeySet travel in a QVariant, which addColumn and QFETCH need. It has to stand outside any
// namespace and before the first use as a column.
Q_DECLARE_METATYPE(telvora::KeySet)

namespace {

/// The face alone, over the widgets as the window creates them.
struct Face {
    WidgetModel widgets;
    TerminalFace face{widgets};
};

} // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void enableButtonsEnablesExactlyTheSet_data();
    void enableButtonsEnablesExactlyTheSet();
    void flashTogglesTheMode();
    void highlightedKeyBlinksEverySecondAndOthersStayPlain();
    void keyLeavingTheSetGoesOutAtTheNextTick();
    void highlightingRedrawsNothingUntilTheTick();
    void keysEnteringTogetherBlinkTogetherAndAKeptKeyGoesOn();
    void keysTheTerminalDoesNotTakeNowLeaveItsScreen_data();
    void keysTheTerminalDoesNotTakeNowLeaveItsScreen();

private:
    static std::vector<PenMode> modesAfterTicks(Face& terminal, KeyCode key, int ticks);
};

void KeysTest::enableButtonsEnablesExactlyTheSet_data()
{
    QTest::addColumn<KeySet>("keys");
    QTest::addColumn<QString>("enabled");
    QTest::addRow("empty set") << KeySet{} << "nothing";
    QTest::addRow("VERDER only") << VerderButton << "VERDER";
    QTest::addRow("JA only") << KeySet(KeyCode::ConfirmButton) << "JA";
    QTest::addRow("digits") << NumberKeys << "1, 2, 3, 4, 5, 6, 7, 8, 9, 0";
    // Expected names follow the order in which enabledOf lists them, VERDER ahead of the keys, not
    // the order in which the set was put together.
    QTest::addRow("directions and VERDER") << (DirectionKeys | VerderButton) << "VERDER, NZ, OW";
    QTest::addRow("first and last key")
        << (KeySet(KeyCode::ClubButton) | KeyCode::CancelButton) << "clubs, NEE";
}

void KeysTest::enableButtonsEnablesExactlyTheSet()
{
    QFETCH(KeySet, keys);
    Face terminal;
    // Start from the opposite of the expected state, so that every key and
    // the button must change.
    terminal.face.enableKeys(KeySet(~keys.bits() & 0x3FFFFFF));
    terminal.face.enableKeys(keys);
    QTEST(QString::fromStdString(enabledOf(terminal.widgets)), "enabled");
    QCOMPARE(terminal.widgets.enabledKeys(), keys);
}

// Each mode gives the other, so two flashes bring a key back to where it began.
void KeysTest::flashTogglesTheMode()
{
    QCOMPARE(Flash(PenMode::Xor), PenMode::Nop);
    QCOMPARE(Flash(PenMode::Nop), PenMode::Xor);
}

std::vector<PenMode> KeysTest::modesAfterTicks(Face& terminal, KeyCode key, int ticks)
{
    std::vector<PenMode> modes;
    for (int i = 0; i < ticks; ++i) {
        terminal.face.flashTick();
        modes.push_back(terminal.widgets.penMode(key));
    }
    return modes;
}

void KeysTest::highlightedKeyBlinksEverySecondAndOthersStayPlain()
{
    Face terminal;
    terminal.face.flashKeys(KeyCode::ConfirmButton);
    const auto modes = modesAfterTicks(terminal, KeyCode::ConfirmButton, 4);
    QCOMPARE(modes, (std::vector{PenMode::Xor, PenMode::Nop, PenMode::Xor, PenMode::Nop}));
    for (int code = FirstKey; code < static_cast<int>(KeyCode::ConfirmButton); ++code) {
        QCOMPARE(terminal.widgets.penMode(keyAt(code)), PenMode::Nop);
        QCOMPARE(terminal.widgets.redraws(keyAt(code)), 0);
    }
}

void KeysTest::keyLeavingTheSetGoesOutAtTheNextTick()
{
    Face terminal;
    terminal.face.flashKeys(KeyCode::FourButton);
    terminal.face.flashTick();
    terminal.face.flashKeys(KeyCode::HeartButton);
    QCOMPARE(terminal.widgets.penMode(KeyCode::FourButton), PenMode::Xor); // lit until the tick
    QCOMPARE(modesAfterTicks(terminal, KeyCode::FourButton, 3),
        (std::vector{PenMode::Nop, PenMode::Nop, PenMode::Nop}));
}

void KeysTest::highlightingRedrawsNothingUntilTheTick()
{
    Face terminal;
    terminal.face.flashKeys(NumberKeys);
    for (int code = FirstKey; code <= LastKey; ++code)
        QCOMPARE(terminal.widgets.redraws(keyAt(code)), 0);
    terminal.face.flashTick();
    QCOMPARE(terminal.widgets.penMode(KeyCode::SevenButton), PenMode::Xor);
}

void KeysTest::keysEnteringTogetherBlinkTogetherAndAKeptKeyGoesOn()
{
    Face terminal;
    terminal.face.flashKeys(KeyCode::FiveButton);
    terminal.face.flashTick(); // 5 lit
    terminal.face.flashKeys(KeySet(KeyCode::FiveButton) | KeyCode::CancelButton);
    terminal.face.flashTick();
    QCOMPARE(terminal.widgets.penMode(KeyCode::FiveButton), PenMode::Nop);
    QCOMPARE(terminal.widgets.penMode(KeyCode::CancelButton), PenMode::Xor);

    terminal.face.flashKeys(DirectionKeys);
    terminal.face.flashTick();
    QCOMPARE(terminal.widgets.penMode(KeyCode::NZButton), terminal.widgets.penMode(KeyCode::OWButton));
}

void KeysTest::keysTheTerminalDoesNotTakeNowLeaveItsScreen_data()
{
    QTest::addColumn<int>("key");
    // The terminal waits for a suit: a pass or a direction means nothing.
    QTest::addRow("PAS") << static_cast<int>(KeyCode::PassButton);
    QTest::addRow("NZ") << static_cast<int>(KeyCode::NZButton);
}

void KeysTest::keysTheTerminalDoesNotTakeNowLeaveItsScreen()
{
    QFETCH(int, key);
    // The round, but the step that waits for the suit offers the key.
    Script round = roundScript({});
    round.at(9).Keys = keyAt(key);
    TutorialRun terminal(round);
    terminal.play(happyPathTo(9)); // waiting for the suit, the screen half built
    const std::string screen = terminal.widgets().text(Widget::LCDText);
    const std::string suit = terminal.widgets().text(Widget::ContractSymbol);

    QVERIFY(terminal.perform(Action::press(keyAt(key))));
    // The script offered it and moves on; the screen stays as it was.
    QCOMPARE(terminal.step(), 10);
    QCOMPARE(terminal.widgets().text(Widget::LCDText), screen);
    QCOMPARE(terminal.widgets().text(Widget::ContractSymbol), suit);
    // The terminal still waits for the suit: the cursor blinks in its field.
    QCOMPARE(QString::fromStdString(cursorOf(terminal.session.blinkingCursor())), "ContractSymbol 1");
}

QTEST_APPLESS_MAIN(KeysTest)
#include "test_keys.moc"
