// The stage's top bar: the hero's profile with level and HP bars, the pause button, the card
// slots, the booster boxes, the navigation bar, the stage name, the combo panel and the low-HP
// and hit-flash frames; in the developer mode the checkboxes, the speed button and the costume
// arrows. Also the per-frame display refresh, the level tick and the boost-time checks.
#include <algorithm>
#include <climits>

#include "battle/units/C_UNIT.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_SKILL_SLOTS.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_BOOST_TIME.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

using Phase = ui::TouchEventType;

// A horizontal bar filling from its left edge.
ProgressTimer* leftBar(const char* frame, float percent) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName(frame));
    bar->setType(ProgressTimer::Type::BAR);
    // A midpoint at x 0 with a change rate of (1, 0) pins the left edge and lets the percentage
    // alter the width alone: at 25 the left quarter shows at full height.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(percent);
    return bar;
}

// The 26 look slots a costume dresses.
const char* const kCostumeSlots[26] = {"we",     "L_hand", "L_arm2", "L_arm1",  "eye",     "head",       "neck",
                                       "GB",     "body",   "Mid",    "L_foot",  "L_leg2",  "L_leg1",     "L_skirt",
                                       "R_foot", "R_leg2", "R_leg1", "R_skirt", "R_hand",  "R_arm2",     "R_arm1",
                                       "L_shoulder", "cape_01", "cape_02", "cape_03", "cape_04"};
}  // namespace

