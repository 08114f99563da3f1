// The round that the tutorial plays: four boards at table 1, entered on the
// terminal step by step, with a wrong board number, a pair in the wrong
// direction and the terminal's own checks on the last board.

#include "telvora_demo_form.h"
#include "texts.h"
#include "windows1252.h"

#include <algorithm>
#include <array>

namespace telvora {

namespace {

using namespace texts;
using enum StepKind;
using enum KeyCode;

// For steps that accept no key: the timed messages without VERDER and the closing step.
constexpr KeySet NoKeys{};

// Fills the info, prompt or LCD column of a step that brings no text for it.
constexpr std::string_view None = "";
// Goes with steps whose only key is ConfirmButton; the prompt and the key set have to change
// together.
constexpr std::string_view Confirm = "Druk op 'JA' om deze invoer te bevestigen";
// The same holds here for VerderButton.
constexpr std::string_view PressVerder = "Druk op VERDER";
// Used before boards 3 and 4, where the script has the user switch the terminal on again.
constexpr std::string_view SwitchOnAgain = "Druk weer op 'JA' om de Telvora aan te zetten";

// In LCD texts \r starts the second line and the spaces place the words, so they are part of the
// layout.
constexpr std::string_view CheckByEast = "    CONTROLE\r   DOOR  OOST";
// Follows the 'JA' that confirms a pair and direction, on boards 3 and 4.
constexpr std::string_view WrongDirection = "   CONTRAZIT!";
// Closes each board; on the first three the step also takes VERDER, on the last it takes no key.
constexpr std::string_view EntryComplete = " INVOER COMPLEET";

// Makes one row of the script. Only `info` is converted to Windows-1252; the prompt and LCD text
// are passed on byte for byte, so plain ASCII is what stays the same in either encoding. `param`
// is given only for timed messages and for the free choice of pair and direction on board 4.
event step(StepKind kind, std::string_view info, std::string_view prompt, std::string_view lcd, KeySet keys,
    std::int32_t param = 0)
{
    // The values are matched by position, so their order has to follow that of event.
    return {kind, toWindows1252(info), std::string(prompt), std::string(lcd), keys, param};
}

} // namespace

// Steps run in the order written. On boards 1 to 3 a step accepts one key or none, which keeps the
// user on the told story; board 4 also has steps with a choice of keys.
void TTelvoraDemoForm::FillScript()
{
    // Shown only at the step that accepts 'NEE' beside '5'; the later contract steps show T32
    // alone.
    const std::string T32withT33 = std::string(T32) + std::string(T33);

    // The array takes its size from the list. Each board runs through board number, pair,
    // direction, contract and East's check. A contract made exactly has no TricksEntry, and a
    // double takes a MarkEntry of its own before the result, as on board 2. On board 3 'NEE' at
    // the contract leads back to the direction, so the pair number is not typed again. On board 4
    // the first board number leaves out 4 and 0, so that whatever the user types is wrong.
    const std::array round{
        // Switching on and the round's seating.
        step(Wait, T1, PressVerder, None, VerderButton),
        step(Wait, T2, "Druk op 'JA' om de Telvora aan te zetten", None, ConfirmButton),
        step(Wait, T3, "Druk op 'JA' om te beginnen met de invoer", "  RONDE 1, 1-4\r  NZ: 1   OW: 2",
            ConfirmButton),

        // Board 1: 4 hearts +1 by pair 1 NZ.
        step(BoardEntry, T4, "Druk op '1' voor het spelnummer", None, OneButton),
        step(Wait, T5, Confirm, None, ConfirmButton),
        step(PairEntry, T6, "Druk op '1' voor het paarnummer", None, OneButton),
        step(DirectionEntry, T7, "Druk op 'NZ' voor de richting", None, NZButton),
        step(Wait, T8, Confirm, None, ConfirmButton),
        step(ContractEntry, T9, "Druk op '4'", None, FourButton),
        step(SuitEntry, T9, "Druk op het hartenteken", None, HeartButton),
        step(MarkEntry, T10, "Druk op '+'", None, PlusButton),
        step(TricksEntry, T10, "Druk op '1'", None, OneButton),
        step(Wait, T11, Confirm, None, ConfirmButton),
        step(TimedMessage, None, None, CheckByEast, NoKeys, 3),
        step(Summary, T12, Confirm, None, ConfirmButton),
        step(TimedMessageLocked, T13, "Druk op VERDER om naar spel 2 te gaan", EntryComplete, VerderButton,
            15),

        // Board 2: 6 clubs doubled, made, by pair 2 OW.
        step(BoardEntry, T14, "Druk op '2'", None, TwoButton),
        step(Wait, T14, Confirm, None, ConfirmButton),
        step(PairEntry, T14, "Druk op '2'", None, TwoButton),
        step(DirectionEntry, T14, "Druk op 'OW'", None, OWButton),
        step(Wait, T14, Confirm, None, ConfirmButton),
        step(ContractEntry, T14, "Druk op '6'", None, SixButton),
        step(SuitEntry, T14, "Druk op het klaverenteken", None, ClubButton),
        step(MarkEntry, T14, "Druk op 'D' voor doublet", None, DoubletButton),
        step(MarkEntry, T15, "Druk op 'C' voor contract", None, ContractButton),
        step(Wait, T11, Confirm, None, ConfirmButton),
        step(TimedMessage, None, None, CheckByEast, NoKeys, 3),
        step(Summary, T16, Confirm, None, ConfirmButton),
        step(TimedMessageLocked, T17, PressVerder, EntryComplete, VerderButton, 5),

        // Board 3: 3 spades -2 by pair 1 NZ, with a wrong board number and a
        // wrong direction corrected by NEE.
        step(Wait, T18, SwitchOnAgain, None, ConfirmButton),
        step(BoardEntry, T19, "Druk op '2'", None, TwoButton),
        step(Wait, T20, "Druk op 'NEE'", None, CancelButton),
        step(BoardEntry, T21, "Druk op 3 gevolgd door 'JA'", None, ThreeButton),
        step(Wait, T21, "Druk op 3 gevolgd door 'JA'", None, ConfirmButton),
        step(PairEntry, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", None, OneButton),
        step(DirectionEntry, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", None, OWButton),
        step(Wait, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", None, ConfirmButton),
        step(TimedMessage, None, None, WrongDirection, NoKeys, 2),
        step(ContractEntry, T23, "Druk 'NEE' om terug te gaan naar paarinvoer", None, CancelButton),
        step(DirectionEntry, T24, "Druk op 'NZ' gevolgd door 'JA'", None, NZButton),
        step(Wait, T24, "Druk op 'NZ' gevolgd door 'JA'", None, ConfirmButton),
        step(ContractEntry, T25, "Druk op '3'", None, ThreeButton),
        step(SuitEntry, T25, "Druk op het schoppenteken", None, SpadeButton),
        step(MarkEntry, T25, "Druk op '-'", None, MinusButton),
        step(TricksEntry, T25, "Druk op '2'", None, TwoButton),
        step(Wait, T11, Confirm, None, ConfirmButton),
        step(TimedMessage, None, None, CheckByEast, NoKeys, 3),
        step(Summary, T26, Confirm, None, ConfirmButton),
        step(TimedMessageLocked, T27, PressVerder, EntryComplete, VerderButton, 5),

        // Board 4: 5 clubs +1; the user picks the board, pair and direction
        // and the terminal checks them (pairs 1 and 2, pair 1 North-South).
        step(Wait, T28, PressVerder, None, VerderButton),
        step(Wait, T28, SwitchOnAgain, None, ConfirmButton),
        step(BoardEntry, T29, "Voer een spelnummer anders dan 4 in", None,
            NumberKeys.without(KeySet(FourButton) | ZeroButton)),
        step(Wait, T29, Confirm, None, ConfirmButton),
        step(BoardEntry, T30, "Druk op '4'", None, FourButton),
        step(Wait, T30, Confirm, None, ConfirmButton),
        step(PairEntry, T31, "Vul een willekeurig paarnummer in", None, NumberKeys.without(ZeroButton), 1),
        step(DirectionEntry, T31, "Voer een richting in", None, DirectionKeys, 1),
        step(Wait, T31, Confirm, None, ConfirmButton),
        step(TimedMessage, None, None, WrongDirection, NoKeys, 2),
        step(ContractEntry, T32withT33, "Druk op '5'", None, KeySet(FiveButton) | CancelButton),
        step(SuitEntry, T32, "Druk op het klaverenteken", None, ClubButton),
        step(MarkEntry, T32, "Druk op '+'", None, PlusButton),
        step(TricksEntry, T32, "Druk op '1'", None, OneButton),
        step(Wait, T11, Confirm, None, ConfirmButton),
        step(TimedMessage, None, None, CheckByEast, NoKeys, 3),
        step(Summary, T16, Confirm, None, ConfirmButton),

        // End of the round.
        step(TimedMessage, T34, None, EntryComplete, NoKeys, 15),
        step(Wait, T34, PressVerder, "   EINDE RONDE", VerderButton),
        step(Wait, T35, "Druk op VERDER om af te sluiten", None, VerderButton),
        step(FinalInfo, T36, None, None, NoKeys),
    };
    // Adding or removing a step stops the build here until the number is changed too, a reminder
    // to check that Script has the same room.
    static_assert(round.size() == 70);
    // std::copy does not check the room in Script, which must hold at least these 70 steps.
    // Filling it again writes the same steps to the same places.
    std::copy(round.begin(), round.end(), Script.begin());
}

} // namespace telvora
