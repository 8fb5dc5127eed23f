#pragma once
// The application object: the game derives from it and receives the life-cycle hooks.
#include <string>

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Surface attributes requested before the view exists (ignored on the desktop).
    virtual void initGLContextAttrs() {}
    // The view exists: build the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Before anything is written: false, with the reason, when the resources cannot run the app
    // (the run then stops with exit code 2).
    virtual bool checkResources(std::string& error) { return true; }
    // The run ends (quit, window closed, SIGINT or SIGTERM): the last chance to write what the
    // app holds. False when something could not be kept (the exit code is then non-zero).
    virtual bool applicationWillTerminate() { return true; }

    enum class Platform { LINUX, ANDROID, IOS };
    Platform getTargetPlatform() const { return Platform::LINUX; }
};

}  // namespace eng
