#pragma once
// The native methods the library exports to the phone activity. The activity calls them for its
// full-screen ads, which this build does not show: both do nothing. The two arguments stand for
// the activity runtime's environment and calling object.
extern "C" {
void Java_com_tessaly_stormhaven_stormhaven_admobFullShow(void* env, void* thiz);
void Java_com_tessaly_stormhaven_stormhaven_admobFullLoad(void* env, void* thiz);
}
