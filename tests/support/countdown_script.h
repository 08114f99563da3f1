#pragma once

#include "tutorial/event.h"

namespace telvora::testing {

/// A short script with the power-off countdown, a locked message and the
/// closing screens, so that random runs reach the warning often.
inline Script countdownScript()
{
    using enum StepKind;
    using enum KeyCode;
    return {
        event{PowerOffTimer, "info", "prompt", KeySet(OneButton) | VerderButton, 10},
        event{BoardEntry, "info", "prompt", TwoButton, 0},
        event{TimedMessageLocked, "info", "prompt", KeySet(ConfirmButton) | VerderButton, 3},
        event{FinalInfo, "slot", "", KeySet{}, 0},
    };
}

} // namespace telvora::testing
