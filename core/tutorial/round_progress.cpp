/*
 * Counts steps and boards in one pass over the script, leaving out empty steps, and puts the
 * result into a Dutch sentence.
 */
#include "tutorial/round_progress.h"

#include <algorithm>

namespace telvora {

RoundProgress progressAt(const Script& round, int currentEvent)
{
    RoundProgress progress;
    int summariesEnded = 0;
    for (int slot = 0; static_cast<std::size_t>(slot) < round.size(); ++slot) {
        const StepKind kind = round[static_cast<std::size_t>(slot)].Kind;
        if (kind == StepKind::Skip)
            continue;
        ++progress.steps;
        // Overwritten until the current slot is reached, so the last value is the user's step.
        if (slot <= currentEvent)
            progress.step = progress.steps;
        if (kind == StepKind::Summary) {
            ++progress.boards;
            // The message after the summary still belongs to its board.
            if (slot + 1 < currentEvent)
                ++summariesEnded;
        }
    }
    // With all 4 boards ended, 5 is brought back to 4; the inner max keeps the upper bound at 1
    // for a script without summaries, as clamp needs.
    progress.board = std::clamp(summariesEnded + 1, 1, std::max(progress.boards, 1));
    return progress;
}

std::string describe(const RoundProgress& progress)
{
    if (progress.step == 0)
        return "Nog niet begonnen";
    return "Spel " + std::to_string(progress.board) + " van " + std::to_string(progress.boards) + ", stap "
        + std::to_string(progress.step) + " van " + std::to_string(progress.steps);
}

} // namespace telvora
