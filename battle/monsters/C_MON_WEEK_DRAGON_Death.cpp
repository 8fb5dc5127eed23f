// C_MON_WEEK_DRAGON: the death, which takes the minions with it, rains fifty coins, drops the
// item box, the week's material and the stones into the battle's gains and slows the battle.
#include <memory>

#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Every drop but the coins lies 100 px behind and 30 px above the dragon's feet.
eng::Vec2 dropPoint(eng::Sprite* box) { return box->getPosition() + eng::Vec2(-100, 30); }
}  // namespace

// Everything past the state check, drops included, happens only when the change to DIE is
// accepted. The battle is slowed at the end and stays so until setDead restores the speed, so the
// two belong together.
bool C_MON_WEEK_DRAGON::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    if (m_pStunEffect) m_pStunEffect->setVisible(false);
    flash();
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    m_isDie = true;
    if (m_pSkeleton)
        m_pSkeleton->runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::FadeOut::create(0.2f)));
    releaseTarget();
    // By now the state is DIE and m_isDie is set, so this unit already counts as dead while the
    // others are dealt with.
    C_UNITMGR::init()->setMonAllDie();
    // The test also guards the division below. With 5000 gold and 50 coins, each coin carries 100.
    if (m_dCoinCount > 0) {
        const int each = C_BLOW_ROLLS::whole(m_dGold / m_dCoinCount);
        const eng::Vec2 p = m_pSprite->getPosition() + eng::Vec2(-100, 0);
        for (int i = 0; i < C_BLOW_ROLLS::whole(m_dCoinCount); ++i) C_GOODS_MGR::init()->createGoods(0, each, p);
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm && dm->getGameMode() == 2) {
        createItem();
        createGrocery();
        createUpgradeStone();
        createManaStone();
    }
    if (dm) {
        C_STONE_MGR* runes = C_STONE_MGR::getInstance();
        const double option = runes ? runes->getEquipmentOptionStatPoint(25) : 0;
        // The option is a percentage: with 200 in the stage cell and an option of 15, the
        // experience is 230. Without the stone manager the bonus is 0.
        dm->setInGameExp(stageCell(40) * (1 + option * 0.01));
    }
    C_MONSTER_LOOT::slowDown(m_isBoss);
    return true;
}

bool C_MON_WEEK_DRAGON::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setDeadMonEa(1);
    changeState(C_UNITSTATE::DEAD);
    C_MONSTER_LOOT::restoreSpeed();
    return true;
}

void C_MON_WEEK_DRAGON::createItem() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    if (!dm || !items) return;
    const int hero = dm->getCharacterType();
    // Items already gained in this battle count towards the limit: with 95 stored, 5 gained and
    // room for 100, nothing drops. The farming flag below is set only once an item has been made.
    if (items->getItemCountMax() + items->getInGameItemCountMax() >= dm->getInventoryMax(hero)) return;
    C_ITEM* item = items->createBossWeekItem(hero, 0, 0, m_nLevel, false);
    if (!item) return;
    C_GOODS_MGR::init()->createGoods(item, dropPoint(m_pSprite));
    dm->setIsEquipmentFarming(true);
}

void C_MON_WEEK_DRAGON::createGrocery() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    // The record is destroyed when this method returns, so a pointer to it kept beyond the
    // createGoods call would dangle.
    std::unique_ptr<C_GROCERY> record(C_GROCERY::create());
    // Weeks 0 to 4 give the types 13 to 17.
    record->eGroceryType = week() + 13;
    record->nGroceryCount = C_BLOW_ROLLS::whole(stageCell(44));
    dm->setInGameGrocery(record->eGroceryType, record->nGroceryCount);
    C_GOODS_MGR::init()->createGoods(record.get(), dropPoint(m_pSprite));
    dm->setIsGroceryFarming(true);
}

void C_MON_WEEK_DRAGON::createUpgradeStone() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    const int n = C_BLOW_ROLLS::whole(stageCell(42));
    // The gain is booked apart from the stones shown on the field, and both use the same n so that
    // they agree. createManaStone does likewise with its own cell.
    dm->addInGameEnhanceRoll(n);
    C_GOODS_MGR::init()->createUpgradeStone(n, dropPoint(m_pSprite));
}

void C_MON_WEEK_DRAGON::createManaStone() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    const int n = C_BLOW_ROLLS::whole(stageCell(43));
    dm->addInGameManaStone(n);
    C_GOODS_MGR::init()->createManaStone(n, dropPoint(m_pSprite));
}
