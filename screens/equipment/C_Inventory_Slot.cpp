/*
 * Fills one list cell from an item, rune or material record and turns a tap on it into a detail
 * popup. Each filling method stores the record's unique number and lays down the frame, then adds
 * the icon and whatever labels and marks its form has. The item and rune forms end in
 * finishButton, which connects the tap; the material form has no button. Frame names and label
 * texts kept from filling are later compared with the record, so that a grid can tell whether the
 * cell still fits. Owner, popup and effect are held by weak handles, so the cell does not keep
 * them alive.
 */
#include "screens/equipment/C_Inventory_Slot.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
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
#include "ui/C_ITEM_ICON.h"
#include "ui/Custom_Pop.h"

namespace {
constexpr const char* kSquare = "06_inventory_inventory_suqare_02.png";
constexpr const char* kBlankSquare = "06_inventory_inventory_suqare_02_blank.png";
constexpr const char* kBitmapFont = "fonts/font.fnt";

// A label in the language's font at its second size, anchored at its left middle.
eng::Label* languageLabel(const std::string& text) {
    // Without a data manager the label falls back to an empty font name and size 8.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Label* l = eng::Label::createWithTTF(text, dm ? dm->getFontList() : "", dm ? dm->getFontSize()[1] : 8);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}
eng::Label* bitmapLabel(const std::string& text, const eng::Vec2& anchor) {
    eng::Label* l = eng::Label::createWithBMFont(kBitmapFont, text);
    l->setAnchorPoint(anchor);
    l->setScale(0.75f);
    return l;
}
// The result is in the node's own coordinates, so it suits children of that node: a content size
// of 40 by 40 gives (20, 20).
eng::Vec2 centreOf(const eng::Node* n) {
    const eng::Size s = n->getContentSize();
    return eng::Vec2(s.width / 2, s.height / 2);
}
// The item's icon scale by part; parts 8 and 9 are materials.
constexpr float kItemIconScale[10] = {1.0f, 0.75f, 0.9f, 0.8f, 0.8f, 0.75f, 0.75f, 0.75f, 0.8f, 0.8f};

struct EffectLook {
    const char* json;
    const char* atlas;
    float scale;
    const char* animation;
};
// Indexed by effect kind. setEquipEffect lets 0 and 1 through, so a new row also needs that check
// widened.
constexpr EffectLook kEffects[2] = {
    {"ui/spine/ui_effect/Ui_effect_02.json", "ui/spine/ui_effect/Ui_effect_02.atlas", 0.1f, "Ui_effect_02"},
    {"ui/spine/ui_effect/Ui_effect_04.json", "ui/spine/ui_effect/Ui_effect_04.atlas", 0.125f, "Ui_effect_05"},
};
constexpr float kEffectSeconds = 2.5f;
}  // namespace

C_Inventory_Slot* C_Inventory_Slot::create() { return eng::createWithInit<C_Inventory_Slot>(); }

// Grade 2 gives "06_itemlevel_02.png" and grade 6 gives "06_itemlevel_04.png"; zero and negative
// grades share the plain square.
std::string C_Inventory_Slot::itemGradeFrame(int grade) {
    if (grade <= 0) return kSquare;
    return eng::stringFormat("06_itemlevel_%02d.png", grade >= 4 ? 4 : grade);
}

// Grades -1 and 0 both give step 1, grade 2 gives step 3, and grade 3 or more gives step 4. A rune
// of grade 1 thus has the same frame as an item of grade 2.
std::string C_Inventory_Slot::runeGradeFrame(int grade) {
    const int step = grade < 0 ? 1 : grade >= 3 ? 4 : grade + 1;
    return eng::stringFormat("06_itemlevel_%02d.png", step);
}

// The square is returned without a parent, so the caller has to add it to its list and place it.
eng::Sprite* C_Inventory_Slot::makeEmptyPlace(const std::string& frame, bool locked) {
    eng::Sprite* square = eng::Sprite::createWithSpriteFrameName(frame);
    square->setOpacity(100);
    if (locked) {
        eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("item_lock.png");
        lock->setName("place_lock");
        lock->setScale(2);
        lock->setOpacity(200);
        lock->setPosition(centreOf(square));
        square->addChild(lock);
    }
    return square;
}

void C_Inventory_Slot::makeFrame(const std::string& image) {
    m_pFrame = eng::ui::ImageView::create(image, eng::ui::TextureResType::PLIST);
    addChild(m_pFrame);
}

// The button is not yet a child of the cell; finishButton adds it, so a form that calls this must
// end there. The frame name is kept because showsItem and showsStone compare it.
void C_Inventory_Slot::makeGradeButton(const std::string& image) {
    m_strGradeFrame = image;
    m_pGradeButton = C_Button::create(image, "", "", eng::ui::TextureResType::PLIST);
}

eng::Sprite* C_Inventory_Slot::addIcon(const std::string& frame, float scale, eng::Node* on) {
    // Stored before the early return, so a record without a picture still compares equal in
    // showsItem and showsStone although no sprite exists.
    m_strIcon = frame;
    if (frame.empty() || !on) return nullptr;
    m_pIcon = eng::Sprite::createWithSpriteFrameName(frame);
    m_pIcon->setScale(scale);
    m_pIcon->setPosition(centreOf(on));
    on->addChild(m_pIcon);
    return m_pIcon;
}

// Needs the grade button to exist already, since the mark is centred on it. The mark comes back
// without a parent, which lets each form choose its draw order and shift its position.
eng::Sprite* C_Inventory_Slot::makeMark(const char* frame, bool visible) {
    eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(frame);
    mark->setPosition(centreOf(m_pGradeButton));
    mark->setVisible(visible);
    return mark;
}

void C_Inventory_Slot::finishButton(bool playEffect) {
    // Filling switches taps on, so an owner that wants them off must call setBtnTouch(false) after
    // filling the cell, not before.
    m_bTouch = true;
    m_pGradeButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        // The flag and the owner are read at the moment of the tap, so both can be changed after
        // filling. The popup opens on release, not on press.
        if (t == eng::ui::TouchEventType::ENDED && m_bTouch && getBgLayer()) setDescriptionPopup();
    });
    addChild(m_pGradeButton);
    scheduleUpdate();
    // Runs after makeFrame in the forms that come here, so the burst can take the frame's
    // position.
    if (playEffect) setEquipEffect(0);
}

