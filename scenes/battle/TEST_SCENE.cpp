// The stage scene's construction: the managers reset for a fresh battle, the layer stack with the
// parallax map, gates, card pickups, auras, scenery and weather, the entry banner, the hero and
// its pet, the fade-in that starts the battle, and what leaving the scene frees.
#include "scenes/battle/TEST_SCENE.h"

#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_FADE_LAYER.h"
#include "ui/C_SIMPLEPOP_MGR.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Ordered from the farthest picture to the nearest, with the stage type as the number: type 7 and
// index 0 give bg/map/stage07/04.jpg. setBG loads these names and releaseMapTextures drops them
// again, so both must format them alike.
const char* const kMapTiles[4] = {"bg/map/stage%02d/04.jpg", "bg/map/stage%02d/03.png", "bg/map/stage%02d/02.png",
                                  "bg/map/stage%02d/01.png"};

// A label of font role k: the language's font at size k with x-scale k.
Label* roleLabel(const std::string& text, int role, float sizeDelta = 0) {
    C_DATA_MANAGER* dm = store();
    Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[role] + sizeDelta);
    l->setScaleX(dm->getFontScaleX()[role]);
    return l;
}
// An endless emitter from a particle file, k window widths across and half the window high.
void addFileEmitter(const char* plist, Layer* layer, float scale, float k, const Size& win) {
    ParticleSystem* p = ParticleSystem::create(plist);
    // A particle file that gives no emitter costs only the effect; the stage goes on without it.
    if (!p) return;
    p->setScale(scale);
    p->setDuration(-1);
    // With a window 480 wide, k = 1.5 puts the emitter at x = 720 on its layer.
    p->setPosition(k * win.width, win.height / 2);
    p->setPositionType(ParticleSystem::PositionType::RELATIVE);
    layer->addChild(p, INT_MAX);
}
}  // namespace

Scene* TEST_SCENE::scene() {
    Scene* s = Scene::create();
    // If init fails the caller still gets a scene, but one without a layer.
    if (TEST_SCENE* layer = createWithInit<TEST_SCENE>()) s->addChild(layer);
    return s;
}

TEST_SCENE::~TEST_SCENE() {
    // The store keeps plain pointers to the battle's layers; leaving hands only some of them back
    // to the hub, so a stage that goes clears every slot that still names one of its nodes.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    // Compares addresses only. n is tested first, so an empty slot never matches a member that is
    // itself null.
    auto mine = [this](Node* n) {
        return n && (n == this || n == m_pLayerBg4 || n == m_pLayerCha || n == _parallax_node || n == m_pSkillLayer ||
                     n == m_pUILayer || n == m_pJoystickLayer);
    };
    // A slot that already names another scene's node fails the test and is left as it is.
    if (mine(dm->getGameSceneLayer())) dm->setGameSceneLayer(nullptr);
    if (mine(dm->getUILayer())) dm->setUILayer(nullptr);
    if (mine(dm->getSkill2Layer())) dm->setSkill2Layer(nullptr);
    if (mine(dm->getJoystickLayer())) dm->setJoystickLayer(nullptr);
    if (mine(dm->getInGameBgLayer())) dm->setInGameBgLayer(nullptr);
    if (mine(dm->getInGameCharacterLayer())) dm->setInGameCharacterLayer(nullptr);
    if (mine(dm->getInGameParallaxNode())) dm->setInGameParallaxNode(nullptr);
}

Node* TEST_SCENE::getParallaxNode() const { return _parallax_node; }

