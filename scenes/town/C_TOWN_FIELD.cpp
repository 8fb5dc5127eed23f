// The town field's layers, street scenery, units and start.
#include "scenes/town/C_TOWN_FIELD.h"

#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/lobby/C_NPC_UNIT.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/rivet1/Joystick1.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/CCShake.h"

using namespace eng;

namespace {
// May return null: the constructor and getHero() test for it, while the building steps below use
// the pointer directly and need the store to exist by then.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
// Timers run on the host layer, which may have its own, so each key gets this prefix: "update1" is
// scheduled as "town.update1". Schedule, unschedule and isScheduled must all add it, or a timer
// could not be found again.
const std::string kKeyPrefix = "town.";
// How far the far and middle planes move of the camera's way.
constexpr float kFarRatio = 0.3f, kMiddleRatio = 0.6f;
}  // namespace

// The camera gets functions rather than values, so each question is answered from the hero, the
// walking ends and m_bBattle as they stand at that moment. They capture `this`, so the field must
// stay at one address while the camera is in use. Members are initialised in the order the class
// declares them, so m_winSize has to be declared before m_camera, which is built from it.
C_TOWN_FIELD::C_TOWN_FIELD(Layer* host, const Variant& variant, const Hooks& hooks)
    : m_pHost(host),
      m_variant(variant),
      m_hooks(hooks),
      m_winSize(Director::getInstance()->getWinSize()),
      m_camera(m_winSize, {[this] { return getHero(); }, [this] { return walkLeftEnd(); }, [this] { return walkRightEnd(); },
                           [this] {
                               // Asks with the full room count, where walkRightEnd() may stop at a
                               // nearer gate. The camera uses this farthest end for the least x it
                               // ever takes, so it can ease back when the stretch shrinks instead
                               // of jumping.
                               return C_LOBBY_TOWN_RULES::boxRightEnd(getHero(), C_LOBBY_TOWN_RULES::kBattleRooms, m_bBattle);
                           },
                           [this] { return m_bBattle; }}) {
    if (C_DATA_MANAGER* dm = store()) {
        dm->setInGameWaveLeftNum(1);
        dm->setInGameWaveRightNum(1);
        m_potions.load();
    }
}

void C_TOWN_FIELD::schedule(const char* key, std::function<void(float)> fn, float interval, float delay) {
    m_pHost->schedule(std::move(fn), kKeyPrefix + key, interval, kRepeatForever, delay);
}
void C_TOWN_FIELD::unschedule(const char* key) { m_pHost->unschedule(kKeyPrefix + key); }
bool C_TOWN_FIELD::isScheduled(const char* key) const { return m_pHost->isScheduled(kKeyPrefix + key); }

C_UNIT* C_TOWN_FIELD::getHero() const {
    C_DATA_MANAGER* dm = store();
    const int k = dm ? dm->getCharacterType() : 0;
    // Character types 0 and 1 are indexes into m_pHeroes; any other type, a missing store or an
    // empty handle gives null, so callers test the result before using it.
    return k == 0 || k == 1 ? m_pHeroes[static_cast<size_t>(k)].get() : nullptr;
}

int C_TOWN_FIELD::getNpcCountBuilt() const {
    int n = 0;
    for (const C_UNIT_HANDLE& h : m_pNpcs) n += h ? 1 : 0;
    return n;
}

// The order matters. setBG() makes the layers and attaches the camera, setHero() puts units on the
// character layer, setInAnimation() then places that camera and moves those heroes, and
// initJoystick() hangs the stick on the control layer. The actions setInAnimation() queues run in
// later frames, after build() has returned and the joystick exists.
void C_TOWN_FIELD::build() {
    setBG();
    setHero();
    setSkill();
    setInAnimation();
    initJoystick();
}

// ------------------------------------------------------------------------------------ layers and street

