#pragma once
// The application object: the game derives from it and receives the life-cycle hooks.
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

    enum class Platform { LINUX, ANDROID, IOS };
    Platform getTargetPlatform() const { return Platform::LINUX; }
};

}  // namespace eng
