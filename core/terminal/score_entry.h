#pragma once

// One board entered on the terminal, as the terminal takes it, whether the
// tutorial's script or a player presses its keys: the board number and JA;
// the pair's number, its direction and JA; the contract's level, its suit, a
// doublet or redoublet if any, then C, or + or - and the tricks; JA; East's
// check of the summary with its score; East's JA. NEE takes back the last thing entered. The terminal's
// checks: a board that is not in the round is wiped when confirmed, a pair that is not at the table is wiped,
// a pair in the wrong direction gets "CONTRAZIT!". An entry no terminal would take is refused with a short
// message; a key that means nothing at the moment does nothing.

#include "bridge/scoring.h"
#include "terminal/key_set.h"
#include "terminal/screen.h"

#include <optional>
#include <string>
#include <vector>

namespace telvora {

/// The boards a table plays in one round.
inline constexpr int BoardsInRound = 4;

/// What the terminal knows of the round at its table: the boards it still
/// takes (those of the round not yet recorded) and the two pairs that sit
/// there.
struct TableRound {
    std::vector<int> boards;
    int northSouthPair = 1;
    int eastWestPair = 2;
};

class ScoreEntry {
public:
    enum class Stage : std::uint8_t {
        Board,    ///< "SPEL: _"
        Pair,     ///< "PAAR: _", then the direction
        Contract, ///< "C+RES: _": level, suit, doublet, result
        Check,    ///< "CONTROLE DOOR OOST" shows for a while
        Summary,  ///< East checks the summary and its score
        Complete, ///< "INVOER COMPLEET"
    };

    /// What the terminal objected to at the last key it took: a number
    /// wiped, a direction against the round's seating, a level or a
    /// number of tricks refused.
    enum class Objection : std::uint8_t {
        None,
        BoardNotInRound, ///< the board number was wiped
        PairNotAtTable,  ///< the pair number and direction were wiped
        WrongDirection,  ///< "CONTRAZIT!"
        LevelRefused,    ///< "ONGELDIG!" for a level
        TricksRefused,   ///< "ONGELDIG!" for over- or undertricks
    };

    /// What the terminal waits for now, for a key that did nothing.
    enum class Awaiting : std::uint8_t {
        Nothing,         ///< a message shows, or the entry is complete
        BoardNumber,     ///< the board's number
        BoardConfirm,    ///< more digits of it, or JA
        PairNumber,      ///< the pair's number
        Direction,       ///< more digits of it, or NZ or OW
        PairConfirm,     ///< JA
        Level,           ///< a level, 1 to 7, or PAS
        Strain,          ///< a suit or sans atout
        Result,          ///< C, + or -, a doublet or redoublet first
        Tricks,          ///< the number of over- or undertricks
        ContractConfirm, ///< JA, or more digits of the tricks
        EastsAnswer,     ///< East's JA or NEE
    };

    explicit ScoreEntry(TableRound table);
    /// A board North has entered, at East's check of its summary.
    ScoreEntry(TableRound table, const PlayedBoard& byNorth);

    /// A key pressed; false when it meant nothing now and did nothing.
    bool press(KeyCode key);
    /// The message's time is over: the entry goes on.
    void messageOver();

    Stage stage() const { return stage_; }
    /// Whether the entry began at East's check, North having entered it.
    bool eastsCheck() const { return eastsCheck_; }
    /// The message the terminal shows for a while instead of the entry.
    std::optional<ScreenMessage> message() const { return message_; }
    /// What the terminal objected to at the last key it took, and the
    /// number it objected to (the board, the pair, the level or the tricks).
    Objection objection() const { return objection_; }
    int objected() const { return objected_; }
    /// What the terminal waits for now.
    Awaiting awaiting() const;
    /// The level typed for the contract (0 before), and the result's mark
    /// ('C', '+' or '-'; 0 before).
    int typedLevel() const { return level_; }
    char typedMark() const { return mark_; }
    /// The board as entered so far; complete once `stage()` is Complete.
    const PlayedBoard& entered() const { return entered_; }
    /// The score of the board as entered, from the declarers' side, from
    /// the summary on.
    std::optional<int> score() const;

    /// What the screen shows now.
    Screen screen() const;

private:
    bool pressOnBoard(KeyCode key);
    bool pressOnPair(KeyCode key);
    bool pressOnContract(KeyCode key);
    /// The contract's parts, each taken in its turn: the level or PAS, the
    /// strain, a doublet or redoublet, the result's mark (C, + or -), and
    /// the number of over- or undertricks.
    bool pressOnLevel(KeyCode key);
    bool pressOnStrain(KeyCode key);
    bool pressOnDoubling(KeyCode key);
    bool pressOnMark(KeyCode key);
    bool pressOnTricks(KeyCode key);
    /// NEE: the last part of the contract typed is taken back; with none,
    /// the direction.
    void takeBackOnContract();
    /// JA: a whole contract and result goes to East's check.
    bool confirmContract();
    bool pressOnSummary(KeyCode key);
    bool contractComplete() const;
    void show(ScreenMessage message) { message_ = message; }
    void object(Objection objection, int number)
    {
        objection_ = objection;
        objected_ = number;
    }

    TableRound table_;
    bool eastsCheck_ = false;
    Stage stage_ = Stage::Board;
    std::optional<ScreenMessage> message_;
    Objection objection_ = Objection::None;
    int objected_ = 0;
    PlayedBoard entered_;
    // What is typed of the fields being entered.
    std::string board_;
    std::string pair_;
    std::optional<bool> direction_; ///< true: NZ
    int level_ = 0;
    std::optional<Strain> strain_;
    Doubling doubling_ = Doubling::None;
    bool passed_ = false;
    char mark_ = 0; ///< 'C', '+' or '-'; 0 before
    std::string tricks_;
};

} // namespace telvora
