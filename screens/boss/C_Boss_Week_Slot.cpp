/*
 * Builds a tall row for one week boss and adds a difficulty selector to it. The selector is
 * nested: a frame button on the row, a box on the frame, then the number and two arrows on the
 * box. The arrows write the boss's difficulty to the data manager and then refresh the number from
 * it. Enter stores the boss before it opens the confirmation.
 */
#include "screens/boss/C_Boss_Week_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/boss/PopupBoss.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kHardest = 10;
}  // namespace

C_Boss_Week_Slot* C_Boss_Week_Slot::create() { return eng::createWithInit<C_Boss_Week_Slot>(); }

void C_Boss_Week_Slot::setSlot(int boss) {
    setName(eng::stringFormat("week_%d", boss));
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    setCountRule("( %d / 3 )", [boss] { return C_DATA_MANAGER::init()->getBossWeekCount(boss); });
    TallLook look;
    look.picture = eng::stringFormat("ui/boss/week_%03d.jpg", boss + 1);
    look.title = eng::stringFormat("%d.%s", boss + 1, tx(eng::stringFormat("TEXT_POP_WEEK_%d", boss + 1)).c_str());
    look.subtitle = tx(eng::stringFormat("TEXT_POP_WEEK_%d", boss + 6));
    look.enterCaption = tx("TEXT_POP_WEEK_15");
    // Both icons move with the boss: boss 0 shows grocery_002.png and grocery_013.png, boss 4
    // shows grocery_006.png and grocery_017.png.
    look.rewardIcons = {eng::stringFormat("grocery_%03d.png", boss + 2), eng::stringFormat("grocery_%03d.png", boss + 13)};
    look.notice = tx("TEXT_POP_WEEK_25");
    look.textX = 24;
    look.noticeX = 24;
    buildTall(boss, look);
    wire(m_pEnter, [this] { pressEnter(); });
    // Everything below hangs on the root, so without one the selector is left out and its pointers
    // stay null.
    if (!m_pRoot) return;
    const eng::Size s = rootSize();
    // The difficulty selector takes the middle of the picture, where the other tall rows stack
    // their reward and ranking buttons, clear of the notice at the foot and the enter button.
    m_pFrame = addButton(m_pRoot, "popup_btn_on_blue.png", {s.width / 2 + 2, s.height / 2 + 7}, [] {});
    if (!m_pFrame) return;
    m_pFrame->setName("difficulty_frame");
    m_pFrame->setColor({0, 0, 0});
    const eng::Size f = m_pFrame->getContentSize();
    m_pResetCount = addLabel(m_pFrame, C_TEXT_FORMAT::format(tx("TEXT_INFINITY_STAGE_94"), {dm->getCumulativeResetCount()}),
                             3, {f.width / 2, f.height / 2 + 10}, eng::Color3B::WHITE, false);
    eng::Sprite* back = addSprite(m_pFrame, "popup_top_diamond_bg.png", {f.width / 2, f.height / 2 - 7});
    if (!back) return;
    back->setName("difficulty_box");
    back->setScale(1.1f);
    // Has to follow setScale, which sets both axes; the other way round the width would return to
    // 1.1.
    back->setScaleX(0.85f);
    const eng::Size b = back->getContentSize();
    // Passes the x of the box's left edge, less 2, in the row's own coordinates, taking frame and
    // box as centred on their positions. With the frame at 200 and 100 wide and a box 60 wide,
    // that is 200 - 50 + 50 - 25.5 - 2 = 172.5. The scaled width counts here, so this must come
    // after the scale is set.
    fitTexts(m_pFrame->getPositionX() - f.width / 2 + back->getPositionX() - b.width * back->getScaleX() / 2 - 2, false);
    m_pDifficulty = addLabel(back, eng::stringFormat("%d", dm->getBossWeekDifficulty(boss)), 3, {b.width / 2, b.height / 2 - 1},
                             eng::Color3B::WHITE, false);
    m_pDifficulty->setName("difficulty");
    m_pUp = addButton(back, "skip.png", {b.width / 2 + 22, b.height / 2}, [this] { pressDifficultyUp(); });
    if (m_pUp) {
        m_pUp->setName("up");
        m_pUp->setScale(0.75f);
    }
    m_pDown = addButton(back, "skip_reverse.png", {b.width / 2 - 22, b.height / 2}, [this] { pressDifficultyDown(); });
    if (m_pDown) {
        m_pDown->setName("down");
        m_pDown->setScale(0.75f);
    }
}

void C_Boss_Week_Slot::pressEnter() {
    C_DATA_MANAGER::init()->setBossWeekNum(m_nSlotNum);
    PopupBoss::openConfirmation(C_POPUP_MGR::POPUP_WEEK_ENTER);
}

void C_Boss_Week_Slot::pressDifficultyUp() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int d = dm->getBossWeekDifficulty(m_nSlotNum);
    dm->setBossWeekDifficulty(m_nSlotNum, d + 1 > kHardest ? 1 : d + 1);
    // Reads the value back instead of reusing d, so the label shows what the data manager really
    // holds. The label is null when the selector was not fully built; the difficulty changes all
    // the same.
    if (m_pDifficulty) m_pDifficulty->setString(eng::stringFormat("%d", dm->getBossWeekDifficulty(m_nSlotNum)));
}

void C_Boss_Week_Slot::pressDifficultyDown() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int d = dm->getBossWeekDifficulty(m_nSlotNum);
    // At 1 nothing is written and the label stays as it is, unlike the upward arrow, which wraps.
    if (d <= 1) return;
    dm->setBossWeekDifficulty(m_nSlotNum, d - 1);
    if (m_pDifficulty) m_pDifficulty->setString(eng::stringFormat("%d", dm->getBossWeekDifficulty(m_nSlotNum)));
}
