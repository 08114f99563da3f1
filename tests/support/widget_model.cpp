#include "widget_model.h"

#include "telvora_demo_form.h"
#include "windows1252.h"

namespace telvora::testing {

WidgetModel::WidgetModel()
{
    // As the window is created: every key enabled and plain, the info box
    // and both buttons hidden, every other area shown and empty.
    keyEnabled_.fill(true);
    penModes_.fill(PenMode::Nop);
    for (Widget w : {Widget::LCDText, Widget::ContractNr, Widget::ContractSymbol, Widget::DoubletBox,
             Widget::Resultaat, Widget::InstructionBox, Widget::InstructionBox2})
        visible_[w] = true;
    for (Widget w : {Widget::InfoBox, Widget::BoxOKButton, Widget::VerderButton})
        visible_[w] = false;
    fonts_[Widget::ContractSymbol] = std::string(DisplayFont);
}

std::string WidgetModel::text(Widget area) const
{
    const auto found = texts_.find(area);
    return found == texts_.end() ? std::string() : found->second;
}

void WidgetModel::replaceText(Widget area, const std::string& text)
{
    texts_[area] = text;
    ++textRedraws_[area];
}

int WidgetModel::redraws(Widget area) const
{
    const auto found = textRedraws_.find(area);
    return found == textRedraws_.end() ? 0 : found->second;
}

void WidgetModel::setVisible(Widget widget, bool visible)
{
    visible_[widget] = visible;
}

bool WidgetModel::isVisible(Widget widget) const
{
    return visible_.at(widget);
}

void WidgetModel::setFontName(Widget area, const std::string& name)
{
    fonts_[area] = name;
}

std::string WidgetModel::fontName(Widget area) const
{
    const auto found = fonts_.find(area);
    return found == fonts_.end() ? std::string(DisplayFont) : found->second;
}

void WidgetModel::centreInfoBox()
{
    infoBoxCentred_ = true;
}

void WidgetModel::setCaption(const std::string& caption)
{
    caption_ = caption;
}

std::string WidgetModel::caption() const
{
    return caption_;
}

void WidgetModel::setKeyEnabled(KeyCode key, bool enabled)
{
    keyEnabled_.at(index(key)) = enabled;
}

bool WidgetModel::isKeyEnabled(KeyCode key) const
{
    return keyEnabled_.at(index(key));
}

KeySet WidgetModel::enabledKeys() const
{
    return testing::enabledKeys(*this, [this](Widget widget) { return isVisible(widget); });
}

KeySet enabledKeys(const Widgets& widgets, const IsShown& isShown)
{
    KeySet keys = isShown(Widget::VerderButton) ? VerderButton : KeySet{};
    for (int code = FirstKey; code <= LastKey; ++code)
        if (widgets.isKeyEnabled(keyAt(code)))
            keys = keys | keyAt(code);
    return keys;
}

PenMode WidgetModel::penMode(KeyCode key) const
{
    return penModes_.at(index(key));
}

void WidgetModel::changePenMode(KeyCode key, PenMode mode)
{
    penModes_.at(index(key)) = mode;
    ++penRedraws_.at(index(key));
}

int WidgetModel::redraws(KeyCode key) const
{
    return penRedraws_.at(index(key));
}

bool WidgetModel::isTimerEnabled(Timer timer) const
{
    return timers_.at(index(timer)).enabled;
}

void WidgetModel::startTimer(Timer timer)
{
    timers_.at(index(timer)).enabled = true;
    timers_.at(index(timer)).elapsed = 0;
}

void WidgetModel::stopTimer(Timer timer)
{
    timers_.at(index(timer)).enabled = false;
}

int WidgetModel::interval(Timer timer) const
{
    return timers_.at(index(timer)).interval;
}

void WidgetModel::changeInterval(Timer timer, int milliseconds)
{
    TimerState& state = timers_.at(index(timer));
    state.interval = milliseconds;
    state.elapsed = 0;
}

int WidgetModel::untilTick(Timer timer) const
{
    const TimerState& state = timers_.at(index(timer));
    if (!state.enabled || state.interval <= 0)
        return -1;
    return state.interval - state.elapsed;
}

void WidgetModel::letPass(int milliseconds)
{
    for (TimerState& state : timers_)
        if (state.enabled)
            state.elapsed += milliseconds;
}

void WidgetModel::restartInterval(Timer timer)
{
    timers_.at(index(timer)).elapsed = 0;
}

void WidgetModel::showWarning(const std::string& message)
{
    warnings_.push_back(message);
}

void WidgetModel::close()
{
    closed_ = true;
}

std::array<std::string, 2> linesOf(const std::string& text)
{
    const auto breakAt = text.find("\r\n");
    if (breakAt == std::string::npos)
        return {text, ""};
    return {text.substr(0, breakAt), text.substr(breakAt + 2)};
}

std::string toUtf8(const std::string& windows1252, bool suits)
{
    std::string result;
    for (const char byte : windows1252) {
        const auto code = static_cast<unsigned char>(byte);
        const char32_t c = suits ? symbolFaceOf(code) : unicodeOf(code);
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else if (c < 0x800) {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            result += static_cast<char>(0xE0 | (c >> 12));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

std::array<std::string, 2> screenAsSeen(const WidgetModel& widgets)
{
    auto [first, second] = linesOf(widgets.text(Widget::LCDText));
    // One entry per screen column, so that a suit sign (several bytes in
    // UTF-8) still takes one column.
    std::vector<std::string> columns;
    for (const char c : first)
        columns.push_back(toUtf8(std::string(1, c)));
    const auto overlay = [&](Widget field, std::size_t column) {
        if (!widgets.isVisible(field))
            return;
        const std::string text = widgets.text(field);
        const bool suits = field == Widget::ContractSymbol && widgets.fontName(field) == SuitFont;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (columns.size() < column + i)
                columns.resize(column + i, " ");
            columns[column + i - 1] = toUtf8(std::string(1, text[i]), suits);
        }
    };
    overlay(Widget::ContractNr, 8);
    overlay(Widget::ContractSymbol, 9);
    overlay(Widget::DoubletBox, 11);
    overlay(Widget::Resultaat, 12);
    std::string seen;
    for (const auto& column : columns)
        seen += column;
    while (!seen.empty() && seen.back() == ' ')
        seen.pop_back();
    return {seen, toUtf8(second)};
}

} // namespace telvora::testing
