// The town battle: the room machine, the summon groups, the gates' camera pans, the boss of every
// fifth stage, the clear and failure tests, the clear records and the teardown.
#include <algorithm>
#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/lobby/C_LOBBY_TOWN_RULES.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/Sprite.h"
#include "scenes/town/C_TOWN_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
void playEffect(const char* file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f);
}
// Columns of a town map row.
constexpr int kGroupIdColumn = 3;     // 3..6: monster ids of groups 1..4
constexpr int kBossColumn = 7;        // read on boss stages only
constexpr int kGroupCountColumn = 8;  // 8..11: monsters of groups 1..4
constexpr int kLevelColumn = 13;
// Offsets run 0 to 44, so 44 gaps of 20 px make each room's summon band 880 px wide.
constexpr int kOffsetSteps = 45;
constexpr float kOffsetStep = 20;
// A group spreads over at least this much of its room's band.
constexpr float kLeastSpan = 120;
}  // namespace

// Static, so the gate line can be asked for without a field; the rooms' geometry itself is kept in
// C_LOBBY_TOWN_RULES.
float C_TOWN_FIELD::gateX(int room) { return C_LOBBY_TOWN_RULES::gateX(room); }

float C_TOWN_FIELD::streetEnd() const { return C_LOBBY_TOWN_RULES::gateX(C_LOBBY_TOWN_RULES::kBattleRooms) + m_winSize.width; }

// The table name is built from the map number, so map 3 reads "thorn_wick_map_03". A lookup result
// at or past kGameDataCount counts as unknown and gives 0, the same answer as a negative map or an
// absent XML manager. startBattle refuses any map with fewer than one row.
int C_TOWN_FIELD::mapRows(int map) {
    C_XML_MGR* xml = C_XML_MGR::getInstance();
    if (!xml || map < 0) return 0;
    const int doc = xml->getXmlGameDataFileName(stringFormat("thorn_wick_map_%02d", map));
    return doc >= C_XML_MGR::kGameDataCount ? 0 : xml->rowCount(doc);
}

// Both limits are strict: 119.9 s earns the time star and 120 s does not, while a combo of 30
// earns the other and 29 does not. The result is 1 to 3.
int C_TOWN_FIELD::starsFor(float playTime, int bestCombo) { return 1 + (playTime < 120 ? 1 : 0) + (bestCombo > 29 ? 1 : 0); }

// Each map repeats its texts after its own period of stages and numbers them from its own base, so
// the maps' ranges follow one another without overlap. Map 1, stage 25: t is 24, n is 6 + 2 + 1 =
// 9, and 25 ends in 5, so the key is TEXT_BOSS_SEMI_INFO_9. Map 0, stage 60 gives
// TEXT_BOSS_INFO_6, and stage 70 wraps round to TEXT_BOSS_INFO_1. A map outside 0 to 5 falls back
// to TEXT_BOSS_INFO_1.
std::string C_TOWN_FIELD::bossTextKey(int map, int stage) {
    static const struct {
        int period, base;
    } kMaps[6] = {{60, 0}, {60, 6}, {40, 12}, {40, 16}, {10, 20}, {10, 21}};
    int t = 0, v = 0;
    if (map >= 0 && map <= 5) {
        t = (stage - 1) % kMaps[map].period;
        v = kMaps[map].base;
    }
    const int n = v + t / 10 + 1;
    return stringFormat((t + 1) % 10 == 5 ? "TEXT_BOSS_SEMI_INFO_%d" : "TEXT_BOSS_INFO_%d", n);
}

