// The round that the tutorial plays: four boards at table 1, entered on the
// terminal step by step, with a wrong board number, a pair in the wrong
// direction and the terminal's own checks on the last board.

#include "tutorial/telvora_demo_form.h"
#include "tutorial/texts.h"
#include "widgets/windows1252.h"

#include <algorithm>
#include <array>

namespace telvora {

namespace {

using namespace texts;
using enum StepKind;
using enum KeyCode;

// For steps that wait for no key: the plain timed messages and the final text.
constexpr KeySet NoKeys{};

constexpr std::string_view None = "";
// Shared by the JA steps that stand on their own. On board 3 the JA steps in slots 33, 36 and 40
// repeat the prompt of the key before them instead, because one prompt there covers the whole
// sequence.
constexpr std::string_view Confirm = "Druk op 'JA' om deze invoer te bevestigen";
constexpr std::string_view PressVerder = "Druk op VERDER";
constexpr std::string_view SwitchOnAgain = "Druk weer op 'JA' om de Telvora aan te zetten";

constexpr std::string_view CheckByEast = "    CONTROLE\r   DOOR  OOST";
constexpr std::string_view WrongDirection = "   CONTRAZIT!";
// Ends the entry of each board. After boards 1 to 3 it stands in a locked message that leads to
// VERDER, after board 4 in a plain timed message that gives way to EINDE RONDE.
constexpr std::string_view EntryComplete = " INVOER COMPLEET";

} // namespace

// Builds one script step and converts its three texts from the UTF-8 of the source to
// Windows-1252, so a step never holds UTF-8. Pass texts here unconverted: converting twice would
// spoil letters such as é. The braces fill event by position, so the order of the values must
// follow that of its members.
event makeStep(StepKind kind, std::string_view info, std::string_view prompt, std::string_view lcd,
    KeySet keys, std::int32_t param)
{
    return {kind, toWindows1252(info), toWindows1252(prompt), toWindows1252(lcd), keys, param};
}

// Writes the whole round again on each call, from FormCreate and whenever SetSurroundings sees a
// change. Just slot 0 depends on the surroundings, through t1. CurrentEvent is left alone, so a
// round under way goes on in the same slot; this works because the number and order of the steps
// are the same on every call.
void TTelvoraDemoForm::FillScript()
{
    // T33 tells the user that NEE leads back, so it is added just for the contract step in slot
    // 59, where NEE is enabled beside '5'. The steps after it show T32 alone.
    const std::string T32withT33 = std::string(T32) + std::string(T33);

    // The position in this list is the slot number: 0 to 2 open the round, 3 to 15 are board 1, 16
    // to 28 board 2, 29 to 48 board 3, 49 to 65 board 4 and 66 to 69 the end. progressAt relies on
    // one Summary for each board with one message after it. For board 1 these are slots 14 and 15,
    // so slot 16 is the first to count as board 2. Moving a step also changes where a kept round
    // leads when its inputs are replayed.
    const std::array round{
        // Switching on and the round's seating.
        makeStep(Wait, t1(surroundings_.terminal), PressVerder, None, VerderButton),
        makeStep(Wait, T2, "Druk op 'JA' om de Telvora aan te zetten", None, ConfirmButton),
        makeStep(Wait, T3, "Druk op 'JA' om te beginnen met de invoer", "  RONDE 1, 1-4\r  NZ: 1   OW: 2",
            ConfirmButton),

        // Board 1: 4 hearts +1 by pair 1 NZ.
        makeStep(BoardEntry, T4, "Druk op '1' voor het spelnummer", None, OneButton),
        makeStep(Wait, T5, Confirm, None, ConfirmButton),
        makeStep(PairEntry, T6, "Druk op '1' voor het paarnummer", None, OneButton),
        makeStep(DirectionEntry, T7, "Druk op 'NZ' voor de richting", None, NZButton),
        makeStep(Wait, T8, Confirm, None, ConfirmButton),
        makeStep(ContractEntry, T9, "Druk op '4'", None, FourButton),
        makeStep(SuitEntry, T9, "Druk op het hartenteken", None, HeartButton),
        makeStep(MarkEntry, T10, "Druk op '+'", None, PlusButton),
        makeStep(TricksEntry, T10, "Druk op '1'", None, OneButton),
        makeStep(Wait, T11, Confirm, None, ConfirmButton),
        makeStep(TimedMessage, None, None, CheckByEast, NoKeys, 3),
        makeStep(Summary, T12, Confirm, None, ConfirmButton),
        makeStep(TimedMessageLocked, T13, "Druk op VERDER om naar spel 2 te gaan", EntryComplete,
            VerderButton, 15),

        // Board 2: 6 clubs doubled, made, by pair 2 OW.
        makeStep(BoardEntry, T14, "Druk op '2'", None, TwoButton),
        makeStep(Wait, T14, Confirm, None, ConfirmButton),
        makeStep(PairEntry, T14, "Druk op '2'", None, TwoButton),
        makeStep(DirectionEntry, T14, "Druk op 'OW'", None, OWButton),
        makeStep(Wait, T14, Confirm, None, ConfirmButton),
        makeStep(ContractEntry, T14, "Druk op '6'", None, SixButton),
        makeStep(SuitEntry, T14, "Druk op het klaverenteken", None, ClubButton),
        makeStep(MarkEntry, T14, "Druk op 'D' voor doublet", None, DoubletButton),
        makeStep(MarkEntry, T15, "Druk op 'C' voor contract", None, ContractButton),
        makeStep(Wait, T11, Confirm, None, ConfirmButton),
        makeStep(TimedMessage, None, None, CheckByEast, NoKeys, 3),
        makeStep(Summary, T16, Confirm, None, ConfirmButton),
        makeStep(TimedMessageLocked, T17, PressVerder, EntryComplete, VerderButton, 5),

        // Board 3: 3 spades -2 by pair 1 NZ, with a wrong board number and a
        // wrong direction corrected by NEE.
        makeStep(Wait, T18, SwitchOnAgain, None, ConfirmButton),
        makeStep(BoardEntry, T19, "Druk op '2'", None, TwoButton),
        makeStep(Wait, T20, "Druk op 'NEE'", None, CancelButton),
        makeStep(BoardEntry, T21, "Druk op 3 gevolgd door 'JA'", None, ThreeButton),
        makeStep(Wait, T21, "Druk op 3 gevolgd door 'JA'", None, ConfirmButton),
        makeStep(PairEntry, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", None, OneButton),
        makeStep(DirectionEntry, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", None, OWButton),
        makeStep(Wait, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", None, ConfirmButton),
        makeStep(TimedMessage, None, None, WrongDirection, NoKeys, 2),
        makeStep(ContractEntry, T23, "Druk 'NEE' om terug te gaan naar paarinvoer", None, CancelButton),
        makeStep(DirectionEntry, T24, "Druk op 'NZ' gevolgd door 'JA'", None, NZButton),
        makeStep(Wait, T24, "Druk op 'NZ' gevolgd door 'JA'", None, ConfirmButton),
        makeStep(ContractEntry, T25, "Druk op '3'", None, ThreeButton),
        makeStep(SuitEntry, T25, "Druk op het schoppenteken", None, SpadeButton),
        makeStep(MarkEntry, T25, "Druk op '-'", None, MinusButton),
        makeStep(TricksEntry, T25, "Druk op '2'", None, TwoButton),
        makeStep(Wait, T11, Confirm, None, ConfirmButton),
        makeStep(TimedMessage, None, None, CheckByEast, NoKeys, 3),
        makeStep(Summary, T26, Confirm, None, ConfirmButton),
        makeStep(TimedMessageLocked, T27, PressVerder, EntryComplete, VerderButton, 5),

        // Board 4: 5 clubs +1; the user picks the board, pair and direction
        // and the terminal checks them (pairs 1 and 2, pair 1 North-South).
        makeStep(Wait, T28, PressVerder, None, VerderButton),
        makeStep(Wait, T28, SwitchOnAgain, None, ConfirmButton),
        makeStep(BoardEntry, T29, "Voer een spelnummer anders dan 4 in", None,
            NumberKeys.without(KeySet(FourButton) | ZeroButton)),
        makeStep(Wait, T29, Confirm, None, ConfirmButton),
        makeStep(BoardEntry, T30, "Druk op '4'", None, FourButton),
        makeStep(Wait, T30, Confirm, None, ConfirmButton),
        makeStep(
            PairEntry, T31, "Vul een willekeurig paarnummer in", None, NumberKeys.without(ZeroButton), 1),
        makeStep(DirectionEntry, T31, "Voer een richting in", None, DirectionKeys, 1),
        makeStep(Wait, T31, Confirm, None, ConfirmButton),
        makeStep(TimedMessage, None, None, WrongDirection, NoKeys, 2),
        makeStep(ContractEntry, T32withT33, "Druk op '5'", None, KeySet(FiveButton) | CancelButton),
        makeStep(SuitEntry, T32, "Druk op het klaverenteken", None, ClubButton),
        makeStep(MarkEntry, T32, "Druk op '+'", None, PlusButton),
        makeStep(TricksEntry, T32, "Druk op '1'", None, OneButton),
        makeStep(Wait, T11, Confirm, None, ConfirmButton),
        makeStep(TimedMessage, None, None, CheckByEast, NoKeys, 3),
        makeStep(Summary, T16, Confirm, None, ConfirmButton),

        // End of the round.
        makeStep(TimedMessage, T34, None, EntryComplete, NoKeys, 15),
        makeStep(Wait, T34, PressVerder, "   EINDE RONDE", VerderButton),
        makeStep(Wait, T35, "Druk op VERDER om af te sluiten", None, VerderButton),
        makeStep(FinalInfo, T36, None, None, NoKeys),
    };
    // The array takes its length from the list, so a step added or dropped stops the build here.
    // The documented slots 0 to 69 then need changing too, as do the texts that count on their
    // neighbours.
    static_assert(round.size() == 70);
    // std::copy checks no bounds, so Script must have room for all 70 steps. Slots from 70 on keep
    // what they held.
    std::copy(round.begin(), round.end(), Script.begin());
}

} // namespace telvora
