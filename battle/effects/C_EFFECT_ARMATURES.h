#pragma once
// The effect armatures the fights create by name (electric, general, heal, hit, burst, spark),
// each registered with its own sheet so its bones show drawn frames, not stand-in boxes.
namespace C_EFFECT_ARMATURES {
// Registers all six; a description already registered is not read again.
void registerAll();
// Registers the one armature `name` ("effect_hit", "pung", ...); false for a name not listed
// or a description that does not load.
bool registerOne(const char* name);
}  // namespace C_EFFECT_ARMATURES
