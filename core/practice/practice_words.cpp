#include "practice/practice_words.h"

#include <array>
#include <vector>

namespace telvora {

namespace {

std::string strainInWords(Strain strain)
{
    constexpr std::array<const char*, 5> names{"klaveren", "ruiten", "harten", "schoppen", "sans atout"};
    return names[static_cast<std::size_t>(strain)];
}

std::string direction(bool northSouth)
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


/// An entry's result as its keys say it: "4 harten plus 1", "3 schoppen min
/// 2", "4 harten precies", "pas".
std::string entryInWords(bool passedOut, Contract contract, int result)
{
    if (passedOut)
        return "pas";
    const std::string played = contractInWords(contract);
    if (result == 0)
        return played + " precies";
    return played + (result > 0 ? " plus " : " min ") + std::to_string(std::abs(result));
}

/// What happened at the table, after "aan tafel": "werd 4 harten precies
/// gemaakt", "ging 3 schoppen 2 down", "werd er gepast".
std::string outcomeInWords(const TableResult& table)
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

bool vulnerableDeclarers(const TableResult& table)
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

std::string tableInWords(const TableResult& table)
{
    const std::string board = "Spel " + std::to_string(table.board) + ": ";
    if (table.passedOut)
        return board + "alle vier spelers hebben gepast.";
    std::string told = board + "paar " + std::to_string(table.declarerPair) + " zat "
        + direction(table.northSouth) + " en speelde " + contractInWords(table.contract) + ". ";
    if (table.result == 0)
        told += "Het contract werd precies gemaakt.";
    else if (table.result > 0)
        told += "Het contract werd gemaakt met " + counted(table.result, "overslag", "overslagen") + ".";
    else
        told += "Het contract ging " + std::to_string(-table.result) + " down.";
    return told;
}

std::string scoreInWords(const TableResult& table)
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

bool enteredRight(const EnteredBoard& entered, const TableResult& table)
{
    if (entered.board != table.board || entered.passedOut != table.passedOut)
        return false;
    if (table.passedOut)
        return true;
    return entered.pair == table.declarerPair && entered.northSouth == table.northSouth
        && entered.contract == table.contract && entered.result == table.result;
}

std::string verdictOn(const EnteredBoard& entered, const TableResult& table)
{
    if (enteredRight(entered, table))
        return "Goed! " + scoreInWords(table);
    std::vector<std::string> differences;
    if (entered.board != table.board) {
        differences.push_back("U voerde spel " + std::to_string(entered.board) + " in; aan tafel werd spel "
            + std::to_string(table.board) + " gespeeld.");
    }
    if (!table.passedOut && !entered.passedOut
        && (entered.pair != table.declarerPair || entered.northSouth != table.northSouth)) {
        differences.push_back("U voerde paar " + std::to_string(entered.pair) + " "
            + direction(entered.northSouth) + " in; aan tafel speelde paar "
            + std::to_string(table.declarerPair) + " " + direction(table.northSouth) + " het contract.");
    }
    const bool sameOutcome = entered.passedOut == table.passedOut
        && (table.passedOut || (entered.contract == table.contract && entered.result == table.result));
    if (!sameOutcome) {
        differences.push_back("U voerde " + entryInWords(entered.passedOut, entered.contract, entered.result)
            + " in; aan tafel " + outcomeInWords(table) + ".");
    }
    std::string verdict = "Niet goed. ";
    for (const std::string& difference : differences)
        verdict += difference + " ";
    return verdict + "Oost had bij de controle op NEE moeten drukken. Voer dit spel opnieuw in.";
}

} // namespace telvora
