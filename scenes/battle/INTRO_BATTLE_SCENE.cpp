/*
 * Plays the tutorial battle as chains of delayed callbacks laid over the stage scene. Construction
 * sets the variant values, then init lets the base build the battle through the overridden hooks
 * and starts two independent chains. One is the intro: camera on the dragon, strikes, camera back,
 * UI layer shown. The other opens the first text box after a fixed wait. Delays alone keep the two
 * in step, so a changed intro time must be checked against the wait for the first box. The boxes
 * then advance by taps through one step counter, and passing the last one calls gameStart.
 */
#include "scenes/battle/INTRO_BATTLE_SCENE.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_COLOUR_SHADERS.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/boot/Loading_Scene.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

using Phase = ui::TouchEventType;

// The fixed quick bar and the warrior's icons of its slots (the boxes always show these).
constexpr int kSkills[4] = {6, 11, 14, 15};
// Kinds 1 to 6 of a wave: their id columns in the stage table.
constexpr int kKindColumns[6] = {3, 4, 5, 6, 7, 48};
}  // namespace

// The values go in at construction because init calls TEST_SCENE::init as its very first step, so
// anything set later in init would come after the base has run.
INTRO_BATTLE_SCENE::INTRO_BATTLE_SCENE() {
    Variant& v = m_variant;
    v.parkedY = kControlsParkedY;
    v.dashLength = 1.0f;
    v.stickStartDelay = 0.2f;
    v.roomMachineDelay = 0.1f;
    v.controlsDelay = 0.1f;
    v.controlsSlide = 0.9f;
    v.busyButtonOpacity = 255;
    v.restartEnergy = 10;
    v.redTimeMark = false;
    v.followsControlLayout = false;
    v.countsSkillQuests = false;
    v.bringsPet = false;
    v.backsUpLevel = false;
    v.autoPlaySwitches = false;
    v.locksSkillSlots = false;
    v.clearsDashOnRoomMove = false;
    v.gameOverBanner = false;
    v.failedPopDelay = 0.1f;
    v.playTimeLabelDrop = 20;
    v.nextStageFade = 3.0f;
    v.pauseButton = false;
    v.boosterBoxes = false;
    v.stageNameDrop = 14;
    v.stageNameShown = false;
    v.hpLabelDrop = 27.5f;
    v.controlsCheck = false;
    v.stopMotionHidden = false;
    v.stopMotionTogglesUi = false;
    v.speedButtonOpacity = 100;
}

// If the layer cannot be created, the caller still gets a scene, just an empty one, and not null.
Scene* INTRO_BATTLE_SCENE::scene() {
    Scene* s = Scene::create();
    if (auto* layer = createWithInit<INTRO_BATTLE_SCENE>()) s->addChild(layer);
    return s;
}

bool INTRO_BATTLE_SCENE::init() {
    // The base has to run first: the lines below use m_pJoystick, the joystick layer and the world
    // layers without a null check.
    if (!TEST_SCENE::init()) return false;
    // The stick stands at its own place, in full view.
    m_pJoystick->setPosition(90, 50);
    m_pJoystick->m_touchArea = rivet::Rect(0, 0, 200, 150);
    m_pJoystick->setOpacity(255);
    initTutorial();
    setBgLayerMoveToDragon();
    // The pan of setBgLayerMoveToDragon takes 0.1 + 0.8 = 0.9 s, so the dragon appears at 1.0 s,
    // when the camera has come to rest.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setIntroDragonAni(); })));
    return true;
}

void INTRO_BATTLE_SCENE::afterBattleReset() {
    C_DATA_MANAGER* dm = store();
    dm->setSelectStageType(kStageType);
    dm->setStageDifficulty(kStageType, kDifficulty);
    dm->setSelectStageNum(kStageNumber);
    // The stage comes first: the monsters loaded are the selected type's, the dragon among them.
    C_SPINE_MGR* spines = C_SPINE_MGR::init();
    spines->deleteAll_Mon();
    spines->loadSpineDataByStage();
    spines->loadSpineDataByLobbyObject();
    spines->loadSpineDataByEffect();
    spines->loadSpineDataByCharacter();
    C_COLOUR_SHADERS::compile();
}

