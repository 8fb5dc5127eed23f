// The smithy's craft side: five recipe lists behind their tabs (the equipment lists open at hero
// level 130), the material grid with its tabs, and the recipe crafts the server confirms.
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Sprite.h"
#include "core/C_SOUND_MGR.h"
#include "screens/craft/C_CRAFT_RECIPE.h"
#include "screens/craft/C_Craft_Long_Slot.h"
#include "screens/craft/C_MATERIAL_GRID.h"
#include "screens/craft/PopupForge.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr const char* kTabOn = "equip_tab_on.png";
constexpr const char* kTabOff = "equip_tab_off.png";
// The tabs' row at the columns' top (tabs 20 tall), and the 130-tall panels' centre under it.
constexpr float kTabRow = PopupForge::kColumnsTop - 10;
// From the tab row's middle it is 10 down to the tabs' lower edge, 2 of gap and 65 for half a
// panel, so the centre lies 77 below kTabRow and 87 below kColumnsTop.
constexpr float kPanelCentre = kTabRow - 10 - 2 - 65;

// The recipe lists: their first row and row count, and their inner heights.
struct RecipeList {
    // Row k of a list is recipe first + k. The ranges must join without gap or overlap, because
    // setCraftLayer uses that number as the index into m_recipes.
    int first, count;
    float height;
};
// A row takes 49 points: 25 * 49 = 1225 and 3 * 49 = 147. A changed count needs its height changed
// too, and the first of the lists after it.
constexpr RecipeList kLists[PopupForge::kRecipeTabs] = {{0, 25, 1225}, {25, 3, 147}, {28, 3, 147}, {31, 3, 147}, {34, 3, 147}};

// The caption is a child of the button, so the tab setters can swap the frame picture and leave
// the text alone.
C_Button* tab(const char* frame, const std::string& captionKey) {
    C_Button* b = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
    b->setPressedActionEnabled(false);
    eng::Label* caption = C_ITEM_PANEL::label(sdm()->getTextData(captionKey), 2, eng::Color3B(255, 255, 255));
    caption->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2 - 2);
    b->addChild(caption);
    return b;
}
}  // namespace

// The order matters: setInventoryGrocery fills m_pMaterialList, so that list is made first, and
// setStoneTab(0) comes last because it shows and hides lists that must already exist.
void PopupForge::setCraftLayer() {
    // The recipes down the left column, the materials down the right one, each panel under its tabs.
    initGroceryTab();
    m_pMaterialList = C_WINDOW_FRAME::panelList(m_pCraftSide, eng::Vec2(kRightColumn, kPanelCentre),
                                                C_MATERIAL_GRID::kHeight, "forge_material_list");
    m_pMaterialList->getParent()->setName("forge_material_panel");
    setInventoryGrocery(0);
    // The five lists lie one over the other on one panel.
    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("equip_item_bg.png");
    panel->setPosition(kLeftColumn, kPanelCentre);
    panel->setName("forge_recipe_panel");
    m_pCraftSide->addChild(panel);
    for (int t = 0; t < kRecipeTabs; ++t) {
        const RecipeList& l = kLists[t];
        m_recipeLists[t] = C_WINDOW_FRAME::listIn(panel, eng::Size(8, 20), eng::Vec2(0, 10), l.height,
                                                  eng::stringFormat("forge_recipes_%d", t).c_str());
        const float w = m_recipeLists[t]->getContentSize().width;
        for (int k = 0; k < l.count; ++k) {
            const int n = l.first + k;
            C_Craft_Long_Slot* cell = C_Craft_Long_Slot::create();
            cell->setLayer(this);
            cell->setSlot(n);
            const float h = cell->getSlot()->getContentSize().height;
            // Rows hang from the top of the inner height. With a frame 47 tall the first centre is
            // at 1225 - 23.5 = 1201.5 and the next one 49 lower, at 1152.5.
            cell->setPosition(w / 2 + 4, l.height - ((h + 2) * k + h / 2));
            m_recipeLists[t]->addChild(cell);
            m_recipes[n] = cell;
        }
    }
    initStoneTab();
    // Until this call the five lists are all visible on top of one another; it leaves the first
    // one showing.
    setStoneTab(0);
}

void PopupForge::initGroceryTab() {
    static const float kX[5] = {-93, -46.5f, 0, 46.5f, 93};
    for (int i = 0; i < 5; ++i) {
        // The captions run from TEXT_CRAFT_7 to TEXT_CRAFT_11; the recipe tabs use TEXT_CRAFT_2 to
        // TEXT_CRAFT_6.
        m_groceryTabs[i] = tab(i == 0 ? kTabOn : kTabOff, eng::stringFormat("TEXT_CRAFT_%d", 7 + i));
        m_groceryTabs[i]->setPosition(kRightColumn + kX[i], kTabRow);
        m_groceryTabs[i]->setName(eng::stringFormat("forge_material_tab_%d", i));
        m_pCraftSide->addChild(m_groceryTabs[i]);
    }
    // The other four tabs show nothing of their own.
    C_POPUP_PARTS::onRelease(m_groceryTabs[0], [this] {
        setInventoryGrocery(0);
        setGroceryTab(0);
        m_pMaterialList->jumpToTop();
    });
}

