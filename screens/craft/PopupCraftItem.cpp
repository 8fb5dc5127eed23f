/*
 * Shows one recipe and runs its craft as a chain of timed steps. craftRequest checks the recipe,
 * sends the report and starts a poll; poll waits for the confirmation, makes the rune or item and
 * schedules craftResultPopup, which closes this popup and opens the result. Two scheduled
 * callbacks lead to the same poll, so a rune and an equipment craft can be started, stopped and
 * queried separately. The recipe number is read once in onInit and every later step relies on it.
 * Apart from that chain, popCallback_Ok and m_enhance deal with the answers of child popups.
 */
#include "screens/craft/PopupCraftItem.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/craft/C_CRAFT_RECIPE.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_ITEM_ICON.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
void effect(const char* file) { C_SOUND_MGR::getInstance()->playEffect(file, false, 1.0f, nullptr); }

constexpr eng::Color3B kWhite(255, 255, 255);
constexpr eng::Color3B kGrey(190, 190, 190);
constexpr eng::Color3B kGreen(60, 160, 0);
constexpr eng::Color3B kRed(255, 10, 10);
// Serves both as the entry passed to the label maker and as the index into the language's font
// scales, so the two stay matched.
constexpr int kLineEntry = 1;

// The two columns of needed materials: which materials, and where icon, name and count sit
// (from the panel's centre).
struct Column {
    int first, last;
    float iconX, nameX, countX;
};
// Both ends of a range are included. A material outside 1 to 21 gets no line even if a recipe
// needs it, so a new material means widening a range here.
constexpr Column kColumns[2] = {{1, 9, -93, -85, -7}, {10, 21, 10, 17, 100}};

// Four names have a fixed width scale that replaces the language's own; the other names follow the
// language.
float nameScaleOf(int material, float languageScale) {
    if (material == 10 || material == 11) return 0.9f;
    if (material == 12 || material == 21) return 0.75f;
    return languageScale;
}
}  // namespace

PopupCraftItem* PopupCraftItem::create() { return eng::createWithInit<PopupCraftItem>(); }

bool PopupCraftItem::onInit() {
    C_DATA_MANAGER* dm = sdm();
    C_STONE_MGR::init();
    // The opener has to set the recipe number in the data manager before creating this popup; a
    // later change there does not reach it.
    m_nRecipe = dm->getCraftStoneNum();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pPanel = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_gray.png");
    m_pPanel->setContentSize(eng::Size(220, 220));
    m_pPanel->setPosition(win.width / 2 - 96, win.height / 2 - 8);
    m_pPanel->setName("craft_item_panel");
    addChild(m_pPanel);
    const eng::Size s = m_pPanel->getContentSize();
    const eng::Vec2 c(s.width / 2, s.height / 2);
    eng::Scale9Sprite* inner = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    // Centred 7 above the middle of the 220-high panel, the box spans 32 to 202. That leaves the
    // strip below for the two buttons at 17 and the one above for the title at 208.
    inner->setContentSize(eng::Size(214, 170));
    inner->setPosition(c + eng::Vec2(0, 7));
    m_pPanel->addChild(inner);
    eng::Sprite* ribbon = eng::Sprite::createWithSpriteFrameName("04_character_stat_level.png");
    ribbon->setPosition(c + eng::Vec2(0, 20));
    ribbon->setOpacity(50);
    ribbon->setScaleX(2);
    m_pPanel->addChild(ribbon);

    // Title keys start at 24, so recipe 0 reads TEXT_CRAFT_24 and recipe 3 reads TEXT_CRAFT_27.
    eng::Label* title =
        C_ITEM_PANEL::label(dm->getTextData(eng::stringFormat("TEXT_CRAFT_%d", m_nRecipe + 24)), 3, kWhite);
    title->setPosition(s.width / 2, s.height - 12);
    m_pPanel->addChild(title);

    m_pExit = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pExit->setScale(0.8f);
    m_pExit->setPosition(s.width - 12, s.height - 11);
    m_pExit->setName("craft_item_exit");
    C_POPUP_PARTS::onRelease(m_pExit, [this] { C_POPUP_PARTS::reportOrClose(this); });
    m_pPanel->addChild(m_pExit);

    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("06_inventory_inventory_suqare_02.png");
    frame->setScale(1.25f);
    frame->setPosition(c + eng::Vec2(0, 55));
    m_pPanel->addChild(frame);
    m_pPicture = eng::Sprite::createWithSpriteFrameName(C_CRAFT_RECIPE::pictureFrame(m_nRecipe));
    m_pPicture->setScale(1.25f);
    m_pPicture->setPosition(c + eng::Vec2(0, 55));
    m_pPanel->addChild(m_pPicture);

    // The image is chosen once, while the popup is built. The off image does not disable the
    // button: a press still goes to craftRequest, which checks again and tells the player why it
    // refuses.
    const char* craftImage =
        dm->getIsCraftStone(m_nRecipe) ? "06_inventory_btn_equip_on.png" : "06_inventory_btn_equip_off.png";
    m_pCraft = C_ITEM_PANEL::captioned(craftImage, "TEXT_CRAFT_12");
    m_pCraft->setPosition(s.width / 2 - 35, 17);
    m_pCraft->setName("craft_item_craft");
    C_POPUP_PARTS::onRelease(m_pCraft, [this] { craftRequest(); });
    m_pPanel->addChild(m_pCraft);
    m_pSecond = C_ITEM_PANEL::captioned("06_inventory_btn_upgrade.png", "TEXT_CRAFT_13");
    m_pSecond->setTag(14);
    m_pSecond->setPosition(s.width / 2 + 35, 17);
    m_pSecond->setName("craft_item_close");
    C_POPUP_PARTS::onRelease(m_pSecond, [this] { C_POPUP_PARTS::reportOrClose(this); });
    m_pPanel->addChild(m_pSecond);

    setItemInfo();

    m_pEffect = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_08.json",
                                                   "ui/spine/ui_effect/Ui_effect_08.atlas");
    m_pEffect->setTimeScale(0.75f);
    m_pEffect->setScale(0.39f);
    m_pEffect->setPosition(c + eng::Vec2(0, -7));
    m_pEffect->setName("craft_item_effect");
    // The highest possible z-order keeps the craft animation above everything else in the panel.
    m_pPanel->addChild(m_pEffect, INT_MAX);
    dm->setPopupAnimation(m_pPanel);

    C_ENHANCE_FOLLOWUP::Hooks hooks;
    // The follow-up gets a way to switch the buttons without knowing them. The hook holds a plain
    // this, which works because m_enhance is a member and ends with the popup.
    hooks.setControls = [this](bool on) { setControls(on); };
    m_enhance.attach(this, hooks);
    return true;
}