// The order matters throughout: the save and the resets come first, then the stage table, then
// setBG with the layers, then the battle nodes that stand on those layers, and last the labels,
// joystick and eyesight sprite on top. Moving a step up can make it read a layer, a window size or
// a store value that is not set yet.
bool TEST_SCENE::init() {
    if (!Layer::init()) return false;
    setName(className());
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();

    m_fPlayTime = 0;
    // m_variant carries the values in which one kind of stage differs from another. It must be
    // filled before init runs, as init and the builders it calls read it.
    m_fCameraDelay = m_variant.cameraEvery;
    m_fAutoSearchTime = 2.0f;
    m_fAutoJumpTime = 2.0f;
    m_fJumpBtnTime = 1.0f;
    m_fDashTime = m_variant.dashLength;
    m_fStageObjectTime = 5.0f;
    setRunFlags(false, false, false);
    m_bDash = m_bJump1 = m_bJump2 = false;
    m_bAutoPlay = m_bAutoSkill = m_bPause = false;
    m_nComboShown = m_nVipRemain = m_nCostumeNum = m_nSkillUseCount = 0;

    // The battle starts from a state that is on disk.
    C_JSON_MGR::getInstance()->saveAndKeep();
    // Seeding from the clock gives battles started at different times different random sequences.
    csrand(static_cast<unsigned>(Clock::instance().now()));

    Director* director = Director::getInstance();
    m_visibleSize = director->getVisibleSize();
    m_visibleOrigin = director->getVisibleOrigin();

    setKeyboardEnabled(true);

    m_nRoomNum = 0;
    m_nRoomLeft = m_nRoomRight = 1;
    m_pAutoTarget.reset();
    // The store's wave numbers start at the same 1 as m_nRoomLeft and m_nRoomRight above.
    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);

    m_bSkillCooling[0] = false;
    m_bSkillBtnRefresh = false;
    m_potions.load();

    // No unit, shot, pickup or skill survives from an earlier battle; progress comes back from
    // the save store and the stage type's monster skeletons are loaded fresh.
    C_UNITMGR::init()->deleteAll();
    dm = C_DATA_MANAGER::init();
    // Progress is read back here, so the save near the top of init has to come earlier, or changes
    // not yet written would be lost.
    dm->initDataAll();
    C_BULLETMGR::init();
    C_SKILLMGR::init();
    C_MON_SKILLMGR::init();
    C_SOUND_MGR::getInstance()->init();
    C_GOODS_MGR::init();
    loadBattleSkeletons();

    dm->setDestExpPercent(0);
    dm->setDestGoldPercent(0);
    dm->setDestGroceryPercent(0);
    dm->resetSelectCardCount();
    if (playsTutorialRules())
        dm->setTutorialBattlePosition();
    else
        dm->setNowPosition(gamePosition());

    // Fresh server time and connected flag; the battle never waits for the answer.
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    playBattleMusic();

    // Must be set before buildBattleNodes: setEnterEffect hangs the entry banner on the layer
    // named here and quietly does nothing when the slot is empty.
    dm->setGameSceneLayer(this);
    dm->setIsResurrection(false);
    dm->setIsEquipmentFarming(false);
    dm->setIsGroceryFarming(false);
    dm->initSelectCardGradeMax();
    dm->setIsSuccessParrying(false);

    C_ITEM_MGR::init()->removeInGameDataAll();
    dm->initInGameGold();
    dm->initInGameExp();
    dm->initInGameGrocery();
    dm->initInGameEnhanceRoll();
    dm->initInGameManaStone();
    const int character = dm->getCharacterType();
    // Taken after initDataAll, so the backup holds the level as it was loaded and before the
    // battle can change it.
    if (m_variant.backsUpLevel) dm->setLevelBackup(dm->getLevel(character));
    afterBattleReset();
    if (C_SIMPLEPOP_MGR* toasts = C_SIMPLEPOP_MGR::getInstance()) toasts->deleteAllItemSlot();

    // setBG, setEnterEffect and setHero place their nodes by this size, so it has to be known by
    // now.
    m_winSize = director->getWinSize();
    dm->setStateAll(character);
    dm->resetComboMax();
    dm->resetComboNow();
    dm->setStagePlayTime(0);

    // The %02d stays unfilled in the stored pattern; character 1, for example, takes the archer
    // one.
    m_strSkillIcon = character == 0   ? "04_character_skill_%02d.png"
                     : character == 1 ? "04_character_archer_skill_%02d.png"
                                      : "";
    readStageTable();

    // setBG creates the layers, so the three store slots below can only be filled after it.
    setBG();
    dm->setSkill2Layer(m_pSkillLayer);
    dm->setUILayer(m_pUILayer);
    dm->setJoystickLayer(m_pJoystickLayer);

    // The wave label, the play-time label and the joystick are created further down, so the
    // builders must not count on them. Code in delayed actions may, since it runs after init has
    // returned.
    buildBattleNodes();

    applyGameSpeed(dm->getGameSpeed());

    const Size ui = m_pUILayer->getContentSize();
    m_pWaveLabel = roleLabel("", 2);
    m_pWaveLabel->setName("wave_label");
    m_pWaveLabel->setTextColor(Color4B(255, 255, 255, 255));
    m_pWaveLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pWaveLabel->setPosition(ui.width / 2 - 25, ui.height - 30);
    // Fully transparent but still visible as a node, so raising the opacity is enough to show it.
    m_pWaveLabel->setOpacity(0);
    m_pUILayer->addChild(m_pWaveLabel, INT_MAX);

    m_pPlayTimeLabel =
        roleLabel(stringFormat("PlayTime : %s", C_STATIC_CLASS::init()->intToTimeFormat(static_cast<int>(m_fPlayTime)).c_str()), 2);
    m_pPlayTimeLabel->setName("play_time_label");
    m_pPlayTimeLabel->setTextColor(Color4B(255, 255, 255, 255));
    m_pPlayTimeLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    m_pPlayTimeLabel->setPosition(ui.width - 34, ui.height - m_variant.playTimeLabelDrop);
    m_pUILayer->addChild(m_pPlayTimeLabel, INT_MAX);

    m_pJoystick = rivet::Joystick::create("11_Battle_joystick_circle.png", "11_Battle_joystick_arrowkey.png",
                                          ui::TextureResType::PLIST);
    m_pJoystick->setName("joystick");
    m_pJoystick->setHandlerRotationType(rivet::Joystick::FREE);
    m_pJoystickLayer->addChild(m_pJoystick, INT_MAX);
    m_pJoystick->setGlobalZOrder(2);
    m_pJoystick->setOperationType(rivet::Joystick::FIXED);
    m_pJoystick->setPosition(dm->getJoystickPosition(0));
    m_pJoystick->m_touchArea = rivet::Rect(0, 0, 200, 200);
    // The stick starts with touch off and transparent, on a layer that makeLayers has moved to
    // m_variant.parkedY. All three have to change before a player can see and use it.
    m_pJoystick->setIsToucheEnable(false);
    m_pJoystick->setOpacity(0);

    dm->setGamePlayScene(3);

    m_pEyesight = Sprite::create("images/eyesight_decrease.png");
    m_pEyesight->setName("eyesight");
    m_pEyesight->setScale(7);
    m_pEyesight->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_pEyesight->setPosition(ui.width / 2, ui.height / 2);
    // Hidden twice, by opacity and by the visible flag, so showing it takes both. The lowest
    // z-order keeps it behind the other children of the UI layer.
    m_pEyesight->setOpacity(0);
    m_pEyesight->setVisible(false);
    m_pUILayer->addChild(m_pEyesight, INT_MIN);
    return true;
}