// Builds the bar from top to bottom of the layer and stores the nodes that other methods update
// later. The three layers are used without a test, so they must exist before the call. Parts
// switched off in m_variant leave their fields unset here, which is why the later users of such
// fields test them first.
void TEST_SCENE::setTopUI() {
    C_DATA_MANAGER* dm = store();
    const int character = dm->getCharacterType();
    const float W = m_winSize.width, H = m_winSize.height;
    const float UW = m_pUILayer->getContentSize().width, UH = m_pUILayer->getContentSize().height;

    struct Edge {
        Scale9Sprite** field;
        const char* image;
        float y;
        bool red;
    };
    // Two images serve four frames: the plain pair warns of low HP, the red pair flashes on a hit.
    // A frame is 100 high and placed by its centre, so y 50 covers 0 to 100 and H - 50 reaches
    // exactly to the top edge.
    for (const Edge& e : {Edge{&m_pLowHpTop, "images/low_hp_top.png", H - 50, false},
                          Edge{&m_pLowHpBottom, "images/low_hp_bottom.png", 50, false},
                          Edge{&m_pHitFlashTop, "images/low_hp_top.png", H - 50, true},
                          Edge{&m_pHitFlashBottom, "images/low_hp_bottom.png", 50, true}}) {
        // The two pairs have separate switches, so a stage can have one pair without the other.
        if (!(e.red ? m_variant.hitFlash : m_variant.lowHpEdges)) continue;
        Scale9Sprite* s = Scale9Sprite::create(e.image);
        s->setContentSize(Size(W, 100));
        s->setPosition(W / 2, e.y);
        s->setOpacity(0);
        // The red frames start both transparent and invisible. Showing a flash therefore takes two
        // changes, visibility and opacity, while the plain frames need just the opacity.
        if (e.red) {
            s->setColor(Color3B(255, 0, 0));
            s->setVisible(false);
        }
        m_pUILayer->addChild(s);
        *e.field = s;
    }
    if (m_pLowHpTop) m_pLowHpTop->setName("low_hp_top");
    if (m_pHitFlashTop) m_pHitFlashTop->setName("hit_flash_top");

    if (m_variant.pauseButton) {
        m_pPauseBtn = makeButton("11_Battle_puase.png", m_pUILayer, Vec2(UW - 25, UH - 15), "pause_button");
        m_pPauseBtn->addTouchEventListener([this](Ref*, Phase t) {
            if (t == Phase::ENDED) onPauseButton();
        });
        // A locked button is still drawn, but it takes no touch and so never reaches
        // onPauseButton.
        if (m_variant.pauseButtonLocked) m_pPauseBtn->setTouchEnabled(false);
    }

    buildProfile();

    // The trail bar shares position and z order with the HP bar and is added before it, so it lies
    // underneath and shows just where the HP bar is shorter. Swapping the two addChild calls would
    // cover the real HP. The per-frame refresh moves m_pHpBar alone.
    m_pHpTrailBar = leftBar("character_profile_hp_ani.png", 100);
    m_pHpTrailBar->setName("hp_trail_bar");
    m_pHpTrailBar->setPosition(98, UH - 28);
    m_pUILayer->addChild(m_pHpTrailBar, INT_MAX);
    m_pHpBar = leftBar("character_profile_hp.png", 100);
    m_pHpBar->setName("hp_bar");
    m_pHpBar->setPosition(98, UH - 28);
    m_pUILayer->addChild(m_pHpBar, INT_MAX);

    // The percentage is a fixed 100.0 until the first draw with a hero replaces the text. An HP of
    // 1200 gives "1200(100.0%)"; the doubled percent sign prints one.
    m_pHpLabel = Label::createWithTTF(stringFormat("%.0f(%.1f%%)", dm->getHp(character), 100.0), dm->getFontList(),
                                      dm->getFontSize()[2]);
    m_pHpLabel->setName("hp_label");
    m_pHpLabel->setScaleX(dm->getFontScaleX()[2]);
    m_pHpLabel->setTextColor(Color4B(255, 255, 255, 255));
    m_pHpLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pHpLabel->setPosition(100, UH - m_variant.hpLabelDrop);
    m_pUILayer->addChild(m_pHpLabel, INT_MAX);

    const float cardX[3] = {68.5f, 98, 127};
    for (int i = 0; i < 3; ++i) {
        C_Button* slot = makeButton("11_Battle_locked.png", m_pUILayer, Vec2(cardX[i], UH - 47.5f),
                                    stringFormat("card_slot_%d", i + 1).c_str());
        slot->setScale(0.5f);
        // INT_MAX - 2 keeps the card slots, like the booster boxes, below the bars and labels that
        // sit at INT_MAX.
        slot->setLocalZOrder(INT_MAX - 2);
        m_pCardSlot[static_cast<size_t>(i)] = slot;
    }

    // The order is tied to the picture numbers: index 0 uses boost_01.png and the name booster_1,
    // index 3 uses boost_04.png. Moving a flag would light the wrong icon.
    const bool boosters[4] = {dm->getIsExpBooster(), dm->getIsGoldBooster(), dm->getIsUpgradeStoneBooster(),
                              dm->getIsManaStoneBooster()};
    // The switch stands in the loop condition, so with the boxes off the daily quest value further
    // down is not written either.
    for (int i = 0; i < 4 && m_variant.boosterBoxes; ++i) {
        Sprite* box = Sprite::createWithSpriteFrameName("06_inventory_inventory_suqare_02.png");
        box->setName(stringFormat("booster_%d", i + 1));
        // The boxes stand 11 apart: their centres lie 48, 37, 26 and 15 left of the layer's right
        // edge.
        box->setPosition(UW - 48 + 11.0f * static_cast<float>(i), UH - 42);
        box->setScale(0.25f);
        Sprite* icon = Sprite::createWithSpriteFrameName(stringFormat("boost_%02d.png", i + 1));
        icon->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        box->addChild(icon);
        const uint8_t o = boosters[i] ? 255 : 50;
        box->setOpacity(o);
        icon->setOpacity(o);
        m_pUILayer->addChild(box, INT_MAX - 2);
        // Runs once for every active booster with the same arguments, so up to four times whenever
        // the bar is built.
        if (boosters[i]) dm->setQuest_Daily_Value(15, 1);
    }

    if (m_variant.naviBar) {
        // makeBar has to come first, because the two fields below keep the nodes fetched from
        // m_way after it has built them.
        m_way.makeBar(m_pUILayer, Vec2(UW / 2, UH - 26), isBossStage());
        m_pNaviBar = m_way.bar();
        m_pNaviProgress = m_way.fill();
    }

    if (m_variant.stageName) {
        // Stage numbers run on across maps, but the label counts in tens: (n - 1) % 10 + 1 turns
        // 10 into 10, 11 into 1 and 27 into 7, printed as "-07-". Taking n % 10 directly would
        // show the tenth stage as 00.
        const int n = dm->getSelectStageNum();
        m_pStageNameLabel = Label::createWithTTF(
            stringFormat("%s -%02d-", stageTitleText().c_str(), (n - 1) % 10 + 1),
            dm->getFontList(), dm->getFontSize()[2]);
        m_pStageNameLabel->setName("stage_name");
        m_pStageNameLabel->setScaleX(dm->getFontScaleX()[2]);
        m_pStageNameLabel->setTextColor(Color4B(255, 255, 255, 255));
        m_pStageNameLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
        m_pStageNameLabel->setPosition(UW / 2, UH - m_variant.stageNameDrop);
        // The label is made even when the variant does not show it, so the field is valid wherever
        // stageName is on.
        m_pStageNameLabel->setVisible(m_variant.stageNameShown);
        m_pUILayer->addChild(m_pStageNameLabel);
    }

    m_pComboPanel = Sprite::createWithSpriteFrameName("11_battle_combo_black.png");
    m_pComboPanel->setName("combo_panel");
    m_pComboPanel->setPosition(W - 40, H * 0.75f);
    // The panel is hidden by a scale of 0, not by its visibility, and its title and number shrink
    // with it as children. Showing it means scaling it up.
    m_pComboPanel->setScale(0);
    m_pUILayer->addChild(m_pComboPanel, INT_MAX);
    const Size panel = m_pComboPanel->getContentSize();
    m_pComboTitle = Sprite::createWithSpriteFrameName("11_battle_combo_combo.png");
    m_pComboTitle->setPosition(10 + panel.width / 2, panel.height / 2);
    m_pComboPanel->addChild(m_pComboTitle);
    // The picture is cut into cells of 28 by 45 that begin at the character 0, so the text has to
    // stay within the characters the picture holds; a plain %d count does.
    m_pComboNumber = Label::createWithCharMap("ui/battle/11_battle_combo_number.png", 28, 45, '0');
    m_pComboNumber->setName("combo_number");
    m_pComboNumber->setString(stringFormat("%d", dm->getComboNow()));
    m_pComboNumber->setPosition(panel.width / 2 - 5, panel.height / 2);
    // With the anchor on the right edge, a count that grows from 9 to 10 or 100 spreads to the
    // left and keeps its distance from the title.
    m_pComboNumber->setAnchorPoint(Vec2(1, 0.5f));
    m_pComboPanel->addChild(m_pComboNumber);

    const bool developer = dm->getGameMode() == 2;
    if (developer) {
        m_pStopMotionCheck = makeButton("00_checkbox01.png", m_pSkillLayer, Vec2(25, 70), "stop_motion_check");
        m_pStopMotionCheck->setScale(1.5f);
        // Hiding by opacity keeps the box touchable, which setVisible(false) would not, so a
        // developer can still tap the unseen spot.
        if (m_variant.stopMotionHidden) m_pStopMotionCheck->setOpacity(0);
        m_pStopMotionCheck->addTouchEventListener([this](Ref*, Phase t) {
            if (t == Phase::ENDED) onStopMotionCheck();
        });
        if (m_variant.controlsCheck) {
            m_pControlsCheck = makeButton("00_checkbox01.png", m_pSkillLayer, Vec2(25, 50), "controls_check");
            m_pControlsCheck->setScale(1.5f);
            m_pControlsCheck->addTouchEventListener([this](Ref*, Phase t) {
                if (t == Phase::ENDED) onControlsCheck();
            });
        }
    }
    // These controls can appear outside the developer mode too, when the variant asks for them.
    // Without them m_pSpeedLabel is not made, hence the tests before its text is set.
    if (developer || m_variant.speedControlsAlways) {
        m_pSpeedBtn = makeButton("11_Battle_locked.png", m_pJoystickLayer, Vec2(20, 20), "speed_button");
        m_pSpeedBtn->setScale(1);
        m_pSpeedBtn->setOpacity(m_variant.speedButtonOpacity);
        m_pSpeedBtn->addTouchEventListener([this](Ref*, Phase t) {
            if (t == Phase::ENDED) onSpeedButton();
        });
        m_pSpeedLabel = Label::createWithTTF("", dm->getFontList(), dm->getFontSize()[1]);
        m_pSpeedLabel->setName("speed_label");
        m_pSpeedLabel->setScaleX(dm->getFontScaleX()[1]);
        m_pSpeedLabel->setTextColor(Color4B(255, 255, 255, 255));
        m_pSpeedLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
        m_pSpeedLabel->setOpacity(m_variant.speedLabelOpacity);
        // The label is a child of the button, so its position is measured inside the button and
        // not in the layer.
        m_pSpeedLabel->setPosition(m_pSpeedBtn->getContentSize().width / 2, m_pSpeedBtn->getContentSize().height / 2);
        m_pSpeedBtn->addChild(m_pSpeedLabel);
        const float JW = m_pJoystickLayer->getContentSize().width;
        C_Button* left = makeButton("04_character_stat_arrow_left.png", m_pJoystickLayer, Vec2(JW - 45, 15), "costume_left");
        C_Button* right = makeButton("04_character_stat_arrow_right.png", m_pJoystickLayer, Vec2(JW - 20, 15), "costume_right");
        for (C_Button* b : {left, right}) {
            b->setScale(0.9f);
            // The direction is worked out now and captured by value, since the loop variable and
            // the two local pointers are gone by the time a touch arrives.
            const bool toRight = b == right;
            b->addTouchEventListener([this, toRight](Ref*, Phase t) {
                // The arrows act when the finger goes down, unlike the other buttons here, which
                // wait for its release.
                if (t == Phase::BEGAN) onCostumeArrow(toRight);
            });
        }
    }

    const float speed = dm->getGameSpeed();
    m_fSpeedShown = speed == 0.5f ? 0.5f : speed == 1.5f ? 1.5f : 1.0f;
    if (dm->getIsVip() && speed == 1.5f) {
        dm->setGameSpeed(2);
        m_fSpeedShown = 3;
        applyGameSpeed(2);
        schedule(&TEST_SCENE::update3, 2.0f, kRepeatForever, 0);
    } else if (!dm->getIsVip() && speed == 2.0f) {
        dm->setGameSpeed(1.5f);
        m_fSpeedShown = 2;
        applyGameSpeed(1.5f);
        schedule(&TEST_SCENE::update3, 1.5f, kRepeatForever, 0);
    }
    if (m_pSpeedLabel) m_pSpeedLabel->setString(stringFormat("X%.1f", m_fSpeedShown));
}

