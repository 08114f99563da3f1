#pragma once

#include <string>
#include <string_view>

namespace telvora {

/// The core's 8-bit text for a UTF-8 text. Every character of the tutorial's
/// texts exists in Windows-1252; any other becomes "?" so that a slip shows on
/// screen instead of corrupting the text around it.
std::string toWindows1252(std::string_view utf8);

/// The Unicode character of one Windows-1252 byte. The five codes that the
/// code page leaves undefined map to themselves.
char32_t unicodeOf(unsigned char windows1252);

/// The Unicode character of one byte in the "Symbol" face as the screen uses
/// it: codes 167 to 170 are the suit signs (clubs, diamonds, hearts, spades),
/// every other byte reads as Windows-1252.
char32_t symbolFaceOf(unsigned char code);

/// A Windows-1252 text in UTF-8; with `symbolFace`, codes 167 to 170 as the
/// suit signs.
std::string toUtf8(std::string_view windows1252, bool symbolFace = false);

} // namespace telvora
