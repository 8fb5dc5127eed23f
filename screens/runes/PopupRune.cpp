// The rune screen's frame: background, altar, title, close controls, currency boxes, the layer
// of the board, panels and inventory; closing; and the dispatch of child results.
#include "screens/runes/PopupRune.h"

#include <climits>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

C_Button* closeButton(const char* image, const char* name, std::function<void()> onClose) {
    C_Button* b = C_Button::create(image, "", "", eng::ui::TextureResType::PLIST);
    b->setName(name);
    C_POPUP_PARTS::onRelease(b, std::move(onClose));
    return b;
}
}  // namespace

PopupRune* PopupRune::create() { return eng::createWithInit<PopupRune>(); }

int PopupRune::hero() const { return sdm() ? sdm()->getCharacterType() : 0; }

bool PopupRune::onInit() {
    // The managers are set up before any node is made, because buildFrame already takes its
    // caption text from the data manager.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_STONE_MGR::init();
    C_INVENTORY_MGR::init();
    dm->setQuest_Tutorial_Value(33, 1);
    // Every panel starts from totals worked out now.
    dm->setStateAll(hero());
    // The frame goes first: it creates the screen layer and the socket board, which the later
    // steps rely on.
    buildFrame();
    set1stStats();
    set2ndStats();
    buildInventory();
    setInventoryStone(0);
    setEquipmentStone();
    return true;
}

// Children are added from back to front, since siblings with equal z-order draw in the order they
// were added. Moving the backgrounds below the altar, or the screen layer above them, would hide
// what should be seen.
void PopupRune::buildFrame() {
    const eng::Size win = getContentSize();
    C_DATA_MANAGER* dm = sdm();
    // The catcher, the exit and the back button share this one closure. It captures the screen
    // itself, which is sound because all three belong to the screen.
    auto closeIt = [this] { close(); };
    // Lowest of all: a tap that no button, cell or list takes closes the screen.
    m_pCatcher = C_POPUP_PARTS::addCatcher(this, closeIt);
    m_pCatcher->setName("rune_catcher");

    m_pBackground = eng::Sprite::create("bg/main/rune_bg.png");
    // Anchored at the bottom middle, both backgrounds grow upwards and sideways when scaled, so
    // their lower edge stays on the screen's bottom.
    m_pBackground->setAnchorPoint(eng::Vec2(0.5f, 0));
    m_pBackground->setPosition(win.width / 2, 0);
    m_pBackground->setScale(2.45f);
    addChild(m_pBackground);
    eng::Sprite* front = eng::Sprite::create("bg/main/rune_bg_01.png");
    front->setAnchorPoint(eng::Vec2(0.5f, 0));
    front->setPosition(win.width / 2, 0);
    front->setScale(2.5f);
    addChild(front);

    m_pAltar = eng::SkeletonNode::createWithFiles("ui/spine/rune/rune.json", "ui/spine/rune/rune.atlas", 1.0f);
    m_pAltar->setTimeScale(1);
    m_pAltar->setScale(0.25f);
    m_pAltar->setPosition(win.width / 2 - 96, win.height / 2 - 160);
    m_pAltar->setName("rune_altar");
    addChild(m_pAltar);
    m_pAltar->setAnimation(0, "animation", true);

    eng::Sprite* title = eng::Sprite::createWithSpriteFrameName("12_map_title.png");
    title->setPosition(100, win.height - 15);
    addChild(title);
    eng::Label* caption = C_TOAST_PARTS::makeLabel(dm->getTextData("TEXT_RUNE"), 3, 0, 3);
    caption->enableOutline(eng::Color4B::BLACK, 1);
    // The caption is a child of the title sprite, so this is the sprite's own middle, 2 lower, and
    // not a place on the screen.
    caption->setPosition(title->getContentSize().width / 2, title->getContentSize().height / 2 - 2);
    title->addChild(caption);

    m_pExit = closeButton("12_map_exit.png", "rune_exit", closeIt);
    m_pExit->setPosition(win.width - 20, win.height - 15);
    addChild(m_pExit);
    m_pBack = closeButton("12_map_back.png", "rune_back", closeIt);
    m_pBack->setPosition(20, win.height - 15);
    addChild(m_pBack);

    m_currency.build(this, C_CURRENCY_BAR::Third::MANA_STONE);

    m_pScreenLayer = eng::Layer::create();
    m_pScreenLayer->setPosition(0, 0);
    m_pScreenLayer->setName("rune_screen_layer");
    addChild(m_pScreenLayer);
    m_pSocketBoard = eng::Sprite::createWithSpriteFrameName("back_01.png");
    m_pSocketBoard->setPosition(win.width / 2 - 98, win.height / 2 + 10);
    m_pSocketBoard->setName("rune_socket_board");
    m_pScreenLayer->addChild(m_pSocketBoard);
}

