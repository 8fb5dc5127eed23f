/*
 * Builds the entry screen for the stage selected in the store and reacts to its buttons. onInit
 * creates the box first, and the build functions then hang their parts on it, reading the
 * selection again through selected() and table cells through stageCell(). Booster taps change the
 * store at once through kKinds, so that choice stands whether or not the player goes on. Enter
 * saves the game and passes its tag to the opener; starting the stage is left to the receiver of
 * that result.
 */
#include "screens/stages/PopupKingdomEnter.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_INFORMATION.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

namespace {
const char* const kBoosterOn = "06_itemlevel_04.png";
const char* const kBoosterOff = "06_itemlevel_01.png";
const char* const kDifficultyKeys[4] = {"TEXT_DIFFICULTY_01", "TEXT_DIFFICULTY_02", "TEXT_DIFFICULTY_03",
                                        "TEXT_DIFFICULTY_04"};

// One booster kind: its store members and its two toasts.
struct BoosterKind {
    int (C_DATA_MANAGER::*count)() const;
    bool (C_DATA_MANAGER::*inUse)() const;
    void (C_DATA_MANAGER::*setInUse)(bool, bool);
    void (C_DATA_MANAGER::*add)(int);
    const char* offKey;
    const char* onKey;
    float x;
};
// The position in this table is the booster number k used for the button names, the icons (k = 0
// takes boost_01.png) and the m_booster arrays, so a reordered row would put the wrong icon over a
// count.
const BoosterKind kKinds[PopupKingdomEnter::kBoosters] = {
    {&C_DATA_MANAGER::getExpBooster, &C_DATA_MANAGER::getIsExpBooster, &C_DATA_MANAGER::setIsExpBooster,
     &C_DATA_MANAGER::setExpBooster, "TEXT_GAME_BOOSTER_01", "TEXT_GAME_BOOSTER_02", 35},
    {&C_DATA_MANAGER::getGoldBooster, &C_DATA_MANAGER::getIsGoldBooster, &C_DATA_MANAGER::setIsGoldBooster,
     &C_DATA_MANAGER::setGoldBooster, "TEXT_GAME_BOOSTER_03", "TEXT_GAME_BOOSTER_04", 81},
    {&C_DATA_MANAGER::getUpgradeStoneBooster, &C_DATA_MANAGER::getIsUpgradeStoneBooster,
     &C_DATA_MANAGER::setIsUpgradeStoneBooster, &C_DATA_MANAGER::setUpgradeStoneBooster, "TEXT_GAME_BOOSTER_05",
     "TEXT_GAME_BOOSTER_06", 127},
    {&C_DATA_MANAGER::getManaStoneBooster, &C_DATA_MANAGER::getIsManaStoneBooster,
     &C_DATA_MANAGER::setIsManaStoneBooster, &C_DATA_MANAGER::setManaStoneBooster, "TEXT_GAME_BOOSTER_07",
     "TEXT_GAME_BOOSTER_08", 173},
};

// Weapon, armour, accessory and rune drops: icon and the level column.
const char* const kDropIcons[4] = {"06_tab_we.png", "06_tab_armor.png", "06_tab_acc.png", "03_town_rune.png"};

// number counts from 1 and runs on across the difficulties; index is the same stage counted from
// 0. Store calls differ in which of the two they take, so the pair is kept together.
struct Stage {
    int type, number, difficulty, index;
};
Stage selected() {
    C_DATA_MANAGER* dm = store();
    Stage s{};
    s.type = dm->getSelectStageType();
    s.number = dm->getSelectStageNum();
    s.difficulty = dm->getStageDifficulty(s.type);
    s.index = s.number - 1;
    return s;
}
}  // namespace

PopupKingdomEnter* PopupKingdomEnter::create() { return eng::createWithInit<PopupKingdomEnter>(); }

// A missing cell and a cell without a leading number both give 0, which the drop and material
// builders treat as nothing to show. Type 3, row 12, for instance, reads row 12 of
// thorn_wick_stage_03.
int PopupKingdomEnter::stageCell(int type, int row, int column) {
    const std::string table = numbered("thorn_wick_stage_%02d", type < 1 ? 1 : type);
    const char* cell = store()->getXmlGameData(table, row < 1 ? 1 : row, column);
    return cell ? std::atoi(cell) : 0;
}

