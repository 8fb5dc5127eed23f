/*
 * Builds one reward cell from a kind and amount, an item, a rune, a material stack or a collection
 * entry. Each setter stores what the cell stands for, lays a frame, and puts the icon either on
 * that frame or on a grade button that takes touches. A touch on an item or rune goes through
 * touchToOpen to setDescriptionPopup, which hands the stored popup type and unique number to the
 * detail router. Setters add children without removing earlier ones, so a cell is filled by a
 * single setter call.
 */
#include "ui/C_Reward_Slot.h"

#include <climits>
#include <cstdlib>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Log.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/ui/Button.h"
#include "core/C_SOUND_MGR.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_DETAIL_ROUTE.h"
#include "ui/C_INFORMATION.h"
#include "ui/C_ITEM_ICON.h"
#include "ui/Custom_Pop.h"

namespace {
constexpr const char* kFrame = "06_inventory_inventory_suqare_02.png";
constexpr const char* kBlankFrame = "06_inventory_inventory_suqare_02_blank.png";
constexpr const char* kFont = "fonts/font.fnt";


// Icon frame and drawing scale for one reward kind. Kinds not in the table are handled by the
// range test in setSlot.
struct RewardIcon { int kind; const char* frame; float scale; };
constexpr RewardIcon kRewardIcons[] = {
    {1, "03_Lobby_gold.png", 1.0f},       {2, "03_Lobby_diamond.png", 1.0f},   {3, "03_Lobby_energy.png", 1.0f},
    {4, "upgrade_stone.png", 0.8f},       {5, "03_Lobby_mana_stone.png", 1.0f}, {11, "10_gacha_key_01.png", 1.0f},
    {12, "10_gacha_key_02.png", 1.0f},    {16, "boost_01.png", 1.0f},          {17, "boost_02.png", 1.0f},
    {18, "boost_03.png", 1.0f},           {19, "boost_04.png", 1.0f}};
}  // namespace

C_Reward_Slot* C_Reward_Slot::create() { return eng::createWithInit<C_Reward_Slot>(); }

bool C_Reward_Slot::init() { return eng::ui::Layout::init(); }

// Added to the cell straight away so that a button added later lies over it. m_pFrame may stay
// null, so code that draws on the frame tests it first.
void C_Reward_Slot::makeFrame(const std::string& frame) {
    m_pFrame = eng::ui::ImageView::create(frame, eng::ui::TextureResType::PLIST);
    if (m_pFrame) addChild(m_pFrame);
}

// The button is returned to the setters without a parent: item and rune cells add it to the cell
// itself, a collection cell adds it to its frame.
void C_Reward_Slot::makeGradeButton(const std::string& frame) {
    m_pGradeButton = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
    if (!m_pGradeButton) return;
    m_pGradeButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) touchToOpen();
    });
}

void C_Reward_Slot::touchToOpen() {
    // Both conditions are needed. The item and rune setters turn m_bTouch on, while the layer
    // comes from setBgLayer; it serves here as a switch, and a cell without one ignores the touch.
    if (m_bTouch && m_pBgLayer) setDescriptionPopup();
}

void C_Reward_Slot::delayedValueText() {
    // The action runs on the cell whose `this` it captures. If setValueText has been called
    // directly in the meantime, the delayed call finds the label and does nothing.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { setValueText(); })));
}

void C_Reward_Slot::setValueText() {
    // The first successful call fixes the text; later calls return here. The label hangs on the
    // frame, so without a frame there is nothing to add it to.
    if (m_pAmountLabel || !m_pFrame) return;
    m_pAmountLabel = eng::Label::createWithBMFont(kFont, std::to_string(m_nAmount));
    if (!m_pAmountLabel) return;
    const eng::Size s = m_pFrame->getContentSize();
    m_pAmountLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pAmountLabel->setScale(0.75f);
    m_pAmountLabel->setPosition(s.width / 2, s.height / 2 - 14);
    m_pFrame->addChild(m_pAmountLabel);
}

