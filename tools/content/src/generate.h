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

// Files in outDir: what was written from which manifest row, and the build's stamp, which
// exists only after a run without errors (so a failed run is retried by the next build).
constexpr const char* kRecordName = ".content-records";
constexpr const char* kStampName = ".content-stamp";

Report generateContent(const Options& options);

}  // namespace content
