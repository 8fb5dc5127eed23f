#pragma once
// The draw screens over the screens' hub-like scene, with the item, rune and cell managers and a
// pinned random sequence; the hub layer is registered so closing can show it again. Helpers set
// the room (free record numbers), the currencies and the guide quest a test needs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "core/C_JSON_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE.h"
#include "items/C_STONE_MGR.h"
#include "screens/craft/PopupItemGacha.h"
#include "screens/craft/PopupItemGachaAni.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "tests/support/SavedFiles.h"

namespace draw_test {

class DrawFixture : public screens_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        C_ITEM_MGR::init();
        C_STONE_MGR::init();
        C_INVENTORY_MGR::init();
        // The hub's own layer, which the draw shop hides and its way out shows again (the popups
        // themselves go on the main scene layer).
        lobby = eng::Layer::create();
        scene->addChild(lobby);
        mgr->setLobbyLayer(lobby);
        eng::lockRandomSeed(7);
    }
    void TearDown() override {
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        ScreenFixture::TearDown();
        C_INVENTORY_MGR::release();
        C_STONE_MGR::release();
        C_ITEM_MGR::release();
        C_COSTUME_MGR::release();
        C_SPINE_MGR::release();
    }

    // The draw shop as the hub opens it.
    PopupItemGacha* openShop() {
        auto* shop = dynamic_cast<PopupItemGacha*>(mgr->createPopup(C_POPUP_MGR::POPUP_ITEM_GACHA));
        if (shop) shop->showPopup(dm->getMainSceneLayer());
        return shop;
    }
    // The draw result popup over the stored request, as the draw shop opens it.
    PopupItemGachaAni* openDraw(int kind, int grade, int count) {
        dm->setGachaType(kind);
        dm->setGachaGradeType(grade);
        dm->setGachaValueType(count);
        auto* p = dynamic_cast<PopupItemGachaAni*>(mgr->createPopup(C_POPUP_MGR::POPUP_ITEM_GACHA_ANI));
        if (p) p->showPopup(dm->getMainSceneLayer());
        return p;
    }
    // The newest draw result popup on the stack, or null.
    PopupItemGachaAni* drawOnTop() const {
        return mgr->getPopupNowCount() ? dynamic_cast<PopupItemGachaAni*>(mgr->getPopupList().back()) : nullptr;
    }

    // Leaves exactly `free` record numbers of the current hero's equipment free. The taken numbers
    // hold no item the lists can load, as after a screen emptied its list.
    void setItemRoom(int free) {
        C_JSON_MGR* j = C_JSON_MGR::getInstance();
        const int hero = dm->getCharacterType(), size = dm->getInventoryMax(hero);
        for (int n = 1; n <= size; ++n) {
            const std::string k = C_ITEM::recordKey(hero, n);
            if (n <= size - free) j->setIntegerForKey(k.c_str(), 1, false);
            else j->setRemoveForKey(k.c_str(), false);
        }
    }
    void setRuneRoom(int free) {
        C_JSON_MGR* j = C_JSON_MGR::getInstance();
        const int size = dm->getStoneInventoryMax();
        for (int n = 1; n <= size; ++n) {
            const std::string k = C_STONE::recordKey(n);
            if (n <= size - free) j->setIntegerForKey(k.c_str(), 1, false);
            else j->setRemoveForKey(k.c_str(), false);
        }
    }
    void setDia(double n) {
        dm->minDia(dm->getDia(), false);
        dm->addDia(n, false);
    }
    // Key counts as a loaded save holds them (the adders cap at 99; a save may hold more).
    void setKeys(int silver, int gold) {
        C_JSON_MGR* j = C_JSON_MGR::getInstance();
        j->setIntegerForKey("key_silver_value", silver, false);
        j->setIntegerForKey("key_gold_value", gold, false);
        dm->initKeySilver();
        dm->initKeyGold();
    }
    // Makes guide quest n the current one with its reward not taken.
    void setGuideQuest(int n) {
        dm->setQuest_Tutorial_AchieveNum(n - dm->getQuest_Tutorial_AchieveNum());
        dm->setIsReward_Quest_Tutorial(n, false);
    }
    // A finger tap on the middle of a widget.
    static void tap(const eng::Node* w) {
        ASSERT_NE(w, nullptr);
        tapNode(w);
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        if (C_SIMPLEPOP_MGR* t = C_SIMPLEPOP_MGR::getInstance())
            for (C_SimplePop_Slot* s : t->getSlotList()) out.push_back(s->getLabel() ? s->getLabel()->getString() : "");
        return out;
    }
    std::string lastToast() const {
        const auto t = toasts();
        return t.empty() ? "" : t.back();
    }
    // The save file as it is on disk.
    static Json::Value onDisk() {
        testing_support::waitForSaves();
        std::ifstream in(eng::FileUtils::getInstance()->getWritablePath() + "user_data.json", std::ios::binary);
        Json::Value v;
        Json::Reader().parse(in, v);
        return v;
    }

    eng::Layer* lobby = nullptr;
};

}  // namespace draw_test
