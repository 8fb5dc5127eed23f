#include "battle/units/C_BATTLE_REGISTRIES.h"

#include <initializer_list>
#include <type_traits>
#include <unordered_set>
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

// Every node of the tree under a root, read from the root down: an entry's own node pointers are
// only compared with these, never followed, so one left over from an earlier scene is harmless.
class Tree {
public:
    explicit Tree(const eng::Node* root) { add(root); }
    bool holdsAny(std::initializer_list<const eng::Node*> nodes) const {
        for (const eng::Node* n : nodes)
            if (n && m_nodes.count(n)) return true;
        return false;
    }
    bool holdsEffect(C_FIELD_EFFECT* e) const {
        return holdsAny({e, e->getSprite(), e->getSkeleton(), e->getSkeleton1(), e->getBgLayer()});
    }

private:
    void add(const eng::Node* n) {
        m_nodes.insert(n);
        for (const eng::Node* c : n->getChildren()) add(c);
    }
    std::unordered_set<const eng::Node*> m_nodes;
};

// The entries of one list that `match` names, gathered first: a removal may retire an entry,
// so none is read after another went.
template <class List, class Match, class Remove>
void deleteMatching(const List& list, Match match, Remove remove) {
    std::decay_t<List> gone;
    for (auto* e : list)
        if (e && match(e)) gone.push_back(e);
    for (auto* e : gone) remove(e);
}

// The same over an effect registry's skills.
template <class Registry, class Match>
void deleteEffects(Registry* registry, Match match) {
    if (registry) deleteMatching(registry->getSkills(), match, [registry](auto* e) { registry->deleteSkill(e); });
}

}  // namespace

void C_BATTLE_REGISTRIES::deleteUnder(const eng::Node* root) {
    if (!root) return;
    const Tree tree(root);
    deleteEffects(C_SKILLMGR::getInstance(),
                  [&tree](C_SKILL* s) { return tree.holdsEffect(s) || tree.holdsAny({s->getSprite1()}); });
    deleteEffects(C_MON_SKILLMGR::getInstance(), [&tree](C_MON_SKILL* s) {
        return tree.holdsEffect(s) || tree.holdsAny({s->getArmature(), s->getAlertSkeleton()});
    });
    deleteEffects(C_RAID_SKILLMGR::getInstance(), [&tree](C_RAID_SKILL* s) { return tree.holdsEffect(s); });
    deleteEffects(C_WORLDBOSS_SKILLMGR::getInstance(), [&tree](C_WORLDBOSS_SKILL* s) { return tree.holdsEffect(s); });
    if (C_BULLETMGR* bullets = C_BULLETMGR::getInstance())
        deleteMatching(
            bullets->getBullets(),
            [&tree](C_BULLET* b) { return tree.holdsAny({b, b->getSprite(), b->getSkeletonAnimation()}); },
            [bullets](C_BULLET* b) { bullets->deleteBullet(b); });
    if (C_GOODS_MGR* goods = C_GOODS_MGR::getInstance())
        deleteMatching(
            goods->getGoods(), [&tree](C_GOODS* g) { return tree.holdsAny({g, g->getSprite(), g->getSkeleton()}); },
            [goods](C_GOODS* g) { goods->deleteGoods(g); });
    if (C_UNITMGR* units = C_UNITMGR::getInstance())
        units->deleteUnits([&tree](C_UNIT* u) {
            return tree.holdsAny(
                {u, u->getSprite(), u->getSkeleton(), u->getArrowSprite(), u->getArrowSkeleton(), u->getBgLayer()});
        });
}
