#include "scenes/lobby/LOBBY_SCENE_01.h"

#include "engine/core/Director.h"

eng::Scene* LOBBY_SCENE_01::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = eng::createWithInit<LOBBY_SCENE_01>()) s->addChild(layer);
    return s;
}

bool LOBBY_SCENE_01::init() {
    if (!eng::Layer::init()) return false;
    setName("LOBBY_SCENE_01");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->initDataAll();

    m_pBgLayer = eng::Layer::create();
    m_pLobbyBgLayer = eng::Layer::create();
    m_pParallax = eng::Node::create();
    m_pCharacterLayer = eng::Layer::create();
    m_pUILayer = eng::Layer::create();
    addChild(m_pBgLayer, 0);
    addChild(m_pLobbyBgLayer, 1);
    m_pLobbyBgLayer->addChild(m_pParallax);
    addChild(m_pCharacterLayer, 2);
    addChild(m_pUILayer, 3);

    dm->setMainSceneLayer(this);
    dm->setBgLayer(m_pBgLayer);
    dm->setLobbyBgLayer(m_pLobbyBgLayer);
    dm->setLobbyUILayer(m_pUILayer);
    dm->setLobbyCharacterLayer(m_pCharacterLayer);
    dm->setLobbyParallaxNode(m_pParallax);
    dm->setGameSceneLayer(this);
    dm->setUILayer(m_pUILayer);
    dm->setSkill2Layer(m_pUILayer);
    dm->setInGameBgLayer(m_pLobbyBgLayer);
    dm->setInGameCharacterLayer(m_pCharacterLayer);
    dm->setInGameParallaxNode(m_pParallax);
    dm->initAd();
    dm->setGamePlayScene(1);
    dm->setNowPosition(0);

    schedule([this](float dt) { tickOneSecond(dt); }, "lobby_clock", 1.0f);
    return true;
}

void LOBBY_SCENE_01::tickOneSecond(float dt) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    dm->updatePlayTime(dt);
    dm->updateServerTime(dt);
}

void LOBBY_SCENE_01::resetLayer() {
    // The hero-skill and monster-skill registries take this layer for their screen shake once
    // they exist.
}

void LOBBY_SCENE_01::showPotionEnded(const char* textKey) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    dm->setSimplePopup(m_pUILayer, eng::Vec2(win.width / 2, win.height / 2), 200, 40, dm->getTextData(textKey), 1.5f,
                       dm->getFontSize()[3], 0.0f);
}

void LOBBY_SCENE_01::setVipTimeCheck() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm->getIsServerConnect() || dm->getServerTime() == 0) return;
    if (dm->getIsVip() && dm->getVipTime() <= dm->getServerTime()) {
        dm->setIsVip(false);
        dm->saveIsVip(true);
        showPotionEnded("TEXT_LOBBY_VIP_POTION_END");
    }
}

void LOBBY_SCENE_01::setExpTimeCheck() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm->getIsServerConnect() || dm->getServerTime() == 0) return;
    if (dm->getIsExp() && dm->getExpTime() <= dm->getServerTime()) {
        dm->setIsExp(false);
        dm->saveIsExp(true);
        showPotionEnded("TEXT_LOBBY_EXP_POTION_END");
    }
}
