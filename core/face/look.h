#pragma once

// What a mode shows at a moment, as the face draws it: the panes, the info
// box with its button, the screen, the keys that take presses and those
// that flash, the push buttons beside the panes and the countdowns that run.

#include "terminal/key_set.h"
#include "terminal/screen.h"
#include "widgets/layout.h"

#include <optional>
#include <string>

namespace telvora {

/// A countdown the mode wants running: how long, and which start of it this
/// is; a start the face has not made yet begins it afresh.
struct Countdown {
    int milliseconds = 0;
    int start = 0;
    bool operator==(const Countdown&) const = default;
};

struct Look {
    /// The red pane and the blue pane, in the terminal's encoding.
    std::string explanation;
    std::string instruction;
    /// The info box's text while it covers the window, with its button and
    /// "Zelf oefenen" beside it.
    std::optional<std::string> infoBox;
    bool infoBoxCentred = false;
    std::string caption{layout::boxOKCaption};
    /// The screen; none leaves it as it was drawn last.
    std::optional<Screen> screen;
    /// The keys that take presses.
    KeySet keys;
    /// The keys that light and go out in turn.
    KeySet flashing;
    bool verderShown = false;
    bool hintShown = false;
    /// The screen's message stands this long (LCDTimer).
    std::optional<Countdown> message;
    /// The terminal switches itself off after this long (AutoPoweroffTimer).
    std::optional<Countdown> powerOff;
};

} // namespace telvora
