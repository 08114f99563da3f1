// What the page calls: starting the tutorial, presses, clicks and timer
// ticks. Each hands the input to the core's session, with where the page's
// focus is, and answers with one record of what the page is to do.

#include "focus_codes.h"
#include "layout_json.h"
#include "page_output.h"
#include "session.h"
#include "widgets/keyboard_focus.h"
#include "widgets/layout.h"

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
std::optional<Session> session;
/// What the user presses with and where the terminal stands, as the page
/// last told; kept across runs of the tutorial.
Surroundings surroundings;

/// The page's focus as the core takes it (focus_codes.h).
FocusNow focusFrom(int code)
{
    if (code >= 0 && code < static_cast<int>(layout::tabOrder.size()))
        return {.stop = layout::tabOrder[static_cast<std::size_t>(code)]};
    switch (static_cast<web::FocusCode>(code)) {
    case web::FocusCode::Elsewhere: return {.elsewhere = true};
    case web::FocusCode::NotToMove: return {.mayMove = false};
    case web::FocusCode::Unseen: return {.unseen = true};
    case web::FocusCode::Nowhere: break;
    }
    return {};
}

/// What the page reads after an input, as 32-bit integers; texts are
/// addresses of UTF-8 text ended by a zero, valid until the next input.
struct Answer {
    /// 0: not taken; else 1, or for a press the pressed key's code.
    std::int32_t taken = 0;
    /// 1: more than a flash or a blink changed.
    std::int32_t changed = 0;
    /// Where the focus goes, as a place in the Tab order; -1: it stays.
    std::int32_t focus = -1;
    std::int32_t words = 0;
    std::int32_t focusLeavingTerminal = 0;
    /// The screen as a screen reader says it, the cursor left out.
    std::int32_t screenReading = 0;
    /// 1: a message holds VERDER back until its time is over.
    std::int32_t verderComes = 0;
    /// What the page blinks by itself at the pace of the timers that only
    /// blink: the keys that flash, bit n for key code n; the area where the
    /// cursor blinks (-1: none) and its character's 1-based place there.
    std::int32_t flashingKeys = 0;
    std::int32_t cursorArea = -1;
    std::int32_t cursorPosition = 0;
};

std::int32_t address(const std::string& text)
{
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(text.c_str()));
}

const Answer* answer(const AfterInput& after, int taken = 1)
{
    static Answer record;
    static std::string words;
    static std::string leaving;
    static std::string reading;
    words = after.words;
    leaving = after.focusLeavingTerminal;
    reading = after.changed ? session->screenReading() : std::string();
    record = {.taken = after.taken ? taken : 0,
        .changed = after.changed ? 1 : 0,
        .focus = after.focus ? static_cast<std::int32_t>(tabIndex(*after.focus)) : -1,
        .words = address(words),
        .focusLeavingTerminal = address(leaving),
        .screenReading = address(reading),
        .verderComes = session->verderComes() ? 1 : 0,
        .flashingKeys = static_cast<std::int32_t>(session->flashingKeys().bits())};
    if (const auto cursor = session->blinkingCursor()) {
        record.cursorArea = static_cast<std::int32_t>(cursor->area);
        record.cursorPosition = static_cast<std::int32_t>(cursor->position);
    }
    return &record;
}

/// The answer to an input that came before the core runs: nothing taken.
const Answer* nothing()
{
    static Answer none;
    static const std::string empty;
    none = {.words = address(empty), .focusLeavingTerminal = address(empty), .screenReading = address(empty)};
    return &none;
}

/// A new run of the tutorial over widgets as the window creates them; the
/// run before it, if any, is gone.
Session& newSession()
{
    return session.emplace(output, surroundings);
}

bool isKey(int code)
{
    return code >= FirstKey && code <= LastKey;
}

/// Where the page writes texts for the core: kept places and a series asked.
std::string textIn;

/// The `length` bytes written at `from` in textIn, cut to what it holds.
std::string_view textWritten(int from, int length)
{
    const int size = static_cast<int>(textIn.size());
    from = std::clamp(from, 0, size);
    length = std::clamp(length, 0, size - from);
    return std::string_view(textIn).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(length));
}

} // namespace

