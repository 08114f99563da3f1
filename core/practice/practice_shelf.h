#pragma once

// Every series a user has practised, each kept where it was left: a link to
// one series never wipes what was done in another. The series practised
// last comes first; it is the practice in progress, the one "Zelf oefenen"
// goes on with. A front end keeps the shelf as one text, a line per series,
// and hands it back as it opens.

#include "practice/practice_session.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace telvora {

class PracticeShelf {
public:
    /// More series than a member meets in years; beyond it the series left
    /// longest ago is dropped.
    static constexpr std::size_t MostSeries = 30;

    /// The shelf `kept` says, as `kept()` wrote it. Read forgivingly: a line
    /// that is no place, or a series already read, is skipped, and a single
    /// place as it was kept before there was a shelf is a shelf of one.
    static PracticeShelf fromKept(std::string_view kept);
    /// One `PracticePlace::kept()` line per series, the latest first.
    std::string kept() const;

    /// The practice in progress: the series practised last, where it was
    /// left; nothing on an empty shelf.
    std::optional<PracticePlace> latest() const;
    /// Where `series` (a series' name as `seriesName` gives it) was left;
    /// nothing when it was never practised.
    std::optional<PracticePlace> find(std::string_view series) const;
    /// `place` is where its series stands now, the series practised last.
    /// A place of no series is none to keep.
    void put(const PracticePlace& place);

    /// The places, the latest first.
    const std::vector<PracticePlace>& places() const { return places_; }
    bool operator==(const PracticeShelf&) const = default;

private:
    std::vector<PracticePlace> places_;
};

} // namespace telvora