// A kind in the table takes its frame and scale from there: kind 4 gives upgrade_stone.png at 0.8.
// Kinds 21 to 50 are not in the table and get their frame after the log line, numbered from 1:
// kind 27 gives grocery_07.png at scale 1. Any other kind shows the bare frame with its amount.
void C_Reward_Slot::setSlot(int kind, int amount, bool) {
    m_nAmount = amount;
    makeFrame(kFrame);
    std::string frame;
    float scale = 1.0f;
    bool known = false;
    for (const RewardIcon& r : kRewardIcons)
        if (r.kind == kind) {
            frame = r.frame;
            scale = r.scale;
            known = true;
        }
    if (!known) {
        eng::log("Item data is crash!!!");
        if (kind >= 21 && kind <= 50) frame = eng::stringFormat("grocery_%02d.png", kind - 20);
    }
    if (!frame.empty() && m_pFrame) {
        m_strIcon = frame;
        m_pIcon = eng::Sprite::createWithSpriteFrameName(frame);
        m_pIcon->setScale(scale);
        const eng::Size s = m_pFrame->getContentSize();
        m_pIcon->setPosition(s.width / 2, s.height / 2);
        m_pFrame->addChild(m_pIcon);
    }
    delayedValueText();
}

void C_Reward_Slot::setCollectionSlot(int stageType, int collectionType, bool) {
    makeFrame(kFrame);
    m_nPopupType = 13;
    m_nStageType = stageType;
    m_nCollectionType = collectionType;
    makeGradeButton(kFrame);
    if (m_pFrame && m_pGradeButton) {
        const eng::Size s = m_pFrame->getContentSize();
        m_pGradeButton->setPosition(s.width / 2, s.height / 2);
        m_pFrame->addChild(m_pGradeButton);
        eng::ui::Button* button = m_pGradeButton;
        // This listener carries the collection touch and opens an information panel 30 left of and
        // 25 above the button's position. This setter leaves m_bTouch alone, so with its default
        // of false touchToOpen opens nothing.
        m_pGradeButton->addTouchEventListener([button, stageType, collectionType](eng::Ref*, eng::ui::TouchEventType t) {
            if (t != eng::ui::TouchEventType::ENDED) return;
            if (C_INFORMATION* info = C_INFORMATION::create())
                info->setCollectionInfo(stageType, collectionType,
                                        eng::Vec2(button->getPositionX() - 30, button->getPositionY() + 25), button,
                                        1.0f);
        });
        // Stage type 1 with collection type 3 gives 20_collection_icon_01_03.png.
        m_strIcon = eng::stringFormat("20_collection_icon_%02d_%02d.png", stageType, collectionType);
        m_pIcon = eng::Sprite::createWithSpriteFrameName(m_strIcon);
        m_pIcon->setScale(1.5f);
        m_pIcon->setPosition(s.width / 2, s.height / 2);
        m_pFrame->addChild(m_pIcon);
    }
}

// Creates the mark sprites at the button's centre; the setters then choose which are visible. With
// `allMarks` false just m_pNew is made, so such a caller must not touch the equip, select and lock
// marks. The equip mark gets the highest z-order and stays above its siblings on the button.
void C_Reward_Slot::makeMarks(bool allMarks) {
    if (!m_pGradeButton) return;
    const eng::Size s = m_pGradeButton->getContentSize();
    const eng::Vec2 centre(s.width / 2, s.height / 2);
    if (allMarks) {
        m_pEquip = eng::Sprite::createWithSpriteFrameName("06_inventory_equip.png");
        m_pEquip->setPosition(centre);
        m_pGradeButton->addChild(m_pEquip, INT_MAX);
        m_pSelect = eng::Sprite::createWithSpriteFrameName("item_select.png");
        m_pSelect->setPosition(centre);
        m_pGradeButton->addChild(m_pSelect);
        m_pLock = eng::Sprite::createWithSpriteFrameName("06_inventory_lock_icon.png");
        // 150 of 255 lets the icon show through the lock.
        m_pLock->setOpacity(150);
        m_pLock->setPosition(centre);
        m_pGradeButton->addChild(m_pLock);
    }
    m_pNew = eng::Sprite::createWithSpriteFrameName("06_inventory_new_icon.png");
    m_pNew->setPosition(centre);
    m_pGradeButton->addChild(m_pNew);
}

