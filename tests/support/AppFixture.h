#pragma once
// A fresh launch over a temporary writable folder: every game singleton dropped, the platform
// stand-ins reset, the frame set. restart() stands for quitting and starting the app again.
#include <memory>
#include <string>

#include "app/C_MAINLOADING.h"
#include "app/LaunchHandler.h"
#include "tests/support/EngineFixture.h"

namespace app_test {

class AppFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Launches the app on a frame of this size (pixels) with this device language.
    void launch(float frameWidth = 1024, float frameHeight = 576, const std::string& language = "en");
    // Drops the app and every game singleton, keeping the files in the writable folder.
    void quit();
    // Runs frames, letting background loads finish before each one as an idle device would.
    void run(double seconds);
    void runFrames(int frames);
    // The title layer of the running scene, or null.
    C_MAINLOADING* title() const;
    std::string runningLayerName() const;
    // Game-server requests sent so far whose address holds `script`.
    static int requestsTo(const std::string& script);

    std::unique_ptr<LaunchHandler> app;
};

}  // namespace app_test
