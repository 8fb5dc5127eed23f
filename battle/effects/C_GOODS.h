#pragma once
// Base of the pickups a battle drops or lays out: coins, item and material boxes, stones, battle
// cards. Like a projectile, a pickup is never attached itself: its sprite or skeleton lies on a
// battle layer. It pops out in a short drop, drifts towards the hero and is collected when the
// hero touches it. The registry (C_GOODS_MGR) creates, updates and destroys pickups.
//
// For kinds: implement the one set-up operation the creator calls (it builds and attaches the
// visual and starts the drop), update1 (drift and collection; return 0 in the frame it was
// collected) and setEffect (the collection feedback).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng {
class SkeletonNode;
class Sprite;
}  // namespace eng
class C_GROCERY;
class C_ITEM;
class C_STONE;
class C_UNIT;

class C_GOODS : public eng::Node {
public:
    C_GOODS();

    // 1 while the pickup lies, 0 in the frame it was collected.
    virtual int update1(float dt) { return 1; }
    // Set-up operations, one per kind; the base ones do nothing but setGoods.
    virtual void setCard(eng::Vec2 pos) {}
    // The base coin of the parameterless creator: gold (kind 0) or diamond, dropped from pos.
    virtual void setGoods(int kind, int value, eng::Vec2 pos);
    virtual void setItem(C_ITEM* item, eng::Vec2 pos) {}
    virtual void setGrocery(int num, double count, eng::Vec2 pos) {}
    virtual void setManaStone(double count, eng::Vec2 pos) {}
    virtual void setUpgradeStone(double count, eng::Vec2 pos) {}
    virtual void setStone(C_STONE* stone, eng::Vec2 pos) {}
    // The pickup's own flag: the node stays visible whatever it says.
    void setVisible(bool v) override { m_isVisible = v; }
    virtual bool isVisible() { return m_isVisible; }
    virtual int getValue() { return m_nValue; }
    virtual void setSprite(eng::Sprite* sprite) { m_pSprite = sprite; }
    virtual eng::Sprite* getSprite() { return m_pSprite; }
    virtual eng::SkeletonNode* getSkeleton() { return m_pSkeleton; }
    virtual void setAutoGet(bool on) { m_isAutoGet = on; }
    // The collection feedback (burst, sound, toast); the kinds implement it.
    virtual void setEffect() {}

    bool isAutoGet() const { return m_isAutoGet; }
    float getMoveTime() const { return m_fMoveTime; }
    // Where the pickup is now (its sprite, else its skeleton).
    eng::Vec2 getVisualPosition();

protected:
    // The drift towards the hero, per frame (steps grow with the time spent drifting).
    void drift(float dt, eng::Node* visual);
    // The drop of a box or stone: the sprite `frame` at scale `scale`, falling first from above
    // the ground line (y 120), then four shrinking bounces, then the drift.
    void dropBox(const std::string& frame, float scale, eng::Vec2 pos);
    // A box or stone: drifts, and is collected when the hero's box meets a 10-px circle at it.
    int updateBox(float dt);
    // The collection: the drift ends, the feedback plays, the visual stops and hides, and the
    // registry removes the pickup. Always 0 (the frame it was collected).
    int collect();
    // The feedback pieces: the level-up burst at the pickup, and an item toast on the UI layer.
    void burst();
    void toast(const std::string& icon, const std::string& text, const eng::Color3B& colour);
    // The stones' feedback: burst, a white "NAME : COUNT" toast with the stone's icon, the sound.
    void stoneFeedback(const std::string& icon, const std::string& nameKey, int count);

    bool m_isVisible = false;
    bool m_isAutoGet = false;
    float m_fMoveTime = 0;
    int m_nValue = 0;
    eng::Sprite* m_pSprite = nullptr;
    eng::SkeletonNode* m_pSkeleton = nullptr;
    C_UNIT* m_pHitUnit = nullptr;  // found by the last test, this frame only
};
