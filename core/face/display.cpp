// Drawing a look: the terminal's screen with its overlay fields, the two
// panes, the info box, the push buttons, the blinking cursor and the
// countdowns.

#include "face/screen_drawing.h"
#include "face/terminal_face.h"
#include "widgets/layout.h"

namespace telvora {

void TerminalFace::draw(const Look& look)
{
    // The box goes before what it covered changes, and comes once that has.
    if (!look.infoBox)
        hideInfoBox();
    showExplanation(look.explanation);
    showInstruction(look.instruction);
    if (look.screen)
        showScreen(*look.screen);
    enableOnly(look.keys);
    widgets_.setVisible(Widget::VerderButton, look.verderShown);
    widgets_.setVisible(Widget::HintButton, look.hintShown);
    flashKeys(look.flashing);
    if (look.infoBox)
        displayInfoBox(*look.infoBox);
    widgets_.setCaption(look.caption);
    widgets_.setInfoBoxCentred(look.infoBoxCentred);
    runCountdown(Timer::LCDTimer, look.message);
    runCountdown(Timer::AutoPoweroffTimer, look.powerOff);
}

void TerminalFace::reset()
{
    shown_ = {};
    drawn_ = false;
    running_ = {};
    flashing_ = {};
    hideCursor();
}

void TerminalFace::countdownOver(Timer timer)
{
    widgets_.setTimerEnabled(timer, false);
    running_.at(static_cast<std::size_t>(timer)).reset();
}

void TerminalFace::runCountdown(Timer timer, const std::optional<Countdown>& wanted)
{
    std::optional<Countdown>& running = running_.at(static_cast<std::size_t>(timer));
    if (wanted == running)
        return;
    // A new start counts from now, even at the same pace.
    widgets_.setTimerEnabled(timer, false);
    running = wanted;
    if (!wanted)
        return;
    widgets_.setInterval(timer, wanted->milliseconds);
    widgets_.setTimerEnabled(timer, true);
}

void TerminalFace::showInfoBox()
{
    widgets_.setVisible(Widget::InfoBox, true);
    widgets_.setVisible(Widget::BoxOKButton, true);
    // Practice is offered wherever the info box is: at the welcome and at the end.
    widgets_.setVisible(Widget::PracticeButton, true);
}

void TerminalFace::hideInfoBox()
{
    widgets_.setVisible(Widget::InfoBox, false);
    widgets_.setVisible(Widget::BoxOKButton, false);
    widgets_.setVisible(Widget::PracticeButton, false);
}

void TerminalFace::displayInfoBox(std::string_view s)
{
    widgets_.setText(Widget::InfoBox, s);
    showInfoBox();
}

void TerminalFace::showExplanation(std::string_view s)
{
    widgets_.setText(Widget::InstructionBox, s);
}

void TerminalFace::showInstruction(std::string_view s)
{
    widgets_.setText(Widget::InstructionBox2, s);
}

void TerminalFace::showScreen(const Screen& screen)
{
    if (drawn_ && screen == shown_)
        return;
    shown_ = screen;
    drawn_ = true;
    const ScreenDrawing drawing = drawingOf(screen);
    // Fields that go are hidden before the text changes beneath them, and
    // a field that comes gets its text before it shows.
    for (std::size_t i = 0; i < layout::overlays.size(); ++i) {
        if (!drawing.fields[i])
            widgets_.setVisible(layout::overlays[i], false);
    }
    widgets_.setText(Widget::LCDText, drawing.text);
    for (std::size_t i = 0; i < layout::overlays.size(); ++i) {
        const Widget field = layout::overlays[i];
        if (!drawing.fields[i])
            continue;
        if (field == Widget::ContractSymbol)
            widgets_.setFontName(field, drawing.suitSign ? SuitFont : DisplayFont);
        widgets_.setText(field, *drawing.fields[i]);
        widgets_.setVisible(field, true);
    }
    if (drawing.cursor)
        placeCursor(drawing.cursor->area, drawing.cursor->position);
    else
        hideCursor();
}

void TerminalFace::cursorTick()
{
    if (!cursorArea_)
        return;
    std::string text = widgets_.text(*cursorArea_);
    // A position outside the text would be a slip elsewhere; blinking there
    // must not write past the text.
    if (cursorPosition_ < 1 || cursorPosition_ > text.size())
        return;
    char& cursor = text[cursorPosition_ - 1];
    cursor = cursor == '_' ? ' ' : '_';
    widgets_.setText(*cursorArea_, text);
}

void TerminalFace::placeCursor(Widget area, std::size_t position)
{
    cursorArea_ = area;
    cursorPosition_ = position;
}

std::optional<Widgets::Place> TerminalFace::cursor() const
{
    if (!cursorArea_)
        return std::nullopt;
    return Widgets::Place{*cursorArea_, cursorPosition_};
}

void TerminalFace::startBlinking()
{
    for (Timer timer : {Timer::FlashTimer, Timer::CursorTimer}) {
        widgets_.setInterval(timer, DefaultInterval);
        widgets_.setTimerEnabled(timer, true);
    }
}

void TerminalFace::hideCursor()
{
    cursorArea_.reset();
    cursorPosition_ = 0;
}

} // namespace telvora
