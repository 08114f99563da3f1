/*
 * The setters compare a new value with the present one and go on only when they differ, so equal
 * input causes no redraw and no timer restart.
 */
#include "widgets.h"

namespace telvora {

std::string withCrLf(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // An LF right after the CR is skipped, so "\r\n" stays one break while "\r\r" becomes
            // two.
            result += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

void Widgets::setText(Widget area, std::string_view text)
{
    // Converted before the comparison: a raw "a\rb" would never equal the stored "a\r\nb" and
    // would be replaced each time.
    std::string stored = withCrLf(text);
    if (stored != this->text(area))
        replaceText(area, stored);
}

void Widgets::setPenMode(KeyCode key, PenMode mode)
{
    if (mode != penMode(key))
        changePenMode(key, mode);
}

void Widgets::setTimerEnabled(Timer timer, bool enabled)
{
    if (enabled == isTimerEnabled(timer))
        return;
    if (enabled)
        startTimer(timer);
    else
        stopTimer(timer);
}

void Widgets::setInterval(Timer timer, int milliseconds)
{
    if (milliseconds != interval(timer))
        changeInterval(timer, milliseconds);
}

} // namespace telvora
