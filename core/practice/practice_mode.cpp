#include "practice/practice_mode.h"

#include "widgets/layout.h"
#include "widgets/windows1252.h"

#include <algorithm>

namespace telvora {

PracticeMode::PracticeMode(Widgets& widgets, const PracticePlace& place, Surroundings surroundings)
    : TerminalFace(widgets)
    , session_(place)
{
    session_.nameKeyboardLetters(surroundings.pointer == Pointer::Mouse);
}

void PracticeMode::SetSurroundings(Surroundings surroundings)
{
    session_.nameKeyboardLetters(surroundings.pointer == Pointer::Mouse);
    draw();
}

void PracticeMode::start()
{
    // Nothing of the tutorial ticks on: the terminal is practice's alone.
    widgets_.setTimerEnabled(Timer::AutoPoweroffTimer, false);
    widgets_.setTimerEnabled(Timer::LCDTimer, false);
    startBlinking();
    draw();
}

void PracticeMode::KeyMouseDown(KeyCode key)
{
    // A key that does nothing is explained too.
    (void)session_.press(key);
    draw();
}

bool PracticeMode::ButtonClick(Widget button)
{
    if (!widgets_.isVisible(button))
        return false;
    switch (button) {
    case Widget::VerderButton: VerderButtonClick(); return true;
    case Widget::HintButton: HintButtonClick(); return true;
    default: return false;
    }
}

void PracticeMode::VerderButtonClick()
{
    session_.goOn();
    draw();
}

void PracticeMode::HintButtonClick()
{
    session_.askHint();
    draw();
}

void PracticeMode::LCDTimerTimer()
{
    widgets_.setTimerEnabled(Timer::LCDTimer, false);
    session_.messageOver();
    draw();
}

void PracticeMode::TimerTick(Timer timer)
{
    switch (timer) {
    case Timer::FlashTimer: FlashTimerTimer(); break;
    case Timer::CursorTimer: CursorTimerTimer(); break;
    case Timer::LCDTimer: LCDTimerTimer(); break;
    // Practice starts no power-off countdown.
    case Timer::AutoPoweroffTimer: break;
    }
}

void PracticeMode::draw()
{
    const PracticeSession& practice = session_;
    HideInfoBox();
    FillInstructionBox(toWindows1252(practice.explanation()));
    FillInstructionBox2(toWindows1252(practice.instruction()));
    drawScreen();
    // Every key takes presses, as on the real terminal, until VERDER is due.
    EnableButtons(practice.keysTaken() ? AllKeys : KeySet{}, true);
    widgets_.setVisible(Widget::VerderButton, practice.verderShown());
    widgets_.setVisible(Widget::HintButton, practice.keysTaken());
    const std::optional<KeyCode> hinted = practice.hintedKey();
    HighlightButtons(hinted ? KeySet(*hinted) : KeySet{});
    // A message keeps its time, however often the rest is drawn meanwhile.
    const std::optional<int> seconds = practice.messageSeconds();
    if (!seconds)
        widgets_.setTimerEnabled(Timer::LCDTimer, false);
    else if (!widgets_.isTimerEnabled(Timer::LCDTimer))
        startDisplayTime(*seconds);
}

void PracticeMode::drawScreen()
{
    ShowScreen(session_.screen());
}

} // namespace telvora
