// The draw shop's screen: header, tabs, boxes and buttons, the refresh and the way out. The
// draws behind the buttons are in PopupItemGacha_Draws.cpp.
#include "screens/craft/PopupItemGacha.h"

#include <climits>

#include "core/C_SETTINGS.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOpen.h"

namespace {

constexpr const char* kTabFrame = "06_inventory_index_square.png";
constexpr const char* kTabSelectedFrame = "06_inventory_index_square_select.png";
const eng::Color3B kTabIdle(166, 161, 139);
// The key of the setting that holds the page address; the address itself is read only when a rate
// button is tapped.
constexpr const char* kRateSetting = "draw_rate_page_url";
constexpr int kTopZ = INT_MAX;

// What sets one tab apart from another. Both arrays are indexed by Box, silver first, and the
// skeleton paths carry no extension because buildBox adds .json and .atlas to the same base.
struct TabLook {
    const char* caption;
    const char* skeleton[2];
    const char* boxCaption[2];
};
// The row order is the tab index used all over this screen, and a paid draw's type is that index
// plus one. Moving a row without the rest would put the wrong art and caption over a draw.
const TabLook kTabs[PopupItemGacha::kTabCount] = {
    {"TEXT_WEAPON", {"ui/spine/ui_gacha/weapon_01", "ui/spine/ui_gacha/weapon_02"},
     {"TEXT_GACHA_BOX_WEAPON_01", "TEXT_GACHA_BOX_WEAPON_02"}},
    {"TEXT_ARMOR", {"ui/spine/ui_gacha/armor_01", "ui/spine/ui_gacha/armor_02"},
     {"TEXT_GACHA_BOX_ARMOR_01", "TEXT_GACHA_BOX_ARMOR_02"}},
    {"TEXT_ACCESSARY", {"ui/spine/ui_gacha/acc_01", "ui/spine/ui_gacha/acc_02"},
     {"TEXT_GACHA_BOX_ACCESSARY_01", "TEXT_GACHA_BOX_ACCESSARY_02"}},
    {"TEXT_CARD", {"ui/spine/ui_gacha/card_01", "ui/spine/ui_gacha/card_02"},
     {"TEXT_GACHA_BOX_CARD_01", "TEXT_GACHA_BOX_CARD_02"}},
    {"TEXT_RUNE", {"ui/spine/ui_gacha/rune_01", "ui/spine/ui_gacha/rune_02"},
     {"TEXT_GACHA_BOX_RUNE_01", "TEXT_GACHA_BOX_RUNE_02"}},
};
// Indexed by Box; these words become part of the node names, not of any text on the screen.
const char* const kBoxName[2] = {"silver", "gold"};

C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

// A button of an atlas frame at `at` on `parent`, acting when a touch ends on it.
C_Button* button(eng::Node* parent, const char* frame, const std::string& name, const eng::Vec2& at,
                 std::function<void()> fn, int z = 0) {
    C_Button* b = C_SCREEN_PARTS::addButton(parent, frame, at, std::move(fn), -1, z);
    if (b) b->setName(name);
    return b;
}

}  // namespace