void INTRO_BATTLE_SCENE::readStageTable() {
    // The name follows the selected type, padded to two digits: type 12 gives thorn_wick_stage_12,
    // a type 3 would give thorn_wick_stage_03.
    m_strStageTable = stringFormat("thorn_wick_stage_%02d", store()->getSelectStageType());
    m_nRoomGroupCount.fill(1);
}

void INTRO_BATTLE_SCENE::buildBattleNodes() {
    // Stays hidden through the intro; setHeroStart or setResumeAll shows it again.
    m_pUILayer->setVisible(false);
    setTopUI();
    setHero();
    setSkill();
}

void INTRO_BATTLE_SCENE::buildProfile() {
    const float UH = m_pUILayer->getContentSize().height;
    // Siblings of equal z-order draw in the order they are added, so the frame lies behind the
    // icon and the overlay added last covers both. Keep this order when adding pictures.
    Sprite* frame = Sprite::createWithSpriteFrameName("character_profile_battle.png");
    frame->setPosition(73, UH - 29);
    m_pUILayer->addChild(frame);
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    // Null when there is no item manager or nothing is equipped in this slot; the icon then falls
    // back to picture 25. Otherwise the weapon's nLv picks the picture, so nLv 7 loads
    // warrior_07.png.
    const C_ITEM* weapon = items ? items->getEquipmentItem(static_cast<ITEM::E_ITEM_TYPE>(1)) : nullptr;
    Sprite* icon = Sprite::createWithSpriteFrameName(weapon ? stringFormat("warrior_%02d.png", weapon->nLv)
                                                            : std::string("warrior_25.png"));
    icon->setName("profile_icon");
    icon->setPosition(35, UH - 29);
    icon->setScale(1);
    m_pUILayer->addChild(icon);
    makeLevelLabel("99", Vec2(14.5f, UH - 9));
    Sprite* level = Sprite::createWithSpriteFrameName("character_profile_level.png");
    level->setPosition(73, UH - 29);
    m_pUILayer->addChild(level);
    Sprite* overlay = Sprite::createWithSpriteFrameName("character_profile_acc.png");
    overlay->setPosition(73, UH - 29);
    m_pUILayer->addChild(overlay);
}

void INTRO_BATTLE_SCENE::setHero() {
    TEST_SCENE::setHero();
    // Dressed after the base call, so the costume replaces whatever look that call gave the hero.
    changeHeroSkeleton(kCostume);
}

void INTRO_BATTLE_SCENE::changeHeroSkeleton(int n) {
    m_nCostumeNum = n;
    dressHero(n);
}

Vec2 INTRO_BATTLE_SCENE::controlPosition(int i) const {
    // Places on the right are counted back from the layer's width, so those buttons keep their
    // distance from the right edge on a wider window. setTutorialBox repeats the places as plain
    // numbers for its marks, and init repeats the stick's; a control moved here must be moved
    // there too.
    const float W = m_pJoystickLayer->getContentSize().width;
    switch (i) {
        case 0: return {90, 50};
        case 1: return {W - 90, 50};
        case 2: return {W - 58, 95};
        case 3: return {W - 37, 57};
        case 4: return {W - 138, 24};
        case 5: return {W - 144, 63};
        case 6: return {W - 121, 95};
        case 7: return {W - 179, 24};
        default: return TEST_SCENE::controlPosition(i);
    }
}

void INTRO_BATTLE_SCENE::pickSkills() {
    for (size_t i = 0; i < 4; ++i) m_nSkillId[i] = kSkills[i];
    m_nSkillCount = 4;
}

// --- The intro

void INTRO_BATTLE_SCENE::setBgLayerMoveToDragon() {
    for (Node* n : worldLayers()) {
        // Moving the layers left brings the far end of the map into view. They jump to -2900 at
        // once and ease only the last 50 points, so the long way across the map is not seen.
        n->setPosition(-2900, 0);
        n->runAction(
            Sequence::create(DelayTime::create(0.1f), EaseInOut::create(MoveTo::create(0.8f, Vec2(-2950, 0)), 2.0f)));
    }
}