// init calls this after C_UNITMGR has deleted its units, so no unit of an earlier battle is left
// when the old monster skeletons go. The delete comes before the load, or it would take the new
// ones too.
void TEST_SCENE::loadBattleSkeletons() {
    C_SPINE_MGR* spines = C_SPINE_MGR::init();
    spines->deleteAll_Mon();
    spines->loadSpineDataByStage();
}

// A Spine skeleton refers to its shared data, so whatever was built from the monster data must be
// gone or no longer drawn before this runs.
void TEST_SCENE::releaseBattleSkeletons() { C_SPINE_MGR::init()->deleteAll_Mon(); }

void TEST_SCENE::readStageTable() {
    // Stage type 3 gives thorn_wick_stage_03. The name must be set before the loop, because
    // stageCell looks up its cells in this table.
    m_strStageTable = stringFormat("thorn_wick_stage_%02d", store()->getSelectStageType());
    // Columns 16 to 19 of the stage's row hold the group counts of the four rooms, stored at index
    // 0 to 3.
    for (int r = 0; r < 4; ++r) m_nRoomGroupCount[static_cast<size_t>(r)] = stageCell(16 + r);
}

// setInAnimation only queues its work: setHeroStart and gameStart run about 1.1 seconds later,
// when the hero and the skill nodes made here are in place.
void TEST_SCENE::buildBattleNodes() {
    setTopUI();
    setEnterEffect();
    setHero();
    setSkill();
    setInAnimation();
    updateText(0);
}

