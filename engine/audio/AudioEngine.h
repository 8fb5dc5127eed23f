#pragma once
// The audio player: sounds by file name, each start handing out its own id. Ends by itself
// are reported once per id through a finish callback on the main thread; stops never report.
// Headless runs and tests use the null device, which times every sound by its length.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioBackend;

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr double TIME_UNKNOWN = -1.0;
    // Length given to sounds whose file is missing or whose header says nothing.
    static constexpr double kDefaultLength = 1.0;
    static constexpr int kDefaultMaxInstances = 32;

    enum class AudioState { ERROR = -1, INITIALIZING = 0, PLAYING = 1, PAUSED = 2 };
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    // Opens the device on first use; every other call does this itself.
    static bool lazyInit();
    // Chooses the real device (SDL mixer) instead of the null one from the next init on.
    static void setUseDevice(bool on);
    // Asked at init when set: whether to use the real device (the harness: "a window runs").
    static void setDeviceChooser(std::function<bool()> chooser);
    // Test hook: the backend used from the next init on (null = the default choice).
    static void setBackendForTest(std::unique_ptr<AudioBackend> backend);
    static const char* backendName();

    // Volume is clamped to 0..1. -1 for an empty name or when the instance limit is reached.
    // A missing file still plays, silently, for the default length.
    static int play(const std::string& file, bool loop = false, float volume = 1.0f);
    // Called (id, file) on the main thread when the sound ends by itself; replaced by a second call.
    static void setFinishCallback(int id, FinishCallback fn);

    static void stop(int id);
    static void stopAll();
    static void pause(int id);
    static void resume(int id);
    static void pauseAll();
    static void resumeAll();
    // Stops everything (no callbacks), closes the device and forgets the cache; a later call
    // opens it again.
    static void end();

    static void setVolume(int id, float volume);
    static float getVolume(int id);
    static void setLoop(int id, bool loop);
    static bool isLoop(int id);
    static AudioState getState(int id);
    static double getDuration(int id);
    static double getCurrentTime(int id);
    static std::string getFile(int id);

    // Reads the file's length ahead of play (no callback).
    static void preload(const std::string& file);
    // Stops the file's sounds (no callbacks) and drops it from the cache.
    static void uncache(const std::string& file);
    static void uncacheAll();
    static bool isCached(const std::string& file);

    // Limit of simultaneous sounds; false (unchanged) for n < 1.
    static bool setMaxAudioInstance(int n);
    static int getMaxAudioInstance();

    // --- Harness and backends
    struct SoundInfo {
        int id;
        std::string file;
        bool loop;
        float volume;
        bool paused;
    };
    static std::vector<SoundInfo> playing();
    // Ids that ended by themselves, oldest first (the latest 256).
    static std::vector<int> finished();
    // Advances every sound's clock; the director calls it each frame with the unscaled dt.
    static void tick(double dt);
    // From the device, on any thread: the sound of this id ended by itself.
    static void notifyEnded(int id);
};

}  // namespace eng
