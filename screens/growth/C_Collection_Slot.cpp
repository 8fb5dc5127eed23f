/*
 * Builds one area's row from the store and answers its taps. setSlot turns the index into a
 * 1-based area number, which then picks the texts, the pictures, the bonuses and the stage list.
 * Entry taps go to onEntry and the stage button to openStages; both find the area again through
 * getArea, so they depend on the index setSlot kept. Neither redraws the row.
 */
#include "screens/growth/C_Collection_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_INFORMATION.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_STAT_FIGURE.h"

using namespace C_SCREEN_PARTS;

namespace {
// The stage number the preceding area must have reached before an area opens from its row.
constexpr int kGateStages = 10;
const eng::Color3B kMarkColour{150, 150, 150};
constexpr uint8_t kDimmed = 100;

// A label in the language's font at its second size plus half a point (the bonus lines).
eng::Label* bonusLabel(const std::string& s) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Label* l = eng::Label::createWithTTF(s, dm->getFontList(), dm->getFontSize()[1] + 0.5f);
    l->setScaleX(dm->getFontScaleX()[1]);
    l->setTextColor(eng::Color4B(255, 255, 255, 255));
    return l;
}
}  // namespace

C_Collection_Slot* C_Collection_Slot::create() { return eng::createWithInit<C_Collection_Slot>(); }

C_Collection_Slot::~C_Collection_Slot() {
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}

std::string C_Collection_Slot::valueText(int area, float value) {
    // A shown figure of 12 reads "12" in area 3 and "12.00%" in area 4; the doubled percent sign
    // prints as one.
    const bool whole = area == 1 || area == 2 || area == 3 || area == 10;
    // Area s feeds stat kind s: area 16's HP regeneration reads as the share of a heal it adds.
    return C_STAT_FIGURE::text(area, static_cast<double>(value), whole ? "%.0f" : "%.2f%%");
}

// Call once on a new row; the nodes are added without clearing earlier ones.
void C_Collection_Slot::setSlot(int index) {
    m_nIndex = index;
    const int area = getArea();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    setName(eng::stringFormat("collection_row_%02d", area));

    m_pBack = eng::ui::ImageView::create("20_collelction_box_03.png", eng::ui::TextureResType::PLIST);
    m_pBack->setName("row_back");
    addChild(m_pBack);
    const eng::Size row = m_pBack->getContentSize();
    const float w = row.width, h = row.height;

    // The area's name from the one table the world map and the stage lists read too: its "Go"
    // opens that area.
    m_pTitle = addLabel(m_pBack, text(eng::stringFormat("MAP_TITLE_%02d", area)), 2,
                        {w / 2 - 108, h / 2 + 15.5f});
    m_pTitle->setAnchorPoint({0, 0.5f});
    m_pTitle->setName("area_title");
    const double total = static_cast<double>(dm->getAchieveCollectionBonusStatStageTotal(area));
    m_pTotal = bonusLabel(C_TEXT_FORMAT::format(text(eng::stringFormat("TEXT_COLLECTION_BONUS_STAT_%02d", area)),
                                                {C_STAT_FIGURE::shown(area, total)}));
    m_pTotal->setPosition(w / 2 + 80, h / 2 + 15.5f);
    m_pTotal->setName("area_total");
    m_pBack->addChild(m_pTotal);

    // Entries count from 1 as in the store, while the arrays count from 0. The buttons stand 35
    // apart, at x 22, 57, 92, 127 and 162.
    for (int k = 1; k <= kEntries; ++k) {
        C_Button* b = addButton(m_pBack, "05_quest_box_item.png", {22.0f + 35 * (k - 1), h / 2 - 8}, [this, k] { onEntry(k); },
                                k - 1);
        // A missing button leaves its array places null; onEntry and the getters' callers must
        // allow for that.
        if (!b) continue;
        b->setName(eng::stringFormat("entry_%d", k));
        m_pEntry[k - 1] = b;
        const eng::Size bs = b->getContentSize();
        const bool collected = dm->getIsAchieveCollection(area, k);
        // Entries 1 to 4 have a picture of their own. The fifth shows "?" whether collected or
        // not, so its state can be told just from the opacity of its value.
        if (k < kEntries) {
            eng::Sprite* icon = addSprite(b, eng::stringFormat("20_collection_icon_%02d_%02d.png", area, k),
                                          {bs.width / 2, bs.height / 2 + 1});
            if (icon) {
                icon->setName("entry_icon");
                icon->setScale(1.5f);
                if (!collected) icon->setColor(eng::Color3B::GRAY);
                m_pIcon[k - 1] = icon;
            }
        } else {
            m_pMark = addLabel(b, "?", 2, {bs.width / 2 + 1, bs.height / 2}, kMarkColour);
            m_pMark->setName("completion_mark");
        }
        eng::Label* value = addLabel(b, valueText(area, dm->getCollectionBonusStat(area, k)), 1,
                                     {bs.width / 2, bs.height / 2 - 11});
        value->setName("entry_value");
        if (!collected) value->setOpacity(kDimmed);
        m_pValue[k - 1] = value;
    }

    m_pStage = addButton(m_pBack, "04.skill_upgrade.png", {w / 2 + 88, h / 2 - 8}, [this] { openStages(); });
    if (m_pStage) {
        m_pStage->setName("goto_stage");
        m_pStage->setScale(0.75f);
        addCaption(m_pStage, text("TEXT_GOTO_STAGE"), 2, {0, -1});
    }
}

void C_Collection_Slot::onEntry(int k) {
    C_Button* b = getEntryButton(k);
    if (!b) return;
    const int area = getArea();
    // The bubble is placed by the button's position, which is relative to the row background, so
    // that background is passed along with it.
    if (C_INFORMATION* info = C_INFORMATION::create()) info->setCollectionInfo(area, k, b->getPosition(), m_pBack, 1.0f);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A tap goes no further than the bubble outside game mode 2, and the completion entry cannot
    // be granted by tapping in any mode.
    if (k >= kEntries || dm->getGameMode() != 2) return;
    // The developer's grant: stored, then announced as a stage clear would announce it.
    dm->achieveCollection(area, k, true);
    if (C_Reward_Slot* cell = C_REWARD_MGR::init()->createSlot()) cell->setCollectionSlot(area, k, false);
    // The reward cell is made before the box that is to show it. If the box does not open, the
    // waiting cells are cleared so that they do not linger for a later one.
    if (!C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_COLLECTION_RESULT, dm->getMainSceneLayer()))
        C_REWARD_MGR::init()->deleteAll();
}

Custom_Pop* C_Collection_Slot::openStages() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int area = getArea();
    eng::Node* main = dm->getMainSceneLayer();
    // Area 1 has no area before it and skips the test. Area 3 looks at area 2: a latest cleared
    // number of 9 gives the toast, 10 opens the list.
    if (area >= 2 && dm->getStageClearLatestNum(area - 1) < kGateStages) {
        messageToast(main, text("TEXT_STAGE_UNLOCK_DESC"), 1, 2);
        return nullptr;
    }
    // Stored before the list opens, because openChild is not told the area.
    dm->setSelectStageType(area);
    return C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_STAGE_LIST, main);
}
