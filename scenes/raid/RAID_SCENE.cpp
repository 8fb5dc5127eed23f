#include "scenes/raid/RAID_SCENE.h"

#include <algorithm>

#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "engine/core/Log.h"
#include "engine/core/Director.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr float kGround = 260.0f;
// A board row's strip (centred on the row's place), the rows' pitch and the gap kept to panels.
constexpr float kRowHalfW = 47.5f, kRowHalfH = 4.5f, kRowPitch = 9.0f, kGap = 4.0f;
}  // namespace

eng::Scene* RAID_SCENE::scene() {
    eng::Scene* s = eng::Scene::create();
    if (RAID_SCENE* layer = create()) s->addChild(layer);
    return s;
}

RAID_SCENE* RAID_SCENE::create() { return eng::createWithInit<RAID_SCENE>(); }

bool RAID_SCENE::init() {
    resetDamage();
    if (!C_AUTO_BATTLE_SCENE::init()) return false;
    C_DAMAGE_SLOT_MGR::init();
    requestRanking();
    schedule(&RAID_SCENE::setDamage, 1.0f);
    return true;
}

void RAID_SCENE::onExit() {
    if (C_DAMAGE_SLOT_MGR* board = C_DAMAGE_SLOT_MGR::getInstance()) board->deleteAllSlots(this->board());
    // The bosses' effects live on this scene's layers: a fight left without its home road (a
    // bare pop) must not leave them listed for the next raid to stop.
    sparingOthers([] {
        C_RAID_SKILLMGR::init()->deleteAll();
        C_WORLDBOSS_SKILLMGR::init()->deleteAll();
    });
    // The three raid backgrounds are big and no other screen shows them.
    for (int n = 1; n <= 3; ++n) {
        const std::string file = eng::stringFormat("bg/bg_raid_%02d.jpg", n);
        eng::TextureCache::getInstance()->removeTextureForKey(file);
        eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(file);
    }
    C_AUTO_BATTLE_SCENE::onExit();
}

void RAID_SCENE::requestRanking() { C_SERVER_DATA_MANAGER::init()->onPostRankListRaid(this, bossNum() + 1); }

Json::Value RAID_SCENE::rankingReply() const { return C_SERVER_DATA_MANAGER::init()->getJsonRankListRaidCopy(); }

eng::Vec2 RAID_SCENE::boardPlace() const {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Node* panel = m_pUiLayer ? m_pUiLayer->getChildByName("ability_panel") : nullptr;
    const eng::Node* gauges = m_pUiLayer ? m_pUiLayer->getChildByName("gauge_frame") : nullptr;
    if (!panel) return {origin.x + kGap + kRowHalfW, origin.y + 120};
    const eng::Rect p = panel->getBoundingBox();
    const float besideX = p.getMinX() - kGap - kRowHalfW;
    if (besideX - kRowHalfW >= origin.x + kGap) return {besideX, p.getMaxY() - kRowHalfH};
    const float above = gauges ? gauges->getBoundingBox().getMaxY() : p.getMaxY();
    const float rows = static_cast<float>(C_DAMAGE_SLOT_MGR::kRankedRows);
    return {origin.x + kGap + kRowHalfW, above + kGap + rows * kRowPitch + kRowHalfH};
}

void RAID_SCENE::setDamage(float) {
    C_DAMAGE_SLOT_MGR* slots = C_DAMAGE_SLOT_MGR::init();
    slots->setFirstRowAt(boardPlace());
    if (!slots->buildBoard(board(), rankingReply(), rankingMember(), m_pUiLayer, C_DATA_MANAGER::init()->getUserName()))
        return;
    unschedule(&RAID_SCENE::setDamage);
    m_bIsDamageBoard = true;
    schedule(&RAID_SCENE::refreshBoard, 1.0f);
}

void RAID_SCENE::refreshBoard(float) {
    C_DAMAGE_SLOT_MGR* slots = C_DAMAGE_SLOT_MGR::init();
    slots->updateDamage(board());
    slots->sortSlots(board());
    slots->resetPosition(board());
}

int RAID_SCENE::bossNum() const { return C_DATA_MANAGER::init()->getRaidNum(); }

