#pragma once

// How long the window takes from a press to its painted answer, for the
// presses that change the most: the JA that completes a practice board and
// VERDER after it, each against a window whose one label a click changes.

namespace telvora::ui::test {

/// Practises `boards` boards in the program's window, timing every JA that
/// completes one and every VERDER, each to its painted answer, and the same
/// number of clicks in the one-label window; prints the medians and 95th
/// percentiles. False if the practice does not go as it should.
bool timePresses(int boards);

} // namespace telvora::ui::test
