#pragma once
// A small engine demo scene shown when no game is attached, so the harness can be tried.
#include "engine/core/Scene.h"

namespace eng {

class DemoScene : public Scene {
public:
    static DemoScene* create();
    bool init() override;
};

}  // namespace eng
