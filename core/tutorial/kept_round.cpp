/*
 * Writes a tutorial round as one line of text and reads it back. text takes each input's letter
 * straight from the enum, and fromText undoes that word by word through inputIn and numberIn.
 * Reading is strict: one bad word, number or blank refuses the whole record, so a caller gets a
 * complete round or nothing.
 */
#include "tutorial/kept_round.h"

#include "terminal/key_set.h"
#include "widgets/widgets.h"

#include <charconv>

namespace telvora {

namespace {

std::optional<int> numberIn(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit without reporting an error, so "4x"
    // would pass as 4 if the end were not compared. A number too large for int comes back as an
    // error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<KeptRound::Input> inputIn(std::string_view word)
{
    using Kind = KeptRound::Input::Kind;
    if (word.empty())
        return std::nullopt;
    if (word == "o")
        return KeptRound::Input{Kind::BoxButton};
    if (word == "v")
        return KeptRound::Input{Kind::Verder};
    // "o" and "v" carry no number and must be taken before this. A lone "k" leaves an empty text
    // here and is refused.
    const std::optional<int> number = numberIn(word.substr(1));
    if (!number)
        return std::nullopt;
    if (word.front() == 'k' && *number >= FirstKey && *number <= LastKey)
        return KeptRound::Input{Kind::Key, *number};
    if (word.front() == 't' && *number >= 0 && *number < static_cast<int>(AllTimers.size()))
        return KeptRound::Input{Kind::Tick, *number};
    return std::nullopt;
}

} // namespace

std::string KeptRound::text() const
{
    std::string kept = std::to_string(step) + ":";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i > 0)
            kept += ' ';
        // The enum's value is the letter itself, so changing one makes records already kept
        // unreadable.
        kept += static_cast<char>(inputs[i].kind);
        if (inputs[i].kind == Input::Kind::Key || inputs[i].kind == Input::Kind::Tick)
            kept += std::to_string(inputs[i].number);
    }
    return kept;
}

std::optional<KeptRound> KeptRound::fromText(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    KeptRound round;
    const std::optional<int> step = numberIn(text.substr(0, colon));
    if (!step || *step < 1)
        return std::nullopt;
    round.step = *step;
    std::string_view rest = text.substr(colon + 1);
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::optional<Input> input = inputIn(rest.substr(0, blank));
        // Tested before the input is added: 5000 inputs pass, and one more refuses the record.
        if (!input || round.inputs.size() == MaxInputs)
            return std::nullopt;
        round.inputs.push_back(*input);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        // A blank at the end, or two together, is no record the core writes.
        if (blank != std::string_view::npos && (rest.empty() || rest.front() == ' '))
            return std::nullopt;
    }
    // "2:" never enters the loop and ends here.
    if (round.inputs.empty())
        return std::nullopt;
    return round;
}

} // namespace telvora
