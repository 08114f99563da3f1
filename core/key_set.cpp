#include "key_set.h"

#include <array>

namespace telvora {

namespace {

constexpr std::array<KeyInfo, LastKey> keys{{
    {"ClubButton", "\u2663", "Klaveren", 1, 1},
    {"DiamondButton", "\u2666", "Ruiten", 1, 2},
    {"HeartButton", "\u2665", "Harten", 1, 3},
    {"SpadeButton", "\u2660", "Schoppen", 1, 4},
    {"SansButton", "SA", "Sans atout", 1, 5},
    {"OneButton", "1", "1", 2, 1},
    {"TwoButton", "2", "2", 2, 2},
    {"ThreeButton", "3", "3", 2, 3},
    {"FourButton", "4", "4", 3, 1},
    {"FiveButton", "5", "5", 3, 2},
    {"SixButton", "6", "6", 3, 3},
    {"SevenButton", "7", "7", 4, 1},
    {"EightButton", "8", "8", 4, 2},
    {"NineButton", "9", "9", 4, 3},
    {"ZeroButton", "0", "0", 5, 2},
    {"NZButton", "NZ", "Noord-Zuid", 5, 1},
    {"OWButton", "OW", "Oost-West", 5, 3},
    {"PlusButton", "+", "Plus", 2, 4},
    {"MinusButton", "-", "Min", 2, 5},
    {"PassButton", "PAS", "Pas", 3, 4},
    {"ContractButton", "C", "Contract", 3, 5},
    {"DoubletButton", "D", "Doublet", 4, 5},
    {"RedoubletButton", "RD", "Redoublet", 4, 4},
    {"ConfirmButton", "JA", "Bevestigen", 5, 5},
    {"CancelButton", "NEE", "Annuleren/corrigeren", 5, 4},
}};

} // namespace

const KeyInfo& keyInfo(KeyCode key)
{
    return keys.at(static_cast<std::size_t>(key) - 1);
}

} // namespace telvora
