/*
 * Builds a card cell as one tree of nodes under a background button and keeps it in step with the
 * card's stored level and copies. Data flows one way: updateData reads the store and the grade's
 * table into cached numbers, then setBarPercent and updateBtn draw from that cache, so they have
 * to run after it. A touch on either button ends in upgrade, which stores the next level and
 * repeats the same three steps. What differs between grades comes from a Values record given to
 * the constructor.
 */
#include "screens/growth/C_Card_Slot.h"

#include <climits>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_CARD_GRADE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {
// Cells keep a reference to their Values, not a copy, so a record must outlive the cells made from
// it; a namespace constant does.
const C_Card_Slot::Values kCommon{0, "box_white.png", "card_01.png", true, true, 0.75f, false};
constexpr const char* kUpgradeImage = "card_upgrade.png";
const auto kFrame = eng::ui::TextureResType::PLIST;
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

// The card cells' labels: the third font size plus one, with the black outline of the game's
// labels, without which the name in its tier's pale colour was lost on the card's light top.
eng::Label* cardLabel(const std::string& text, float scaleCut) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Label* l = eng::Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[2] + 1);
    // The cut is taken off the font's horizontal scale: a scale of 0.9 with the title's cut of 0.1
    // gives 0.8.
    l->setScaleX(dm->getFontScaleX()[2] - scaleCut);
    l->enableOutline(eng::Color4B::BLACK, 1);
    return l;
}
}  // namespace

C_Card_Slot* C_Card_Slot::create() { return eng::createWithInit<C_Card_Slot>(); }
C_Card_Slot::C_Card_Slot() : C_Card_Slot(kCommon) {}
C_Card_Slot::C_Card_Slot(const Values& values) : m_values(values) {}

eng::Node* C_Card_Slot::goldEffectHost() const { return m_pBack; }

// Level and copies are asked for anew on each call, so upgrade sees the stored level and not one
// remembered from setSlot.
int C_Card_Slot::level() const { return C_CARD_GRADE::level(m_values.grade, m_nIndex); }
int C_Card_Slot::copies() const { return C_CARD_GRADE::copies(m_values.grade, m_nIndex); }

// Call once per cell, before the cell is used: the nodes are added without removing earlier ones.
// The level and count labels start empty and are filled by updateBtn at the end.
void C_Card_Slot::setSlot(int index) {
    m_nIndex = index;
    const C_CARD_GRADE& grade = C_CARD_GRADE::of(m_values.grade);
    m_pBack = C_Button::create(m_values.background, "", "", kFrame);
    m_pBack->setName("card_back");
    m_pBack->setScale(1.1f);
    m_pBack->setOpacity(70);
    m_pBack->setTouchEnabled(false);
    if (!m_values.zoomOnPress) m_pBack->setZoomScale(0);
    addChild(m_pBack);
    const eng::Size s = m_pBack->getContentSize();
    const eng::Vec2 c(s.width / 2, s.height / 2);

    C_SCREEN_PARTS::addSprite(m_pBack, m_values.frame, c + eng::Vec2(0, 6));
    m_pPicture = C_SCREEN_PARTS::addSprite(m_pBack, grade.picture(index), c + eng::Vec2(0, 20));
    if (m_pPicture) {
        m_pPicture->setScale(0.7f);
        m_pPicture->setName("card_picture");
        if (m_values.tintPicture) m_pPicture->setColor(eng::Color3B(230, 230, 230));
    }

    m_pTitle = cardLabel(grade.title(index), 0.1f);
    m_pTitle->setColor(grade.colour);
    m_pTitle->setPosition(c + eng::Vec2(0, 43));
    m_pTitle->setName("card_title");
    m_pBack->addChild(m_pTitle);

    m_pLevel = cardLabel("", 0);
    m_pLevel->setColor(grade.colour);
    m_pLevel->setPosition(c + eng::Vec2(0, 8));
    m_pLevel->setName("card_level");
    m_pBack->addChild(m_pLevel);

    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pDescription = eng::Label::createWithTTF("", dm->getFontList(), dm->getFontSize()[2]);
    m_pDescription->setDimensions(46, 38);
    m_pDescription->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    m_pDescription->setScaleX(0.95f);
    m_pDescription->setPosition(c + eng::Vec2(0, -17));
    m_pDescription->setName("card_description");
    // INT_MAX keeps the description above siblings added later at the default order, such as the
    // bar, the count and the upgrade button.
    m_pBack->addChild(m_pDescription, m_values.descriptionOnTop ? INT_MAX : 0);

    m_pBar = C_SCREEN_PARTS::addBar(m_pBack, "card_exp_01.png", "card_exp_02.png", eng::Vec2(s.width / 2, 9));
    m_pBar->setName("card_bar");
    m_pCount = cardLabel("", 0);
    m_pCount->setPosition(s.width / 2, 9);
    m_pCount->setName("card_count");
    m_pBack->addChild(m_pCount);

    m_pUpgrade = C_Button::create(kUpgradeImage, "", "", kFrame);
    m_pUpgrade->setName("card_upgrade");
    m_pUpgrade->setScale(m_values.upgradeScale);
    m_pUpgrade->setPosition(s.width / 2 + 22, 21);
    m_pBack->addChild(m_pUpgrade);

    m_pEffect = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_03.json",
                                                   "ui/spine/ui_effect/Ui_effect_03.atlas");
    m_pEffect->setScale(0.08f);
    m_pEffect->setTimeScale(1);
    m_pEffect->setPosition(c + eng::Vec2(0, 20));
    m_pEffect->setVisible(false);
    m_pEffect->setName("card_effect");
    m_pBack->addChild(m_pEffect, INT_MAX);

    // Both buttons run the same upgrade, and just on the release; updateBtn decides whether they
    // take touches.
    for (C_Button* b : {m_pBack, m_pUpgrade})
        b->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) upgrade();
        });

    // The order matters: the bar needs m_fPercent, and the buttons need m_bReady and m_nNeed,
    // which updateData computes.
    updateData();
    setBarPercent();
    updateBtn();
}