// The popup type is left untouched here, so an item cell keeps 0 or whatever the owner has set. A
// null item leaves the cell empty, without frame or button.
void C_Inventory_Slot::setSlot(C_ITEM* item, bool playEffect) {
    if (!item) return;
    m_nUniqueNum = item->nUniqueNum;
    makeFrame(kSquare);
    makeGradeButton(itemGradeFrame(item->eGrade));
    const int part = item->eType;
    const std::string icon = C_ITEM_ICON::itemFrame(*item);
    // The range check guards the ten-entry scale table: part 2 is drawn at 0.9, while a part
    // outside 0 to 9 is drawn at full size.
    addIcon(icon, (part >= 0 && part <= 9) ? kItemIconScale[part] : 1.0f, m_pGradeButton);
    const eng::Vec2 c = centreOf(m_pGradeButton);
    m_pLevelLabel = languageLabel(eng::stringFormat("Lv.%d", item->nLv));
    m_pLevelLabel->setPosition(c.x - 16, c.y + 13);
    m_pGradeButton->addChild(m_pLevelLabel);
    m_pEnhanceLabel = languageLabel(eng::stringFormat("+%d", item->nEnhance));
    m_pEnhanceLabel->setPosition(c.x - 17, c.y - 14);
    // The label is made even for an enhancement of 0, holding a hidden "+0", because showsItem
    // needs both its text and its visibility.
    m_pEnhanceLabel->setVisible(item->nEnhance != 0);
    m_pGradeButton->addChild(m_pEnhanceLabel);
    m_pSelect = makeMark("item_select.png", item->isSelect);
    m_pGradeButton->addChild(m_pSelect);
    m_pEquip = makeMark("06_inventory_equip.png", item->isEquipment);
    // The highest draw order keeps the worn mark above the new and lock marks that are added after
    // it.
    m_pGradeButton->addChild(m_pEquip, INT_MAX);
    m_pNew = makeMark("06_inventory_new_icon.png", item->isNew);
    m_pGradeButton->addChild(m_pNew);
    // The lock is the inverse of isSale: an item that may not be sold shows it.
    m_pLock = makeMark("06_inventory_lock_icon.png", !item->isSale);
    m_pLock->setOpacity(150);
    m_pGradeButton->addChild(m_pLock);
    finishButton(playEffect);
}

