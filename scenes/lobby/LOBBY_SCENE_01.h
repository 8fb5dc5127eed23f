#pragma once
// The live hub. It registers its layers with the game-state store, ticks the store's clocks
// once a second and answers the store's refresh requests after rewards and battles.
#include "engine/core/Scene.h"
#include "state/C_DATA_MANAGER.h"

class LOBBY_SCENE_01 : public eng::Layer, public C_HUB_SCENE {
public:
    static eng::Scene* scene();
    bool init() override;

    // Redraw after rewards or a battle (nothing to redraw in this hub yet).
    void setStat() override {}
    // The skill registries shake the hub's own layer again.
    void resetLayer() override;
    // Tell the player when a running VIP or experience potion has run out.
    void setVipTimeCheck() override;
    void setExpTimeCheck() override;

    eng::Layer* getLobbyUILayer() const { return m_pUILayer; }
    eng::Layer* getLobbyCharacterLayer() const { return m_pCharacterLayer; }

private:
    void tickOneSecond(float dt);
    void showPotionEnded(const char* textKey);

    eng::Layer* m_pBgLayer = nullptr;
    eng::Layer* m_pLobbyBgLayer = nullptr;
    eng::Layer* m_pCharacterLayer = nullptr;
    eng::Node* m_pParallax = nullptr;
    eng::Layer* m_pUILayer = nullptr;
};