PopupItemGacha* PopupItemGacha::create() {
    auto* p = new PopupItemGacha();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

PopupItemGacha::~PopupItemGacha() = default;

std::string PopupItemGacha::amountText(double v) { return formatAmount(v); }

bool PopupItemGacha::onInit() {
    C_DATA_MANAGER* dm = sdm();
    setName("pop_item_gacha");
    dm->setQuest_Tutorial_Value(13, 1);
    // The room checks count what the managers hold: the current hero's items and every rune.
    if (C_ITEM_MGR* im = C_ITEM_MGR::init()) im->loadItemData(dm->getCharacterType(), -1);
    if (C_STONE_MGR* sm = C_STONE_MGR::init()) sm->loadStoneData(-1);
    C_COSTUME_MGR::init();
    // Set before setTab is first called, which returns at once while the count is below 1.
    m_nTabCount = kTabCount;

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_fW = win.width;
    m_fH = win.height;
    const float W = m_fW, H = m_fH;

    eng::LayerColor* black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), W, H);
    black->setName("gacha_black");
    addChild(black, INT_MIN);
    eng::Sprite* bg = eng::Sprite::create("bg/town/10_gacha_background.png");
    bg->setAnchorPoint({0.5f, 0});
    bg->setPosition(W / 2, 0);
    bg->setScale(2.45f);
    addChild(bg);

    eng::Sprite* plate = C_SCREEN_PARTS::addSprite(this, "12_map_title.png", {100, H - 15}, 2);
    if (plate) {
        const eng::Size p = plate->getContentSize();
        C_SCREEN_PARTS::addLabel(plate, dm->getTextData("TEXT_GACHA"), 2, {p.width / 2, p.height / 2 - 2});
    }
    m_pExit = button(this, "12_map_exit.png", "gacha_exit", {W - 20, H - 15}, [this] { close(); }, 3);
    m_pBack = button(this, "12_map_back.png", "gacha_back", {20, H - 15}, [this] { close(); }, 3);

    // The order matters: the tabs and their layers must exist before setTab can light and show
    // them, and initList must have made the draw buttons before setUpdate chooses among them.
    buildHeader();
    buildTabs();
    initList();
    setTab(0);
    setUpdate();
    // Ten times a second, so amounts changed by a draw or by the shop opened from here reach the
    // header without either having to notify this screen.
    schedule(&PopupItemGacha::updateText, 0.1f);
    if (dm->getLangType() == 1) buildRateButtons();

    // Only while the current tutorial step's reward is still untaken. Step 13 marks the exit
    // button; steps 21 and 15 replace the weapon tab opened above with the card or armour tab,
    // whose free button initList has already marked. Step 14 needs no branch, as its mark is on
    // the weapon tab.
    const int n = dm->getQuest_Tutorial_AchieveNum();
    if (!dm->getIsReward_Quest_Tutorial(n)) {
        if (n == 13) putMark(this, {W - 20, H - 20});
        else if (n == 21) openOnTab(3);
        else if (n == 15) openOnTab(1);
    }
    return true;
}

// Every label pointer stays null when its box could not be made, which is why updateText tests
// each one before writing.
void PopupItemGacha::buildHeader() {
    C_DATA_MANAGER* dm = sdm();
    const float W = m_fW, H = m_fH;
    eng::Sprite* dia = C_SCREEN_PARTS::addSprite(this, "03_Lobby_diamond_box.png", {W - 84, H - 16}, 2);
    eng::Sprite* silver = C_SCREEN_PARTS::addSprite(this, "03_Lobby_energy_box.png", {W - 242, H - 16}, 2);
    eng::Sprite* gold = C_SCREEN_PARTS::addSprite(this, "03_Lobby_energy_box.png", {W - 168, H - 16}, 2);
    if (dia) dia->setName("gacha_dia_box");
    if (silver) silver->setName("gacha_key_box_silver");
    if (gold) gold->setName("gacha_key_box_gold");
    if (dia) {
        const eng::Size s = dia->getContentSize();
        if (eng::Sprite* icon = C_SCREEN_PARTS::addSprite(dia, "03_Lobby_diamond.png", {12, s.height / 2}))
            icon->setScale(0.75f);
        m_pDiaLabel = C_SCREEN_PARTS::addLabel(dia, amountText(dm->getDia()), 2, {s.width / 2 + 5, s.height / 2 - 0.5f},
                                               eng::Color3B::WHITE, false);
        // The shop opens on the main scene layer, not as a child of this screen, and captures
        // nothing from it.
        m_pDiaPlus = button(dia, "03_Lobby_plus.png", "gacha_dia_plus", {s.width - 10, s.height / 2}, [] {
            openPopupOn(C_POPUP_MGR::POPUP_SHOP, sdm()->getMainSceneLayer(), C_CURRENCY_BAR::kDiaShopTab);
        });
    }
    // Holds the address of the label member, so that one loop can build both boxes and still fill
    // the two separate fields. The count is only the first text; updateText replaces it.
    struct KeyBox {
        eng::Sprite* box;
        const char* icon;
        eng::Label** label;
        int count;
    } keys[] = {{silver, "10_gacha_key_01.png", &m_pKeySilverLabel, dm->getKeySilver()},
                {gold, "10_gacha_key_02.png", &m_pKeyGoldLabel, dm->getKeyGold()}};
    for (const KeyBox& k : keys) {
        if (!k.box) continue;
        const eng::Size s = k.box->getContentSize();
        if (eng::Sprite* icon = C_SCREEN_PARTS::addSprite(k.box, k.icon, {10, s.height / 2 - 1})) icon->setScale(0.75f);
        *k.label = C_SCREEN_PARTS::addLabel(k.box, amountText(k.count), 2, {s.width / 2 + 11, s.height / 2 - 0.5f},
                                            eng::Color3B::WHITE, false);
        (*k.label)->setAnchorPoint({1, 0.5f});
    }
    if (silver && dm->getGameMode() == 2) {
        // Developer keys: ten of each colour, and the key buttons follow at once.
        m_pKeyPlus = button(silver, "03_Lobby_plus.png", "gacha_key_plus", {-20, silver->getContentSize().height / 2},
                            [this] {
                                sdm()->setKeySilver(10, false);
                                sdm()->setKeyGold(10, true);
                                setUpdate();
                            });
    }
}

