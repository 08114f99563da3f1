#pragma once

// Practice on one's own as a way of using the terminal: a PracticeSession
// decides everything about the boards, and this answers from it what the
// user sees, which the face draws with the same keys, screen fields, cursor
// and timers as the tutorial's.

#include "face/mode.h"
#include "practice/practice_session.h"
#include "widgets/surroundings.h"

#include <optional>
#include <string>

namespace telvora {

/// The board practice asks for now, with the round it belongs to.
struct AskedBoard {
    PracticeRound round;
    PlayedBoard table;
    /// Whether the user checks it as East, North having entered it, rather
    /// than enter it.
    bool eastsCheck = false;
};

class PracticeMode final : public Mode {
public:
    explicit PracticeMode(const PracticePlace& place, Surroundings surroundings = {});

    Look look() const override;
    /// What the terminal does with the key; a key that does nothing is
    /// explained too.
    void press(KeyCode key) override;
    /// VERDER (the next board, the same board again, or a new round) or
    /// "Welke toets?" (the next right key flashes).
    Outcome click(Widget button) override;
    /// The screen's message has shown long enough.
    Outcome timeUp(Timer timer) override;
    /// A hint names keyboard letters for a mouse, not for a finger.
    void setSurroundings(Surroundings surroundings) override;
    RoundProgress progress() const override;
    std::string progressText() const override { return session_.tally(); }
    std::optional<PracticePlace> practicePlace() const override { return session_.place(); }
    std::optional<AskedBoard> askedBoard() const override;

private:
    PracticeSession session_;
};

} // namespace telvora
