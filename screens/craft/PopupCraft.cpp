/*
 * Runs the craft screen, with recipe lists on the left, the material grid on the right and the
 * currency bar above. onInit() builds these parts in a fixed order, because later steps use the
 * nodes and sizes of earlier ones. Child popups come back through popCallback_Ok(), which either
 * books a material sale or redraws the grid and the recipe cells. m_dSaleGold carries the sum of a
 * sale over to the coin effect.
 */
#include "screens/craft/PopupCraft.h"

#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "items/ShowCalls.h"
#include "screens/craft/C_Craft_Long_Slot.h"
#include "screens/craft/C_MATERIAL_GRID.h"
#include "screens/equipment/C_WINDOW_FRAME.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

constexpr const char* kTab = "06_inventory_left_index_sqaure.png";
constexpr const char* kTabSelected = "06_inventory_left_index_sqaure_select.png";
constexpr const char* kBox = "04_character__stat_box_00_100.png";
constexpr int kGoldCell = 1;

// Makes a tab with its icon as a child, so the background can be swapped without touching the
// icon. The pointer given back is borrowed: the button owns the sprite. Pass null when the icon
// needs no later change.
C_Button* tabButton(const char* icon, eng::Sprite** iconOut) {
    C_Button* b = C_Button::create(kTab, "", "", eng::ui::TextureResType::PLIST);
    b->setPressedActionEnabled(false);
    eng::Sprite* i = eng::Sprite::createWithSpriteFrameName(icon);
    i->setScale(0.9f);
    i->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    b->addChild(i);
    if (iconOut) *iconOut = i;
    return b;
}
}  // namespace

PopupCraft* PopupCraft::create() { return eng::createWithInit<PopupCraft>(); }

bool PopupCraft::onInit() {
    C_DATA_MANAGER* dm = sdm();
    C_ITEM_MGR::init()->loadItemData(dm->getCharacterType(), -1);
    C_STONE_MGR::init()->loadStoneData(-1);
    dm->setQuest_Tutorial_Value(34, 1);
    // The order matters from here on. The frame makes m_pContent, the material box hangs on it,
    // initInventory() makes the list that setInventory() fills, the recipe lists copy that list's
    // width, the recipe cells need the rune list, and setTab_Equip() needs the lists and tab
    // buttons.
    buildFrame();
    buildMaterialBox();
    initInventory();
    setInventory(0);
    setCraftLayer_Equip();
    setCraftLayer_Equip_Tab();
    // The screen opens on tab 1, the rune recipes.
    setTab_Equip(1);
    // Refreshing ten times a second lets the bar follow changes in the amounts that no callback
    // reports to this screen.
    schedule([this](float) { setRefreshText(); }, "craft_amounts", 0.1f);
    return true;
}

void PopupCraft::buildFrame() {
    C_SCREEN_PARTS::fullScreenFrame(this, "bg/town/08_craft_background.png", sdm()->getTextData("TEXT_CRAFT"),
                                    [this] { closeToLobby(); });
    // The frame helper creates these buttons, so they are looked up by name; a changed name or
    // class would leave the member null.
    m_pExit = dynamic_cast<C_Button*>(getChildByName("close_button"));
    m_pBack = dynamic_cast<C_Button*>(getChildByName("back_button"));
    m_currency.build(this, C_CURRENCY_BAR::Third::MANA_STONE);
    m_pContent = eng::Layer::create();
    m_pContent->setPosition(0, 0);
    m_pContent->setName("craft_content");
    addChild(m_pContent);
}

eng::ui::ScrollView* PopupCraft::makeList(eng::Node* box, float innerHeight, const char* name) {
    return C_WINDOW_FRAME::listIn(box, eng::Size(4, 10), eng::Vec2(0, 7), innerHeight, name);
}