void PopupItemGacha::buildTabs() {
    C_DATA_MANAGER* dm = sdm();
    for (int i = 0; i < kTabCount; ++i) {
        C_Button* b = C_Button::create(i == 0 ? kTabSelectedFrame : kTabFrame, "", "", eng::ui::TextureResType::PLIST);
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        b->setName("gacha_tab_" + std::to_string(i));
        b->setTag(i);
        // Stacks the tabs downward from a fixed height above the middle, with 2 units between
        // them. With a screen height of 320 and buttons 40 high, tab 0 is centred at 270 - 42 =
        // 228 and tab 1 at 186.
        b->setPosition(5 + s.width / 2, 110 + m_fH / 2 - (s.height + 2) * static_cast<float>(i + 1));
        // The index is captured by value, so each button keeps its own tab after the loop has
        // ended.
        C_SCREEN_PARTS::onEnded(b, [this, i] {
            for (int k = 0; k < kTabCount; ++k)
                if (m_tabLayer[k]) m_tabLayer[k]->setVisible(k == i);
            setTab(i);
        });
        m_tabLabel[i] = C_SCREEN_PARTS::addCaption(b, dm->getTextData(kTabs[i].caption), 2, {0, 0},
                                                   i == 0 ? eng::Color3B::WHITE : kTabIdle);
        addChild(b, 3);
        m_tabBtn[i] = b;
    }
}

// Works in two passes: first all layers, hidden, then their contents, since buildBox and the
// particles attach to m_tabLayer[tab]. The panel belongs to the screen itself and is shared by the
// five tabs.
void PopupItemGacha::initList() {
    const float W = m_fW, H = m_fH;
    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    panel->setPreferredSize({390, 214});
    panel->setPosition(W / 2 + 38, H / 2 - 7);
    panel->setOpacity(150);
    addChild(panel);
    for (int tab = 0; tab < kTabCount; ++tab) {
        eng::Layer* layer = eng::Layer::create();
        layer->setName("gacha_tab_layer_" + std::to_string(tab));
        layer->setPosition(0, 0);
        layer->setVisible(false);
        addChild(layer, 1);
        m_tabLayer[tab] = layer;
    }
    m_tabLayer[0]->setVisible(true);
    for (int tab = 0; tab < kTabCount; ++tab) {
        buildBox(tab, SILVER);
        buildBox(tab, GOLD);
        // The same two x positions that buildBox gives the silver and the gold box; moving a box
        // means changing both places. Each box gets a larger effect at z 0 and a smaller one at
        // the top z.
        for (float x : {W / 2 - 57, W / 2 + 133}) {
            for (auto [scale, z] : {std::pair{0.45f, 0}, std::pair{0.35f, kTopZ}}) {
                eng::ParticleSystem* p = eng::ParticleSystem::create("images/effects/particle_gacha_effect_01.plist");
                if (!p) continue;
                p->setScale(scale);
                p->setPosition(x, H / 2);
                m_tabLayer[tab]->addChild(p, z);
            }
        }
    }
    // Only now do all free and paid buttons exist, so their visibility can be settled and a mark
    // placed at a free button's position.
    setFreeGachaBtnUpdate();
    placeTutorialMarks();
}

