#include "scenes/boot/Loading_Scene.h"

#include "state/C_DATA_MANAGER.h"

eng::Scene* Loading_Scene::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = eng::createWithInit<Loading_Scene>()) s->addChild(layer);
    return s;
}

bool Loading_Scene::init() {
    if (!eng::Layer::init()) return false;
    setName("Loading_Scene");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->initDataAll();
    return true;
}
