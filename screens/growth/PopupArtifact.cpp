#include "screens/growth/PopupArtifact.h"

#include "core/C_JSON_MGR.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/hub/MainScene.h"
#include "screens/growth/C_Angel_Slot.h"
#include "screens/growth/C_Artifact_Slot.h"
#include "screens/growth/C_Devil_Slot.h"
#include "screens/growth/C_Manage_Slot.h"
#include "screens/growth/C_Princess_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kHelpTopic = 8;
constexpr int kSoulCoinLevel = 149;
constexpr int kTutorialArtifacts = 15, kTutorialPrincesses = 16;
constexpr float kArtifactHeight = 980, kRowsHeight = 1078;
// The soul coins, their exchange and purchase in the strip under the plate (192 below the
// frame's middle they stood under the window), the plate's foot over its tallest part, the coin.
constexpr float kSoulCoinRow = 24, kSoulCoinStrip = 44;
// How wide each amount may be: from its icon's edge to its bar's end, or to the gold "+".
constexpr float kStoneRoom = 42, kGoldRoom = 34, kCoinRoom = 40;

C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
int heroLevel() { return sdm()->getLevel(sdm()->getCharacterType()); }

template <class Cell>
Cell* makeRow(eng::Node* owner, int index) {
    Cell* cell = Cell::create();
    if (!cell) return nullptr;
    cell->setLayer(owner);
    cell->setSlot(index);
    return cell;
}
}  // namespace

PopupArtifact* PopupArtifact::create() { return eng::createWithInit<PopupArtifact>(); }

int PopupArtifact::tabGate(int tab) {
    static const int kGates[C_ARTIFACT_FRAME::kTabs] = {0, 0, 100, 149, 159};
    return tab >= 0 && tab < C_ARTIFACT_FRAME::kTabs ? kGates[tab] : 0;
}

const char* PopupArtifact::tabGateKey(int tab) {
    static const char* const kKeys[C_ARTIFACT_FRAME::kTabs] = {"", "", "TEXT_MAIN_314", "TEXT_MAIN_337", "TEXT_MAIN_338"};
    return tab >= 0 && tab < C_ARTIFACT_FRAME::kTabs ? kKeys[tab] : "";
}

bool PopupArtifact::onInit() {
    setName("PopupArtifact");
    m_strName = "pop_artifact";
    m_nTabCount = C_ARTIFACT_FRAME::kTabs;
    // The window-high frame: the lists show two rows and more over the soul-coin strip.
    m_frame.buildTall(this, "artifact", kSoulCoinStrip);
    eng::Node* bg = m_frame.getBackground();
    const eng::Size f = bg->getContentSize();

    m_pHelp = addButton(bg, "popup_button_q.png", {f.width - 42, f.height - 26},
                        [] { openHelp(sdm()->getMainSceneLayer(), kHelpTopic); });
    m_pHelp->setName("help_button");
    m_pExit = addButton(bg, "12_map_exit.png", {f.width - 16, f.height - 16}, [this] { exit(); });
    m_pExit->setName("exit_button");

    using Look = C_ARTIFACT_FRAME::BarLook;
    // The soul stones' amount ends inside its bar; the gold amount stands between its coin and
    // its "+" (30 right of the bar's middle it lay under the "+").
    m_pSoulStone = m_frame.addBar(Look{"popup_top_gold_bg.png", {f.width / 2 - 64, f.height - 50}, "stone.png", 4, 1.5f, 30, true},
                                  "soul_stone_bar").amount;
    const C_ARTIFACT_FRAME::Bar gold =
        m_frame.addBar(Look{"popup_top_gold_bg.png", {f.width / 2 + 54, f.height - 50}, "03_Lobby_gold.png", 4, 1, 2},
                       "gold_bar");
    m_pGold = gold.amount;
    m_amountScale = m_pGold->getScaleX();
    const eng::Size gb = gold.bar->getContentSize();
    // The hub's shop shortcut of the older hub, which only marks the stats changed.
    m_pGoldPlus = addButton(gold.bar, "main_top_plus.png", {gb.width - 4, gb.height / 2},
                            [] { MainScene::viewPopup(5, 2, true); });
    m_pGoldPlus->setName("gold_plus");
    // The coin at 0.9 stands in the strip (at 1.4 it was 56 points tall and reached under the frame).
    m_pSoulCoin = m_frame.addBar(Look{"popup_top_gold_bg.png", {f.width / 2 - 39, kSoulCoinRow}, "stone_coin.png", 6,
                                      0.9f, 30, true},
                                 "soul_coin_bar").amount;

    m_pExchange = addButton(bg, "button_short_on_blue.png", {f.width / 2 + 25, kSoulCoinRow},
                            [this] { onSoulCoin(C_POPUP_MGR::POPUP_SOUL_COIN_EXCHANGE); });
    m_pExchange->setName("exchange_button");
    m_pExchange->setScale(0.9f);
    addCaption(m_pExchange, text("TEXT_MAIN_342"), 3);
    m_pPurchase = addButton(bg, "06_inventory_popup_square_01.png", {f.width / 2 + 75, kSoulCoinRow},
                            [this] { onSoulCoin(C_POPUP_MGR::POPUP_SOUL_COIN_BUY); });
    m_pPurchase->setName("purchase_button");
    m_pPurchase->setScale(0.9f);
    addCaption(m_pPurchase, text("TEXT_MAIN_343"), 3);

    initList();
    initTab();
    refreshAmounts();
    return true;
}