void TEST_SCENE::setBgSound() {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    // Stopping first keeps the track that was playing from sounding under the new one.
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg_kingdom.mp3", true, true, 1.0f);
}

// One base path names both files: "effect/aura_01" loads effect/aura_01.json and
// effect/aura_01.atlas. The data is loaded at scale 1 and the wanted size is set on the node.
SkeletonNode* TEST_SCENE::makeSkeleton(const std::string& base, float timeScale, float scale) {
    SkeletonNode* s = SkeletonNode::createWithFiles(base + ".json", base + ".atlas", 1.0f);
    s->setTimeScale(timeScale);
    s->setDebugSlotsEnabled(false);
    s->setScale(scale);
    return s;
}

// Creates and names the layers without joining them. setBG puts the map tiles on them next, and
// stackLayers then builds the tree.
void TEST_SCENE::makeLayers() {
    m_pLayerBg1 = Layer::create();
    m_pLayerBg2 = Layer::create();
    m_pLayerBg3 = Layer::create();
    m_pLayerBg4 = Layer::create();
    m_pLayerCha = Layer::create();
    m_pLayerUnder = Layer::create();
    m_pLayerBattle = Layer::create();
    m_pSkillLayer = Layer::create();
    m_pUILayer = C_FADE_LAYER::create();
    m_pJoystickLayer = Layer::create();
    m_pLayerBg1->setName("bg_far");
    m_pLayerBg2->setName("bg_back");
    m_pLayerBg3->setName("bg_middle");
    m_pLayerBg4->setName("bg_front");
    m_pLayerCha->setName("character_layer");
    m_pLayerUnder->setName("under_layer");
    m_pLayerBattle->setName("battle_layer");
    m_pSkillLayer->setName("skill_layer");
    m_pUILayer->setName("ui_layer");
    m_pJoystickLayer->setName("joystick_layer");
    m_pJoystickLayer->setPosition(0, m_variant.parkedY);

    // The arrow goes onto the UI layer, so that layer has to exist and m_winSize must be set.
    m_way.makeArrow(m_pUILayer, m_winSize);
    m_pBattleArrow = m_way.arrow();
}

void TEST_SCENE::stackLayers() {
    C_DATA_MANAGER* dm = store();
    _parallax_node = ParallaxNode::create();
    _parallax_node->setName("parallax");
    // The ratio is the share of the node's own movement that a child shows on screen. When
    // moveWorldBy shifts the world by -100, the far layer stays put, the back layer moves -20 and
    // the middle one -50, while the characters and the front layer move the full -100.
    _parallax_node->addChild(m_pLayerBg1, -1, Vec2(0, 1), Vec2(0, 0));
    _parallax_node->addChild(m_pLayerBg2, 1, Vec2(0.2f, 1), Vec2(0, 0));
    _parallax_node->addChild(m_pLayerBg3, 2, Vec2(0.5f, 1), Vec2(0, 0));

    m_pLayerBattle->addChild(_parallax_node);
    m_pLayerBattle->addChild(m_pLayerUnder);
    m_pLayerBattle->addChild(m_pLayerCha);
    // The highest z-order draws the front layer, with its gates and auras, over the units.
    m_pLayerBattle->addChild(m_pLayerBg4, INT_MAX);
    addChild(m_pLayerBattle);
    // The shake moves m_pLayerBattle with everything under it. The skill, UI and joystick layers
    // are children of the scene itself, so they stay still.
    C_SKILLMGR::init()->setShakeLayer(m_pLayerBattle);
    C_MON_SKILLMGR::init()->setShakeLayer(m_pLayerBattle);

    // These share one z-order and so draw in the order they are added: skills over the battle, the
    // UI over the skills, the joystick on top.
    addChild(m_pSkillLayer);
    addChild(m_pUILayer);
    addChild(m_pJoystickLayer);
    // worldLayers reads these three slots back, and the destructor clears them if they still name
    // this stage's nodes.
    dm->setInGameBgLayer(m_pLayerBg4);
    dm->setInGameCharacterLayer(m_pLayerCha);
    dm->setInGameParallaxNode(_parallax_node);
}