void C_Card_Slot::updateData() {
    const C_CARD_GRADE& grade = C_CARD_GRADE::of(m_values.grade);
    const int lv = level();
    // Checked before a table row is worked out, since a level outside 1 to kMaxLevel has none. The
    // zeroed numbers leave the bar empty and m_bReady false, so upgrade refuses too.
    if (lv < 1 || lv > C_CARD_GRADE::kMaxLevel) {
        if (m_pDescription) m_pDescription->setString("Blank");
        m_nNeed = m_nBase = m_nSpan = m_nProgress = 0;
        m_fPercent = 0;
        m_bReady = false;
        return;
    }
    C_DATA_MANAGER* dm = sdm();
    const int row = C_CARD_GRADE::row(m_nIndex, lv);
    if (m_pDescription) m_pDescription->setString(grade.description(m_nIndex, lv));
    m_nNeed = dm->getXmlGameInt(grade.table, row, 4);
    m_nBase = dm->getXmlGameInt(grade.table, row, 5);
    m_nSpan = m_nNeed - m_nBase;
    m_nProgress = copies() - m_nBase;
    // A row without a span is ready once the copies reach its need, as the store's check has it.
    if (m_nSpan <= 0) {
        m_bReady = copies() >= m_nNeed;
        m_fPercent = m_bReady ? 100.0f : 0.0f;
        return;
    }
    // The bar covers this level's stretch, not the whole count. With base 4, need 10 and 9 copies,
    // progress is 5 of 6, and 500 / 6 is cut to 83. Integer division reaches 100 just when the
    // copies reach the need, so rounding cannot make a card ready early.
    m_fPercent = static_cast<float>(m_nProgress * 100 / m_nSpan);
    m_bReady = m_fPercent >= 100;
}

void C_Card_Slot::setBarPercent() {
    if (m_pBar) m_pBar->setPercentage(m_fPercent);
}

void C_Card_Slot::updateBtn() {
    if (!m_pBack || !m_pUpgrade) return;
    C_DATA_MANAGER* dm = sdm();
    const int lv = level();
    // The level and count labels are not written here, so a card unowned since setSlot shows
    // neither.
    if (lv <= 0) {
        // An unowned card cannot be raised: nothing of it is touchable.
        m_pUpgrade->setVisible(false);
        m_pUpgrade->setTouchEnabled(false);
        m_pBack->setOpacity(70);
        m_pBack->setTouchEnabled(false);
        return;
    }
    m_pUpgrade->loadTextureNormal(kUpgradeImage, kFrame);
    // Tested before m_bReady, which updateData can still set at the last level; otherwise a
    // finished card would light up as ready.
    if (lv >= C_CARD_GRADE::kMaxLevel) {
        m_pUpgrade->setTouchEnabled(false);
        m_pLevel->setString("Lv.20");
        m_pCount->setString(dm->getTextData("TEXT_MAIN_164"));
        m_pBack->setOpacity(70);
        m_pBack->setTouchEnabled(false);
        return;
    }
    m_pUpgrade->setVisible(m_bReady);
    m_pUpgrade->setTouchEnabled(m_bReady);
    m_pBack->setOpacity(m_bReady ? 255 : 70);
    m_pBack->setTouchEnabled(m_bReady);
    m_pLevel->setString(eng::stringFormat("Lv.%02d", lv));
    // The label shows cumulative copies, unlike the bar: the card at 83 percent above reads
    // "9/10".
    m_pCount->setString(eng::stringFormat("%d/%d", copies(), m_nNeed));
}

void C_Card_Slot::upgrade() {
    const int lv = level();
    // m_bReady dates from the last updateData, so copies gained since then do not count until that
    // runs again.
    if (lv < 1 || lv >= C_CARD_GRADE::kMaxLevel || !m_bReady) return;
    C_CARD_GRADE::setLevel(m_values.grade, m_nIndex, lv + 1);
    // Rereads everything for the new level. If the copies already cover its need as well, the cell
    // stays lit and another touch raises it again.
    updateData();
    setBarPercent();
    updateBtn();
    C_DATA_MANAGER* dm = sdm();
    dm->setIsUpgrade_Card_Notify(false);
    C_CARD_GRADE::clearNotice(m_values.grade);
    playOnce(m_pEffect, "Ui_effect_03", 0);
    playSound("sounds/level_up_effect.mp3");
    dm->setQuest_Tutorial_Value(23, 1);
}
