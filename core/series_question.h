#pragma once

// The question asked as a link or the command line names another series
// than the one in progress: whether to leave it for the series named,
// saying that what was done in it is kept.

#include "practice/practice_session.h"
#include "round_controls.h"

namespace telvora {

/// The question before practice leaves `inProgress` for `asked` (where
/// that series was kept, or its start). Yes opens `asked`; the safe answer
/// goes on with `inProgress`.
RoundQuestion otherSeriesQuestion(const PracticePlace& inProgress, const PracticePlace& asked);

} // namespace telvora