void TEST_SCENE::setBG() {
    C_DATA_MANAGER* dm = store();
    makeLayers();
    m_nMapNum = dm->getSelectMapNum();
    // Kept in a member so that releaseMapTextures frees the pictures loaded here, even if the
    // selection in the store has changed since.
    m_nStageType = dm->getSelectStageType();

    Layer* tileLayers[4] = {m_pLayerBg1, m_pLayerBg2, m_pLayerBg3, m_pLayerBg4};
    // Ten tiles per layer, the first one tile to the left of the origin so that no gap shows at
    // the left edge. A picture 256 wide at scale 2 lands at x = -512, 0, 512 and so on up to 4096.
    for (int i = 0; i < 10; ++i) {
        for (int k = 0; k < 4; ++k) {
            Sprite* tile = Sprite::create(stringFormat(kMapTiles[k], m_nStageType));
            // The farthest picture is scaled twice as much as the others. The same factor has to
            // go into the position, or the tiles would overlap or leave gaps.
            const float scale = k == 0 ? 4.0f : 2.0f;
            tile->setAnchorPoint(Vec2(0, 0));
            tile->setScale(scale);
            tile->setPosition(static_cast<float>(i - 1) * scale * tile->getContentSize().width, 0);
            tileLayers[k]->addChild(tile);
        }
    }

    stackLayers();

    // One gate closes each of the four rooms, at kRoomWidth times 1 to 4. The names run from
    // gate_1 to gate_4 while m_pGate counts from 0, and the last two gates use the second
    // skeleton.
    for (int i = 0; i < 4; ++i) {
        const char* base = i < 2 ? "ui/spine/gate_01/gate_01" : "ui/spine/gate_02/gate_02";
        SkeletonNode* gate = makeSkeleton(base, 1.0f, 0.25f);
        gate->setName(stringFormat("gate_%d", i + 1));
        gate->setPosition(kRoomWidth * static_cast<float>(i + 1), -15);
        gate->setAnimation(0, "idle_close", true);
        // Just above the auras at INT_MIN + 1, yet behind the front map tiles, which have the
        // default z-order.
        m_pLayerBg4->addChild(gate, INT_MIN + 2);
        m_pGate[static_cast<size_t>(i)] = gate;
    }

    C_GOODS_MGR* goods = C_GOODS_MGR::init();
    // The pickups stand at the first three gates, as do the auras below; the fourth gate gets
    // neither.
    for (int i = 1; i <= 3; ++i) goods->createGoods(Vec2(kRoomWidth * static_cast<float>(i), 110));

    // Types above 12 fall back to the first aura: type 12 plays aura_12, type 13 plays aura_01.
    const int auraType = m_nStageType > 12 ? 1 : m_nStageType;
    for (int i = 0; i < 3; ++i) {
        SkeletonNode* aura = makeSkeleton("effect/aura_01", 0.5f, 0.35f);
        aura->setName(stringFormat("aura_%d", i + 1));
        aura->setPosition(kRoomWidth * static_cast<float>(i + 1), 120);
        aura->setAnimation(0, stringFormat("aura_%02d", auraType), true);
        m_pLayerBg4->addChild(aura, INT_MIN + 1);
        m_pAura[static_cast<size_t>(i)] = aura;
    }

    struct Scenery {
        Vec2 at;
        Layer* layer;
        float timeScale;
        uint8_t opacity;
    };
    const Scenery scenery[4] = {{{500, 120}, m_pLayerBg3, 0.5f, 150},
                                {{1500, 120}, m_pLayerBg3, 0.6f, 100},
                                {{500, 50}, m_pLayerBg4, 1.0f, 200},
                                {{1500, 50}, m_pLayerBg4, 1.0f, 150}};
    // The four objects use the same lobby skeleton. Different speeds and opacities keep them from
    // looking alike, and the two on the middle layer scroll at half speed.
    for (const Scenery& s : scenery) {
        SkeletonNode* object = SkeletonNode::createWithData(C_SPINE_MGR::init()->getSkeletonData_LobbyObject(4));
        object->setAnimation(0, "idle", true);
        object->setScale(0.22f);
        object->setPosition(s.at);
        object->setTimeScale(s.timeScale);
        object->setOpacity(s.opacity);
        s.layer->addChild(object);
    }

    addWeather();
}