// All refusals come before the first write, so a refused start leaves the store and any running
// battle untouched. An empty string means the battle began. The battle flag stays set after a
// clear or failure until gameOver drops it.
std::string C_TOWN_FIELD::startBattle(int map, int stage) {
    if (!m_bStarted) return "the town has not started yet";
    if (m_bBattle) return "a town battle is running";
    const int rows = mapRows(map);
    if (rows < 1) return stringFormat("map %d has no town map table", map);
    if (stage < 1 || stage > rows) return stringFormat("map %d has stages 1 to %d", map, rows);
    C_DATA_MANAGER* dm = store();
    dm->setSelectMapNum(map);
    dm->setSelectStageNum(stage);
    m_strStageTable = stringFormat("thorn_wick_map_%02d", map);
    m_bBattle = true;
    m_nRoomIndex = 0;
    // Indexed by room number: rooms 1 to 4 get two summons each, and index 0 stands for the time
    // before the first room.
    m_nSummonsLeft = {0, 2, 2, 2, 2};
    m_bGateOpened = {};
    m_fPlayTime = 0;
    m_fWaveBar = 0;
    m_way.makeBar(m_pUILayer, wayBarPlace(), stage % 5 == 0);
    // The town's hero lives in the lobby list: the battle names it its hero.
    C_UNITMGR::init()->setBattleHero(getHero());
    if (C_SPINE_MGR* spine = C_SPINE_MGR::getInstance()) spine->loadSpineDataByStage(map + 1);
    // An interval of 0 steps the room machine on every tick of the host. The same choice is
    // repeated in checkMonCount, which schedules this key again after each room's summons, so the
    // two must stay alike.
    schedule("update2", [this](float dt) { update2(dt); }, m_variant.roomMachineEveryFrame ? 0.0f : 0.1f);
    schedule("deleteDeadUnit", [](float) { C_UNITMGR::init()->deleteDeadUnit(); }, 1.0f);
    schedule("autoPotion", [this](float dt) { autoPotion(dt); }, kAutoPotionInterval);
    // The sky drifts while the battle runs; its clear and failure stop it.
    setFogAnimation1();
    setFogAnimation2();
    return {};
}

// The room machine. It takes one step per room and hands over to setWave1, which takes it off the
// schedule; checkMonCount puts it back once the room's summons are spent. Back on, it waits for
// the last monster to go, opens the gate, then keeps polling until the hero has walked through. In
// room 4 it has nothing left to do, and checkClear ends the battle.
void C_TOWN_FIELD::update2(float) {
    C_UNITMGR* units = C_UNITMGR::init();
    if (units->getMon()) return;
    C_DATA_MANAGER* dm = store();
    const bool boss = dm->getSelectStageNum() % 5 == 0;
    C_UNIT* hero = getHero();
    const float x = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 0;
    // Must run before setWave1, which reads the new room index for the wave number and to decide
    // whether the hero has to be halted.
    auto enter = [&](int room) {
        m_nRoomIndex = room;
        m_fWaveBar = C_ROOM_WAY::percent(room, boss);
        m_way.enterRoom(room);
    };
    switch (m_nRoomIndex) {
        case 0:
            enter(1);
            setWave1(0);
            m_bWaveRunning = true;
            return;
        case 1:
        case 2:
        case 3: {
            const int room = m_nRoomIndex;
            // The flag lets the gate open once, though this case runs again on each tick until the
            // hero passes it.
            if (!m_bGateOpened[static_cast<size_t>(room)]) setWaveClearBgMove(room);
            if (!(x > gateX(room))) return;
            enter(room + 1);
            // Here room is still the one being left. On stage 7 all four rooms go this way; on
            // stage 10 the first three do, and leaving room 3 falls through to the boss steps
            // below.
            if (room < 3 || !boss) {
                setWave1(0);
                m_bWaveRunning = true;
                setWaveNextBgMove();
                // The last room of a stage without a boss starts its clear test only after 2 s.
                // checkMonCount brings the first group after 1 s, and a test made before that
                // would find no monster and pass at once.
                if (room == 3)
                    schedule("checkClear", [this](float dt) { checkClear(dt); }, 1.0f, 2.0f);
                return;
            }
            // The boss: the hero waits while the banner shows.
            if (hero) {
                hero->setAttackCount(-10);
                hero->setIdle();
            }
            unschedule("update1");
            unschedule("updateJoystick");
            unschedule("update2");
            // The banner starts after 0.5 s and the boss is made 1 s later. setWaveBoss also
            // schedules update1 and updateJoystick again, so the hero gets its ticks back only
            // through this sequence.
            m_pHost->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { setWaveBossText(); }),
                                                DelayTime::create(1.0f), CallFunc::create([this] { setWaveBoss(0); }),
                                                nullptr));
            setWaveNextBgMove();
            return;
        }
        default:
            return;
    }
}

// Starts an ordinary room, whichever its number. The room machine stops here because the room is
// still empty: with no monster alive it would open the gate at once. The first group comes a
// second later through checkMonCount.
void C_TOWN_FIELD::setWave1(float) {
    unschedule("update2");
    playEffect("sounds/boss2.mp3");
    schedule("checkMonCount", [this](float dt) { checkMonCount(dt); }, 1.0f, 1.0f);
    schedule("checkFailed", [this](float dt) { checkFailed(dt); }, 1.0f, 1.0f);
    C_DATA_MANAGER* dm = store();
    dm->setBackKeyLock(false);
    dm->setInGameWaveNum(m_nRoomIndex);
    // From room 2 on the hero arrives walking or dashing through a gate, so its attack and the
    // walk flags are cleared for it to start the room standing. Room 1 begins without a gate to
    // pass.
    if (m_nRoomIndex >= 2)
        if (C_UNIT* hero = getHero()) {
            hero->setAttackCount(-10);
            hero->setIdle();
            setMoveFlags(false, false, false);
            hero->setIsAttackMotion(false);
        }
}

