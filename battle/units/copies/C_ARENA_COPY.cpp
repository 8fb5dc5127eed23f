/*
 * Turns the arena fighter into a summoned double by overriding its look, its reactions and the
 * source of its statistics. The kind decides the side, the drawing order, the visible bar and the
 * direction of pushes. Set-up runs through C_ARENA_FIGHTER::setUnit, which calls the loadStats and
 * look of the concrete class, and only then is the result darkened and stripped here. Death goes
 * through the smoke step, so a double neither slows the battle nor ends other copies.
 */
#include "battle/units/copies/C_ARENA_COPY.h"

#include <algorithm>
#include <climits>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Opponents' doubles get the highest drawing order and the other kinds one less, so an opponent is
// drawn in front where they overlap.
C_ARENA_FIGHTER::Traits copyTraits(C_ARENA_COPY::Kind kind, int type) {
    C_ARENA_FIGHTER::Traits t;
    t.opponent = kind != C_ARENA_COPY::PLAYER_SIDE;
    t.guildLabel = false;
    t.meleeFloor = kind == C_ARENA_COPY::RAID ? 0.05 : 0.1;
    t.copyType = -1;  // a copy ends nobody
    t.z = kind == C_ARENA_COPY::OPPONENT ? 2147483647 : 2147483646;
    (void)type;
    return t;
}
}  // namespace

C_ARENA_COPY::C_ARENA_COPY(Kind kind, int type) : C_ARENA_FIGHTER(copyTraits(kind, type)), m_eKind(kind) {}

void C_ARENA_COPY::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 to, int unitNumber, int level, int third,
                          int typeCode, int fifth, eng::Rect hitBox, float walk, float run, bool ranged, float f3,
                          float f4) {
    // The base call comes first because it creates the sprite, skeleton, name and bar that the
    // lines below change.
    C_ARENA_FIGHTER::setUnit(layer, pos, to, unitNumber, level, third, typeCode, fifth, hitBox, walk, run, ranged, f3,
                             f4);
    // The base set this to true for every fighter; the player's own double takes it back.
    m_isBoss = m_eKind != PLAYER_SIDE;
    m_nLevel = 0;
    // A silhouette: black, no name; only raid boss 2's double shows its bar.
    if (m_pSkeleton) m_pSkeleton->setColor(eng::Color3B(0, 0, 0));
    if (eng::Node* name = m_pSprite->getChildByName("name")) name->removeFromParent();
    const bool bar = m_eKind == RAID;
    if (eng::Node* frame = m_pSprite->getChildByName("hp_frame")) frame->setVisible(bar);
    if (m_pHpBar) m_pHpBar->setVisible(bar);
    if (m_eKind == OPPONENT && m_pHpBar) {
        // The level label the copies never fill: "Lv.0".
        eng::Label* lv = eng::Label::createWithBMFont("fonts/font.fnt", "Lv.0");
        const eng::Size g = m_pHpBar->getContentSize();
        lv->setPosition(g.width / 2 - 16, g.height + 3);
        lv->setScale(0.75f);
        lv->setName("level");
        m_pHpBar->addChild(lv);
    }
}

// Unlike the fighter's version this does not look at the current target; the run state does that
// through chaseTarget.
bool C_ARENA_COPY::updateIdleState(float dt) {
    // A copy never rests: back to its post at once.
    setRun(m_moveTarget);
    setOriginalColor();
    return C_UNIT::updateIdleState(dt);
}

bool C_ARENA_COPY::setSkillAttack(eng::Node*, int, float, int) {
    return C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK);
}

// Passes false, so m_isStun stays down, where the plain fighter raises it.
bool C_ARENA_COPY::setStun() {
    return enterStun(false);
}

bool C_ARENA_COPY::setDie() {
    return vanishInSmoke(nullptr);
}

bool C_ARENA_COPY::setDead() {
    // The tower double answers false to restoresSpeed and so leaves the time scale alone.
    return enterDead(restoresSpeed());
}

