#include "scenes/boot/Nick_Scene.h"

#include "state/C_DATA_MANAGER.h"

eng::Scene* Nick_Scene::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = eng::createWithInit<Nick_Scene>()) s->addChild(layer);
    return s;
}

bool Nick_Scene::init() {
    if (!eng::Layer::init()) return false;
    setName("Nick_Scene");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->initDataAll();
    return true;
}
