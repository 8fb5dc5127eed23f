/*
 * Freezes the battle, draws up to three distinct cards and holds everything until one is taken.
 * create() refuses when nothing can be offered; otherwise onInit pauses the battle, draws with
 * setCard, builds the faces and slides them apart. A tap and the automatic timer both end in
 * takeCard, which is the one place that resumes the battle and restores the back key. The arrays
 * m_grade, m_type and m_level describe the offer by card index, while the data manager holds the
 * choices made earlier in the battle.
 */
#include "screens/growth/PopupCardSelect.h"

#include <algorithm>

#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_CARD_GRADE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

// Grade of a roll of 1..100: 61..100 common, 31..60 rare, 11..30 epic, 1..10 legendary.
int gradeOfRoll(int r) { return r > 60 ? 0 : r > 30 ? 1 : r > 10 ? 2 : 3; }

// The recorded count is capped at kOffer so the loop stays within the three places that takeCard
// fills.
bool chosenBefore(int grade, int type) {
    C_DATA_MANAGER* dm = sdm();
    const int chosen = std::min(dm->getSelectCardCount(), PopupCardSelect::kOffer);
    for (int n = 0; n < chosen; ++n)
        if (dm->getSelectCardGrade(n) == grade && dm->getSelectCardType(n) == type) return true;
    return false;
}

// Uses font size and horizontal scale number 2 of the data manager; fontCut makes the text smaller
// by that many units.
eng::Label* faceLabel(const std::string& text, const eng::Color3B& colour, float fontCut = 0) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Label* l = eng::Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[2] - fontCut);
    l->setScaleX(dm->getFontScaleX()[2]);
    l->setColor(colour);
    return l;
}
}  // namespace

// A level above 0 marks a card as owned. create() relies on this using the same conditions as
// eligible() for the first card, so a non-zero result guarantees that setCard(0) succeeds.
int PopupCardSelect::eligibleCount() {
    int n = 0;
    for (int g = 0; g < C_CARD_GRADE::kGrades; ++g)
        for (int t = 0; t < C_CARD_GRADE::of(g).cards; ++t)
            if (C_CARD_GRADE::level(g, t) > 0 && !chosenBefore(g, t)) ++n;
    return n;
}

PopupCardSelect* PopupCardSelect::create() {
    // Tested before construction because onInit freezes the battle: an offer without cards would
    // leave nothing to tap and so no way to resume.
    if (eligibleCount() == 0) {
        eng::log("card select: no owned card is left to offer");
        return nullptr;
    }
    return eng::createWithInit<PopupCardSelect>();
}

bool PopupCardSelect::eligible(int grade, int type, int k) const {
    if (C_CARD_GRADE::level(grade, type) <= 0 || chosenBefore(grade, type)) return false;
    // Compares with cards before k only. Later entries are still zero and would pass for type 0 of
    // grade 0, wrongly barring that card.
    for (int j = 0; j < k; ++j)
        if (m_grade[j] == grade && m_type[j] == type) return false;
    return true;
}

bool PopupCardSelect::checkCardLevel(int k) const {
    const int g = m_grade[k];
    for (int t = 0; t < C_CARD_GRADE::of(g).cards; ++t)
        if (C_CARD_GRADE::level(g, t) > 0) return true;
    return false;
}

// A false result leaves the rolled grade in place; setCard simply rolls over it.
bool PopupCardSelect::setRandomGrade(int k) {
    m_grade[k] = gradeOfRoll(eng::randomInt(1, 100));
    return checkCardLevel(k);
}

// Needs a grade with at least one owned card, as confirmed by setRandomGrade, or the loop would
// never end. Unowned types are rerolled, so owned ones are equally likely.
int PopupCardSelect::getRandomCardNum(int k) {
    const int last = C_CARD_GRADE::of(m_grade[k]).cards - 1;
    int type = 0;
    do {
        type = eng::randomInt(0, last);
    } while (C_CARD_GRADE::level(m_grade[k], type) <= 0);
    m_level[k] = C_CARD_GRADE::level(m_grade[k], type);
    return type;
}

bool PopupCardSelect::setCard(int k) {
    // The rolls below end only while some card may still be offered here.
    bool any = false;
    for (int g = 0; g < C_CARD_GRADE::kGrades && !any; ++g)
        for (int t = 0; t < C_CARD_GRADE::of(g).cards && !any; ++t) any = eligible(g, t, k);
    if (!any) return false;
    // Draws until a card passes, each round overwriting grade, type and level. Rejection shifts
    // the odds: if only common and epic cards are owned and all may be offered, weights 40 and 20
    // become two thirds and one third.
    for (;;) {
        while (!setRandomGrade(k)) {
        }
        m_type[k] = getRandomCardNum(k);
        if (eligible(m_grade[k], m_type[k], k)) return true;
    }
}