void INTRO_BATTLE_SCENE::setIntroDragonAni() {
    // The layer owns the dragon once it is added. The plain pointer stays usable because this
    // class hides the dragon and does not remove it; before this call it is null, which is why its
    // other users check it.
    m_pIntroDragon = SkeletonNode::createWithData(C_SPINE_MGR::init()->getSkeletonData_Mon(kDragonSkeleton));
    m_pIntroDragon->setName("intro_dragon");
    m_pIntroDragon->setAnimation(0, "skill_attack_03", false);
    m_pIntroDragon->setTimeScale(1);
    m_pIntroDragon->setScale(0.18f);
    m_pIntroDragon->setPosition(3500, 150);
    m_pLayerCha->addChild(m_pIntroDragon);
    m_pIntroDragon->runAction(EaseOut::create(MoveTo::create(1.0f, Vec2(3300, 90)), 2.0f));

    // Three sequences run side by side on this layer, all counted from this call. This one sets
    // the poses: phase 1 at 2.0 s and phase 2 at 2.0 + 2.0 = 4.0 s.
    m_pLayerBattle->runAction(Sequence::create(
        DelayTime::create(2.0f), CallFunc::create([this] { setIntroDragonAni2(1); }), DelayTime::create(2.0f),
        CallFunc::create([this] { setIntroDragonAni2(2); })));
    // The shakes match the phases: 2.0 to 2.5 s with the strikes, then, after the 1.5 s pause, 4.0
    // to 5.0 s with the second phase. A changed phase time needs the same change here.
    m_pLayerBattle->runAction(Sequence::create(DelayTime::create(2.0f), CCShake::actionWithDuration(0.5f, 3.0f, 1.5f),
                                               DelayTime::create(1.5f), CCShake::actionWithDuration(1.0f, 5.0f, 2.0f)));
    // The sounds fall at 0.1, 1.7, 2.7 and 3.2 s, since each delay adds to the ones before it.
    m_pLayerBattle->runAction(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create([this] { setIntroDragonSound(1); }), DelayTime::create(1.6f),
        CallFunc::create([this] { setIntroDragonSound(2); }), DelayTime::create(1.0f),
        CallFunc::create([this] { setIntroDragonSound(3); }), DelayTime::create(0.5f),
        CallFunc::create([this] { setIntroDragonSound(4); })));
}

void INTRO_BATTLE_SCENE::setIntroDragonAni2(int phase) {
    if (!m_pIntroDragon) return;
    if (phase == 1) {
        m_pIntroDragon->clearTracks();
        m_pIntroDragon->setAnimation(0, "skill_attack_02", false);
        const float strikes[5] = {2800, 3500, 3100, 3400, 2950};
        // Each gap is the wait since the strike before, so the bolts fall 0.1, 0.3, 0.5, 0.7 and
        // 0.9 s into the phase, at the x of the same index.
        const float gaps[5] = {0.1f, 0.2f, 0.2f, 0.2f, 0.2f};
        std::vector<FiniteTimeAction*> steps;
        for (int i = 0; i < 5; ++i) {
            // Each callback captures its own copy of x; the loop and its arrays are gone by the
            // time the callbacks run.
            const float x = strikes[i];
            steps.push_back(DelayTime::create(gaps[i]));
            steps.push_back(CallFunc::create([this, x] { setLightning(x); }));
        }
        runAction(Sequence::createWithVector(steps));
    } else if (phase == 2) {
        m_pIntroDragon->clearTracks();
        m_pIntroDragon->setAnimation(0, "idle", true);
        // The camera leaves after one second, just as the second shake ends.
        runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setBgLayerFirst(); })));
    }
}

void INTRO_BATTLE_SCENE::setIntroDragonSound(int n) {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    switch (n) {
        case 0: sound->stopEffect("sounds/dragon/dragon_fly_1.mp3"); break;
        case 1:
            sound->stopEffect("sounds/skill_03.mp3");
            sound->playEffect("sounds/dragon_01.mp3", false, 1.0f);
            break;
        case 2: sound->playEffect("sounds/dragon/dragon_footstep.mp3", false, 1.0f); break;
        case 3: sound->playEffect("sounds/dragon/dragon_skill_2.mp3", false, 1.0f); break;
        case 4: sound->playEffect("sounds/boom1.mp3", false, 1.0f); break;
        default: break;
    }
}

