#include "battle/effects/C_GOODS_MGR.h"

#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_01.h"
#include "battle/effects/C_GOODS_02.h"
#include "battle/effects/C_GOODS_03.h"
#include "battle/effects/C_GOODS_04.h"
#include "battle/effects/C_GOODS_05.h"
#include "battle/effects/C_GOODS_06.h"
#include "battle/effects/C_GOODS_07.h"
#include "battle/units/C_BATTLE_NODES.h"
#include "battle/units/C_EFFECT_LIST.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY.h"

C_GOODS_MGR* C_GOODS_MGR::m_pGoodsMgr = nullptr;

C_GOODS_MGR* C_GOODS_MGR::init() {
    if (!m_pGoodsMgr) m_pGoodsMgr = new C_GOODS_MGR();
    return m_pGoodsMgr;
}

void C_GOODS_MGR::release() {
    if (!m_pGoodsMgr) return;
    // Pickups still listed go with the registry. Their visuals belong to the battle's layers,
    // which may be gone by now, so only the pickups themselves are let go.
    for (C_GOODS* g : m_pGoodsMgr->m_goods) {
        if (!g) continue;
        g->stopAllActions();
        g->unscheduleAllCallbacks();
        g->release();
    }
    delete m_pGoodsMgr;
    m_pGoodsMgr = nullptr;
}

namespace {
// Lists a pickup its set-up laid on the field. One that found no field layer (the store names
// none: the battle that named it has gone, and the hub it left lays no street of its own) holds
// a drawing nothing keeps, freed at the frame's end: no such pickup is made.
C_GOODS* listOnField(C_GOODS_MGR* mgr, C_GOODS* goods) {
    for (eng::Node* n : {static_cast<eng::Node*>(goods->getSprite()), static_cast<eng::Node*>(goods->getSkeleton())})
        if (n && n->getParent()) {
            mgr->appendGoods(goods);
            return goods;
        }
    for (eng::Node* n : {static_cast<eng::Node*>(goods->getSprite()), static_cast<eng::Node*>(goods->getSkeleton())})
        C_BATTLE_NODES::detach(n, true, true);
    C_BATTLE_NODES::retire(goods);
    return nullptr;
}

// Constructs the kind, runs its set-up and lists it.
template <class Kind, class Setup>
C_GOODS* make(C_GOODS_MGR* mgr, Setup setup) {
    auto* goods = new Kind();
    setup(goods);
    return listOnField(mgr, goods);
}
}  // namespace

C_GOODS* C_GOODS_MGR::createGoods(int kind, int value, eng::Vec2 pos) {
    return make<C_GOODS_01>(this, [&](C_GOODS* g) { g->setGoods(kind, value, pos); });
}

C_GOODS* C_GOODS_MGR::createGoods(C_ITEM* item, eng::Vec2 pos) {
    return make<C_GOODS_02>(this, [&](C_GOODS* g) { g->setItem(item, pos); });
}

C_GOODS* C_GOODS_MGR::createUpgradeStone(int count, eng::Vec2 pos) {
    return make<C_GOODS_03>(this, [&](C_GOODS* g) { g->setUpgradeStone(count, pos); });
}

C_GOODS* C_GOODS_MGR::createManaStone(int count, eng::Vec2 pos) {
    return make<C_GOODS_07>(this, [&](C_GOODS* g) { g->setManaStone(count, pos); });
}

C_GOODS* C_GOODS_MGR::createGoods(C_GROCERY* grocery, eng::Vec2 pos) {
    return make<C_GOODS_05>(this, [&](C_GOODS* g) {
        g->setGrocery(grocery ? grocery->eGroceryType : 0, grocery ? static_cast<double>(grocery->nGroceryCount) : 0.0,
                      pos);
    });
}

C_GOODS* C_GOODS_MGR::createGoods(eng::Vec2 pos) {
    return make<C_GOODS_06>(this, [&](C_GOODS* g) { g->setCard(pos); });
}

C_GOODS* C_GOODS_MGR::createGoods(C_STONE* stone, eng::Vec2 pos) {
    return make<C_GOODS_04>(this, [&](C_GOODS* g) { g->setStone(stone, pos); });
}

C_GOODS* C_GOODS_MGR::createGoods() {
    auto* goods = new C_GOODS();
    goods->setGoods(0, 0, eng::Vec2(0, 0));
    return listOnField(this, goods);
}

void C_GOODS_MGR::appendGoods(C_GOODS* goods) {
    if (goods) m_goods.push_back(goods);
}

bool C_GOODS_MGR::takeOutGoods(C_GOODS* goods) { return takeOutEntry(m_goods, goods); }

int C_GOODS_MGR::update1(float dt) {
    for (size_t i = 0; i < m_goods.size(); ++i)
        if (C_GOODS* g = m_goods[i]) g->update1(dt);
    return 1;
}

void C_GOODS_MGR::deleteGoods(C_GOODS* goods) {
    if (!goods) return;
    for (C_GOODS*& entry : m_goods) {
        if (entry != goods) continue;
        entry = nullptr;
        // The skeleton goes with the sprite: left on its layer, every collected coin would keep
        // one stopped node there until the scene ends.
        C_BATTLE_NODES::detach(goods->getSprite(), true, false);
        C_BATTLE_NODES::detach(goods->getSkeleton(), true, false);
        C_BATTLE_NODES::detach(goods, false, false);
        C_BATTLE_NODES::retire(goods);
        return;
    }
}

void C_GOODS_MGR::deleteAll() {
    std::vector<C_GOODS*> goods;
    goods.swap(m_goods);
    for (C_GOODS* g : goods) {
        if (!g) continue;
        C_BATTLE_NODES::detach(g->getSprite(), true, false);
        C_BATTLE_NODES::detach(g->getSkeleton(), true, false);
        C_BATTLE_NODES::detach(g, false, false);
        C_BATTLE_NODES::retire(g);
    }
}

void C_GOODS_MGR::stopAllAction() {
    for (C_GOODS* g : m_goods) {
        if (!g || !g->getSprite()) continue;
        g->getSprite()->setVisible(false);
        g->getSprite()->stopAllActions();
    }
}