// Builds one box on its tab's layer, which must exist already. Buttons and plate are children of
// the box sprite, so their positions count from its lower left corner and they hide together with
// the layer.
void PopupItemGacha::buildBox(int tab, int box) {
    C_DATA_MANAGER* dm = sdm();
    eng::Sprite* node = eng::Sprite::createWithSpriteFrameName("10_gacha_box_02.png");
    node->setName(std::string("gacha_box_") + kBoxName[box]);
    node->setPosition(box == SILVER ? m_fW / 2 - 57 : m_fW / 2 + 133, m_fH / 2 - 7);
    m_tabLayer[tab]->addChild(node);
    const eng::Size s = node->getContentSize();
    const std::string base = kTabs[tab].skeleton[box];
    if (eng::SkeletonNode* sk = eng::SkeletonNode::createWithFiles(base + ".json", base + ".atlas", 1.0f)) {
        sk->setTimeScale(1);
        // The weapon and armour skeletons are shown at a smaller scale than those of the other
        // three tabs.
        sk->setScale(tab <= 1 ? 0.075f : 0.125f);
        sk->setPosition(s.width / 2 + 5, s.height / 2 - 50);
        sk->setAnimation(0, "animation", true);
        node->addChild(sk);
    }
    // Diamond buttons are added before key buttons, and the free button comes last, which gives
    // the stacking at equal z. The last index is 0 for one draw and 1 for ten.
    for (int currency : {DIAMONDS, KEYS})
        for (int amount : {1, 10}) m_drawBtn[tab][box][currency][amount == 10] = makeDrawButton(node, tab, box, currency, amount);

    if (eng::Sprite* plate = C_SCREEN_PARTS::addSprite(node, "10_gacha_label.png", {s.width / 2, s.height / 2 + 75}, 10)) {
        const eng::Size p = plate->getContentSize();
        C_SCREEN_PARTS::addLabel(plate, dm->getTextData(kTabs[tab].boxCaption[box]), 2, {p.width / 2, p.height / 2 - 1},
                                 box == SILVER ? eng::Color3B(220, 220, 220) : eng::Color3B(255, 222, 152));
    }
    // Free draws exist for tabs 0 to 3 only, so the rune tab's silver box gets none and its x1
    // place is shared by two buttons instead of three.
    if (box == SILVER && tab < kFreeCount) buildFreeButton(tab, node);
}

// Diamond and key buttons of the same amount get the same position, x1 on the left and x10 on the
// right; showTopOfEachSpot later decides which is seen. Returns null when the button can't be
// made, and the table then holds null for it.
C_Button* PopupItemGacha::makeDrawButton(eng::Node* boxNode, int tab, int box, int currency, int amount) {
    C_DATA_MANAGER* dm = sdm();
    const eng::Size s = boxNode->getContentSize();
    const bool ten = amount == 10;
    const char* frame = !ten ? "box_select_01_L.png" : currency == DIAMONDS ? "box_select_blue_L.png" : "box_select_red_L.png";
    // Tab 0, silver, diamonds and ten draws give "gacha_0_silver_dia_10".
    const std::string name = "gacha_" + std::to_string(tab) + "_" + kBoxName[box] + (currency == DIAMONDS ? "_dia_" : "_key_") +
                             std::to_string(amount);
    C_Button* b = button(boxNode, frame, name, {s.width / 2 + (ten ? 40.0f : -40.0f), s.height / 2 - 80},
                         [this, tab, box, amount, currency] { onPaidDraw(tab, box, amount, currency); });
    if (!b) return nullptr;
    const eng::Size bs = b->getContentSize();
    C_SCREEN_PARTS::addLabel(b, dm->getTextData("TEXT_GACHA") + (ten ? " x10" : " x1"), 2, {bs.width / 2, bs.height / 2 + 5});
    const char* icon = currency == DIAMONDS ? "03_Lobby_diamond.png" : box == SILVER ? "10_gacha_key_01.png" : "10_gacha_key_02.png";
    if (eng::Sprite* i = C_SCREEN_PARTS::addSprite(b, icon, {bs.width / 2 - (ten ? 10.0f : 8.0f), bs.height / 2 - 5}, kTopZ))
        i->setScale(0.5f);
    // The price comes from priceOf, the same function that sets the key thresholds in
    // showTopOfEachSpot, so the number shown and the number compared can't drift apart.
    eng::Label* price = C_SCREEN_PARTS::addLabel(b, " x " + std::to_string(priceOf(tab, box, amount, currency)), 2,
                                                 {bs.width / 2 - (ten ? 4.0f : 2.0f), bs.height / 2 - 5});
    // Anchored at its left edge, so a longer price grows to the right and does not run over the
    // icon.
    price->setAnchorPoint({0, 0.5f});
    return b;
}