void C_TOWN_FIELD::addDecoration(int object, Node* layer, const Vec2& at, float scale, int z, float timeScale,
                                 int opacity) {
    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    SkeletonNode* s = SkeletonNode::createWithData(spine ? spine->getSkeletonData_LobbyObject(object) : nullptr);
    s->setTimeScale(timeScale);
    s->setScale(scale);
    s->setPosition(at);
    // Narrowed to a byte, so callers keep the opacity within 0 to 255; 256 would wrap round to 0.
    s->setOpacity(static_cast<uint8_t>(opacity));
    s->setAnimation(0, "idle", true);
    layer->addChild(s, z);
}

void C_TOWN_FIELD::addBuilding(const char* path, const Vec2& at, float scale, int z, bool noDebug) {
    const std::string json = std::string(path) + ".json", atlas = std::string(path) + ".atlas";
    SkeletonNode* s = SkeletonNode::createWithFiles(json, atlas);
    s->setTimeScale(1.0f);
    s->setScale(scale);
    s->setPosition(at);
    s->setAnimation(0, "idle", true);
    if (noDebug) s->setDebugSlotsEnabled(false);
    m_pTownLayer->addChild(s, z);
}

void C_TOWN_FIELD::addParticles(Node* layer, float scale) {
    ParticleSystem* p = ParticleSystem::create("images/effects/particle_texture_01.plist");
    // A particle file that does not load costs the layer its particles only; the rest of the
    // street is still built.
    if (!p) return;
    p->setDuration(-1);
    p->setPositionType(ParticleSystem::PositionType::RELATIVE);
    p->setScale(scale);
    p->setPosition(0, m_winSize.height / 2);
    layer->addChild(p, INT_MAX);
}

