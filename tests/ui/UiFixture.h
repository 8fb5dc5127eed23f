#pragma once
// A running scene with the save store, the game-state store and the popup factory, over a fresh
// writable folder; everything is dropped again after the test.
#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Scene.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace ui_test {

class UiFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_SETTINGS::init()->resetOverrides();
        dropAll();
        C_JSON_MGR* j = C_JSON_MGR::init();
        j->readJson(false);
        j->readTimeJson();
        C_DATA_MANAGER::init();
        mgr = C_POPUP_MGR::init();
        scene = runScene();
    }
    void TearDown() override {
        // Popups go with the director; the factory must not outlive the test.
        dropAll();
        C_SETTINGS::init()->resetOverrides();
        EngineFixture::TearDown();
    }
    static void dropAll() {
        C_POPUP_MGR::release();
        C_POPUP_MGR::clearBuilders();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
    }
    C_POPUP_MGR* mgr = nullptr;
    eng::Scene* scene = nullptr;
};

}  // namespace ui_test