void INTRO_BATTLE_SCENE::setLightning(float x) {
    // Every call makes its own skeleton, so bolts 0.2 s apart can be on screen together, each
    // playing its animation once.
    SkeletonNode* bolt = makeSkeleton("monster/object/12stage_object", 1.0f, 1.0f);
    bolt->setName("intro_lightning");
    bolt->setPosition(x, kGroundY);
    m_pLayerCha->addChild(bolt, INT_MAX);
    bolt->setAnimation(0, "animation", false);
}

void INTRO_BATTLE_SCENE::setBgLayerFirst() {
    // The way back ends after 0.2 + 1.0 = 1.2 s. The hero's part begins 0.1 s in and takes 0.1 +
    // 1.0 s more, so setHeroStart comes at the same moment as the camera's arrival.
    for (Node* n : worldLayers())
        n->runAction(Sequence::create(DelayTime::create(0.2f), EaseInOut::create(MoveTo::create(1.0f, Vec2(0, 0)), 2.0f)));
    runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { setIntroHero(); })));
}

void INTRO_BATTLE_SCENE::setIntroHero() { setInAnimation(); }

void INTRO_BATTLE_SCENE::setInAnimation() {
    m_pUILayer->runAction(Sequence::create(DelayTime::create(0.1f), EaseInOut::create(FadeIn::create(1.0f), 5.0f),
                                           CallFunc::create([this] { setHeroStart(); })));
}

void INTRO_BATTLE_SCENE::setHeroStart() {
    if (m_pIntroDragon) m_pIntroDragon->setVisible(false);
    m_pUILayer->setVisible(true);
    TEST_SCENE::setHeroStart();
}

void INTRO_BATTLE_SCENE::setEnterEffect() {
    C_DATA_MANAGER* dm = store();
    const float W = m_winSize.width, H = m_winSize.height;
    Sprite* band = Sprite::create("images/gray-100x100.png");
    band->setScale(40, 30);
    band->setPosition(W / 2, H / 2);
    Label* title = Label::createWithTTF("Battle of the Dragon of Light", "fonts/crimson.roman.ttf", dm->getFontSize()[5]);
    title->setScaleX(dm->getFontScaleX()[4]);
    title->setTextColor(Color4B(255, 255, 255, 255));
    title->setPosition(W / 2, H / 2 + 10);
    for (Node* n : {static_cast<Node*>(band), static_cast<Node*>(title)}) {
        // Made transparent before being added, so neither node flashes at full opacity before its
        // fade-in begins.
        n->setOpacity(0);
        addChild(n, INT_MAX);
        n->runAction(Sequence::create(FadeIn::create(1.0f), FadeOut::create(1.0f)));
    }
}

// --- The boxes

Label* INTRO_BATTLE_SCENE::markLabel(const std::string& text) {
    C_DATA_MANAGER* dm = store();
    Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[3]);
    l->setScaleX(dm->getFontScaleX()[2]);
    l->setTextColor(Color4B(255, 255, 255, 255));
    l->enableOutline(Color4B(0, 0, 0, 255), 1);
    return l;
}

Node* INTRO_BATTLE_SCENE::addMark(Node* mark, const Vec2& at) {
    mark->setPosition(at);
    // The dim layer, the bubble and the buttons share this z-order, so the order of adding decides
    // what is in front. Marks are made when their box opens, after all of those, and so show
    // undimmed.
    m_pJoystickLayer->addChild(mark, INT_MAX);
    return mark;
}

