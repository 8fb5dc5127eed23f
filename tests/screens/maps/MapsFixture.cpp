/*
 * Reads the scene stack and the boxes on a layer for the map tests, and puts the store's energy
 * and clock into a known state before a screen reads them.
 */
#include "tests/screens/maps/MapsFixture.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "state/C_DATA_MANAGER.h"

namespace screens_test {

std::vector<std::string> MapsFixture::stackClasses() const {
    std::vector<std::string> out;
    // A scene without children still adds an empty string, so the size equals the number of
    // scenes.
    for (eng::Scene* s : eng::Director::getInstance()->getSceneStack())
        out.push_back(s->getChildren().empty() ? "" : s->getChildren().front()->className());
    return out;
}

bool MapsFixture::kingdomBattleOnTop() const {
    const auto& stack = eng::Director::getInstance()->getSceneStack();
    if (stack.empty() || stack.back()->getChildren().empty()) return false;
    const eng::Node* first = stack.back()->getChildren().front();
    return first->className() == "KINGDOM_SCENE" || first->getName() == "KINGDOM_SCENE";
}

int MapsFixture::boxes(eng::Node* layer, const std::string& key) const {
    int n = 0;
    for (const std::string& s : boxTexts(layer)) n += s == text(key) ? 1 : 0;
    return n;
}

void MapsFixture::energyClock(double energy, int elapsed, bool full) {
    // The whole balance is taken away first, so the add lands exactly on `energy`.
    dm->minPowerRoll(dm->getPowerRoll());
    dm->addPowerRoll(energy);
    dm->setIsPowerCharge(full);
    dm->setServerTime(kNow);
    dm->setPowerChargeTime(static_cast<unsigned>(kNow - elapsed));
    dm->setIsServerConnect(true);
}

}  // namespace screens_test
