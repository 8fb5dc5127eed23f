#pragma once
// The shop over a scene with the stores, the tables and texts, the item manager and a recording
// HTTP stand-in; a hub layer is registered so closing can show it again.
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/input/InputInjector.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/visuals/Label.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/shop/PopupShop.h"
#include "tests/ui/UiFixture.h"
#include "ui/C_Button.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace shop_test {

class ShopFixture : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        static bool tablesLoaded = false;
        if (!tablesLoaded) C_XML_MGR::init()->loadXmlDataAll();
        tablesLoaded = true;
        C_TEXT_MGR::init()->loadTextDataAll(2);
        eng::HttpClient::destroyInstance();
        fake = std::make_shared<eng::FakeTransport>();
        fake->setDefault(eng::FakeTransport::reply(200, "ok"));
        eng::HttpClient::setDefaultTransport(fake);
        dm = C_DATA_MANAGER::getInstance();
        dm->initDataAll();
        C_ITEM_MGR::init();
        dm->setServerTime(1767225600);
        dm->setIsServerConnect(true);
        hub = eng::Layer::create();
        scene->addChild(hub);
        mgr->setLobbyLayer(hub);
        dm->setMainSceneLayer(scene);
        // The reward list would cover the cells after every grant; the cells' own tests look at
        // the reward cells, so the list stays closed here.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_REWARD, [] { return static_cast<Custom_Pop*>(nullptr); });
    }
    void TearDown() override {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_REWARD, nullptr);
        C_REWARD_MGR::release();
        C_SIMPLEPOP_MGR::release();
        C_ITEM_MGR::release();
        UiFixture::TearDown();
        C_TEXT_MGR::release();
        C_SERVER_DATA_MANAGER::release();
        eng::HttpClient::setDefaultTransport(nullptr);
    }
    // The shop as a caller opens it.
    PopupShop* openShop(int tab = 0) {
        auto* shop = dynamic_cast<PopupShop*>(mgr->createPopup(C_POPUP_MGR::POPUP_SHOP));
        if (!shop) return nullptr;
        shop->showPopup(dm->getMainSceneLayer());
        shop->setTab(tab);
        return shop;
    }
    // A finger tap on the middle of a widget.
    static void tap(eng::Node* w) {
        ASSERT_NE(w, nullptr);
        const eng::Size s = w->getContentSize();
        eng::InputInjector::tap(w->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    // The newest popup when it is a message box (a confirmation).
    C_MESSAGE_BOX* confirmation() const {
        return mgr->getPopupNowCount() ? dynamic_cast<C_MESSAGE_BOX*>(mgr->getPopupList().back()) : nullptr;
    }
    // Presses the confirmation's button that carries `tag`.
    void press(C_MESSAGE_BOX* box, int tag) {
        ASSERT_NE(box, nullptr);
        box->setTagNum(tag);
        box->onCallBackFunc();
    }
    // The reward cells made since the log was last cleared, as (kind, amount).
    static std::vector<std::pair<int, int>> rewardCells() {
        std::vector<std::pair<int, int>> out;
        for (const std::string& l : eng::LogCapture::instance().lines()) {
            int kind = 0, amount = 0;
            if (std::sscanf(l.c_str(), "reward cell %d x %d", &kind, &amount) == 2) out.emplace_back(kind, amount);
        }
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        if (C_SIMPLEPOP_MGR* t = C_SIMPLEPOP_MGR::getInstance())
            for (C_SimplePop_Slot* s : t->getSlotList()) out.push_back(s->getLabel() ? s->getLabel()->getString() : "");
        return out;
    }
    // Pass points: one star on each of the first n stages.
    void setPoints(int n) {
        for (int i = 0; i < n; ++i) dm->setClearStageStar(i / 10, 0, i % 10, 1);
    }
    // A timed text box with this text on `layer` (the not-enough-diamonds box).
    static bool hasTextBox(eng::Node* layer, const std::string& text) {
        if (!layer) return false;
        for (eng::Node* n : layer->getChildren()) {
            if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == text) return true;
            if (hasTextBox(n, text)) return true;
        }
        return false;
    }

    std::shared_ptr<eng::FakeTransport> fake;
    C_DATA_MANAGER* dm = nullptr;
    eng::Layer* hub = nullptr;
};

}  // namespace shop_test