bool PopupKingdomEnter::onInit() {
    setName("PopupKingdomEnter");
    C_DATA_MANAGER* dm = store();
    m_winSize = winSize();
    m_pBox = addSprite(this, "victory_box_01.png", eng::Vec2(m_winSize.width / 2, m_winSize.height / 2 - 5));
    m_pBox->setName("entry_box");
    const eng::Size b = m_pBox->getContentSize();

    addButton(m_pBox, "exit.png", eng::Vec2(b.width - 17, b.height - 16), "entry_exit",
              [this] { C_POPUP_MGR::init()->deletePopup(this); });

    const Stage s = selected();
    // A difficulty outside 0 to 3 gives empty brackets in the title instead of a read past the key
    // table.
    const std::string difficulty = s.difficulty >= 0 && s.difficulty < 4 ? text(kDifficultyKeys[s.difficulty]) : "";
    char title[256];
    // The stage number is brought back to its place within the difficulty: number 23 at difficulty
    // 2 gives 23 - 20 = 3, shown as 03. snprintf cuts a title that is too long for the buffer.
    std::snprintf(title, sizeof title, "%s - %02d - (%s)", text(numbered("MAP_TITLE_%02d", s.type)).c_str(),
                  s.number - 10 * s.difficulty, difficulty.c_str());
    m_pTitle = addLabel(m_pBox, title, 3, eng::Vec2(b.width / 2, b.height - 17), eng::Color3B(226, 221, 199), 1, 3);
    m_pTitle->setName("entry_title");

    buildDrops();
    buildMaterials();
    buildRecords();
    buildMissions();
    buildBoosters();
    buildEnter();

    const int hero = dm->getCharacterType();
    // Warns one item before the limit: with room for 50, the toast appears once getItemCountMax()
    // returns 49 or more. It only informs; the enter button keeps working.
    if (C_ITEM_MGR::init()->getItemCountMax() + 1 >= dm->getInventoryMax(hero))
        runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                        eng::CallFunc::create([] { toast(text("TEXT_POP_FORGE_36")); })));

    // The mark takes the same spot as the enter button built in buildEnter, and the top z-order
    // keeps it above that button. Moving the button means moving the mark as well.
    if (storyGuideDue()) {
        eng::SkeletonNode* mark = guideMark(1);
        mark->setPosition(b.width / 2 + 105, 30.5f);
        m_pBox->addChild(mark, INT_MAX);
        setEffectSkeleton(mark);
    }
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBox));
    return true;
}

// Columns 20 to 23 of the stage's row hold the levels for the four kinds in kDropIcons, so k picks
// icon and column together.
void PopupKingdomEnter::buildDrops() {
    const eng::Size b = m_pBox->getContentSize();
    const Stage s = selected();
    eng::Label* caption = addLabel(m_pBox, text("TEXT_GOT_ITEM"), 2, eng::Vec2(b.width / 2 - 190, b.height / 2 + 71),
                                   eng::Color3B(255, 150, 30));
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    for (int k = 0; k < 4; ++k) {
        const float x = b.width / 2 - 172 + 47.0f * k;
        m_dropCell[k] = addSprite(m_pBox, "06_inventory_inventory_suqare_02.png", eng::Vec2(x, b.height / 2 + 30));
        m_dropCell[k]->setName(numbered("drop_cell_%d", k));
        const eng::Size c = m_dropCell[k]->getContentSize();
        eng::Sprite* icon = addSprite(m_dropCell[k], kDropIcons[k], eng::Vec2(c.width / 2, c.height / 2));
        const int level = stageCell(s.type, s.number, 20 + k);
        m_dropLevel[k] = addLabel(m_pBox, numbered("Lv.%d", level), 2, eng::Vec2(x, b.height / 2 + 5),
                                  eng::Color3B(200, 200, 200));
        // No level means that this kind doesn't drop here: the cell stays in the row, dimmed to
        // 100 of 255, and the meaningless Lv.0 is hidden.
        if (level < 1) {
            m_dropCell[k]->setOpacity(100);
            icon->setOpacity(100);
            m_dropLevel[k]->setVisible(false);
        }
    }
}

