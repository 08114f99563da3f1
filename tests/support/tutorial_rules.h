#pragma once

#include "session.h"
#include "tutorial/telvora_demo_form.h"
#include "widget_model.h"

#include <optional>
#include <string>

namespace telvora::testing {

/// The first rule of the tutorial that the form and what its window shows
/// break now, in words; nothing while every rule holds. The rules hold after
/// every press, click and tick, whatever the user did before:
/// - the current step is -1 (the welcome) or a slot of the script;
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
    const TTelvoraDemoForm& form, const Widgets& widgets, const IsShown& isShown, bool closed);

/// The rules of the way the session uses the terminal now: the tutorial's,
/// or practice's own (every key or VERDER, the hint, the display time while
/// a message shows, the cursor).
std::optional<std::string> brokenRule(const Session& session, const IsShown& isShown, bool closed);

/// The same rules read from the widget model.
std::optional<std::string> brokenRule(const TTelvoraDemoForm& form, const WidgetModel& widgets);

} // namespace telvora::testing
