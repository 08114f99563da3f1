#include "practice/practice_opening.h"

#include "practice/series_name.h"

namespace telvora {

PracticeOpening practiceOpening(
    std::optional<std::string_view> asked, const PracticeShelf& shelf, bool practising)
{
    const std::optional<PracticePlace> inProgress = shelf.latest();
    if (!asked)
        return {.place = practising ? inProgress : std::nullopt, .asked = std::nullopt};
    const std::string name = seriesName(*asked);
    // An empty series is a new one, named as practice starts.
    if (name.empty())
        return {.place = inProgress.value_or(PracticePlace{}), .asked = std::nullopt};
    const PracticePlace named = shelf.find(name).value_or(PracticePlace{.series = name});
    // At the very start of a series nothing would be lost: no need to ask.
    if (inProgress && inProgress->series != name && inProgress->begun())
        return {.place = inProgress, .asked = named};
    return {.place = named, .asked = std::nullopt};
}

} // namespace telvora
