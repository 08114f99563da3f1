/*
 * Checks a script against the fixed distances that the JA and NEE rules rely on, and collects one
 * message for each mismatch instead of stopping at the first. Every slot is looked at together
 * with its neighbours, up to three back and three ahead. An empty result means that no mismatch
 * was found.
 */
#include "script_shape.h"

namespace telvora::testing {

namespace {

/// The pair that the JA rule checks at step `c`: the one named by the last
/// pair entry before it (0: none).
std::int32_t expectedPairAt(const script& steps, int c)
{
    // Searches backwards from the slot before `c`, so the nearest pair entry wins even if its
    // parameter is 0.
    for (int i = c - 1; i >= 0; --i) {
        if (steps.at(static_cast<std::size_t>(i)).Kind == StepKind::PairEntry)
            return steps.at(static_cast<std::size_t>(i)).Param;
    }
    return 0;
}

} // namespace

std::vector<std::string> ruleShapeFaults(const script& steps)
{
    std::vector<std::string> faults;
    const auto at = [&](int index) -> const event& {
        // Neighbours before slot 0 or after LastSlot read as this default event, so the checks
        // below need no range tests of their own.
        static const event outside{};
        return index < 0 || index > LastSlot ? outside : steps.at(static_cast<std::size_t>(index));
    };
    const auto fault = [&](int c, const std::string& what) {
        faults.push_back("step " + std::to_string(c) + ": " + what);
    };

    for (int c = 0; c <= LastSlot; ++c) {
        const event& step = at(c);
        // A skipped slot is not checked itself, but it still counts as a neighbour, because the
        // distances are in slots.
        if (step.Kind == StepKind::Skip)
            continue;
        if (step.Keys.contains(KeyCode::ConfirmButton) && at(c - 1).Kind == StepKind::DirectionEntry) {
            // With JA at step 8 and the direction entry at 7, the pair entry must be at step 6.
            // This matters only when a pair is checked at all.
            if (expectedPairAt(steps, c) != 0 && at(c - 2).Kind != StepKind::PairEntry)
                fault(
                    c, "JA sends a wrong pair back to step " + std::to_string(c - 2) + ", not a pair entry");
            if (at(c - 1).Param != 0 && at(c + 1).Kind != StepKind::TimedMessage)
                fault(c,
                    "JA skips step " + std::to_string(c + 1)
                        + " for a pair seated right, but it is not the wrong-direction message");
        }
        // A checked pair entry and a checked direction entry come with what
        // their checks act on.
        if (step.Kind == StepKind::PairEntry && step.Param != 0
            && (at(c + 1).Kind != StepKind::DirectionEntry
                || !at(c + 2).Keys.contains(KeyCode::ConfirmButton)))
            fault(c, "a checked pair entry must be followed by a direction entry and JA");
        if (step.Kind == StepKind::DirectionEntry && step.Param != 0
            && (!at(c + 1).Keys.contains(KeyCode::ConfirmButton) || at(c + 2).Kind != StepKind::TimedMessage
                || at(c + 3).Kind != StepKind::ContractEntry
                || !at(c + 3).Keys.contains(KeyCode::CancelButton)))
            fault(c,
                "a checked direction entry must be followed by JA, the wrong-direction message and a "
                "contract "
                "entry that takes NEE");
        // NEE at step 10 looks at step 7: a parameter there makes it the step to return to, so it
        // must be a direction entry.
        if (step.Keys.contains(KeyCode::CancelButton) && step.Kind == StepKind::ContractEntry
            && at(c - 3).Param != 0 && at(c - 3).Kind != StepKind::DirectionEntry) {
            fault(c, "NEE returns to step " + std::to_string(c - 3) + ", not a direction entry");
        }
    }
    return faults;
}

} // namespace telvora::testing
