#pragma once

// Practice on one's own ("Zelf oefenen"): round after round of dealt boards,
// each told as it happened at the table, which the user enters on the
// terminal with no key-by-key prompt. The terminal (terminal.h) takes each
// round as at a table: its seating, each board by its own rules, East's
// check, the round's end. Practice adds what is its own: once East has
// answered, whether the entry was right, how the score is built up, or what
// differs; the tally; the hint; where to come back to. A wrong board is
// taken back on the terminal and offered again.

#include "practice/entry_words.h"
#include "practice/practice_deal.h"
#include "practice/series_name.h"
#include "terminal/key_set.h"
#include "terminal/score_entry.h"
#include "terminal/terminal.h"

#include <optional>
#include <string>
#include <string_view>

namespace telvora {

/// How the boards of a round done so far were done.
struct RoundTally {
    /// Right at the first try, with no hint and no objection of the
    /// terminal on the way.
    int firstTime = 0;
    /// Right in the end without a hint, after an objection of the terminal
    /// or a try that was not right.
    int corrected = 0;
    /// Right after "Welke toets?".
    int helped = 0;
    int done() const { return firstTime + corrected + helped; }
    bool operator==(const RoundTally&) const = default;
};

/// What happened so far on the board being done that keeps it from
/// counting as right the first time.
struct BoardTries {
    bool objected = false; ///< the terminal objected (ONGELDIG, CONTRAZIT, a wiped number)
    bool wrong = false;    ///< a try was judged not right
    bool helped = false;   ///< a hint was asked
    bool operator==(const BoardTries&) const = default;
};

/// Where a practice stands, as a front end keeps it across a restart:
/// "series/round/board/first/corrected/helped/tries" (round and board from
/// 0; tries "-" or some of "o", "w", "h"). Older texts, "series/round/
/// board/right" and ".../right/helped", are read too.
struct PracticePlace {
    std::string series;
    int roundIndex = 0;
    int boardIndex = 0;
    RoundTally tally{};
    BoardTries tries{};
    std::string kept() const;
    /// Nothing when `kept` is not such a text.
    static std::optional<PracticePlace> fromKept(std::string_view kept);
    /// The start of the round this place is in.
    PracticePlace roundStart() const { return {series, roundIndex, 0, {}, {}}; }
    /// Whether anything was done in it: not at the very start of its first
    /// round, nothing tried on its first board.
    bool begun() const { return roundIndex != 0 || boardIndex != 0 || tries != BoardTries{}; }
    bool operator==(const PracticePlace&) const = default;
};

class PracticeSession {
public:
    /// Where the round stands: the terminal's state, or the verdict.
    enum class Phase : std::uint8_t {
        Off,        ///< the terminal waits to be switched on
        RoundShown, ///< "RONDE ...": the round's boards and pairs
        Entering,   ///< a board is being entered
        Verdict,    ///< East has answered and the entry is judged
        RoundOver,  ///< "EINDE RONDE" and the round's tally
    };

    /// Starts at the round and board of `place`; the series is named anew.
    explicit PracticeSession(PracticePlace place);

    /// A key of the terminal; false when it meant nothing now, which the
    /// panes then say, with what the terminal waits for.
    bool press(KeyCode key);
    /// The screen's message has been shown long enough.
    void messageOver();
    /// VERDER: the next board, the same board again, or a new round.
    void goOn();
    /// "Welke toets?": the next right key flashes until a key is pressed.
    void askHint();
    /// Whether a hint names the key's letter on a computer's keyboard too:
    /// for a user with a mouse, not one who taps the screen.
    void nameKeyboardLetters(bool named) { lettersNamed_ = named; }

    Phase phase() const;
    const PracticeRound& round() const { return round_; }
    /// The board being asked, 1 to 4 in the round.
    int boardNumberInRound() const { return place_.boardIndex + 1; }
    const PlayedBoard& table() const;
    /// The board on the terminal: being entered, or the last one entered.
    const ScoreEntry& entry() const { return terminal_.entry(); }
    /// Where to come back to after a break: the start of the board still
    /// to be entered (the next one once a board is judged right).
    PracticePlace place() const;

    /// The red pane: what happened at the table, or the verdict.
    std::string explanation() const;
    /// The blue pane.
    std::string instruction() const;
    /// "Oefenspel 3 van 4: 1 in één keer goed, 1 zelf verbeterd, 0 met hulp".
    std::string tally() const;
    /// What the terminal's screen shows.
    Screen screen() const;
    /// How long the screen's message shows, in seconds; nothing while none
    /// shows.
    std::optional<int> messageSeconds() const;
    /// Whether the terminal's keys take presses now (not while VERDER is
    /// to be pressed).
    bool keysTaken() const { return phase() != Phase::Verdict && phase() != Phase::RoundOver; }
    bool verderShown() const { return !keysTaken(); }
    /// The key that flashes because the user asked; nothing when none.
    std::optional<KeyCode> hintedKey() const;

    /// Whether the board asked is East's to check, North having entered it.
    bool eastsTurn() const { return place_.boardIndex == round_.eastsBoard; }

private:
    /// The board asked begins on the terminal: entered, or checked by East.
    void startBoard();
    /// East's JA or NEE to `summary`, North's entry or correction: a
    /// right NEE to North's entry has North enter the correction; else the
    /// verdict.
    void eastAnswered(bool agreed, const PlayedBoard& summary);
    /// The verdict on the board: right or not, and in words; a right board
    /// is counted as its tries say.
    void judge(bool right, std::string verdict);
    /// VERDER after a verdict: the terminal records the board East
    /// confirmed; a wrong one is taken back and asked again.
    void afterVerdict();

    PracticePlace place_;
    PracticeRound round_;
    Terminal terminal_;
    /// While the verdict stands: whether the board was right.
    std::optional<bool> judgedRight_;
    std::string verdict_;
    /// INVOER COMPLEET has had its time while the verdict stands: the
    /// screen is blank until VERDER.
    bool completeShown_ = false;
    /// East rightly refused North's entry: the user enters North's
    /// correction and checks it.
    bool northCorrects_ = false;
    bool hintAsked_ = false;
    bool lettersNamed_ = true;
    /// The last key did nothing before a board began: what the terminal
    /// waited for then.
    std::optional<std::string> ignored_;
    /// The last key did nothing while a board was entered: why, and the key
    /// to press instead.
    std::optional<IgnoredKeyWords> ignoredKey_;
    /// What the last key took back, said until the next key.
    std::string takenBack_;
};

/// The key that brings the entry one step nearer to `table`, as the
/// terminal takes keys: NEE while what is entered differs from it; nothing
/// while a message shows or once the entry is complete.
std::optional<KeyCode> nextRightKey(
    const PracticeRound& round, const PlayedBoard& table, const ScoreEntry& now);

/// A key as a prompt names it: "'JA'", "het hartenteken".
std::string keyInPrompt(KeyCode key);

} // namespace telvora