extern "C" {

/// The layout table as JSON text, valid for the life of the module.
EMSCRIPTEN_KEEPALIVE const char* telvora_layout()
{
    static const std::string json = web::layoutJson();
    return json.c_str();
}

/// Starts the tutorial afresh, over widgets as the window creates them,
/// all drawn anew, and shows the welcome; also after the closing screen.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_start(int focus)
{
    return answer(newSession().start(focusFrom(focus)));
}

/// A press at (x, y) in window coordinates, routed to a key region as the
/// window routes it; taken is the pressed key's code, 0 when the press
/// reached no region.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_press_at(int x, int y, int focus)
{
    if (!session)
        return nothing();
    const layout::KeyRegionPlace* target
        = layout::pressTarget(x, y, [](KeyCode key) { return session->widgets().isKeyEnabled(key); });
    if (target == nullptr)
        return answer(session->settle(focusFrom(focus)), 0);
    return answer(session->press(target->key, focusFrom(focus)), static_cast<int>(target->key));
}

/// A key pressed from the keyboard (its region focused, or its character
/// typed): taken, with its code, when enabled.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_press_key(int code, int focus)
{
    if (!session || !isKey(code))
        return nothing();
    return answer(session->press(keyAt(code), focusFrom(focus)), code);
}

/// The key that a typed character presses, or 0.
EMSCRIPTEN_KEEPALIVE int telvora_key_with_shortcut(int c)
{
    if (c <= 0 || c > 127)
        return 0;
    const std::optional<KeyCode> key = keyWithShortcut(static_cast<char>(c));
    return key ? static_cast<int>(*key) : 0;
}

/// A click on the push button with the layout's widget id: taken while it
/// shows.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_click(int widget, int focus)
{
    if (!session || widget < 0 || widget >= static_cast<int>(WidgetCount))
        return nothing();
    return answer(session->click(static_cast<Widget>(widget), focusFrom(focus)));
}

/// A tick of the timer.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_tick(int timer, int focus)
{
    if (!session || timer < 0 || timer >= static_cast<int>(AllTimers.size()))
        return nothing();
    const Timer which = AllTimers[static_cast<std::size_t>(timer)];
    return answer(session->tick(which, focusFrom(focus)));
}

/// No input, but the page's surroundings or focus changed: where the
/// focus goes and what is to be told now.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_settle(int focus)
{
    if (!session)
        return nothing();
    return answer(session->settle(focusFrom(focus)));
}

/// Where the page writes `size` bytes of text before it calls telvora_open
/// or telvora_resume_tutorial; valid until the next call.
EMSCRIPTEN_KEEPALIVE char* telvora_text_in(int size)
{
    textIn.assign(static_cast<std::size_t>(std::max(size, 0)), '\0');
    return textIn.data();
}

/// Starts afresh, as telvora_start does, with what the page kept: every
/// series' practice (as telvora_practice_shelf gave it) in the first
/// `keptLength` bytes written at telvora_text_in, and whether the user was
/// practising; and what the user asks: practice, with the series in the
/// `askedLength` bytes after it (-1: no practice asked). The core decides
/// whether practice opens, and where; else the welcome shows. Taken: 1
/// when practice opened.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_open(int keptLength, int practising, int askedLength, int focus)
{
    const std::string_view kept = textWritten(0, keptLength);
    const std::optional<std::string_view> asked
        = askedLength < 0 ? std::nullopt : std::optional(textWritten(keptLength, askedLength));
    Session& fresh = newSession();
    const AfterInput after = fresh.open(asked, kept, practising != 0, focusFrom(focus));
    return answer(after, fresh.practising() ? 1 : 0);
}

/// Starts again: the tutorial from its welcome, a practice from the first
/// board of its round.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_restart(int focus)
{
    if (!session)
        return nothing();
    return answer(session->restart(focusFrom(focus)));
}

/// Starts the tutorial afresh and replays the round kept in the `length`
/// bytes written at telvora_text_in, out of sight: 1 when it replayed to
/// the step it names, else 0, at the welcome. What changed is told at the
/// next input or settle.
EMSCRIPTEN_KEEPALIVE int telvora_resume_tutorial(int length)
{
    Session& fresh = newSession();
    return fresh.resumeTutorial(textWritten(0, length)) ? 1 : 0;
}

/// Where the tutorial's round stands, to be kept across a reload and handed
/// back to telvora_resume_tutorial; "" when there is nothing to keep. Valid
/// until the next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_tutorial_place()
{
    static std::string kept;
    kept = session ? session->tutorialPlace() : std::string();
    return kept.c_str();
}

/// Where the practice stands, or "" outside practice. Valid until the
/// next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_practice_place()
{
    static std::string kept;
    const std::optional<PracticePlace> place = session ? session->practicePlace() : std::nullopt;
    kept = place ? place->kept() : std::string();
    return kept.c_str();
}

/// The series practised now, as the address names it, or "" outside
/// practice. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_practice_series()
{
    static std::string series;
    const std::optional<PracticePlace> place = session ? session->practicePlace() : std::nullopt;
    series = place ? place->series : std::string();
    return series.c_str();
}

/// Every series' practice where it stands, to be kept across a reload and
/// handed back to telvora_open; "" before any. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_practice_shelf()
{
    static std::string kept;
    kept = session ? session->keptPractice() : std::string();
    return kept.c_str();
}

/// The question to ask as the page has opened on another series than the
/// one in progress, as JSON like telvora_round_question's; "" when there
/// is none. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_opening_question()
{
    static std::string json;
    const std::optional<RoundQuestion> question = session ? session->openingQuestion() : std::nullopt;
    json = question ? web::roundQuestionJson(*question) : std::string();
    return json.c_str();
}

/// The user's answer to telvora_opening_question: 1 yes (the series
/// asked), 0 no (on with the one in progress).
EMSCRIPTEN_KEEPALIVE const Answer* telvora_answer_opening(int yes, int focus)
{
    if (!session)
        return nothing();
    return answer(session->answerOpening(yes != 0, focusFrom(focus)));
}

/// The board the practice asks for, as JSON ({"board":13,"pair":5,
/// "direction":"OW","level":3,"strain":"SA","doublet":"","result":"+1"};
/// "result" is "PAS" for a passed-out board), or "" outside practice.
EMSCRIPTEN_KEEPALIVE const char* telvora_practice_board()
{
    static std::string json;
    json.clear();
    if (const std::optional<AskedBoard> asked = session ? session->askedBoard() : std::nullopt)
        json = web::practiceBoardJson(*asked);
    return json.c_str();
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
    // Before the start, the welcome of an empty script.
    const RoundProgress progress = session ? session->progress() : progressAt(Script{}, -1);
    text = session ? session->progressText() : describe(progress);
    record = {progress.board, progress.boards, progress.step, progress.steps,
        static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(text.c_str()))};
    return record.data();
}

