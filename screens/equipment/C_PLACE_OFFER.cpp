/*
 * Offers one more inventory place for items or runes and carries out the purchase. A Look supplies
 * the pictures, button tags and text keys, and confirm builds the question popup from it, with the
 * result bound to the owner. confirm itself buys nothing: the buy methods are separate calls that
 * check the balance and the limit again before spending. refuse shows a short notice over the
 * owner.
 */
#include "screens/equipment/C_PLACE_OFFER.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/PopupOk.h"

// The values are matched to the fields by position. The tags differ from those of runePlaces (100
// and 101 against 110 and 111), so one result handler can tell the two offers apart.
C_PLACE_OFFER::Look C_PLACE_OFFER::itemPlaces() {
    return {"00_box_L.png", "06_inventory_btn_equip_on.png", "06_inventory_btn_equip_off.png", 40, 100, 101,
            "TEXT_MAIN_232", "TEXT_MAIN_233", "TEXT_MAIN_234"};
}

C_PLACE_OFFER::Look C_PLACE_OFFER::runePlaces() {
    return {"popup_small_b.png", "button_short_enhance.png", "button_short_off.png", 30, 110, 111,
            "TEXT_MAIN_311", "TEXT_MAIN_312", "TEXT_MAIN_313"};
}

// Takes the rune offer's pictures and button spacing but the item offer's tags and texts, so a
// handler sees the same tags as with itemPlaces.
C_PLACE_OFFER::Look C_PLACE_OFFER::windowItemPlaces() {
    Look l = runePlaces();
    l.buyTag = 100;
    l.cancelTag = 101;
    l.title = "TEXT_MAIN_232";
    l.message = "TEXT_MAIN_233";
    l.adsLine = "TEXT_MAIN_234";
    return l;
}

Custom_Pop* C_PLACE_OFFER::confirm(eng::Node* owner, const Look& look) {
    C_POPUP_MGR* pm = C_POPUP_MGR::getInstance();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!pm || !dm) return nullptr;
    auto* box = dynamic_cast<PopupOk*>(
        pm->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName(look.background)));
    // A missing popup and one of another type both end here, so callers must expect null.
    if (!box) return nullptr;
    C_POPUP_OWNER::bindResult(box, owner);
    box->showPopup(owner);
    const auto type = eng::ui::TextureResType::PLIST;
    // The offset is mirrored around the middle: with 40, buy stands at -40 and cancel at 40.
    box->addButton(look.buyImage, "", "", type, eng::Vec2(-look.buttonDx, -58), dm->getTextData("TEXT_MAIN_235"),
                   look.buyTag);
    box->addButton(look.cancelImage, "", "", type, eng::Vec2(look.buttonDx, -58), dm->getTextData("TEXT_MAIN_236"),
                   look.cancelTag);
    const C_FONT_SIX sizes = dm->getFontSize();
    box->setTitleString(dm->getTextData(look.title));
    box->setFontSize_Title(static_cast<int>(sizes[4]));
    box->setColor_Title(eng::Color3B(166, 161, 139));
    box->setMessageString(dm->getTextData(look.message));
    box->setFontSize_Msg(static_cast<int>(sizes[3]));
    box->setColor_Msg(eng::Color3B(196, 191, 169));
    if (eng::ui::Text* m = box->getMessageString()) m->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Today's count from the data manager is put into the translated line, so it shows the value
    // at opening time.
    box->setMessageString1(C_TEXT_FORMAT::format(dm->getTextData(look.adsLine), {dm->getAdsDailyCount()}));
    box->setFontSize_Msg1(static_cast<int>(sizes[2]));
    box->setColor_Msg1(eng::Color3B(50, 255, 50));
    return box;
}

void C_PLACE_OFFER::refuse(eng::Node* owner) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm || !owner) return;
    const eng::Size s = owner->getContentSize();
    // Placed 150 below the owner's middle: an owner of 480 by 320 gets the notice at (240, 10).
    dm->setSimplePopup(owner, eng::Vec2(s.width / 2, s.height / 2 - 150), 200, 40, dm->getTextData("TEXT_MAIN_237"), 1.0f,
                       8, 0);
}

// Both conditions are tested before anything changes, so a refusal costs nothing. Exactly 100 dia
// is enough and 99 is not. The false result does not say whether the dia, the limit or the manager
// was the cause.
bool C_PLACE_OFFER::buyItemPlace(int hero) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm || dm->getDia() < 100 || dm->getInventoryMax(hero) >= kMaxItemPlaces) return false;
    dm->minDia(100, true);
    dm->setInventoryMax(hero, 1);
    return true;
}

// Costs 200 and tests one limit that does not depend on the hero, unlike item places.
bool C_PLACE_OFFER::buyRunePlace() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm || dm->getDia() < 200 || dm->getStoneInventoryMax() >= kMaxRunePlaces) return false;
    dm->minDia(200, true);
    dm->setStoneInventoryMax(1);
    return true;
}
