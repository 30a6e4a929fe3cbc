// Runs every action of every node, in the order the nodes first got an action and, per node, in
// the order the actions were run. Actions of nodes that are not running stand still.
//
// Actions may be added and stopped from inside any action's call-back: an action added during the
// action step first advances in the next tick's step; a stopped one is destroyed after the step.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Takes ownership; starts the action on the target at once.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);  // the first with that tag
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    int numberOfRunningActionsInTarget(const Node* target) const;
    std::vector<int> tagsOfTarget(const Node* target) const;  // in running order (tree dumps)
    // The same into `tags` (cleared first), whose storage a caller looking every frame reuses.
    void tagsOfTarget(const Node* target, std::vector<int>& tags) const;
    size_t targetCount() const { return index_.size(); }

    void update(double dt);
    void removeAll();

private:
    struct Element {
        Node* target;
        std::vector<Action*> actions;  // null where removed during a step
    };

    Element* find(const Node* target) const;
    void discard(Element* element, size_t slot);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> index_;
    std::vector<Action*> graveyard_;
    long long pass_ = 0;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace eng
