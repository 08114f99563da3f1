// The terminal's screen with its overlay fields, the two panes, the info box
// and the blinking cursor.

#include "face/screen_drawing.h"
#include "face/terminal_face.h"
#include "widgets/layout.h"

namespace telvora {

void TerminalFace::ShowInfoBox()
{
    widgets_.setVisible(Widget::InfoBox, true);
    widgets_.setVisible(Widget::BoxOKButton, true);
    // Practice is offered wherever the info box is: at the welcome and at the end.
    widgets_.setVisible(Widget::PracticeButton, true);
}

void TerminalFace::HideInfoBox()
{
    widgets_.setVisible(Widget::InfoBox, false);
    widgets_.setVisible(Widget::BoxOKButton, false);
    widgets_.setVisible(Widget::PracticeButton, false);
}

void TerminalFace::DisplayInfoBox(std::string_view s)
{
    widgets_.setText(Widget::InfoBox, s);
    ShowInfoBox();
}

void TerminalFace::FillInstructionBox(std::string_view s)
{
    widgets_.setText(Widget::InstructionBox, s);
}

void TerminalFace::FillInstructionBox2(std::string_view s)
{
    widgets_.setText(Widget::InstructionBox2, s);
}

void TerminalFace::ShowScreen(const Screen& screen)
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

void TerminalFace::CursorTimerTimer()
{
    if (!CursorArea)
        return;
    std::string text = widgets_.text(*CursorArea);
    // A position outside the text would be a slip elsewhere; blinking there
    // must not write past the text.
    if (CursorPos < 1 || CursorPos > text.size())
        return;
    char& cursor = text[CursorPos - 1];
    cursor = cursor == '_' ? ' ' : '_';
    widgets_.setText(*CursorArea, text);
}

void TerminalFace::placeCursor(Widget area, std::size_t position)
{
    CursorArea = area;
    CursorPos = static_cast<std::uint8_t>(position);
}

void TerminalFace::startDisplayTime(std::int32_t seconds)
{
    widgets_.setInterval(Timer::LCDTimer, MillisecondsPerSecond * seconds);
    widgets_.setTimerEnabled(Timer::LCDTimer, true);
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
    CursorArea.reset();
    CursorPos = 0;
}

} // namespace telvora