// Types 4 and 10 stun, with no push for opponents' doubles. The others take their distance from
// the table, and a type missing from it, such as 3, does nothing.
void C_ARENA_COPY::knockBack(int type, float) {
    const float x = m_pSprite->getPositionX();
    if (type == 4 || type == 10) {
        m_fStateTime[C_UNITSTATE::STUN] = 3.0f;
        stunPush(m_eKind == OPPONENT ? 0.0f : 10.0f);
        return;
    }
    // The distance of each push by kind: the player's double left, raid boss 2's right (both while
    // right of x = 50), the opponents' doubles right while inside the window.
    struct Push {
        int type;
        float player, raid, opponent;
        bool guarded;
    };
    static const Push kPushes[] = {{0, -10, 10, 25, true},  {1, -5, 5, 5, false},    {2, -10, 10, 50, true},
                                   {5, 0, 0, 0, false},      {12, 0, 0, 0, false},   {14, 0, 0, 0, false},
                                   {7, -30, 30, 50, true},   {8, -50, 50, 100, true}, {11, -10, 10, 5, false},
                                   {13, -50, 50, 50, true},  {15, -50, 50, 50, true}};
    for (const Push& p : kPushes) {
        if (p.type != type) continue;
        const float d = m_eKind == PLAYER_SIDE ? p.player : m_eKind == RAID ? p.raid : p.opponent;
        // The window's edges on the field as it has slid.
        const C_UNITMGR* units = C_UNITMGR::init();
        // Only the starting position is tested, so a push may end past the edge. On a field that
        // has not slid, a player's double at x = 60 hit by type 8 still goes to 10.
        const bool room = m_eKind == OPPONENT ? x < units->fieldX(m_winSize.width) : x > units->fieldX(50);
        // A guarded push without room aims at the present x; an unguarded one, such as type 1,
        // always moves its distance.
        pushTo(p.guarded && !room ? x : x + d, type == 1 || type == 11 ? 0.1f : 0.2f);
        return;
    }
}

// --- Where each double's stats come from

void C_HERO_PVP_COPY::loadStats() {
    // Must come first: the lines below derive from the loaded HP and MP. With 5000 HP the double
    // regains 100 per tick.
    loadPlayerStats();
    m_dHpBase = m_dHp;
    m_fHpRevival = m_fHpRevivalBase = static_cast<float>(m_dHp * 0.02);
    m_fMpRevival = static_cast<float>(m_dMp * 0.02);
    for (int i = 0; i < 16; ++i) m_fSkillCoolTime[i] = 0;
}

void C_MON_HERO_COPY::loadStats() {
    loadPlayerStats();
    m_fDef -= 25;
    // The base follows the lowered defence, or the end of a defence buff would give the 25 back.
    m_fDefBase = m_fDef;
    m_fPen += 25;
    m_fHpRevival = m_fHpRevivalBase = static_cast<float>(m_dHp * 0.02);
    m_fMpRevival = static_cast<float>(m_dMp * 0.02);
}

void C_MIRROR_HERO_COPY::loadStats() { loadPlayerStats(); }

void C_PVP_INFINITY_USER_COPY::loadStats() {
    m_copy = readCopy();
    // Anything but an object, such as the null value returned without a server manager, becomes an
    // empty object. The copy is kept in m_copy because look() reads it later in the same set-up.
    if (!m_copy.isObject()) m_copy = Json::Value(Json::objectValue);
    loadCopyStats(m_copy);
    for (int k = 0; k < 3; ++k) m_nSlotSkill[k] = -1;
}

// The ranked double overrides just this method and shares the rest of the loading.
Json::Value C_PVP_INFINITY_USER_COPY::readCopy() const {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    return server ? server->getJsonPvpInfinityCopy() : Json::Value();
}

Json::Value C_PVP_USER_COPY::readCopy() const {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    return server ? server->getJsonPvpCopy() : Json::Value();
}

void C_MON_TOWER_HERO_COPY::loadStats() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Without the data manager each cell reads as 0.
    auto cell = [&](int c) { return dm ? dm->getXmlGameDouble("tower_hero", row(), c) : 0.0; };
    m_dHp = m_dMaxHp = m_dHpBase = cell(16);
    m_dMp = m_dMaxMp = cell(17);
    m_dAtkSmall = m_dAtkSmallBase = cell(18);
    m_dAtkLarge = m_dAtkLargeBase = cell(19);
    m_dAtkMagic = m_dAtkMagicBase = cell(20);
    m_fDef = m_fDefBase = static_cast<float>(cell(21));
    m_fDefMagic = static_cast<float>(cell(22));
    m_fAcc = m_fAccBase = static_cast<float>(cell(23));
    m_fDod = static_cast<float>(cell(24));
    m_fCrt = m_fCrtBase = static_cast<float>(cell(25));
    m_fCrtDmg = static_cast<float>(cell(26));
    m_fPen = static_cast<float>(cell(27));
    m_fDie = static_cast<float>(cell(28));
    m_fDieDef = static_cast<float>(cell(29));
    m_fCrtDef = static_cast<float>(cell(30));
    m_fCrtDmgDef = static_cast<float>(cell(31));
    // Comes after HP and MP are set, since setRegeneration takes its shares from them.
    setRegeneration(cell(32), cell(33));
    for (int k = 0; k < 3; ++k) m_nSlotSkill[k] = -1;
}

C_ARENA_FIGHTER::Look C_MON_TOWER_HERO_COPY::look() const {
    Look l;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    l.paidTable = dm && dm->getXmlGameInt("tower_hero", row(), 14) != 0;
    // The cell counts costumes from 0 and the costume tables from row 1, so a cell of 0 means row
    // 1.
    l.costumeRow = (dm ? dm->getXmlGameInt("tower_hero", row(), 15) : 0) + 1;
    return l;
}
