#pragma once
// The new-account scene: terms, push consent and nickname. Its content arrives with the boot scenes; the title scene already opens it by this name.
#include "engine/core/Scene.h"

class Nick_Scene : public eng::Layer {
public:
    // A new engine scene holding a new, initialised Nick_Scene layer.
    static eng::Scene* scene();
    bool init() override;
};
