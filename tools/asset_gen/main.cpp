// asset_gen: writes placeholder atlas pages, frame lists and loose images for the asset manifest.
//   asset_gen [--manifest FILE] [--out DIR] [--pages-only]
// Defaults: data/assets/manifest.txt, output into data/.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/visuals/AssetGenerator.h"
#include "engine/visuals/AssetManifest.h"

// Turns a manifest into placeholder images: the whole text is read into memory, parsed into
// entries, and passed to the generator with a flag that --pages-only clears. A line the parser
// rejects does not stop the run, since the remaining entries are still generated. Written paths go
// to stdout and problems to stderr. The exit code is 2 for bad arguments, 1 for an unreadable
// manifest or any reported error, and 0 otherwise.
int main(int argc, char** argv) {
    std::string manifest = "data/assets/manifest.txt", out = "data";
    bool loose = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last without its value fails the i + 1 test and ends in the usage
        // branch, so argv is not read past its end.
        if (a == "--manifest" && i + 1 < argc) manifest = argv[++i];
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--pages-only") loose = false;
        else {
            std::cerr << "usage: asset_gen [--manifest FILE] [--out DIR] [--pages-only]\n";
            return 2;
        }
    }
    std::ifstream in(manifest);
    if (!in) {
        std::cerr << "asset_gen: cannot read " << manifest << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    auto entries = eng::AssetManifest::parse(text.str(), &errors);
    for (const auto& e : errors) std::cerr << "asset_gen: skipped " << e << "\n";
    auto res = eng::AssetGenerator::generate(entries, out, loose);
    for (const auto& w : res.written) std::cout << out << "/" << w << "\n";
    for (const auto& e : res.errors) std::cerr << "asset_gen: " << e << "\n";
    return res.errors.empty() && errors.empty() ? 0 : 1;
}