void INTRO_BATTLE_SCENE::initTutorial() {
    C_DATA_MANAGER* dm = store();
    const float w = m_winSize.width, h = m_winSize.height;
    // Present from the start but fully clear; box 1 fades it in.
    m_pTutorialDim = LayerColor::create(Color4B(0, 0, 0, 0), w, h);
    m_pTutorialDim->setName("tutorial_dim");
    m_pJoystickLayer->addChild(m_pTutorialDim, INT_MAX);
    m_nTutorialStep = 0;

    m_pTutorialBubble = Sprite::createWithSpriteFrameName("03_town_speech.png");
    m_pTutorialBubble->setName("tutorial_bubble");
    m_pJoystickLayer->addChild(m_pTutorialBubble, INT_MAX);
    m_pTutorialBubble->setScale(1.75f);
    // The unscaled size is the right one here: the label is a child of the bubble and is placed in
    // its coordinates, and the 1.75 scale then enlarges both together.
    const Size bubble = m_pTutorialBubble->getContentSize();
    m_pTutorialLabel = Label::createWithTTF(dm->getTextData("TEXT_INTRO_TUTORIAL_1"), dm->getFontList(), dm->getFontSize()[1]);
    m_pTutorialLabel->setName("tutorial_text");
    m_pTutorialLabel->setScaleX(dm->getFontScaleX()[2]);
    m_pTutorialLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pTutorialLabel->setAlignment(TextHAlignment::CENTER);
    m_pTutorialLabel->setPosition(bubble.width / 2, bubble.height / 2 + 2);
    // The box texts run to several widths of the bubble: they wrap within its body.
    m_pTutorialLabel->setDimensions((bubble.width - kBubbleMargin * 2) / dm->getFontScaleX()[2], 0);
    m_pTutorialLabel->setTextColor(Color4B(255, 255, 255, 255));
    m_pTutorialLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pTutorialBubble->addChild(m_pTutorialLabel, INT_MAX);
    m_pTutorialBubble->setVisible(false);

    m_nTutorialStep = 1;
    // The intro reaches setHeroStart after about 1.0 + 4.0 + 1.0 + 0.1 + 1.1 = 7.2 s, so 9 s
    // leaves the hero some 1.8 s before the box covers the screen. Lengthening the intro eats into
    // that gap.
    runAction(Sequence::create(DelayTime::create(kFirstBoxSeconds), CallFunc::create([this] { setTutorialBox(1); })));

    // It takes every touch while a box shows, so the controls under the dim layer stay still.
    m_pTutorialBlocker = C_Button::create("images/white-128x128.png", "", "", ui::TextureResType::LOCAL);
    // A missing picture leaves a plain button instead of null, because the lines below use the
    // pointer unchecked.
    if (!m_pTutorialBlocker) m_pTutorialBlocker = C_Button::create();
    m_pTutorialBlocker->setName("tutorial_blocker");
    m_pTutorialBlocker->setPosition(Vec2(w / 2, 55));
    m_pTutorialBlocker->setScale(20);
    // Transparent and not merely hidden, since an invisible widget receives no touches while one
    // at opacity 0 still does. Visibility is thus the switch that turns the blocking on and off.
    m_pTutorialBlocker->setOpacity(0);
    m_pTutorialBlocker->setIsSound(false);
    m_pTutorialBlocker->addTouchEventListener([](Ref*, Phase) {});
    m_pJoystickLayer->addChild(m_pTutorialBlocker, INT_MAX);
    m_pTutorialBlocker->setVisible(false);

    // Added after the blocker at the same z-order, so it lies in front and its taps are not
    // swallowed.
    m_pTutorialNextBtn = C_Button::create("box_select_orange_L.png", "", "", ui::TextureResType::PLIST);
    if (!m_pTutorialNextBtn) m_pTutorialNextBtn = C_Button::create();
    m_pTutorialNextBtn->setName("tutorial_next_button");
    m_pTutorialNextBtn->setPosition(Vec2(w / 2, 55));
    m_pTutorialNextBtn->addTouchEventListener([this](Ref*, Phase t) {
        // One tap sends several phases; acting on the end alone moves on by a single box.
        if (t == Phase::ENDED) onNextBox();
    });
    m_pJoystickLayer->addChild(m_pTutorialNextBtn, INT_MAX);
    Label* arrow = markLabel("▶");
    arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
    arrow->setAlignment(TextHAlignment::CENTER);
    const Size button = m_pTutorialNextBtn->getContentSize();
    arrow->setPosition(button.width / 2, button.height / 2);
    m_pTutorialNextBtn->addChild(arrow, INT_MAX);
    m_pTutorialNextBtn->setVisible(false);
}

void INTRO_BATTLE_SCENE::onNextBox() {
    // The step runs 1, 2, 3, 4 and then 5, which closes the overlay. At 5 this check stops any
    // further tap, so gameStart is not asked for twice.
    if (m_nTutorialStep > kLastBox) return;
    ++m_nTutorialStep;
    setTutorialBox(m_nTutorialStep);
}