// Picks the weather by stage type and spreads it over several layers, mostly faster or larger the
// nearer the layer is, to give depth. It needs the layers and m_nStageType, so setBG calls it
// last.
void TEST_SCENE::addWeather() {
    const float W = m_winSize.width, H = m_winSize.height;
    struct Rain {
        Layer* layer;
        float speed, scale, k;
        const char* texture;
    };
    // The count applies to each layer, not to the whole: type 2 with 500 on five layers can have
    // 2500 particles alive.
    auto rain = [&](int count, ParticleSystem::PositionType type, std::initializer_list<Rain> list) {
        for (const Rain& r : list) {
            ParticleRain* p = ParticleRain::createWithTotalParticles(count);
            if (!p) continue;
            p->setSpeed(r.speed);
            p->setScale(r.scale);
            // The variance reaches to both sides of the emitter, so k = 4 spreads the drops four
            // window widths to the left and four to the right.
            p->setPosVar(Vec2(r.k * W, H));
            p->setAnchorPoint(Vec2(0, 0.5f));
            // With no texture given, the emitter keeps the one it was created with, as for type 9.
            if (r.texture) p->setTexture(TextureCache::getInstance()->addImage(r.texture));
            p->setPositionType(type);
            r.layer->addChild(p);
        }
    };
    struct File {
        Layer* layer;
        float scale, k;
    };
    auto fromFile = [&](const char* plist, std::initializer_list<File> list) {
        for (const File& f : list) addFileEmitter(plist, f.layer, f.scale, f.k, m_winSize);
    };
    auto fiveLayers = [&](const char* plist) {
        fromFile(plist, {{m_pLayerBg1, 0.1f, 1.5f},
                         {m_pLayerBg2, 0.125f, 2},
                         {m_pLayerBg3, 0.15f, 3},
                         {m_pLayerBg4, 0.2f, 4},
                         {m_pLayerCha, 0.2f, 4}});
    };
    switch (m_nStageType) {
        case 2:
            rain(500, ParticleSystem::PositionType::RELATIVE,
                 {{m_pLayerBg1, 130, 0.7f, 4, "images/effects/rain_01.png"},
                  {m_pLayerBg2, 140, 0.8f, 4, "images/effects/rain_02.png"},
                  {m_pLayerBg3, 150, 0.9f, 4, "images/effects/rain_03.png"},
                  {m_pLayerBg4, 200, 1.0f, 6, "images/effects/rain_04.png"},
                  {m_pLayerCha, 200, 1.0f, 6, "images/effects/rain_04.png"}});
            break;
        case 9:
            rain(1000, ParticleSystem::PositionType::GROUPED,
                 {{m_pLayerBg1, 10, 1, 4, nullptr},
                  {m_pLayerBg2, 15, 0.9f, 4, nullptr},
                  {m_pLayerBg3, 30, 0.8f, 4, nullptr},
                  {m_pLayerCha, 40, 0.8f, 4, nullptr}});
            break;
        case 13:
            fromFile("images/effects/particle_texture_03.plist",
                     {{m_pLayerBg1, 0.1f, 1.5f}, {m_pLayerBg2, 0.125f, 2}, {m_pLayerBg3, 0.15f, 3}});
            break;
        // The empty case is needed: without it type 15 would fall to the default and get the
        // background emitters.
        case 15: break;
        case 17: fiveLayers("images/effects/particle_texture_01.plist"); break;
        case 21: fiveLayers("images/effects/particle_texture_03.plist"); break;
        case 22: fiveLayers("images/effects/particle_texture_bg_01.plist"); break;
        default:  // type 12 and every type without its own weather
            addBackgroundEmitters();
            break;
    }
}