bool PopupCardSelect::onInit() {
    setName("PopupCardSelect");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Remembered before locking, so that takeCard can restore the earlier state instead of always
    // unlocking.
    m_bBackKeyLockBefore = dm->getBackKeyLock();
    dm->setBackKeyLock(true);
    freezeBattle();
    m_grade.fill(0);
    m_type.fill(0);
    m_level.fill(0);
    // Ends as the size of the offer. With two cards left to offer, setCard(2) returns false and
    // the count stays at 2, so valid indices are 0 and 1.
    m_nCount = 0;
    while (m_nCount < kOffer && setCard(m_nCount)) ++m_nCount;
    for (int k = 0; k < m_nCount; ++k) buildFace(k);
    slideIn();
    // The timer belongs to this popup, which freezeBattle does not pause. Its name lets takeCard
    // cancel it after an earlier tap.
    if (dm->getAutoType() == 1)
        scheduleOnce([this](float dt) { setAutoCardSelect(dt); }, 2.0f, "card_auto_select");
    const eng::Size win = winSize();
    eng::Label* prompt = addLabel(this, text("TEXT_POP_CARD_SELECT_ONE"), 3, {win.width / 2, win.height / 2 - 115},
                                  eng::Color3B(250, 200, 100));
    prompt->setName("card_prompt");
    prompt->setLocalZOrder(INT_MAX);
    return true;
}

// Pausing the battle layer's scheduler target does not cover the skill, bullet and unit managers,
// so each is paused by itself. Every object is optional and skipped when absent.
void PopupCardSelect::freezeBattle() {
    C_DATA_MANAGER* dm = sdm();
    eng::Node* joystick = dm->getJoystickLayer();
    if (joystick) joystick->setVisible(false);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    if (eng::Node* battle = dm->getGameSceneLayer()) scheduler->pauseTarget(battle);
    if (joystick) scheduler->pauseTarget(joystick);
    if (C_SKILLMGR* s = C_SKILLMGR::getInstance()) s->pauseAll();
    if (C_MON_SKILLMGR* s = C_MON_SKILLMGR::getInstance()) s->pauseAll();
    if (C_BULLETMGR* b = C_BULLETMGR::getInstance()) b->pauseAll();
    if (C_UNITMGR* u = C_UNITMGR::getInstance()) u->pauseAll();
}

// Has to mirror freezeBattle: whatever is paused there and not resumed here stays frozen. The
// joystick's visibility is left to takeCard.
void PopupCardSelect::resumeBattle() {
    C_DATA_MANAGER* dm = sdm();
    eng::Node* joystick = dm->getJoystickLayer();
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    if (eng::Node* battle = dm->getGameSceneLayer()) scheduler->resumeTarget(battle);
    if (joystick) scheduler->resumeTarget(joystick);
    if (C_SKILLMGR* s = C_SKILLMGR::getInstance()) s->resumeAll();
    if (C_MON_SKILLMGR* s = C_MON_SKILLMGR::getInstance()) s->resumeAll();
    if (C_BULLETMGR* b = C_BULLETMGR::getInstance()) b->resumeAll();
    if (C_UNITMGR* u = C_UNITMGR::getInstance()) u->resumeAll();
}