// The sprites are added without a z order, so the order of the calls is the stacking: plate,
// weapon, overlay, then level frame. The level label is made before the frame but stays above it
// through INT_MAX. A character type other than 0 or 1 gets just the label and the frame.
void TEST_SCENE::buildProfile() {
    C_DATA_MANAGER* dm = store();
    const int character = dm->getCharacterType();
    const float UH = m_pUILayer->getContentSize().height;
    if (character == 0 || character == 1) {
        const bool warrior = character == 0;
        Sprite* profile = Sprite::createWithSpriteFrameName(warrior ? "character_profile_battle.png"
                                                                    : "character_archer_profile_battle.png");
        profile->setPosition(73, UH - 29);
        m_pUILayer->addChild(profile);
        // The number of the item in equipment slot 1 picks the picture: for character 0, item 7
        // gives warrior_07.png. A new item number needs a frame of that name.
        Sprite* weapon = Sprite::createWithSpriteFrameName(
            stringFormat(warrior ? "warrior_%02d.png" : "archer_%02d.png", dm->getEquipItemNum(character, 1)));
        weapon->setPosition(35, UH - m_variant.faceDrop);
        weapon->setScale(1);
        m_pUILayer->addChild(weapon);
        Sprite* overlay = Sprite::createWithSpriteFrameName(warrior ? "character_profile_acc.png"
                                                                    : "character_archer_profile_acc_.png");
        overlay->setPosition(73, UH - 29);
        m_pUILayer->addChild(overlay);
    }
    // The y of levelLabelAt is added to the layer's height, so a negative value measures down from
    // the top edge, while x counts from the left.
    makeLevelLabel(stringFormat("%d", dm->getLevel(character)), Vec2(m_variant.levelLabelAt.x, UH + m_variant.levelLabelAt.y));
    Sprite* levelFrame = Sprite::createWithSpriteFrameName("character_profile_level.png");
    levelFrame->setName("level_frame");
    levelFrame->setPosition(73, UH - 29);
    m_pUILayer->addChild(levelFrame);
}

