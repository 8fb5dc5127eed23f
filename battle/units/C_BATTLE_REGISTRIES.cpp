#include "battle/units/C_BATTLE_REGISTRIES.h"

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILL.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/effects/C_RAID_SKILL.h"
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "battle/effects/C_SKILL.h"
#include "battle/effects/C_WORLDBOSS_SKILL.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_BATTLE_REGISTRIES::deleteAll() {
    C_SKILLMGR::init()->deleteAll();
    C_MON_SKILLMGR::init()->deleteAll();
    C_BULLETMGR::init()->deleteAll();
    C_GOODS_MGR::init()->deleteAll();
    C_UNITMGR::init()->deleteAll();
}

namespace {

bool under(const eng::Node* node, const eng::Node* root) {
    for (const eng::Node* n = node; n; n = n->getParent())
        if (n == root) return true;
    return false;
}

bool anyUnder(std::initializer_list<const eng::Node*> nodes, const eng::Node* root) {
    for (const eng::Node* n : nodes)
        if (under(n, root)) return true;
    return false;
}

bool effectUnder(C_FIELD_EFFECT* e, const eng::Node* root) {
    return anyUnder({e, e->getSprite(), e->getSkeleton(), e->getSkeleton1(), e->getBgLayer()}, root);
}

// The entries of one effect registry that `match` names, gathered first: a removal may retire
// an entry, so none is read after another went.
template <class Registry, class Match>
void deleteEffects(Registry* registry, Match match) {
    if (!registry) return;
    std::decay_t<decltype(registry->getSkills())> gone;
    for (auto* e : registry->getSkills())
        if (e && match(e)) gone.push_back(e);
    for (auto* e : gone) registry->deleteSkill(e);
}

}  // namespace

void C_BATTLE_REGISTRIES::deleteUnder(const eng::Node* root) {
    if (!root) return;
    deleteEffects(C_SKILLMGR::getInstance(),
                  [root](C_SKILL* s) { return effectUnder(s, root) || under(s->getSprite1(), root); });
    deleteEffects(C_MON_SKILLMGR::getInstance(), [root](C_MON_SKILL* s) {
        return effectUnder(s, root) || anyUnder({s->getArmature(), s->getAlertSkeleton()}, root);
    });
    deleteEffects(C_RAID_SKILLMGR::getInstance(), [root](C_RAID_SKILL* s) { return effectUnder(s, root); });
    deleteEffects(C_WORLDBOSS_SKILLMGR::getInstance(), [root](C_WORLDBOSS_SKILL* s) { return effectUnder(s, root); });
    if (C_BULLETMGR* bullets = C_BULLETMGR::getInstance()) {
        std::vector<C_BULLET*> gone;
        for (C_BULLET* b : bullets->getBullets())
            if (b && anyUnder({b, b->getSprite(), b->getSkeletonAnimation()}, root)) gone.push_back(b);
        for (C_BULLET* b : gone) bullets->deleteBullet(b);
    }
    if (C_GOODS_MGR* goods = C_GOODS_MGR::getInstance()) {
        std::vector<C_GOODS*> gone;
        for (C_GOODS* g : goods->getGoods())
            if (g && anyUnder({g, g->getSprite(), g->getSkeleton()}, root)) gone.push_back(g);
        for (C_GOODS* g : gone) goods->deleteGoods(g);
    }
    if (C_UNITMGR* units = C_UNITMGR::getInstance())
        units->deleteUnits([root](C_UNIT* u) {
            return anyUnder({u, u->getSprite(), u->getSkeleton(), u->getArrowSprite(), u->getArrowSkeleton(),
                             u->getBgLayer()},
                            root);
        });
}