// Lets a room's summons out one at a time. With two left, the first tick brings one summon, the
// next comes when at most three monsters live, and when the number falls to three again this test
// ends and the room machine returns. That machine then waits for the remaining monsters itself.
void C_TOWN_FIELD::checkMonCount(float) {
    C_UNITMGR* units = C_UNITMGR::init();
    if (units->getMonCount() > 3) return;
    const size_t room = static_cast<size_t>(std::clamp(m_nRoomIndex, 0, 4));
    if (m_nSummonsLeft[room] >= 1) {
        // Counted before the hero is looked up, so a summon is spent even when there is no hero to
        // send it against, and the room can still come to its end.
        --m_nSummonsLeft[room];
        if (units->getHero()) setSummon(m_nRoomIndex);
        return;
    }
    unschedule("checkMonCount");
    schedule("update2", [this](float dt) { update2(dt); }, m_variant.roomMachineEveryFrame ? 0.0f : 0.1f, 0.1f);
}

// Room 1's band is 30 to 910 and room 2's 990 to 1870. The offset is spread evenly over the part
// of the band inside the window, less a margin on each side. If the window shows 850 to 1650 in
// room 1, only 60 px overlap, so the last 120 px of the band are used: 790 to 910, where offset 22
// lands on 850.
float C_TOWN_FIELD::summonX(int offset, int room) const {
    const float left = static_cast<float>(room) * C_LOBBY_TOWN_RULES::kRoomWidth - 930;
    const float right = left + kOffsetStep * (kOffsetSteps - 1);
    constexpr float margin = C_TOWN_CAMERA::kWindowMargin;
    const float shownLeft = m_camera.fieldX(margin), shownRight = m_camera.fieldX(m_winSize.width - margin);
    float lo = std::max(left, shownLeft), hi = std::min(right, shownRight);
    if (hi - lo < kLeastSpan) {
        // The window shows little or none of the band: its end nearest the window.
        lo = shownLeft + shownRight > left + right ? right - kLeastSpan : left;
        hi = lo + kLeastSpan;
    }
    return lo + (hi - lo) * static_cast<float>(offset) / (kOffsetSteps - 1);
}

// One summon brings all four groups of the stage's row together, each with its own monster id and
// count, so a room's two summons read the same row twice. The stage number itself is the row
// index.
void C_TOWN_FIELD::setSummon(int room) {
    C_DATA_MANAGER* dm = store();
    m_strStageTable = stringFormat("thorn_wick_map_%02d", dm->getSelectMapNum());
    const int row = dm->getSelectStageNum();
    int counts[4];
    for (int g = 0; g < 4; ++g)
        counts[g] = std::clamp(dm->getXmlGameInt(m_strStageTable, row, kGroupCountColumn + g), 0, kMaxGroupSize);
    const int level = dm->getXmlGameInt(m_strStageTable, row, kLevelColumn);
    int offsets[4][kMaxGroupSize];
    // Ten offsets are drawn for each group whatever its count, and the counts are clamped to 10
    // above, so the loop below cannot read past a group's row.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < kMaxGroupSize; ++i) offsets[g][i] = eng::crand() % kOffsetSteps;
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* hero = units->getHero();
    const float hx = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 0;
    for (int g = 0; g < 4; ++g) {
        const int id = dm->getXmlGameInt(m_strStageTable, row, kGroupIdColumn + g);
        for (int i = 0; i < counts[g]; ++i)
            units->createMon(m_pCharacterLayer, Vec2(summonX(offsets[g][i], room), kGroundY), Vec2(hx, kGroundY), id, level,
                             0, 70, 0, Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
    }
}

// Passes only with a living hero that is not stopped and no monster left, so the stop set by the
// boss banner holds it back too.
void C_TOWN_FIELD::checkClear(float) {
    C_UNIT* hero = getHero();
    if (!hero || hero->isDie() || hero->getIsStop() || C_UNITMGR::init()->getMon()) return;
    // Taken off first, so that the steps below and the host's clear hook are set going once.
    unschedule("checkClear");
    C_DATA_MANAGER* dm = store();
    dm->saveDeadMonEa();
    m_bWaveRunning = false;
    C_UNITMGR* units = C_UNITMGR::init();
    if (C_UNIT* copy = units->getHeroCopy()) copy->setDie();
    C_BULLETMGR::init()->stopAllAction();
    C_SKILLMGR::init()->stopAllSkill();
    C_MON_SKILLMGR::init()->stopAllSkill();
    // The walk and its ticks stop half a second before the clear hook runs, so the host takes over
    // a field that no longer moves.
    m_pHost->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setUnSchedule(); }), nullptr));
    m_pHost->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] {
                                            if (m_hooks.clear) m_hooks.clear();
                                        }),
                                        nullptr));
}