const C_AUTO_BATTLE_SCENE::Row& RAID_SCENE::row() const {
    // update2 at 1.0 s after the start, the boss wave 1.0 s later, both checks every 0.5 s.
    static const Row r = sharedBossRow({"RAID_SCENE", "", 19, 200.0f, "TEXT_POP_RAID_%d", false, false, 4}, 4);
    return r;
}

C_AUTO_BATTLE_SCENE::Row RAID_SCENE::sharedBossRow(Row x, int nowPosition) {
    x.bossAfter = 2.0f;
    x.bossLag = 1.0f;
    x.checkEvery = 0.5f;
    x.music = "sounds/bg_pvp.mp3";
    x.nowPosition = nowPosition;
    x.bossAtStart = true;
    x.scrollingGround = false;
    x.playScene = 0;
    x.clearPopAfter = 2.5f;
    x.failedPopAfter = 1.5f;
    x.pauseTouchable = false;
    x.stunLock = true;
    x.potionCovers = true;
    x.healHoldsPotion = false;
    x.testPlus = false;
    return x;
}

int RAID_SCENE::entriesLeft() const { return C_DATA_MANAGER::init()->getRaidCount(bossNum()); }

void RAID_SCENE::spendEntry() { C_DATA_MANAGER::init()->setRaidCount(bossNum(), 1); }

eng::Scene* RAID_SCENE::freshScene() const { return scene(); }

int RAID_SCENE::bossCode() const { return bossNum() + 19; }

std::string RAID_SCENE::backgroundFile() const { return eng::stringFormat("bg/bg_raid_%02d.jpg", bossNum() + 1); }

void RAID_SCENE::setHero(int) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_UNITMGR* units = C_UNITMGR::init();
    const float w = eng::Director::getInstance()->getWinSize().width;
    C_BATTLE_PARTY::createPets(m_pUnitLayer, 5, m_nPetIndex, m_pPets.data(), 180.0f);
    // An edited save may carry a negative costume: the hero is still made, in costume 0, since
    // every check of the fight reads it.
    const int costume = std::max(0, dm->getCostumeSelectedNum(0));
    m_pHero = units->createHero(m_pUnitLayer, eng::Vec2(-100, kGround), eng::Vec2(w / 2, kGround), costume, 0, 0, 5, 0,
                                eng::Rect(0, 0, 130, 100), 2.5f, 2.5f, false, 0, 0);
    m_pBoss = createBoss();
    for (C_UNIT* u : {m_pHero.get(), m_pBoss.get()})
        if (u) u->setSkillAttack();
}

C_UNIT* RAID_SCENE::createBoss() {
    if (m_pBoss) return m_pBoss.get();
    const float w = eng::Director::getInstance()->getWinSize().width;
    return C_UNITMGR::init()->createMon(m_pUnitLayer, eng::Vec2(w, kGround), eng::Vec2(w / 2, kGround), 0, 0, 0,
                                        bossCode(), 0, eng::Rect(0, 0, bossBoxWidth(), 200), 2.0f, 2.0f, false, 0, 0);
}

void RAID_SCENE::resetDamage() { C_DATA_MANAGER::init()->resetRaidDamage(); }

void RAID_SCENE::fightEnded(bool cleared) {
    if (C_UNIT* winner = cleared ? m_pHero.get() : m_pBoss.get()) winner->setSkillAttack();
    setGroceryPop();
    // The run's total counts each blow as dealt before the boss's defence and critical hits, so
    // a boss brought down may have lost more than the total says: its report then carries the
    // whole HP it had at the start, or the shared boss would stand for everyone. The reward and
    // the board keep the run's own total.
    const double missing = cleared ? std::max(0.0, startHp() - runDamage()) : 0.0;
    addRunDamage(missing);
    reportResult();
    addRunDamage(-missing);
}

double RAID_SCENE::startHp() const {
    const Json::Value hp = C_SERVER_DATA_MANAGER::init()->getJsonRaidCopy()["hp"];
    return hp.isNumeric() ? hp.asDouble() : 0.0;
}

void RAID_SCENE::addRunDamage(double d) { C_DATA_MANAGER::init()->setRaidDamage(d); }

void RAID_SCENE::reportResult() { C_SERVER_DATA_MANAGER::init()->onPostRaidResultUpdate(this); }

double RAID_SCENE::runDamage() const { return C_DATA_MANAGER::init()->getRaidDamage(); }
