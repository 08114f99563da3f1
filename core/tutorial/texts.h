#pragma once

#include "widgets/surroundings.h"

#include <string>
#include <string_view>

// The tutorial's Dutch texts, in UTF-8 as written here; the script turns them
// into the terminal's Windows-1252 with toWindows1252(). A single "\r" breaks a
// line, "\r\r" separates paragraphs.
namespace telvora::texts {

/// Shown in the info box before the first step.
extern const std::string_view Welcome;
/// The welcome's sentence on how to press a key, as Welcome has it: with the mouse.
extern const std::string_view PressByClick;
/// That sentence for a screen that is touched with a finger.
extern const std::string_view PressByTap;
/// The welcome's paragraph on working without a mouse: the keyboard and a
/// screen reader. A finger on a touch screen needs no keys to type.
extern const std::string_view KeyboardUse;
/// The welcome for `pointer`: Welcome itself for a mouse; for a finger on a
/// touch screen, PressByTap in place of PressByClick and without KeyboardUse.
std::string welcome(Pointer pointer);
/// The maker's contact details, shown centred after the final text.
extern const std::string_view Contact;

/// How T1 points at the terminal, beside the panes (as T1 has it) and above them.
extern const std::string_view TerminalOnTheRight;
extern const std::string_view TerminalAbove;
/// T1 worded for where the terminal stands.
std::string t1(TerminalPlace terminal);

/// Information texts of the script's steps, for the red pane.
extern const std::string_view T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12;
extern const std::string_view T13, T14, T15, T16, T17, T18, T19, T20, T21, T22, T23, T24;
extern const std::string_view T25, T26, T27, T28, T29, T30, T31, T32, T33, T34, T35, T36;

} // namespace telvora::texts