// Leaves the label in m_pLevelLabel, where updateText finds it. It does not remove an earlier
// label, so it is meant to run once per layer: a second call would leave the first label standing
// with its old text.
void TEST_SCENE::makeLevelLabel(const std::string& text, const Vec2& at) {
    C_DATA_MANAGER* dm = store();
    m_pLevelLabel = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[2] - 0.5f);
    m_pLevelLabel->setName("level_label");
    m_pLevelLabel->setScaleX(dm->getFontScaleX()[2]);
    m_pLevelLabel->setPosition(at);
    m_pLevelLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pLevelLabel->setAlignment(TextHAlignment::CENTER);
    m_pLevelLabel->setTextColor(Color4B(255, 200, 0, 255));
    m_pLevelLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pUILayer->addChild(m_pLevelLabel, INT_MAX);
}

// The unused float is the time step that a scheduled method receives. The level is read anew from
// the store on every tick, so a level gained elsewhere shows up without a notice; before the label
// exists the tick does nothing.
void TEST_SCENE::updateText(float) {
    if (m_pLevelLabel) m_pLevelLabel->setString(stringFormat("%d", store()->getLevel(store()->getCharacterType())));
}

void TEST_SCENE::onPauseButton() {
    // A second tap while paused stops here, so the battle is not frozen twice and no second box
    // opens. Nothing in this method clears the flag, so the button answers again after whoever
    // ends the pause resets it.
    if (m_bPause) return;
    parkControls();
    m_bPause = true;
    freezeBattle(true);
    openPauseBox("TEXT_KINGDOM_STAGE_25", "TEXT_KINGDOM_STAGE_26", "TEXT_KINGDOM_STAGE_37", m_variant.pauseButtonSpread,
                 {"TEXT_KINGDOM_STAGE_29", "TEXT_KINGDOM_STAGE_30", "TEXT_KINGDOM_STAGE_31"}, false);
}

