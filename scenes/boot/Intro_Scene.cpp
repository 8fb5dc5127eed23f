#include "scenes/boot/Intro_Scene.h"

#include "state/C_DATA_MANAGER.h"

eng::Scene* Intro_Scene::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = eng::createWithInit<Intro_Scene>()) s->addChild(layer);
    return s;
}

bool Intro_Scene::init() {
    if (!eng::Layer::init()) return false;
    setName("Intro_Scene");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->initDataAll();
    return true;
}