// The argument is ignored: whatever tab is passed, the grid is filled the same way.
void PopupForge::setInventoryGrocery(int) { C_MATERIAL_GRID::fill(m_pMaterialList, this, C_MATERIAL_GRID::Look::PLACEHOLDERS); }

void PopupForge::setGroceryTab(int t) {
    // This runs on a touch of the first tab and also after a finished craft or a material sale,
    // since both come back through setGroceryTab(0).
    if (t == 0) setTutorial1();
    m_nGroceryTab = t;
    for (int i = 0; i < 5; ++i)
        if (m_groceryTabs[i]) m_groceryTabs[i]->loadTextureNormal(i == t ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
}

void PopupForge::initStoneTab() {
    for (int i = 0; i < kRecipeTabs; ++i) {
        C_Button* b = tab(i == 0 ? kTabOn : kTabOff, eng::stringFormat("TEXT_CRAFT_%d", i + 2));
        // The first tab's centre is 93 left of the column's middle and each next one a full tab
        // width further, so the tabs touch without a gap.
        b->setPosition(kLeftColumn - 93 + i * b->getContentSize().width, kTabRow);
        b->setTag(i);
        b->setName(eng::stringFormat("forge_recipe_tab_%d", i));
        m_pCraftSide->addChild(b);
        m_stoneTabs[i] = b;
        C_POPUP_PARTS::onRelease(b, [this, i] {
            // The level is read at the touch, so the equipment lists open as soon as the hero
            // reaches it, without rebuilding the tabs. A refused touch leaves the current list
            // showing.
            if (i > 0 && sdm()->getLevel(hero()) < kRecipeTabLevel) {
                C_ITEM_PANEL::textBox(this, "TEXT_MAIN_323");
                return;
            }
            setStoneTab(m_stoneTabs[i]->getTag());
        });
    }
}

// Tab picture and list visibility change in the same loop, so the lit tab and the shown list stay
// in step.
void PopupForge::setStoneTab(int t) {
    m_nStoneTab = t;
    for (int i = 0; i < kRecipeTabs; ++i) {
        if (m_stoneTabs[i]) m_stoneTabs[i]->loadTextureNormal(i == t ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
        if (m_recipeLists[i]) m_recipeLists[i]->setVisible(i == t);
    }
}

// Checks the chosen recipe before anything is sent; a refusal shows its own text and starts no
// poll. The crafting itself waits for pollCraft.
void PopupForge::craftRequest() {
    const int r = sdm()->getCraftStoneNum();
    const C_CRAFT_RECIPE::Verdict v = C_CRAFT_RECIPE::check(r);
    if (v != C_CRAFT_RECIPE::Verdict::OK) {
        C_ITEM_PANEL::textBox(this, C_CRAFT_RECIPE::refusalKey(v));
        return;
    }
    // The stored recipe says what it makes; the poll of its kind starts over.
    m_nCraftRecipe = r;
    if (C_CRAFT_RECIPE::isRune(r)) {
        unschedule(&PopupForge::checkCraftStone);
        C_CRAFT_RECIPE::sendReport(this, r);
        // One run and 50 repeats at 0.1 s make 51 looks in about five seconds, after which the
        // poll ends by itself.
        schedule(&PopupForge::checkCraftStone, 0.1f, 50, 0);
    } else {
        unschedule(&PopupForge::checkCraftEquipment);
        C_CRAFT_RECIPE::sendReport(this, r);
        schedule(&PopupForge::checkCraftEquipment, 0.1f, 50, 0);
    }
}

// Two entry points share one body so that the rune poll and the equipment poll can be scheduled
// and stopped separately.
void PopupForge::checkCraftStone(float) { pollCraft(); }
void PopupForge::checkCraftEquipment(float) { pollCraft(); }

void PopupForge::pollCraft() {
    const int r = m_nCraftRecipe;
    if (!C_CRAFT_RECIPE::confirmed(r)) return;
    // The confirmation is taken before the craft completes, so the next tick cannot complete the
    // same one again.
    C_CRAFT_RECIPE::takeConfirmation(r);
    if (C_CRAFT_RECIPE::isRune(r))
        unschedule(&PopupForge::checkCraftStone);
    else
        unschedule(&PopupForge::checkCraftEquipment);
    const C_CRAFT_RECIPE::Made made = C_CRAFT_RECIPE::complete(r, kItemRow, kItemGrade, this);
    // A zero number means that no item was made: the animation and the refreshes are skipped,
    // though the poll has already stopped.
    if (!made.uniqueNum) return;
    // The animation opens the result itself; without it the craft ends stored.
    if (Custom_Pop* ani = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_STONE_CRAFT_ANI)) ani->showPopup(this);
    // The craft may have changed the materials, so the grid, the texts and the recipe rows are all
    // drawn again.
    setInventoryGrocery(0);
    setGroceryTab(0);
    m_pMaterialList->jumpToTop();
    setRefreshText();
    updateRecipeRows();
}

void PopupForge::setCraftStonePopup() {
    // The popup may fail to open; the sound plays in either case.
    if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT)) p->showPopup(this);
    C_SOUND_MGR::getInstance()->playEffect("sounds/item_upgrade.mp3", false, 1.0f, nullptr);
}