void C_TOWN_FIELD::setBG() {
    auto layer = [](const char* name) {
        Layer* l = Layer::create();
        l->setName(name);
        return l;
    };
    m_pBackdropLayer = layer("backdrop_layer");
    m_pFogLayer = layer("fog_layer");
    m_pFarLayer = layer("far_layer");
    m_pMiddleLayer = layer("middle_layer");
    m_pTownLayer = layer("town_layer");
    m_pFrontLayer = layer("front_layer");
    m_pCharacterLayer = layer("character_layer");
    m_pSpareLayer = layer("spare_layer");
    m_pWorldLayer = layer("world_layer");
    m_pSkillLayer = layer("skill_layer");
    m_pUILayer = layer("ui_layer");
    // Lets the layer's opacity reach its children, so the fade in setInAnimation() brings the
    // whole UI in together.
    m_pUILayer->setCascadeOpacityEnabled(true);
    m_pControlLayer = layer("control_layer");
    m_pControlLayer->setPosition(0, kParkedY);

    m_way.makeArrow(m_pUILayer, m_winSize);

    // A set's two pictures side by side, then again in turn until the set reaches what the window
    // can show of its layer with the camera at the street's end (the share of the camera's way
    // the layer moves; the backdrop stands still); the street's own set starts 120 units left.
    struct Set {
        const char* file;
        Layer* layer;
        float scale, shift, ratio;
    };
    const Set sets[6] = {{"lobby/bg/06_%d.png", m_pBackdropLayer, 8, -20, 0},
                         {"lobby/bg/05_%d.png", m_pFogLayer, 8, -20, 1},
                         {"lobby/bg/04_%d.png", m_pFarLayer, 8, -20, kFarRatio},
                         {"lobby/bg/03_%d.png", m_pMiddleLayer, 4, -20, kMiddleRatio},
                         {"lobby/bg/02_%d.png", m_pTownLayer, 4, -120, 1},
                         {"lobby/bg/01_%d.png", m_pFrontLayer, 2, -20, 1}};
    const float W = m_winSize.width;
    for (const Set& set : sets) {
        // A layer that moves a share of the camera's way shows less of its own length. With a
        // window of 800 and a street of 2000, the camera travels 1200: ratio 0 needs 800,
        // kFarRatio needs 800 + 0.3 x 1200 = 1160, and ratio 1 needs the full 2000. The ratios
        // must match those given to the parallax node below, or a layer would run out of pictures
        // at the street's end.
        const float reach = W + set.ratio * (streetEnd() - W);
        float x = set.shift, width = 1;
        // At least two pictures are laid, then more while the row is short of `reach`. Pictures
        // 400 wide after scaling, started at -20, end at 380, 780 and 1180, so a reach of 1160
        // takes three: files 1, 2 and 1 again. The width test ends the loop when a picture has no
        // width, since x would then never advance.
        for (int i = 0; i < 2 || (x < reach && width > 0); ++i) {
            Sprite* s = Sprite::create(stringFormat(set.file, i % 2 + 1));
            s->setAnchorPoint(Vec2(0, 0));
            s->setScale(set.scale);
            s->setPosition(x, 0);
            set.layer->addChild(s);
            // Only the first two backdrop pictures are remembered, for setFogAnimation1(); further
            // ones laid for a wide window are not part of that drift.
            if (set.layer == m_pBackdropLayer && i < 2) m_pFarthest[static_cast<size_t>(i)] = s;
            width = s->getContentSize().width * set.scale;
            x += width;
        }
    }

    // As a child of the town layer the fog moves with the camera at ratio 1, as its row in the
    // table assumes.
    m_pTownLayer->addChild(m_pFogLayer, INT_MAX);
    m_pParallax = ParallaxNode::create();
    m_pParallax->setName("parallax");
    m_pParallax->addChild(m_pFarLayer, -1, Vec2(kFarRatio, 1), Vec2(0, 0));
    m_pParallax->addChild(m_pMiddleLayer, 1, Vec2(kMiddleRatio, 1), Vec2(0, 0));
    m_pParallax->addChild(m_pTownLayer, 2, Vec2(1, 1), Vec2(0, 0));
    m_pWorldLayer->addChild(m_pParallax);
    m_pWorldLayer->addChild(m_pBackdropLayer);
    m_pWorldLayer->addChild(m_pSpareLayer);
    m_pWorldLayer->addChild(m_pCharacterLayer);
    m_pWorldLayer->addChild(m_pFrontLayer, INT_MAX);
    // Needs the three moving layers and the world layer to exist, and has to come before any other
    // camera call: place() in setInAnimation() writes to these nodes, and startKeeping() schedules
    // on the tracker node made here.
    m_camera.attach(m_pParallax, m_pCharacterLayer, m_pFrontLayer, m_pWorldLayer);
    m_pHost->addChild(m_pWorldLayer);
    resetLayer();
    C_POPUP_MGR::init()->setLobbyLayer(m_pWorldLayer);
    m_pHost->addChild(m_pSkillLayer);
    m_pHost->addChild(m_pUILayer);
    m_pHost->addChild(m_pControlLayer);

    // The street, back to front: lobby objects 3, then 2 and 1 in turn, then 5.
    static const float kObject3[20] = {50,   70,   95,   250,  280,  300,  540,  800,  1000, 1015,
                                       1040, 1100, 1125, 1140, 1200, 1500, 1530, 1810, 1840, 1850};
    static const float kObject2[10] = {30, 70, 260, 285, 560, 820, 1030, 1100, 1790, 1830};
    static const float kObject1[10] = {40, 80, 290, 580, 800, 1015, 1090, 1780, 1800, 1840};
    // Everything added to the town layer at INT_MAX is ordered by when it was added, so the order
    // of these loops is the drawing order. The fog went in earlier at the same depth and lies
    // behind them.
    for (float x : kObject3) addDecoration(3, m_pTownLayer, Vec2(x, 89), 0.15f, INT_MAX);
    for (int i = 0; i < 10; ++i) {
        // One index walks both tables, so kObject2 and kObject1 must keep the same length.
        addDecoration(2, m_pTownLayer, Vec2(kObject2[i], 89), 0.15f, INT_MAX);
        addDecoration(1, m_pTownLayer, Vec2(kObject1[i], 89), 0.15f, INT_MAX);
    }
    static const Vec2 kObject5[4] = {{83, 30}, {734, 32}, {798, 23}, {1218, 35}};
    for (const Vec2& at : kObject5) addDecoration(5, m_pFrontLayer, at, 0.25f, 0);

    addBuilding("lobby/building/guild", Vec2(80, 95), 0.19f, 0);
    addBuilding("lobby/building/cardshop", Vec2(420, 95), 0.19f, 0);
    addBuilding("lobby/building/shop", Vec2(690, 95), 0.19f, 0);
    addBuilding("lobby/building/adventure", Vec2(910, 85), 0.28f, 0);
    addBuilding("lobby/object/potal", Vec2(906, 85), 0.3f, INT_MAX);
    addBuilding("lobby/building/board", Vec2(1050, 95), 0.19f, 0);
    // Above the buildings and signs at depth 0, yet below the fog, the portal and the small
    // objects at INT_MAX.
    addBuilding("lobby/building/pet", Vec2(1180, 95), 0.25f, INT_MAX - 3);
    addBuilding("lobby/building/smith", Vec2(1380, 95), 0.19f, 0);
    addBuilding("lobby/building/rune", Vec2(1600, 95), 0.22f, 0);

    addDecoration(4, m_pTownLayer, Vec2(500, 120), 0.22f, 0, 0.5f, 150);
    addDecoration(4, m_pTownLayer, Vec2(1500, 120), 0.22f, 0, 0.6f, 100);
    addDecoration(4, m_pFrontLayer, Vec2(500, 50), 0.22f, 0, 1.0f, 200);
    addDecoration(4, m_pFrontLayer, Vec2(1500, 50), 0.22f, 0, 1.0f, 150);

    static const struct {
        const char* frame;
        float x;
    } kSigns[10] = {{"town_01_blackmarket.png", 70}, {"town_02_guild.png", 230},  {"town_04_gacha.png", 555},
                    {"town_05_shop.png", 700},       {"town_06_adventure.png", 904}, {"town_07_board.png", 1055},
                    {"town_08_smith02.png", 1280},   {"town_09_smith01.png", 1420}, {"gate.png", 1800},
                    {"town_10_raid.png", 1800}};
    for (const auto& sign : kSigns) {
        Sprite* s = Sprite::createWithSpriteFrameName(sign.frame);
        s->setScale(1.5f);
        s->setPosition(sign.x, 160);
        m_pTownLayer->addChild(s);
    }
    addBuilding("lobby/building/card", Vec2(440, 100), 0.4f, INT_MAX, true);

    C_DATA_MANAGER* dm = store();
    dm->setLobbyBgLayer(m_pFrontLayer);
    dm->setLobbyCharacterLayer(m_pCharacterLayer);
    dm->setLobbyParallaxNode(m_pParallax);
    dm->setInGameCharacterLayer(m_pCharacterLayer);
    // Pickups and the heroes' camera steps use the battle slots: the street is the town's battle
    // field, so they name its layers from the start (a pickup made without its layer was lost).
    dm->setInGameBgLayer(m_pFrontLayer);
    dm->setInGameParallaxNode(m_pParallax);

    addParticles(m_pFarLayer, 0.1f);
    addParticles(m_pMiddleLayer, 0.125f);
    addParticles(m_pTownLayer, 0.15f);
    addParticles(m_pFrontLayer, 0.2f);
    addParticles(m_pCharacterLayer, 0.2f);
}

