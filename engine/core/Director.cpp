/*
 * Keeps a stack of scenes and runs the game's tick over it. A scene change takes effect at once:
 * the outgoing scene exits, the incoming one enters, and scenes no longer needed go to
 * Node::releaseLater, since their code may still be on the call stack. mainLoop settles the rest
 * at the tick's end from two flags: sceneLeft_ frees textures in that same tick, sceneEntered_
 * makes the next tick decode pictures. During a fade a transition scene stands in front of the
 * stack with touches switched off; finishTransition ends that state, and a further scene change
 * runs it first.
 */
#include "engine/core/Director.h"

#include "engine/core/ActionManager.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/core/TransitionFade.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/Renderer.h"
#include "engine/resources/TextureCache.h"

namespace eng {

// Never destroyed: nodes and delegates may still reach it while static objects are torn down.
Director& Director::instance() {
    static Director* director = new Director;
    return *director;
}

// These constructors run while instance() is still initialising its static, so none of them may
// call Director::instance().
Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()) {}

// -- Scene stack ---------------------------------------------------------------------------------

Scene* Director::getRunningScene() const {
    if (transition_) return transition_;
    return stack_.empty() ? nullptr : stack_.back();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (transition_) finishTransition();
    if (!stack_.empty()) stack_.back()->onExit();
    // Or-ed, not assigned: if popScene emptied the stack earlier in this tick, the flag must stay
    // set although there is nothing to leave here.
    sceneLeft_ = sceneLeft_ || !stack_.empty();
    // Only the top scene needed onExit above; the covered ones exited when they were covered.
    for (Scene* old : stack_) Node::releaseLater(old);
    stack_.assign(1, scene);
    scene->onEnter();
    sceneEntered_ = true;
}

void Director::pushScene(Scene* scene) { pushScene(scene, kDefaultFadeSeconds); }

void Director::pushScene(Scene* scene, double fadeSeconds) {
    if (!scene) return;
    if (transition_) finishTransition();
    if (stack_.empty()) return runWithScene(scene);
    Scene* outgoing = stack_.back();
    outgoing->onExit();
    sceneLeft_ = true;
    stack_.push_back(scene);
    scene->onEnter();
    sceneEntered_ = true;
    if (fadeSeconds <= 0) return;
    transition_ = new TransitionFade(fadeSeconds, outgoing, scene);
    touchDispatcher_->touchCancelled();
    touchDispatcher_->setDispatchEvents(false);
    transition_->onEnter();
}

void Director::finishTransition() {
    if (!transition_) return;
    transition_->onExit();
    // The transition calls this from its own fade and lives on until the tick's end, so its timers
    // are dropped now and it is queued rather than deleted.
    transition_->unscheduleAllSelectors();
    Node::releaseLater(transition_);
    transition_ = nullptr;
    touchDispatcher_->setDispatchEvents(true);
}

void Director::popScene() {
    if (transition_) finishTransition();
    if (stack_.empty()) return;
    Scene* top = stack_.back();
    // Popped before onExit, so getRunningScene already gives the scene below (or null) while the
    // old one leaves.
    stack_.pop_back();
    top->onExit();
    top->unscheduleAllSelectors();
    Node::releaseLater(top);
    sceneLeft_ = true;
    if (!stack_.empty()) stack_.back()->onEnter();
    sceneEntered_ = true;
}

// -- Ticking -------------------------------------------------------------------------------------

void Director::queueTask(std::function<void()> task) {
    if (task) tasks_.push_back(std::move(task));
}

void Director::mainLoop(double dt, bool drawn) {
    if (!animating_) return;
    ++ticks_;
    if (picturesWaiting_) {
        picturesWaiting_ = false;
        TextureCache::instance().prepareAll();
        if (drawsPixels()) giveFreedMemoryBack();  // the decoders' buffers, what the entry let go
    }
    if (tickStartHook_) tickStartHook_();
    inbox_.drain();
    std::vector<std::function<void()>> tasks;
    // Swapped out first, so a task that queues another appends to tasks_, not to the list being
    // walked.
    tasks.swap(tasks_);
    for (auto& task : tasks) task();
    actionManager_->update(dt);
    scheduler_->update(dt);
    if (drawn) draw();
    // Must come before removeUnusedTextures: a removed node holds its textures until it is
    // destroyed.
    Node::releasePendingNodes();
    sinceMemoryReturned_ += dt;
    if (sceneLeft_) {  // its nodes are gone now: so are the pictures only they held
        sceneLeft_ = false;
        TextureCache::instance().removeUnusedTextures();
        giveFreedMemoryBack();
    } else if (memoryFreedSinceReturn() && sinceMemoryReturned_ >= kReturnFreedEverySeconds && drawsPixels()) {
        // A closed panel, finished effects or replaced texts freed memory in the middle of the
        // heap: kept there until the scene was left, it made a drawn game's resident set step up
        // at every level-up. Without pixels the heap stays small, and this would only cost time.
        giveFreedMemoryBack();
    }
    // A scene pushed during tick 5 is drawn in tick 5, sets picturesWaiting_ here, and has its
    // remaining pictures decoded at the start of tick 6.
    picturesWaiting_ = picturesWaiting_ || sceneEntered_;
    sceneEntered_ = false;
}

bool Director::drawsPixels() const { return renderer_ != nullptr && !renderer_->keepsNothing(); }

void Director::giveFreedMemoryBack() {
    returnFreedMemory();
    sinceMemoryReturned_ = 0;
}

void Director::draw() {
    if (!renderer_) return;
    renderer_->beginFrame(Color4B{0, 0, 0, 255});
    Scene* scene = getRunningScene();
    if (scene && !renderer_->keepsNothing()) scene->visit(*renderer_, Affine{});
    renderer_->endFrame();
}

void Director::reset() {
    if (transition_) {
        // Deleted directly, as reset does not wait for a tick's end; so call it from outside the
        // scenes' own code.
        transition_->onExit();
        delete transition_;
        transition_ = nullptr;
    }
    if (!stack_.empty() && stack_.back()->isRunning()) stack_.back()->onExit();
    std::vector<Scene*> scenes;
    // The stack is empty before any scene is destroyed, so destructors that ask for the running
    // scene get null.
    scenes.swap(stack_);
    for (Scene* s : scenes) Node::releaseLater(s);
    Node::releasePendingNodes();
    tasks_.clear();
    inbox_.clear();
    tickStartHook_ = nullptr;
    actionManager_->removeAll();
    scheduler_->removeAll();
    touchDispatcher_->removeAllDelegates();
    // A fade cut short above left dispatching off.
    touchDispatcher_->setDispatchEvents(true);
    keypadDispatcher_->removeAllDelegates();
    animating_ = true;
    sceneLeft_ = false;
    sceneEntered_ = picturesWaiting_ = false;
    sinceMemoryReturned_ = 0;
    ticks_ = 0;
}

}  // namespace eng
