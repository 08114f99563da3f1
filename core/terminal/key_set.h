#pragma once

#include "bridge/scoring.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace telvora {

/// One key of the terminal. The codes are fixed (they are not in keypad
/// order) because every step of the script names its keys by them.
enum class KeyCode : std::uint8_t {
    ClubButton = 1,
    DiamondButton,
    HeartButton,
    SpadeButton,
    SansButton,
    OneButton,
    TwoButton,
    ThreeButton,
    FourButton,
    FiveButton,
    SixButton,
    SevenButton,
    EightButton,
    NineButton,
    ZeroButton,
    NZButton,
    OWButton,
    PlusButton,
    MinusButton,
    PassButton,
    ContractButton,
    DoubletButton,
    RedoubletButton,
    ConfirmButton,
    CancelButton,
};

inline constexpr int FirstKey = 1;
inline constexpr int LastKey = 25;

/// The key of a digit, 0 to 9.
constexpr KeyCode digitKey(int digit)
{
    return digit == 0 ? KeyCode::ZeroButton
                      : static_cast<KeyCode>(static_cast<int>(KeyCode::OneButton) + digit - 1);
}

/// The digit a key enters, if it is one of the ten.
constexpr std::optional<int> digitOf(KeyCode key)
{
    for (int digit = 0; digit <= 9; ++digit) {
        if (digitKey(digit) == key)
            return digit;
    }
    return std::nullopt;
}

/// The key of each strain, in the order of `Strain`: the four suits from
/// clubs to spades, then sans atout.
inline constexpr std::array<KeyCode, 5> StrainKeys{KeyCode::ClubButton, KeyCode::DiamondButton,
    KeyCode::HeartButton, KeyCode::SpadeButton, KeyCode::SansButton};

/// The key that enters `strain`.
constexpr KeyCode strainKey(Strain strain)
{
    return StrainKeys.at(static_cast<std::size_t>(strain));
}

/// The strain a key enters, if it is one of the five.
constexpr std::optional<Strain> strainOf(KeyCode key)
{
    for (std::size_t strain = 0; strain < StrainKeys.size(); ++strain) {
        if (StrainKeys.at(strain) == key)
            return static_cast<Strain>(strain);
    }
    return std::nullopt;
}

/// The keys a step enables and flashes. Bit 0 shows the VERDER button,
/// bits 1 to 25 are the keys by their code.
class KeySet {
public:
    constexpr KeySet() = default;
    constexpr explicit KeySet(std::uint32_t bits)
        : bits_(bits)
    {
    }
    constexpr KeySet(KeyCode key)
        : bits_(std::uint32_t{1} << static_cast<int>(key))
    {
    }

    constexpr bool contains(KeyCode key) const { return (bits_ & KeySet(key).bits_) != 0; }
    constexpr bool showsVerder() const { return (bits_ & 1U) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr std::uint32_t bits() const { return bits_; }

    constexpr KeySet operator|(KeySet other) const { return KeySet(bits_ | other.bits_); }
    constexpr KeySet without(KeySet other) const { return KeySet(bits_ & ~other.bits_); }
    constexpr bool operator==(const KeySet&) const = default;

private:
    std::uint32_t bits_ = 0;
};

/// The VERDER push button beside the panes, as member of a step's keys.
inline constexpr KeySet VerderButton{0x1};
/// The ten digit keys, 1 to 9 and 0.
inline constexpr KeySet NumberKeys{0xFFC0};
/// NZ and OW.
inline constexpr KeySet DirectionKeys{0x30000};
/// All 25 keys, without VERDER.
inline constexpr KeySet AllKeys{0x3FFFFFE};

/// How a key region draws itself: nothing, or a red square XORed over the key.
enum class PenMode : std::uint8_t { Nop, Xor };

/// One flash step of a highlighted key: lit becomes plain, anything else lit.
constexpr PenMode Flash(PenMode mode)
{
    return mode == PenMode::Xor ? PenMode::Nop : PenMode::Xor;
}

/// The key with code `code`, 1 to 25.
constexpr KeyCode keyAt(int code)
{
    return static_cast<KeyCode>(code);
}

/// What the terminal's key shows, what it is called and what its tooltip says.
struct KeyInfo {
    const char* name;   ///< the region's name, also its objectName in the window
    const char* label;  ///< as printed on the key (UTF-8)
    const char* spoken; ///< its name for a screen reader: its label as spokenText says it
    const char* hint;   ///< tooltip text, also the accessible description
    char shortcut;      ///< the character on a computer keyboard that presses it
};

/// The key's name, label and hint.
const KeyInfo& keyInfo(KeyCode key);

/// The key that the keyboard character `c` presses (letters in either case).
std::optional<KeyCode> keyWithShortcut(char c);

} // namespace telvora
