#pragma once

#include "terminal/key_set.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace telvora {

/// What entering a step does beyond filling the panes and enabling its keys.
enum class StepKind : std::uint8_t {
    Skip = 0,                ///< an empty slot: passed over at once
    FinalInfo = 1,           ///< the closing text in the info box; the end begins
    PowerOffTimer = 2,       ///< starts the power-off countdown
    BoardEntry = 3,          ///< screen ready for a board number
    PairEntry = 4,           ///< screen ready for a pair number
    DirectionEntry = 5,      ///< screen ready for NZ or OW
    ContractEntry = 6,       ///< screen ready for contract and result
    SuitEntry = 7,           ///< waits for a suit key
    MarkEntry = 8,           ///< waits for +, -, C or a doublet key
    TricksEntry = 9,         ///< a digit here is the over- or undertricks
    Wait = 10,               ///< waits for a key; the screen stays
    TimedMessage = 11,       ///< the screen text stays for a while, then the next step
    TimedMessageLocked = 12, ///< all keys locked for a while, then the step's keys
    Summary = 13,            ///< the board's summary with its score
};

/// One step of the tutorial. Texts are Windows-1252 with CR line breaks.
struct event {
    StepKind Kind = StepKind::Skip;
    std::string Info;   ///< for the red pane
    std::string Prompt; ///< for the blue pane: which key to press
    std::string Lcd;    ///< for the screen; empty leaves the screen as it is
    KeySet Keys;        ///< enabled and flashing during the step
    /// Seconds for the timed kinds; the expected pair for pair and direction
    /// entry (0: no check); 0 elsewhere.
    std::int32_t Param = 0;
};

/// A step whose texts, written in UTF-8, are turned into the terminal's
/// Windows-1252, as every text of the script is.
event makeStep(StepKind kind, std::string_view info, std::string_view prompt, std::string_view lcd,
    KeySet keys, std::int32_t param = 0);

inline constexpr int ScriptSlots = 101;
inline constexpr int LastSlot = ScriptSlots - 1;

using script = std::array<event, ScriptSlots>;

} // namespace telvora
