#pragma once

// Practice on one's own as a way of using the terminal: a PracticeSession
// decides everything about the boards, and this draws it on the terminal's
// face, with the same keys, screen fields, cursor and timers as the
// tutorial's script draws on.

#include "practice/practice_session.h"
#include "face/terminal_face.h"
#include "widgets/surroundings.h"

#include <array>
#include <string>

namespace telvora {

class PracticeMode : public TerminalFace {
public:
    PracticeMode(Widgets& widgets, const PracticePlace& place, Surroundings surroundings = {});

    /// Shows practice as it starts, over whatever the window showed.
    void start();

    // Events from the window, as for the tutorial.

    /// A press on an enabled key: what the terminal does with it.
    void KeyMouseDown(KeyCode key);
    /// A click on VERDER or "Welke toets?", taken only while it shows;
    /// false for any other.
    bool ButtonClick(Widget button);
    /// The next board, the same board again, or a new round.
    void VerderButtonClick();
    /// "Welke toets?": the next right key flashes.
    void HintButtonClick();
    /// The screen's message has shown long enough.
    void LCDTimerTimer();
    /// Calls the tick handler of `timer`.
    void TimerTick(Timer timer);
    /// The user now meets the terminal in other surroundings: a hint names
    /// keyboard letters for a mouse, not for a finger.
    void SetSurroundings(Surroundings surroundings);

    const PracticeSession& session() const { return session_; }

private:
    /// Shows the practice as it stands: panes, screen, keys and buttons.
    void draw();
    void drawScreen();

    PracticeSession session_;
};

} // namespace telvora
