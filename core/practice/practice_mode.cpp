/*
 * Passes keys, the two practice buttons and the screen timer to one PracticeSession, and builds
 * the whole Look afresh from it on each call. No drawn state is kept here, so a Look taken before
 * an input may be out of date after it.
 */
#include "practice/practice_mode.h"

#include "widgets/windows1252.h"

namespace telvora {

PracticeMode::PracticeMode(const PracticePlace& place, Surroundings surroundings)
    : session_(place)
{
    session_.nameKeyboardLetters(surroundings.pointer == Pointer::Mouse);
}

void PracticeMode::setSurroundings(Surroundings surroundings)
{
    session_.nameKeyboardLetters(surroundings.pointer == Pointer::Mouse);
}

void PracticeMode::press(KeyCode key)
{
    (void)session_.press(key);
}

Outcome PracticeMode::click(Widget button)
{
    // The session itself ignores VERDER before a verdict or round's end, and a hint during them;
    // such a click still returns the default Outcome.
    switch (button) {
    case Widget::VerderButton: session_.goOn(); return {};
    case Widget::HintButton: session_.askHint(); return {};
    default: return {.taken = false};
    }
}

Outcome PracticeMode::timeUp(Timer timer)
{
    // Practice starts no power-off countdown.
    if (timer != Timer::LCDTimer)
        return {.taken = false};
    // While a verdict stands this only blanks the screen; the board is recorded at VERDER.
    session_.messageOver();
    return {};
}

Look PracticeMode::look() const
{
    const PracticeSession& practice = session_;
    // None while a message shows, but the request survives until a key is taken, so the flashing
    // resumes afterwards.
    const std::optional<KeyCode> hinted = practice.hintedKey();
    const std::optional<int> seconds = practice.messageSeconds();
    return {.explanation = toWindows1252(practice.explanation()),
        .instruction = toWindows1252(practice.instruction()),
        .infoBox = std::nullopt,
        .screen = practice.screen(),
        // Every key takes presses, as on the real terminal, until VERDER is due.
        .keys = practice.keysTaken() ? AllKeys : KeySet{},
        .flashing = hinted ? KeySet(*hinted) : KeySet{},
        .verderShown = practice.verderShown(),
        .hintShown = practice.keysTaken(),
        // A message keeps its time, however often the rest is drawn meanwhile.
        .message = seconds ? std::optional<Countdown>({MillisecondsPerSecond * *seconds, 0}) : std::nullopt,
        .powerOff = std::nullopt};
}

RoundProgress PracticeMode::progress() const
{
    // Counts from 1: boardIndex 2 gives board 3 and step 3. It stays at the last board once the
    // round is over.
    const int board = session_.boardNumberInRound();
    return {.board = board, .boards = BoardsInRound, .step = board, .steps = BoardsInRound};
}

std::optional<AskedBoard> PracticeMode::askedBoard() const
{
    return AskedBoard{session_.round(), session_.table(), session_.eastsTurn()};
}

} // namespace telvora
