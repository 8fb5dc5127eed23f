// The shared bosses' opening: the bosses' skill registries made with the fight.
#include "battle/effects/C_RAID_SKILLMGR.h"
#include "scenes/raid/RAID_SCENE.h"

using namespace eng;

void RAID_SCENE::initBossSkills(Node* shakeLayer) { C_RAID_SKILLMGR::init()->setShakeLayer(shakeLayer); }