Vec2 INTRO_BATTLE_SCENE::keptInWindow(Vec2 at) const {
    const float W = m_pJoystickLayer->getContentSize().width;
    // Half the drawn width, as the bubble is placed by its middle. A bubble 110 wide at scale 1.75
    // has a half of 96.25, so a wanted x of 90 becomes 96.25.
    const float half = m_pTutorialBubble->getContentSize().width * m_pTutorialBubble->getScaleX() / 2;
    // The inner max keeps the upper bound from falling below the lower one when the bubble is
    // wider than the layer; std::clamp is undefined for such bounds.
    at.x = std::clamp(at.x, half, std::max(half, W - half));
    return at;
}

void INTRO_BATTLE_SCENE::fitTutorialText() {
    const float scaleX = store()->getFontScaleX()[2];
    const float room = m_pTutorialBubble->getContentSize().height - kBubbleTail - kBubbleMargin;
    // The content size ignores the label's scale, so the shrink of an earlier box does not distort
    // this measurement.
    const float tall = m_pTutorialLabel->getContentSize().height;
    // Text is made smaller, never larger. With 46 points of room, a text 92 tall gets 0.5 and one
    // 30 tall keeps 1.0. The same factor goes into both scales so the letters keep their
    // proportions.
    const float shrink = tall > room ? room / tall : 1.0f;
    m_pTutorialLabel->setScaleY(shrink);
    m_pTutorialLabel->setScaleX(scaleX * shrink);
    m_pTutorialLabel->setPositionY(kBubbleTail + room / 2);
}

void INTRO_BATTLE_SCENE::setTutorialBox(int n) {
    C_DATA_MANAGER* dm = store();
    const float W = m_pJoystickLayer->getContentSize().width, H = m_pJoystickLayer->getContentSize().height;
    auto hideAll = [](auto& marks) {
        for (Node* m : marks)
            if (m) m->setVisible(false);
    };
    auto showText = [&](const Vec2& at) {
        m_pTutorialBubble->setPosition(keptInWindow(at));
        // The text follows m_nTutorialStep, not n, so a caller must have set the step to n
        // beforehand, as initTutorial and onNextBox do. The fit comes after the new string because
        // it measures the wrapped height.
        m_pTutorialLabel->setString(dm->getTextData(stringFormat("TEXT_INTRO_TUTORIAL_%d", m_nTutorialStep)));
        fitTutorialText();
    };
    switch (n) {
        case 1:
            m_pTutorialDim->runAction(FadeTo::create(0.5f, 150));
            // Started once and left running through all the boxes. The moves are relative and
            // cancel out, 5 up and 5 down, so the bubble bobs around whatever place the current
            // box gives it.
            m_pTutorialBubble->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.3f, Vec2(0, 5)), MoveBy::create(0.7f, Vec2(0, -5)))));
            m_pTutorialBlocker->setVisible(true);
            m_pTutorialNextBtn->setVisible(true);
            m_pTutorialBubble->setVisible(true);
            showText(Vec2(90, 120));
            m_pJoystickMarks[0] = addMark(Sprite::createWithSpriteFrameName("11_Battle_joystick_circle.png"), Vec2(90, 50));
            m_pJoystickMarks[1] = addMark(Sprite::createWithSpriteFrameName("11_Battle_joystick_arrowkey.png"), Vec2(90, 50));
            break;
        case 2:
            hideAll(m_pJoystickMarks);
            showText(Vec2(W - 100, 140));
            m_pButtonMarks[0] = addMark(Sprite::createWithSpriteFrameName("11_Battle_attack.png"), Vec2(W - 90, 50));
            m_pButtonMarks[1] = addMark(Sprite::createWithSpriteFrameName("11_Battle_jump.png"), Vec2(W - 58, 95));
            m_pButtonMarks[2] = addMark(Sprite::createWithSpriteFrameName("11_Battle_dash.png"), Vec2(W - 37, 57));
            m_pButtonMarks[3] = addMark(markLabel("①"), Vec2(W - 90, 70));
            m_pButtonMarks[4] = addMark(markLabel("②"), Vec2(W - 58, 105));
            m_pButtonMarks[5] = addMark(markLabel("③"), Vec2(W - 37, 67));
            break;
        case 3: {
            hideAll(m_pButtonMarks);
            showText(Vec2(W - 160, 140));
            // Each icon number is the skill's id in kSkills plus one: 6, 11, 14, 15 become 7, 12,
            // 15, 16. A change to the quick bar needs a change here.
            const int icons[4] = {7, 12, 15, 16};
            const Vec2 at[4] = {{W - 137, 24}, {W - 144, 63}, {W - 121, 95}, {W - 179, 24}};
            for (size_t i = 0; i < 4; ++i)
                m_pSkillMarks[i] =
                    addMark(Sprite::createWithSpriteFrameName(stringFormat("04_character_skill_%02d.png", icons[i])), at[i]);
            break;
        }
        case 4:
            hideAll(m_pSkillMarks);
            showText(Vec2(W / 2, H / 2 - 10));
            break;
        default:
            m_pTutorialBubble->setVisible(false);
            m_pTutorialDim->setVisible(false);
            m_pTutorialBlocker->setVisible(false);
            m_pTutorialNextBtn->setVisible(false);
            // Started through an action, so the battle begins on the layer's next action step and
            // not inside the button's own touch handler.
            m_pUILayer->runAction(CallFunc::create([this] { gameStart(); }));
            break;
    }
}

