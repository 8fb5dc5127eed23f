#include "ui/PopupCommands.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include <functional>
#include <map>
#include <string>

#include "screens/chat/C_SIMPLECHAT_MGR.h"
#include "screens/craft/PopupCraft01.h"
#include "screens/maps/PopupKingdomCopy.h"
#include "screens/quests/PopupQuest.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SimpleChat_Slot.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimpleItem_Slot.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/Custom_Pop.h"

namespace {

using Args = std::vector<std::string>;

Json::Value toastList() {
    Json::Value v;
    v["messages"] = Json::Value(Json::arrayValue);
    v["items"] = Json::Value(Json::arrayValue);
    v["chats"] = Json::Value(Json::arrayValue);
    if (C_SIMPLECHAT_MGR* chat = C_SIMPLECHAT_MGR::getInstance())
        for (C_SimpleChat_Slot* s : chat->getSlotList()) v["chats"].append(s && s->getLabel() ? s->getLabel()->getString() : "");
    C_SIMPLEPOP_MGR* mgr = C_SIMPLEPOP_MGR::getInstance();
    if (!mgr) return v;
    for (C_SimplePop_Slot* s : mgr->getSlotList()) v["messages"].append(s->getLabel() ? s->getLabel()->getString() : "");
    for (C_SimpleItem_Slot* s : mgr->getItemSlotList()) v["items"].append(s->getLabel() ? s->getLabel()->getString() : "");
    return v;
}

// A message box built bare shows only the dim cover: fill it as its commonest opener does (the
// shop's purchase question for 42 and 43, a battle's failure question for 44), so a screenshot
// shows what a player sees. Every button closes the box.
Custom_Pop* sampleMessageBox(C_POPUP_MGR* mgr, int value) {
    const bool battle = value == C_POPUP_MGR::POPUP_BATTLE;
    auto* box = dynamic_cast<C_MESSAGE_BOX*>(
        mgr->createPopup(value, nullptr, eng::Sprite::createWithSpriteFrameName(battle ? "00_box_L.png" : "popup_small_b.png")));
    if (!box) return nullptr;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const auto plist = eng::ui::TextureResType::PLIST;
    if (battle) {
        box->addButton("00_box01.png", "", "", plist, {-42, -30}, dm->getTextData("TEXT_KINGDOM_STAGE_29"), 3);
        box->addButton("00_box01.png", "", "", plist, {42, -30}, dm->getTextData("TEXT_KINGDOM_STAGE_32"), 4);
        box->setTitleString(dm->getTextData("TEXT_KINGDOM_STAGE_27"));
        box->setMessageString(dm->getTextData("TEXT_KINGDOM_STAGE_28"));
        box->setMessageString1(dm->getTextData("TEXT_KINGDOM_STAGE_37"));
        box->setColor_Msg1(eng::Color3B(255, 187, 44));
    } else {
        box->addButton("button_short_enhance.png", "", "", plist, {-30, -58}, dm->getTextData("TEXT_BUY"), 1000);
        box->addButton("button_short_off.png", "", "", plist, {30, -58}, dm->getTextData("TEXT_CANCEL"), 0);
        box->setTitleString(dm->getTextData("TEXT_MAIN_248"));
        box->setMessageString(dm->getTextData("TEXT_MAIN_249"));
        box->setMessageString1(dm->getTextData("TEXT_MAIN_129"));
        // The draw shop's sizes and colours: title and message in the fourth size, the second line in the third.
        const C_FONT_SIX sizes = dm->getFontSize();
        box->setFontSize_Title(static_cast<int>(sizes[3]));
        box->setFontSize_Msg(static_cast<int>(sizes[3]));
        box->setFontSize_Msg1(static_cast<int>(sizes[2]));
        box->setColor_Title(eng::Color3B(166, 161, 139));
        box->setColor_Msg(eng::Color3B(166, 161, 139));
        box->setColor_Msg1(eng::Color3B(255, 187, 44));
    }
    box->setCallBackFunc2([](eng::Ref* sender, int) {
        if (C_POPUP_MGR* m = C_POPUP_MGR::getInstance()) m->deletePopup(static_cast<Custom_Pop*>(sender));
    });
    return box;
}

// Popups the factory has no value for, built by class name; they go on the factory's stack like
// the others, so popup_close and the dump treat them alike.
const std::map<std::string, std::function<Custom_Pop*()>>& classMakers() {
    static const std::map<std::string, std::function<Custom_Pop*()>> makers = {
        {"PopupCraft01", [] { return static_cast<Custom_Pop*>(PopupCraft01::create()); }},
        {"PopupKingdomCopy", [] { return static_cast<Custom_Pop*>(PopupKingdomCopy::create()); }},
        {"PopupQuest", [] { return static_cast<Custom_Pop*>(PopupQuest::create()); }},
    };
    return makers;
}

}  // namespace

