// What the page calls: starting the tutorial, presses, clicks and timer
// ticks. Each hands the event to the core, which decides everything.

#include "layout.h"
#include "layout_json.h"
#include "page_widgets.h"
#include "telvora_demo_form.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

using namespace telvora;

namespace {

web::PageWidgets widgets;
/// Created anew for every run of the tutorial, as the window is.
std::optional<TTelvoraDemoForm> form;

bool isKey(int code)
{
    return code >= FirstKey && code <= LastKey;
}

/// Events reach the core only once it runs; the page starts it first.
bool running()
{
    return form.has_value();
}

} // namespace

extern "C" {

/// The layout table as JSON text, valid for the life of the module.
EMSCRIPTEN_KEEPALIVE const char* telvora_layout()
{
    static const std::string json = web::layoutJson();
    return json.c_str();
}

/// Creates the tutorial over widgets in their state at creation and shows
/// the welcome; also starts it again after the closing screen.
EMSCRIPTEN_KEEPALIVE void telvora_start()
{
    form.emplace(widgets);
    form->FormCreate();
}

/// A press at (x, y) in window coordinates, routed to a key region as the
/// window routes it. Returns the pressed key's code, or 0 when the press
/// reached no region.
EMSCRIPTEN_KEEPALIVE int telvora_press_at(int x, int y)
{
    if (!running())
        return 0;
    const layout::KeyRegionPlace* target
        = layout::pressTarget(x, y, [](KeyCode key) { return widgets.isKeyEnabled(key); });
    if (target == nullptr)
        return 0;
    form->KeyMouseDown(target->key);
    return static_cast<int>(target->key);
}

/// A key pressed from the keyboard (its region focused, or its character
/// typed): pressed when enabled, as a press on its region would be.
EMSCRIPTEN_KEEPALIVE int telvora_press_key(int code)
{
    if (!running() || !isKey(code) || !widgets.isKeyEnabled(keyAt(code)))
        return 0;
    form->KeyMouseDown(keyAt(code));
    return code;
}

/// The key that a typed character presses, or 0.
EMSCRIPTEN_KEEPALIVE int telvora_key_with_shortcut(int c)
{
    if (c <= 0 || c > 127)
        return 0;
    const std::optional<KeyCode> key = keyWithShortcut(static_cast<char>(c));
    return key ? static_cast<int>(*key) : 0;
}

EMSCRIPTEN_KEEPALIVE void telvora_verder_click()
{
    if (running())
        form->VerderButtonClick();
}

EMSCRIPTEN_KEEPALIVE void telvora_box_ok_click()
{
    if (running())
        form->BoxOKButtonClick();
}

EMSCRIPTEN_KEEPALIVE void telvora_tick(int timer)
{
    if (running() && timer >= 0 && timer < static_cast<int>(AllTimers.size()))
        form->TimerTick(AllTimers[static_cast<std::size_t>(timer)]);
}

} // extern "C"
