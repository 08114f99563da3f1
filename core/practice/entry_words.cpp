/*
 * Builds the Dutch sentences that practice shows beside a board's entry, from the entry's awaiting
 * state, screen, message and objection. A question such as "what would NEE undo" is answered by
 * pressing the key on a copy of the ScoreEntry and comparing the screens before and after, so the
 * caller's entry stays as it was. takenBackInWords makes that comparison, and the prompts, hints
 * and ignored-key texts build on it. Whatever depends on the next key first goes through
 * afterMessage, because the keys wait while a message shows. An empty string means that there is
 * nothing to say.
 */
#include "practice/entry_words.h"

#include "practice/practice_words.h"
#include "terminal/screen_texts.h"

#include <variant>

namespace telvora {

namespace {

using Awaiting = ScoreEntry::Awaiting;
using Objection = ScoreEntry::Objection;

/// The entry as the next key meets it: once the message showing is over.
ScoreEntry afterMessage(ScoreEntry entry)
{
    // The entry came in by value, so ending the message here changes a copy and the terminal's own
    // message stays up.
    if (entry.message().has_value())
        entry.messageOver();
    return entry;
}

/// Whether `key` gets the entry on: taken, and not objected to.
bool getsOn(ScoreEntry entry, KeyCode key)
{
    // Order matters: press must run first, as objection() is then read from the entry that took
    // the key. A key can be taken and still be objected to, so both tests are needed.
    return entry.press(key) && entry.objection() == Objection::None;
}

/// What the screen shows of the board and pair, or of the contract, being
/// entered; nothing at another screen.
const BoardAndPairScreen* boardAndPair(const Screen& screen)
{
    // The pointer goes into the variant passed in, so a caller keeps its Screen in a local for as
    // long as it uses the result. It is null at another kind of screen.
    return std::get_if<BoardAndPairScreen>(&screen);
}
const ContractScreen* contract(const Screen& screen)
{
    return std::get_if<ContractScreen>(&screen);
}

/// The tricks typed so far, once the message is over: "" before.
std::string typedTricks(const ScoreEntry& entry)
{
    // Held in a local because `shown` points into it, while the entry that afterMessage returns is
    // gone at the end of this statement.
    const Screen screen = afterMessage(entry).screen();
    const ContractScreen* shown = contract(screen);
    return shown ? shown->tricks : std::string();
}

/// The last digit of a number taken back: the whole number when it had
/// one ("het spelnummer 8"), else that digit ("de 3 van spelnummer 13").
std::string digitTakenBack(const std::string& number, const std::string& name)
{
    // `number` must not be empty: size() - 1 would wrap round and substr would throw. The callers
    // meet this by calling only when the number before is longer than the one after.
    if (number.size() == 1)
        return "het " + name + " " + number;
    return "de " + number.substr(number.size() - 1) + " van " + name + " " + number;
}

// Names the first difference found, going from the step entered last to the one entered first:
// direction, pair digit, confirmation of the board, board digit. With board "13" unconfirmed
// before and "1" after, the first three tests fail and the last gives "de 3 van spelnummer 13".
// Each test asks for something lost, so a key that adds something gives "".
std::string takenBackOfBoardAndPair(const BoardAndPairScreen& before, const BoardAndPairScreen& after)
{
    if (before.northSouth && !after.northSouth)
        return "de richting " + directionLetters(*before.northSouth);
    if (before.pair.size() > after.pair.size())
        return digitTakenBack(before.pair, "paarnummer");
    if (before.boardConfirmed && !after.boardConfirmed)
        return "de bevestiging van spelnummer " + before.board;
    if (before.board.size() > after.board.size())
        return digitTakenBack(before.board, "spelnummer");
    return {};
}

/// The result's mark as a player names the key: "het '+'", "de 'C'".
std::string markInWords(char mark)
{
    return (mark == 'C' ? "de '" : "het '") + std::string(1, mark) + "'";
}

// Looks from the last step of a contract back to the first, and names only the first difference.
// Unlike the board's tests, those for mark, doubling, strain and level see a change either way, so
// `after` has to be `before` with a step undone; a mark just typed would otherwise be reported as
// taken back.
std::string takenBackOfContract(const ContractScreen& before, const ContractScreen& after)
{
    if (before.tricks.size() > after.tricks.size()) {
        return "de " + before.tricks.substr(before.tricks.size() - 1)
            + (before.mark == '+' ? " voor het aantal overslagen" : " voor het aantal slagen down");
    }
    if (before.mark != after.mark)
        return markInWords(before.mark);
    // A redoublet taken back is named as such whether it leaves the contract doubled or undoubled,
    // as only the state before is looked at.
    if (before.doubling != after.doubling)
        return before.doubling == Doubling::Doubled ? "het doublet" : "het redoublet";
    // `before.strain` is dereferenced unchecked: with a step undone, a strain that differs was set
    // before. Called the other way round, with the strain just chosen, this would read an empty
    // optional.
    if (before.strain != after.strain)
        return *before.strain == Strain::NoTrump ? "sans atout" : "de kleur " + strainInWords(*before.strain);
    if (before.passed && !after.passed)
        return "'PAS'";
    if (before.level != after.level)
        return "het niveau " + std::to_string(before.level);
    return {};
}

/// "Druk op", or "Druk na de melding op" while a message shows: the keys
/// wait for it.
std::string pressOn(const ScoreEntry& entry)
{
    // Ends in a space, so callers append the quoted key directly.
    return entry.message().has_value() ? "Druk na de melding op " : "Druk op ";
}

/// Whether `board` is one of the round's: a board the terminal wipes
/// although it is, it has recorded already.
bool boardOfRound(int board, const PracticeRound& round)
{
    // Both ends count: in a round of boards 5 to 8, 5 and 8 belong to it and 9 does not.
    return board >= round.firstBoard() && board <= round.lastBoard();
}

/// The prompt after a number of tricks refused: NEE first where no number
/// gets on (no overtrick at 7), else the numbers that do.
std::string tricksPrompt(const ScoreEntry& entry)
{
    const ScoreEntry now = afterMessage(entry);
    const bool over = entry.typedMark() == '+';
    const std::string typed = typedTricks(entry);
    // Digits still standing can be confirmed or taken back, so both keys are offered. The test
    // also guards stoi, which throws on an empty string. With "1" typed after '-', the prompt
    // reads "'JA' voor 1 down, of op 'NEE' om de 1 terug te nemen".
    if (!typed.empty()) {
        const int tricks = std::stoi(typed);
        return pressOn(entry) + "'JA' voor "
            + (over ? countedInWords(tricks, "overslag", "overslagen") : typed + " down")
            + ", of op 'NEE' om de " + typed.substr(typed.size() - 1) + " terug te nemen";
    }
    // Finds the limit by trying the digits 1 to 9, each on a fresh copy, as getsOn takes the entry
    // by value. Only the highest digit that gets on is kept; the prompt then offers everything
    // from 1 up to it, which relies on no lower digit being refused. 0 stays out of both the trial
    // and the prompt.
    int most = 0;
    for (int digit = 1; digit <= 9; ++digit) {
        if (getsOn(now, digitKey(digit)))
            most = digit;
    }
    // No digit gets on, so the way forward is to undo the step before. With only the '+' to undo,
    // this gives "Druk eerst op 'NEE' om het '+' terug te nemen".
    if (most == 0) {
        return std::string(entry.message().has_value() ? "Druk na de melding eerst op " : "Druk eerst op ")
            + "'NEE' om " + whatNeeTakesBack(entry) + " terug te nemen";
    }
    const std::string what = over ? " voor het aantal overslagen" : " voor het aantal slagen down";
    // A range would read "van 1 tot en met 1" here.
    if (most == 1)
        return pressOn(entry) + "'1'" + what;
    return pressOn(entry) + "een cijfer van 1 tot en met " + std::to_string(most) + what;
}

/// What the terminal waits for, by its keys, for the prompt.
std::string awaitedPrompt(const ScoreEntry& entry)
{
    // boardAndPair(screen) and contract(screen) are dereferenced below without a null test. That
    // rests on the awaiting state and the screen agreeing: BoardConfirm and Direction with the
    // board and pair screen, Result with the contract screen. A new state that reads the screen
    // has to keep to this.
    const Screen screen = entry.screen();
    switch (entry.awaiting()) {
    case Awaiting::Nothing: break;
    case Awaiting::BoardNumber: return "Toets het spelnummer in met de cijfertoetsen";
    case Awaiting::BoardConfirm:
        return "Druk op 'JA' om spelnummer " + boardAndPair(screen)->board + " te bevestigen";
    case Awaiting::PairNumber: return "Toets het paarnummer in met de cijfertoetsen";
    case Awaiting::Direction:
        return "Druk op 'NZ' of 'OW' voor de richting van paar " + boardAndPair(screen)->pair;
    case Awaiting::PairConfirm: return "Druk op 'JA' om paar en richting te bevestigen";
    case Awaiting::Level:
        return "Druk op een cijfer van 1 tot en met 7 voor het niveau, of op 'PAS' als het spel is "
               "rondgepast";
    case Awaiting::Strain: return "Druk op het teken van de kleur, of op 'SA' voor sans atout";
    case Awaiting::Result: {
        // Offers just the doubling keys that can still follow: 'D' and 'RD' on an undoubled
        // contract, 'RD' alone on a doubled one, and neither once it is redoubled.
        const Doubling doubling = contract(screen)->doubling;
        return "Druk op 'C', '+' of '-' voor het resultaat"
            + std::string(doubling == Doubling::None
                    ? ", bij een doublet eerst op 'D', bij een redoublet op 'RD'"
                    : doubling == Doubling::Doubled ? ", bij een redoublet eerst op 'RD'"
                                                    : "");
    }
    case Awaiting::Tricks:
        return entry.typedMark() == '+' ? "Toets het aantal overslagen in"
                                        : "Toets het aantal slagen down in";
    case Awaiting::ContractConfirm: return "Druk op 'JA' om contract en resultaat te bevestigen";
    case Awaiting::EastsAnswer: return "Druk als Oost op 'JA' als alles klopt, anders op 'NEE'";
    }
    return "Wacht tot de Telvora verdergaat";
}

/// A prompt as it goes on after "... en": its first letter small.
std::string continued(std::string prompt)
{
    // Only a plain capital A to Z is changed, so "Druk op" becomes "druk op"; an empty prompt is
    // returned as it is, since front() needs a character.
    if (!prompt.empty() && prompt.front() >= 'A' && prompt.front() <= 'Z')
        prompt.front() = static_cast<char>(prompt.front() - 'A' + 'a');
    return prompt;
}

} // namespace

std::string takenBackInWords(const ScoreEntry& before, const ScoreEntry& after)
{
    // Both screens stay in locals, because the pointers taken from them below are used until the
    // return.
    const Screen was = before.screen();
    const Screen is = after.screen();
    // A board and pair screen followed by any other kind falls through to the empty string: going
    // on to the contract takes nothing back.
    if (const auto* board = boardAndPair(was)) {
        if (const auto* now = boardAndPair(is))
            return takenBackOfBoardAndPair(*board, *now);
    }
    if (const auto* typed = contract(was)) {
        if (const auto* now = contract(is))
            return takenBackOfContract(*typed, *now);
        // With nothing of the contract typed, NEE goes back to the direction.
        if (boardAndPair(is))
            return "de richting " + directionLetters(typed->northSouth);
    }
    // Going back from the summary undoes contract and result in one step, so they are named
    // together. They are read from `before`, the entry as the summary still had it.
    if (std::holds_alternative<SummaryScreen>(was) && contract(is)) {
        const PlayedBoard& entered = before.entered();
        return "het contract met het resultaat ("
            + resultInWords(entered.passedOut, entered.contract, entered.result) + ")";
    }
    return {};
}

std::string whatNeeTakesBack(const ScoreEntry& entry)
{
    // The comparison starts from the entry with its message over, not from `entry`, so that the
    // end of the message cannot count as something NEE took back.
    const ScoreEntry now = afterMessage(entry);
    ScoreEntry back = now;
    if (!back.press(KeyCode::CancelButton))
        return {};
    return takenBackInWords(now, back);
}

std::string takenBackSaid(KeyCode key, const ScoreEntry& before, const ScoreEntry& after)
{
    // This has to come before the comparison: takenBackInWords does not know which key was pressed
    // and could name a mark or level just typed as taken back.
    if (key != KeyCode::CancelButton)
        return {};
    const std::string what = takenBackInWords(before, after);
    return what.empty() ? what : "U drukte op NEE: " + what + " is teruggenomen.";
}

std::string objectionInWords(const ScoreEntry& entry, const PracticeRound& round)
{
    const std::string number = std::to_string(entry.objected());
    switch (entry.objection()) {
    case Objection::None: break;
    case Objection::BoardNotInRound:
        // The terminal gives one objection for two cases, and the number tells them apart. In a
        // round of boards 5 to 8, a refused 7 must have been recorded already, while a refused 12
        // belongs to another table or round.
        if (boardOfRound(entry.objected(), round)) {
            return "De Telvora wiste spelnummer " + number
                + ": dat spel is in deze ronde al ingevoerd, en de "
                + "Telvora neemt een spel maar één keer aan. Voer het spelnummer van dit spel in en druk op "
                  "'JA'.";
        }
        return "De Telvora wiste spelnummer " + number
            + ": dat spel hoort niet bij deze ronde. Aan deze tafel " + "worden de spellen "
            + std::to_string(round.firstBoard()) + " tot en met " + std::to_string(round.lastBoard())
            + " gespeeld. Voer het spelnummer opnieuw in en druk op 'JA'.";
    case Objection::PairNotAtTable:
        return "De Telvora wiste paar " + number + ": dat paar zit niet aan deze tafel. Hier zitten paar "
            + std::to_string(round.northSouthPair) + " (Noord-Zuid) en paar "
            + std::to_string(round.eastWestPair)
            + " (Oost-West). Voer het paarnummer en de richting opnieuw in en druk op 'JA'.";
    case Objection::WrongDirection: {
        // The pair objected to is known to sit at this table, so comparing it with the North-South
        // pair gives its right direction; the user entered the opposite one. `right` is thus the
        // key to press and `wrong` the letters that NEE has to clear.
        const bool northSouth = entry.objected() == round.northSouthPair;
        const std::string right = directionLetters(northSouth);
        const std::string wrong = directionLetters(!northSouth);
        return "CONTRAZIT! betekent: volgens het speelschema zit paar " + number + " in deze ronde "
            + directionInWords(northSouth) + ", niet " + directionInWords(!northSouth)
            + ". Na de melding gaat de Telvora gewoon door naar het contract, maar de richting is dan nog "
              "fout. "
            + "Bij dit spel zat paar " + number + " " + directionInWords(northSouth) + ": druk op 'NEE' tot "
            + wrong + " verdwenen is, druk op '" + right
            + "' en daarna op 'JA'. (Zaten de paren echt verkeerd om, "
            + "dan laat u de richting staan; de Telvora meldt het aan de paren.)";
    }
    case Objection::LevelRefused:
        return "ONGELDIG! Een contract heeft een niveau van 1 tot en met 7; " + number
            + " kan niet. Voer het niveau opnieuw in, of druk op 'PAS' als het spel is rondgepast.";
    case Objection::TricksRefused: {
        const int level = entry.typedLevel();
        const bool over = entry.typedMark() == '+';
        // Handled apart because no number would be accepted after '+' here: the advice is to take
        // back the mark, not to type another number.
        if (over && mostOvertricks(level) == 0) {
            return "ONGELDIG! Bij 7 kan er geen overslag bij: met een groot slem zijn alle dertien slagen al "
                   "geboden. Werd het contract precies gemaakt of ging het down, neem dan met 'NEE' het '+' "
                   "terug en druk op 'C' of '-'.";
        }
        // The verb follows the number of overtricks: at level 6, which needs twelve of the
        // thirteen tricks, one is left and it reads "kan". In the sentence on going down the
        // contract is the subject, so "kan" fits every number.
        const std::string refused = over ? "ONGELDIG! Bij een contract op niveau " + std::to_string(level)
                + (mostOvertricks(level) == 1 ? " kan" : " kunnen") + " er hoogstens "
                + countedInWords(mostOvertricks(level), "overslag", "overslagen") + " bij; "
                                         : "ONGELDIG! Een contract op niveau " + std::to_string(level)
                + " kan hoogstens " + std::to_string(mostUndertricks(level)) + " down gaan; ";
        const std::string typed = typedTricks(entry);
        // A further digit was refused while the earlier ones still stand, so the user can confirm
        // those instead of typing the number again.
        if (!typed.empty()) {
            return refused + number + " kan niet. De " + typed
                + " blijft staan: bevestig die met 'JA', of neem hem terug met 'NEE'.";
        }
        return refused + number + " kan niet. Voer het aantal " + (over ? "overslagen" : "slagen down")
            + " opnieuw in.";
    }
    }
    return {};
}

std::string objectionPrompt(const ScoreEntry& entry, const PracticeRound& round)
{
    switch (entry.objection()) {
    case Objection::None: break;
    case Objection::BoardNotInRound:
        if (boardOfRound(entry.objected(), round)) {
            return "Spel " + std::to_string(entry.objected())
                + " is al ingevoerd: toets het nummer van dit spel in en druk op 'JA'";
        }
        return "Toets een spelnummer van " + std::to_string(round.firstBoard()) + " tot en met "
            + std::to_string(round.lastBoard()) + " in en druk op 'JA'";
    case Objection::PairNotAtTable:
        return "Toets paar " + std::to_string(round.northSouthPair) + " of "
            + std::to_string(round.eastWestPair) + " in, druk op 'NZ' of 'OW' en dan op 'JA'";
    case Objection::WrongDirection:
        // Names just the next NEE, as whatNeeTakesBack looks one step ahead, while
        // objectionInWords explains to go on until the direction is gone. With nothing of the
        // contract typed, that one step is the direction itself.
        return pressOn(entry) + "'NEE' om " + whatNeeTakesBack(entry) + " terug te nemen";
    case Objection::LevelRefused:
        return pressOn(entry) + "een cijfer van 1 tot en met 7, of op 'PAS' als het spel is rondgepast";
    case Objection::TricksRefused: return tricksPrompt(entry);
    }
    return {};
}

std::string awaitedInWords(const ScoreEntry& entry)
{
    switch (entry.awaiting()) {
    case Awaiting::Nothing: break;
    case Awaiting::BoardNumber: return "het spelnummer";
    case Awaiting::BoardConfirm: return "de bevestiging van het spelnummer";
    case Awaiting::PairNumber: return "het paarnummer";
    case Awaiting::Direction: return "de richting van het paar";
    case Awaiting::PairConfirm: return "de bevestiging van paar en richting";
    case Awaiting::Level: return "het niveau van het contract, of 'PAS'";
    case Awaiting::Strain: return "de kleur";
    case Awaiting::Result: return "het resultaat";
    case Awaiting::Tricks:
        return entry.typedMark() == '+' ? "het aantal overslagen" : "het aantal slagen down";
    case Awaiting::ContractConfirm: return "de bevestiging van contract en resultaat";
    case Awaiting::EastsAnswer: return "het antwoord van Oost";
    }
    // Reached for Awaiting::Nothing, which breaks out of the switch.
    return "het einde van de melding";
}

IgnoredKeyWords ignoredKeyInWords(KeyCode key, const ScoreEntry& entry)
{
    // Tested first, because while a message shows the key itself is not at fault. The prompt
    // describes the entry as it will be after the message, and continued() fits it in behind "en".
    if (entry.message().has_value()) {
        return {"Die toets doet nu niets: zolang er een melding op het scherm staat, wachten de toetsen.",
            "Wacht tot de melding weg is en " + continued(awaitedPrompt(afterMessage(entry)))};
    }
    // A key the terminal takes once NEE has taken the last thing back; not
    // at East's check, where NEE is East's answer.
    if (entry.awaiting() != Awaiting::EastsAnswer) {
        // Tries NEE and then the key on a copy, one step back and no further. NEE is advised only
        // if the key is then taken without objection; otherwise the user would undo a step and be
        // refused again. A key that fits only two steps back gets the general answer below.
        ScoreEntry back = entry;
        if (back.press(KeyCode::CancelButton) && getsOn(back, key)) {
            const std::string what = takenBackInWords(entry, back);
            return {"Die toets doet nu niets: de Telvora neemt hem pas aan als " + what + " is teruggenomen.",
                "Druk eerst op 'NEE' om " + what + " terug te nemen"};
        }
    }
    return {
        "Die toets doet nu niets: de Telvora wacht op " + awaitedInWords(entry) + ".", awaitedPrompt(entry)};
}

std::string keyMeaning(KeyCode key, const ScoreEntry& entry)
{
    // Read first because the same key means different things at different steps: a digit can
    // belong to the board, the pair, the level or the tricks, and 'JA' confirms whatever is being
    // asked. At East's check every key but 'JA' counts as a no.
    const Awaiting awaiting = entry.awaiting();
    // East takes nothing back, but compares: what with, the red pane says
    // (eastsComparison).
    if (awaiting == Awaiting::EastsAnswer)
        return key == KeyCode::ConfirmButton ? "alles klopt" : "er klopt iets niet";
    if (digitOf(key)) {
        switch (awaiting) {
        case Awaiting::BoardNumber:
        case Awaiting::BoardConfirm: return "een cijfer van het spelnummer";
        case Awaiting::PairNumber:
        case Awaiting::Direction: return "een cijfer van het paarnummer";
        case Awaiting::Level: return "het niveau van het contract";
        // Every state not listed above counts as typing tricks, with the mark telling overtricks
        // from tricks down. The caller should therefore ask about a digit only where a digit has a
        // meaning.
        default: return entry.typedMark() == '+' ? "het aantal overslagen" : "het aantal slagen down";
        }
    }
    switch (key) {
    case KeyCode::NZButton: return "het paar zat Noord-Zuid";
    case KeyCode::OWButton: return "het paar zat Oost-West";
    case KeyCode::ClubButton:
    case KeyCode::DiamondButton:
    case KeyCode::HeartButton:
    case KeyCode::SpadeButton:
    // strainOf is dereferenced unchecked, so each key listed in this group must be one that it
    // gives a strain for.
    case KeyCode::SansButton: return "het contract was " + strainInWords(*strainOf(key));
    case KeyCode::PassButton: return "het spel is rondgepast";
    case KeyCode::ContractButton: return "het contract is precies gemaakt";
    case KeyCode::PlusButton: return "het contract is gemaakt met overslagen";
    case KeyCode::MinusButton: return "het contract ging down";
    case KeyCode::DoubletButton: return "het contract was gedoubleerd";
    case KeyCode::RedoubletButton: return "het contract was geredoubleerd";
    case KeyCode::CancelButton: {
        const std::string what = whatNeeTakesBack(entry);
        // The general wording is for a NEE that is not taken or that changes nothing
        // takenBackInWords can name.
        return what.empty() ? std::string("ga een stap terug") : "neem " + what + " terug";
    }
    case KeyCode::ConfirmButton:
        switch (awaiting) {
        case Awaiting::BoardConfirm: return "bevestig het spelnummer";
        case Awaiting::PairConfirm: return "bevestig paar en richting";
        default: return "bevestig contract en resultaat";
        }
    default: return {};
    }
}

std::string eastsComparison(const ScoreEntry& entry, const PlayedBoard& table)
{
    if (entry.awaiting() != Awaiting::EastsAnswer)
        return {};
    // The entry goes first and the table second. An empty answer means that the two agree, and the
    // sentence then says so outright instead of ending after the colon.
    const std::string differences = summaryAgainstTable(entry.entered(), table);
    return "Oost vergelijkt het scherm met wat er aan tafel gebeurde: "
        + (differences.empty()
                ? std::string("het spelnummer, het paar, de richting, het contract en het resultaat kloppen")
                : differences)
        + ".";
}

} // namespace telvora