// Lays out ten cells in two rows of five from columns 30 to 39. The cell number gives the column:
// row 1, place 2 is cell 7 and reads column 37.
void PopupKingdomEnter::buildMaterials() {
    const eng::Size b = m_pBox->getContentSize();
    const Stage s = selected();
    eng::Label* caption = addLabel(m_pBox, text("TEXT_GOT_GROCERY"), 2, eng::Vec2(b.width / 2 - 190, b.height / 2 - 27),
                                   eng::Color3B(255, 150, 30));
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k) {
            const int cell = 5 * r + k;
            const eng::Vec2 at(b.width / 2 - 172 + 35.0f * k, b.height / 2 - 52 - 34.0f * r);
            C_Button* button = frameButton("06_inventory_inventory_suqare_02.png");
            button->setName(numbered("material_cell_%d", cell));
            button->setScale(0.75f);
            button->setPosition(at);
            // Touch starts switched off, so that skipping the rest of the loop below keeps an
            // empty cell as a plain frame without a click.
            button->setTouchEnabled(false);
            m_pBox->addChild(button);
            m_material[cell] = button;
            const int id = stageCell(s.type, s.number, 30 + cell);
            if (id <= 0) continue;
            button->setTouchEnabled(true);
            button->setTag(id);
            const eng::Size c = button->getContentSize();
            addSprite(button, numbered("grocery_%02d.png", id), eng::Vec2(c.width / 2, c.height / 2))->setScale(0.9f);
            // id and at are copied into the handler because they end with this pass of the loop.
            // The position is in the box's coordinates, which fits m_pBox being handed over with
            // it.
            onEnded(button, [this, id, at] {
                C_INFORMATION::create()->setGroceryInfo(id, at, m_pBox, 1.0f);
            });
        }
}

void PopupKingdomEnter::buildRecords() {
    C_DATA_MANAGER* dm = store();
    const eng::Size b = m_pBox->getContentSize();
    const Stage s = selected();
    const std::string time = C_STATIC_CLASS::init()->intToTimeFormat(dm->getClearStageTime(s.type, s.difficulty, s.index));
    m_pTime = addLabel(m_pBox, "Clear Time : " + time, 2, eng::Vec2(b.width / 2 + 65, b.height / 2 + 61),
                       eng::Color3B::WHITE, 0.5f);
    m_pCombo = addLabel(m_pBox, numbered("Combo Max : %d", dm->getClearStageCombo(s.type, s.difficulty, s.index)), 2,
                        eng::Vec2(b.width / 2 + 150, b.height / 2 + 61), eng::Color3B::WHITE, 0.5f);
}

// The first mission has a fixed text and counts as done with at least one star; columns 28 and 29
// give the text numbers of the other two. The star count is asked by index, the two mission flags
// by number.
void PopupKingdomEnter::buildMissions() {
    C_DATA_MANAGER* dm = store();
    const eng::Size b = m_pBox->getContentSize();
    const Stage s = selected();
    const std::string texts[3] = {text("TEXT_STAGE_STAR_MISSION_00"),
                                  text(numbered("TEXT_STAGE_STAR_MISSION_%02d", stageCell(s.type, s.number, 28))),
                                  text(numbered("TEXT_STAGE_STAR_MISSION_%02d", stageCell(s.type, s.number, 29)))};
    const bool done[3] = {dm->getClearStageStar(s.type, s.difficulty, s.index) > 0,
                          dm->getIsClearStageStarMission02(s.type, s.difficulty, s.number),
                          dm->getIsClearStageStarMission03(s.type, s.difficulty, s.number)};
    for (int k = 0; k < 3; ++k) {
        const eng::Vec2 star(b.width / 2 + 22, b.height / 2 + 29 - 14.0f * k);
        // An empty star lies under a filled one at the same place; a completed mission is shown by
        // raising the filled star's opacity from 0 to 255.
        addSprite(m_pBox, "star_01.png", star);
        m_missionStar[k] = addSprite(m_pBox, "star_02.png", star);
        m_missionStar[k]->setName(numbered("mission_star_%d", k));
        m_missionStar[k]->setOpacity(0);
        m_missionLabel[k] = label(texts[k], 2, -0.5f);
        m_missionLabel[k]->setName(numbered("mission_%d", k));
        m_missionLabel[k]->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_missionLabel[k]->setAlignment(eng::TextHAlignment::LEFT);
        m_missionLabel[k]->setTextColor(eng::Color4B(150, 150, 150, 255));
        m_missionLabel[k]->setPosition(b.width / 2 + 30, b.height / 2 + 28 - 14.0f * k);
        m_pBox->addChild(m_missionLabel[k]);
        if (done[k]) {
            m_missionLabel[k]->setTextColor(eng::Color4B(228, 188, 157, 255));
            m_missionStar[k]->setOpacity(255);
        }
    }
}