// Builds an equipment cell. The popup type is not set here, so the detail opens with the default 0
// unless setPopupType has changed it.
void C_Reward_Slot::setSlot(C_ITEM* item, bool effect) {
    if (!item) return;
    m_nUniqueNum = item->nUniqueNum;
    makeFrame(kFrame);
    static const float kScales[10] = {1.0f, 0.75f, 0.9f, 0.8f, 0.8f, 0.75f, 0.75f, 0.75f, 0.8f, 0.8f};
    const int t = item->eType;
    const std::string icon = C_ITEM_ICON::itemFrame(*item);
    // The table is indexed by item type: type 2 is drawn at 0.9. A type outside 0 to 9 gets 1.0
    // instead of reading past the table.
    const float scale = (t >= 0 && t <= 9) ? kScales[t] : 1.0f;
    const int g = item->eGrade;
    // Grade 0 or less keeps the plain frame, 1 to 3 have their own, and 4 and up share the last:
    // grade 2 gives 06_itemlevel_02.png, grade 7 gives 06_itemlevel_04.png.
    const std::string gradeFrame = g <= 0 ? kFrame : g >= 4 ? "06_itemlevel_04.png" : eng::stringFormat("06_itemlevel_%02d.png", g);
    makeGradeButton(gradeFrame);
    if (!m_pGradeButton) return;
    const eng::Size s = m_pGradeButton->getContentSize();
    if (!icon.empty()) {
        m_strIcon = icon;
        m_pIcon = eng::Sprite::createWithSpriteFrameName(m_strIcon);
        m_pIcon->setScale(scale);
        m_pIcon->setPosition(s.width / 2, s.height / 2);
        m_pGradeButton->addChild(m_pIcon);
    }
    m_pLevelLabel = eng::Label::createWithBMFont(kFont, eng::stringFormat("Lv.%d", item->nLv));
    if (m_pLevelLabel) {
        m_pLevelLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_pLevelLabel->setScale(0.75f);
        // Must follow setScale, which sets both axes and would overwrite the narrower width.
        m_pLevelLabel->setScaleX(0.6f);
        m_pLevelLabel->setPosition(s.width / 2 - 16, s.height / 2 + 13);
        m_pGradeButton->addChild(m_pLevelLabel);
    }
    m_pEnhanceLabel = eng::Label::createWithBMFont(kFont, eng::stringFormat("+%d", item->nEnhance));
    if (m_pEnhanceLabel) {
        m_pEnhanceLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_pEnhanceLabel->setScale(0.75f);
        m_pEnhanceLabel->setScaleX(0.7f);
        m_pEnhanceLabel->setPosition(s.width / 2 - 17, s.height / 2 - 14);
        m_pEnhanceLabel->setVisible(item->nEnhance != 0);
        m_pGradeButton->addChild(m_pEnhanceLabel);
    }
    // Has to run before the visibility lines below, which use the sprites it creates without
    // testing them.
    makeMarks(true);
    m_pSelect->setVisible(item->isSelect);
    m_pEquip->setVisible(item->isEquipment);
    m_pNew->setVisible(item->isNew);
    // The lock stands for an item whose isSale is off.
    m_pLock->setVisible(!item->isSale);
    m_bTouch = true;
    addChild(m_pGradeButton);
    scheduleUpdate();
    if (effect) setEquipEffect();
}

// Builds a rune cell like an item cell, with popup type 11, a blank grade frame and the icon at
// 0.6. The level label is created hidden, and the enhance label sits at the upper right and is
// hidden at +0.
void C_Reward_Slot::setSlot(C_STONE* stone, bool effect) {
    if (!stone) return;
    m_nUniqueNum = stone->nStoneUniqueNum;
    m_nPopupType = 11;
    makeFrame(kFrame);
    makeGradeButton(kBlankFrame);
    if (!m_pGradeButton) return;
    const eng::Size s = m_pGradeButton->getContentSize();
    m_strIcon = C_ITEM_ICON::runeFrame(*stone);
    m_pIcon = eng::Sprite::createWithSpriteFrameName(m_strIcon);
    m_pIcon->setScale(0.6f);
    m_pIcon->setPosition(s.width / 2, s.height / 2);
    m_pGradeButton->addChild(m_pIcon);
    m_pLevelLabel = eng::Label::createWithBMFont(kFont, eng::stringFormat("Lv.%d", stone->nLv));
    if (m_pLevelLabel) {
        m_pLevelLabel->setScale(0.75f);
        m_pLevelLabel->setVisible(false);
        m_pLevelLabel->setPosition(s.width / 2 - 15, s.height / 2 + 13);
        m_pGradeButton->addChild(m_pLevelLabel);
    }
    m_pEnhanceLabel = eng::Label::createWithBMFont(kFont, eng::stringFormat("+%d", stone->nEnhance));
    if (m_pEnhanceLabel) {
        m_pEnhanceLabel->setScale(0.75f);
        m_pEnhanceLabel->setVisible(stone->nEnhance != 0);
        m_pEnhanceLabel->setPosition(s.width / 2 + 14, s.height / 2 + 13);
        m_pGradeButton->addChild(m_pEnhanceLabel);
    }
    makeMarks(true);
    m_pNew->setPosition(s.width / 2 - 2, s.height / 2 - 2);
    m_pSelect->setVisible(stone->isSelect);
    m_pEquip->setVisible(stone->isEquipment);
    m_pNew->setVisible(stone->isNew);
    m_pLock->setVisible(!stone->isSale);
    m_bTouch = true;
    addChild(m_pGradeButton);
    scheduleUpdate();
    if (effect) setEquipEffect();
}

