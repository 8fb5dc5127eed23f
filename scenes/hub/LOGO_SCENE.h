#pragma once
// The title picture alone, centred on the window, until another scene replaces it; without the
// picture the scene stays empty.
#include "engine/core/Scene.h"

class LOGO_SCENE : public eng::Scene {
public:
    static constexpr const char* kTitlePicture = "ui/lobby/main_title.png";
    static eng::Scene* createScene();
    static LOGO_SCENE* create();
    bool init() override;
    // Ends the application.
    void menuCloseCallback(eng::Ref* sender);
    const eng::Size& getWindowSize() const { return windowSize; }

private:
    eng::Size windowSize;
};