// Compares what is drawn with what the record would draw now: an item raised from level 4 to 5 no
// longer matches "Lv.4", so the answer is false. Cells without both labels, such as materials,
// also give false. The marks are left out of the comparison because setMarksOf can refresh them on
// a kept cell.
bool C_Inventory_Slot::showsItem(const C_ITEM& item) const {
    if (item.nUniqueNum != m_nUniqueNum || !m_pLevelLabel || !m_pEnhanceLabel) return false;
    return m_strIcon == C_ITEM_ICON::itemFrame(item) && m_strGradeFrame == itemGradeFrame(item.eGrade) &&
           m_pLevelLabel->getString() == eng::stringFormat("Lv.%d", item.nLv) &&
           m_pEnhanceLabel->getString() == eng::stringFormat("+%d", item.nEnhance) &&
           m_pEnhanceLabel->isVisible() == (item.nEnhance != 0);
}

void C_Inventory_Slot::setMarksOf(const C_ITEM& item) {
    setSelectItem(item.isSelect);
    setEquipment(item.isEquipment);
    setNewItem(item.isNew);
    setLockItem(!item.isSale);
}

// A worn-rune cell made by setEquipStoneSlot has no labels, so this is false for it even when the
// rune is unchanged.
bool C_Inventory_Slot::showsStone(const C_STONE& rune) const {
    if (rune.nStoneUniqueNum != m_nUniqueNum || !m_pLevelLabel || !m_pEnhanceLabel) return false;
    return m_strIcon == C_ITEM_ICON::runeFrame(rune) && m_strGradeFrame == runeGradeFrame(rune.eGrade) &&
           m_pLevelLabel->getString() == eng::stringFormat("Lv.%d", rune.nLv) &&
           m_pEnhanceLabel->getString() == eng::stringFormat("+%d", rune.nEnhance) &&
           m_pEnhanceLabel->isVisible() == (rune.nEnhance != 0);
}

void C_Inventory_Slot::setMarksOf(const C_STONE& rune) {
    setSelectItem(rune.isSelect);
    setEquipment(rune.isEquipment);
    setNewItem(rune.isNew);
    setLockItem(!rune.isSale);
}

void C_Inventory_Slot::setSlot(C_STONE* rune, bool playEffect) {
    if (!rune) return;
    m_nUniqueNum = rune->nStoneUniqueNum;
    // Overwrites an earlier setPopupType, so an owner wanting another type must set it after
    // filling.
    m_nPopupType = 11;
    makeFrame(kSquare);
    makeGradeButton(runeGradeFrame(rune->eGrade));
    addIcon(C_ITEM_ICON::runeFrame(*rune), 0.6f, m_pGradeButton);
    const eng::Vec2 c = centreOf(m_pGradeButton);
    m_pLevelLabel = bitmapLabel(eng::stringFormat("Lv.%d", rune->nLv), eng::Vec2(0, 0.5f));
    m_pLevelLabel->setPosition(c.x - 15, c.y + 13);
    // Hidden, yet still needed: showsStone reads this text to notice that the rune's level has
    // changed.
    m_pLevelLabel->setVisible(false);
    m_pGradeButton->addChild(m_pLevelLabel);
    m_pEnhanceLabel = bitmapLabel(eng::stringFormat("+%d", rune->nEnhance), eng::Vec2(0, 0.5f));
    m_pEnhanceLabel->setPosition(c.x + 14, c.y + 13);
    m_pEnhanceLabel->setVisible(rune->nEnhance != 0);
    m_pGradeButton->addChild(m_pEnhanceLabel);
    m_pSelect = makeMark("item_select.png", rune->isSelect);
    m_pGradeButton->addChild(m_pSelect);
    m_pEquip = makeMark("06_inventory_equip.png", rune->isEquipment);
    m_pGradeButton->addChild(m_pEquip);
    m_pNew = makeMark("06_inventory_new_icon.png", rune->isNew);
    m_pNew->setPosition(c.x - 2, c.y - 2);
    m_pGradeButton->addChild(m_pNew);
    m_pLock = makeMark("06_inventory_lock_icon.png", !rune->isSale);
    m_pLock->setOpacity(150);
    m_pGradeButton->addChild(m_pLock);
    finishButton(playEffect);
}

