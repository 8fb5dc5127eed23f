#pragma once
// The loading scene between the title (or the tutorial battle) and the lobby. Its content arrives with the boot scenes; the title scene already opens it by this name.
#include "engine/core/Scene.h"

class Loading_Scene : public eng::Layer {
public:
    // A new engine scene holding a new, initialised Loading_Scene layer.
    static eng::Scene* scene();
    bool init() override;
};
