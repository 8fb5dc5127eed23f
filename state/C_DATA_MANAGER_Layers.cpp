// The scene-layer registry's hub restore and the small saved run-state settings.
#include <algorithm>

#include "core/C_JSON_MGR.h"
#include "engine/core/Node.h"
#include "state/C_DATA_MANAGER.h"

C_HUB_SCENE* C_DATA_MANAGER::getHub() const { return dynamic_cast<C_HUB_SCENE*>(m_pMainSceneLayer.get()); }

void C_DATA_MANAGER::restoreHubLayers() {
    m_pUILayer = m_pLobbyUILayer;
    m_pSkill2Layer = m_pLobbyUILayer;
    m_pInGameCharacterLayer = m_pLobbyCharacterLayer;
    // The battle's front layer and parallax node go back to the lobby's too: a town the hub
    // carries fights on its street after the battle, and lays its drops on that front layer.
    m_pInGameBgLayer = m_pLobbyBgLayer;
    m_pInGameParallaxNode = m_pLobbyParallaxNode;
    if (C_HUB_SCENE* hub = getHub()) {
        hub->setStat();
        hub->resetLayer();
    }
}

void C_DATA_MANAGER::setSwingGagePoint(float v) { m_fSwingGagePoint = std::clamp(v, 0.0f, 3.0f); }

void C_DATA_MANAGER::setIsStopMotion(bool b) {
    m_bIsStopMotion = b;
    jSetBool("stop_motion", b, false);
}
void C_DATA_MANAGER::setSwingModeOn(bool b) {
    m_bSwingMode = b;
    jSetBool("swing_mode", b, false);
}
void C_DATA_MANAGER::setIsReview(bool b) {
    m_bIsReview = b;
    jSetBool("is_review", b, true);
}
void C_DATA_MANAGER::saveIsReview() { jSetBool("is_review", m_bIsReview, true); }

// Volumes live only in the save store: every read asks it.
void C_DATA_MANAGER::setEffectVolum(float v) { jSetDouble("effect_volum", v, false); }
void C_DATA_MANAGER::setBgVolum(float v) { jSetDouble("bg_volum", v, false); }
float C_DATA_MANAGER::getEffectVolum() const { return static_cast<float>(jDouble("effect_volum")); }
float C_DATA_MANAGER::getBgVolum() const { return static_cast<float>(jDouble("bg_volum")); }