void C_TOWN_FIELD::autoPotion(float) {
    if (!m_potions.autoUse(getHero(), true, nullptr)) unschedule("autoPotion");
}

void C_TOWN_FIELD::setPotionParticle(C_Button* button, int) { C_POTION_BAR::sparkle(button); }

void C_TOWN_FIELD::setUnSchedule() {
    for (const char* key : {"update1", "updateJoystick", "updateJump", "updateJump2", "updateDash"}) unschedule(key);
    m_pBackdropLayer->stopAllActions();
    m_pFogLayer->stopAllActions();
}

// Failure comes in two steps. While the hero is dying and stopped, the clear test, potions,
// bullets and skills are ended, and this may repeat on later ticks. Only when isDead holds are the
// kills saved, the remaining ticks taken off and the failed hook queued. This test removes itself
// there, so the hook is queued once.
void C_TOWN_FIELD::checkFailed(float) {
    C_UNIT* hero = getHero();
    if (!hero) return;
    if (hero->isDie() && hero->getIsStop()) {
        for (const char* key : {"checkClear", "autoPotion", "autoSkill"}) unschedule(key);
        m_pBackdropLayer->stopAllActions();
        m_pFogLayer->stopAllActions();
        C_BULLETMGR::init()->stopAllAction();
        C_SKILLMGR::init()->stopAllSkill();
        C_MON_SKILLMGR::init()->stopAllSkill();
        hero->setDie();
        if (C_UNIT* pet = m_pPet.get()) pet->setDie();
    }
    if (!hero->isDead()) return;
    store()->saveDeadMonEa();
    for (const char* key : {"checkFailed", "update1", "updateJoystick", "updateJump", "updateJump2", "updateDash",
                            "checkMonCount", "update2"})
        unschedule(key);
    m_pHost->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                            if (m_hooks.failed) m_hooks.failed();
                                        }),
                                        nullptr));
}

// ------------------------------------------------------------------------------------ gates and boss

void C_TOWN_FIELD::setWaveClearBgMove(int room) {
    C_UNIT* hero = getHero();
    const float threshold = 780 + static_cast<float>(room - 1) * C_LOBBY_TOWN_RULES::kRoomWidth;
    const float x = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 0;
    C_DATA_MANAGER* dm = store();
    // The stretch grows first, so the pan may show the room it opens.
    ++m_nRoomsOpened;
    dm->setInGameWaveRightNum(m_nRoomsOpened);
    if (x > threshold) {
        m_camera.pan(threshold - x, 1.0f);
        dm->setInGameBgLayer(m_pFrontLayer);
        dm->setInGameCharacterLayer(m_pCharacterLayer);
        dm->setInGameParallaxNode(m_pParallax);
    }
    m_way.gateOpened();
    // Set last, it keeps update2 from opening the same gate again on its next tick.
    m_bGateOpened[static_cast<size_t>(room)] = true;
}

// Runs after the hero has passed a gate. Opening a gate raises the right-hand count and passing it
// the left-hand one, so the two counts move by turns, once each per gate.
void C_TOWN_FIELD::setWaveNextBgMove() {
    m_camera.pan(-240, 1.0f);
    if (C_UNIT* hero = getHero()) hero->setIdle();
    ++m_nRoomsEntered;
    store()->setInGameWaveLeftNum(m_nRoomsEntered);
    m_way.gatePassed();
}

