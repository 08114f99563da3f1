// What the page calls: starting the tutorial, presses, clicks and timer
// ticks. Each hands the event to the core, which decides everything.

#include "layout.h"
#include "layout_json.h"
#include "keyboard_focus.h"
#include "page_output.h"
#include "step_announcer.h"
#include "round_progress.h"
#include "telvora_demo_form.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

using namespace telvora;

namespace {

web::PageOutput output;
/// Created anew for every run of the tutorial, as the window is.
std::optional<Widgets> widgets;
std::optional<TTelvoraDemoForm> form;
/// What the screen reader has been told of the round so far.
std::optional<StepAnnouncer> announcer;
/// What the user presses with and where the terminal stands, as the page
/// last told; kept across runs of the tutorial.
Surroundings surroundings;

bool isKey(int code)
{
    return code >= FirstKey && code <= LastKey;
}

/// Events reach the core only once it runs; the page starts it first.
bool running()
{
    return form.has_value();
}

/// Where the round is now; before the start, the welcome of an empty script.
/// Practising, the board of the practice round.
RoundProgress progressNow()
{
    if (!running())
        return progressAt(script{}, -1);
    if (form->Practice) {
        const int board = form->Practice->boardNumberInRound();
        return {board, 4, board, 4};
    }
    return progressAt(form->Script, form->CurrentEvent);
}

/// Where the page writes a text for the core: a series or a kept place.
std::array<char, 64> textIn{};

std::string_view textWritten(int length)
{
    return {textIn.data(), static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(textIn.size())))};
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
/// the welcome; also starts it again after the closing screen. The page
/// has put its widgets back as they were created.
EMSCRIPTEN_KEEPALIVE void telvora_start()
{
    form.reset();
    widgets.emplace(output);
    form.emplace(*widgets, surroundings);
    announcer.emplace();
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
        = layout::pressTarget(x, y, [](KeyCode key) { return widgets->isKeyEnabled(key); });
    if (target == nullptr)
        return 0;
    form->KeyMouseDown(target->key);
    return static_cast<int>(target->key);
}

