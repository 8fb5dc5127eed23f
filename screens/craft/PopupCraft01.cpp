/*
 * Lays out a two-column craft window and acts on what its child popups report back. onInit builds
 * the material list before the first grid fill, because the fill writes into that list. Both sales
 * take the same path: popCallback_Ok gets the child's tag, a sale method stores the gold in
 * m_dSaleGold, and setSellEffect pays out the stored amount. The gold and diamond labels are not
 * bound to the balance: they change when setRefreshText runs, here at the end of onInit and from
 * the payout's callback.
 */
#include "screens/craft/PopupCraft01.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/craft/C_Craft_Long_Slot.h"
#include "screens/craft/C_MATERIAL_GRID.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_WINDOW_SALE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
// Sprite-sheet frame names, not image files: the tab switches below load them with
// TextureResType::PLIST.
constexpr const char* kOn = "button_short_enhance.png";
constexpr const char* kOff = "button_short_off.png";
constexpr const char* kTabOn = "equip_tab_on.png";
constexpr const char* kTabOff = "equip_tab_off.png";
}  // namespace

PopupCraft01* PopupCraft01::create() { return eng::createWithInit<PopupCraft01>(); }

bool PopupCraft01::onInit() {
    setName("pop_craft01");
    m_frame.build(this, eng::Size(kFrameWidth, kFrameHeight), "TEXT_CRAFT_1", 6, [this] { C_POPUP_PARTS::hideInPlace(this); });
    m_frame.getExit()->setName("craft01_exit");
    eng::Node* f = m_frame.getFrame();

    // The amounts left of the title; the recipes down the left column under their tabs, the
    // materials down the right one under the category buttons.
    // Each coin just inside its box's left end (centred on the edge it hung half off the box).
    C_WINDOW_FRAME::BoxLook gold{"popup_top_gold_bg.png", 45, "popup_top_gold.png"};
    gold.iconX = 8;
    gold.labelDx = 30;
    gold.plusInset = 0;
    m_gold = m_frame.addAmountBox(gold);
    // 10 clear of the gold box's "+".
    C_WINDOW_FRAME::BoxLook dia{"popup_top_diamond_bg.png", 145, "popup_top_diamond.png"};
    dia.iconX = 8;
    dia.labelDx = 15;
    dia.plusInset = 0;
    m_dia = m_frame.addAmountBox(dia);
    // Without the older hub the gold "+" only marks the stats changed; the diamond "+" is mute.
    C_POPUP_PARTS::onRelease(m_gold.plus, [] { sdm()->setStatChange(true); });

    // Offsets from the right column's centre at 353.5, giving 263.5, 308.5, 353.5 and 398.5. The
    // bulk sale button at +90 carries the same 45 step on to 443.5.
    static const float kX[kCategories] = {-90, -45, 0, 45};
    for (int i = 0; i < kCategories; ++i) {
        // Captions run from TEXT_CRAFT_7 to TEXT_CRAFT_10. Category 0 is drawn lit here without
        // calling setTab, so building the window does not offer the tutorial.
        m_category[i] = C_ITEM_PANEL::captioned(i == 0 ? kOn : kOff, eng::stringFormat("TEXT_CRAFT_%d", 7 + i));
        m_category[i]->setScaleX(0.9f);
        m_category[i]->setPressedActionEnabled(false);
        m_category[i]->setPosition(kRightColumn + kX[i], kButtonRow);
        m_category[i]->setName(eng::stringFormat("craft01_category_%d", i));
        // i is captured by value because the loop variable is gone when the press comes. The jump
        // follows the refill, so the rebuilt grid is shown from its first row.
        C_POPUP_PARTS::onRelease(m_category[i], [this, i] {
            setInventory(i);
            setEquipment();
            setTab(i);
            m_pMaterialList->jumpToTop();
        });
        f->addChild(m_category[i]);
    }
    m_pSellAll = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_CRAFT_11");
    m_pSellAll->setScaleX(0.9f);
    m_pSellAll->setPressedActionEnabled(false);
    m_pSellAll->setPosition(kRightColumn + 90, kButtonRow);
    m_pSellAll->setName("craft01_sell_all");
    C_POPUP_PARTS::onRelease(m_pSellAll, [this] { setSellItemGroupOption(); });
    f->addChild(m_pSellAll);

    m_pMaterialList = C_WINDOW_FRAME::panelList(f, eng::Vec2(kRightColumn, kPanelCentre), C_MATERIAL_GRID::kHeight,
                                                "craft01_materials");
    m_pMaterialList->getParent()->setName("craft01_material_panel");
    setInventory(0);
    initStoneTab();
    setStoneTab(0);

    m_pRecipeList = C_WINDOW_FRAME::panelList(f, eng::Vec2(kLeftColumn, kPanelCentre), kRecipeListHeight, "craft01_recipes");
    m_pRecipeList->getParent()->setName("craft01_recipe_panel");
    const float w = m_pRecipeList->getContentSize().width;
    for (int n = 0; n < kRecipes; ++n) {
        C_Craft_Long_Slot* cell = C_Craft_Long_Slot::create();
        cell->setLayer(this);
        cell->setSlot(n);
        const float h = cell->getSlot()->getContentSize().height;
        // Rows are placed by their centres from the top down with a gap of 2. With a slot 47 high,
        // row 0 sits at 294 - 23.5 = 270.5 and row 5 at 294 - (245 + 23.5) = 25.5, so six rows
        // just fill the 294 height; a taller slot or a seventh row needs a larger
        // kRecipeListHeight.
        cell->setPosition(w / 2 + 4, kRecipeListHeight - ((h + 2) * n + h / 2));
        m_pRecipeList->addChild(cell);
        m_recipes[n] = cell;
    }
    setRefreshText();
    return true;
}

