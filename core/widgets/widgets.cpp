/*
 * Holds the state of the window's widgets, keys and timers, and passes changes on to the front end
 * through one `WidgetOutput`. A setter that finds its value already stored returns at once;
 * otherwise it stores the value first and then makes the output call, so a front end that reads
 * back during the call sees the new state. `reset` changes the state without drawing, and
 * `drawAll` sends the whole state whatever was sent before. Texts, visibility, faces, captions and
 * key enabling also raise `changed_`; pen modes and timers leave it alone.
 */
#include "widgets/widgets.h"

#include "widgets/layout.h"

namespace telvora {

// Turns a lone CR, a lone LF and a CR LF pair each into one CR LF, so text already converted comes
// through unchanged. The reserve is only a guess at the growth; the string still grows when breaks
// are frequent.
std::string withCrLf(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            result += "\r\n";
            // Skips the LF of a pair, or "a\r\nb" would get two breaks. An LF before a CR is not a
            // pair and gives two.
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

// Splits at the first CR LF only: "AB\r\nCD\r\nEF" gives "AB" and "CD\r\nEF". Without a break the
// second line is empty.
std::array<std::string, 2> linesOf(const std::string& text)
{
    const auto breakAt = text.find("\r\n");
    if (breakAt == std::string::npos)
        return {text, ""};
    return {text.substr(0, breakAt), text.substr(breakAt + 2)};
}

Widgets::Widgets(WidgetOutput& output)
    : output_(output)
{
    reset();
}

// Makes no output call, so the front end keeps its old picture and running timers until `drawAll`.
void Widgets::reset()
{
    texts_ = {};
    for (const layout::WidgetPlace& place : layout::widgets) {
        visible_.at(index(place.widget)) = layout::shownAtCreation(place.widget);
        fontNames_.at(index(place.widget)) = place.font.name;
    }
    infoBoxCentred_ = false;
    caption_ = layout::boxOKCaption;
    keyEnabled_.fill(true);
    penModes_.fill(PenMode::Nop);
    timers_ = {};
    closed_ = false;
}

void Widgets::drawAll()
{
    for (const layout::WidgetPlace& place : layout::widgets) {
        const Widget widget = place.widget;
        if (place.kind != layout::WidgetKind::PushButton)
            output_.drawText(widget, text(widget));
        if (place.kind == layout::WidgetKind::ScreenField)
            output_.drawFontName(widget, fontName(widget));
        output_.showWidget(widget, isVisible(widget));
    }
    output_.drawInfoBoxCentred(infoBoxCentred_);
    output_.drawCaption(caption_);
    for (int code = FirstKey; code <= LastKey; ++code) {
        output_.enableKey(keyAt(code), isKeyEnabled(keyAt(code)));
        output_.drawKey(keyAt(code), penMode(keyAt(code)));
    }
    // Starting a running timer again makes it count a full interval from here.
    for (Timer timer : AllTimers)
        drawTimer(timer);
    changed_ = true;
}

void Widgets::setText(Widget area, std::string_view text)
{
    std::string stored = withCrLf(text);
    std::string& current = texts_.at(index(area));
    // Compares after conversion, so "a\nb" equals a stored "a\r\nb" and is not drawn again.
    if (stored == current)
        return;
    current = std::move(stored);
    changed_ = true;
    output_.drawText(area, current);
}

const std::string& Widgets::text(Widget area) const
{
    return texts_.at(index(area));
}

void Widgets::setVisible(Widget widget, bool visible)
{
    bool& current = visible_.at(index(widget));
    if (visible == current)
        return;
    current = visible;
    changed_ = true;
    output_.showWidget(widget, visible);
}

bool Widgets::isVisible(Widget widget) const
{
    return visible_.at(index(widget));
}

void Widgets::setFontName(Widget area, std::string_view name)
{
    std::string& current = fontNames_.at(index(area));
    if (name == current)
        return;
    current = name;
    changed_ = true;
    output_.drawFontName(area, current);
}

const std::string& Widgets::fontName(Widget area) const
{
    return fontNames_.at(index(area));
}

void Widgets::setInfoBoxCentred(bool centred)
{
    if (infoBoxCentred_ == centred)
        return;
    infoBoxCentred_ = centred;
    changed_ = true;
    output_.drawInfoBoxCentred(centred);
}

void Widgets::setCaption(std::string_view caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    changed_ = true;
    output_.drawCaption(caption_);
}

void Widgets::setKeyEnabled(KeyCode key, bool enabled)
{
    bool& current = keyEnabled_.at(index(key));
    if (enabled == current)
        return;
    current = enabled;
    changed_ = true;
    output_.enableKey(key, enabled);
}

bool Widgets::isKeyEnabled(KeyCode key) const
{
    return keyEnabled_.at(index(key));
}

// VERDER has no enabled flag here: it counts as pressable while its widget is visible.
KeySet Widgets::enabledKeys() const
{
    KeySet keys = isVisible(Widget::VerderButton) ? VerderButton : KeySet{};
    for (int code = FirstKey; code <= LastKey; ++code)
        if (isKeyEnabled(keyAt(code)))
            keys = keys | keyAt(code);
    return keys;
}

void Widgets::setPenMode(KeyCode key, PenMode mode)
{
    PenMode& current = penModes_.at(index(key));
    if (mode == current)
        return;
    current = mode;
    output_.drawKey(key, mode);
}

PenMode Widgets::penMode(KeyCode key) const
{
    return penModes_.at(index(key));
}

// Enabling a timer that is already enabled does not restart its count.
void Widgets::setTimerEnabled(Timer timer, bool enabled)
{
    TimerState& state = timers_.at(index(timer));
    if (enabled == state.enabled)
        return;
    state.enabled = enabled;
    drawTimer(timer);
}

void Widgets::setInterval(Timer timer, int milliseconds)
{
    TimerState& state = timers_.at(index(timer));
    if (milliseconds == state.interval)
        return;
    state.interval = milliseconds;
    // A disabled timer only remembers the interval, which takes effect once it is enabled.
    if (state.enabled)
        drawTimer(timer);
}

void Widgets::drawTimer(Timer timer)
{
    const TimerState& state = timers_.at(index(timer));
    // An enabled timer with interval 0 stays enabled in the state but does not tick; a later
    // positive interval starts it.
    if (state.enabled && state.interval > 0)
        output_.startTimer(timer, state.interval);
    else
        output_.stopTimer(timer);
}

bool Widgets::isTimerEnabled(Timer timer) const
{
    return timers_.at(index(timer)).enabled;
}

int Widgets::interval(Timer timer) const
{
    return timers_.at(index(timer)).interval;
}

void Widgets::showWarning(const std::string& message)
{
    output_.openWarning(message);
}

void Widgets::close()
{
    if (closed_)
        return;
    // Marks the state closed before the output call, so a nested `close` returns at once.
    windowClosed();
    output_.closeWindow();
}

void Widgets::windowClosed()
{
    closed_ = true;
    for (Timer timer : AllTimers)
        setTimerEnabled(timer, false);
}

} // namespace telvora
