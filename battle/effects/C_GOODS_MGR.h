#pragma once
// The registry of the battle's pickups: coins, item and material boxes, stones and battle
// cards. Each creator builds the kind and calls its set-up (which attaches the visual to the
// current battle's layers) and answers the pickup, or null when no battle layer took it; the
// registry updates them every frame and destroys them when they are collected or when the
// battle ends. Removed entries stay null until deleteAll.
#include <vector>

#include "engine/core/Math.h"

class C_GOODS;
class C_GROCERY;
class C_ITEM;
class C_STONE;

class C_GOODS_MGR {
public:
    static C_GOODS_MGR* init();
    static C_GOODS_MGR* getInstance() { return m_pGoodsMgr; }
    static void release();

    // A coin worth `value` gold dropped from pos (kind is not used).
    C_GOODS* createGoods(int kind, int value, eng::Vec2 pos);
    // The box of an item the dropper already added to the battle's gains.
    C_GOODS* createGoods(C_ITEM* item, eng::Vec2 pos);
    C_GOODS* createUpgradeStone(int count, eng::Vec2 pos);
    C_GOODS* createManaStone(int count, eng::Vec2 pos);
    C_GOODS* createGoods(C_GROCERY* grocery, eng::Vec2 pos);
    // A battle card lying at pos.
    C_GOODS* createGoods(eng::Vec2 pos);
    // Nothing calls these two.
    C_GOODS* createGoods(C_STONE* stone, eng::Vec2 pos);
    C_GOODS* createGoods();
    // Takes a pickup built elsewhere (the creators use it; tests hand in stand-ins).
    void appendGoods(C_GOODS* goods);
    // Lets go of one pickup without destroying it (a covered scene's, held aside until it is shown
    // again); false when it is not listed.
    bool takeOutGoods(C_GOODS* goods);

    int update1(float dt);
    void deleteGoods(C_GOODS* goods);
    void deleteAll();
    void stopAllAction();
    void deleteOverGoods() {}

    const std::vector<C_GOODS*>& getGoods() const { return m_goods; }

private:
    C_GOODS_MGR() = default;
    static C_GOODS_MGR* m_pGoodsMgr;
    std::vector<C_GOODS*> m_goods;
};
