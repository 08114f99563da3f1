/*
 * Turns the state of the widgets, a cursor or a key set into one short line of text that a test
 * can compare with an expected string. Entries are joined by a separator that is added only once
 * something precedes it, and an empty result is replaced by a fixed word or dash, so that "nothing
 * there" is visible in a failure message.
 */
#include "describe.h"

#include <array>

namespace telvora::testing {

std::string nameOf(Widget widget)
{
    return std::string(widgetName(widget));
}

std::string overlaysOf(const Widgets& widgets)
{
    std::string result;
    for (Widget field : {Widget::ContractNr, Widget::ContractSymbol, Widget::DoubletBox, Widget::Resultaat}) {
        const std::string text = widgets.text(field);
        if (!widgets.isVisible(field) || text.empty())
            continue;
        if (!result.empty())
            result += "; ";
        result += nameOf(field) + " ";
        // The front character exists, because empty texts were skipped above.
        const auto code = static_cast<unsigned char>(text.front());
        if (field == Widget::ContractSymbol && widgets.fontName(field) == SuitFont && text.size() == 1
            && code >= 167 && code <= 170) {
            // Code 169 gives index 2, "hearts"; the condition above keeps the index within 0 to 3.
            constexpr std::array suits{"clubs", "diamonds", "hearts", "spades"};
            result += std::string(suits.at(code - 167U)) + " " + std::to_string(code);
        } else {
            result += "\"" + text + "\"";
        }
    }
    return result.empty() ? "-" : result;
}

std::string cursorOf(const std::optional<Widgets::Place>& cursor)
{
    if (!cursor)
        return "-";
    return nameOf(cursor->area) + " " + std::to_string(cursor->position);
}

std::string cursorOf(const TerminalFace& face)
{
    return cursorOf(face.cursor());
}

std::string namesOf(KeySet keys)
{
    std::string result = keys.showsVerder() ? "VERDER" : "";
    for (int code = FirstKey; code <= LastKey; ++code) {
        if (!keys.contains(keyAt(code)))
            continue;
        if (!result.empty())
            result += ", ";
        result += Action::press(keyAt(code)).name();
    }
    return result.empty() ? "nothing" : result;
}

std::string enabledOf(const Widgets& widgets)
{
    return namesOf(widgets.enabledKeys());
}

} // namespace telvora::testing
