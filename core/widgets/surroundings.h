#pragma once

// Where the user meets the terminal: what they press its keys with, and where
// its picture stands. The desktop window puts the terminal to the right of
// the panes and is used with a mouse; the web page may stack the terminal
// above the panes (a phone held upright) and may be touched with a finger.
// Texts that point at the terminal or say how to press a key are worded for
// what the user has before them.

#include <cstdint>

namespace telvora {

enum class Pointer : std::uint8_t { Mouse, Finger };

/// Where the terminal stands, seen from the panes.
enum class TerminalPlace : std::uint8_t { Right, Above };

struct Surroundings {
    Pointer pointer = Pointer::Mouse;
    TerminalPlace terminal = TerminalPlace::Right;
    bool operator==(const Surroundings&) const = default;
};

} // namespace telvora
