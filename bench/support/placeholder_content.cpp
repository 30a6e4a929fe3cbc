// Linked into every benchmark: the content directory is the placeholder content this build
// draws, as the programs use without --content, so that a figure never includes looking for,
// logging and standing in for a missing picture.
#include "engine/resources/FileUtils.h"

namespace {

#ifdef KELPO_PLACEHOLDER_CONTENT_DIR
const bool kContentSet = [] {
    eng::FileUtils::instance().setContentDirs({KELPO_PLACEHOLDER_CONTENT_DIR});
    return true;
}();
#endif

}  // namespace
