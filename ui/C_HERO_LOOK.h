#pragma once
// The equipped look of a hero's base skeleton: each of the five worn parts (weapon, helmet,
// armour, gloves, boots) dresses its skeleton slots with the attachment "NN/<slot>", NN being
// the part's look number in two digits. The hub, the equipment screen and the character screen
// dress their heroes the same way.
#include <vector>

namespace eng { class SkeletonNode; }

namespace C_HERO_LOOK {

constexpr int kParts = 5;
// The skeleton slots part 0..4 dresses (empty for any other part); 26 slots in all.
const std::vector<const char*>& slotsOf(int part);
// Dresses every slot of the five parts with the hero's stored look numbers.
void dress(eng::SkeletonNode* skeleton, int hero);

}  // namespace C_HERO_LOOK
