#include "tools/session_io/content_option.h"

#include <cstdio>
#include <filesystem>

#include "engine/resources/FileUtils.h"
#include "tools/session_io/printable.h"

namespace session_io {

namespace fs = std::filesystem;

bool useContentOption(const std::string& option, const std::string& placeholder, std::string& error) {
    eng::FileUtils& files = eng::FileUtils::instance();
    const std::string& chosen = option.empty() ? placeholder : option;
    if (chosen.empty()) return true;
    std::error_code ec;
    const fs::file_status status = fs::status(chosen, ec);
    const bool zipName = fs::path(chosen).extension() == ".zip";
    if (fs::is_directory(status) && !zipName) {
        files.setContentDirs({chosen});
        return true;
    }
    // Anything else that is there must be a regular file: libzip would wait on a FIFO for ever.
    if (zipName || fs::is_regular_file(status)) {
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            error = "the content archive " + printable(chosen, 256) + " is not a file";
            return false;
        }
        std::string why;
        if (files.setContentArchive(chosen, why)) return true;
        error = printable(why, 512);
        return false;
    }
    // The build's own placeholders, not made yet (a program built alone): the game still runs, on
    // stand-ins, as it does for any missing picture. A folder the user named must be there.
    if (option.empty()) {
        std::fprintf(stderr, "the build's placeholder content %s is not there (the target kelpo-content-files "
                     "makes it): every picture is a stand-in\n", printable(chosen, 256).c_str());
        files.setContentDirs({chosen});
        return true;
    }
    error = "the content directory " + printable(chosen, 256) + " does not exist";
    return false;
}

}  // namespace session_io
