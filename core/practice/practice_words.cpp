/*
 * Builds the Dutch sentences of the practice, mostly by comparing an entered PlayedBoard with the
 * one played at the table. Small phrases for contract, direction and counts feed the sentences on
 * outcome, score and differences, and the verdicts put those together. enteredRight picks the
 * verdict, while differencesOf and summaryAgainstTable compare the same fields one by one, so the
 * three must change together. A result counts tricks from the contract: 0 is just made, 2 is two
 * overtricks, -1 is one down. Paragraphs are parted by "\r\r".
 */
#include "practice/practice_words.h"

#include <array>
#include <vector>

namespace telvora {

namespace {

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

/// What happened at the table, after "aan tafel": "werd 4 harten precies
/// gemaakt", "ging 3 schoppen 2 down", "werd het spel rondgepast".
std::string outcomeInWords(const PlayedBoard& table)
{
    // Answered before contract and result are read, since neither counts on a passed-out board.
    if (table.passedOut)
        return "werd het spel rondgepast";
    const std::string played = contractInWords(table.contract);
    if (table.result < 0)
        return "ging " + played + " " + std::to_string(-table.result) + " down";
    if (table.result == 0)
        return "werd " + played + " precies gemaakt";
    return "werd " + played + " gemaakt met " + countedInWords(table.result, "overslag", "overslagen");
}

std::string doublingInWords(Doubling doubling)
{
    switch (doubling) {
    // None gives an empty text. contractInWords and scoreInWords test for None themselves, so that
    // no loose space or comma is left before an empty word.
    case Doubling::None: break;
    case Doubling::Doubled: return "gedoubleerd";
    case Doubling::Redoubled: return "geredoubleerd";
    }
    return {};
}

} // namespace

std::string strainInWords(Strain strain)
{
    // The order must follow the values of Strain, which index this array; a sixth strain would
    // read past its end.
    constexpr std::array<const char*, 5> names{"klaveren", "ruiten", "harten", "schoppen", "sans atout"};
    return names[static_cast<std::size_t>(strain)];
}

std::string directionInWords(bool northSouth)
{
    return northSouth ? "Noord-Zuid" : "Oost-West";
}

std::string countedInWords(int count, const char* one, const char* more)
{
    // Only exactly 1 takes the singular. Callers turn undertricks positive first, so a result of
    // -1 becomes "1 slag".
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

std::string contractInWords(Contract contract)
{
    std::string words = std::to_string(contract.level) + " " + strainInWords(contract.strain);
    if (contract.doubling != Doubling::None)
        words += " " + doublingInWords(contract.doubling);
    return words;
}

// Says the result without a verb, so that it fits after "voerde" or "op het scherm staat";
// outcomeInWords words the same cases with a verb, to follow "aan tafel".
std::string resultInWords(bool passedOut, Contract contract, int result)
{
    if (passedOut)
        return "pas";
    const std::string played = contractInWords(contract);
    if (result == 0)
        return played + " precies";
    if (result > 0)
        return played + " met " + countedInWords(result, "overslag", "overslagen");
    return played + " " + std::to_string(-result) + " down";
}

std::string tableInWords(const PlayedBoard& table)
{
    const std::string board = "Spel " + std::to_string(table.board);
    if (table.passedOut)
        return board + " werd rondgepast: alle vier spelers hebben gepast.";
    std::string told = board + ": paar " + std::to_string(table.pair) + " zat "
        + directionInWords(table.northSouth) + " en speelde " + contractInWords(table.contract) + ". ";
    if (table.result == 0)
        told += "Het contract werd precies gemaakt.";
    else if (table.result > 0)
        told += "Het contract werd gemaakt met " + countedInWords(table.result, "overslag", "overslagen")
            + ".";
    else
        told += "Het contract ging " + std::to_string(-table.result) + " down.";
    return told;
}

// Scores the board twice, with the vulnerability as it is and turned round, and compares the two
// part by part. For 4 harten with 1 overtrick, not vulnerable, the game bonus is 300 against 500,
// so that part is marked "(niet kwetsbaar)"; the 30 for the overtrick is the same both ways and
// stays unmarked.
std::string scoreInWords(const PlayedBoard& table)
{
    if (table.passedOut)
        return "0: een rondgepast spel levert geen punten op.";
    // northSouth is the direction of the pair that played the contract, so with the board number
    // it settles the vulnerability.
    const bool vulnerable = declarersVulnerable(table.board, table.northSouth);
    const ScoreParts parts = scoreOf(table.contract, table.result, vulnerable);
    // Vulnerability is said only beside the parts it changes, and not at all
    // where the score is the same either way.
    const ScoreParts otherwise = scoreOf(table.contract, table.result, !vulnerable);
    const bool matters = parts.total() != otherwise.total();
    const auto when = [&](int part, int otherPart) {
        if (!matters || part == otherPart)
            return std::string();
        return std::string(vulnerable ? " (kwetsbaar)" : " (niet kwetsbaar)");
    };
    // A contract that went down has just this part to tell, so it returns before the parts of a
    // made one. 3 schoppen doubled, result -2, not vulnerable, reads "2 slagen down, gedoubleerd
    // (niet kwetsbaar)" after the total.
    if (parts.undertricks > 0) {
        const std::string doubled = table.contract.doubling == Doubling::None
            ? std::string()
            : ", " + doublingInWords(table.contract.doubling);
        return withSign(parts.total()) + ": " + countedInWords(-table.result, "slag", "slagen") + " down"
            + doubled + when(parts.undertricks, otherwise.undertricks) + ".";
    }
    std::vector<std::string> made{std::to_string(parts.contractPoints) + " contractpunten"};
    if (parts.overtricks > 0) {
        made.push_back(std::to_string(parts.overtricks) + " voor "
            + countedInWords(table.result, "overslag", "overslagen")
            + when(parts.overtricks, otherwise.overtricks));
    }
    // The bonus for making a doubled or redoubled contract. It takes no vulnerability note, as it
    // is the same either way.
    if (parts.insult > 0)
        made.push_back(
            std::to_string(parts.insult) + " voor " + doublingInWords(table.contract.doubling) + " gemaakt");
    // This premium and the contract points are listed for every made contract, so the list has at
    // least two parts; overtricks, insult and slam join in when they score.
    made.push_back(std::to_string(parts.partscoreOrGame) + (parts.game ? " manchepremie" : " deelscorepremie")
        + when(parts.partscoreOrGame, otherwise.partscoreOrGame));
    if (parts.slam > 0)
        made.push_back(std::to_string(parts.slam) + " slempremie" + when(parts.slam, otherwise.slam));
    return withSign(parts.total()) + ": " + listed(made) + ".";
}

bool enteredRight(const PlayedBoard& entered, const PlayedBoard& table)
{
    if (entered.board != table.board || entered.passedOut != table.passedOut)
        return false;
    // Pair, direction, contract and result are not compared on a passed-out board: PAS may be
    // entered for either pair, as rightEntryInWords also tells the user.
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
        + resultInWords(false, table.contract, table.result) + ". De score is " + scoreInWords(table);
}

namespace {

/// What differs between an entry and the table, a sentence each, with who
/// entered it ("U", "Noord").
std::vector<std::string> differencesOf(
    const PlayedBoard& entered, const PlayedBoard& table, const std::string& who)
{
    // The three checks stand apart, so one entry can give a sentence on the board, one on the pair
    // and one on the outcome. The list is empty exactly when enteredRight holds.
    std::vector<std::string> differences;
    if (entered.board != table.board) {
        differences.push_back(who + " voerde spel " + std::to_string(entered.board)
            + " in; aan tafel werd spel " + std::to_string(table.board) + " gespeeld.");
    }
    // With either side passed out there is no declaring pair to compare; if just one is, the
    // outcome check below reports it.
    if (!table.passedOut && !entered.passedOut
        && (entered.pair != table.pair || entered.northSouth != table.northSouth)) {
        differences.push_back(who + " voerde paar " + std::to_string(entered.pair) + " "
            + directionInWords(entered.northSouth) + " in; aan tafel speelde paar "
            + std::to_string(table.pair) + " " + directionInWords(table.northSouth) + " het contract.");
    }
    // Two passed-out boards have the same outcome, whatever their contract and result hold.
    const bool sameOutcome = entered.passedOut == table.passedOut
        && (table.passedOut || (entered.contract == table.contract && entered.result == table.result));
    // Table 4 harten with result -1, entered as just made: "U voerde 4 harten precies in; aan
    // tafel ging 4 harten 1 down."
    if (!sameOutcome) {
        differences.push_back(who + " voerde "
            + resultInWords(entered.passedOut, entered.contract, entered.result) + " in; aan tafel "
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

std::string summaryAgainstTable(const PlayedBoard& entered, const PlayedBoard& table)
{
    // Runs the checks of differencesOf, but words them as clauses without a capital or full stop,
    // to be joined by semicolons.
    std::vector<std::string> differences;
    const auto differ = [&](const std::string& shown, const std::string& played) {
        differences.push_back("op het scherm staat " + shown + ", aan tafel " + played);
    };
    if (entered.board != table.board)
        differ("spel " + std::to_string(entered.board),
            "werd spel " + std::to_string(table.board) + " gespeeld");
    if (!table.passedOut && !entered.passedOut
        && (entered.pair != table.pair || entered.northSouth != table.northSouth)) {
        differ("paar " + std::to_string(entered.pair) + " " + directionInWords(entered.northSouth),
            "speelde paar " + std::to_string(table.pair) + " " + directionInWords(table.northSouth)
                + " het contract");
    }
    // The contract alone where only it differs; else with the result.
    if (!table.passedOut && !entered.passedOut && entered.contract != table.contract
        && entered.result == table.result) {
        // The results are equal here, so naming them would only hide what differs.
        differ(contractInWords(entered.contract), "werd " + contractInWords(table.contract) + " gespeeld");
    } else if (entered.passedOut != table.passedOut
        || (!table.passedOut && (entered.contract != table.contract || entered.result != table.result))) {
        // Takes the remaining cases: one side passed out, or the result differs, with or without
        // the contract. 4 schoppen just made against 4 harten 1 down gives "op het scherm staat 4
        // schoppen precies, aan tafel ging 4 harten 1 down".
        differ(resultInWords(entered.passedOut, entered.contract, entered.result), outcomeInWords(table));
    }
    std::string text;
    for (const std::string& difference : differences)
        text += (text.empty() ? "" : "; ") + difference;
    return text;
}

std::string verdictOn(const PlayedBoard& entered, const PlayedBoard& table)
{
    if (enteredRight(entered, table))
        return "Goed! " + scoreInWords(table);
    // The differences come first, then what East should have done, then the right entry, each of
    // the last two paragraphs after an empty line.
    return "Niet goed. " + joined(differencesOf(entered, table, "U"))
        + " Oost had bij de controle op NEE moeten drukken.\r\r" + rightEntryInWords(table)
        + "\r\rVoer dit spel opnieuw in.";
}

// East is told to check the fields that enteredRight compares, and the score that follows from
// them.
std::string eastsTaskInWords()
{
    return "Dit spel heeft Noord al ingevoerd. U bent Oost en controleert de invoer op het scherm: het "
           "spelnummer, het paar van de leider en zijn richting, het contract met een eventueel doublet, het "
           "resultaat en de score. Klopt alles, druk dan op 'JA'. Klopt er iets niet, druk dan op 'NEE'.";
}

// Must not be called for a wrong entry that East refused: every wrong entry gets the text on a
// wrong 'JA' here, whatever eastAgreed says. That case belongs to refusalInWords.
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

// Call it only when enteredRight is false; for a right entry the differences would be empty while
// the text still calls it wrong.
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
        // The correction was right but refused, so the right entry is repeated to show what was on
        // the screen.
        return "Niet goed. De verbetering klopte: met 'JA' was het spel goed ingevoerd.\r\r"
            + rightEntryInWords(table);
    }
    // The user entered the correction as North, so the differences are told of "U", where
    // refusalInWords tells them of "Noord".
    return "Niet goed. " + joined(differencesOf(corrected, table, "U"))
        + " Oost had bij de controle op NEE moeten drukken.\r\r" + rightEntryInWords(table);
}

} // namespace telvora