/// A character typed on the keyboard outside the page's own controls, as
/// the core takes it: Enter (13) answers the info box, '?' asks the hint, a
/// key's character presses it. Taken: 1, or for a key press the key's code.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_type(int c, int focus)
{
    if (!session || c <= 0 || c > 127)
        return nothing();
    const char typed = static_cast<char>(c);
    const std::optional<KeyCode> key = keyWithShortcut(typed);
    const AfterInput after = session->type(typed, focusFrom(focus));
    return answer(after, after.taken && key ? static_cast<int>(*key) : 1);
}

/// The user said yes to the question before the round's choice `choice`.
EMSCRIPTEN_KEEPALIVE const Answer* telvora_choose(int choice, int focus)
{
    if (!session || choice < 0 || choice > static_cast<int>(RoundChoice::BackToTutorial))
        return nothing();
    return answer(session->choose(static_cast<RoundChoice>(choice), focusFrom(focus)));
}

/// The round's controls as JSON (layout_json.h), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_round_controls()
{
    static std::string json;
    json = session ? web::roundControlsJson(session->roundControls()) : std::string("{}");
    return json.c_str();
}

/// The question before the round's choice `choice`, as JSON, valid until
/// the next call.
EMSCRIPTEN_KEEPALIVE const char* telvora_round_question(int choice)
{
    static std::string json;
    const bool known = choice >= 0 && choice <= static_cast<int>(RoundChoice::BackToTutorial);
    json = session && known
        ? web::roundQuestionJson(session->questionBefore(static_cast<RoundChoice>(choice)))
        : std::string("{}");
    return json.c_str();
}

/// Where "Terug naar de uitleg" goes on: the tutorial's round the page
/// kept (as telvora_tutorial_place gave it), in the `length` bytes written
/// at telvora_text_in.
EMSCRIPTEN_KEEPALIVE void telvora_keep_tutorial(int length)
{
    if (session)
        session->keepTutorial(textWritten(0, length));
}

/// Every series' practice the page kept (as telvora_practice_shelf gave
/// it), in the `length` bytes written at telvora_text_in, for a run not
/// opened with it: "Zelf oefenen" goes on with the latest, and none is lost.
EMSCRIPTEN_KEEPALIVE void telvora_keep_practice(int length)
{
    if (session)
        session->keepPractice(textWritten(0, length));
}

/// The keys the core has enabled and lights: bit n for the key with code n,
/// bit 0 for VERDER. What the page offers must match it.
EMSCRIPTEN_KEEPALIVE unsigned telvora_enabled_keys()
{
    return session ? session->widgets().enabledKeys().bits() : 0U;
}

/// The user presses keys with a finger (`finger`) or a mouse, and sees the
/// terminal above the panes (`above`) or to their right; the texts shown
/// from now on, those on the page now included, are worded for that.
EMSCRIPTEN_KEEPALIVE void telvora_set_surroundings(int finger, int above)
{
    surroundings = {finger != 0 ? Pointer::Finger : Pointer::Mouse,
        above != 0 ? TerminalPlace::Above : TerminalPlace::Right};
    if (session)
        session->setSurroundings(surroundings);
}

} // extern "C"
