#pragma once

// The round's controls beside the window, as both front ends draw them:
// where the user is, in words and as a bar, and the ways to start again or
// to switch between the tutorial and practice. Each asks first, saying what
// is kept; the session carries out the answer.

#include <string>
#include <vector>

namespace telvora {

/// What the user may choose beside the window.
enum class RoundChoice : unsigned char {
    Restart,  ///< "Opnieuw beginnen": the tutorial from its welcome, a practice round from its first board
    Practise, ///< "Zelf oefenen": practice where it was left, or a new series
    BackToTutorial, ///< "Terug naar de uitleg": the tutorial where it was left
};

inline constexpr RoundChoice AllRoundChoices[]{
    RoundChoice::Restart, RoundChoice::Practise, RoundChoice::BackToTutorial};

/// The button's caption, also the question's subject.
std::string_view captionOf(RoundChoice choice);

/// The question asked before a choice is carried out.
struct RoundQuestion {
    std::string title;
    /// Its paragraphs, in UTF-8.
    std::vector<std::string> text;
    /// Where the user is, which is kept, shown after the first paragraph;
    /// "" for none.
    std::string where;
    std::string yes;
    /// The safe answer, which has the focus as the question opens.
    std::string no;
};

struct RoundControls {
    /// Hidden before the first step and while the info box covers the window.
    bool shown = false;
    /// "Spel 2 van 4, stap 18 van 70", or practising the board and the tally.
    std::string progressText;
    /// The bar: `step` of `steps`.
    int step = 0;
    int steps = 0;
    /// The choices offered now: "Opnieuw beginnen" always, with "Zelf
    /// oefenen" in the tutorial or "Terug naar de uitleg" in practice.
    std::vector<RoundChoice> choices;
    bool operator==(const RoundControls&) const = default;
};

} // namespace telvora
