/*
 * Converts text both ways between UTF-8 and the one-byte Windows-1252 code. Going in, each UTF-8
 * sequence is decoded to a code point and then encoded as one byte; going out, each byte is
 * widened to a code point and written as UTF-8. Both directions share the table of codes 0x80 to
 * 0x9F, so a change there affects them together.
 */
#include "widgets/windows1252.h"

#include <algorithm>
#include <array>

namespace telvora {

namespace {

// Codes 0x80 to 0x9F, where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> high{
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

char encode(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position in the table is the offset from 0x80: U+2019 stands at index 18 and becomes
    // 0x92.
    const auto found = std::find(high.begin(), high.end(), c);
    if (found != high.end())
        return static_cast<char>(0x80 + (found - high.begin()));
    // U+FFFD from decodeUtf8 is not in the table either, so malformed input ends up here too.
    return '?';
}

/// Decodes one UTF-8 sequence starting at `i` and moves `i` past it.
char32_t decodeUtf8(std::string_view s, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? lead & 0x07U : extra == 2 ? lead & 0x0FU : extra == 1 ? lead & 0x1FU : lead;
    // A lone continuation byte, 0x80 to 0xBF, cannot start a sequence; it is already consumed, so
    // the caller moves on.
    if (lead >= 0x80 && extra == 0)
        return U'\uFFFD';
    for (; extra > 0; --extra) {
        // A byte that does not continue the sequence stays unread and decoding resumes at it: C3
        // 41 gives "?A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0U) != 0x80U)
            return U'\uFFFD';
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3FU);
    }
    return c;
}

} // namespace

std::string toWindows1252(std::string_view utf8)
{
    std::string result;
    result.reserve(utf8.size());
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    for (std::size_t i = 0; i < utf8.size();) {
        // ASCII, most of every text, reads the same in both: taken as a run.
        const auto run = std::find_if_not(utf8.begin() + static_cast<std::ptrdiff_t>(i), utf8.end(), isAscii);
        const auto end = static_cast<std::size_t>(run - utf8.begin());
        result.append(utf8.substr(i, end - i));
        i = end;
        // The run may have reached the end of the text, and decodeUtf8 needs a byte to read.
        if (i < utf8.size())
            result += encode(decodeUtf8(utf8, i));
    }
    return result;
}

char32_t unicodeOf(unsigned char windows1252)
{
    if (windows1252 >= 0x80 && windows1252 < 0xA0)
        return high[windows1252 - 0x80];
    return windows1252;
}

char32_t symbolFaceOf(unsigned char code)
{
    constexpr unsigned char firstSuit = 167;
    constexpr std::array<char32_t, 4> suits{U'\u2663', U'\u2666', U'\u2665', U'\u2660'};
    if (code >= firstSuit && code < firstSuit + suits.size())
        return suits[code - firstSuit];
    return unicodeOf(code);
}

std::string toUtf8(std::string_view windows1252, bool symbolFace)
{
    std::string result;
    result.reserve(windows1252.size());
    for (const char byte : windows1252) {
        const auto code = static_cast<unsigned char>(byte);
        const char32_t c = symbolFace ? symbolFaceOf(code) : unicodeOf(code);
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else if (c < 0x800) {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes are enough: the highest code point either table yields is U+2666.
            result += static_cast<char>(0xE0 | (c >> 12));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

} // namespace telvora
