#pragma once

#include "session.h"
#include "tutorial_run.h"
#include "widget_model.h"

#include <optional>
#include <string>

namespace telvora::testing {

/// What the tutorial's rules read of it beside the widgets: the script it
/// runs, where it is, and what its face flashes and blinks.
struct TutorialState {
    Script script;
    /// The place in the script of the current step; -1 before the first.
    int step = -1;
    /// The keys that flash, VERDER left out.
    KeySet flashing;
    std::optional<Widgets::Place> cursor;
};

/// What `session`, running `script`, tells of its tutorial.
TutorialState stateOf(const Session& session, const Script& script);
TutorialState stateOf(const TutorialRun& run);

/// The first rule of the tutorial that its state and what its window shows
/// break now, in words; nothing while every rule holds. The rules hold after
/// every press, click and tick, whatever the user did before:
/// - the current step is -1 (the welcome) or a step of the script;
/// - exactly the step's keys are enabled and flash, VERDER shows exactly when
///   they name it; a locked message enables nothing until its time is over;
/// - the info box and its button show together, on the welcome and closing
///   screens only;
/// - a blinking cursor sits on a "_" or a blank inside the text of a shown area;
/// - the flash and the cursor run; a display time runs only in a timed step,
///   and always in an unlocked one;
/// - a summary shows the score of its board;
/// - until the window closes, the user can go on: a key or button is there to
///   press, or a display time runs.
std::optional<std::string> brokenRule(
    const TutorialState& tutorial, const Widgets& widgets, const IsShown& isShown, bool closed);

/// The rules of the way the session uses the terminal now: the tutorial's,
/// running `script`, or practice's own (every key or VERDER as the blue pane
/// asks, the hint, the display time while a timed message shows, the
/// cursor).
std::optional<std::string> brokenRule(
    const Session& session, const Script& script, const IsShown& isShown, bool closed);

/// The same rules for a run, over the widgets as its session set them.
std::optional<std::string> brokenRule(const TutorialRun& run);

} // namespace telvora::testing
