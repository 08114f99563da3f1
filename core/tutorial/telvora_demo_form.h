#pragma once

// The tutorial core: a simulated Telvora score terminal and the scripted
// round of four boards that teaches its use.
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
// - TTelvoraDemoForm (this file) holds all tutorial state and every decision.
//   The session calls its event handlers (creation, key presses, button
//   clicks, timer ticks); the handlers advance the script with NextEvent and
//   act on the window only through its face.
//
// Its methods are spread over files by concern: engine.cpp (steps, timed
// messages, the JA and NEE rules), entry_keys.cpp (what each key enters),
// start_end.cpp (welcome and closing screens) and script.cpp (the round);
// keys.cpp and display.cpp draw the face.

#include "tutorial/event.h"
#include "terminal/key_set.h"
#include "widgets/surroundings.h"
#include "terminal/terminal_face.h"
#include "widgets/widgets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace telvora {

/// What has been typed for the board being entered.
struct EntryState {
    std::uint8_t Board = 0;
    std::uint8_t Pair = 0;
    std::string Direction; ///< "NZ" or "OW"
    std::string Score;     ///< shown in the summary
    std::uint8_t Level = 0;
    std::string Suit; ///< a suit text
    std::string Mark; ///< "+", "-" or "C"
    std::uint8_t Tricks = 0;
    std::string Doublet; ///< " ", ":" or "::"
    /// Keys a locked timed message enables when its time is over.
    KeySet SavedKeys;
    /// The lower of the two pairs at the table that JA accepts; 0: no check.
    std::uint8_t ExpectedPair = 0;
    /// The pair that must sit North-South; 0: no check.
    std::uint8_t ExpectedNSPair = 0;
};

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
    /// A press on an enabled key region, whatever the mouse button.
    void KeyMouseDown(KeyCode key);
    /// JA: confirms, with the terminal's check of pair and direction.
    void ConfirmButtonMouseDown();
    /// NEE: cancels, back to the direction after a wrong-direction message.
    void CancelButtonMouseDown();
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

    // Display.
    static std::string ResToStr(std::uint8_t n);
    /// The screen while board, pair and direction are entered: "SPEL: "
    /// and `board` over "PAAR: " and `pair`.
    static std::string BoardAndPairScreen(std::string_view board, std::string_view pair);

    // Engine.
    void NextEvent();
    void EventHandler(const event& step);

    // Entry keys.
    void NumberButtonHandler(std::uint8_t n);
    void RichtingButtonHandler(std::string_view d);
    void SuitButtonHandler(std::string_view s);
    void PlusMinButtonHandler(std::string_view s);
    void DoubletButtonHandler(std::string_view s);

    /// Writes the round of four boards into slots 0 to 69.
    void FillScript();

    // State. Public so that tests can read it and set up a case; the window
    // never touches it.
    script Script{};
    /// The slot of the current step; -1 before the first.
    std::int16_t CurrentEvent = -1;
    /// The script has shown its final text; the info box's button leads to the end.
    bool FinalStage = false;
    EntryState Entry;

private:
    /// Slot `index` of the script, or an empty step outside 0..100.
    const event& slot(int index) const;
    void showSummary();

    Surroundings surroundings_;
};

} // namespace telvora
