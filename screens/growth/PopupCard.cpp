/*
 * Lays out four card grids once and afterwards switches between them by visibility alone. onInit
 * creates the tabs and the frame, initList fills every grid with cells, and setTab then lights one
 * tab and hides the other three grids. A timer calls updateText ten times a second to bring
 * currency amounts and tab badges up to date. The tier number 0..3 is the shared index of the
 * tabs, captions, scroll views, cells and the constant tables. Depending on the tutorial quest,
 * initList also places a guide mark.
 */
#include "screens/growth/PopupCard.h"

#include <climits>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_Card_Slot.h"
#include "screens/growth/C_Card_Slot_Epic.h"
#include "screens/growth/C_Card_Slot_Legendary.h"
#include "screens/growth/C_Card_Slot_Rare.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kTabOn = "06_inventory_index_square_select.png";
constexpr const char* kTabOff = "06_inventory_index_square.png";
const eng::Color3B kTabOffColour{166, 161, 139};
// Cards per tier. m_cells has room for 15 per tier, so no entry may exceed that without widening
// the array.
constexpr int kCards[PopupCard::kTiers] = {15, 10, 10, 5};
// Content heights must agree with the rows cellPosition makes: 15 cards fill three rows (564 is 3
// x 188), 10 fill two (376 is 2 x 188), and 5 fill one row of 220.
constexpr float kHeights[PopupCard::kTiers] = {564, 376, 376, 220};
constexpr int kMarkQuest = 22, kCellQuest = 23;

// Tier 0 takes the default branch, so an out-of-range tier would also yield the base cell.
C_Card_Slot* makeCell(int tier) {
    switch (tier) {
        case 1: return C_Card_Slot_Rare::create();
        case 2: return C_Card_Slot_Epic::create();
        case 3: return C_Card_Slot_Legendary::create();
        default: return C_Card_Slot::create();
    }
}

bool tierReady(C_DATA_MANAGER* dm, int tier) {
    switch (tier) {
        case 0: return dm->checkIsCard1();
        case 1: return dm->checkIsCard2();
        case 2: return dm->checkIsCard3();
        default: return dm->checkIsCard4();
    }
}
}  // namespace

PopupCard* PopupCard::create() { return eng::createWithInit<PopupCard>(); }

int PopupCard::cardCount(int tier) { return tier >= 0 && tier < kTiers ? kCards[tier] : 0; }
float PopupCard::gridHeight(int tier) { return tier >= 0 && tier < kTiers ? kHeights[tier] : 0; }

// Counts rows from the top, while y grows upwards. Index 7 in a grid 376 high with cells 166 high
// is row 1, column 2: x = 77 * 2 + 46 = 200 and y = 376 - (12 + 83 + 188) = 93.
eng::Vec2 PopupCard::cellPosition(int index, float height, float cellHeight) {
    const int row = index / 5, column = index % 5;
    return eng::Vec2(77.0f * column + 46, height - (12 + cellHeight / 2 + (cellHeight + 22) * row));
}

C_Card_Slot* PopupCard::getCell(int tier, int index) const {
    // The index is checked against the tier's own card count, so the unused tail of a shorter
    // tier's array is refused as well: tier 3 accepts 0..4.
    if (tier < 0 || tier >= kTiers || index < 0 || index >= kCards[tier]) return nullptr;
    return m_cells[tier][index];
}

bool PopupCard::onInit() {
    setName("PopupCard");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Merely opening the screen writes value 1 for this quest, ahead of initList, which reads the
    // quest state to choose a mark.
    dm->setQuest_Tutorial_Value(kMarkQuest, 1);
    const eng::Size win = winSize();
    fullScreenFrame(this, "bg/main/map_select_bg.png", text("TEXT_CARD"), [this] { close(); });
    m_currency.build(this);

    const char* const keys[kTiers] = {"TEXT_CARD_TIER_01", "TEXT_CARD_TIER_02", "TEXT_CARD_TIER_03", "TEXT_CARD_TIER_04"};
    float first = 0;
    for (int i = 0; i < kTiers; ++i) {
        C_Button* b = C_Button::create(i == 0 ? kTabOn : kTabOff, "", "", eng::ui::TextureResType::PLIST);
        // A tab that could not be created stays null in m_pTab and m_pTabLabel, which is why
        // setTab and updateText test their entries.
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        // Tab 0 uses the lit image, and its height sets the spacing for all four. With a window
        // 480 high and first = 40, the tabs stand at y = 307, 265, 223 and 181.
        if (i == 0) first = s.height;
        b->setName(eng::stringFormat("card_tab_%d", i));
        b->setPosition(5 + s.width / 2, 109 + win.height / 2 - (first + 2) * (i + 1));
        onEnded(b, [this, i] { setTab(i); });
        addChild(b, 10);
        m_pTab[i] = b;
        m_pTabLabel[i] = addCaption(b, text(keys[i]), 3);
    }

    m_pFrameLayer = eng::Layer::create();
    m_pFrameLayer->setName("card_frame_layer");
    addChild(m_pFrameLayer);
    m_pFrame = eng::Scale9Sprite::createWithSpriteFrameName("13_card_godbox.png");
    m_pFrame->setName("card_frame");
    m_pFrame->setContentSize(eng::Size(400, 230));
    m_pFrame->setPosition(38 + win.width / 2, win.height / 2 - 15);
    m_pFrameLayer->addChild(m_pFrame);

    // The order matters: initList hangs the lists on m_pFrame, and setTab can hide the other grids
    // only once they exist.
    initList();
    setTab(0);
    // The timer first fires after its interval, so this call fills in amounts and badges for the
    // opening frame.
    updateText(0);
    schedule([this](float dt) { updateText(dt); }, "card_text", 0.1f);
    return true;
}

