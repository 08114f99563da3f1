/*
 * Carries the core's drawing calls over to functions on `Module.page`. A PageOutput method turns
 * enums into ints, flags into 1 or 0 and texts into a pointer and byte count, then calls the
 * matching EM_JS function, which makes one call on the page object. Nothing is returned or kept
 * here, so the calls reach the page in the order the core makes them. `Module.page` must be set
 * before the first of them.
 */
#include "page_output.h"

#include <emscripten/emscripten.h>

// The page object is handed to the module when it is created (see
// web/src/core.js); `Module.page` is that object. Numbers cross as the
// core's enum values, texts as pointer and length.

// clang-format off
EM_JS(void, pageDrawText, (int area, const char* bytes, int length), {
    Module.page.drawText(area, HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, pageShowWidget, (int widget, int shown), {
    Module.page.showWidget(widget, shown !== 0);
});
// The name becomes a JavaScript string here, one character per byte, so only names in ASCII or
// Latin-1 come through as written. The string is built at once, so a view of the memory is enough.
EM_JS(void, pageDrawFontName, (int area, const char* name, int length), {
    Module.page.drawFontName(area, String.fromCharCode.apply(null, HEAPU8.subarray(name, name + length)));
});
EM_JS(void, pageDrawInfoBoxCentred, (int centred), {
    Module.page.drawInfoBoxCentred(centred !== 0);
});
// slice() copies the bytes out of the module's memory, so the page may keep the array after the
// caller's string is gone.
EM_JS(void, pageDrawCaption, (const char* bytes, int length), {
    Module.page.drawCaption(HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, pageEnableKey, (int key, int enabled), {
    Module.page.enableKey(key, enabled !== 0);
});
EM_JS(void, pageDrawKey, (int key, int mode), {
    Module.page.drawKey(key, mode);
});
EM_JS(void, pageStartTimer, (int timer, int milliseconds), {
    Module.page.startTimer(timer, milliseconds);
});
EM_JS(void, pageStopTimer, (int timer), {
    Module.page.stopTimer(timer);
});
EM_JS(void, pageOpenWarning, (const char* bytes, int length), {
    Module.page.openWarning(HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, pageCloseWindow, (), {
    Module.page.closeWindow();
});
// clang-format on

namespace telvora::web {

namespace {

template<typename Enum> int number(Enum value)
{
    return static_cast<int>(value);
}

int length(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

void PageOutput::drawText(Widget area, const std::string& text)
{
    pageDrawText(number(area), text.data(), length(text));
}

void PageOutput::showWidget(Widget widget, bool shown)
{
    pageShowWidget(number(widget), shown ? 1 : 0);
}

void PageOutput::drawFontName(Widget area, std::string_view name)
{
    // A string_view need not end in a zero byte, so the length has to go along.
    pageDrawFontName(number(area), name.data(), length(name));
}

void PageOutput::drawInfoBoxCentred(bool centred)
{
    pageDrawInfoBoxCentred(centred ? 1 : 0);
}

void PageOutput::drawCaption(const std::string& caption)
{
    pageDrawCaption(caption.data(), length(caption));
}

void PageOutput::enableKey(KeyCode key, bool enabled)
{
    pageEnableKey(number(key), enabled ? 1 : 0);
}

void PageOutput::drawKey(KeyCode key, PenMode mode)
{
    pageDrawKey(number(key), number(mode));
}

void PageOutput::startTimer(Timer timer, int milliseconds)
{
    pageStartTimer(number(timer), milliseconds);
}

void PageOutput::stopTimer(Timer timer)
{
    pageStopTimer(number(timer));
}

void PageOutput::openWarning(const std::string& message)
{
    pageOpenWarning(message.data(), length(message));
}

void PageOutput::closeWindow()
{
    pageCloseWindow();
}

} // namespace telvora::web
