/*
 * Builds one recipe row and matches its craft button to what the player owns. setSlot creates the
 * picture, labels and button and ends with setUpdate, which has to be called again when materials
 * or diamonds change. A touch runs openDetail, which hands the recipe over through the shared data
 * manager and opens the popup for the owner; the owner is read at that moment, so it must be set
 * before a touch. Rows count from 0 and recipes from 1, hence the n + 1 in the recipe calls.
 */
#include "screens/craft/C_Craft_Long_Slot.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/craft/C_CRAFT_RECIPE.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/Custom_Pop.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr const char* kOn = "06_inventory_btn_sell.png";
constexpr const char* kOff = "06_inventory_btn_equip_off.png";

eng::Label* rowLabel(const std::string& text, int entry, const eng::Color3B& colour, const eng::Vec2& anchor,
                     const eng::Vec2& at) {
    eng::Label* l = C_TOAST_PARTS::makeLabel(text, entry, 0, entry);
    l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    return l;
}
}  // namespace

C_Craft_Long_Slot* C_Craft_Long_Slot::create() { return eng::createWithInit<C_Craft_Long_Slot>(); }

const char* C_Craft_Long_Slot::gradeFrameOf(int n) {
    if (n < 5) return "06_itemlevel_01.png";
    if (n < 10) return "06_itemlevel_02.png";
    if (n < 15) return "06_itemlevel_03.png";
    if (n < 25) return "06_itemlevel_04.png";
    return "06_itemlevel_01.png";
}

// Room for the result is not tested here, so the row can look craftable while
// C_CRAFT_RECIPE::check still answers NO_ROOM.
bool C_Craft_Long_Slot::canCraft(int recipe) {
    C_DATA_MANAGER* dm = sdm();
    return dm->getIsCraftStone(recipe) && dm->getDia() >= C_CRAFT_RECIPE::price(recipe);
}

// Each call adds a new root without removing an earlier one, so a row is built once.
void C_Craft_Long_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = sdm();
    m_nIndex = n;
    setName(eng::stringFormat("craft_recipe_%d", n + 1));
    m_pRoot = eng::ui::ImageView::create("08_craft_box_02.png", eng::ui::TextureResType::PLIST);
    addChild(m_pRoot);
    const eng::Size s = m_pRoot->getContentSize();

    m_pGrade = eng::Sprite::createWithSpriteFrameName(gradeFrameOf(n));
    m_pGrade->setPosition(s.width / 2 - 81, s.height / 2);
    m_pRoot->addChild(m_pGrade);
    m_pIcon = eng::Sprite::createWithSpriteFrameName(C_CRAFT_RECIPE::pictureFrame(n + 1));
    m_pIcon->setScale(0.8f);
    m_pIcon->setPosition(s.width / 2 - 81, s.height / 2);
    m_pRoot->addChild(m_pIcon, 1);

    // Names have one key a row and descriptions repeat every five rows: row 7 uses TEXT_CRAFT_32
    // for its name and TEXT_CRAFT_47 (7 % 5 + 45) for its description.
    m_pName = rowLabel(dm->getTextData(eng::stringFormat("TEXT_CRAFT_%d", n + 25)), 3, eng::Color3B(255, 255, 255),
                       eng::Vec2(0, 0.5f), eng::Vec2(s.width / 2 - 58, s.height / 2 + 11));
    m_pRoot->addChild(m_pName);
    m_pDescription = rowLabel(dm->getTextData(eng::stringFormat("TEXT_CRAFT_%d", n % 5 + 45)), 2,
                              eng::Color3B(166, 161, 139), eng::Vec2(0, 1), eng::Vec2(s.width / 2 - 58, s.height / 2 + 4));
    m_pRoot->addChild(m_pDescription);
    m_pNote = rowLabel(dm->getTextData("TEXT_CRAFT_24"), 1, eng::Color3B(255, 156, 0), eng::Vec2(0, 1),
                       eng::Vec2(s.width / 2 - 58, s.height / 2 - 13));
    m_pRoot->addChild(m_pNote);

    m_pButton = C_ITEM_PANEL::captioned(kOff, "TEXT_CRAFT_12");
    m_pButton->setName("craft_button");
    m_pButton->setPosition(s.width / 2 + 70, s.height / 2);
    C_POPUP_PARTS::onRelease(m_pButton, [this] { openDetail(); });
    m_pRoot->addChild(m_pButton);
    setUpdate();
}

void C_Craft_Long_Slot::setUpdate() {
    if (!m_pButton) return;
    m_strButtonImage = canCraft(m_nIndex + 1) ? kOn : kOff;
    m_pButton->loadTextureNormal(m_strButtonImage, eng::ui::TextureResType::PLIST);
}

void C_Craft_Long_Slot::openDetail() {
    C_DATA_MANAGER* dm = sdm();
    // openChild gets no recipe number, so it is stored before the popup opens; the other way round
    // the detail would be created while an earlier number is still set.
    dm->setCraftStoneNum(m_nIndex + 1);
    m_popup.reset(C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_CRAFT_ITEM, dm->getBgLayer(), getLayer()));
}

Custom_Pop* C_Craft_Long_Slot::getPopup() const { return m_popup.get(); }