// Frame and button both use the blank square, so the rune's grade is not shown, and the icon is
// drawn at full scale instead of the 0.6 of the list form.
void C_Inventory_Slot::setEquipStoneSlot(C_STONE* rune, bool playEffect) {
    if (!rune) return;
    m_nUniqueNum = rune->nStoneUniqueNum;
    m_nPopupType = 11;
    makeFrame(kBlankSquare);
    makeGradeButton(kBlankSquare);
    addIcon(C_ITEM_ICON::runeFrame(*rune), 1.0f, m_pGradeButton);
    const eng::Vec2 c = centreOf(m_pGradeButton);
    m_pNew = makeMark("06_inventory_new_icon.png", rune->isNew);
    m_pNew->setPosition(c.x - 2, c.y - 2);
    m_pGradeButton->addChild(m_pNew);
    finishButton(playEffect);
}

// finishButton is not called, so the touch flag stays false and no effect plays; the second
// argument is ignored. Icon and count hang on the frame because there is no grade button.
void C_Inventory_Slot::setSlot(C_GROCERY* material, bool) {
    if (!material) return;
    m_nUniqueNum = material->nGroceryUniqueNum;
    m_nPopupType = 12;
    makeFrame("item_bg.png");
    addIcon(C_ITEM_ICON::materialFrame(material->eGroceryType), 1.5f, m_pFrame);
    const eng::Vec2 c = centreOf(m_pFrame);
    m_pCountLabel = bitmapLabel(eng::stringFormat("%d", material->nGroceryCount), eng::Vec2(0.5f, 0.5f));
    m_pCountLabel->setPosition(c.x, c.y - 14);
    m_pFrame->addChild(m_pCountLabel);
}

// Sets both gates: the flag that the tap listener checks and the button's own touch handling. On a
// cell without a button just the flag changes.
void C_Inventory_Slot::setBtnTouch(bool on) {
    m_bTouch = on;
    if (m_pGradeButton) m_pGradeButton->setTouchEnabled(on);
}


// Reads the record afresh by its unique number. If no item is found, the label is made visible
// with its old text.
void C_Inventory_Slot::setEnhanceLevel() {
    if (!m_pEnhanceLabel) return;
    m_pEnhanceLabel->setVisible(true);
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    if (C_ITEM* item = im ? im->getItemFromUniqueNum(m_nUniqueNum) : nullptr)
        m_pEnhanceLabel->setString(eng::stringFormat("+%d", item->nEnhance));
}

void C_Inventory_Slot::setEquipEffect(int kind) {
    if (kind != 0 && kind != 1) return;
    const EffectLook& look = kEffects[kind];
    // The sound starts before the skeleton is created, so it is heard even when the burst cannot
    // be made.
    C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
    eng::SkeletonNode* burst = eng::SkeletonNode::createWithFiles(look.json, look.atlas, 1.0f);
    if (!burst) return;
    burst->setTimeScale(1.0f);
    burst->setScale(look.scale);
    burst->setPosition(m_pFrame ? m_pFrame->getPosition() : eng::Vec2());
    addChild(burst, INT_MAX);
    burst->setAnimation(0, look.animation, false);
    // The burst removes itself after 2.5 seconds, so callers have nothing to clean up. A second
    // call during that time adds another burst, and getEquipEffect then follows the newer one.
    burst->runAction(eng::Sequence::create(eng::DelayTime::create(kEffectSeconds), eng::RemoveSelf::create(true)));
    m_effect.reset(burst);
}

eng::Node* C_Inventory_Slot::getEquipEffect() const {
    eng::Node* e = m_effect.get();
    // A burst can be detached while its object still exists, so having a parent is what counts as
    // running.
    return (e && e->getParent()) ? e : nullptr;
}

void C_Inventory_Slot::setDescriptionPopup() {
    // The record is marked first, so the new mark is already gone when the detail opens. The owner
    // check sits in the tap listener; a direct caller passes on whatever getBgLayer gives, null
    // included.
    if (C_DETAIL_ROUTE::selectAndMarkSeen(m_nPopupType, m_nUniqueNum)) setNewItem(false);
    m_popup.reset(C_DETAIL_ROUTE::open(m_nPopupType, m_nUniqueNum, getBgLayer()));
}

Custom_Pop* C_Inventory_Slot::getPopup() const { return m_popup.get(); }

void C_Inventory_Slot::testUpdate(float) {
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) (void)im->checkVector();
}
