#pragma once
// The headless harness: start-up options, fixed-step ticking and waiting, the core commands of
// the command channel, and the executable's entry point.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/files/FolderLock.h"

namespace eng {

class Application;
class Scene;

struct HarnessOptions {
    bool headless = false;
    std::string resources;       // resource root ("" = ./data)
    std::string writable;        // writable folder ("" = the player's data folder, headless a fresh temporary one)
    Size frame{1024, 576};
    std::string language = "en";
    int64_t seed = -1;           // >= 0 locks the game's random seed
    int64_t clockEpoch = -1;     // >= 0 pins the wall clock
    std::string commands;        // "" none, "-" stdin, else a file
    int frames = -1;             // headless run length without commands
    int shotsEvery = 0;
    std::string shotsDir;
    bool nullAudio = true;
    bool fakeNetwork = false;
    bool gallery = false;        // start in the engine's gallery scene instead of the game
    bool demo = false;           // start in the engine's demo scene instead of the game
    bool help = false;           // print the usage and exit 0
};

class Harness {
public:
    static Harness& instance();
    HarnessOptions& options() { return options_; }

    // Parses the command line; false (with a message) on a bad option.
    bool parseArgs(int argc, char** argv, std::string& error);
    // Applies the options to the engine: resource root, frame, clock, seed, commands.
    void setUp();
    // Chooses the writable folder (the option, else the player's data folder in a window and a
    // fresh temporary one headless), creates it, proves it takes writes and, with `lock`, takes
    // the one-process-per-folder lock. False with the reason: the run must stop.
    bool prepareWritable(bool lock, std::string& error);

    // Ticking with the fixed step.
    void step(int frames = 1);
    void advance(double seconds);
    // Steps until `done` holds or `timeout` seconds of virtual time pass; true if it held. Both
    // stop early when SIGINT or SIGTERM asks the run to end.
    bool runUntil(const std::function<bool()>& done, double timeoutSeconds);

    // Work that must finish before each fixed step of a headless run (background loads), so a
    // run gives the same frames however fast the machine is.
    void addStepBarrier(std::function<void()> fn) { barriers_.push_back(std::move(fn)); }

    // Hooks other modules install: screenshots and the window loop come from the renderer.
    using ScreenshotFn = std::function<bool(const std::string& file, std::string& error)>;
    void setScreenshotHandler(ScreenshotFn fn) { screenshot_ = std::move(fn); }
    bool screenshot(const std::string& file, std::string& error);
    using WindowLoopFn = std::function<int()>;
    void setWindowLoop(WindowLoopFn fn) { windowLoop_ = std::move(fn); }
    bool hasWindowLoop() const { return static_cast<bool>(windowLoop_); }
    int runWindowLoop() { return windowLoop_(); }
    // The command input of a window run (--commands), read between frames; -1 for none.
    void setWindowCommands(int fd) { windowCommands_ = fd; }
    // Runs the commands that arrived; false once their input ended or one quit (the window closes).
    bool pollWindowCommands();
    int windowCommands() const { return windowCommands_; }
    // Says on stderr, in one line, what a headless run without commands does and how to drive it.
    static void describeRunWithoutCommands(int frames);
    // The engine gallery (a developer scene) that --gallery starts in.
    using SceneFn = std::function<Scene*()>;
    void setGalleryScene(SceneFn fn) { gallery_ = std::move(fn); }
    Scene* makeGalleryScene() const { return gallery_ ? gallery_() : nullptr; }

    // Life-cycle events, as the phone would send them.
    void enterBackground();
    void enterForeground();

    // Core commands: help, step, advance, run_until, dump, dump-json, screenshot, background,
    // foreground, log, objects, quit. Input and other modules add theirs.
    void registerCoreCommands();

private:
    HarnessOptions options_;
    ScreenshotFn screenshot_;
    WindowLoopFn windowLoop_;
    int windowCommands_ = -1;
    std::string windowPending_;
    SceneFn gallery_;
    std::vector<std::function<void()>> barriers_;
    FolderLock lock_;
    bool setUp_ = false;
};

// Entry point of the executable. `makeApp` builds the game's Application (null runs the demo).
int harnessMain(int argc, char** argv, std::function<std::unique_ptr<Application>()> makeApp);

}  // namespace eng
