#pragma once
// Writes placeholder art for the asset manifest: every atlas page as PNG data under its ".pkm"
// name with its frame list beside it, and every loose image as a PNG, each box labelled with
// its name at its manifest size.
#include <string>
#include <vector>

#include "engine/visuals/AssetManifest.h"

namespace eng {

class AssetGenerator {
public:
    struct Result {
        std::vector<std::string> written;  // paths relative to the output folder
        std::vector<std::string> errors;
    };
    // Entries are grouped by page; pages are packed shelf by shelf with a pixel of padding.
    static Result generate(const std::vector<AssetManifest::Entry>& entries, const std::string& outDir,
                           bool includeLooseImages = true);
};

}  // namespace eng