void C_TOWN_FIELD::resetLayer() {
    // Both skill managers shake the world layer, which holds the street and its units. The skill,
    // UI and control layers are its siblings on the host, so they stay still during a shake.
    C_SKILLMGR::init()->setShakeLayer(m_pWorldLayer);
    C_MON_SKILLMGR::init()->setShakeLayer(m_pWorldLayer);
}

// ------------------------------------------------------------------------------------ residents

void C_TOWN_FIELD::setHero() {
    C_UNITMGR* units = C_UNITMGR::init();
    const float W = m_winSize.width;
    for (int k = 0; k < 2; ++k) {
        // Both heroes are built whichever is selected, at the index getHero() looks up: type 0 is
        // kind 8 and type 1 is kind 9. They stay hidden until the entry fade in setInAnimation()
        // ends.
        C_UNIT* hero = units->createLobbyHero(m_pCharacterLayer, Vec2(100, kGroundY), Vec2(W / 2 - 65, kGroundY), 0, 0, 0,
                                              k == 0 ? 8 : 9, 0, Rect(0, 0, 20, 80), 1.5f, 1.5f, false, 0, 0);
        if (hero && hero->getSprite()) hero->getSprite()->setVisible(false);
        m_pHeroes[static_cast<size_t>(k)] = hero;
    }
    C_DATA_MANAGER* dm = store();
    // A negative number means no pet is selected. Otherwise the pet's second point lies 50 to the
    // left of the hero, or at 50 when there is no hero body to measure from.
    if (dm->getPetSelectedNum() >= 0) {
        C_UNIT* warrior = m_pHeroes[0].get();
        const float x = warrior && warrior->getSprite() ? warrior->getSprite()->getPositionX() : 100;
        m_pPet = units->createLobbyHero(m_pCharacterLayer, Vec2(750, 140), Vec2(x - 50, 140), dm->getPetSelectedNum(), 0,
                                        0, 4, 1, Rect(0, 0, 40, 30), 3.0f, 3.0f, true, 140, 0);
    }
    static const struct {
        float x, x2, h;
    } kTownsfolk[kNpcCount] = {{40, 40, 30},     {200, 200, 70},   {440, 440, 50},   {565, 570, 50}, {700, 700, 45},
                               {905, 860, 45},   {1045, 1000, 45}, {1175, 1120, 45}, {1390, 1390, 100},
                               {1450, 1450, 20}, {1600, 1590, 20}, {1790, 1750, 60}, {800, 800, 100}};
    // Residents are numbered from 1 and stored from 0, so the order of the table decides who
    // stands where. Raising kNpcCount without adding rows would compile, but the new rows would be
    // zeros: residents at x 0 with a box of no height.
    for (int n = 1; n <= kNpcCount; ++n) {
        const auto& t = kTownsfolk[n - 1];
        m_pNpcs[static_cast<size_t>(n - 1)] = units->createNpc(m_pCharacterLayer, Vec2(t.x, kGroundY), Vec2(t.x2, kGroundY), n,
                                                               1, 0, 100, 0, Rect(0, 0, 80, t.h), 1.0f, 1.0f, false, 0, 0);
    }
    // Four invisible spots before the adventure, board, pet and rune buildings.
    for (int n : {6, 7, 8, 11}) {
        auto* npc = dynamic_cast<C_NPC_UNIT*>(getNpc(n));
        if (!npc) continue;
        npc->setVisibleName(false);
        // Only the skeleton and the name are hidden; the unit and its box stay, so the spot still
        // exists in front of the building.
        if (npc->getSkeleton()) npc->getSkeleton()->setOpacity(0);
    }
    static const struct {
        int kind;
        float xs[4];
        float y;
    } kAnimals[3] = {{14, {300, 600, 900, 1200}, 120}, {15, {200, 500, 800, 1100}, 120}, {16, {-100, 1900, -100, 1900}, 240}};
    for (const auto& a : kAnimals)
        for (int k = 0; k < 4; ++k) {
            // Each animal of a kind draws from a range 500 wide that starts 100 further on than
            // the last: 50 to 549 for the first, 350 to 849 for the fourth. A draw of 1234 for the
            // third gives 234 + 50 + 200 = 484.
            const float r = static_cast<float>(eng::crand() % 500 + 50 + 100 * k);
            // The animals are not stored in m_pNpcs, so getNpcCountBuilt() does not count them.
            units->createNpc(m_pCharacterLayer, Vec2(a.xs[k], a.y), Vec2(r, a.y), a.kind, 1, 0, 101, 0, Rect(0, 0, 80, 60),
                             1.0f, 1.0f, false, 0, 0);
        }
}