// Takes exactly the place of the x1 paid buttons. If the button can't be made, all three fields of
// this tab stay null and the paid buttons are shown as though there were no free draw.
void PopupItemGacha::buildFreeButton(int t, eng::Node* boxNode) {
    const eng::Size s = boxNode->getContentSize();
    C_Button* b = button(boxNode, "box_select_green_L.png", "gacha_free_" + std::to_string(t),
                         {s.width / 2 - 40, s.height / 2 - 80}, [this, t] { onFreeDraw(t); });
    if (!b) return;
    m_freeGachaLabel[t] = C_SCREEN_PARTS::addCaption(b, sdm()->getTextData("TEXT_FREE"), 2);
    m_freeGachaBtn[t] = b;
    m_freeBox[t] = boxNode;
}

// Added to the screen and not to a tab layer, so the same two buttons, one near each box, remain
// through every change of tab.
void PopupItemGacha::buildRateButtons() {
    const eng::Vec2 at[2] = {{m_fW / 2 + 5, m_fH / 2 + 67}, {m_fW / 2 + 200, m_fH / 2 + 67}};
    for (int i = 0; i < 2; ++i)
        m_rateBtn[i] = button(this, "09_shop_info.png", "gacha_rate_" + std::to_string(i), at[i], [] {
            eng::Device::openURL(C_SETTINGS::init()->getString(kRateSetting));
        }, kTopZ);
}

void PopupItemGacha::placeTutorialMarks() {
    C_DATA_MANAGER* dm = sdm();
    const int n = dm->getQuest_Tutorial_AchieveNum();
    if (dm->getIsReward_Quest_Tutorial(n)) return;
    // The steps answered by a free draw: 14 weapon, 15 armour, 21 card. Any other step gives -1
    // and no mark here; step 13's mark is placed by onInit.
    const int t = n == 21 ? 3 : n == 15 ? 1 : n == 14 ? 0 : -1;
    if (t < 0 || !m_freeGachaBtn[t]) return;
    // The button's position is relative to its box, so the mark must hang on that box and not on
    // the screen.
    putMark(m_freeBox[t], m_freeGachaBtn[t]->getPosition());
}

// Does nothing when the mark can't be made or there is no parent. The screen keeps one mark, which
// getTutorialMark returns; the step numbers of the two callers differ, so opening the screen
// places at most one.
void PopupItemGacha::putMark(eng::Node* parent, const eng::Vec2& at) {
    eng::SkeletonNode* mark = C_POPUP_PARTS::guideMark();
    if (!mark || !parent) return;
    mark->setName("gacha_tutorial_mark");
    mark->setPosition(at);
    parent->addChild(mark, kTopZ);
    setEffectSkeleton(mark);
}

void PopupItemGacha::openOnTab(int tab) {
    for (int k = 0; k < kTabCount; ++k)
        if (m_tabLayer[k]) m_tabLayer[k]->setVisible(k == tab);
    setTab(tab);
}

// Sets every tab on each call, so the result doesn't depend on which was selected before. An index
// outside 0..4 would light no button and hide all the layers.
void PopupItemGacha::setTab(int tab) {
    if (m_nTabCount < 1) return;
    for (int i = 0; i < m_nTabCount; ++i) {
        const bool on = i == tab;
        if (m_tabBtn[i]) m_tabBtn[i]->loadTextureNormal(on ? kTabSelectedFrame : kTabFrame, eng::ui::TextureResType::PLIST);
        if (m_tabLabel[i]) {
            const eng::Color3B c = on ? eng::Color3B::WHITE : kTabIdle;
            m_tabLabel[i]->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
        }
        if (m_tabLayer[i]) m_tabLayer[i]->setVisible(on);
    }
}