// Plays the boss's entrance over about 4 s: the banner runs 3.3 s, the black bars 3 s, and the
// world layer zooms in and back. The hero is stopped first, and the controls are parked below the
// screen until the zoom has ended.
void C_TOWN_FIELD::setWaveBossText() {
    C_UNIT* hero = getHero();
    if (hero && !hero->isDie()) hero->setIsStop(true);
    C_DATA_MANAGER* dm = store();
    const Size ui = m_pUILayer->getContentSize();
    const float W = m_winSize.width, H = m_winSize.height;
    Sprite* banner = Sprite::createWithSpriteFrameName("11_Battle_boss.png");
    banner->setName("boss_banner");
    banner->setOpacity(0);
    banner->setPosition(ui.width / 2, ui.height / 2 + 10);
    m_pUILayer->addChild(banner);
    Sprite* name = Sprite::createWithSpriteFrameName("11_Battle_bossname.png");
    const Size bs = banner->getContentSize();
    name->setPosition(bs.width / 2, bs.height / 2 - 30);
    banner->addChild(name);
    Label* text = Label::createWithTTF(dm->getTextData(bossTextKey(dm->getSelectMapNum(), dm->getSelectStageNum())),
                                       dm->getFontList(), dm->getFontSize()[2]);
    text->setName("boss_text");
    text->setScaleX(dm->getFontScaleX()[2]);
    const Size ns = name->getContentSize();
    text->setPosition(ns.width / 2, ns.height / 2 - 5);
    text->enableOutline(Color4B(0, 0, 0, 255), 1);
    name->addChild(text);
    banner->runAction(Sequence::create(
        DelayTime::create(0.5f),
        Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.4f, Vec2(ui.width / 2, ui.height / 2 + 20)), 2.5f)),
        DelayTime::create(2.0f),
        Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveTo::create(0.4f, Vec2(ui.width / 2, ui.height / 2 + 30)), 2.5f)),
        RemoveSelf::create(), nullptr));
    // Each bar slides in over 0.5 s, stays 2 s and leaves by the way it came, then removes itself.
    // INT_MAX draws it over the UI layer's other children, the banner included.
    auto bar = [&](float h, const Vec2& anchor, const Vec2& from, const Vec2& to) {
        LayerColor* b = LayerColor::create(Color4B(0, 0, 0, 255), W, h);
        b->setIgnoreAnchorPointForPosition(false);
        b->setAnchorPoint(anchor);
        b->setPosition(from);
        b->setOpacity(0);
        m_pUILayer->addChild(b, INT_MAX);
        b->runAction(Sequence::create(Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.5f, to), 2.5f)),
                                      DelayTime::create(2.0f),
                                      Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveTo::create(0.5f, from), 2.5f)),
                                      RemoveSelf::create(), nullptr));
    };
    bar(H * 0.15f, Vec2(0, 1), Vec2(0, H), Vec2(0, H * 0.85f));
    bar(80, Vec2(0, 0), Vec2(0, -80), Vec2(0, 0));
    // Timed against update2's sequence: the boss is made 1 s after this banner starts, and its
    // skill attack is asked for at 1.5 s, when the zoom is done. Shortening these delays could ask
    // before there is a boss. The moves back go to absolute values, position 0,0 and scale 1, so
    // no drift is left behind.
    m_pWorldLayer->runAction(Sequence::create(
        DelayTime::create(0.5f),
        Spawn::create(EaseOut::create(MoveTo::create(0.5f, Vec2(-80, 0)), 3), EaseOut::create(ScaleTo::create(0.5f, 1.2f), 3)),
        DelayTime::create(0.5f), CallFunc::create([this] {
            if (C_UNIT* boss = m_pBoss.get()) boss->setSkillAttack();
        }),
        DelayTime::create(2.0f),
        Spawn::create(EaseOut::create(MoveTo::create(0.5f, Vec2(0, 0)), 3), EaseOut::create(ScaleTo::create(0.5f, 1.0f), 3)),
        CallFunc::create([this] { setJoysticAnimation(); }), nullptr));
    m_pControlLayer->setPosition(0, kParkedY);
    m_pWorldLayer->runAction(
        Sequence::create(DelayTime::create(4.0f), CallFunc::create([this] { setParringBtnOn(); }), nullptr));
    if (m_hooks.bossBanner) m_hooks.bossBanner();
}

