#pragma once

// Where practice opens as a front end starts, from the shelf it kept and
// what the user asks: the series of a teacher's link or the command line,
// any series, or none. A link to another series than the one in progress
// opens nothing by itself: the user is asked first, for what was done in
// the one in progress is not to be left behind unawares.

#include "practice/practice_session.h"
#include "practice/practice_shelf.h"

#include <optional>
#include <string_view>

namespace telvora {

struct PracticeOpening {
    /// Where practice opens now; nothing: the tutorial's welcome.
    std::optional<PracticePlace> place;
    /// Another series asked while `place`'s is in progress: where that one
    /// stands (kept from before, or its start), opened only once the user
    /// says yes.
    std::optional<PracticePlace> asked;
    bool operator==(const PracticeOpening&) const = default;
};

/// Where practice opens. Nothing asked (`asked` none): the practice in
/// progress if the user was `practising` when they left, else the
/// tutorial. Any series (""): the practice in progress, or a new series.
/// A series named: where it was kept, or its start; but while another
/// series is in progress, that one opens and the series named is asked
/// first.
PracticeOpening practiceOpening(
    std::optional<std::string_view> asked, const PracticeShelf& shelf, bool practising);

} // namespace telvora
