#include "practice/practice_words.h"

#include "terminal/screen_texts.h"

#include <array>
#include <vector>

namespace telvora {

namespace {

std::string strainInWords(Strain strain)
{
    constexpr std::array<const char*, 5> names{"klaveren", "ruiten", "harten", "schoppen", "sans atout"};
    return names[static_cast<std::size_t>(strain)];
}

/// A direction as a sentence says it: "Noord-Zuid", "Oost-West".
std::string directionInWords(bool northSouth)
{
    return northSouth ? "Noord-Zuid" : "Oost-West";
}

/// "1 overslag", "2 overslagen".
std::string counted(int count, const char* one, const char* more)
{
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

/// A list as a sentence says it: "a", "a en b", "a, b en c".
std::string listed(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " en " : ", ";
        text += parts[i];
    }
    return text;
}

/// An entry's contract and result in the words the panes use for results
/// everywhere: "4 harten met 1 overslag", "3 schoppen 2 down", "4 harten
/// precies", "pas".
std::string entryInWords(bool passedOut, Contract contract, int result)
{
    if (passedOut)
        return "pas";
    const std::string played = contractInWords(contract);
    if (result == 0)
        return played + " precies";
    if (result > 0)
        return played + " met " + counted(result, "overslag", "overslagen");
    return played + " " + std::to_string(-result) + " down";
}

/// What happened at the table, after "aan tafel": "werd 4 harten precies
/// gemaakt", "ging 3 schoppen 2 down", "werd er gepast".
std::string outcomeInWords(const PlayedBoard& table)
{
    if (table.passedOut)
        return "werd er gepast";
    const std::string played = contractInWords(table.contract);
    if (table.result < 0)
        return "ging " + played + " " + std::to_string(-table.result) + " down";
    if (table.result == 0)
        return "werd " + played + " precies gemaakt";
    return "werd " + played + " gemaakt met " + counted(table.result, "overslag", "overslagen");
}

/// Whether `board` is one of the round's: a board the terminal wipes
/// although it is, it has recorded already.
bool boardOfRound(int board, const PracticeRound& round)
{
    return board >= round.firstBoard() && board <= round.lastBoard();
}

bool vulnerableDeclarers(const PlayedBoard& table)
{
    return declarersVulnerable(table.board, table.northSouth);
}

} // namespace

std::string contractInWords(Contract contract)
{
    std::string words = std::to_string(contract.level) + " " + strainInWords(contract.strain);
    if (contract.doubling == Doubling::Doubled)
        words += " gedoubleerd";
    else if (contract.doubling == Doubling::Redoubled)
        words += " geredoubleerd";
    return words;
}

std::string tableInWords(const PlayedBoard& table)
{
    const std::string board = "Spel " + std::to_string(table.board) + ": ";
    if (table.passedOut)
        return board + "alle vier spelers hebben gepast.";
    std::string told = board + "paar " + std::to_string(table.pair) + " zat "
        + directionInWords(table.northSouth) + " en speelde " + contractInWords(table.contract) + ". ";
    if (table.result == 0)
        told += "Het contract werd precies gemaakt.";
    else if (table.result > 0)
        told += "Het contract werd gemaakt met " + counted(table.result, "overslag", "overslagen") + ".";
    else
        told += "Het contract ging " + std::to_string(-table.result) + " down.";
    return told;
}

std::string scoreInWords(const PlayedBoard& table)
{
    if (table.passedOut)
        return "0: een gepast spel levert geen punten op.";
    const bool vulnerable = vulnerableDeclarers(table);
    const ScoreParts parts = scoreOf(table.contract, table.result, vulnerable);
    const std::string when = std::string(" (") + (vulnerable ? "kwetsbaar" : "niet kwetsbaar") + ").";
    if (parts.undertricks > 0) {
        return withSign(parts.total()) + ": " + counted(-table.result, "slag", "slagen") + " down"
            + (table.contract.doubling == Doubling::None           ? ""
                    : table.contract.doubling == Doubling::Doubled ? ", gedoubleerd"
                                                                   : ", geredoubleerd")
            + when;
    }
    std::vector<std::string> made{std::to_string(parts.contractPoints) + " contractpunten"};
    if (parts.overtricks > 0)
        made.push_back(
            std::to_string(parts.overtricks) + " voor " + counted(table.result, "overslag", "overslagen"));
    if (parts.insult > 0) {
        made.push_back(std::to_string(parts.insult) + " voor "
            + (table.contract.doubling == Doubling::Doubled ? "gedoubleerd" : "geredoubleerd") + " gemaakt");
    }
    made.push_back(
        std::to_string(parts.partscoreOrGame) + (parts.game ? " manchepremie" : " deelscorepremie"));
    if (parts.slam > 0)
        made.push_back(std::to_string(parts.slam) + " slempremie");
    return withSign(parts.total()) + ": " + listed(made) + when;
}

bool enteredRight(const PlayedBoard& entered, const PlayedBoard& table)
{
    if (entered.board != table.board || entered.passedOut != table.passedOut)
        return false;
    if (table.passedOut)
        return true;
    return entered.pair == table.pair && entered.northSouth == table.northSouth
        && entered.contract == table.contract && entered.result == table.result;
}

std::string rightEntryInWords(const PlayedBoard& table)
{
    const std::string board = "De goede invoer: spel " + std::to_string(table.board) + ", ";
    if (table.passedOut)
        return board + "een van beide paren met zijn richting, en PAS. De score is " + scoreInWords(table);
    return board + "paar " + std::to_string(table.pair) + " " + directionInWords(table.northSouth) + ", "
        + entryInWords(false, table.contract, table.result) + ". De score is " + scoreInWords(table);
}

namespace {

/// What differs between an entry and the table, a sentence each, with who
/// entered it ("U", "Noord").
std::vector<std::string> differencesOf(
    const PlayedBoard& entered, const PlayedBoard& table, const std::string& who)
{
    std::vector<std::string> differences;
    if (entered.board != table.board) {
        differences.push_back(who + " voerde spel " + std::to_string(entered.board)
            + " in; aan tafel werd spel " + std::to_string(table.board) + " gespeeld.");
    }
    if (!table.passedOut && !entered.passedOut
        && (entered.pair != table.pair || entered.northSouth != table.northSouth)) {
        differences.push_back(who + " voerde paar " + std::to_string(entered.pair) + " "
            + directionInWords(entered.northSouth) + " in; aan tafel speelde paar "
            + std::to_string(table.pair) + " " + directionInWords(table.northSouth) + " het contract.");
    }
    const bool sameOutcome = entered.passedOut == table.passedOut
        && (table.passedOut || (entered.contract == table.contract && entered.result == table.result));
    if (!sameOutcome) {
        differences.push_back(who + " voerde "
            + entryInWords(entered.passedOut, entered.contract, entered.result) + " in; aan tafel "
            + outcomeInWords(table) + ".");
    }
    return differences;
}

std::string joined(const std::vector<std::string>& sentences)
{
    std::string text;
    for (const std::string& sentence : sentences)
        text += (text.empty() ? "" : " ") + sentence;
    return text;
}

} // namespace

std::string verdictOn(const PlayedBoard& entered, const PlayedBoard& table)
{
    if (enteredRight(entered, table))
        return "Goed! " + scoreInWords(table);
    return "Niet goed. " + joined(differencesOf(entered, table, "U"))
        + " Oost had bij de controle op NEE moeten drukken.\r\r" + rightEntryInWords(table)
        + "\r\rVoer dit spel opnieuw in.";
}

std::string eastsTaskInWords()
{
    return "Dit spel heeft Noord al ingevoerd. U bent Oost en controleert de invoer op het scherm: het "
           "spelnummer, het paar van de leider en zijn richting, het contract met een eventueel doublet, het "
           "resultaat en de score. Klopt alles, druk dan op 'JA'. Klopt er iets niet, druk dan op 'NEE'.";
}

std::string eastsVerdictOn(const PlayedBoard& byNorth, const PlayedBoard& table, bool eastAgreed)
{
    if (enteredRight(byNorth, table)) {
        if (eastAgreed) {
            return "Goed! De invoer klopte, en met 'JA' is het spel ingevoerd: de Telvora meldt INVOER "
                   "COMPLEET. De score is "
                + scoreInWords(table);
        }
        return "Niet goed. De invoer klopte wel: alles op het scherm kwam overeen met wat er aan tafel "
               "gebeurde. Met 'NEE' moet Noord het contract opnieuw invoeren, terwijl er niets mis was; druk "
               "bij een goede invoer op 'JA'.";
    }
    // Where the summary differs is for the user to find on the next try.
    return "Niet goed. De invoer klopte niet, en met 'JA' komt die fout in de uitslag.\r\rMet VERDER "
           "krijgt u dit spel opnieuw. Lees nog eens wat er aan tafel gebeurde en vergelijk het met het "
           "scherm: het spelnummer, het paar en zijn richting, het contract en het resultaat.";
}

std::string refusalInWords(const PlayedBoard& byNorth, const PlayedBoard& table)
{
    return "Goed gezien! De invoer klopte niet. " + joined(differencesOf(byNorth, table, "Noord"))
        + "\r\rNu bent u weer Noord en voert u de verbetering in. De Telvora wacht op het contract; is het "
          "paar of de richting fout, ga dan eerst met 'NEE' terug tot die invoer. Daarna controleert u als "
          "Oost opnieuw.";
}

std::string correctionVerdictOn(const PlayedBoard& corrected, const PlayedBoard& table, bool eastAgreed)
{
    if (enteredRight(corrected, table)) {
        if (eastAgreed) {
            return "Goed! Oost zag de fout, Noord verbeterde die, en met 'JA' is het spel goed ingevoerd. De "
                   "score is "
                + scoreInWords(table);
        }
        return "Niet goed. De verbetering klopte: met 'JA' was het spel goed ingevoerd.\r\r"
            + rightEntryInWords(table);
    }
    return "Niet goed. " + joined(differencesOf(corrected, table, "U"))
        + " Oost had bij de controle op NEE moeten drukken.\r\r" + rightEntryInWords(table);
}

std::string objectionInWords(const ScoreEntry& entry, const PracticeRound& round)
{
    using Objection = ScoreEntry::Objection;
    const std::string number = std::to_string(entry.objected());
    switch (entry.objection()) {
    case Objection::None: break;
    case Objection::BoardNotInRound:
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
            + " kan niet. Voer het niveau opnieuw in, of druk op 'PAS' als er niet geboden is.";
    case Objection::TricksRefused: {
        const int level = entry.typedLevel();
        if (entry.typedMark() == '+') {
            return "ONGELDIG! Met een contract op niveau " + std::to_string(level) + " zijn hoogstens "
                + counted(mostOvertricks(level), "overslag", "overslagen") + " mogelijk; " + number
                + " kan niet. Voer het aantal overslagen opnieuw in.";
        }
        return "ONGELDIG! Een contract op niveau " + std::to_string(level) + " kan hoogstens "
            + std::to_string(mostUndertricks(level)) + " down gaan; " + number
            + " kan niet. Voer het aantal slagen down opnieuw in.";
    }
    }
    return {};
}

std::string objectionPrompt(const ScoreEntry& entry, const PracticeRound& round)
{
    using Objection = ScoreEntry::Objection;
    switch (entry.objection()) {
    case Objection::None: break;
    case Objection::BoardNotInRound:
        if (boardOfRound(entry.objected(), round))
            return "Spel " + std::to_string(entry.objected())
                + " is al ingevoerd: voer het spelnummer van dit spel in";
        return "Voer een spelnummer van " + std::to_string(round.firstBoard()) + " tot en met "
            + std::to_string(round.lastBoard()) + " in";
    case Objection::PairNotAtTable:
        return "Voer paar " + std::to_string(round.northSouthPair) + " of "
            + std::to_string(round.eastWestPair) + " in, met de richting";
    case Objection::WrongDirection: return "CONTRAZIT: verbeter de richting met 'NEE'";
    case Objection::LevelRefused: return "Voer een niveau van 1 tot en met 7 in";
    case Objection::TricksRefused: return "Voer een kleiner aantal slagen in";
    }
    return {};
}

std::string keyMeaning(KeyCode key, const ScoreEntry& entry)
{
    using Awaiting = ScoreEntry::Awaiting;
    const Awaiting awaiting = entry.awaiting();
    if (digitOf(key)) {
        switch (awaiting) {
        case Awaiting::BoardNumber:
        case Awaiting::BoardConfirm: return "een cijfer van het spelnummer";
        case Awaiting::PairNumber:
        case Awaiting::Direction: return "een cijfer van het paarnummer";
        case Awaiting::Level: return "het niveau van het contract";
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
    case KeyCode::SansButton: return "het contract was " + strainInWords(*strainOf(key));
    case KeyCode::PassButton: return "er is niet geboden";
    case KeyCode::ContractButton: return "het contract is precies gemaakt";
    case KeyCode::PlusButton: return "het contract is gemaakt met overslagen";
    case KeyCode::MinusButton: return "het contract ging down";
    case KeyCode::DoubletButton: return "het contract was gedoubleerd";
    case KeyCode::RedoubletButton: return "het contract was geredoubleerd";
    case KeyCode::CancelButton: return "neem de laatste invoer terug, die klopt niet";
    case KeyCode::ConfirmButton:
        switch (awaiting) {
        case Awaiting::BoardConfirm: return "bevestig het spelnummer";
        case Awaiting::PairConfirm: return "bevestig paar en richting";
        case Awaiting::EastsAnswer: return "Oost keurt de invoer goed";
        default: return "bevestig contract en resultaat";
        }
    default: return {};
    }
}

std::string awaitedInWords(ScoreEntry::Awaiting awaiting)
{
    using Awaiting = ScoreEntry::Awaiting;
    switch (awaiting) {
    case Awaiting::Nothing: return "het einde van de melding op het scherm";
    case Awaiting::BoardNumber: return "het spelnummer";
    case Awaiting::BoardConfirm: return "'JA' (of nog een cijfer van het spelnummer)";
    case Awaiting::PairNumber: return "het paarnummer";
    case Awaiting::Direction: return "de richting: 'NZ' of 'OW'";
    case Awaiting::PairConfirm: return "'JA' om paar en richting te bevestigen";
    case Awaiting::Level:
        return "het niveau van het contract, 1 tot en met 7, of 'PAS' als er niet geboden is";
    case Awaiting::Strain: return "de kleur: klaveren, ruiten, harten, schoppen of sans atout";
    case Awaiting::Result:
        return "het resultaat: 'C' als het contract precies gemaakt is, '+' bij overslagen of '-' als het "
               "down ging (bij een doublet eerst 'D', bij een redoublet 'RD')";
    case Awaiting::Tricks: return "het aantal slagen";
    case Awaiting::ContractConfirm: return "'JA' om het contract en het resultaat te bevestigen";
    case Awaiting::EastsAnswer:
        return "het antwoord van Oost: 'JA' als de invoer klopt, 'NEE' als die niet klopt";
    }
    return {};
}

} // namespace telvora
