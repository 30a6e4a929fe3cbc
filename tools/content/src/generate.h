// Writing the whole placeholder set, skipping what is already up to date.
#pragma once

#include <string>
#include <vector>

namespace content {

struct Options {
    std::string pictureManifest;
    std::string soundManifest;
    std::string outDir;
    std::string generatorId;  // changes whenever the drawing code may have changed
    bool force = false;
    int jobs = 0;  // 0: one per processor
};

struct Report {
    int pictures = 0, sounds = 0;  // rows in the manifests
    int written = 0, skipped = 0;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Name of the file in outDir that records what was written from which manifest row.
constexpr const char* kStampName = ".content-stamp";

Report generateContent(const Options& options);

}  // namespace content