void PopupCraft01::initStoneTab() {
    eng::Node* f = m_frame.getFrame();
    for (int i = 0; i < kStoneTabs; ++i) {
        C_Button* b = C_Button::create(i == 0 ? kTabOn : kTabOff, "", "", eng::ui::TextureResType::PLIST);
        b->setPressedActionEnabled(false);
        // The first tab is centred 93 left of the column's centre, at 27.5, and each further one
        // is a full button width on, so the tabs stand edge to edge.
        b->setPosition(kLeftColumn - 93 + i * b->getContentSize().width, kButtonRow);
        b->setTag(i);
        eng::Label* caption =
            C_ITEM_PANEL::label(sdm()->getTextData(eng::stringFormat("TEXT_CRAFT_%d", i + 2)), 2, eng::Color3B(255, 255, 255));
        caption->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2 - 2);
        b->addChild(caption);
        C_POPUP_PARTS::onRelease(b, [this, i] { setStoneTab(i); });
        f->addChild(b);
        m_stoneTab[i] = b;
    }
}

// Redraws all the tabs, so one at most is lit; a value outside 0 to 4 lights none. Buttons not
// built yet are skipped, which is why onInit calls initStoneTab first.
void PopupCraft01::setStoneTab(int tab) {
    m_nStoneTab = tab;
    for (int i = 0; i < kStoneTabs; ++i)
        if (m_stoneTab[i]) m_stoneTab[i]->loadTextureNormal(i == tab ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
}

void PopupCraft01::setInventory(int) { C_MATERIAL_GRID::fill(m_pMaterialList, this, C_MATERIAL_GRID::Look::PLACEHOLDERS); }

void PopupCraft01::setTab(int tab) {
    if (tab == 0) setTutorial1();
    m_nCategory = tab;
    // The row's five buttons, the bulk sale the fifth.
    for (int i = 0; i <= kCategories; ++i)
        if (C_Button* b = i < kCategories ? m_category[i] : m_pSellAll)
            b->loadTextureNormal(i == tab ? kOn : kOff, eng::ui::TextureResType::PLIST);
}

void PopupCraft01::setRefreshText() {
    if (m_gold.label) m_gold.label->setString(C_ITEM_TEXTS::amount(sdm()->getGold()));
    if (m_dia.label) m_dia.label->setString(C_ITEM_TEXTS::amount(sdm()->getDia()));
}

// Does nothing once tutorial 14 is flagged as shown. The number is handed to the data manager
// before the box is opened.
void PopupCraft01::setTutorial1() {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getIsTutorialPop(14)) return;
    dm->setTutorialPopNow(14);
    openChild(C_POPUP_MGR::POPUP_TUTORIAL, dm->getMainSceneLayer(), this);
}

void PopupCraft01::setSellItemGroupOption() { openChild(C_POPUP_MGR::POPUP_ITEM_SELL_ALL, this, this); }

void PopupCraft01::sellItemGroup() {
    // This popup's sale pays the group's gold and nothing else.
    const double price = C_WINDOW_SALE::sellGroup(this, false);
    // Without a positive price there is no payout, and m_dSaleGold keeps the amount of the sale
    // before.
    if (price <= 0) return;
    m_dSaleGold = price;
    setSellEffect();
}

// Reads m_dSaleGold, so a caller must store the amount first. The labels are refreshed by the
// callback given to the payout, not by this method.
void PopupCraft01::setSellEffect() {
    C_COIN_PAYOUT::Style style = C_COIN_PAYOUT::windowStyle();
    style.messageSeconds = 1.0f;
    C_COIN_PAYOUT::start(this, m_dSaleGold, m_gold.icon, style, [this] { setRefreshText(); });
}

// Unlike sellItemGroup, this stores the amount before testing it, so a sale of nothing leaves
// m_dSaleGold at zero or below. After a real sale the grid is rebuilt and category 0 lit, and
// through setTab(0) the tutorial may be offered.
void PopupCraft01::materialSale() {
    m_dSaleGold = sdm()->getGrocerySellAllGold();
    if (m_dSaleGold <= 0) return;
    setSellEffect();
    setInventory(0);
    setTab(0);
    m_pMaterialList->jumpToTop();
}

void PopupCraft01::popCallback_Ok(eng::Ref* popup) {
    // closeChild both closes the child and returns its tag, so popup is not touched after this
    // line.
    const int tag = C_POPUP_OWNER::closeChild(popup);
    C_DATA_MANAGER* dm = sdm();
    if (tag == 15) {
        sellItemGroup();
    } else if (tag == 203) {
        materialSale();
    } else if (dm->getIsEnhanced() || dm->getIsItemLock()) {
        dm->setIsEnhanced(false);
        dm->setIsItemLock(false);
    }
}

void PopupCraft01::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // The tag is taken on every touch phase, but it is reported only when the touch ends. A sender
    // that is not a Node leaves the previous tag in place.
    if (auto* w = dynamic_cast<eng::Node*>(sender)) setTagNum(w->getTag());
    eng::log("call back tag num = %d", getTagNum());
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
