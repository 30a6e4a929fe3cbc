#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace eng {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAll(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
    // An action already running belongs to its node; running it twice would own it twice.
    if (!action || !target || action->getTarget()) return;
    Element* element = find(target);
    if (!element) {
        elements_.push_back(std::make_unique<Element>(Element{target, {}}));
        element = elements_.back().get();
        index_[target] = element;
    }
    // Added during the action step: first advances in the next tick's step.
    action->bornPass_ = updating_ ? pass_ : -1;
    element->actions.push_back(action);
    action->startWithTarget(target);
}

// Stops the action in `slot`. While stepping, the action may be on the call stack (a call-back
// of a Sequence stopping its own node), so it is destroyed only after the step.
void ActionManager::discard(Element* element, size_t slot) {
    Action* action = element->actions[slot];
    if (!action) return;
    action->stop();
    if (updating_) {
        element->actions[slot] = nullptr;
        graveyard_.push_back(action);
        dirty_ = true;
    } else {
        element->actions.erase(element->actions.begin() + long(slot));
        delete action;
        if (element->actions.empty()) dirty_ = true;
        compact();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& element : elements_) {
        auto& list = element->actions;
        auto it = std::find(list.begin(), list.end(), action);
        if (it != list.end()) return discard(element.get(), size_t(it - list.begin()));
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* a = element->actions[i];
        if (a && a->getTag() == tag) return discard(element, i);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    index_.erase(target);
    for (Action*& a : element->actions) {
        if (!a) continue;
        a->stop();
        if (updating_) graveyard_.push_back(a);
        else delete a;
        a = nullptr;
    }
    // The target may be destroyed before the step ends: forget it now.
    element->target = nullptr;
    dirty_ = true;
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* element = find(target))
        for (Action* a : element->actions)
            if (a && a->getTag() == tag) return a;
    return nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (!element) return 0;
    return int(std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a; }));
}

std::vector<int> ActionManager::tagsOfTarget(const Node* target) const {
    std::vector<int> tags;
    tagsOfTarget(target, tags);
    return tags;
}

void ActionManager::tagsOfTarget(const Node* target, std::vector<int>& tags) const {
    tags.clear();
    if (const Element* element = find(target))
        for (const Action* a : element->actions)
            if (a) tags.push_back(a->getTag());
}

void ActionManager::update(double dt) {
    ++pass_;
    updating_ = true;
    // By index throughout: call-backs may add targets and actions (appended, skipped this pass)
    // and stop any action (its slot turns null).
    for (size_t e = 0; e < elements_.size(); ++e) {
        Element* element = elements_[e].get();
        if (!element->target || !element->target->isRunning()) continue;
        for (size_t i = 0; i < element->actions.size(); ++i) {
            Action* action = element->actions[i];
            if (!action || action->bornPass_ == pass_) continue;
            action->step(dt);
            if (element->actions[i] == action && action->isDone()) discard(element, i);
            // Its actions were stopped, or its scene covered, in a call-back.
            if (!element->target || !element->target->isRunning()) break;
        }
    }
    updating_ = false;
    for (Action* a : graveyard_) delete a;
    graveyard_.clear();
    compact();
}

void ActionManager::compact() {
    if (updating_ || !dirty_) return;
    dirty_ = false;
    for (auto& element : elements_) {
        auto& list = element->actions;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        if (list.empty() && element->target) index_.erase(element->target);
    }
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                   [](const std::unique_ptr<Element>& el) { return el->actions.empty(); }),
                    elements_.end());
}

void ActionManager::removeAll() {
    for (auto& element : elements_)
        for (Action* a : element->actions)
            if (a) {
                a->stop();
                delete a;
            }
    for (Action* a : graveyard_) delete a;
    graveyard_.clear();
    elements_.clear();
    index_.clear();
}

}  // namespace eng
