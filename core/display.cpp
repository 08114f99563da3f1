// The terminal's screen with its overlay fields, the two panes, the info box
// and the blinking cursor.

#include "layout.h"
#include "telvora_demo_form.h"

namespace telvora {

std::string TTelvoraDemoForm::ResToStr(std::uint8_t n)
{
    return n == 0 ? std::string() : std::to_string(n);
}

std::string TTelvoraDemoForm::BoardAndPairScreen(std::string_view board, std::string_view pair)
{
    std::string screen(BoardLabel);
    screen += board;
    screen += "\rPAAR: ";
    screen += pair;
    return screen;
}

void TTelvoraDemoForm::ShowInfoBox()
{
    widgets_.setVisible(Widget::InfoBox, true);
    widgets_.setVisible(Widget::BoxOKButton, true);
    // Practice is offered wherever the info box is: at the welcome and at the end.
    widgets_.setVisible(Widget::PracticeButton, true);
}

void TTelvoraDemoForm::HideInfoBox()
{
    widgets_.setVisible(Widget::InfoBox, false);
    widgets_.setVisible(Widget::BoxOKButton, false);
    widgets_.setVisible(Widget::PracticeButton, false);
}

void TTelvoraDemoForm::DisplayInfoBox(std::string_view s)
{
    widgets_.setText(Widget::InfoBox, s);
    ShowInfoBox();
}

void TTelvoraDemoForm::FillInstructionBox(std::string_view s)
{
    widgets_.setText(Widget::InstructionBox, s);
}

void TTelvoraDemoForm::FillInstructionBox2(std::string_view s)
{
    widgets_.setText(Widget::InstructionBox2, s);
}

void TTelvoraDemoForm::FillLCDTextArea(std::string_view s)
{
    // The fields keep their texts while hidden; each comes back only through
    // its own fill, which sets a new text, so an old one never reappears.
    for (Widget overlay : layout::overlays)
        widgets_.setVisible(overlay, false);
    widgets_.setText(Widget::LCDText, s);
}

void TTelvoraDemoForm::FillContractLCD(std::uint8_t n)
{
    widgets_.setVisible(Widget::ContractNr, true);
    widgets_.setText(Widget::ContractNr, n == 0 ? "_" : std::to_string(n));
}

void TTelvoraDemoForm::FillSuitLCD(std::string_view s)
{
    widgets_.setVisible(Widget::ContractSymbol, true);
    widgets_.setText(Widget::ContractSymbol, s);
    const bool letters = s == "_" || s == NoTrump;
    widgets_.setFontName(Widget::ContractSymbol, letters ? DisplayFont : SuitFont);
}

void TTelvoraDemoForm::FillResLCD(std::string_view s)
{
    widgets_.setVisible(Widget::Resultaat, true);
    widgets_.setText(Widget::Resultaat, s);
}

void TTelvoraDemoForm::FillDoubletLCD(std::string_view s)
{
    widgets_.setVisible(Widget::DoubletBox, true);
    widgets_.setText(Widget::DoubletBox, s);
}

std::array<std::string, 2> TTelvoraDemoForm::ScreenAsRead() const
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

void TTelvoraDemoForm::CursorTimerTimer()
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

void TTelvoraDemoForm::placeCursor(Widget area, std::size_t position)
{
    CursorArea = area;
    CursorPos = static_cast<std::uint8_t>(position);
}

void TTelvoraDemoForm::placeCursorAtEnd(Widget area)
{
    placeCursor(area, widgets_.text(area).size());
}

void TTelvoraDemoForm::hideCursor()
{
    CursorArea.reset();
    CursorPos = 0;
}

} // namespace telvora
