/*
 * Holds the places in one vector, the latest first and at most one per series. Reading a text back
 * fills it in line order and put moves a series to the front, so latest is simply the first
 * element.
 */
#include "practice/practice_shelf.h"

#include <algorithm>

namespace telvora {

namespace {

constexpr char lineBreak = '\n';

} // namespace

PracticeShelf PracticeShelf::fromKept(std::string_view kept)
{
    PracticeShelf shelf;
    for (std::size_t from = 0; from <= kept.size() && shelf.places_.size() < MostSeries;) {
        // After the last break find gives npos, which min turns into the text's end; from then
        // becomes size + 1, which ends the loop.
        const std::size_t end = std::min(kept.find(lineBreak, from), kept.size());
        std::string_view line = kept.substr(from, end - from);
        // A text that went through another system's line breaks.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        from = end + 1;
        const std::optional<PracticePlace> place = PracticePlace::fromKept(line);
        // Of two lines for one series the first wins, being the later place.
        if (place && !shelf.find(place->series))
            shelf.places_.push_back(*place);
    }
    return shelf;
}

std::string PracticeShelf::kept() const
{
    std::string text;
    for (const PracticePlace& place : places_) {
        if (!text.empty())
            text += lineBreak;
        text += place.kept();
    }
    return text;
}

std::optional<PracticePlace> PracticeShelf::latest() const
{
    if (places_.empty())
        return std::nullopt;
    return places_.front();
}

std::optional<PracticePlace> PracticeShelf::find(std::string_view series) const
{
    // Not std::ranges: the page's library has none of its algorithms yet.
    const auto found = std::find_if(places_.begin(), places_.end(),
        [series](const PracticePlace& place) { return place.series == series; });
    if (found == places_.end())
        return std::nullopt;
    return *found;
}

void PracticeShelf::put(const PracticePlace& place)
{
    if (place.series.empty())
        return;
    // Erasing before inserting keeps one place per series. At the limit a new series pushes the
    // last, oldest place off.
    std::erase_if(places_, [&place](const PracticePlace& kept) { return kept.series == place.series; });
    places_.insert(places_.begin(), place);
    if (places_.size() > MostSeries)
        places_.resize(MostSeries);
}

} // namespace telvora