void C_TOWN_FIELD::setSpinePet() {
    C_UNITMGR* units = C_UNITMGR::init();
    units->deleteAllLobbyPet();
    // Dropped before the early return, so with no pet selected the handle is left empty rather
    // than naming a deleted unit.
    m_pPet.reset();
    C_DATA_MANAGER* dm = store();
    if (dm->getPetSelectedNum() < 0) return;
    C_UNIT* hero = getHero();
    const float x = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 100;
    m_pPet = units->createLobbyHero(m_pCharacterLayer, Vec2(750, 140), Vec2(x - 50, 140), dm->getPetSelectedNum(), 0, 0, 4,
                                    1, Rect(0, 0, 40, 30), 3.0f, 3.0f, true, 140, 0);
}

// ------------------------------------------------------------------------------------ start

void C_TOWN_FIELD::setInAnimation() {
    // Sets the opening view around the heroes placed just below. In a window 800 wide the camera
    // stands at 160 - 662 = -502, so the hero at 910 appears at 408 and the one at 980 at 478. In
    // a window 480 wide they appear at 248 and 318.
    m_camera.place((m_winSize.width - 480) / 2 - 662);
    for (int k = 0; k < 2; ++k)
        if (C_UNIT* hero = m_pHeroes[static_cast<size_t>(k)].get())
            if (hero->getSprite()) hero->getSprite()->setPositionX(k == 0 ? 910 : 980);
    m_pUILayer->setOpacity(0);
    // The whole start hangs on this sequence: gameStart() is called from its last step, about 1.1
    // seconds in. Stopping the UI layer's actions before then would leave the heroes hidden and
    // the updates unscheduled. The callback captures `this`, so the field must live at least as
    // long as the sequence runs.
    m_pUILayer->runAction(Sequence::create(DelayTime::create(0.1f), EaseInOut::create(FadeIn::create(1.0f), 5),
                                           CallFunc::create([this] {
                                               setJoysticAnimation();
                                               for (const C_UNIT_HANDLE& h : m_pHeroes)
                                                   if (C_UNIT* hero = h.get()) {
                                                       if (hero->getSprite()) hero->getSprite()->setVisible(true);
                                                       hero->setStartAnimation();
                                                   }
                                               // The closing MoveTo puts the world layer back at
                                               // exactly (0, 0), so no offset from the shake
                                               // remains under the street.
                                               m_pWorldLayer->runAction(Sequence::create(
                                                   DelayTime::create(0.2f), CCShake::actionWithDuration(0.3f, 3, 0),
                                                   MoveTo::create(0.01f, Vec2(0, 0))));
                                               gameStart();
                                           }),
                                           nullptr));
}

