#pragma once
// The equipment screen opened through the factory over the main scene layer, with a hub layer
// the factory hides, and children that report tags to it.
#include "screens/equipment/PopupEquip.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {

class EquipScreenFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        lobby = eng::Layer::create();
        scene->addChild(lobby);
        C_POPUP_MGR::getInstance()->setLobbyLayer(lobby);
        standIn(C_POPUP_MGR::POPUP_EQUIP_ITEM);
    }
    PopupEquip* open() {
        screen = dynamic_cast<PopupEquip*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_EQUIP));
        if (screen) screen->showPopup(mainLayer);
        step(1);
        return screen;
    }
    // A detail child on the stack that reports `tag` to the screen (which deletes it).
    StandInPopup* report(int tag) {
        auto* child = dynamic_cast<StandInPopup*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_EQUIP_ITEM));
        child->showPopup(bgLayer);
        C_POPUP_OWNER::bindResult(child, screen);
        child->report(tag);
        return child;
    }
    void select(const C_ITEM* item) { im->setSelectItemNum(item->nUniqueNum); }
    bool onStack(int value) const {
        for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
            if (p->getPopIndex() == value) return true;
        return false;
    }
    // The unique numbers of the grid's cells in the order they are placed.
    std::vector<int> gridOrder() const;
    int countNamed(eng::Node* root, const std::string& name) const;
    const Json::Value record(int itemNum) const { return savedFile()[C_ITEM::recordKey(0, itemNum)]; }

    PopupEquip* screen = nullptr;
    eng::Layer* lobby = nullptr;
};

}  // namespace screens_test