// Shows a rune at full icon size on blank frames, without level or enhance labels. Of the marks it
// creates just the new one, so the labels and other marks stay as they were before the call.
void C_Reward_Slot::setEquipStoneSlot(C_STONE* stone, bool effect) {
    if (!stone) return;
    m_nUniqueNum = stone->nStoneUniqueNum;
    m_nPopupType = 11;
    makeFrame(kBlankFrame);
    makeGradeButton(kBlankFrame);
    if (!m_pGradeButton) return;
    const eng::Size s = m_pGradeButton->getContentSize();
    m_strIcon = C_ITEM_ICON::runeFrame(*stone);
    m_pIcon = eng::Sprite::createWithSpriteFrameName(m_strIcon);
    m_pIcon->setPosition(s.width / 2, s.height / 2);
    m_pGradeButton->addChild(m_pIcon);
    makeMarks(false);
    m_pNew->setPosition(s.width / 2 - 2, s.height / 2 - 2);
    m_pNew->setVisible(stone->isNew);
    m_bTouch = true;
    addChild(m_pGradeButton);
    scheduleUpdate();
    if (effect) setEquipEffect();
}

// Builds a material cell with its count. No grade button is made, so the cell has no touch
// listener of its own; popup type 12 and the unique number serve a direct call of
// setDescriptionPopup.
void C_Reward_Slot::setSlot(C_GROCERY* g, bool) {
    if (!g) return;
    m_nAmount = g->nGroceryCount;
    m_nUniqueNum = g->nGroceryUniqueNum;
    m_nPopupType = 12;
    makeFrame(kFrame);
    if (m_pFrame) {
        m_strIcon = C_ITEM_ICON::materialFrame(g->eGroceryType);
        m_pIcon = eng::Sprite::createWithSpriteFrameName(m_strIcon);
        m_pIcon->setScale(1.5f);
        const eng::Size s = m_pFrame->getContentSize();
        m_pIcon->setPosition(s.width / 2, s.height / 2);
        m_pFrame->addChild(m_pIcon);
    }
    delayedValueText();
}

void C_Reward_Slot::setEquipEffect() {
    C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
    // Null when the burst could not be created; the sound has been started by then.
    m_pEffect = playEquipBurst(this);
}

eng::Node* C_Reward_Slot::playEquipBurst(eng::Node* cell) {
    eng::SkeletonNode* burst =
        eng::SkeletonNode::createWithFiles("ui/spine/level_up/effect_02.json", "ui/spine/level_up/effect_02.atlas", 1.0f);
    if (!burst) return nullptr;
    burst->setTimeScale(1.5f);
    burst->setDebugSlotsEnabled(false);
    burst->setScale(0.2f);
    const eng::Size s = cell->getContentSize();
    burst->setPosition(s.width / 2, s.height / 2);
    cell->addChild(burst, INT_MAX);
    burst->setAnimation(1, "idle", false);
    return burst;
}

// Sets both gates: m_bTouch, which touchToOpen tests, and the button's own touch, which also holds
// back a collection cell's information panel.
void C_Reward_Slot::setBtnTouch(bool on) {
    m_bTouch = on;
    if (m_pGradeButton) m_pGradeButton->setTouchEnabled(on);
}
void C_Reward_Slot::setEnhanceLevel() {
    // Shows the label whatever its number, so a "+0" that the setter hid becomes visible.
    if (m_pEnhanceLabel) m_pEnhanceLabel->setVisible(true);
}
void C_Reward_Slot::testUpdate(float) {
    if (C_ITEM_MGR* m = C_ITEM_MGR::getInstance()) (void)m->checkVector();
}

void C_Reward_Slot::setDescriptionPopup() {
    // The selection is made before the detail opens. A true result means the new mark on this cell
    // has to go as well.
    if (C_DETAIL_ROUTE::selectAndMarkSeen(m_nPopupType, m_nUniqueNum)) setNewItem(false);
    // Reward cells hand no result on: their details report to nobody.
    m_pPopup = C_DETAIL_ROUTE::open(m_nPopupType, m_nUniqueNum, nullptr);
}
