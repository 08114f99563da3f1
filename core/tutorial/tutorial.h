#pragma once

// The tutorial: the scripted round of four boards that teaches the use of
// the Telvora score terminal, played on the terminal itself.
//
// Its script (script.cpp) is a table of steps (event.h): what the panes say
// and which keys each step offers. Each key goes to the terminal
// (terminal/terminal.h), which takes it by its own rules and says what its
// screen shows; the script follows what the terminal made of it. The
// tutorial keeps where it is and answers from that what the user sees
// (its look), as practice does; the face draws it.
//
// Its methods are spread over files by concern: engine.cpp (steps, keys,
// timed messages), start_end.cpp (welcome and closing screens, buttons) and
// script.cpp (the round).

#include "face/mode.h"
#include "terminal/key_set.h"
#include "terminal/terminal.h"
#include "tutorial/event.h"
#include "tutorial/round_progress.h"
#include "widgets/surroundings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace telvora {

/// The round the tutorial plays: round 1 at table 1, boards 1 to 4, pair 1
/// North-South and pair 2 East-West.
inline constexpr SeatingScreen TutorialRound{
    .round = 1, .firstBoard = 1, .lastBoard = BoardsInRound, .northSouthPair = 1, .eastWestPair = 2};

/// The round of four boards, worded for `surroundings`.
Script roundScript(Surroundings surroundings);

class Tutorial final : public Mode {
public:
    /// At the welcome, before the round's first step. `script`: a script of
    /// its own instead of the round, which then stays as it is.
    explicit Tutorial(Surroundings surroundings = {}, std::optional<Script> script = std::nullopt);

    Look look() const override;
    /// The terminal takes the key, and the script follows what it made of it.
    void press(KeyCode key) override;
    /// The info box's button (the script's start, later the closing
    /// screens) or VERDER.
    Outcome click(Widget button) override;
    Outcome timeUp(Timer timer) override;
    /// The texts shown now are worded for the new surroundings.
    void setSurroundings(Surroundings surroundings) override;
    RoundProgress progress() const override;
    std::string progressText() const override { return describe(progress()); }
    bool verderComes() const override;
    bool replaysFromInputs() const override { return true; }
    std::optional<PracticePlace> practicePlace() const override;
    std::optional<AskedBoard> askedBoard() const override;

private:
    void nextStep();
    void enter(const event& step);
    /// Back to the last step of `kind` up to the current one, so that the
    /// next step is that one again; none: the script stays.
    void backTo(StepKind kind);
    /// Step `index` of the script, or an empty step outside it.
    const event& stepAt(int index) const;
    void offer(KeySet keys);
    void showInfoBox(std::string text);

    Surroundings surroundings_;
    bool ownScript_ = false;
    Script script_;
    /// The current step; -1 before the first.
    int at_ = -1;
    /// How far the closing screens are: the info box's button leads from
    /// the final text to the contact details, and from there out.
    enum class Closing : std::uint8_t { NotYet, FinalText, Contact };
    Closing closing_ = Closing::NotYet;
    /// The info box's button's caption at each of them.
    static std::string_view captionOf(Closing closing);
    Terminal terminal_{TutorialRound};
    /// How many steps were entered: each starts the countdowns afresh.
    int entered_ = 0;

    // What shows.
    std::string explanation_;
    std::string instruction_;
    std::optional<std::string> infoBox_;
    bool infoBoxCentred_ = false;
    std::optional<Screen> screen_;
    KeySet offered_;
    bool verderShown_ = false;
    std::optional<Countdown> message_;
    std::optional<Countdown> powerOff_;
};

} // namespace telvora