void installPopupCommands() {
    auto& ch = eng::CommandChannel::instance();
    ch.registerCommand("popup", "VALUE [main]", [](const Args& a, Json::Value& r) -> std::string {
        long long value = 0;
        const bool byClass = !a.empty() && classMakers().count(a[0]) > 0;
        if (a.empty() || a.size() > 2 || (!byClass && !eng::CommandChannel::parseInt(a[0], value)) ||
            (a.size() == 2 && a[1] != "main"))
            return "wants one popup value (or a factory-less class), then main or nothing";
        C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance();
        if (!mgr) return "the popup factory is not started";
        if (!byClass && (value < 0 || value >= C_POPUP_MGR::kPopupCount)) return "no popup has that value";
        const int v = static_cast<int>(value);
        Custom_Pop* p = byClass ? mgr->recordUnlisted(classMakers().at(a[0])())
                        : (v >= C_POPUP_MGR::POPUP_OK && v <= C_POPUP_MGR::POPUP_BATTLE) ? sampleMessageBox(mgr, v)
                                                                                         : mgr->createPopup(v);
        if (!p) return "popup " + a[0] + " is not available";
        // "main": on the hub's main scene layer, where its own openers show it and where the
        // details it opens on the background layer stand over it.
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        p->showPopup(a.size() == 2 && dm ? dm->getMainSceneLayer() : nullptr);
        r["class"] = p->className();
        r["count"] = mgr->getPopupNowCount();
        return {};
    });
    ch.registerCommand("popup_close", "[all|reset]", [](const Args& a, Json::Value& r) -> std::string {
        C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance();
        if (!mgr) return "the popup factory is not started";
        if (a.size() > 1 || (a.size() == 1 && a[0] != "all" && a[0] != "reset")) return "wants nothing, all or reset";
        // Each box goes through its own close, newest first, as taps on it would (a box that
        // locks the back key frees it again); what a close leaves or opens goes the stack's way.
        // A close can take others with it (the boxes shown over it are its children), so the
        // stack is read afresh after each one; a box that stays open ends the walk.
        auto closeDownTo = [mgr](int keep) {
            for (int left = mgr->getPopupNowCount(); left > keep; left = mgr->getPopupNowCount()) {
                mgr->getPopupList().back()->closeAsTapped();
                if (mgr->getPopupNowCount() >= left) break;
            }
        };
        if (a.empty()) {
            if (mgr->getPopupNowCount() == 0) return "no popup is open";
            closeDownTo(mgr->getPopupNowCount() - 1);
        } else if (a[0] == "all") {
            closeDownTo(0);
            mgr->deleteAll();
        } else {
            closeDownTo(2);
            mgr->resetPopup();
        }
        r["count"] = mgr->getPopupNowCount();
        return {};
    });
    ch.registerCommand("toast", "TEXT...", [](const Args& a, Json::Value&) -> std::string {
        if (a.empty()) return "wants a text";
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (!scene) return "no scene is running";
        std::string text;
        for (const std::string& w : a) text += (text.empty() ? "" : " ") + w;
        C_SIMPLEPOP_MGR::init()->createSlot()->setSlot(scene, "", text, 0, 1.5f, 0, 0);
        return {};
    });
    eng::SceneDump::instance().addSection("toasts", toastList);
}