void PopupRune::setRefreshText() { setRefreshText(C_STONE_MGR::init()->getStoneCountMax()); }

void PopupRune::setRefreshText(int count) {
    m_currency.refresh();
    // The label is null until the inventory has been built; an earlier call refreshes just the
    // currency boxes.
    if (m_pCountLabel && sdm()) m_pCountLabel->setString(eng::stringFormat("(%d/%d)", count, sdm()->getStoneInventoryMax()));
}

void PopupRune::close() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupRune::closePopup() {
    // Gold still flying to the counter is paid and written before the screen goes.
    C_COIN_PAYOUT::settleAll(this);
    // The badge is worked out from the rune list, so this has to run before removeAll empties that
    // list.
    if (C_STONE_MGR* sm = C_STONE_MGR::getInstance()) {
        if (sdm()) sdm()->setIsRune(sm->checkNewStone());
    }
    // The cells in all three inventory lists go before the runes they show, so no cell is left
    // standing for a rune that is gone.
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) {
        inv->removeStoneAll();
        inv->removeStoneEquipAll();
        inv->removeStoneGachaAll();
    }
    if (C_STONE_MGR* sm = C_STONE_MGR::getInstance()) sm->removeAll();
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
        if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    // The base class closes last, when the steps above no longer need this screen.
    Custom_Pop::closePopup();
}

void PopupRune::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // A touch also sends began, moved and cancelled events; reacting to ENDED alone gives one
    // report per completed tap.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupRune::popCallback_Ok(eng::Ref* popup) {
    // closeChild closes the child and hands back the code it left, so each action below starts
    // with the child already dismissed.
    switch (C_POPUP_OWNER::closeChild(popup)) {
        case 110: buyPlace(); break;
        // Declining changes nothing, and this case keeps 111 out of the default branch's rebuild.
        case 111: break;
        case 201: equipSelected(); break;
        case 202: unequipSelected(); break;
        case 203: sellSelected(); break;
        default: rebuildAfterChildClosed(); break;
    }
}

// The detail leaves its news as flags in the data manager, and this reads and clears them. Without
// the clearing, every later child that closes with an unlisted code would rebuild the screen
// again. A changed lock needs only the sockets and the grid redrawn, while a reset also changes
// the stats.
void PopupRune::rebuildAfterChildClosed() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm) return;
    if (dm->getIsStoneLock()) {
        setEquipmentStone();
        // Passing the current tab keeps the player on the colour being viewed.
        setInventoryStone(m_nTab);
        setTabStone(m_nTab);
        dm->setIsStoneLock(false);
    }
    if (dm->getIsStoneReset()) {
        setEquipmentStone();
        setInventoryStone(m_nTab);
        setTabStone(m_nTab);
        // The totals must be worked out before the two updates, or the panels would print the
        // values from before the reset.
        dm->setStateAll(hero());
        update1stStats();
        update2ndStats();
        dm->setIsStoneReset(false);
    }
}
