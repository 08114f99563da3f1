#pragma once

#include "tutorial/event.h"

#include <algorithm>

namespace telvora::testing {

/// A short script with the power-off countdown, a locked message and the
/// closing screens, so that random runs reach the warning often.
inline script countdownScript()
{
    using enum StepKind;
    using enum KeyCode;
    const std::array steps{
        event{PowerOffTimer, "info", "prompt", KeySet(OneButton) | VerderButton, 10},
        event{BoardEntry, "info", "prompt", TwoButton, 0},
        event{TimedMessageLocked, "info", "prompt", KeySet(ConfirmButton) | VerderButton, 3},
        event{FinalInfo, "slot", "", KeySet{}, 0},
    };
    script result{};
    std::copy(steps.begin(), steps.end(), result.begin());
    return result;
}

} // namespace telvora::testing
