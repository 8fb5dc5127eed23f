#pragma once
// The first-run story scene. Its content arrives with the boot scenes; the title scene already opens it by this name.
#include "engine/core/Scene.h"

class Intro_Scene : public eng::Layer {
public:
    // A new engine scene holding a new, initialised Intro_Scene layer.
    static eng::Scene* scene();
    bool init() override;
};
