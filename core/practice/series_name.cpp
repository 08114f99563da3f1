#include "practice/series_name.h"

#include <algorithm>
#include <random>

namespace telvora {

namespace {

/// The letter under each accented letter from U+00C0 to U+017F, in lower
/// case; '*' where it is two letters ("æ", "ß", "ĳ", "œ", "þ"), ' ' for
/// the two signs among them (× and ÷).
constexpr std::string_view latinBase = "aaaaaa*ceeeeiiii"
                                       "dnooooo ouuuuy**"
                                       "aaaaaa*ceeeeiiii"
                                       "dnooooo ouuuuy*y"
                                       "aaaaaaccccccccdd"
                                       "ddeeeeeeeeeegggg"
                                       "gggghhhhiiiiiiii"
                                       "ii**jjkkklllllll"
                                       "lllnnnnnnnnnoooo"
                                       "oo**rrrrrrssssss"
                                       "ssttttttuuuuuuuu"
                                       "uuuuwwyyyzzzzzzs";

constexpr char32_t firstAccented = 0xC0;
constexpr char32_t lastAccented = 0x17F;

std::string_view twoLetters(char32_t c)
{
    switch (c) {
    case 0xC6:
    case 0xE6: return "ae";
    case 0xDE:
    case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x132:
    case 0x133: return "ij";
    case 0x152:
    case 0x153: return "oe";
    default: return "";
    }
}

constexpr char32_t notLatin = 0xFFFD;

/// The character at the front of `text`, taken off it. Only characters of
/// one or two bytes can count: a byte of any other is taken alone, as a
/// character that does not count.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead >= 0xC2 && lead <= 0xDF && text.size() >= 2) {
        const auto next = static_cast<unsigned char>(text[1]);
        if ((next & 0xC0) == 0x80) {
            text.remove_prefix(2);
            return (static_cast<char32_t>(lead & 0x1F) << 6) | (next & 0x3F);
        }
    }
    text.remove_prefix(1);
    return lead < 0x80 ? lead : notLatin;
}

/// What `c` counts as in a series name: a letter or digit, two letters, or
/// nothing.
std::string_view counted(char32_t c, char& letter)
{
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        letter = static_cast<char>(c);
    else if (c >= 'A' && c <= 'Z')
        letter = static_cast<char>(c - 'A' + 'a');
    else if (c >= firstAccented && c <= lastAccented)
        letter = latinBase[c - firstAccented];
    else
        return {};
    if (letter == '*')
        return twoLetters(c);
    if (letter == ' ')
        return {};
    return {&letter, 1};
}

} // namespace

std::string seriesName(std::string_view asked)
{
    static_assert(latinBase.size() == lastAccented - firstAccented + 1);
    std::string name;
    while (!asked.empty() && name.size() < MaxSeriesLength) {
        char letter = 0;
        name += counted(takeCharacter(asked), letter);
    }
    name.resize(std::min(name.size(), MaxSeriesLength));
    return name;
}

std::string randomSeries()
{
    // No letters or digits that are easily taken for one another.
    constexpr std::string_view letters = "abcdefghjkmnpqrstuvwxyz23456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string series;
    for (int i = 0; i < 6; ++i)
        series += letters[pick(device)];
    return series;
}

} // namespace telvora
