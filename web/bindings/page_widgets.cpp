/*
 * Forwards the core's widget operations to functions on `Module.page` and reads widget state back
 * from there. Setters and commands cross in one call, with enums as ints, flags as 1 or 0 and
 * texts as pointer and byte count. Texts coming back take two calls: the first asks for the
 * length, the second fills a string allocated to that size. PageWidgets keeps no state of its own,
 * so each getter asks the page afresh.
 */
#include "page_widgets.h"

#include <emscripten/emscripten.h>

// The page object is handed to the module when it is created (see
// web/src/core.js); `Module.page` is that object. Numbers cross as the
// core's enum values, texts as pointer and length.

// clang-format off
EM_JS(void, pageSetText, (int area, const char* bytes, int length), {
    Module.page.setText(area, HEAPU8.slice(bytes, bytes + length));
});
EM_JS(int, pageTextLength, (int area), {
    return Module.page.text(area).length;
});
// Writes the whole text at `out` without a terminating zero, so the caller must have room there
// for as many bytes as pageTextLength gives for the same area.
EM_JS(void, pageCopyText, (int area, char* out), {
    HEAPU8.set(Module.page.text(area), out);
});
EM_JS(void, pageSetVisible, (int widget, int visible), {
    Module.page.setVisible(widget, visible !== 0);
});
// Each byte becomes one character code, so a name outside ASCII or Latin-1 would come through
// altered.
EM_JS(void, pageSetFontName, (int area, const char* name, int length), {
    Module.page.setFontName(area, String.fromCharCode.apply(null, HEAPU8.subarray(name, name + length)));
});
EM_JS(void, pageCentreInfoBox, (), {
    Module.page.centreInfoBox();
});
EM_JS(void, pageSetCaption, (const char* bytes, int length), {
    Module.page.setCaption(HEAPU8.slice(bytes, bytes + length));
});
EM_JS(int, pageCaptionLength, (), {
    return Module.page.caption().length;
});
EM_JS(void, pageCopyCaption, (char* out), {
    HEAPU8.set(Module.page.caption(), out);
});
EM_JS(void, pageSetKeyEnabled, (int key, int enabled), {
    Module.page.setKeyEnabled(key, enabled !== 0);
});
// The page's answer is turned into 1 or 0, since the function hands an int back to C++.
EM_JS(int, pageIsKeyEnabled, (int key), {
    return Module.page.isKeyEnabled(key) ? 1 : 0;
});
EM_JS(void, pageSetPenMode, (int key, int mode), {
    Module.page.setPenMode(key, mode);
});
EM_JS(int, pagePenMode, (int key), {
    return Module.page.penMode(key);
});
EM_JS(void, pageStartTimer, (int timer), {
    Module.page.startTimer(timer);
});
EM_JS(void, pageStopTimer, (int timer), {
    Module.page.stopTimer(timer);
});
EM_JS(int, pageIsTimerEnabled, (int timer), {
    return Module.page.isTimerEnabled(timer) ? 1 : 0;
});
EM_JS(int, pageInterval, (int timer), {
    return Module.page.interval(timer);
});
EM_JS(void, pageChangeInterval, (int timer, int milliseconds), {
    Module.page.changeInterval(timer, milliseconds);
});
EM_JS(void, pageShowWarning, (const char* bytes, int length), {
    Module.page.showWarning(HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, pageClose, (), {
    Module.page.close();
});
// clang-format on

namespace telvora::web {

namespace {

int number(Widget widget)
{
    return static_cast<int>(widget);
}

int number(KeyCode key)
{
    return static_cast<int>(key);
}

int number(Timer timer)
{
    return static_cast<int>(timer);
}

int length(const std::string& text)
{
    return static_cast<int>(text.size());
}

} // namespace

std::string PageWidgets::text(Widget area) const
{
    // The string is sized first and then overwritten in place: a text of 5 bytes gives 5 zero
    // bytes, which pageCopyText replaces. The text must not change between the two calls, or the
    // copy would no longer fit the string. With an empty text the copy writes nothing.
    std::string result(static_cast<std::size_t>(pageTextLength(number(area))), '\0');
    pageCopyText(number(area), result.data());
    return result;
}

void PageWidgets::replaceText(Widget area, const std::string& text)
{
    pageSetText(number(area), text.data(), length(text));
}

void PageWidgets::setVisible(Widget widget, bool visible)
{
    pageSetVisible(number(widget), visible ? 1 : 0);
}

void PageWidgets::setFontName(Widget area, const std::string& name)
{
    pageSetFontName(number(area), name.data(), length(name));
}

void PageWidgets::centreInfoBox()
{
    pageCentreInfoBox();
}

void PageWidgets::setCaption(const std::string& caption)
{
    pageSetCaption(caption.data(), length(caption));
}

std::string PageWidgets::caption() const
{
    // Same two steps as text(): the caption has to stay the same between asking its length and
    // copying it.
    std::string result(static_cast<std::size_t>(pageCaptionLength()), '\0');
    pageCopyCaption(result.data());
    return result;
}

void PageWidgets::setKeyEnabled(KeyCode key, bool enabled)
{
    pageSetKeyEnabled(number(key), enabled ? 1 : 0);
}

bool PageWidgets::isKeyEnabled(KeyCode key) const
{
    return pageIsKeyEnabled(number(key)) != 0;
}

PenMode PageWidgets::penMode(KeyCode key) const
{
    // Any number but that of PenMode::Xor reads as Nop, so an unexpected value from the page never
    // becomes an invalid PenMode.
    return pagePenMode(number(key)) == static_cast<int>(PenMode::Xor) ? PenMode::Xor : PenMode::Nop;
}

void PageWidgets::changePenMode(KeyCode key, PenMode mode)
{
    pageSetPenMode(number(key), static_cast<int>(mode));
}

bool PageWidgets::isTimerEnabled(Timer timer) const
{
    return pageIsTimerEnabled(number(timer)) != 0;
}

void PageWidgets::startTimer(Timer timer)
{
    pageStartTimer(number(timer));
}

void PageWidgets::stopTimer(Timer timer)
{
    pageStopTimer(number(timer));
}

int PageWidgets::interval(Timer timer) const
{
    return pageInterval(number(timer));
}

void PageWidgets::changeInterval(Timer timer, int milliseconds)
{
    pageChangeInterval(number(timer), milliseconds);
}

void PageWidgets::showWarning(const std::string& message)
{
    pageShowWarning(message.data(), length(message));
}

void PageWidgets::close()
{
    pageClose();
}

} // namespace telvora::web
