#pragma once

// A way of using the terminal: the tutorial's script, or practice on one's
// own. A mode keeps its state and answers from it what the user sees (its
// look); the face draws that look, whichever mode runs. The session holds
// one mode, hands it what the user did and never asks which one it is.

#include "face/look.h"
#include "terminal/key_set.h"
#include "widgets/surroundings.h"
#include "widgets/widget.h"

#include <optional>
#include <string>

namespace telvora {

struct PracticePlace;
struct AskedBoard;

/// How far the user is in the round, counted as the user sees it.
struct RoundProgress {
    int board = 1;  ///< 1 to `boards`
    int boards = 0; ///< the boards of the round
    int step = 0;   ///< 1 to `steps`; 0 before the first step
    int steps = 0;  ///< the steps of the round: the script's filled slots

    constexpr bool operator==(const RoundProgress&) const = default;
};

/// What an input did beyond what the look shows afterwards.
struct Outcome {
    /// The input meant something to the mode: a click on a button of
    /// another mode's does not.
    bool taken = true;
    /// A modal warning to show once the look is drawn.
    std::optional<std::string> warning{};
    /// The window closes once the look is drawn.
    bool closes = false;
};

class Mode {
public:
    virtual ~Mode() = default;
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    /// What the panes, the screen, the keys and the buttons show now.
    virtual Look look() const = 0;

    /// A key the look offers was pressed.
    virtual void press(KeyCode key) = 0;
    /// A push button was clicked while it shows; not taken when it is none
    /// of this mode's.
    virtual Outcome click(Widget button) = 0;
    /// A countdown of the look ran out: the screen's message, or the
    /// power-off time.
    virtual Outcome timeUp(Timer timer) = 0;
    /// The user now meets the terminal in other surroundings.
    virtual void setSurroundings(Surroundings surroundings) = 0;

    /// Where the user is in the round, and the same in words.
    virtual RoundProgress progress() const = 0;
    virtual std::string progressText() const = 0;
    /// Whether VERDER is held back by a message and shows once it is over.
    virtual bool verderComes() const { return false; }
    /// Whether the mode's inputs replay it to where it is: the tutorial's
    /// do, practice is kept by its place.
    virtual bool replaysFromInputs() const { return false; }
    /// Where practice stands, to come back to, and the board it asks for;
    /// none outside practice.
    virtual std::optional<PracticePlace> practicePlace() const = 0;
    virtual std::optional<AskedBoard> askedBoard() const = 0;

protected:
    Mode() = default;
};

} // namespace telvora
