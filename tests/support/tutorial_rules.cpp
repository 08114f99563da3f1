/*
 * Checks that what the user sees and can press agrees with the current step of the script, and
 * describes the first broken rule in words; no value means that all checked rules hold. The
 * session is reduced to a TutorialState, which is compared with the widgets, while practice has
 * its own set of rules because it follows no script step. What shows is asked through the isShown
 * callback, so the same rules can be applied to different sources of visibility. The range of the
 * step is checked first, since later checks index the script with it.
 */
#include "tutorial_rules.h"

#include "describe.h"
#include "face/screen_drawing.h"

#include <algorithm>
#include <array>
#include <map>

namespace telvora::testing {

namespace {

/// The score of each board of the round, as the club's program has it.
const std::map<int, std::string> scoreOfBoard{{1, "+450"}, {2, "+1090"}, {3, "-100"}, {4, "+620"}};

// Null stands for the welcome, step -1, which has no entry in the script. Otherwise the pointer
// leads into the script of the state passed in.
const event* currentStep(const TutorialState& tutorial)
{
    if (tutorial.step < 0)
        return nullptr;
    return &tutorial.script.at(static_cast<std::size_t>(tutorial.step));
}

/// The script has shown its final text: from then on the info box leads to
/// the end.
bool inFinalStage(const TutorialState& tutorial)
{
    // The end lies one past the current step, so that step counts too; at step -1 the range is
    // empty and the answer is false.
    const auto upToNow = tutorial.script.begin() + (tutorial.step + 1);
    return std::any_of(
        tutorial.script.begin(), upToNow, [](const event& step) { return step.Kind == StepKind::FinalInfo; });
}

std::optional<std::string> brokenKeyRule(
    const TutorialState& tutorial, const event* step, KeySet enabled, bool displayTimeRuns)
{
    // Stays empty at the welcome and while a locked message still has display time; once that time
    // is over, the locked step's own keys are expected.
    KeySet expected;
    if (step && !(step->Kind == StepKind::TimedMessageLocked && displayTimeRuns))
        expected = step->Keys;
    if (enabled != expected)
        return "enabled: " + namesOf(enabled) + "; the step expects " + namesOf(expected);
    // VERDER is left out on both sides: whether it flashes is not judged here.
    if (tutorial.flashing.without(VerderButton) != expected.without(VerderButton))
        return "flashing: " + namesOf(tutorial.flashing) + "; the step expects " + namesOf(expected);
    return std::nullopt;
}

std::optional<std::string> brokenCursorRule(
    const std::optional<Widgets::Place>& cursor, const Widgets& widgets, const IsShown& isShown)
{
    if (!cursor)
        return std::nullopt;
    const std::string text = widgets.text(cursor->area);
    const std::string where = "the cursor at " + cursorOf(cursor) + " of \"" + toUtf8(text) + "\"";
    // Positions count from 1, so 0 is invalid; this must come before the lookup below, which
    // subtracts 1.
    if (cursor->position < 1 || cursor->position > text.size())
        return where + " lies outside the text";
    const char atCursor = text[cursor->position - 1];
    if (atCursor != '_' && atCursor != ' ')
        return where + " would blink over a character";
    if (!isShown(cursor->area))
        return where + " blinks in a hidden area";
    return std::nullopt;
}

// For a first line starting "SPEL 3," the text between the prefix and the comma is "3", so the
// second line must end in two blanks and "-100".
std::optional<std::string> brokenSummaryRule(const std::string& screen)
{
    const auto [first, second] = linesOf(screen);
    const std::string prefix = "SPEL ";
    const auto comma = first.find(',');
    if (first.rfind(prefix, 0) != 0 || comma == std::string::npos)
        return "the summary screen \"" + toUtf8(screen) + "\" names no board";
    const std::string board = first.substr(prefix.size(), comma - prefix.size());
    // Text that is no number becomes 0, which is not a board of the round and is reported below.
    const auto score = scoreOfBoard.find(std::atoi(board.c_str()));
    if (score == scoreOfBoard.end())
        return "the summary names board \"" + board + "\", not one of the round";
    // The two blanks are part of the check, so the score must stand apart from what precedes it.
    if (!second.ends_with("  " + score->second))
        return "the summary of \"" + first + "\" shows \"" + second + "\", not the score " + score->second;
    return std::nullopt;
}

/// The key a hint in the blue pane names: "Druk op 'NEE' (op het
/// toetsenbord: n): ..."; none when the pane gives no hint.
std::optional<KeyCode> hintedIn(const std::string& prompt)
{
    // At East's check the hint speaks as East.
    for (const std::string_view opening : {"Druk op ", "Druk als Oost op "}) {
        for (int code = FirstKey; code <= LastKey; ++code) {
            const std::string asked = std::string(opening) + keyInPrompt(keyAt(code));
            // The character after the key's name is checked too, so that a name which merely
            // begins like another does not match.
            if (prompt.starts_with(asked + " (") || prompt.starts_with(asked + ":"))
                return keyAt(code);
        }
    }
    return std::nullopt;
}

/// Whether the screen shows one of the terminal's messages that stand for
/// a while and then go by themselves.
bool showsTimedMessage(const Widgets& widgets)
{
    using enum ScreenMessage;
    constexpr std::array timed{WrongDirection, Refused, CheckByEast, EntryComplete};
    const std::string& shown = widgets.text(Widget::LCDText);
    return std::any_of(timed.begin(), timed.end(), [&shown](ScreenMessage message) {
        // The widget stores its line breaks as CR LF, so the message needs the same form before
        // the two can be equal.
        return withCrLf(drawingOf(MessageScreen{message}).text) == shown;
    });
}

/// Practice's rules, as the user sees them: every key takes presses until
/// the blue pane asks for VERDER, only a key a hint names flashes, the hint
/// is offered while keys are, a display time runs exactly while a timed
/// message shows.
std::optional<std::string> brokenPracticeRule(const Session& session, const IsShown& isShown)
{
    const Widgets& widgets = session.widgets();
    const std::string prompt = toUtf8(widgets.text(Widget::InstructionBox2));
    const bool verderAsked = prompt.find("VERDER") != std::string::npos;
    // The prompt decides: if it mentions VERDER, that button alone is expected, otherwise the
    // whole key set.
    const KeySet expected = verderAsked ? VerderButton : AllKeys;
    const KeySet enabled = enabledKeys(widgets, isShown);
    if (enabled != expected)
        return "practising, enabled: " + namesOf(enabled) + "; expected " + namesOf(expected);
    const std::optional<KeyCode> hinted = hintedIn(prompt);
    if (session.flashingKeys() != (hinted ? KeySet(*hinted) : KeySet{}))
        return "practising, flashing: " + namesOf(session.flashingKeys());
    // Equal values are the fault here: the hint must show exactly when VERDER is not asked for.
    if (isShown(Widget::HintButton) == verderAsked)
        return "practising, the hint is offered while no key takes presses, or missing";
    if (isShown(Widget::InfoBox) || isShown(Widget::BoxOKButton) || isShown(Widget::PracticeButton))
        return "practising, the info box or its buttons show";
    if (widgets.isTimerEnabled(Timer::LCDTimer) != showsTimedMessage(widgets))
        return "practising, a display time runs without a message, or a message has none";
    return brokenCursorRule(session.blinkingCursor(), widgets, isShown);
}

} // namespace

// The session's step is first translated to a place in the given script, because the rules use it
// as an index.
TutorialState stateOf(const Session& session, const Script& script)
{
    return {.script = script,
        .step = placeInScript(script, session.progress().step),
        .flashing = session.flashingKeys(),
        .cursor = session.blinkingCursor()};
}

TutorialState stateOf(const TutorialRun& run)
{
    return stateOf(run.session, run.script());
}

std::optional<std::string> brokenRule(
    const TutorialState& tutorial, const Widgets& widgets, const IsShown& isShown, bool closed)
{
    // -1 is allowed as the welcome; anything else outside the script would make the lookups below
    // fail.
    if (tutorial.step < -1 || tutorial.step >= static_cast<int>(tutorial.script.size()))
        return "the current step " + std::to_string(tutorial.step) + " lies outside the script";
    // A closed window ticks no more, so the timer rules below cannot be asked of it.
    if (closed)
        return std::nullopt;
    const event* step = currentStep(tutorial);
    const bool displayTimeRuns = widgets.isTimerEnabled(Timer::LCDTimer);
    const KeySet enabled = enabledKeys(widgets, isShown);

    if (auto broken = brokenKeyRule(tutorial, step, enabled, displayTimeRuns))
        return broken;

    // The info box belongs to the welcome and to everything from the final text onwards.
    const bool closingScreens = !step || inFinalStage(tutorial);
    if (isShown(Widget::InfoBox) != isShown(Widget::BoxOKButton)
        || isShown(Widget::InfoBox) != isShown(Widget::PracticeButton))
        return "the info box and its buttons do not show together";
    if (isShown(Widget::InfoBox) != closingScreens)
        return isShown(Widget::InfoBox) ? "the info box shows during the round" : "the info box is missing";

    if (auto broken = brokenCursorRule(tutorial.cursor, widgets, isShown))
        return broken;

    if (!widgets.isTimerEnabled(Timer::FlashTimer) || !widgets.isTimerEnabled(Timer::CursorTimer))
        return "the flash or the cursor has stopped";
    const bool timedStep
        = step && (step->Kind == StepKind::TimedMessage || step->Kind == StepKind::TimedMessageLocked);
    // A locked message may stand without display time, since its keys open when the time is over;
    // a plain timed message may not, as the next check demands.
    if (displayTimeRuns && !timedStep)
        return "a display time runs outside a timed step";
    if (step && step->Kind == StepKind::TimedMessage && !displayTimeRuns)
        return "a timed message has no display time";

    if (step && step->Kind == StepKind::Summary)
        if (auto broken = brokenSummaryRule(widgets.text(Widget::LCDText)))
            return broken;

    // Having no key is fine while a display time will move things on or the box button can be
    // pressed.
    if (enabled.empty() && !displayTimeRuns && !isShown(Widget::BoxOKButton))
        return "the user is stuck: nothing to press and no display time";
    return std::nullopt;
}

// Chooses between the practice rules and the script rules; a closed window breaks no practice
// rule.
std::optional<std::string> brokenRule(
    const Session& session, const Script& script, const IsShown& isShown, bool closed)
{
    if (session.practising())
        return closed ? std::nullopt : brokenPracticeRule(session, isShown);
    return brokenRule(stateOf(session, script), session.widgets(), isShown, closed);
}

// Takes the widgets' own record as what is shown, for a run without a drawn window.
std::optional<std::string> brokenRule(const TutorialRun& run)
{
    const Widgets& widgets = run.widgets();
    return brokenRule(
        run.session, run.script(), [&widgets](Widget widget) { return widgets.isVisible(widget); },
        run.recorder.closed());
}

} // namespace telvora::testing