void PopupArtifact::initList() {
    m_frame.fill<C_Artifact_Slot>(0, kArtifacts, kArtifactHeight, "artifact_cell_", [this](int i) {
        return m_artifacts[i] = makeRow<C_Artifact_Slot>(this, i);
    });
    m_frame.fill<C_Princess_Slot>(1, kRows, kRowsHeight, "princess_cell_", [this](int i) {
        return m_princesses[i] = makeRow<C_Princess_Slot>(this, i);
    });
    m_frame.fill<C_Manage_Slot>(2, kRows, kRowsHeight, "manage_cell_", [this](int i) {
        return m_manages[i] = makeRow<C_Manage_Slot>(this, i);
    });
    m_frame.fill<C_Devil_Slot>(3, kRows, kRowsHeight, "devil_cell_", [this](int i) {
        return m_devils[i] = makeRow<C_Devil_Slot>(this, i);
    });
    m_frame.fill<C_Angel_Slot>(4, kRows, kRowsHeight, "angel_cell_", [this](int i) {
        return m_angels[i] = makeRow<C_Angel_Slot>(this, i);
    });
}

void PopupArtifact::initTab() {
    m_frame.buildTabs({}, C_ARTIFACT_FRAME::kTabs, [this](int i) { onTab(m_tabIndex[i]); });
}

void PopupArtifact::onTab(int tab) {
    if (heroLevel() < tabGate(tab)) {
        levelMessage(tabGateKey(tab));
        return;
    }
    setTab(tab);
}

void PopupArtifact::setTab(int tab) {
    if (tab == 1) {
        setTutorial2();
    } else if (tab == 0) {
        setTutorial1();
    }
    m_frame.showTab(tab, m_nTabCount);
}

namespace {
void openTutorial(int type, eng::Node* owner) {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getIsTutorialPop(type)) return;
    dm->setTutorialPopNow(type);
    C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_TUTORIAL, dm->getMainSceneLayer(), owner);
}
}  // namespace

void PopupArtifact::setTutorial1() { openTutorial(kTutorialArtifacts, this); }
void PopupArtifact::setTutorial2() { openTutorial(kTutorialPrincesses, this); }

void PopupArtifact::setUpdate() {
    auto update = [](const auto& cells) {
        for (auto* c : cells)
            if (c) c->updateBtn();
    };
    update(m_artifacts);
    update(m_princesses);
    update(m_manages);
    update(m_devils);
    update(m_angels);
}

void PopupArtifact::draw(eng::DrawContext&) { refreshAmounts(); }

void PopupArtifact::refreshAmounts() {
    C_DATA_MANAGER* dm = sdm();
    if (m_pSoulStone) m_pSoulStone->setString(formatAmount(dm->getSoulStone()));
    if (m_pGold) m_pGold->setString(formatAmount(dm->getGold()));
    if (m_pSoulCoin) m_pSoulCoin->setString(formatAmount(dm->getSoulCoin()));
    // A long amount narrows to the room between its icon and its bar's end (or its "+").
    fitWidth(m_pSoulStone, kStoneRoom, m_amountScale);
    fitWidth(m_pGold, kGoldRoom, m_amountScale);
    fitWidth(m_pSoulCoin, kCoinRoom, m_amountScale);
}

void PopupArtifact::onSoulCoin(int value) {
    if (heroLevel() < kSoulCoinLevel) {
        levelMessage("TEXT_MAIN_337");
        return;
    }
    C_POPUP_OWNER::openChild(value, this, this);
}

void PopupArtifact::levelMessage(const char* key) {
    const eng::Size s = getContentSize();
    sdm()->setSimplePopup(this, eng::Vec2(s.width / 2, s.height / 2), 200, 40, text(key), 1.5f, 8, 0);
}

void PopupArtifact::exit() {
    C_POPUP_PARTS::hideInPlace(this);
    // The older hub's default view would be restored here; this game has no such hub.
    if (C_JSON_MGR* save = C_JSON_MGR::getInstance()) {
        save->saveAndKeep();
    }
}
