/*
 * Turns Windows-1252 bytes into Unicode text, one character for a byte, except that a CR LF pair
 * becomes one line feed.
 */
#include "text_area.h"

#include "widgets/windows1252.h"

namespace telvora::ui {

QString unicodeText(std::string_view windows1252, bool symbolFace)
{
    QString result;
    result.reserve(static_cast<qsizetype>(windows1252.size()));
    for (std::size_t i = 0; i < windows1252.size(); ++i) {
        const auto byte = static_cast<unsigned char>(windows1252[i]);
        // The four bytes a, CR, LF, b give three characters; a CR without LF is converted like
        // other bytes.
        if (byte == '\r' && i + 1 < windows1252.size() && windows1252[i + 1] == '\n') {
            result += QLatin1Char('\n');
            ++i;
            continue;
        }
        const char32_t code = symbolFace ? symbolFaceOf(byte) : unicodeOf(byte);
        result += QChar(static_cast<char16_t>(code));
    }
    return result;
}

} // namespace telvora::ui
