// The equipment screen's frame: title, close controls, currency bar, the dressed hero, the
// tutorial pointer, closing, and the dispatch of child results.
#include "screens/equipment/PopupEquip.h"

#include <climits>

#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_RUNE_PAGE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_HERO_LOOK.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
// Can be null, which hero() and closePopup() allow for. The build methods use it unchecked and
// rely on onInit() having called init() before them.
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

// Reacts to the release alone; the other touch events are ignored. The listener keeps its own copy
// of the callback.
C_Button* closeButton(const char* image, std::function<void()> onClose) {
    C_Button* b = C_Button::create(image, "", "", eng::ui::TextureResType::PLIST);
    b->addTouchEventListener([onClose](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onClose();
    });
    return b;
}
}  // namespace

PopupEquip* PopupEquip::create() { return eng::createWithInit<PopupEquip>(); }

int PopupEquip::hero() const { return sdm() ? sdm()->getCharacterType() : 0; }

// The order matters. The managers come first because the builders read them, and buildFrame()
// makes the main layer that buildHero() and the worn frames are added to. The grid and the worn
// row are filled last, once the inventory panel and the frames are in place.
bool PopupEquip::onInit() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM_MGR::init();
    C_STONE_MGR::init();
    C_INVENTORY_MGR::init();
    dm->setQuest_Tutorial_Value(16, 1);
    dm->setStateAll(hero());
    buildFrame();
    buildHero();
    set1stStats();
    set2ndStats();
    const eng::Size lw = m_pMainLayer->getContentSize();
    for (int part = 0; part < 8; ++part) {
        m_wornFrame[part] = eng::Sprite::createWithSpriteFrameName("06_inventory_inventory_suqare_02.png");
        m_wornFrame[part]->setPosition(wornFramePosition(part));
        m_pMainLayer->addChild(m_wornFrame[part]);
    }
    (void)lw;
    buildInventoryPanel();
    buildTutorialPointer();
    setInventory(0);
    setEquipment();
    return true;
}

void PopupEquip::buildFrame() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    C_DATA_MANAGER* dm = sdm();
    // Catcher, cross and back button share this one way out.
    auto close = [this] { closeToLobby(); };

    m_pCatcher = C_POPUP_PARTS::addCatcher(this, close);
    m_pCatcher->setName("equip_catcher");

    eng::Sprite* bg = eng::Sprite::create("bg/main/inventory_bg.png");
    // Anchored at its bottom middle, the picture grows upwards and sideways when scaled and stays
    // on the screen's lower edge.
    bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    bg->setPosition(win.width / 2, 0);
    bg->setScale(2.4f);
    addChild(bg);

    eng::Sprite* title = eng::Sprite::createWithSpriteFrameName("12_map_title.png");
    title->setPosition(100, win.height - 15);
    addChild(title);
    eng::Label* caption = C_TOAST_PARTS::makeLabel(dm->getTextData("TEXT_EQUIPMENT"), 3, 0, 3);
    caption->enableOutline(eng::Color4B::BLACK, 1);
    caption->setPosition(title->getContentSize().width / 2, title->getContentSize().height / 2 - 2);
    title->addChild(caption);

    m_pExitButton = closeButton("12_map_exit.png", close);
    m_pExitButton->setPosition(win.width - 20, win.height - 15);
    m_pExitButton->setName("equip_exit");
    addChild(m_pExitButton);
    m_pBackButton = closeButton("12_map_back.png", close);
    m_pBackButton->setPosition(20, win.height - 15);
    m_pBackButton->setName("equip_back");
    addChild(m_pBackButton);

    m_currency.build(this);

    m_pMainLayer = eng::Layer::create();
    m_pMainLayer->setPosition(0, 0);
    addChild(m_pMainLayer);
}

void PopupEquip::buildHero() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    C_SPINE_MGR* spine = C_SPINE_MGR::init();
    // The skeleton data has to be loaded before the next line asks for it.
    spine->loadSpineDataByCharacter();
    m_pHero = eng::SkeletonNode::createWithData(spine->getSkeletonData_Character(hero()));
    m_pHero->setAnimation(0, "idle_inven", true);
    m_pHero->setTimeScale(0.8f);
    m_pHero->setScale(0.14f);
    m_pHero->setPosition(win.width / 2 - 96, win.height / 2 - 60);
    m_pHero->setName("equip_hero");
    m_pMainLayer->addChild(m_pHero);
    setCharacterEquipmentChange();
}

