// kelpo-content: draws every placeholder picture and tone the manifests list.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generate.h"

namespace {

// The binary's own size and time: a rebuilt generator redraws everything.
std::string generatorId(const char* argv0) {
    struct stat st {};
    // On Linux /proc/self/exe finds the binary even when argv[0] is a bare name found through
    // PATH. If both lookups fail the id is a constant, and then only the manifest rows decide what
    // is redrawn.
    if (stat("/proc/self/exe", &st) != 0 && stat(argv0, &st) != 0) return "unknown";
    // The nanoseconds tell apart two builds of equal size made within the same second.
    return std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// Returns the exit code for wrong usage, 2, so main can pass it straight on; 1 means that the
// generation had errors.
int usage() {
    std::fprintf(stderr,
                 "usage: kelpo-content --pictures FILE --sounds FILE --out DIR [--force] [--jobs N] [--quiet]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    content::Options options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that needs a value but comes last matches no branch and ends in the usage
        // message. Where there is a value, ++i steps over it so that it is not read as an option.
        bool hasValue = i + 1 < argc;
        if (a == "--force") options.force = true;
        else if (a == "--quiet") quiet = true;
        else if (a == "--pictures" && hasValue) options.pictureManifest = argv[++i];
        else if (a == "--sounds" && hasValue) options.soundManifest = argv[++i];
        else if (a == "--out" && hasValue) options.outDir = argv[++i];
        else if (a == "--jobs" && hasValue) options.jobs = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "kelpo-content: unknown or incomplete option %s\n", a.c_str());
            return usage();
        }
    }
    if (options.pictureManifest.empty() || options.soundManifest.empty() || options.outDir.empty()) return usage();
    options.generatorId = generatorId(argv[0]);

    // A steady clock, so a change of the system time cannot distort the duration.
    auto start = std::chrono::steady_clock::now();
    content::Report report = content::generateContent(options);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& w : report.warnings) std::fprintf(stderr, "kelpo-content: warning: %s\n", w.c_str());
    for (const std::string& e : report.errors) std::fprintf(stderr, "kelpo-content: %s\n", e.c_str());
    // --quiet drops this summary only when there are no errors; warnings are printed either way.
    if (!quiet || !report.errors.empty())
        std::printf("kelpo-content: %d pictures, %d sounds: %d written, %d up to date, %zu errors (%.2f s) in %s\n",
                    report.pictures, report.sounds, report.written, report.skipped, report.errors.size(), seconds,
                    options.outDir.c_str());
    // Warnings alone still count as success.
    return report.errors.empty() ? 0 : 1;
}