/// A key pressed from the keyboard (its region focused, or its character
/// typed): pressed when enabled, as a press on its region would be.
EMSCRIPTEN_KEEPALIVE int telvora_press_key(int code)
{
    if (!running() || !isKey(code) || !widgets->isKeyEnabled(keyAt(code)))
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

/// A click on a push button: 1 when taken, 0 when the button is hidden and
/// nothing changed.
EMSCRIPTEN_KEEPALIVE int telvora_verder_click()
{
    return running() && form->ButtonClick(Widget::VerderButton) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int telvora_practice_click()
{
    return running() && form->ButtonClick(Widget::PracticeButton) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int telvora_hint_click()
{
    return running() && form->ButtonClick(Widget::HintButton) ? 1 : 0;
}

/// Where the page writes a text of up to telvora_text_in_size() bytes
/// before it calls telvora_start_practice.
EMSCRIPTEN_KEEPALIVE char* telvora_text_in()
{
    return textIn.data();
}

EMSCRIPTEN_KEEPALIVE int telvora_text_in_size()
{
    return static_cast<int>(textIn.size());
}

/// Starts afresh, as telvora_start does, and goes straight to practice:
/// with the series of the `length` bytes written at telvora_text_in (none
/// for a new series), or, when `kept`, at the place they name as
/// telvora_practice_place gave it. Returns 0, at the welcome, for a kept
/// place that is not one.
EMSCRIPTEN_KEEPALIVE int telvora_start_practice(int length, int kept)
{
    const std::string_view text = textWritten(length);
    const std::optional<PracticePlace> place
        = kept != 0 ? PracticePlace::fromKept(text) : PracticePlace{.series = std::string(text)};
    telvora_start();
    if (!place)
        return 0;
    form->StartPractice(*place);
    return 1;
}

/// Where the practice stands, to be kept across a reload
/// ("series/round/board/right"), or "" outside practice. Valid until the
/// next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_practice_place()
{
    static std::string kept;
    kept = running() && form->Practice ? form->Practice->place().kept() : std::string();
    return kept.c_str();
}

/// The board the practice asks for, as JSON ({"board":13,"pair":5,
/// "direction":"OW","level":3,"strain":"SA","doublet":"","result":"+1"};
/// "result" is "PAS" for a passed-out board), or "" outside practice.
EMSCRIPTEN_KEEPALIVE const char* telvora_practice_board()
{
    static std::string json;
    json.clear();
    if (running() && form->Practice)
        json = web::practiceBoardJson(form->Practice->round(), form->Practice->table());
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE int telvora_box_ok_click()
{
    return running() && form->ButtonClick(Widget::BoxOKButton) ? 1 : 0;
}

/// A tick of the timer. Returns what it can have changed: bit 0 set when
/// it can move the round on (a kept round must repeat it), bit 1 when it
/// can change what a reader hears or what can be pressed.
EMSCRIPTEN_KEEPALIVE int telvora_tick(int timer)
{
    if (!running() || timer < 0 || timer >= static_cast<int>(AllTimers.size()))
        return 0;
    const Timer which = AllTimers[static_cast<std::size_t>(timer)];
    form->TimerTick(which);
    return (tickMovesRound(which) ? 1 : 0) | (tickChangesReading(which) ? 2 : 0);
}

/// The screen as a screen reader says it (StepAnnouncer::spokenScreen), in
/// UTF-8. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_screen_reading()
{
    static std::string reading;
    reading = running() ? StepAnnouncer::spokenScreen(*form) : std::string();
    return reading.c_str();
}

/// What a screen reader is to be told of the step just taken (UTF-8; see
/// core/step_announcer.h), or "". `screenTakesFocus`: the screen takes the
/// focus now, which reads it. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_announcement(int screenTakesFocus)
{
    static std::string words;
    words = running() ? announcer->next(*form, *widgets, screenTakesFocus != 0) : std::string();
    return words.c_str();
}

/// Where the keyboard focus goes when it must move (core/keyboard_focus.h),
/// as its place in the layout table's Tab order.
EMSCRIPTEN_KEEPALIVE int telvora_focus_target()
{
    return running() ? static_cast<int>(tabIndex(focusTarget(*widgets))) : 0;
}

/// Where the round is, read by the page in one call: board, boards, step
/// (1 to steps; 0 before the first) and steps as 32-bit integers, then the
/// address of the words for it, "Spel 2 van 4, stap 18 van 70" or,
/// practising, "Oefenspel 2 van 4, 1 goed" (ASCII). Valid until the next
/// call.
EMSCRIPTEN_KEEPALIVE const std::int32_t* telvora_progress()
{
    static std::string text;
    static std::array<std::int32_t, 5> record{};
    const RoundProgress progress = progressNow();
    text = running() && form->Practice ? form->Practice->tally() : describe(progress);
    record = {progress.board, progress.boards, progress.step, progress.steps,
        static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(text.c_str()))};
    return record.data();
}

/// 1 when a tick of the timer can move the round on, so that a round kept
/// as its inputs must repeat it; 0 for a timer that only blinks or warns.
EMSCRIPTEN_KEEPALIVE int telvora_tick_moves_round(int timer)
{
    return timer >= 0 && timer < static_cast<int>(AllTimers.size())
        && tickMovesRound(AllTimers[static_cast<std::size_t>(timer)]);
}

/// The keys the core has enabled and lights: bit n for the key with code n,
/// bit 0 for VERDER. What the page offers must match it.
EMSCRIPTEN_KEEPALIVE unsigned telvora_enabled_keys()
{
    return running() ? widgets->enabledKeys().bits() : 0U;
}

/// 1 while a message on the screen holds VERDER back, which shows once the
/// message's time (the LCD timer's interval) is over.
EMSCRIPTEN_KEEPALIVE int telvora_verder_comes()
{
    return running() && form->VerderComes() ? 1 : 0;
}

/// The user presses keys with a finger (`finger`) or a mouse, and sees the
/// terminal above the panes (`above`) or to their right; the texts shown
/// from now on, those on the page now included, are worded for that.
EMSCRIPTEN_KEEPALIVE void telvora_set_surroundings(int finger, int above)
{
    surroundings = {finger != 0 ? Pointer::Finger : Pointer::Mouse,
        above != 0 ? TerminalPlace::Above : TerminalPlace::Right};
    if (running())
        form->SetSurroundings(surroundings);
}

} // extern "C"
