/*
 * Builds the battle of the selected kingdom stage and drops its map pictures on the way out.
 * scene() wraps the layer, and init() runs the setup in a fixed order: stores and registries
 * first, then the layers, then what stands on them. Stage, map and game speed are read from
 * C_DATA_MANAGER, so they must be stored before the scene is created. The fight itself begins
 * later, when the entrance ends in gameStart(). applySpeed() is the shared way for the scene's
 * methods to change the battle's speed.
 */
#include "scenes/battle/KINGDOM_SCENE.h"

#include <climits>
#include <ctime>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "engine/visuals/Texture.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

namespace {
constexpr float kGround = 260.0f;
}  // namespace

// If the layer cannot be created, the caller still gets a scene, just without the battle in it.
Scene* KINGDOM_SCENE::scene() {
    Scene* s = Scene::create();
    if (KINGDOM_SCENE* k = createWithInit<KINGDOM_SCENE>()) s->addChild(k);
    return s;
}

// The test stage % 20 == 0 picks the castle here, the boss music in setBgSound(), the dragon in
// setWaveBoss() and the princess in checkPrincessGetText(), so these change together. Stage 40
// gives the castle whatever the map; stage 41 with map 3 gives "bg/bg_003.jpg".
std::string KINGDOM_SCENE::backgroundFile(int stage, int map) {
    return stage % 20 == 0 ? "bg/bg_castle.jpg" : stringFormat("bg/bg_0%02d.jpg", map);
}

// The row is a function static, so the reference stays valid after the call.
const C_AUTO_BATTLE_SCENE::Row& KINGDOM_SCENE::row() const {
    // The kingdom's boss is the map's monster (12) or the dragon (13), 120 wide; with the heal
    // ready the HP potions are left to it.
    static const Row kRow{"KINGDOM_SCENE", "kingdom_stage", 12, 120, "TEXT_KINGDOM_STAGE_%d", false, false, 0};
    return kRow;
}

bool KINGDOM_SCENE::init() {
    if (!Layer::init()) return false;
    setName(row().name);
    m_nVipTimeLeft = 0;
    m_bPause = false;
    m_fAutoSkillTimer = 0;
    if (C_JSON_MGR* json = C_JSON_MGR::init(); json->saveJson()) json->readJson(false);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The map's monster skeleton is loaded once now, so the first wave does not wait for it.
    const int map = dm->getKingdomMapType();
    const char* json = dm->getXmlGameData("mon_spine_list", map, 2);
    // A std::string must not be built from a null pointer, so a missing table cell is caught
    // first.
    const std::string jsonFile = json ? json : "";
    const char* atlas = dm->getXmlGameData("mon_spine_list", map, 3);
    SkeletonNode::createWithFiles(jsonFile, atlas ? atlas : "", 1.0f);
    csrand(static_cast<unsigned>(std::time(nullptr)));
    setTouchMode(TouchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    Director* d = Director::getInstance();
    m_visibleSize = d->getVisibleSize();
    m_visibleOrigin = d->getVisibleOrigin();
    setKeyboardEnabled(true);

    // The counter starts below the first wave: update2() raises it before it calls setWave1(), so
    // the first label reads "WAVE 1".
    m_nWaveNum = 0;
    m_bFightRunning = false;
    m_bSkillCooling = {};
    m_potions.load();
    // Units left from an earlier battle go before setHero() creates the new ones.
    C_UNITMGR::init()->deleteAll();
    dm->initDataAll();
    C_BULLETMGR::init();
    C_SKILLMGR::init();
    C_MON_SKILLMGR::init();
    C_SOUND_MGR::getInstance();
    dm->setNowPosition(2);
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    setBgSound();
    C_BATTLE_PARTY::registerArmatures();
    // Needed before setBG() and setHero(), which size the UI layer and place the warrior by it.
    m_winSize = d->getWinSize();
    dm->setStateAll(dm->getCharacterType());

    // The layers come first: the banners, the top bar and the fighters are added to them as
    // children, and would meet null pointers in any earlier place.
    setBG();
    registerLayers();
    setTopUI();
    setStart();
    setHero(0);
    setHpMpBar();
    setSkill();
    markField();
    setBtn();
    setInAnimation();
    updateText(0);

    // The stored game speed is this battle's normal speed: hit pauses and deaths come back to it.
    applySpeed(dm->getGameSpeed());

    const Size ui = m_pUiLayer->getContentSize();
    m_pWaveLabel = Label::createWithTTF("", dm->getFontList(), dm->getFontSize()[3]);
    m_pWaveLabel->setScaleX(dm->getFontScaleX()[3]);
    m_pWaveLabel->setColor(Color3B(255, 255, 255));
    m_pWaveLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pWaveLabel->setPosition(30 + ui.width / 2, ui.height - 88);
    // The label starts unseen and without text; the waves fill it through setWaveLabel().
    m_pWaveLabel->setOpacity(0);
    m_pWaveLabel->setName("wave_label");
    m_pUiLayer->addChild(m_pWaveLabel, INT_MAX);
    drawHudUnderFighters();
    dm->setGamePlayScene(3);
    return true;
}

// The normal speed is set first because the second call returns the clock to it; the other way
// round the old speed would come back.
void KINGDOM_SCENE::applySpeed(float speed) {
    C_BATTLE_CLOCK::setNormalSpeed(speed);
    C_BATTLE_CLOCK::restoreNormalSpeed();
}

void KINGDOM_SCENE::setBgSound() {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    // The music of the scene before is stopped first, so two tracks do not play together.
    sound->stopAllBgms("");
    const int stage = C_DATA_MANAGER::init()->getSelectKnigdomStageNum();
    sound->playBgm(stage % 20 != 0 ? "sounds/bg_kingdom.mp3" : "sounds/bg_boss.mp3", true, true, 1.0f);
}

void KINGDOM_SCENE::setBG() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pBgLayer = createWithInit<Layer>();
    m_pBgLayer2 = createWithInit<Layer>();
    m_pUnitLayer = createWithInit<Layer>();
    m_pEffectLayer = createWithInit<Layer>();
    m_pBattleLayer = createWithInit<Layer>();
    // The UI layer draws nothing itself: its fade and colour pass to what it holds.
    m_pUiLayer = createWithInit<Layer>();
    m_pUiLayer->setCascadeOpacityEnabled(true);
    m_pUiLayer->setCascadeColorEnabled(true);
    // setStart(), setTopTitle() and init() place their parts by this size, so it is set before any
    // of them runs.
    m_pUiLayer->setContentSize(m_winSize);
    m_pBgLayer->setName("background_layer");
    m_pUnitLayer->setName("unit_layer");
    m_pEffectLayer->setName("skill_layer");
    m_pBattleLayer->setName("battle_layer");
    m_pUiLayer->setName("ui_layer");
    // Added from back to front: pictures, then units, then effects.
    for (Node* n : {m_pBgLayer, m_pBgLayer2, m_pUnitLayer, m_pEffectLayer}) m_pBattleLayer->addChild(n);
    C_BATTLE_PARTY::lowerToField(m_pUnitLayer, m_pEffectLayer);
    // The camera gets the units and effects but not the pictures, which gameStart() scrolls with
    // actions of their own.
    m_camera.set(m_pUnitLayer, m_pEffectLayer);
    addChild(m_pBattleLayer);
    // Shakes move the battle layer; the UI layer is its sibling, not its child, so the bars stay
    // still.
    C_SKILLMGR::init()->setShakeLayer(m_pBattleLayer);
    C_MON_SKILLMGR::init()->setShakeLayer(m_pBattleLayer);
    addChild(m_pUiLayer);
    const std::string file = backgroundFile(dm->getSelectKnigdomStageNum(), dm->getKingdomMapType());
    float width = 0;
    // A fallback: if no picture can be created, gameStart() still has a width to scroll by.
    m_fBgWidth = m_winSize.width;
    for (int i = 0; i < 2; ++i) {
        Sprite* s = Sprite::create(file);
        if (!s) continue;
        s->setName(stringFormat("background_%d", i));
        s->setScale(2.2f);
        s->setOpacity(200);
        s->setAnchorPoint(Vec2(0, 0));
        if (i == 0) width = s->getContentSize().width;
        m_fBgWidth = 2.2f * width;
        // The second picture starts where the first ends. A picture 1000 wide is drawn 2200 wide,
        // so the two stand at x = 0 and x = 2200, and a scroll by m_fBgWidth = 2200 brings the
        // second to the place of the first.
        s->setPosition(i * 2.2f * width, m_visibleOrigin.y + C_BATTLE_PARTY::kBackdropFoot);
        m_pBgLayer->addChild(s);
        m_pBg[i] = s;
    }
}

