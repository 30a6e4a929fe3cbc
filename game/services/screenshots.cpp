/*
 * Renders the running scene once more into an off-screen target and writes the result to a file.
 * The steps depend on each other: the scene is checked first, begin() has to succeed before
 * renderer() is dereferenced, and the file is written after end().
 */
#include "game/services/screenshots.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/platform/Log.h"

namespace kelpo {

namespace {
constexpr const char* kLog = "GameApp";
}

bool saveRunningSceneAsJpeg(const char* fileName) {
    eng::Director& director = eng::Director::instance();
    eng::Scene* running = director.getRunningScene();
    if (!running) {
        eng::logWarn(kLog, "%s not written: no scene is running", fileName);
        return false;
    }
    const eng::Size win = director.getWinSize();
    // The target's size is cut to whole pixels but its centre is not: a width of 640.5 gives 640
    // pixels centred at 320.25.
    eng::RenderTexture target(int(win.width), int(win.height));
    target.setPosition(win.width / 2, win.height / 2);
    if (!target.begin()) {
        eng::logWarn(kLog, "%s not written: no renderer", fileName);
        return false;
    }
    running->visit(*target.renderer(), eng::Affine{});
    target.end();
    if (!target.saveToFile(fileName)) {
        // Without pixels there is nothing to save, and the render texture said so in the debug log.
        if (target.renderer()->keepsPixels()) eng::logWarn(kLog, "%s not written", fileName);
        return false;
    }
    return true;
}

}  // namespace kelpo
