/*
 * Words the Dutch question put before one series is left for another. The place asked for decides
 * whether the text speaks of going on or of beginning; the place in progress supplies the
 * reassurance and the line saying where the user is.
 */
#include "series_question.h"

namespace telvora {

namespace {

/// Where a practice stands, after the word "oefenronde": "2, spel 3 van 4".
std::string roundAndBoard(const PracticePlace& place)
{
    // Both indices count from zero: roundIndex 1 with boardIndex 2 reads "2, spel 3 van " and then
    // BoardsInRound.
    return std::to_string(place.roundIndex + 1) + ", spel " + std::to_string(place.boardIndex + 1) + " van "
        + std::to_string(BoardsInRound);
}

} // namespace

RoundQuestion otherSeriesQuestion(const PracticePlace& inProgress, const PracticePlace& asked)
{
    const std::string next = asked.begun() ? "Wilt u verder met reeks " + asked.series
            + ", waar u was gebleven bij oefenronde " + roundAndBoard(asked) + "?"
                                           : "Wilt u beginnen aan reeks " + asked.series + "?";
    return {.title = "Andere reeks?",
        .text = {"U oefent nu in reeks " + inProgress.series + ":", next,
            "Wat u in reeks " + inProgress.series
                + " deed, blijft bewaard: opent u later weer die reeks, dan gaat u daar verder."},
        .where = "Oefenronde " + roundAndBoard(inProgress),
        .yes = "Ja, reeks " + asked.series,
        .no = "Nee, verder met " + inProgress.series};
}

} // namespace telvora
