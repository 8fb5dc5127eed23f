#pragma once
// The game's application object: starts the platform plugins, creates the game-state store and
// the game-server client, fixes frame rate and screen geometry, and opens the title. It also
// pauses the game in the background and asks for the version on every return. The save is
// written whenever the game may be about to end: in the background and at exit.
#include "engine/core/Application.h"
#include "engine/core/View.h"

class LaunchHandler : public eng::Application {
public:
    ~LaunchHandler() override;
    // Surface attributes of the phone (8-bit colour and alpha, depth 24, stencil 8, no multisampling).
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The data set (every table, both text tables, the sound list) must be there and parse.
    bool checkResources(std::string& error) override;
    // Writes what the save store holds; a failure is reported on stderr.
    bool applicationWillTerminate() override;

    // Screen geometry: the design size every scene is laid out in, and the frame rules.
    static constexpr float kDesignWidth = 480, kDesignHeight = 270;
    static constexpr float kSmallWidth = 480, kMediumWidth = 1024, kLargeWidth = 2048;
    // Content scale for a frame width in pixels.
    static float contentScaleFor(float frameWidth);
    // Fit policy for a frame: the aspect ratio decides which design edge is shown whole.
    static eng::ResolutionPolicy policyFor(float frameWidth, float frameHeight);

    // The attribution tokens are build settings, never written in code or logs.
    static void registerSettings();
};
