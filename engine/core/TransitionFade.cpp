/*
 * Draws one of two scenes under a black quad whose alpha rises and then falls with the elapsed
 * time. update advances that time and tells the director when the duration is reached; visit
 * derives both the scene and the alpha from it.
 */
#include "engine/core/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/math/TickTime.h"
#include "engine/platform/Renderer.h"

namespace eng {

TransitionFade::TransitionFade(double duration, Scene* outgoing, Scene* incoming)
    : duration_(duration), outgoing_(outgoing), incoming_(incoming) {}

void TransitionFade::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
}

void TransitionFade::update(float dt) {
    elapsed_ += dt;
    if (timeReached(elapsed_, duration_)) Director::instance().finishTransition();
}

uint8_t TransitionFade::fadeAlpha() const {
    // For 1 s, an elapsed 0.25 s gives alpha 128 and 0.5 s gives 255. A duration of 0 counts as
    // finished, alpha 0, without dividing.
    double t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0, 1.0) : 1.0;
    double dark = t < 0.5 ? t * 2 : (1 - t) * 2;
    return uint8_t(std::lround(dark * 255));
}

void TransitionFade::visit(Renderer& renderer, const Affine& parentTransform) {
    // The scenes change at half time, where the alpha is 255, so the switch is hidden.
    bool firstHalf = duration_ > 0 && elapsed_ < duration_ / 2;
    Scene* shown = firstHalf ? outgoing_ : incoming_;
    if (shown) shown->visit(renderer, parentTransform);
    Size win = Director::instance().getWinSize();
    Color4B black{0, 0, 0, fadeAlpha()};
    Vertex quad[6] = {{{0, 0}, {0, 1}, black},          {{win.width, 0}, {1, 1}, black},
                      {{win.width, win.height}, {1, 0}, black}, {{0, 0}, {0, 1}, black},
                      {{win.width, win.height}, {1, 0}, black}, {{0, win.height}, {0, 0}, black}};
    renderer.drawTriangles(nullptr, quad, 6, BlendMode::Alpha);
}

}  // namespace eng