void PopupCraft::buildMaterialBox() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pMaterialBox = eng::Scale9Sprite::createWithSpriteFrameName(kBox);
    m_pMaterialBox->setContentSize(eng::Size(220, 208));
    m_pMaterialBox->setPosition(win.width / 2 + 129, win.height / 2 - 24.5f);
    m_pMaterialBox->setName("craft_material_box");
    m_pContent->addChild(m_pMaterialBox);
    m_pMaterialTab = tabButton("06_tab_all.png", nullptr);
    // There is only one material tab, so it keeps the selected picture for good, and a press just
    // scrolls the list back to the top.
    m_pMaterialTab->loadTextureNormal(kTabSelected, eng::ui::TextureResType::PLIST);
    m_pMaterialTab->setPosition(win.width / 2 + 47, win.height / 2 + 90);
    m_pMaterialTab->setName("craft_material_tab");
    C_POPUP_PARTS::onRelease(m_pMaterialTab, [this] {
        if (m_pMaterialList) m_pMaterialList->jumpToTop();
    });
    m_pContent->addChild(m_pMaterialTab);
}

void PopupCraft::initInventory() {
    // The list is made once and then refilled by setInventory(), so pointers to it stay valid
    // while the cells change.
    m_pMaterialList = makeList(m_pMaterialBox, C_MATERIAL_GRID::kHeight, "craft_material_list");
}

void PopupCraft::setInventory(int) {
    C_MATERIAL_GRID::fill(m_pMaterialList, this, C_MATERIAL_GRID::Look::FRAMED);
    setRefreshText();
}

void PopupCraft::setRefreshText() { m_currency.refresh(); }

void PopupCraft::setCraftLayer_Equip() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pCraftBox = eng::Scale9Sprite::createWithSpriteFrameName(kBox);
    m_pCraftBox->setContentSize(eng::Size(220, 208));
    m_pCraftBox->setPosition(win.width / 2 - 91, win.height / 2 - 24.5f);
    m_pCraftBox->setName("craft_recipe_box");
    m_pContent->addChild(m_pCraftBox);
    const char* icons[2] = {"06_tab_we.png", "03_town_rune.png"};
    float x = win.width / 2 - 174;
    for (int t = 0; t < 2; ++t) {
        m_tabButton[t] = tabButton(icons[t], &m_tabIcon[t]);
        m_tabButton[t]->setPosition(x, win.height / 2 + 90);
        m_tabButton[t]->setName(eng::stringFormat("craft_tab_%d", t));
        // Each tab starts where the one before it ends, so the step follows the width of the
        // picture.
        x += m_tabButton[t]->getContentSize().width;
        // t is captured by value, which gives each handler its own tab number; a reference would
        // outlive the loop variable.
        C_POPUP_PARTS::onRelease(m_tabButton[t], [this, t] {
            setTab_Equip(t);
            if (m_pMaterialList) m_pMaterialList->jumpToTop();
        });
        m_pContent->addChild(m_tabButton[t]);
    }
    m_pEquipList = makeList(m_pCraftBox, 404, "craft_equip_list");
    m_pRuneList = makeList(m_pCraftBox, 254, "craft_rune_list");
    // Both lists are as wide as the material list.
    if (m_pMaterialList) {
        const float w = m_pMaterialList->getContentSize().width;
        for (eng::ui::ScrollView* l : {m_pEquipList, m_pRuneList}) {
            // Only the width is replaced; each list keeps the inner height it was made with, 404
            // or 254.
            l->setInnerContainerSize(eng::Size(w, l->getInnerContainerSize().height));
        }
    }
}