// Runs at the end of buildHero() and again whenever the worn pieces need showing. The guard makes
// a call without a hero harmless, and each dressing also flags the stats as changed.
void PopupEquip::setCharacterEquipmentChange() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || !m_pHero) return;
    C_HERO_LOOK::dress(m_pHero, hero());
    dm->setStatChange(true);
}

// Shows the pointer for tutorial quests 16 to 18 while their reward is not yet taken; otherwise
// m_pPointer stays null. Quest 16 points at the cross. On a window of 800 by 480, quest 17 gives
// (585, 130) and quest 18 gives (440, 290).
void PopupEquip::buildTutorialPointer() {
    C_DATA_MANAGER* dm = sdm();
    const int quest = dm->getQuest_Tutorial_AchieveNum();
    if (quest < 16 || quest > 18 || dm->getIsReward_Quest_Tutorial(quest)) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Vec2 at = quest == 16   ? eng::Vec2(win.width - 20, win.height - 20)
                         : quest == 17 ? eng::Vec2(win.width / 2 + 185, win.height / 2 - 110)
                                       : eng::Vec2(win.width / 2 + 40, win.height / 2 + 50);
    m_pPointer = C_POPUP_PARTS::guideMark();
    m_pPointer->setPosition(at);
    m_pPointer->setName("equip_tutorial_pointer");
    addChild(m_pPointer, INT_MAX);
    setEffectSkeleton(m_pPointer);
}

// Same spot as quest 16 uses; does nothing when no pointer was made.
void PopupEquip::movePointerToExit() {
    if (!m_pPointer) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pPointer->setPosition(win.width - 20, win.height - 20);
}

void PopupEquip::setTutorial1() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || dm->getIsTutorialPop(8)) return;
    dm->setTutorialPopNow(8);
    openChild(C_POPUP_MGR::POPUP_TUTORIAL, dm->getMainSceneLayer(), this);
}

// The deletion comes last, so nothing here touches the screen after it was handed over. Without a
// popup manager the call has no effect.
void PopupEquip::closeToLobby() {
    C_POPUP_MGR* pm = C_POPUP_MGR::getInstance();
    if (!pm) return;
    if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    pm->deletePopup(this);
}

void PopupEquip::closePopup() {
    // Gold still flying to the counter is paid and written before the screen goes.
    C_COIN_PAYOUT::settleAll(this);
    // The badge depends on the items in memory, so it is set before removeAll() empties them
    // below.
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) {
        if (sdm()) sdm()->setIsEquipment(im->checkNewItem());
    }
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) {
        inv->removeAll();
        inv->removeEquipAll();
        inv->removeGachaAll();
        inv->removeComposeAll();
        // The rune lists are emptied only when this screen has a rune page; otherwise they are
        // left as they are.
        if (m_pRunePage) {
            inv->removeStoneAll();
            inv->removeStoneEquipAll();
        }
    }
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) im->removeAll();
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
        if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    // Cleared before the base class closes the popup, so no later step can reach the page through
    // this pointer.
    m_pRunePage = nullptr;
    Custom_Pop::closePopup();
}

void PopupEquip::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

// The child is closed first and its tag kept, so every handler runs with the child already dealt
// with. Tags 21, 22 and 14 are the ones PopupEquipItem reports for equip, unequip and a confirmed
// sale.
void PopupEquip::popCallback_Ok(eng::Ref* popup) {
    const int tag = C_POPUP_OWNER::closeChild(popup);
    switch (tag) {
        case 21: equipSelected(); break;
        case 22: unequipSelected(); break;
        case 14: sellSelected(); break;
        case 15: sellItemGroup(); break;
        case 100: buyPlace(); break;
        case 110: buyRunePlace(); break;
        // These two change nothing, so even the refresh of the default case is left out.
        case 101:
        case 111: break;
        case 201:
        case 202:
        // The page pointer is null here unless the rune board was built.
        case 203: C_RUNE_PAGE::handleResult(m_pRunePage, tag, runeHooks()); break;
        default: refreshAfterChildClosed(); break;
    }
}