// Covers just the two farthest layers, with the same scales and offsets that fiveLayers gives
// them.
void TEST_SCENE::addBackgroundEmitters() {
    addFileEmitter("images/effects/particle_texture_bg_01.plist", m_pLayerBg1, 0.1f, 1.5f, m_winSize);
    addFileEmitter("images/effects/particle_texture_bg_01.plist", m_pLayerBg2, 0.125f, 2, m_winSize);
}

// Shows the stage's title and number over a band for a moment. The nodes are held in no member, as
// each removes itself when its action ends.
void TEST_SCENE::setEnterEffect() {
    C_DATA_MANAGER* dm = store();
    Node* scene = dm->getGameSceneLayer();
    if (!scene) return;
    const float W = m_winSize.width, H = m_winSize.height;
    const char* font = "fonts/crimson.roman.ttf";

    Sprite* band = Sprite::create("images/gray-100x100.png");
    band->setScale(40, 30);
    band->setPosition(W / 2, H / 2);
    Sprite* line = Sprite::createWithSpriteFrameName("03_town_line.png");
    line->setScale(2);
    line->setPosition(W / 2, H / 2 + 20);
    // The title is looked up by stage type, so type 3 reads the text ENTER_STAGE_TITLE_03; the
    // number below it is the stage within that type.
    Label* title = Label::createWithTTF(dm->getTextData(stringFormat("ENTER_STAGE_TITLE_%02d", m_nStageType)), font,
                                        dm->getFontSize()[5]);
    title->setScaleX(dm->getFontScaleX()[4]);
    title->setPosition(W / 2, H / 2 + 30);
    Label* number = Label::createWithTTF(stringFormat("- %02d -", dm->getSelectStageNum()), font, dm->getFontSize()[3]);
    number->setScaleX(dm->getFontScaleX()[3]);
    number->setPosition(W / 2, H / 2 + 10);
    band->setName("entry_band");
    title->setName("entry_title");
    number->setName("entry_number");
    for (Node* n : {static_cast<Node*>(band), static_cast<Node*>(line), static_cast<Node*>(title),
                    static_cast<Node*>(number)}) {
        // Without this the nodes would stand in full view during the first 1.5 seconds, before
        // FadeIn starts.
        n->setOpacity(0);
        scene->addChild(n, INT_MAX);
        // Each node needs a sequence of its own, since a running action belongs to one target. The
        // steps add up to 1.5 + 1 + 1.5 + 1 = 5 seconds, after which the node is gone.
        n->runAction(Sequence::create(DelayTime::create(1.5f), FadeIn::create(1.0f), DelayTime::create(1.5f),
                                      FadeOut::create(1.0f), RemoveSelf::create()));
    }
}

// Creates the hero and, where allowed, the pet on the character layer, so setBG must have run. In
// a window 480 wide the second point is x = 175 for the hero and x = 145 for the pet, which keeps
// the pet 30 behind and 20 higher.
void TEST_SCENE::setHero() {
    C_DATA_MANAGER* dm = store();
    C_UNITMGR* units = C_UNITMGR::init();
    const float W = m_winSize.width;
    m_pHero = units->createHero(m_pLayerCha, Vec2(m_variant.heroStartX, 120), Vec2(W / 2 - 65, 120), 0, 0, 0, dm->getCharacterType(), 0,
                                Rect(0, 0, 10, 30), 1.5f, 1.5f, false, 0, 0);
    if (C_UNIT* hero = m_pHero.get())
        if (hero->getSprite()) hero->getSprite()->setVisible(false);
    // A negative number means that no pet is chosen. The variant can also rule the pet out, and in
    // either case m_pPet is not assigned here.
    const int pet = dm->getPetSelectedNum();
    if (pet >= 0 && m_variant.bringsPet)
        m_pPet = units->createHero(m_pLayerCha, Vec2(-10, 140), Vec2(W / 2 - 95, 140), pet, 0, 0, 4, 1,
                                   Rect(0, 0, 40, 30), 3, 3, true, 140, 0);
}

