/*
 * Without these exported names the activity's native calls would raise UnsatisfiedLinkError.
 */
#include "core/ActivityExports.h"

extern "C" {
void Java_com_tessaly_stormhaven_stormhaven_admobFullShow(void*, void*) {}
void Java_com_tessaly_stormhaven_stormhaven_admobFullLoad(void*, void*) {}
}
