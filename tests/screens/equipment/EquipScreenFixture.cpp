/*
 * Lists the grid's item numbers in slot order and counts same-named nodes in a tree, for tests to
 * compare.
 */
#include "tests/screens/equipment/EquipScreenFixture.h"

#include "items/C_INVENTORY_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"

namespace screens_test {

std::vector<int> EquipScreenFixture::gridOrder() const {
    std::vector<int> out;
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance();
    // Without a manager the list is empty, and null slots leave no gap in it.
    for (int i = 0; inv && i < inv->getSlotCount(); ++i)
        if (C_Inventory_Slot* c = inv->getSlot(i)) out.push_back(c->getItemUniqueNum());
    return out;
}

int EquipScreenFixture::countNamed(eng::Node* root, const std::string& name) const {
    if (!root) return 0;
    int n = root->getName() == name;
    for (eng::Node* c : root->getChildren()) n += countNamed(c, name);
    return n;
}

}  // namespace screens_test
