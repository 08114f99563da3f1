/*
 * Checks the form, or a practice session, against what its window shows and words the first broken
 * rule. The brokenRule overloads lead to one of two sets of checks: the script's, which compare
 * the screen with the current step, or practice's, which compare it with the session's own state.
 * Both share the cursor rule. Nothing is changed, so the checks can run after any action;
 * visibility comes from `isShown`, so the same rules serve different front ends.
 */
#include "tutorial_rules.h"

#include "describe.h"

#include <map>

namespace telvora::testing {

namespace {

/// The score of each board of the round, as the club's program has it.
const std::map<int, std::string> scoreOfBoard{{1, "+450"}, {2, "+1090"}, {3, "-100"}, {4, "+620"}};

std::optional<std::string> brokenKeyRule(
    const TTelvoraDemoForm& form, const event* step, KeySet enabled, bool displayTimeRuns)
{
    KeySet expected;
    // The expected set stays empty on the welcome screen, which has no step, and while a locked
    // message's time runs; afterwards the locked step's own keys are expected.
    if (step && !(step->Kind == StepKind::TimedMessageLocked && displayTimeRuns))
        expected = step->Keys;
    if (enabled != expected)
        return "enabled: " + namesOf(enabled) + "; the step expects " + namesOf(expected);
    // VERDER is left out on both sides, so this compares only the keys that flash.
    if (form.HighlightKeys.without(VerderButton) != expected.without(VerderButton))
        return "flashing: " + namesOf(form.HighlightKeys) + "; the step expects " + namesOf(expected);
    return std::nullopt;
}

std::optional<std::string> brokenCursorRule(
    const TerminalFace& form, const Widgets& widgets, const IsShown& isShown)
{
    if (!form.CursorArea)
        return std::nullopt;
    const std::string text = widgets.text(*form.CursorArea);
    const std::string where = "the cursor at " + cursorOf(form) + " of \"" + toUtf8(text) + "\"";
    // CursorPos counts from 1: in "+1_" position 3 is the "_". An empty text has no valid
    // position, and this test also guards the index below.
    if (form.CursorPos < 1 || form.CursorPos > text.size())
        return where + " lies outside the text";
    const char atCursor = text[form.CursorPos - 1];
    if (atCursor != '_' && atCursor != ' ')
        return where + " would blink over a character";
    if (!isShown(*form.CursorArea))
        return where + " blinks in a hidden area";
    return std::nullopt;
}

std::optional<std::string> brokenSummaryRule(const std::string& screen)
{
    // For a first line starting "SPEL 3," the text between prefix and comma is "3", so the second
    // line must end in two blanks and "-100".
    const auto [first, second] = linesOf(screen);
    const std::string prefix = "SPEL ";
    const auto comma = first.find(',');
    if (first.rfind(prefix, 0) != 0 || comma == std::string::npos)
        return "the summary screen \"" + toUtf8(screen) + "\" names no board";
    const std::string board = first.substr(prefix.size(), comma - prefix.size());
    // Text that is not a number becomes 0, which is no board of the round, so it is reported
    // below.
    const auto score = scoreOfBoard.find(std::atoi(board.c_str()));
    if (score == scoreOfBoard.end())
        return "the summary names board \"" + board + "\", not one of the round";
    if (!second.ends_with("  " + score->second))
        return "the summary of \"" + first + "\" shows \"" + second + "\", not the score " + score->second;
    return std::nullopt;
}

/// Practice's rules: every key takes presses until VERDER is due, only a
/// key asked for flashes, the hint is offered while keys are, a display
/// time runs exactly while a message shows.
std::optional<std::string> brokenPracticeRule(
    const PracticeSession& practice, const TerminalFace& form, const Widgets& widgets, const IsShown& isShown)
{
    // Keys and VERDER are expected independently of each other, from what the session says it
    // takes and shows.
    const KeySet expected = (practice.keysTaken() ? AllKeys : KeySet{}) | (practice.verderShown() ? VerderButton : KeySet{});
    const KeySet enabled = enabledKeys(widgets, isShown);
    if (enabled != expected)
        return "practising, enabled: " + namesOf(enabled) + "; expected " + namesOf(expected);
    const std::optional<KeyCode> hinted = practice.hintedKey();
    // The whole set is compared: exactly the hinted key, or nothing without a hint.
    if (form.HighlightKeys != (hinted ? KeySet(*hinted) : KeySet{}))
        return "practising, flashing: " + namesOf(form.HighlightKeys);
    if (isShown(Widget::HintButton) != practice.keysTaken())
        return "practising, the hint is offered while no key takes presses, or missing";
    if (isShown(Widget::InfoBox) || isShown(Widget::BoxOKButton) || isShown(Widget::PracticeButton))
        return "practising, the info box or its buttons show";
    if (widgets.isTimerEnabled(Timer::LCDTimer) != practice.messageSeconds().has_value())
        return "practising, a display time runs without a message, or a message has none";
    return brokenCursorRule(form, widgets, isShown);
}

} // namespace

std::optional<std::string> brokenRule(
    const TTelvoraDemoForm& form, const Widgets& widgets, const IsShown& isShown, bool closed)
{
    // Comes first, even for a closed window, because the step is looked up by this index below; -1
    // gives no step.
    if (form.CurrentEvent < -1 || form.CurrentEvent > LastSlot)
        return "the current step " + std::to_string(form.CurrentEvent) + " lies outside the script";
    // After closing, nothing on the screen has to hold any more.
    if (closed)
        return std::nullopt;
    const event* step
        = form.CurrentEvent >= 0 ? &form.Script.at(static_cast<std::size_t>(form.CurrentEvent)) : nullptr;
    const bool displayTimeRuns = widgets.isTimerEnabled(Timer::LCDTimer);
    const KeySet enabled = enabledKeys(widgets, isShown);

    if (auto broken = brokenKeyRule(form, step, enabled, displayTimeRuns))
        return broken;

    // The info box belongs to the welcome, where there is no step, and to the final stage, where
    // there may still be one.
    const bool closingScreens = !step || form.FinalStage;
    if (isShown(Widget::InfoBox) != isShown(Widget::BoxOKButton)
        || isShown(Widget::InfoBox) != isShown(Widget::PracticeButton))
        return "the info box and its buttons do not show together";
    if (isShown(Widget::InfoBox) != closingScreens)
        return isShown(Widget::InfoBox) ? "the info box shows during the round" : "the info box is missing";

    if (auto broken = brokenCursorRule(form, widgets, isShown))
        return broken;

    if (!widgets.isTimerEnabled(Timer::FlashTimer) || !widgets.isTimerEnabled(Timer::CursorTimer))
        return "the flash or the cursor has stopped";
    const bool timedStep
        = step && (step->Kind == StepKind::TimedMessage || step->Kind == StepKind::TimedMessageLocked);
    // A locked step may stand without a display time, since it then waits for its keys; an
    // unlocked timed message may not, as the next test demands.
    if (displayTimeRuns && !timedStep)
        return "a display time runs outside a timed step";
    if (step && step->Kind == StepKind::TimedMessage && !displayTimeRuns)
        return "a timed message has no display time";

    if (step && step->Kind == StepKind::Summary)
        if (auto broken = brokenSummaryRule(widgets.text(Widget::LCDText)))
            return broken;

    // A running display time counts as a way on, because its end moves things along without a
    // press.
    if (enabled.empty() && !displayTimeRuns && !isShown(Widget::BoxOKButton))
        return "the user is stuck: nothing to press and no display time";
    return std::nullopt;
}

std::optional<std::string> brokenRule(const Session& session, const IsShown& isShown, bool closed)
{
    // A practice session takes precedence; without one, the form's script rules apply.
    if (const PracticeSession* practice = session.practice())
        return closed ? std::nullopt : brokenPracticeRule(*practice, session.face(), session.widgets(), isShown);
    return brokenRule(session.form(), session.widgets(), isShown, closed);
}

std::optional<std::string> brokenRule(const TTelvoraDemoForm& form, const WidgetModel& widgets)
{
    // The model answers for itself, both for what shows and for whether the window has closed.
    return brokenRule(
        form, widgets, [&widgets](Widget widget) { return widgets.isVisible(widget); }, widgets.closed());
}

} // namespace telvora::testing