void TEST_SCENE::onStopMotionCheck() {
    C_DATA_MANAGER* dm = store();
    const bool on = !dm->getIsStopMotion();
    dm->setIsStopMotion(on);
    m_pStopMotionCheck->loadTextureNormal(on ? "00_checkbox02.png" : "00_checkbox01.png", ui::TextureResType::PLIST);
    if (!m_variant.stopMotionTogglesUi) return;
    // The layer is flipped from its own visibility, not from the new setting. The check box fades
    // with it through opacity alone, so that it can still be tapped to bring the interface back.
    const bool shown = !m_pUILayer->isVisible();
    m_pUILayer->setVisible(shown);
    m_pStopMotionCheck->setOpacity(shown ? 255 : 0);
}

void TEST_SCENE::onControlsCheck() {
    // The layer's height serves as the state, with no flag beside it: it rests at 0 or at -300,
    // and comparing with -1 tells them apart without testing a float for equality. The speed
    // button and the costume arrows are on this layer and move away with it.
    if (m_pJoystickLayer->getPositionY() > -1) {
        m_pJoystickLayer->setPosition(0, -300);
        // The box turns transparent but stays touchable, as the next tap on it is what brings the
        // controls back.
        m_pControlsCheck->setOpacity(0);
    } else {
        m_pJoystickLayer->setPosition(0, 0);
        m_pControlsCheck->setOpacity(255);
    }
}