void KINGDOM_SCENE::setStart() {
    const Size ui = m_pUiLayer->getContentSize();
    const struct {
        const char* frame;
        float delay;
    } banners[] = {{"ready.png", 0.3f}, {"start.png", 1.2f}};
    for (const auto& b : banners) {
        Sprite* s = Sprite::createWithSpriteFrameName(b.frame);
        if (!s) continue;
        s->setName(b.frame);
        s->setPosition(100 + ui.width / 2, 80 + ui.height / 2);
        s->setScale(2.5f);
        s->setOpacity(0);
        m_pUiLayer->addChild(s, INT_MAX);
        // Each banner takes its delay, 0.3 s in, 0.4 s of rest and 0.3 s out; the 0.2 s moves end
        // within the fades. "ready" therefore leaves from 1.0 to 1.3 s while "start" enters at 1.2
        // s and is gone at 2.2 s.
        s->runAction(Sequence::create(
            DelayTime::create(b.delay),
            Spawn::create(FadeIn::create(0.3f),
                          EaseIn::create(MoveTo::create(0.2f, Vec2(ui.width / 2, 80 + ui.height / 2)), 2.5f)),
            DelayTime::create(0.4f),
            Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveTo::create(0.2f, Vec2(-100, 80 + ui.height / 2)), 2.5f)),
            RemoveSelf::create()));
    }
}

void KINGDOM_SCENE::setHero(int) {
    // Whichever character is chosen, the kingdom is fought by the warrior unit with the chosen
    // character's statistics.
    m_pHero = C_UNITMGR::init()->createHero(m_pUnitLayer, Vec2(-70, kGround), Vec2(m_winSize.width / 2 - 65, kGround), 0,
                                            0, 0, 0, 0, Rect(0, 0, 120, 100), 1.5f, 1.5f, false, 0, 0);
    // Cleared first, so a place that createPets() does not fill reads 0 in getPetNumber().
    for (int& n : m_nPetIndex) n = 0;
    m_nPetCount = C_BATTLE_PARTY::createPets(m_pUnitLayer, kPetPlaces, m_nPetIndex, m_pPets.data());
}

void KINGDOM_SCENE::onExit() {
    for (int i = 1; i <= 16; ++i) {
        // The names must keep the pattern of backgroundFile(), or the pictures of the maps would
        // stay in the cache.
        const std::string file = stringFormat("bg/bg_0%02d.jpg", i);
        TextureCache::getInstance()->removeTextureForKey(file);
        SpriteFrameCache::getInstance()->removeSpriteFrameByName(file);
    }
    // The fights' teardown: the registries (unless handed to a fresh battle), the clock, the
    // store's layers and the three battle flags.
    C_AUTO_BATTLE_SCENE::onExit();
}
