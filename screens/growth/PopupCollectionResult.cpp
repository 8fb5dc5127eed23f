/*
 * Builds the notice for one newly collected entry and plays it as a short timeline. onInit() takes
 * the waiting cell from C_REWARD_MGR before it makes the bonus line, because the area and entry
 * read from that cell decide whether there is a line at all. The later texts and effects are
 * created hidden, and delayed actions on the popup itself reveal them through setRewardEffect()
 * and setEffect(). The confirm button, a tap beside the box and closePopup() each empty the shared
 * reward list before closing, so the shown cell does not stay behind in it.
 */
#include "screens/growth/PopupCollectionResult.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_STAT_FIGURE.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kTitleColour{255, 220, 190};
const eng::Color3B kLineColour{255, 220, 200};

// Makes a spark that stays hidden until playOnce() shows it, at half speed and a fifth of its
// size. It returns null when the skeleton cannot be created; playOnce() accepts that null, so a
// failed load costs only the effect.
eng::SkeletonNode* spark(eng::Node* parent, const char* name, const eng::Vec2& at) {
    eng::SkeletonNode* s =
        eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_01.json", "ui/spine/ui_effect/Ui_effect_01.atlas");
    if (!s) return nullptr;
    s->setName(name);
    s->setTimeScale(0.5f);
    s->setScale(0.2f);
    s->setPosition(at);
    s->setVisible(false);
    parent->addChild(s, INT_MAX);
    return s;
}

void playOnce(eng::SkeletonNode* s, const char* animation) {
    if (!s) return;
    s->setVisible(true);
    s->setAnimation(0, animation, false);
}

// The wait and the call are one action of `node`, so stopping that node's actions also cancels a
// step that has not fired yet. closeFromTap() relies on this.
void after(eng::Node* node, float seconds, std::function<void()> fn) {
    node->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(fn))));
}
}  // namespace

PopupCollectionResult* PopupCollectionResult::create() { return eng::createWithInit<PopupCollectionResult>(); }

bool PopupCollectionResult::onInit() {
    setName("PopupCollectionResult");
    m_winSize = winSize();
    const float W = m_winSize.width, H = m_winSize.height;
    const eng::Vec2 centre(W / 2, H / 2);

    // The order of the additions decides who gets a tap: the catcher lies lowest, the blocker goes
    // over it, and the confirm button, added later still, stays reachable above the blocker.
    m_pCloseCatcher = C_POPUP_PARTS::clearButton(20, 20);
    if (m_pCloseCatcher) {
        m_pCloseCatcher->setName("close_catcher");
        m_pCloseCatcher->setPosition(centre);
        onEnded(m_pCloseCatcher, [this] { closeFromTap(); });
        addChild(m_pCloseCatcher);
    }
    m_pBox = addSprite(this, "03_town_box_obtain.png", centre);
    if (m_pBox) {
        m_pBox->setName("notice_box");
        m_pBox->setScale(2);
    }
    // It swallows taps on the drawn box (twice the box picture), so only taps beside the box
    // reach the close catcher.
    const eng::Size box = m_pBox ? m_pBox->getContentSize() : eng::Size();
    // clearButton() takes multiples of kClearSide, hence the division: a box picture 150 wide is
    // drawn 300 wide, and 300 / kClearSide gives a button of that same width. Without a box
    // picture both factors are 0.
    m_pBlocker = C_POPUP_PARTS::clearButton(box.width * 2 / C_POPUP_PARTS::kClearSide,
                                            box.height * 2 / C_POPUP_PARTS::kClearSide);
    if (m_pBlocker) {
        m_pBlocker->setName("touch_blocker");
        m_pBlocker->setPosition(centre);
        addChild(m_pBlocker);
    }
    addLabel(this, text("TEXT_POPUP_COLLECTION_RESULT_TITLE"), 4, {W / 2, H / 2 + 84}, kTitleColour)->setName("notice_title");
    m_pConfirm = addButton(this, "06_inventory_btn_sell.png", {W / 2, H / 2 - 57}, [this] {
        C_REWARD_MGR::init()->deleteAll();
        closeSelf();
    });
    if (m_pConfirm) {
        m_pConfirm->setName("confirm_button");
        addCaption(m_pConfirm, text("TEXT_POPUP_CONFIRM"), 3);
    }
    m_pFirst = addLabel(this, text("TEXT_POPUP_COLLECTION_RESULT_DESC_01"), 3, {W / 2, H / 2 + 45}, kLineColour);
    m_pFirst->setName("first_description");
    m_pFirst->setVisible(false);
    addLabel(this, text("TEXT_POPUP_COLLECTION_RESULT_DESC_02"), 2, {W / 2, H / 2 - 84}, kLineColour)
        ->setName("second_description");
    // This needs m_winSize, and has to run before the bonus line below, which is built from
    // m_nArea and m_nEntry.
    setReward();

    m_pRewardEffect =
        eng::SkeletonNode::createWithFiles("ui/spine/reward/Ui_effect_11.json", "ui/spine/reward/Ui_effect_11.atlas");
    if (m_pRewardEffect) {
        m_pRewardEffect->setName("reward_effect");
        m_pRewardEffect->setTimeScale(1);
        m_pRewardEffect->setScale(0.8f);
        m_pRewardEffect->setPosition(centre);
        m_pRewardEffect->setVisible(false);
        addChild(m_pRewardEffect, INT_MAX);
        setEffectSkeleton(m_pRewardEffect);
    }
    // The entry's own bonus, not the area's total; no line without a single announced entry.
    if (m_nArea > 0) {
        C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
        const double bonus = static_cast<double>(dm->getAchieveCollectionBonusStat(m_nArea, m_nEntry));
        // The area picks the text by a two-digit number, so area 3 reads
        // TEXT_COLLECTION_BONUS_STAT_03, and the figure is put into that text.
        m_pBonus = addLabel(this,
                            C_TEXT_FORMAT::format(text(eng::stringFormat("TEXT_COLLECTION_BONUS_STAT_%02d", m_nArea)),
                                                  {C_STAT_FIGURE::shown(m_nArea, bonus)}),
                            3, {W / 2, H / 2 - 35}, kLineColour);
        m_pBonus->setName("bonus_line");
        m_pBonus->setVisible(false);
    }
    m_pUpperEffect = spark(this, "upper_effect", {W / 2, H / 2 + 45});
    m_pLowerEffect = spark(this, "lower_effect", {W / 2, H / 2 - 35});

    C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Layer*>(this));
    // The three waits run side by side, so each counts from the opening and not from the step
    // before: the bonus line follows the first line by half a second.
    after(this, 0.1f, [this] { setRewardEffect(); });
    after(this, 1.0f, [this] { setEffect(1); });
    after(this, 1.5f, [this] { setEffect(2); });
    return true;
}