std::string TEST_SCENE::stageTitleText() const {
    // The stage type is padded to two digits, so type 3 looks up MAP_TITLE_03.
    return store()->getTextData(stringFormat("MAP_TITLE_%02d", m_nStageType));
}

void TEST_SCENE::onSpeedButton() {
    C_DATA_MANAGER* dm = store();
    const float now = dm->getGameSpeed();
    const float fast = m_variant.fastSpeed;
    // The speed goes round from 1 to fast, to 0.5 and back to 1; with a fast speed of 1.5 that is
    // 1, 1.5, 0.5, 1. A stored speed outside this round falls to 1. The exact comparisons work
    // because the stored values are the very ones assigned here.
    const float next = now == 1.0f ? fast : now == fast ? 0.5f : 1.0f;
    dm->setGameSpeed(next);
    m_fSpeedShown = next;
    if (m_pSpeedLabel) m_pSpeedLabel->setString(stringFormat("X%.1f", m_fSpeedShown));
    applyGameSpeed(next);
    // The interval of update3 is the speed's own number, 0.5 seconds at half speed, the same
    // pairing as in setTopUI. A change of speed must therefore schedule it again.
    schedule(&TEST_SCENE::update3, next, kRepeatForever, 0);
    dm->setSimplePopup(this, Vec2(m_winSize.width / 2, m_winSize.height / 2), 200, 40,
                       C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_137"), {static_cast<double>(next)}), 1.0f, 9, 0);
}

void TEST_SCENE::onCostumeArrow(bool right) {
    // Costume numbers run from 1 to 25 and wrap at both ends: right from 25 gives 1, left from 1
    // gives 25. The test for less than 2 also catches a starting value of 0.
    if (right) m_nCostumeNum = m_nCostumeNum >= 25 ? 1 : m_nCostumeNum + 1;
    else m_nCostumeNum = m_nCostumeNum < 2 ? 25 : m_nCostumeNum - 1;
    dressHero(m_nCostumeNum);
    C_UNIT* hero = m_pHero.get();
    Sprite* sprite = hero ? hero->getSprite() : nullptr;
    // The number has already moved on by now; without a hero or a sprite just the flash is left
    // out.
    if (!sprite) return;
    SkeletonNode* flash = SkeletonNode::createWithData(C_SPINE_MGR::init()->getSkeletonData_Effect(1));
    flash->setTimeScale(1);
    flash->setScale(0.5f, 0.5f);
    // The flash is a child of the hero's sprite, so it is centred in the sprite's own space and
    // follows the hero.
    flash->setPosition(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2);
    flash->setAnimation(0, "game_start_05", false);
    sprite->addChild(flash, INT_MAX);
}

// The text's width changes with its digits, so this has to run after each new string, as draw
// does.
void TEST_SCENE::fitHpLabel() {
    if (!m_pHpLabel || !m_pHpBar) return;
    // A large HP's text keeps to its bar, which keeps to the profile's plate.
    const Rect bar = m_pHpBar->getBoundingBox();
    const float x = m_pHpLabel->getPositionX();
    // The label grows evenly to both sides of x, so the nearer bar edge sets the limit. For a bar
    // from 68 to 128 and x at 100 the distances are 32 and 28, which allows 2 * 28 - 2 = 54 and
    // keeps a margin of 1 on either side.
    C_SCREEN_PARTS::fitWidth(m_pHpLabel, 2 * std::min(x - bar.getMinX(), bar.getMaxX() - x) - 2,
                             store()->getFontScaleX()[2]);
}

// Attachments are named by a two-digit costume folder and the slot: costume 3 puts "03/body" in
// the slot body. The names in kCostumeSlots must therefore match both the skeleton's slots and its
// attachments. Without a hero or skeleton nothing happens.
void TEST_SCENE::dressHero(int n) {
    C_UNIT* hero = m_pHero.get();
    if (SkeletonNode* body = hero ? hero->getSkeleton() : nullptr)
        for (const char* slot : kCostumeSlots) body->setAttachment(slot, stringFormat("%02d/%s", n, slot));
}

void TEST_SCENE::draw(DrawContext&) {
    C_UNIT* hero = m_pHero.get();
    // Once the scene is leaving, the hero is no longer read and the bars keep their last values.
    // The labels further down do not depend on the hero and go on being refreshed.
    if (hero && !m_bLeaving) {
        const double max = hero->getMaxHp();
        const double hp = hero->getHp();
        // The test avoids a division by zero for a hero whose maximum is not yet set. An HP of 50
        // out of 200 gives 25.
        const double percent = max > 0 ? hp * 100 / max : 0;
        if (m_pHpBar) m_pHpBar->setPercentage(static_cast<float>(percent));
        if (m_pHpLabel) {
            // The text is held at zero from below: a blow that leaves -5 of 200 HP reads
            // "0(0.0%)".
            m_pHpLabel->setString(stringFormat("%.0f(%.1f%%)", hp < 0 ? 0.0 : hp, percent > 0 ? percent : 0.0));
            fitHpLabel();
        }
        for (size_t i = 0; i < 4; ++i) {
            if (!m_pSkillBtn[i] || !m_pSkillIcon[i]) continue;
            // While the flag is off the buttons are hidden and the icons keep the state they had.
            if (!m_bSkillBtnRefresh) {
                m_pSkillBtn[i]->setVisible(false);
                continue;
            }
            // Icon and button are shown in turn, never together: the icon stands in when the skill
            // cannot be used. A dead hero counts here after he has also stopped; a lack of MP
            // counts at once.
            const bool dimmed = (hero->isDie() && hero->getIsStop()) || !hero->isEnoughMp(m_nSkillId[i]);
            m_pSkillIcon[i]->setVisible(dimmed);
            m_pSkillBtn[i]->setVisible(!dimmed);
        }
    }
    C_SKILL_SLOTS::refreshLabels(slotView());
    if (m_pDashCoolLabel) m_pDashCoolLabel->setString(stringFormat("%.1f", m_fDashCoolTime));
    if (m_pJumpCoolLabel) m_pJumpCoolLabel->setString(stringFormat("%.1f", m_fJumpCoolTime));
    if (m_pPlayTimeLabel)
        m_pPlayTimeLabel->setString(
            stringFormat("PlayTime : %s", C_STATIC_CLASS::init()->intToTimeFormat(static_cast<int>(m_fPlayTime)).c_str()));
}

void TEST_SCENE::setVipTimeCheck() {
    C_DATA_MANAGER* dm = store();
    // The helper gets the scene and two text keys along with the VIP state, and its result
    // replaces the former remainder at every call.
    m_nVipRemain = C_BOOST_TIME::secondsLeft(this, dm->getIsVip(), dm->getVipTime(), "TEXT_MAIN_132", "TEXT_MAIN_131");
}

void TEST_SCENE::setExpTimeCheck() {
    C_DATA_MANAGER* dm = store();
    m_nExpRemain = C_BOOST_TIME::secondsLeft(this, dm->getIsExp(), dm->getExpTime(), "TEXT_MAIN_305", "TEXT_MAIN_306");
}