// Indexes out of range give null, but the amount is not checked: anything other than 10 returns
// the x1 button.
C_Button* PopupItemGacha::getDrawButton(int tab, int box, int currency, int amount) const {
    if (tab < 0 || tab >= kTabCount || box < 0 || box > 1 || currency < 0 || currency > 1) return nullptr;
    return m_drawBtn[tab][box][currency][amount == 10];
}

// Leaves the free buttons as they are; after a free draw it is setFreeGachaBtnUpdate that must be
// called.
void PopupItemGacha::setUpdate() { showTopOfEachSpot(); }

void PopupItemGacha::setFreeGachaBtnUpdate() {
    for (int t = 0; t < kFreeCount; ++t) {
        C_Button* b = m_freeGachaBtn[t];
        if (!b) continue;
        // getIsGachaFree is true once the draw has been taken, so the button is open on false.
        const bool open = !sdm()->getIsGachaFree(t);
        b->setVisible(open);
        b->setTouchEnabled(open);
    }
    // Must follow the loop, because it reads the free buttons' visibility to decide what may show
    // in the silver x1 places.
    showTopOfEachSpot();
}

// Decides all twenty places anew from the key counts and the free buttons, so it can be called at
// any time and repeatedly. Touch is switched together with visibility.
void PopupItemGacha::showTopOfEachSpot() {
    C_DATA_MANAGER* dm = sdm();
    const auto show = [](C_Button* b, bool on) {
        if (!b) return;
        b->setVisible(on);
        b->setTouchEnabled(on);
    };
    for (int box : {SILVER, GOLD}) {
        const int k = box == SILVER ? dm->getKeySilver() : dm->getKeyGold();
        for (int tab = 0; tab < kTabCount; ++tab)
            for (int amount : {1, 10}) {
                C_Button* freeBtn = box == SILVER && amount == 1 && tab < kFreeCount ? m_freeGachaBtn[tab] : nullptr;
                const bool freeOpen = freeBtn && freeBtn->isVisible();
                // The thresholds are the key prices: 1 and 10 keys, 10 and 100 on the rune tab.
                const bool keyOpen = !freeOpen && k >= priceOf(tab, box, amount, KEYS);
                C_Button* key = m_drawBtn[tab][box][KEYS][amount == 10];
                show(key, keyOpen);
                if (key && keyOpen) {
                    key->setIsNotify(true);
                    key->setNotifyPosition({-4, -4});
                }
                // The exact remainder of the two cases above, so a place is never left without a
                // choice.
                show(m_drawBtn[tab][box][DIAMONDS][amount == 10], !freeOpen && !keyOpen);
            }
    }
}

// Refreshes only texts and badges. The draw buttons are not touched here, so whatever changes the
// key counts must also call setUpdate, as the developer key button does.
void PopupItemGacha::updateText(float) {
    C_DATA_MANAGER* dm = sdm();
    const int silver = dm->getKeySilver(), gold = dm->getKeyGold();
    if (m_pKeySilverLabel) m_pKeySilverLabel->setString(amountText(silver));
    if (m_pKeyGoldLabel) m_pKeyGoldLabel->setString(amountText(gold));
    if (m_pDiaLabel) m_pDiaLabel->setString(amountText(dm->getDia()));
    for (int i = 0; i < kTabCount; ++i) {
        C_Button* b = m_tabBtn[i];
        if (!b) continue;
        // A badge means that one colour alone pays for at least one draw: one key on the first
        // four tabs, ten on the rune tab. With 9 silver and 9 gold keys the first four are badged
        // and the rune tab is not, since colours aren't added together.
        const bool on = i < 4 ? (silver > 0 || gold > 0) : (silver > 9 || gold > 9);
        b->setIsNotify(on);
        if (on) b->setNotifyPosition({-3, -4});
    }
}

// Both the exit and the back button end here. The lobby is made visible before the popup is given
// up, and deletePopup stays last so that nothing uses this screen after its removal. Without a
// manager the screen stays open.
void PopupItemGacha::close() {
    C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance();
    if (!mgr) return;
    if (eng::Node* lobby = mgr->getLobbyLayer()) lobby->setVisible(true);
    mgr->deletePopup(this);
}

void PopupItemGacha::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupItemGacha::popCallback_Ok(eng::Ref* child) { C_POPUP_OWNER::closeChild(child); }
