#pragma once

#include "face/terminal_face.h"
#include "tutorial_run.h"

#include <optional>
#include <string>

namespace telvora::testing {

// Short descriptions of what the terminal shows, in the words a walkthrough
// of the round uses, so that a test row reads like the walkthrough itself.

/// The shown overlay fields that hold text, in screen order:
/// `ContractNr "4"; ContractSymbol hearts 169; Resultaat "+1_"`, or "-".
std::string overlaysOf(const Widgets& widgets);

/// `LCDText 7`, `Resultaat 2`, or "-" when no cursor blinks.
std::string cursorOf(const std::optional<Widgets::Place>& cursor);
/// The same for where a face put its cursor.
std::string cursorOf(const TerminalFace& face);

/// The keys of a set in key-code order, after "VERDER" when it holds that
/// button: `JA`, `5, NEE`, `VERDER`, or "nothing".
std::string namesOf(KeySet keys);

/// The keys a user can press now, in key-code order, after "VERDER" when the
/// button shows: `JA`, `5, NEE`, `VERDER`, or "nothing".
std::string enabledOf(const Widgets& widgets);

/// The name of a widget as the window knows it.
std::string nameOf(Widget widget);

} // namespace telvora::testing
