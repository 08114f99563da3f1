// The round that the tutorial plays: four boards at table 1, entered on the
// terminal step by step, with a wrong board number, a pair in the wrong
// direction and the terminal's own checks on the last board.

#include "tutorial/texts.h"
#include "tutorial/tutorial.h"
#include "widgets/windows1252.h"

#include <array>

namespace telvora {

namespace {

using namespace texts;
using enum StepKind;
using enum KeyCode;

// For steps that go on without a key: a timed message ends by its timer, and the closing text by
// the info box's button.
constexpr KeySet NoKeys{};

constexpr std::string_view None = "";
// The steps with this prompt all offer ConfirmButton, the key labelled JA, so the wording and the
// key set must change together.
constexpr std::string_view Confirm = "Druk op 'JA' om deze invoer te bevestigen";
// On a TimedMessageLocked step this prompt already shows while the message stands, but VERDER is
// offered only when the time is up.
constexpr std::string_view PressVerder = "Druk op VERDER";
// Used before boards 3 and 4, where the terminal is blank between two boards. Board 2 needs no
// such step, because entering its BoardEntry begins the board even from the blank state.
constexpr std::string_view SwitchOnAgain = "Druk weer op 'JA' om de Telvora aan te zetten";

} // namespace

event makeStep(StepKind kind, std::string_view info, std::string_view prompt, KeySet keys, std::int32_t param)
{
    // Filled by position, in the order event declares its fields. Info and Prompt are both
    // strings, so swapping them would still compile and put each text in the wrong pane.
    return {kind, toWindows1252(info), toWindows1252(prompt), keys, param};
}

// The steps name the keys they wait for, and Tutorial::press() hands the pressed key to the
// terminal, so their order must be one the terminal accepts. Tutorial::backTo() searches backwards
// by kind: PairEntry and DirectionEntry must stay on the steps that ask for the pair and the
// direction. The surroundings change only the first step's explanation, which lets
// Tutorial::setSurroundings() rebuild the script in mid-round without shifting the user's step.
Script roundScript(Surroundings surroundings)
{
    // Joined for the contract step of board 4 alone, which offers NEE beside '5'; the steps after
    // it show T32 by itself.
    const std::string T32withT33 = std::string(T32) + std::string(T33);

    // Counting slots from 0, NEE at slot 38 on board 3 simply goes on, as slot 39 is a
    // DirectionEntry. On board 4 a SuitEntry follows slot 59, so NEE there takes the script back
    // to the DirectionEntry in slot 56. A BoardEntry step starts a fresh entry, so the number
    // typed in slot 51 is gone when slot 53 asks for 4. A TimedMessageLocked step must give its
    // seconds, since Tutorial::enter() takes them as they are, while a TimedMessage with 0 falls
    // back on the terminal's time.
    const std::array round{
        // Switching on and the round's seating.
        makeStep(Wait, t1(surroundings.terminal), PressVerder, VerderButton),
        makeStep(Wait, T2, "Druk op 'JA' om de Telvora aan te zetten", ConfirmButton),
        makeStep(Wait, T3, "Druk op 'JA' om te beginnen met de invoer", ConfirmButton),

        // Board 1: 4 hearts +1 by pair 1 NZ.
        makeStep(BoardEntry, T4, "Druk op '1' voor het spelnummer", OneButton),
        makeStep(Wait, T5, Confirm, ConfirmButton),
        makeStep(PairEntry, T6, "Druk op '1' voor het paarnummer", OneButton),
        makeStep(DirectionEntry, T7, "Druk op 'NZ' voor de richting", NZButton),
        makeStep(Wait, T8, Confirm, ConfirmButton),
        makeStep(ContractEntry, T9, "Druk op '4'", FourButton),
        makeStep(SuitEntry, T9, "Druk op het hartenteken", HeartButton),
        makeStep(MarkEntry, T10, "Druk op '+'", PlusButton),
        makeStep(TricksEntry, T10, "Druk op '1'", OneButton),
        makeStep(Wait, T11, Confirm, ConfirmButton),
        makeStep(TimedMessage, None, None, NoKeys),
        makeStep(Summary, T12, Confirm, ConfirmButton),
        makeStep(TimedMessageLocked, T13, "Druk op VERDER om naar spel 2 te gaan", VerderButton, 15),

        // Board 2: 6 clubs doubled, made, by pair 2 OW.
        makeStep(BoardEntry, T14, "Druk op '2'", TwoButton),
        makeStep(Wait, T14, Confirm, ConfirmButton),
        makeStep(PairEntry, T14, "Druk op '2'", TwoButton),
        makeStep(DirectionEntry, T14, "Druk op 'OW'", OWButton),
        makeStep(Wait, T14, Confirm, ConfirmButton),
        makeStep(ContractEntry, T14, "Druk op '6'", SixButton),
        makeStep(SuitEntry, T14, "Druk op het klaverenteken", ClubButton),
        makeStep(MarkEntry, T14, "Druk op 'D' voor doublet", DoubletButton),
        makeStep(MarkEntry, T15, "Druk op 'C' voor contract", ContractButton),
        makeStep(Wait, T11, Confirm, ConfirmButton),
        makeStep(TimedMessage, None, None, NoKeys),
        makeStep(Summary, T16, Confirm, ConfirmButton),
        makeStep(TimedMessageLocked, T17, PressVerder, VerderButton, 5),

        // Board 3: 3 spades -2 by pair 1 NZ, with a wrong board number and a
        // wrong direction corrected by NEE.
        makeStep(Wait, T18, SwitchOnAgain, ConfirmButton),
        makeStep(BoardEntry, T19, "Druk op '2'", TwoButton),
        makeStep(Wait, T20, "Druk op 'NEE'", CancelButton),
        makeStep(BoardEntry, T21, "Druk op 3 gevolgd door 'JA'", ThreeButton),
        makeStep(Wait, T21, "Druk op 3 gevolgd door 'JA'", ConfirmButton),
        makeStep(PairEntry, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", OneButton),
        makeStep(DirectionEntry, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", OWButton),
        makeStep(Wait, T22, "Druk op '1', gevolgd door 'OW' en 'JA'", ConfirmButton),
        makeStep(TimedMessage, None, None, NoKeys),
        makeStep(ContractEntry, T23, "Druk op 'NEE' om terug te gaan naar de paarinvoer", CancelButton),
        makeStep(DirectionEntry, T24, "Druk op 'NZ' gevolgd door 'JA'", NZButton),
        makeStep(Wait, T24, "Druk op 'NZ' gevolgd door 'JA'", ConfirmButton),
        makeStep(ContractEntry, T25, "Druk op '3'", ThreeButton),
        makeStep(SuitEntry, T25, "Druk op het schoppenteken", SpadeButton),
        makeStep(MarkEntry, T25, "Druk op '-'", MinusButton),
        makeStep(TricksEntry, T25, "Druk op '2'", TwoButton),
        makeStep(Wait, T11, Confirm, ConfirmButton),
        makeStep(TimedMessage, None, None, NoKeys),
        makeStep(Summary, T26, Confirm, ConfirmButton),
        makeStep(TimedMessageLocked, T27, PressVerder, VerderButton, 5),

        // Board 4: 5 clubs +1; the user picks the board, pair and direction
        // and the terminal checks them (pairs 1 and 2, pair 1 North-South).
        makeStep(Wait, T28, PressVerder, VerderButton),
        makeStep(Wait, T28, SwitchOnAgain, ConfirmButton),
        makeStep(BoardEntry, T29, "Voer een spelnummer anders dan 4 in",
            NumberKeys.without(KeySet(FourButton) | ZeroButton)),
        makeStep(Wait, T29, Confirm, ConfirmButton),
        makeStep(BoardEntry, T30, "Druk op '4'", FourButton),
        makeStep(Wait, T30, Confirm, ConfirmButton),
        makeStep(PairEntry, T31, "Vul een willekeurig paarnummer in", NumberKeys.without(ZeroButton)),
        makeStep(DirectionEntry, T31, "Voer een richting in", DirectionKeys),
        makeStep(Wait, T31, Confirm, ConfirmButton),
        makeStep(TimedMessage, None, None, NoKeys),
        makeStep(ContractEntry, T32withT33, "Druk op '5'", KeySet(FiveButton) | CancelButton),
        makeStep(SuitEntry, T32, "Druk op het klaverenteken", ClubButton),
        makeStep(MarkEntry, T32, "Druk op '+'", PlusButton),
        makeStep(TricksEntry, T32, "Druk op '1'", OneButton),
        makeStep(Wait, T11, Confirm, ConfirmButton),
        makeStep(TimedMessage, None, None, NoKeys),
        makeStep(Summary, T16, Confirm, ConfirmButton),

        // End of the round.
        makeStep(TimedMessage, T34, None, NoKeys, 15),
        makeStep(Wait, T34, PressVerder, VerderButton),
        makeStep(Wait, T35, "Druk op VERDER om af te sluiten", VerderButton),
        makeStep(FinalInfo, T36, None, NoKeys),
    };
    // Adding or removing a step stops the build until this count is changed too. As no step here
    // is a Skip, slot 0 is the user's step 1 and slot 69 is step 70.
    static_assert(round.size() == 70);
    // The braces hold a range, not two elements: the vector copies the steps from the array.
    return {round.begin(), round.end()};
}

} // namespace telvora