void PopupCardSelect::buildFace(int k) {
    const eng::Size win = winSize();
    const C_CARD_GRADE& grade = C_CARD_GRADE::of(m_grade[k]);
    // Image numbers start at 1, so grade 3 uses ingame_card_04.png.
    C_Button* b = C_Button::create(eng::stringFormat("ingame_card_%02d.png", m_grade[k] + 1), "", "",
                                   eng::ui::TextureResType::PLIST);
    b->setName(eng::stringFormat("card_%d", k));
    // All faces start stacked at the centre; slideIn spreads them.
    b->setPosition(win.width / 2, win.height / 2);
    addChild(b);
    m_pCard[k] = b;
    const eng::Size s = b->getContentSize();
    const eng::Vec2 c(s.width / 2, s.height / 2);
    if (eng::Sprite* picture = addSprite(b, grade.picture(m_type[k]), c + eng::Vec2(0, 20))) picture->setName("card_picture");
    m_pLevel[k] = faceLabel(eng::stringFormat("Lv.%02d", m_level[k]), grade.colour);
    m_pLevel[k]->enableOutline(eng::Color4B::BLACK, 1);
    m_pLevel[k]->setPosition(c + eng::Vec2(0, 56));
    m_pLevel[k]->setName("card_level");
    b->addChild(m_pLevel[k]);
    eng::Label* title = faceLabel(grade.title(m_type[k]), grade.colour);
    title->enableOutline(eng::Color4B::BLACK, 1);
    title->setPosition(c + eng::Vec2(0, 47));
    title->setName("card_title");
    b->addChild(title);
    // The level stands on the name's line rather than over its letters, kept under the card's top.
    const float clear = title->getBoundingBox().getMaxY() + m_pLevel[k]->getBoundingBox().size.height / 2 + 1;
    const float highest = s.height - m_pLevel[k]->getBoundingBox().size.height / 2 - 1;
    // With a card 150 high and labels 12 high, the level starts at 131 and the title's top is 128.
    // That gives clear = 128 + 6 + 1 = 135 and highest = 150 - 6 - 1 = 143, so the level moves to
    // 135. The upper limit wins if the two conflict.
    m_pLevel[k]->setPositionY(std::min(highest, std::max(m_pLevel[k]->getPositionY(), clear)));
    m_pTitle[k] = title;
    eng::Label* desc = faceLabel(grade.description(m_type[k], m_level[k]), eng::Color3B::WHITE, 1);
    desc->setDimensions(60, 50);
    desc->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    // Replaces the horizontal scale that faceLabel applied.
    desc->setScaleX(0.95f);
    desc->setPosition(c + eng::Vec2(0, -35));
    desc->setName("card_description");
    b->addChild(desc);
    onEnded(b, [this, k] { takeCard(k); });
}

void PopupCardSelect::slideIn() {
    // Three cards: the first to the left, the second stays, the third to the right; two cards
    // take the outer places, one stays at the centre.
    const eng::Size win = winSize();
    // In a window 400 wide the outer cards end at x = 80 and 320, with a middle card staying at
    // 200.
    const float left = win.width / 2 - 120, right = win.width / 2 + 120;
    auto slide = [&](int k, float x) {
        if (!m_pCard[k]) return;
        m_pCard[k]->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f),
            eng::EaseIn::create(eng::MoveTo::create(0.2f, eng::Vec2(x, win.height / 2)), 5)));
    };
    if (m_nCount == 3) {
        slide(0, left);
        slide(2, right);
    } else if (m_nCount == 2) {
        slide(0, left);
        slide(1, right);
    }
}

void PopupCardSelect::setAutoCardSelect(float) {
    // Besides stopping a second pick, the test keeps the remainder below from dividing by zero.
    if (m_bTaken || m_nCount == 0) return;
    takeCard(eng::crand() % m_nCount);
}

void PopupCardSelect::takeCard(int k) {
    if (m_bTaken || k < 0 || k >= m_nCount) return;
    // Set before anything else happens, so a second tap or the timer cannot hand out another card
    // or resume twice.
    m_bTaken = true;
    unschedule("card_auto_select");
    for (int j = 0; j < m_nCount; ++j)
        if (j != k && m_pCard[j]) m_pCard[j]->setTouchEnabled(false);
    C_DATA_MANAGER* dm = sdm();
    C_UNITMGR* units = C_UNITMGR::getInstance();
    // Without a hero the choice is still recorded and the battle resumed, so the popup never gets
    // stuck.
    if (C_UNIT* hero = units ? units->getHero() : nullptr)
        hero->setCard(m_grade[k], m_type[k]);
    else
        eng::log("card select: no hero to take card %d of grade %d; kept as chosen", m_type[k], m_grade[k]);
    // The record has three places: a fourth choice (the raid drops one per object) goes to the
    // hero only.
    const int count = dm->getSelectCardCount();
    const bool recorded = count < kOffer;
    if (recorded) {
        // count serves as the index of the free place and must be read before the increment: with
        // two choices recorded, this one goes to place 2 and the count becomes 3.
        dm->setSelectCardInfo(m_grade[k], m_type[k], count);
        dm->addSelectCardCount();
    }
    const bool lockBefore = m_bBackKeyLockBefore;
    resumeBattle();
    if (recorded) dm->setIsSelectCard(true);
    if (eng::Node* joystick = dm->getJoystickLayer()) joystick->setVisible(true);
    dm->setBackKeyLock(lockBefore);
    // Kept last because the popup may be destroyed here, after the battle, joystick and back key
    // are restored.
    closeSelf();
}

void PopupCardSelect::setTutorial1() { openTutorialOnce(7); }
