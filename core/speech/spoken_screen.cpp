#include "speech/spoken_screen.h"

#include "speech/voice_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace telvora {

namespace {

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isNumber(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), isDigit);
}

bool isDirection(std::string_view word)
{
    return word == "NZ" || word == "OW";
}

/// A word written in capitals, as the terminal writes its messages.
bool isShouted(std::string_view word)
{
    const auto letters = std::count_if(
        word.begin(), word.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    return letters >= 2 && std::none_of(word.begin(), word.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) != 0;
    });
}

std::string lowered(std::string_view word)
{
    std::string low(word);
    std::transform(low.begin(), low.end(), low.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return low;
}

/// The words of a line, a comma after a number set apart: "SPEL 2,6♣" is
/// "SPEL", "2,", "6♣", and so is "SPEL12,6♣" "SPEL", "12,", "6♣".
std::vector<std::string> wordsOf(const std::string& line)
{
    std::string spaced;
    for (const char c : line) {
        // A two-digit board follows SPEL without a blank: "SPEL13,4♥".
        if (isDigit(c) && spaced == "SPEL")
            spaced += ' ';
        spaced += c;
        if (c == ',')
            spaced += ' ';
    }
    // Split at blanks by hand: a string stream would bring the whole of
    // iostreams into the page's WebAssembly.
    std::vector<std::string> words;
    std::string word;
    for (const char c : spaced + ' ') {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

/// Builds the phrase of one line, word by word.
class Phrase {
public:
    void say(std::string_view words)
    {
        if (!text_.empty())
            text_ += ' ';
        text_ += words;
    }
    /// A pause before what comes next.
    void pause()
    {
        if (!text_.empty() && text_.back() != ',' && text_.back() != ':')
            text_ += ',';
    }
    bool lastWordIs(std::string_view word) const
    {
        return text_.size() >= word.size()
            && text_.compare(text_.size() - word.size(), word.size(), word) == 0
            && (text_.size() == word.size() || text_[text_.size() - word.size() - 1] == ' ');
    }
    bool endsInDigit() const { return !text_.empty() && isDigit(text_.back()); }
    std::string done()
    {
        // A label with nothing after it ("C+RES: ") is said without its colon.
        if (!text_.empty() && text_.back() == ':')
            text_.pop_back();
        return text_;
    }

private:
    std::string text_;
};

/// "+1" as "plus 1", "-" as "min"; nullopt-like "" for anything else.
std::string signedNumber(std::string_view word)
{
    if (word.empty() || (word[0] != '+' && word[0] != '-') || !(word.size() == 1 || isNumber(word.substr(1))))
        return {};
    std::string said = word[0] == '+' ? "plus" : "min";
    if (word.size() > 1)
        said += " " + std::string(word.substr(1));
    return said;
}

std::string spokenLine(const std::string& line)
{
    const std::vector<std::string> words = wordsOf(line);
    Phrase phrase;
    bool afterContract = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string_view word = words[i];
        const std::string_view next
            = i + 1 < words.size() ? std::string_view(words[i + 1]) : std::string_view();

        if (word == "C+RES:") {
            phrase.say("contract en resultaat:");
            continue;
        }
        if (word == "SPEL:" || word == "PAAR:") {
            phrase.say(lowered(word.substr(0, word.size() - 1)));
            continue;
        }
        // The round's seating: "NZ: 1   OW: 2".
        if (word.size() == 3 && word.back() == ':' && isDirection(word.substr(0, 2))) {
            if (phrase.endsInDigit())
                phrase.pause();
            phrase.say(spokenText(word.substr(0, 2)) + ": paar");
            continue;
        }
        // The round's boards: "1-4".
        if (const auto dash = word.find('-'); dash != std::string_view::npos && dash > 0
            && isNumber(word.substr(0, dash)) && isNumber(word.substr(dash + 1))) {
            phrase.say("spellen " + std::string(word.substr(0, dash)) + " tot en met "
                + std::string(word.substr(dash + 1)));
            continue;
        }
        // A contract: its level and its suit, "6♣" or "3SA", and what may
        // follow them without a blank, "3SA::-13".
        if (isDigit(word[0]) && !isNumber(word) && word.back() != ',') {
            const std::size_t level = word.find_first_not_of("0123456789");
            // The suit is "SA" or one sign, three bytes in UTF-8.
            const std::size_t suit
                = word.substr(level, 2) == "SA" ? 2 : std::min<std::size_t>(3, word.size() - level);
            phrase.say(
                std::string(word.substr(0, level)) + " " + lowered(spokenText(word.substr(level, suit))));
            afterContract = true;
            word.remove_prefix(level + suit);
            if (word.empty())
                continue;
        }
        // The doublet, written as one or two colons before the result.
        if (afterContract && word[0] == ':') {
            const std::size_t colons = word.find_first_not_of(':') == std::string_view::npos
                ? word.size()
                : word.find_first_not_of(':');
            phrase.say(colons >= 2 ? "geredoubleerd" : "gedoubleerd");
            word.remove_prefix(colons);
            if (word.empty())
                continue;
        }
        if (afterContract && word == "C") {
            phrase.pause();
            phrase.say("contract");
            continue;
        }
        // Undertricks as players say them everywhere: "3 schoppen 2 down".
        if (afterContract && word[0] == '-' && !signedNumber(word).empty()) {
            phrase.say(word.size() > 1 ? std::string(word.substr(1)) + " down" : std::string("down"));
            continue;
        }
        if (const std::string sign = signedNumber(word); !sign.empty()) {
            // The summary's score after the pair: "door 2 OW  +1090".
            if (phrase.lastWordIs("Noord-Zuid") || phrase.lastWordIs("Oost-West"))
                phrase.pause();
            phrase.say(sign);
            continue;
        }
        if (isNumber(word) && isDirection(next) && !phrase.lastWordIs("paar")) {
            phrase.say("paar " + std::string(word));
            continue;
        }
        if (isDirection(word)) {
            phrase.say(spokenText(word));
            continue;
        }
        if (isShouted(word)) {
            const std::string low = lowered(word);
            phrase.say(low == "oost" ? "Oost" : low);
            continue;
        }
        phrase.say(spokenText(word));
    }
    return phrase.done();
}

} // namespace

std::string spokenScreen(const std::array<std::string, 2>& lines)
{
    std::string spoken;
    for (const std::string& line : lines) {
        const std::string phrase = spokenLine(line);
        if (phrase.empty())
            continue;
        spoken += (spoken.empty() ? "" : "; ") + phrase;
    }
    return spoken;
}

} // namespace telvora
