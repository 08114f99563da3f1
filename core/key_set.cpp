/*
 * Gives the fixed texts that belong to a key, from a table looked up by key code.
 */
#include "key_set.h"

#include <array>

namespace telvora {

namespace {

// The row at index n belongs to key code n + 1. Rows that change places give keys each other's
// texts, and the compiler does not notice.
constexpr std::array<KeyInfo, LastKey> keys{{
    {"ClubButton", "\u2663", "Klaveren"},
    {"DiamondButton", "\u2666", "Ruiten"},
    {"HeartButton", "\u2665", "Harten"},
    {"SpadeButton", "\u2660", "Schoppen"},
    {"SansButton", "SA", "Sans atout"},
    {"OneButton", "1", "1"},
    {"TwoButton", "2", "2"},
    {"ThreeButton", "3", "3"},
    {"FourButton", "4", "4"},
    {"FiveButton", "5", "5"},
    {"SixButton", "6", "6"},
    {"SevenButton", "7", "7"},
    {"EightButton", "8", "8"},
    {"NineButton", "9", "9"},
    {"ZeroButton", "0", "0"},
    {"NZButton", "NZ", "Noord-Zuid"},
    {"OWButton", "OW", "Oost-West"},
    {"PlusButton", "+", "Plus"},
    {"MinusButton", "-", "Min"},
    {"PassButton", "PAS", "Pas"},
    {"ContractButton", "C", "Contract"},
    {"DoubletButton", "D", "Doublet"},
    {"RedoubletButton", "RD", "Redoublet"},
    {"ConfirmButton", "JA", "Bevestigen"},
    {"CancelButton", "NEE", "Annuleren/corrigeren"},
}};

} // namespace

const KeyInfo& keyInfo(KeyCode key)
{
    // Code 0 wraps round to a huge index, so at() throws for it as for a code past the table.
    return keys.at(static_cast<std::size_t>(key) - 1);
}

} // namespace telvora
