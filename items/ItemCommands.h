#pragma once
// Harness commands of the items: "items" (the lists in memory, as the dump's "items" section)
// and "item_craft PART LEVEL GRADE" (makes an item through the crafting road, refused when the
// current hero's inventory has no free number).
void installItemCommands();
