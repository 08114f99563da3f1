#pragma once

#include "tutorial/event.h"

#include <string>
#include <vector>

namespace telvora::testing {

/// Where `steps` lacks the shape that the JA and NEE rules take for
/// granted, one message per fault naming the step. The rules look a fixed
/// number of slots back and jump a fixed number, so a step inserted in the
/// wrong place would silently send the user to the wrong step:
///
/// - JA right after a direction entry, while the last pair entry names the
///   table's pairs, sends an unknown pair back to the slot before that pair
///   entry: the pair entry must be two slots back.
/// - JA after a direction entry that names the North-South pair skips the
///   next slot for a pair seated right: that slot must be the timed
///   wrong-direction message.
/// - NEE at a contract entry whose slot three back has a parameter returns
///   there: that slot must be the checked direction entry.
/// - A pair or direction entry that names pairs to check is followed by the
///   steps its checks act on.
std::vector<std::string> ruleShapeFaults(const script& steps);

} // namespace telvora::testing
