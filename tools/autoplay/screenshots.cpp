#include "tools/autoplay/screenshots.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/autoplay/scene_tags.h"
#include "tools/drive/session.h"
#include "tools/session_io/printable.h"

namespace autoplay {

namespace {

// The file for what the aquarium shows, or empty when it shows nothing to keep.
std::string pictureName(const Observation& seen, int mainLevel) {
    if (seen.scene != "KelpoPlay") return {};
    if (seen.fullyShown(tags::kCongratulationClose)) return "congratulation.png";
    // Once a button takes touches: its pop on showing is over, and the panel stands as the player
    // sees it while choosing (mid-pop the buttons are smaller than their labels' places).
    auto settled = [&](int tag) {
        const SeenNode* button = seen.fullyShown(tag);
        return button && button->enabled;
    };
    if (settled(tags::kSpeedUpButton) || settled(tags::kRarityUpButton)) {
        char name[32];
        std::snprintf(name, sizeof name, "level-%02d.png", mainLevel + 1);
        return name;
    }
    return {};
}

}  // namespace

bool Screenshots::look(const Observation& seen, int mainLevel, drive::Session& session, std::string& problem) {
    if (dir_.empty()) return true;
    const std::string name = pictureName(seen, mainLevel);
    if (name.empty() || taken_.count(name)) return true;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const std::string path = (std::filesystem::path(dir_) / name).string();
    std::filesystem::remove(path, ec);  // a picture of an earlier run is not this one's
    session_io::Command c;
    c.op = session_io::Op::Screenshot;
    c.words = {path};
    // The session says why on standard error; with no pixels to be had it saves nothing and
    // still succeeds, which a run asked for pictures must not report as done.
    if (!session.run(c) || !std::filesystem::is_regular_file(path, ec)) {
        problem = "the screenshot " + session_io::printable(path, 256) + " could not be saved";
        return false;
    }
    taken_.insert(name);
    std::fprintf(stderr, "kelpo-autoplay: screenshot %s\n", path.c_str());
    return true;
}

}  // namespace autoplay
