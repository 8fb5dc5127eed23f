/*
 * Shows the audio engine's state to the harness as JSON. Installing it sets the rule for choosing
 * a device, adds a dump section and registers a command that can also pause, resume or stop
 * sounds. Dump and command build their output with the same function, so both have one shape.
 */
#include "engine/audio/AudioHarness.h"

#include "engine/audio/AudioEngine.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/harness/SceneDump.h"

namespace eng {

Json::Value audioStateJson() {
    Json::Value v;
    v["device"] = AudioEngine::backendName();
    v["playing"] = Json::Value(Json::arrayValue);
    for (const auto& s : AudioEngine::playing()) {
        Json::Value e;
        e["id"] = s.id;
        e["file"] = s.file;
        e["loop"] = s.loop;
        e["volume"] = s.volume;
        e["paused"] = s.paused;
        v["playing"].append(e);
    }
    // Made an array up front, so no finished ids gives [] instead of null.
    v["finished"] = Json::Value(Json::arrayValue);
    for (int id : AudioEngine::finished()) v["finished"].append(id);
    return v;
}

void installAudioHarness(Harness& h) {
    // Sound is heard only when a window runs; headless runs and tests time sounds silently.
    Harness* hp = &h;
    // The chooser keeps a raw pointer, so the harness must outlive its last call.
    AudioEngine::setDeviceChooser([hp] { return !hp->options().headless && hp->hasWindowLoop(); });
    SceneDump::instance().addSection("audio", [] { return audioStateJson(); });
    CommandChannel::instance().registerCommand(
        "audio", "[pause_all|resume_all|stop_all|stop ID]",
        [](const std::vector<std::string>& a, Json::Value& reply) -> std::string {
            if (a.size() == 1 && a[0] == "pause_all") AudioEngine::pauseAll();
            else if (a.size() == 1 && a[0] == "resume_all") AudioEngine::resumeAll();
            else if (a.size() == 1 && a[0] == "stop_all") AudioEngine::stopAll();
            else if (a.size() == 2 && a[0] == "stop") {
                long long id = 0;
                if (!CommandChannel::parseInt(a[1], id)) return "stop wants an audio id";
                AudioEngine::stop(static_cast<int>(id));
            } else if (!a.empty()) return "wants no argument, pause_all, resume_all, stop_all or stop ID";
            // Read after the action, so the reply carries the state that follows it; a rejected
            // argument returns earlier with only its message.
            reply["audio"] = audioStateJson();
            return {};
        });
}

}  // namespace eng