// --- Battle differences

void INTRO_BATTLE_SCENE::runDashLock(float dt) {
    C_UNIT* hero = m_pHero.get();
    // The dash is over for everyone who reads it as soon as the hero's dash state ends.
    if (m_bDash && hero && !hero->getIsDash()) m_bDash = false;
    if (!m_bDashLock) return;
    m_fDashCoolTime -= dt;
    // The lock opens only below zero. From 1.0 with steps of 0.25 s, the fourth step reaches
    // exactly 0 and keeps it shut; the fifth opens it and sets the time back for the next dash.
    if (m_fDashCoolTime < 0) {
        if (m_pDashCoolLabel) m_pDashCoolLabel->setVisible(false);
        m_bDashLock = false;
        m_fDashCoolTime = 1.0f;
    }
}

void INTRO_BATTLE_SCENE::setHeroDash() {
    if (m_bDashLock) return;
    TEST_SCENE::setHeroDash();
    // The base call may leave m_bDash false, and a dash that did not happen must not start the
    // lock.
    if (m_bDash) m_bDashLock = true;
}

void INTRO_BATTLE_SCENE::setAutoPlayOnOff(bool on) {
    switchAutoPlay(on);
    if (on) schedule(&TEST_SCENE::updateAutoSkill, 0.5f, kRepeatForever, 0);
    else unschedule(&TEST_SCENE::updateAutoSkill);
}

void INTRO_BATTLE_SCENE::setResumeAll() {
    if (m_pIntroDragon) m_pIntroDragon->setVisible(false);
    m_pUILayer->setVisible(true);
    TEST_SCENE::setResumeAll();
}

void INTRO_BATTLE_SCENE::setSummon(int room) {
    // The right edge of the room, as rooms count from 1; positions below are measured back from
    // it.
    const float w = kRoomWidth * static_cast<float>(room);
    // The stage's whole grid is drawn (so the rolls keep their order); each kind takes its first.
    int grid[6] = {};
    for (int i = 0; i < kMaxPerKind; ++i)
        for (int k = 0; k < 6; ++k) {
            // A roll of 0 to 44 becomes a column 20 points wide, so a monster stands between w -
            // 930 and w - 50; a roll of 10 gives w - 730. Room 1 uses fixed places but still makes
            // the rolls.
            const int g = crand() % 45;
            if (i == 0) grid[k] = g;
        }
    C_UNIT* hero = m_pHero.get();
    const float hx = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 0;
    // The target takes the hero's x at the time of the summon, or 0 without a hero, and the height
    // given by the caller.
    auto make = [&](const Vec2& at, float targetY, int id, int level, float size) {
        createMonster(at, Vec2(hx, targetY), id, level, 70, 0, Rect(0, 0, 80, 60), 1.0f, size);
    };
    if (room == 1) {
        const float xs[4] = {w - 330, w - 280, w - 230, w - 180};
        for (int k = 0; k < 4; ++k) make(Vec2(xs[k], kGroundY), kGroundY, stageCell(kKindColumns[k]), kMonsterLevel, 0);
        // The fifth kind appears above the ground, at 170 to 189, and gets a second roll for its
        // target height, so the two usually differ. Separate statements fix which roll comes
        // first.
        const float y = 170.0f + static_cast<float>(crand() % 20);
        const float y2 = 170.0f + static_cast<float>(crand() % 20);
        make(Vec2(w - 130, y), y2, stageCell(kKindColumns[4]), kMonsterLevel, 0);
        return;
    }
    // Room 3 leaves out the sixth kind, and the fixed monster at the end takes its place.
    const int kinds = room == 3 ? 5 : 6;
    for (int k = 0; k < kinds; ++k) {
        const float x = w - 930 + 20.0f * static_cast<float>(grid[k]);
        const float y = k == 4 ? 180.0f : kGroundY;
        make(Vec2(x, y), y, stageCell(kKindColumns[k]), kMonsterLevel, k == 5 ? 1.25f : 0);
    }
    if (room == 3) make(Vec2(w - 330, kGroundY), kGroundY, kRoom3Monster, kRoom3MonsterLevel, 0);
}