void C_TOWN_FIELD::initJoystick() {
    C_DATA_MANAGER* dm = store();
    // Written as "not above 0" so that zero and negative values both count as no stored layout.
    // The defaults for all eleven places, 0 to 10, are then written, saved and loaded in that
    // order, before place 0 is read below for the stick.
    if (!(dm->getJoystickPosition(0).x > 0)) {
        C_JSON_MGR* save = C_JSON_MGR::init();
        for (int i = 0; i <= 10; ++i) {
            const Vec2 p = C_DATA_MANAGER::standardJoystickPosition(i, m_winSize.width);
            save->setDoubleForKey(stringFormat("joystick_pos_%d_x", i).c_str(), p.x, false);
            save->setDoubleForKey(stringFormat("joystick_pos_%d_y", i).c_str(), p.y, false);
        }
        dm->saveJoystickPosition();
        dm->initJoystickPosition();
    }
    m_pJoystick = rivet1::Joystick1::create("11_Battle_joystick_circle.png", "11_Battle_joystick_arrowkey.png",
                                            ui::TextureResType::PLIST);
    m_pJoystick->setName("joystick");
    m_pJoystick->setHandlerRotationType(rivet::Joystick::FREE);
    m_pControlLayer->addChild(m_pJoystick, INT_MAX);
    m_pJoystick->setGlobalZOrder(2.0f);
    m_pJoystick->setOperationType(rivet::Joystick::FIXED);
    m_pJoystick->setPosition(dm->getJoystickPosition(0));
    // The touch area spans the window, not just the stick's picture. Touch is switched off right
    // after, so the stick takes no input until it is enabled elsewhere.
    m_pJoystick->m_touchArea = rivet::Rect(0, 0, m_winSize.width, m_winSize.height);
    m_pJoystick->setIsToucheEnable(false);
}

