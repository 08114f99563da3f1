#include "speech/voice_text.h"

#include "terminal/screen_texts.h"

#include <array>
#include <cctype>
#include <utility>

namespace telvora {

namespace {

/// Words as the terminal and the tutorial write them, and as they are said.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> words{{
    {"C+RES", "Contract en resultaat"},
    {"NZ", "Noord-Zuid"},
    {"OW", "Oost-West"},
    {"SA", "Sans atout"},
    {"RD", "Redoublet"},
    {"D", "Doublet"},
    {"C", "Contract"},
    {"PAS", "Pas"},
    {"+", "plus"},
    {"-", "min"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> suitSigns{{
    {SuitSigns[0], "klaveren"},
    {SuitSigns[1], "ruiten"},
    {SuitSigns[2], "harten"},
    {SuitSigns[3], "schoppen"},
}};

bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
}

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
}

/// A word may follow a number directly: the screen shows "3SA".
bool startsWord(std::string_view text, std::size_t at)
{
    return at == 0 || !isLetter(text[at - 1]);
}

bool endsWord(std::string_view text, std::size_t at)
{
    return at >= text.size() || !isWordCharacter(text[at]);
}

/// The abbreviation that stands as a word at `at`, the longest one first.
const std::pair<std::string_view, std::string_view>* wordAt(std::string_view text, std::size_t at)
{
    for (const auto& word : words) {
        const std::string_view written = word.first;
        if (text.substr(at, written.size()) != written)
            continue;
        const bool sign = written == "+" || written == "-";
        // A sign is a word before a number ("+1", "-100"); a range such as
        // "1-4" keeps its dash.
        if (sign ? (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))
                && (at == 0 || !isWordCharacter(text[at - 1])))
                 : (startsWord(text, at) && endsWord(text, at + written.size())))
            return &word;
    }
    return nullptr;
}

} // namespace

std::string spokenText(std::string_view text)
{
    std::string spoken;
    spoken.reserve(text.size() + text.size() / 4);
    for (std::size_t at = 0; at < text.size();) {
        // A key's name in quotes is said without them.
        if (text[at] == '\'') {
            const std::size_t close = text.find('\'', at + 1);
            if (close != std::string_view::npos && close - at <= 6 && close > at + 1
                && text.substr(at + 1, close - at - 1).find(' ') == std::string_view::npos) {
                spoken += spokenText(text.substr(at + 1, close - at - 1));
                at = close + 1;
                continue;
            }
        }
        if (const auto* word = wordAt(text, at)) {
            if (!spoken.empty() && std::isdigit(static_cast<unsigned char>(spoken.back())))
                spoken += ' ';
            spoken += word->second;
            if (word->first == "+" || word->first == "-")
                spoken += ' ';
            at += word->first.size();
            continue;
        }
        bool suit = false;
        for (const auto& [sign, name] : suitSigns) {
            if (text.substr(at, sign.size()) == sign) {
                // Set apart from a level before it: "4♥" is "4 harten".
                if (!spoken.empty() && spoken.back() != ' ')
                    spoken += ' ';
                spoken += name;
                at += sign.size();
                suit = true;
                break;
            }
        }
        if (!suit)
            spoken += text[at++];
    }
    return spoken;
}

} // namespace telvora