// Adds to the panel and to m_lines without clearing either, so it is meant to run once per popup.
// It needs m_pPanel and m_nRecipe, which onInit sets before calling it.
void PopupCraftItem::setItemInfo() {
    C_DATA_MANAGER* dm = sdm();
    const eng::Size s = m_pPanel->getContentSize();
    const eng::Vec2 c(s.width / 2, s.height / 2);
    for (const auto& [key, dx] : {std::pair<const char*, float>{"TEXT_CRAFT_14", -50}, {"TEXT_CRAFT_15", 50}}) {
        eng::Label* heading = C_ITEM_PANEL::label(dm->getTextData(key), 2, kWhite);
        heading->setPosition(c + eng::Vec2(dx, 8));
        m_pPanel->addChild(heading);
    }
    const float languageScale = dm->getFontScaleX()[kLineEntry];
    for (const Column& col : kColumns) {
        int k = 0;
        for (int m = col.first; m <= col.last; ++m) {
            const int need = C_CRAFT_RECIPE::need(m_nRecipe, m);
            if (need <= 0) continue;
            // k counts the lines shown, not the materials, so skipped ones leave no gap. With the
            // centre at 110, a recipe needing materials 1, 4 and 10 puts 1 at 105 and 4 at 95 in
            // the left column, and 10 at 105 in the right one.
            const float y = c.y - 5 - 10.0f * k++;
            MaterialLine line;
            line.material = m;
            line.icon = eng::Sprite::createWithSpriteFrameName(C_ITEM_ICON::materialFrame(m));
            line.icon->setScale(0.4f);
            line.icon->setPosition(c.x + col.iconX, y);
            m_pPanel->addChild(line.icon);
            line.name = C_ITEM_PANEL::label(dm->getTextData(eng::stringFormat("TEXT_GROCERY_01_%02d", m)), kLineEntry, kGrey);
            line.name->setScaleX(nameScaleOf(m, languageScale));
            line.name->setAnchorPoint(eng::Vec2(0, 0.5f));
            line.name->setPosition(c.x + col.nameX, y);
            m_pPanel->addChild(line.name);
            // A stock equal to the need counts as covered. The colour is a snapshot from when the
            // line is built.
            const bool covered = dm->getGroceryValue(m) >= need;
            line.count = C_ITEM_PANEL::label(eng::stringFormat("%d", need), kLineEntry, covered ? kGreen : kRed);
            // Anchored at its right end, so counts of different lengths line up at countX.
            line.count->setAnchorPoint(eng::Vec2(1, 0.5f));
            line.count->setPosition(c.x + col.countX, y);
            m_pPanel->addChild(line.count);
            m_lines.push_back(line);
        }
    }
    C_ITEM_PANEL::BarLook bar;
    bar.icon = "03_Lobby_diamond.png";
    bar.captionKey = "TEXT_POP_FORGE_34";
    m_pPrice = C_ITEM_PANEL::cashBar(m_pPanel, c + eng::Vec2(67, -70), bar);
    const int price = C_CRAFT_RECIPE::price(m_nRecipe);
    m_pPrice->setString(C_ITEM_TEXTS::amount(price));
    // A price equal to the diamonds held keeps the normal colour. This only warns; craftRequest
    // makes the actual decision.
    if (price > dm->getDia()) m_pPrice->setTextColor(eng::Color4B(230, 10, 10, 255));
}

