#pragma once

#include "terminal/key_set.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace telvora {

/// What entering a step does beyond filling the panes and enabling its keys.
enum class StepKind : std::uint8_t {
    Skip = 0,           ///< an empty step: passed over at once
    FinalInfo = 1,      ///< the closing text in the info box; the end begins
    PowerOffTimer = 2,  ///< starts the power-off countdown
    BoardEntry = 3,     ///< a new board's entry begins: its number
    PairEntry = 4,      ///< waits for a pair number
    DirectionEntry = 5, ///< waits for NZ or OW
    ContractEntry = 6,  ///< waits for the contract's level
    SuitEntry = 7,      ///< waits for a suit key
    MarkEntry = 8,      ///< waits for +, -, C or a doublet key
    TricksEntry = 9,    ///< a digit here is the over- or undertricks
    Wait = 10,          ///< waits for a key
    TimedMessage
    = 11, ///< the terminal's message stands for a while, then the next step; passed when it shows none
    TimedMessageLocked = 12, ///< all keys locked while the message stands, then the step's keys
    Summary = 13,            ///< East checks the board's summary with its score
};

/// One step of the tutorial: what the panes say and which keys it offers;
/// the screen is the terminal's. Texts are Windows-1252 with CR line breaks.
struct event {
    StepKind Kind = StepKind::Skip;
    std::string Info;   ///< for the red pane
    std::string Prompt; ///< for the blue pane: which key to press
    KeySet Keys;        ///< enabled and flashing during the step
    /// Seconds for the timed kinds and the power-off countdown; 0 elsewhere.
    /// A timed message without them stands as long as the terminal shows
    /// it; the tutorial gives its own where the user is to read a while.
    std::int32_t Param = 0;
};

/// A step whose texts, written in UTF-8, are turned into the terminal's
/// Windows-1252, as every text of the script is.
event makeStep(
    StepKind kind, std::string_view info, std::string_view prompt, KeySet keys, std::int32_t param = 0);

/// The tutorial's steps in order.
using Script = std::vector<event>;

} // namespace telvora
