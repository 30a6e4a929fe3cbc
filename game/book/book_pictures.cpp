// KelpoZukan's pictures that appear only when the player opens something: a creature's big panel
// and its stars, the dish view's overlay and star effects. They are held from setup, so that the
// director decodes them with the book and opening a panel reads no file. The cooked dishes
// themselves (640 x 640 each, one a caught creature) are not: all of them would hold some 48 MiB
// while the book is up, more as the collection grows; the one opened is read at its tap. Nor is
// the breathing overlay of the last creature's dish (640 x 640 too, 1.6 MiB held for the whole
// book): it shows only over that dish, and is read with it.
#include "engine/resources/TextureCache.h"
#include "game/book/KelpoZukan.h"
#include "game/ui/language.h"

void KelpoZukan::holdOpenedPictures() {
    const int lang = settings_.SETTING_LANG_TYPE;
    std::vector<std::string> names = {
        "STAR_DUST_01.png",
        "STAR_DUST_03.png",
        "STAR_DUST_04.png",
        "Black_BG.png",
        kelpo::languagePicture("ZkPanelPoint%d000.png", lang),
        kelpo::languagePicture("ZkPanelRare%d000.png", lang),
        kelpo::languagePicture("ZkPanelClose%d000.png", lang),
    };
    for (int stars = 0; stars < 5; ++stars) names.push_back(kelpo::numberedName("ZkPanelStar100%d.png", stars));
    eng::TextureCache& cache = eng::TextureCache::instance();
    openedPictures_.clear();
    for (const std::string& name : names) openedPictures_.push_back(cache.addImage(name));
}