void PopupKingdomEnter::buildBoosters() {
    C_DATA_MANAGER* dm = store();
    const eng::Size b = m_pBox->getContentSize();
    for (int k = 0; k < kBoosters; ++k) {
        const BoosterKind& kind = kKinds[k];
        // An empty stock switches the booster off before the frame is chosen, otherwise the button
        // could appear lit with nothing to use.
        if ((dm->*kind.count)() < 1) (dm->*kind.setInUse)(false, false);
        C_Button* button = frameButton((dm->*kind.inUse)() ? kBoosterOn : kBoosterOff);
        button->setName(numbered("booster_%d", k));
        button->setPosition(eng::Vec2(b.width / 2 + kind.x, b.height / 2 - 42));
        m_pBox->addChild(button);
        m_booster[k] = button;
        const eng::Size c = button->getContentSize();
        addSprite(button, numbered("boost_%02d.png", k + 1), eng::Vec2(c.width / 2, c.height / 2));
        m_boosterCount[k] = addLabel(button, numbered("%d", (dm->*kind.count)()), 2,
                                     eng::Vec2(12 + c.width / 2, 13 + c.height / 2));
        onEnded(button, [this, k] { toggleBooster(k); });
    }
    if (dm->getGameMode() == 2) {
        // The developer's stock: one more of every kind (the labels keep their numbers).
        addButton(m_pBox, "03_Lobby_plus.png", eng::Vec2(b.width / 2 + 200, b.height / 2 - 25), "booster_plus", [] {
            C_DATA_MANAGER* store = C_DATA_MANAGER::init();
            for (const BoosterKind& kind : kKinds) (store->*kind.add)(1);
        }, INT_MAX);
    }
}

// Flips one booster and reads its count without changing it. With no stock it shows a toast and
// changes nothing.
void PopupKingdomEnter::toggleBooster(int k) {
    C_DATA_MANAGER* dm = store();
    const BoosterKind& kind = kKinds[k];
    if ((dm->*kind.count)() <= 0) {
        toast(text("TEXT_GAME_BOOSTER_09"));
        return;
    }
    const bool on = !(dm->*kind.inUse)();
    toast(text(on ? kind.onKey : kind.offKey));
    m_booster[k]->loadTextureNormal(on ? kBoosterOn : kBoosterOff, eng::ui::TextureResType::PLIST);
    (dm->*kind.setInUse)(on, false);
}

void PopupKingdomEnter::buildEnter() {
    const eng::Size b = m_pBox->getContentSize();
    m_pEnter = frameButton("stage_enter.png");
    m_pEnter->setName("entry_enter");
    m_pEnter->setTag(kEnterTag);
    m_pEnter->setPosition(eng::Vec2(b.width / 2 + 105, 30.5f));
    // This handler passes the sender on, since the button's tag is the result that the opener
    // receives.
    m_pEnter->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    m_pBox->addChild(m_pEnter);
    const eng::Size e = m_pEnter->getContentSize();
    addLabel(m_pEnter, text("TEXT_INFINITY_STAGE_44"), 4, eng::Vec2(e.width / 2, e.height / 2));
    addSprite(m_pEnter, "03_Lobby_energy.png", eng::Vec2(e.width / 2 - 75, e.height / 2))->setScale(0.9f);
    m_pCost = addLabel(m_pEnter, "-5", 3, eng::Vec2(e.width / 2 - 55, e.height / 2 - 1), eng::Color3B::GREEN, 0, 3);
    m_pCost->setName("entry_cost");
}

// Acts on release only, as a press also sends earlier event types. The save comes before the
// report and the report comes last, because the opener may close this popup in answer to it.
void PopupKingdomEnter::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    setKeyboardEnabled(false);
    C_JSON_MGR* save = C_JSON_MGR::init();
    save->saveAndKeep();
    reportTagOf(sender);
}

void PopupKingdomEnter::popCallback_Ok(eng::Ref* sender) { closeChild(sender, this, 14); }