void PopupCollectionResult::setReward() {
    C_REWARD_MGR* mgr = C_REWARD_MGR::init();
    const int count = mgr->getVectorSize();
    mgr->setPopupLayer(this);
    // Leaving here keeps m_nArea at 0, which onInit() takes as the sign to make no bonus line.
    if (count != 1) return;
    C_Reward_Slot* cell = mgr->getSlotArrary().front();
    if (!cell) return;
    addChild(cell, 1);
    // The slot inside the cell is moved to the middle of the window; the cell itself is left where
    // it was.
    if (cell->getSlot()) cell->getSlot()->setPosition(eng::Vec2(m_winSize.width / 2, m_winSize.height / 2));
    m_nArea = cell->getStageType();
    m_nEntry = cell->getCollectionType();
}

void PopupCollectionResult::setRewardEffect() {
    playOnce(m_pRewardEffect, "Ui_effect_11");
    CSingletonBase<C_SOUND_MGR>::getInstance()->playEffect("sounds/level_up_effect.mp3", false, 1.0f);
}

// The null checks matter most for m_pBonus: without a single waiting cell it was never made, yet
// step 2 still runs and plays its spark.
void PopupCollectionResult::setEffect(int step) {
    if (step == 1) {
        playOnce(m_pUpperEffect, "Ui_effect_01");
        if (m_pFirst) m_pFirst->setVisible(true);
    } else if (step == 2) {
        playOnce(m_pLowerEffect, "Ui_effect_01");
        if (m_pBonus) m_pBonus->setVisible(true);
    }
}

void PopupCollectionResult::closeFromTap() {
    C_REWARD_MGR::init()->deleteAll();
    // The timeline's pending steps go with the notice.
    stopAllActions();
    closeSelf();
}

// Covers a close that does not start from this notice's own buttons, which empty the list
// themselves before closeSelf().
void PopupCollectionResult::closePopup() {
    C_REWARD_MGR::init()->deleteAll();
    C_PLAIN_POP::closePopup();
}

void PopupCollectionResult::popCallback_Ok(eng::Ref* sender) { C_POPUP_PARTS::closeChildAndRelay(this, sender, 31); }
