#include "battle/units/C_BATTLE_ASIDE.h"

#include <initializer_list>
#include <unordered_set>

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
#include "battle/units/C_WORLDBOSS_SKILLMGR.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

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
    // Whether each kind of entry is drawn under the root.
    bool holds(C_SKILL* s) const { return holdsEffect(s) || holdsAny({s->getSprite1()}); }
    bool holds(C_MON_SKILL* s) const { return holdsEffect(s) || holdsAny({s->getArmature(), s->getAlertSkeleton()}); }
    bool holds(C_RAID_SKILL* s) const { return holdsEffect(s); }
    bool holds(C_WORLDBOSS_SKILL* s) const { return holdsEffect(s); }
    bool holds(C_BULLET* b) const { return holdsAny({b, b->getSprite(), b->getSkeletonAnimation()}); }
    bool holds(C_GOODS* g) const { return holdsAny({g, g->getSprite(), g->getSkeleton()}); }
    bool holds(C_UNIT* u) const {
        return holdsAny(
            {u, u->getSprite(), u->getSkeleton(), u->getArrowSprite(), u->getArrowSkeleton(), u->getBgLayer()});
    }

private:
    void add(const eng::Node* n) {
        m_nodes.insert(n);
        for (const eng::Node* c : n->getChildren()) add(c);
    }
    std::unordered_set<const eng::Node*> m_nodes;
};

// The entries of `list` drawn under the tree, gathered first: taking one out changes the list.
template <class T>
std::vector<T*> entriesUnder(const std::vector<T*>& list, const Tree& tree) {
    std::vector<T*> found;
    for (T* e : list)
        if (e && tree.holds(e)) found.push_back(e);
    return found;
}

// The four skill-effect registries share their frame (C_EFFECT_REGISTRY): one road for each step.
template <class Registry, class T, class Share>
void takeEffects(const Tree& tree, Share& share) {
    Registry* registry = Registry::getInstance();
    if (!registry) return;
    for (T* e : entriesUnder(registry->getSkills(), tree))
        if (registry->takeOutSkill(e)) share.entries.push_back(e);
    if (eng::Node* shake = registry->getShakeLayer(); shake && tree.holdsAny({shake})) {
        share.hasShake = true;
        share.shake = shake;
        registry->setShakeLayer(nullptr);
    }
}

// A share back in its registry; `end` ends each entry there at once, as the registry ends its
// own, and drops the setting the share held (it belongs to a scene that goes).
template <class Registry, class Share>
void handBackEffects(Share& share, bool end) {
    if (!share.empty()) {
        Registry* registry = Registry::init();
        for (auto* e : share.entries) {
            registry->appendSkill(e);
            if (end) registry->deleteSkill(e);
        }
        if (share.hasShake && !end) registry->setShakeLayer(share.shake.get());
    }
    share = Share();
}

// The same for the projectiles and pickups, through their registry's own append and end.
template <class T, class Append, class End>
void handBackEntries(std::vector<T*>& held, bool end, Append append, End finish) {
    for (T* e : held) {
        append(e);
        if (end) finish(e);
    }
    held.clear();
}

}  // namespace

void C_BATTLE_ASIDE::takeUnder(const eng::Node* root) {
    if (!root) return;
    const Tree tree(root);
    takeEffects<C_SKILLMGR, C_SKILL>(tree, m_skills);
    takeEffects<C_MON_SKILLMGR, C_MON_SKILL>(tree, m_monSkills);
    takeEffects<C_RAID_SKILLMGR, C_RAID_SKILL>(tree, m_raidSkills);
    takeEffects<C_WORLDBOSS_SKILLMGR, C_WORLDBOSS_SKILL>(tree, m_worldBossSkills);
    if (C_BULLETMGR* bullets = C_BULLETMGR::getInstance())
        for (C_BULLET* b : entriesUnder(bullets->getBullets(), tree))
            if (bullets->takeOutBullet(b)) m_bullets.push_back(b);
    if (C_GOODS_MGR* goods = C_GOODS_MGR::getInstance())
        for (C_GOODS* g : entriesUnder(goods->getGoods(), tree))
            if (goods->takeOutGoods(g)) m_goods.push_back(g);
    if (C_UNITMGR* units = C_UNITMGR::getInstance())
        units->takeOut([&tree](C_UNIT* u) { return tree.holds(u); }, tree.holdsAny({units->getField().layer()}),
                       m_units);
}

void C_BATTLE_ASIDE::putBack() { handBack(false); }

void C_BATTLE_ASIDE::deleteAll() { handBack(true); }

void C_BATTLE_ASIDE::handBack(bool end) {
    handBackEffects<C_SKILLMGR>(m_skills, end);
    handBackEffects<C_MON_SKILLMGR>(m_monSkills, end);
    handBackEffects<C_RAID_SKILLMGR>(m_raidSkills, end);
    handBackEffects<C_WORLDBOSS_SKILLMGR>(m_worldBossSkills, end);
    handBackEntries(
        m_bullets, end, [](C_BULLET* b) { C_BULLETMGR::init()->appendBullet(b); },
        [](C_BULLET* b) { C_BULLETMGR::init()->deleteBullet(b); });
    handBackEntries(
        m_goods, end, [](C_GOODS* g) { C_GOODS_MGR::init()->appendGoods(g); },
        [](C_GOODS* g) { C_GOODS_MGR::init()->deleteGoods(g); });
    if (m_units.empty()) return;
    std::unordered_set<C_UNIT*> gone;
    if (end) {
        gone.insert(m_units.battle.begin(), m_units.battle.end());
        gone.insert(m_units.lobby.begin(), m_units.lobby.end());
        // The hero and field it held were the going scene's.
        m_units.hasBattleHero = m_units.hasField = false;
    }
    C_UNITMGR* units = C_UNITMGR::init();
    units->putBack(m_units);
    // Each torn down as its own list tears down its units.
    if (!gone.empty()) units->deleteUnits([&gone](C_UNIT* u) { return gone.count(u) > 0; });
}

bool C_BATTLE_ASIDE::empty() const {
    return m_skills.empty() && m_monSkills.empty() && m_raidSkills.empty() && m_worldBossSkills.empty() &&
           m_bullets.empty() && m_goods.empty() && m_units.empty();
}
