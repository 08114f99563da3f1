#pragma once

// The tutorial: the scripted round of four boards that teaches the use of
// the Telvora score terminal, played on the terminal itself.
//
// - key_set.h names the 25 keys and the sets of keys that steps enable.
// - event.h is the step record and the script that holds the round.
// - widgets.h holds what every widget shows, and is the one way the core acts
//   on its window: each change goes out through WidgetOutput, which the Qt
//   window, the web page and the tests' recorder implement.
// - layout.h is where every widget sits, and keyboard_focus.h where the
//   keyboard's focus goes; both front ends read them.
// - terminal_face.h is what the user sees of the terminal: keys that flash,
//   the screen and its cursor, the panes; the tutorial and practice both
//   draw through it.
// - terminal.h is the terminal itself, which takes the keys by its own rules
//   and says what its screen shows; practice uses the same entry rules.
// - TTelvoraDemoForm (this file) holds the tutorial's state: the script, the
//   step it is at and the terminal it walks the user through. The session
//   calls its event handlers (creation, key presses, button clicks, timer
//   ticks); each key goes to the terminal, the script follows what the
//   terminal made of it, and the window is acted on only through the face.
//
// Its methods are spread over files by concern: engine.cpp (steps, keys,
// timed messages), start_end.cpp (welcome and closing screens) and
// script.cpp (the round); keys.cpp and display.cpp draw the face.

#include "terminal/key_set.h"
#include "terminal/terminal.h"
#include "face/terminal_face.h"
#include "tutorial/event.h"
#include "widgets/surroundings.h"
#include "widgets/widgets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace telvora {

/// The round the tutorial plays: round 1 at table 1, boards 1 to 4, pair 1
/// North-South and pair 2 East-West.
inline constexpr SeatingScreen TutorialRound{
    .round = 1, .firstBoard = 1, .lastBoard = BoardsInRound, .northSouthPair = 1, .eastWestPair = 2};

class TTelvoraDemoForm : public TerminalFace {
public:
    explicit TTelvoraDemoForm(Widgets& widgets, Surroundings surroundings = {});

    // Events from the window.

    /// The window is created: prepares the tutorial and shows the welcome.
    void FormCreate();
    /// The info box's button: starts the script, later the closing screens.
    void BoxOKButtonClick();
    void VerderButtonClick();
    /// A click on one of the tutorial's push buttons, taken only while it
    /// shows: a hidden button (or a widget that is none of them) changes
    /// nothing, and false says so.
    bool ButtonClick(Widget button);
    /// A press on an enabled key region, whatever the mouse button: the
    /// terminal takes it, and the script follows what it made of it.
    void KeyMouseDown(KeyCode key);
    void LCDTimerTimer();
    void AutoPoweroffTimerTimer();
    /// Calls the tick handler of `timer`.
    void TimerTick(Timer timer);
    /// The user now meets the terminal in other surroundings (a phone turned
    /// on its side): the texts shown now are worded for them.
    void SetSurroundings(Surroundings surroundings);
    /// Whether VERDER is held back by a message on the screen and shows
    /// once the message's time is over.
    bool VerderComes() const;

    // Engine.
    void NextEvent();
    void EventHandler(const event& step);

    /// Writes the round of four boards into slots 0 to 69.
    void FillScript();

    // State. Public so that tests can read it and set up a case; the window
    // never touches it.
    script Script{};
    /// The slot of the current step; -1 before the first.
    std::int16_t CurrentEvent = -1;
    /// The script has shown its final text; the info box's button leads to the end.
    bool FinalStage = false;
    /// Keys a locked timed message enables when its time is over.
    KeySet SavedKeys;
    /// The terminal on the table.
    Terminal Telvora{TutorialRound};

private:
    /// Slot `index` of the script, or an empty step outside 0..100.
    const event& slot(int index) const;
    /// Back to the last step of `kind` up to the current one, so that the
    /// next step is that one again; none: the script stays.
    void backTo(StepKind kind);

    Surroundings surroundings_;
};

} // namespace telvora