void PopupCard::initList() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size frame = m_pFrame->getContentSize();
    for (int tier = 0; tier < kTiers; ++tier) {
        eng::ui::ScrollView* v = listView(m_pFrame, eng::stringFormat("card_list_%d", tier),
                                          eng::Size(frame.width - 8, frame.height - 12), eng::Vec2(0, 8), frame);
        v->setInnerContainerSize(eng::Size(v->getContentSize().width, kHeights[tier]));
        m_pScroll[tier] = v;
        for (int index = 0; index < kCards[tier]; ++index) {
            C_Card_Slot* cell = makeCell(tier);
            cell->setLayer(this);
            cell->setSlot(index);
            cell->setName(eng::stringFormat("card_cell_%d", index));
            // Measured after setSlot. A cell without a slot node counts as 0 high and still gets a
            // position.
            const float h = cell->getSlot() ? cell->getSlot()->getContentSize().height : 0;
            cell->setPosition(cellPosition(index, kHeights[tier], h));
            v->addChild(cell);
            m_cells[tier][index] = cell;
        }
    }

    const eng::Size win = winSize();
    // At most one of the two marks is placed, and none once the quest's reward has been taken.
    // Quest 22 points at the exit corner straight away; quest 23 points at a cell first.
    const int count = dm->getQuest_Tutorial_AchieveNum();
    if (count == kMarkQuest && !dm->getIsReward_Quest_Tutorial(kMarkQuest)) {
        addTutorialMark(eng::Vec2(win.width - 20, win.height - 20));
    } else if (count == kCellQuest && !dm->getIsReward_Quest_Tutorial(kCellQuest)) {
        const eng::Vec2 at(win.width / 2 - 95, win.height / 2 - 65);
        addTutorialMark(at);
        // Lets the touch through to the cell underneath and moves the mark on to the exit.
        m_pTutorialButton = C_Button::create("04.stat_reset.png", "", "", eng::ui::TextureResType::PLIST);
        if (m_pTutorialButton) {
            m_pTutorialButton->setName("card_tutorial_button");
            // Invisible yet still touchable: the button exists only to notice the tap.
            m_pTutorialButton->setOpacity(0);
            m_pTutorialButton->setSwallowTouches(false);
            m_pTutorialButton->setPosition(at);
            addChild(m_pTutorialButton, INT_MAX);
            // win is captured by value because the handler runs long after initList has returned.
            onEnded(m_pTutorialButton, [this, win] {
                if (m_pMark) m_pMark->setPosition(win.width - 20, win.height - 20);
            });
        }
    }
}

// Keeps just the latest mark in m_pMark, which the quest 23 handler moves later. The top z-order
// holds it above tabs and grids.
void PopupCard::addTutorialMark(const eng::Vec2& at) {
    m_pMark = C_POPUP_PARTS::guideMark();
    m_pMark->setScale(0.15f);
    m_pMark->setName("card_tutorial_mark");
    m_pMark->setPosition(at);
    addChild(m_pMark, INT_MAX);
}

void PopupCard::setTab(int i) {
    if (i < 0 || i >= kTiers) return;
    m_nTab = i;
    // Walks all tiers rather than only the old and new one, so the result does not depend on what
    // was shown before, including on the first call from onInit.
    for (int j = 0; j < kTiers; ++j) {
        const bool on = j == i;
        if (m_pTab[j]) m_pTab[j]->loadTextureNormal(on ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
        if (m_pTabLabel[j]) {
            const eng::Color3B c = on ? eng::Color3B::WHITE : kTabOffColour;
            m_pTabLabel[j]->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
        }
        if (m_pScroll[j]) m_pScroll[j]->setVisible(on);
    }
}

void PopupCard::updateText(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_currency.refresh();
    for (int i = 0; i < kTiers; ++i) {
        if (!m_pTab[i]) continue;
        m_pTab[i]->setIsNotify(tierReady(dm, i));
        // The badge's corner, moved by (-3, -4).
        m_pTab[i]->setNotifyPosition(eng::Vec2(-4, -5));
        // The badge is looked up on every pass and may be null, so it is named only when present.
        if (eng::Sprite* badge = m_pTab[i]->getNotify()) badge->setName("card_tab_badge");
    }
}

void PopupCard::setTutorial(int t) {
    static const int kBoxes[kTiers] = {9, 10, 12, 11};
    if (t < 0 || t >= kTiers) return;
    openTutorialOnce(kBoxes[t]);
}

// Works without a manager or lobby too: the screen then simply closes. closeSelf comes last
// because this object may not survive it.
void PopupCard::close() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
        if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    closeSelf();
}