void INTRO_BATTLE_SCENE::prepareHeroForBoss(C_UNIT* hero) {
    // Running actions are stopped before the base takes over, so a move still under way cannot
    // carry the hero on.
    if (hero->getSprite()) hero->getSprite()->stopAllActions();
    hero->setIsStop(true);
    TEST_SCENE::prepareHeroForBoss(hero);
}

void INTRO_BATTLE_SCENE::onBossShowStart() {
    if (C_UNIT* hero = m_pHero.get()) {
        if (hero->getSprite()) hero->getSprite()->stopAllActions();
        hero->setIdle();
    }
    // A dash cut short by the show would leave part of its time used up; this restores the full
    // length for the next one.
    m_fDashTime = m_variant.dashLength;
}

void INTRO_BATTLE_SCENE::resumeAfterBossShow() {
    // Interval 0 means every frame. The stage objects tick every 0.1 s but wait one second first,
    // which gives the player a moment after the show.
    schedule(&TEST_SCENE::updateJoystick, 0, kRepeatForever, 0);
    schedule(&TEST_SCENE::updateStageObject, 0.1f, kRepeatForever, 1.0f);
}

float INTRO_BATTLE_SCENE::timedGimmickWait(int type) const {
    if (type == 1) return 4.0f;
    if (type == 12) return 1.5f;
    return TEST_SCENE::timedGimmickWait(type);
}

int INTRO_BATTLE_SCENE::rollingHazardDamage() const {
    C_DATA_MANAGER* dm = store();
    return 20 * (dm->getStageDifficulty(1) + 1) * dm->getSelectStageNum();
}

void INTRO_BATTLE_SCENE::holdControlsForClear() {
    schedule(&TEST_SCENE::updateJoystick, 0, kRepeatForever, 0);
    // All the automatic ticks go, so none of them steers or attacks while the player holds the
    // stick.
    for (auto tick : {&TEST_SCENE::updateAutoJoystick, &TEST_SCENE::updateAutoSearchNearMon,
                      &TEST_SCENE::updateAutoDirection, &TEST_SCENE::updateAutoAttack, &TEST_SCENE::updateAutoJump,
                      &TEST_SCENE::updateAutoDash, &TEST_SCENE::updateAutoSkill})
        unschedule(tick);
}

void INTRO_BATTLE_SCENE::checkFailed(float dt) {
    TEST_SCENE::checkFailed(dt);
    C_UNIT* hero = m_pHero.get();
    // Checked after the base call, on a freshly read hero, so a death found in this very tick
    // already stops the stage objects.
    if (!hero || hero->isDie()) unschedule(&TEST_SCENE::updateStageObject);
}

void INTRO_BATTLE_SCENE::setFailedPop2() {
    leaveWithCurtain();
}

void INTRO_BATTLE_SCENE::setPopScene() {
    // Set before the loading scene is built below, so that scene can already see the tutorial as
    // done when it is created.
    store()->setIsIntroTutorial(true);
    gameOver(this);
    setVipTimeCheck();
    Director::getInstance()->replaceSceneWithFade(Loading_Scene::scene(), 1.0f);
}

bool INTRO_BATTLE_SCENE::isClearStarMission(int type) {
    // This mission is answered from the parry flag in the data manager; other types go to the
    // base.
    if (type == 10) return store()->getIsSuccessParrying();
    return TEST_SCENE::isClearStarMission(type);
}