void PopupCraft::setCraftLayer_Equip_Tab() {
    const float w = m_pRuneList->getContentSize().width;
    for (int n = 0; n < kRuneRecipes; ++n) {
        C_Craft_Long_Slot* cell = C_Craft_Long_Slot::create();
        cell->setLayer(this);
        cell->setSlot(n);
        const float h = cell->getSlot()->getContentSize().height;
        // Cells are stacked downwards from y = 250 with a gap of 2. At a cell height of 60, cell 0
        // is centred at 220 and cell 1 at 158. The inner height of 254 is fixed in
        // setCraftLayer_Equip(), so more or taller recipes need a larger value there and here.
        cell->setPosition(2 + w / 2, 250 - ((h + 2) * n + h / 2));
        m_pRuneList->addChild(cell);
        m_recipes[n] = cell;
    }
}

// Switches by visibility alone: both lists stay built, so each keeps its cells while hidden. The
// tab that is off gets the plain picture and a dimmed icon.
void PopupCraft::setTab_Equip(int tab) {
    m_nCraftTab = tab;
    if (m_pEquipList) m_pEquipList->setVisible(tab == 0);
    if (m_pRuneList) m_pRuneList->setVisible(tab == 1);
    for (int t = 0; t < 2; ++t) {
        if (!m_tabButton[t]) continue;
        const bool on = t == tab;
        m_tabButton[t]->loadTextureNormal(on ? kTabSelected : kTab, eng::ui::TextureResType::PLIST);
        m_tabIcon[t]->setOpacity(on ? 255 : 100);
    }
}

void PopupCraft::setTab(int tab) { m_nSubTab = tab; }

void PopupCraft::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupCraft::popCallback_Ok(eng::Ref* popup) {
    // closeChild() closes the popup and hands back its tag, so popup must not be used below this
    // line. Tag 203 leads to the sale; any other tag only redraws.
    const int tag = C_POPUP_OWNER::closeChild(popup);
    if (tag == 203)
        materialSale();
    else
        refreshAfterChild();
}

void PopupCraft::materialSale() {
    C_DATA_MANAGER* dm = sdm();
    m_dSaleGold = dm->getGrocerySellAllGold();
    // With nothing earned the method stops before it touches the grid, the gold or the reward
    // popup.
    if (m_dSaleGold <= 0) return;
    setInventory(0);
    if (m_pMaterialList) m_pMaterialList->jumpToTop();
    // The account receives the sum as it is, while the reward cell gets it cut to an int: 1250.7
    // is passed on as 1250.
    dm->addGold(m_dSaleGold, false);
    show::rewardCell(kGoldCell, static_cast<int>(m_dSaleGold));
    show::rewardPopup(dm->getMainSceneLayer());
}

// A child popup may have changed the materials, so the grid is rebuilt and every recipe cell
// updates itself against the new stock.
void PopupCraft::refreshAfterChild() {
    setInventory(0);
    if (m_pMaterialList) m_pMaterialList->jumpToTop();
    setRefreshText();
    for (C_Craft_Long_Slot* cell : m_recipes)
        if (cell) cell->setUpdate();
}

void PopupCraft::setSellEffect() {
    // Pays out the sum that materialSale() stored last, so it belongs after a sale. The amounts
    // are refreshed through the callback.
    C_COIN_PAYOUT::start(this, m_dSaleGold, m_currency.goldIcon, C_COIN_PAYOUT::screenStyle(), [this] { setRefreshText(); });
}

void PopupCraft::setTutorial1() {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getIsTutorialPop(8)) return;
    // The tutorial number is set before the popup is opened, so it is already in place while the
    // popup is being built.
    dm->setTutorialPopNow(8);
    openChild(C_POPUP_MGR::POPUP_TUTORIAL, dm->getMainSceneLayer(), this);
}

void PopupCraft::closeToLobby() {
    // The cells were loaded with this screen as their owner, so they are dropped before the screen
    // goes.
    if (C_GROCERY_MGR* cells = C_GROCERY_MGR::getInstance()) cells->removeAll();
    C_POPUP_MGR* pm = C_POPUP_MGR::getInstance();
    if (!pm) return;
    if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    // Comes last because the screen may be destroyed by it; no member may be used afterwards.
    pm->deletePopup(this);
}