void C_TOWN_FIELD::setTownEnterEffect() {
    // Without a main scene layer there is nothing to hang the banner on, and it is skipped.
    Node* main = store()->getMainSceneLayer();
    if (!main) return;
    const float W = m_winSize.width, H = m_winSize.height;
    C_DATA_MANAGER* dm = store();
    auto show = [main](Node* n) {
        n->setOpacity(0);
        main->addChild(n, INT_MAX);
        // Every piece runs the same 5 seconds: 1.5 waiting, 1 fading in, 1.5 shown and 1 fading
        // out. It then removes itself, so no pointer to it needs keeping. The pieces share one
        // depth, so the dimmer must be shown first to lie behind the line and the name.
        n->runAction(Sequence::create(DelayTime::create(1.5f), FadeIn::create(1.0f), DelayTime::create(1.5f),
                                      FadeOut::create(1.0f), RemoveSelf::create(), nullptr));
    };
    Sprite* dim = Sprite::create("images/gray-100x100.png");
    dim->setName("town_banner_dim");
    dim->setScale(40, 30);
    dim->setPosition(W / 2, H / 2);
    show(dim);
    Sprite* line = Sprite::createWithSpriteFrameName("03_town_line.png");
    line->setScale(2.0f);
    line->setPosition(W / 2, H / 2 + 20);
    show(line);
    Label* name = Label::createWithTTF(dm->getTextData("Zozizi Town"), "fonts/crimson.roman.ttf", dm->getFontSize()[5]);
    name->setName("town_banner_name");
    name->setScaleX(dm->getFontScaleX()[4]);
    name->setPosition(W / 2, H / 2 + 30);
    show(name);
}

void C_TOWN_FIELD::gameStart() {
    // Later calls do nothing, so the timers and the camera's own step are set up once. The
    // joystick update waits a second before its first run, while update1 and the camera begin
    // without that delay.
    if (m_bStarted) return;
    m_bStarted = true;
    schedule("updateJoystick", [this](float dt) { updateJoystick(dt); }, 0, 1.0f);
    schedule("update1", [this](float dt) { update1(dt); }, 0);
    m_camera.startKeeping();
}

// ------------------------------------------------------------------------------------ drifts

void C_TOWN_FIELD::setFogAnimation1() {
    // Both pictures are cleared, but only the first drifts; the second stays transparent. A call
    // during the drift restarts it from where the picture stands.
    for (Sprite* s : m_pFarthest) {
        if (!s) continue;
        s->stopAllActions();
        s->setOpacity(0);
    }
    Sprite* first = m_pFarthest[0];
    if (!first) return;
    const Director* d = Director::getInstance();
    // The way is the visible origin plus the visible width: 800 points for an origin of 0 and a
    // width of 800. With 50 to 59 seconds of movement and two fades of 2 seconds, a drift lasts 54
    // to 63 seconds.
    const float across = d->getVisibleOrigin().x + d->getVisibleSize().width;
    const float seconds = static_cast<float>(50 + crand() % 10);
    first->runAction(Sequence::create(FadeIn::create(2.0f), MoveBy::create(seconds, Vec2(across, 0)), FadeOut::create(2.0f),
                                      CallFunc::create([this] { m_pFarthest[0] = nullptr; }), RemoveSelf::create(), nullptr));
}

void C_TOWN_FIELD::setFogAnimation2() {
    if (!m_pFogLayer) return;
    // One round takes 9.5 seconds: 0.5 waiting, 5 for the spawn (its longer part), 1 fading out, 1
    // sliding back and 2 resting. The +50 and -50 cancel, so the fog does not creep along over
    // many rounds. The last step starts the next round, so one call is enough; a second would run
    // another loop on top of the first.
    m_pFogLayer->runAction(Sequence::create(DelayTime::create(0.5f),
                                            Spawn::create(FadeIn::create(1.0f), MoveBy::create(5.0f, Vec2(50, 0)), nullptr),
                                            FadeOut::create(1.0f), MoveBy::create(1.0f, Vec2(-50, 0)), DelayTime::create(2.0f),
                                            CallFunc::create([this] { setFogAnimation2(); }), nullptr));
}