// True only while a poll is scheduled. It turns false once the confirmation is taken, although the
// result may still be up to 3 seconds away, and also when the poll runs out.
bool PopupCraftItem::isWaiting() const {
    return isScheduled(&PopupCraftItem::checkCraftRune) || isScheduled(&PopupCraftItem::checkCraftEquipment);
}

void PopupCraftItem::craftRequest() {
    const C_CRAFT_RECIPE::Verdict v = C_CRAFT_RECIPE::check(m_nRecipe);
    // A refusal ends here with a message box, before any report is sent or poll started.
    if (v != C_CRAFT_RECIPE::Verdict::OK) {
        C_ITEM_PANEL::textBox(this, C_CRAFT_RECIPE::refusalKey(v));
        return;
    }
    // A touch while waiting sends the report again and starts the poll over.
    if (C_CRAFT_RECIPE::isRune(m_nRecipe)) {
        unschedule(&PopupCraftItem::checkCraftRune);
        C_CRAFT_RECIPE::sendReport(this, m_nRecipe);
        // A repeat count of 50 gives 51 calls, a little over 5 seconds. If no confirmation comes
        // in that time, the poll ends with nothing made, and another press asks again.
        schedule(&PopupCraftItem::checkCraftRune, 0.1f, 50, 0);
    } else {
        unschedule(&PopupCraftItem::checkCraftEquipment);
        C_CRAFT_RECIPE::sendReport(this, m_nRecipe);
        schedule(&PopupCraftItem::checkCraftEquipment, 0.1f, 50, 0);
    }
}

void PopupCraftItem::checkCraftRune(float) { poll(); }
void PopupCraftItem::checkCraftEquipment(float) { poll(); }

void PopupCraftItem::poll() {
    if (!C_CRAFT_RECIPE::confirmed(m_nRecipe)) return;
    const bool rune = C_CRAFT_RECIPE::isRune(m_nRecipe);
    // The confirmation is taken and the poll stopped before anything is made, so one answer cannot
    // be used for a second craft by the next tick.
    C_CRAFT_RECIPE::takeConfirmation(m_nRecipe);
    if (rune)
        unschedule(&PopupCraftItem::checkCraftRune);
    else
        unschedule(&PopupCraftItem::checkCraftEquipment);
    const C_CRAFT_RECIPE::Made made = C_CRAFT_RECIPE::complete(m_nRecipe, kItemRow, kItemGrade, this);
    // Zero means nothing was made: no animation or sound plays and no result is scheduled, and the
    // popup stays open.
    if (!made.uniqueNum) return;
    if (m_pEffect) m_pEffect->setAnimation(0, "making", false);
    effect("sounds/item_upgrade.mp3");
    // The step goes with the popup: closing it in the wait keeps the craft and shows no result.
    scheduleOnce([this](float) { craftResultPopup(); }, rune ? kRuneResultDelay : kItemResultDelay, "craft_result");
}

void PopupCraftItem::craftResultPopup() {
    const bool rune = C_CRAFT_RECIPE::isRune(m_nRecipe);
    // The opener deletes this popup; it stays alive until the result is open.
    retain();
    // The result goes onto the main scene layer rather than onto this popup, which is being
    // closed.
    C_POPUP_PARTS::reportOrClose(this);
    C_POPUP_MGR* pm = C_POPUP_MGR::getInstance();
    Custom_Pop* result = pm ? pm->createPopup(rune ? C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT : C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT)
                            : nullptr;
    if (result) result->showPopup(sdm()->getMainSceneLayer());
    effect("sounds/compose_ok.mp3");
    // Has to stay the last statement, since it may free this object. An early return added above
    // it would leave the retain unbalanced.
    release();
}

void PopupCraftItem::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

// Tags 12 and 13 are offered to the enhance follow-up first; if it takes them, the child is not
// closed here. Otherwise the child is closed and its tag becomes this popup's own before
// onCallBackFunc, so the opener can read it. The tag is read before closeChild because the child
// may be gone afterwards, and a sender that is not a Custom_Pop counts as tag 0.
void PopupCraftItem::popCallback_Ok(eng::Ref* popup) {
    auto* child = dynamic_cast<Custom_Pop*>(popup);
    const int tag = child ? child->getTagNum() : 0;
    if ((tag == 12 || tag == 13) && m_enhance.handleChildResult(child, tag)) return;
    C_POPUP_OWNER::closeChild(popup);
    setTagNum(tag == 14 ? 14 : tag);
    onCallBackFunc();
}

void PopupCraftItem::setSellLock() {
    // With no item selected there is nothing to lock, and the call does nothing.
    if (C_ITEM* item = C_ITEM_MGR::init()->getSelectItemFromNum())
        C_ITEM_PANEL::toggleSaleLock(*item, nullptr, nullptr, this, "00_checkbox02.png", "00_checkbox01.png");
}

void PopupCraftItem::setControls(bool on) {
    // The exit button is not in the list, so the popup can still be closed while these two are
    // off.
    for (C_Button* b : {m_pCraft, m_pSecond})
        if (b) b->setTouchEnabled(on);
}