void TEST_SCENE::setInAnimation() {
    // The action runs on the UI layer, a child of this scene, so the captured this is valid
    // whenever the callbacks fire. They run in order: the hero's start first, then the game's.
    m_pUILayer->runAction(Sequence::create(DelayTime::create(0.1f), EaseInOut::create(FadeIn::create(1.0f), 5.0f),
                                           CallFunc::create([this] { setHeroStart(); }),
                                           CallFunc::create([this] { gameStart(); })));
}

// The back key is taken only after the base class has entered, and onExit gives it back as its
// first step.
void TEST_SCENE::onEnter() {
    C_BATTLE_LAYER::onEnter();
    m_backKey.take();
}

void TEST_SCENE::onExit() {
    m_backKey.leave();
    m_bLeaving = false;
    // The play time and counters go back to zero here, so anything that reports the result of a
    // battle has to read them before the scene exits.
    m_fPlayTime = 0;
    m_nSkillCount = 0;
    m_fHpTrailStep = 0;
    releaseMapTextures();
    Layer::onExit();
    C_DATA_MANAGER* dm = store();
    // The store can be missing by now, in which case there are no flags to set.
    if (!dm) return;
    dm->setIsBattle(true);
    dm->setIsBattle1(true);
    dm->setIsBattle2(true);
}

void TEST_SCENE::releaseMapTextures() {
    TextureCache* textures = TextureCache::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const char* tile : kMapTiles) {
        // The names must match those built in setBG exactly, or the removal finds nothing and the
        // pictures stay in the cache. Both caches are keyed by the same name.
        const std::string name = stringFormat(tile, m_nStageType);
        textures->removeTextureForKey(name);
        frames->removeSpriteFrameByName(name);
    }
}

// The row is the selected stage number, read anew on each call, while the table name is the one
// readStageTable fixed. Text that does not start with a number reads as 0, just like a cell that
// holds 0.
int TEST_SCENE::stageCell(int column) const {
    return std::atoi(store()->getXmlGameData(m_strStageTable, store()->getSelectStageNum(), column));
}

// True for stages 5, 10, 15 and so on: 10 % 5 is 0, while 12 % 5 is 2.
bool TEST_SCENE::isBossStage() const { return store()->getSelectStageNum() % 5 == 0; }

// Sets the normal speed and the current scale together, so the clock does not start a battle with
// the two apart.
void TEST_SCENE::applyGameSpeed(float speed) {
    C_BATTLE_CLOCK::setNormalSpeed(speed);
    C_BATTLE_CLOCK::setTimeScale(speed);
}

// Takes the nodes from the store's slots and not from the members, in the order parallax,
// characters, front. An entry can be null once a slot has been cleared, so callers must test each
// one.
std::array<Node*, 3> TEST_SCENE::worldLayers() const {
    C_DATA_MANAGER* dm = store();
    return {dm->getInGameParallaxNode(), dm->getInGameCharacterLayer(), dm->getInGameBgLayer()};
}

// All three must move by the same dx, or the units would slide against the gates on the front
// layer. The parallax node scales the movement down for its own children.
void TEST_SCENE::moveWorldBy(float dx) {
    for (Node* n : {static_cast<Node*>(_parallax_node), static_cast<Node*>(m_pLayerCha), static_cast<Node*>(m_pLayerBg4)})
        if (n) n->setPositionX(n->getPositionX() + dx);
}

void TEST_SCENE::showMessage(const std::string& text, float delay, float hold) {
    // The popup call takes hold before delay, the reverse of this method's own parameters; both
    // are floats, so a swap would compile unnoticed.
    store()->setSimplePopup(this, Vec2(m_winSize.width / 2, m_winSize.height / 2), 200, 40, text, hold, 8, delay);
}
