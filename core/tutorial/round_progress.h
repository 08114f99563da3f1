#pragma once

// How far the user is in the round, counted as the user sees it: the board
// and the step, and the Dutch sentence that says so. Also which inputs move
// the round on, for a front end that keeps a round by replaying them.

#include "face/mode.h"
#include "tutorial/event.h"

#include <string>

namespace telvora {

/// Where step `currentEvent` (0-based, -1 before the first) lies in `round`. A
/// board ends with its summary and the message after it; the steps before
/// the first board and after the last belong to those boards.
RoundProgress progressAt(const Script& round, int currentEvent);

/// "Spel 2 van 4, stap 18 van 70"; before the first step "Nog niet begonnen".
std::string describe(const RoundProgress& progress);

/// Whether a tick of `timer` can move the round on: the display time ends
/// timed messages; the flash and the cursor only blink, and the power-off
/// timer only warns.
constexpr bool tickMovesRound(Timer timer)
{
    return timer == Timer::LCDTimer;
}

/// Whether a tick of `timer` can change what a reader hears or what can be
/// pressed: the cursor's blink and a key's flash change neither, so a front
/// end has nothing to tell or to move after them.
constexpr bool tickChangesReading(Timer timer)
{
    return !onlyBlinks(timer);
}

} // namespace telvora
