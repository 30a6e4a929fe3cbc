#include "engine/core/KeypadDispatcher.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace eng {

KeypadDelegate::~KeypadDelegate() { Director::instance().getKeypadDispatcher()->removeDelegate(this); }

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !isRegistered(delegate)) delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void KeypadDispatcher::dispatchBack() {
    const Node* running = Director::instance().getRunningScene();
    if (!running) return;
    // A copy: a handler may pop its scene or register others; only those still registered when
    // their turn comes, and still in the running scene, get the key.
    std::vector<KeypadDelegate*> delegates = delegates_;
    for (KeypadDelegate* d : delegates) {
        if (!isRegistered(d)) continue;
        const Node* root = d->keypadNode();
        while (root && root->getParent()) root = root->getParent();
        if (root == Director::instance().getRunningScene()) d->onKeyBack();
    }
}

}  // namespace eng
