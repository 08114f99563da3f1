// The terminal's screen with its overlay fields, the two panes, the info box
// and the blinking cursor.

#include "widgets/layout.h"
#include "terminal/terminal_face.h"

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

void TerminalFace::FillLCDTextArea(std::string_view s)
{
    // The fields keep their texts while hidden; each comes back only through
    // its own fill, which sets a new text, so an old one never reappears.
    for (Widget overlay : layout::overlays)
        widgets_.setVisible(overlay, false);
    widgets_.setText(Widget::LCDText, s);
}

void TerminalFace::FillContractLCD(std::uint8_t n)
{
    widgets_.setVisible(Widget::ContractNr, true);
    widgets_.setText(Widget::ContractNr, n == 0 ? "_" : std::to_string(n));
}

void TerminalFace::FillSuitLCD(std::string_view s)
{
    widgets_.setVisible(Widget::ContractSymbol, true);
    widgets_.setText(Widget::ContractSymbol, s);
    const bool letters = s == "_" || s == NoTrump;
    widgets_.setFontName(Widget::ContractSymbol, letters ? DisplayFont : SuitFont);
}

void TerminalFace::FillResLCD(std::string_view s)
{
    widgets_.setVisible(Widget::Resultaat, true);
    widgets_.setText(Widget::Resultaat, s);
}

void TerminalFace::FillDoubletLCD(std::string_view s)
{
    widgets_.setVisible(Widget::DoubletBox, true);
    widgets_.setText(Widget::DoubletBox, s);
}

std::array<std::string, 2> TerminalFace::ScreenAsRead() const
{
    std::optional<Widgets::Place> cursor;
    if (CursorArea)
        cursor = Widgets::Place{*CursorArea, CursorPos};
    auto lines = widgets_.screenLines(cursor);
    for (std::string& line : lines) {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
    }
    return lines;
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

void TerminalFace::placeCursorAtEnd(Widget area)
{
    placeCursor(area, widgets_.text(area).size());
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
