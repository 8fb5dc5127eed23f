#include "engine/harness/ModuleHooks.h"

#include "engine/audio/AudioHarness.h"
#include "engine/device/DeviceHarness.h"
#include "engine/files/MissingAssets.h"
#include "engine/harness/Harness.h"
#include "engine/harness/SceneDump.h"
#include "engine/input/InputCommands.h"
#include "engine/net/NetHarness.h"
#include "engine/render/RenderModule.h"
#include "engine/visuals/TextureCache.h"

namespace eng {

void installModuleHooks(Harness& h) {
    // Modules add their installers here (input commands, renderer, audio state ...).
    installAudioHarness(h);
    // Background texture loads finish before the next frame, as they would on an idle phone.
    h.addStepBarrier([] { TextureCache::getInstance()->waitForLoaderIdle(); });
    installDeviceHarness(h);
    SceneDump::instance().addSection("missing_assets", [] {
        Json::Value v(Json::arrayValue);
        for (const auto& e : MissingAssets::instance().list()) v.append(e);
        return v;
    });
    installNetHarness(h);
    installRenderModule(h);
    installInputCommands(h);
}

}  // namespace eng
