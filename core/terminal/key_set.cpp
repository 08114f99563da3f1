/*
 * Keeps one fixed table of the terminal's keys and looks it up both ways, from code to row and
 * from typed character to code. The character search goes through the code lookup, so both rely on
 * the rows standing in KeyCode order.
 */
#include "terminal/key_set.h"

#include "terminal/screen_texts.h"

#include <array>

namespace telvora {

namespace {

// Row i describes code i + 1, so a row moved here gives keys another key's label and shortcut.
constexpr std::array<KeyInfo, LastKey> keys{{
    {"ClubButton", SuitSigns[0].data(), "Klaveren", "Klaveren", 'k'},
    {"DiamondButton", SuitSigns[1].data(), "Ruiten", "Ruiten", 'r'},
    {"HeartButton", SuitSigns[2].data(), "Harten", "Harten", 'h'},
    {"SpadeButton", SuitSigns[3].data(), "Schoppen", "Schoppen", 's'},
    {"SansButton", "SA", "Sans atout", "Sans atout", 'a'},
    {"OneButton", "1", "1", "1", '1'},
    {"TwoButton", "2", "2", "2", '2'},
    {"ThreeButton", "3", "3", "3", '3'},
    {"FourButton", "4", "4", "4", '4'},
    {"FiveButton", "5", "5", "5", '5'},
    {"SixButton", "6", "6", "6", '6'},
    {"SevenButton", "7", "7", "7", '7'},
    {"EightButton", "8", "8", "8", '8'},
    {"NineButton", "9", "9", "9", '9'},
    {"ZeroButton", "0", "0", "0", '0'},
    {"NZButton", "NZ", "Noord-Zuid", "Noord-Zuid", 'z'},
    {"OWButton", "OW", "Oost-West", "Oost-West", 'o'},
    {"PlusButton", "+", "+", "Plus", '+'},
    {"MinusButton", "-", "-", "Min", '-'},
    {"PassButton", "PAS", "Pas", "Pas", 'p'},
    {"ContractButton", "C", "Contract", "Contract", 'c'},
    {"DoubletButton", "D", "Doublet", "Doublet", 'd'},
    {"RedoubletButton", "RD", "Redoublet", "Redoublet", 'e'},
    {"ConfirmButton", "JA", "JA", "Bevestigen", 'j'},
    {"CancelButton", "NEE", "NEE", "Annuleren/corrigeren", 'n'},
}};

} // namespace

const KeyInfo& keyInfo(KeyCode key)
{
    // SansButton, code 5, reads row 4. Code 0 wraps to a huge index, for which at() throws.
    return keys.at(static_cast<std::size_t>(key) - 1);
}

std::optional<KeyCode> keyWithShortcut(char c)
{
    // Only A to Z are folded: 'K' finds ClubButton, while digits and signs stay as typed.
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    for (int code = FirstKey; code <= LastKey; ++code) {
        if (keyInfo(keyAt(code)).shortcut == lower)
            return keyAt(code);
    }
    return std::nullopt;
}

} // namespace telvora