void C_TOWN_FIELD::setParringBtnOn() {
    if (m_pParryBtn) m_pParryBtn->setVisible(true);
    if (C_SIMPLEPOP_MGR* toasts = C_SIMPLEPOP_MGR::getInstance())
        if (C_SimplePop_Slot* slot = toasts->createSlot()) slot->setSlot(m_pControlLayer, "", kParryToast, 1, 2.5f, 0, 0);
    // A glow from an earlier call is taken away first, so repeated calls do not stack them.
    if (m_pParryEffect) m_pParryEffect->removeFromParent();
    m_pParryEffect = SkeletonNode::createWithFiles("ui/spine/auto/effect_03.json", "ui/spine/auto/effect_03.atlas");
    m_pParryEffect->setName("parry_effect");
    m_pParryEffect->setPosition(m_pUILayer->getContentSize().width - 180, 50);
    m_pParryEffect->setTimeScale(1.0f);
    m_pParryEffect->setScale(0.3f);
    m_pParryEffect->setAnimation(0, "idle", true);
    m_pControlLayer->addChild(m_pParryEffect);
}

// Makes the boss and gives the hero back the ticks that update2 took off. m_pBoss must be set here
// before the banner's sequence asks it for its skill attack.
void C_TOWN_FIELD::setWaveBoss(float) {
    schedule("update1", [this](float dt) { update1(dt); }, 0);
    schedule("updateJoystick", [this](float dt) { updateJoystick(dt); }, 0);
    // The boss room still has its two summons, so ordinary groups join the boss from 4 s on.
    schedule("checkMonCount", [this](float dt) { checkMonCount(dt); }, 1.0f, 4.0f);
    playEffect("sounds/boss1.mp3");
    C_DATA_MANAGER* dm = store();
    const int row = dm->getSelectStageNum();
    const int id = dm->getXmlGameInt(m_strStageTable, row, kBossColumn);
    const int level = dm->getXmlGameInt(m_strStageTable, row, kLevelColumn);
    const float W = m_winSize.width;
    // Both places depend on the window: at a width of 960 the boss is made at x 3800, and the
    // second position, where setSummon gives the hero's place, is a fixed 2824.
    m_pBoss = C_UNITMGR::init()->createMon(m_pCharacterLayer, Vec2(W + 2840, kGroundY), Vec2(W / 2 + 2344, kGroundY), id,
                                           level, 0, 71, 1, Rect(0, 0, 240, 120), 1.5f, 1.5f, false, 0, 0);
    // Half a second is enough here, unlike in an ordinary last room, because the boss is created
    // just above and not by a later tick.
    schedule("checkClear", [this](float dt) { checkClear(dt); }, 1.0f, 0.5f);
    dm->setInGameWaveNum(m_nRoomIndex);
}

// ------------------------------------------------------------------------------------ records and teardown

void C_TOWN_FIELD::recordClear() {
    C_DATA_MANAGER* dm = store();
    const int map = dm->getSelectMapNum(), stage = dm->getSelectStageNum();
    const int difficulty = dm->getStageDifficulty(map);
    dm->setStagePlayTime(m_fPlayTime);
    dm->setClearStageTime(map, difficulty, stage - 1, static_cast<int>(m_fPlayTime));
    dm->setClearStageCombo(map, difficulty, stage - 1, dm->getComboMax());
    dm->setClearStageStar(map, difficulty, stage - 1, starsFor(m_fPlayTime, dm->getComboMax()));
    dm->setStageClearLatestNum(map, stage);
}

void C_TOWN_FIELD::gameOver() {
    C_DATA_MANAGER* dm = store();
    // The store's UI layer is cleared only if it is this field's, so a layer set by another scene
    // stays in place.
    if (dm->getUILayer() == m_pUILayer) dm->setUILayer(nullptr);
    // The ticks go before any unit does, since they reach the hero, the monsters and the lobby
    // units that are deleted below.
    for (const char* key : {"updateJump", "updateJump2", "updateDash", "update2", "update1", "updateJoystick",
                            "deleteDeadUnit", "checkMonCount", "checkFailed", "checkClear", "autoPotion", "autoSkill"})
        unschedule(key);
    m_camera.stopKeeping();
    m_bBattle = false;
    m_bStarted = false;
    for (C_UNIT_HANDLE& h : m_pNpcs) h.reset();
    C_UNITMGR* units = C_UNITMGR::init();
    // The battle hero belongs to the lobby list, so the battle lets go of it before that list is
    // deleted.
    units->setBattleHero(nullptr);
    C_BATTLE_REGISTRIES::deleteAll();
    units->deleteAllLobby();
    C_JSON_MGR::init()->saveAndKeep();
    dm->setGoldSprite(nullptr);
    dm->setDiaSprite(nullptr);
    dm->setEnhanceRollSprite(nullptr);
    dm->setSoulStoneSprite(nullptr);
}
