#include "screens/maps/PopupDarkStage.h"

#include "engine/core/Director.h"
#include "scenes/battle/TEST_SCENE.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"

const PopupAreaMap::Settings PopupDarkStage::kSettings = {
    0, 12, 1, "bg/map_01/12_background_%02d.jpg", 2.5f, nullptr,
    true, false, false, true, false, false, false, 120, 1, false, 15, 0, 50};

PopupDarkStage* PopupDarkStage::create() { return eng::createWithInit<PopupDarkStage>(); }

bool PopupDarkStage::onInit() {
    PopupAreaMap::onInit();
    setName("PopupDarkStage");
    return true;
}

// The battle flag makes the first tick run the recharge.
void PopupDarkStage::beforeBuild() { C_STAGE_PARTS::store()->setIsBattle1(true); }

void PopupDarkStage::checkChargeTime() { C_STAGE_PARTS::rechargeEnergy(getChargeInterval(), true); }

void PopupDarkStage::setKingdomViews(const std::array<eng::ui::ScrollView*, C_KINGDOM_MAPS::kMaps>& views) {
    m_views = views;
}

void PopupDarkStage::buildKingdomMap(int m) {
    m_kingdom.build(m, m_views[m], [this](int n) { enterKingdomStage(n); });
}

void PopupDarkStage::enterKingdomStage(int n) {
    C_STAGE_PARTS::store()->setSelectKnigdomStageNum(n);
    m_bKingdomEntry = true;
    openEntry();
}

void PopupDarkStage::enterStage(int d, int s) {
    m_bKingdomEntry = false;
    PopupAreaMap::enterStage(d, s);
}

void PopupDarkStage::startStage() {
    // A kingdom stage plays in the kingdom battle, which plays the stored kingdom stage; the
    // story battle would play the story stage chosen elsewhere.
    if (m_bKingdomEntry) {
        C_STAGE_PARTS::pushKingdomBattle();
        return;
    }
    eng::Director::getInstance()->pushSceneWithFade(TEST_SCENE::scene(), 1.0f, eng::Color3B::BLACK);
}
