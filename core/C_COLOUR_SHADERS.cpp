/*
 * Builds programs that differ only in their fragment source, and caches each one by name.
 */
#include "core/C_COLOUR_SHADERS.h"

#include <string>

#include "engine/files/FileUtils.h"
#include "engine/visuals/Program.h"

void C_COLOUR_SHADERS::compile() {
    // Each entry is both file stem and cache key: "color_red" reads Shaders/color_red.fsh, so a
    // respelling must change both.
    static const char* const kNames[] = {"color_white", "color_red", "color_green", "color_orange", "color_blue",
                                         "color_nomal"};
    eng::ProgramCache* cache = eng::ProgramCache::getInstance();
    for (const char* name : kNames) {
        const std::string source = eng::FileUtils::getInstance()->getStringFromFile(std::string("Shaders/") + name + ".fsh");
        cache->addProgram(eng::Program::createWithByteArrays("ShaderPositionTextureColor_noMVP", source), name);
    }
}
