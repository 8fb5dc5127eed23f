/*
 * Makes the artifact slot through the engine's shared create-and-init helper.
 */
#include "screens/growth/C_Artifact_Slot.h"

C_Artifact_Slot* C_Artifact_Slot::create() { return eng::createWithInit<C_Artifact_Slot>(); }
