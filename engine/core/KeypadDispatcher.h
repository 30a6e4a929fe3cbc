// The Android back key. It reaches only delegates inside the running scene (never during a
// transition, whose scene holds none of them).
#pragma once

#include <vector>

namespace eng {

class Node;

class KeypadDelegate {
public:
    virtual ~KeypadDelegate();
    virtual void onKeyBack() {}
    // The node whose scene decides whether the key reaches the delegate.
    virtual Node* keypadNode() = 0;
};

class KeypadDispatcher {
public:
    // Registering a delegate twice keeps one registration.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates() { delegates_.clear(); }
    bool isRegistered(const KeypadDelegate* delegate) const;
    // Calls onKeyBack of every delegate in the running scene, in order of registration.
    void dispatchBack();

private:
    std::vector<KeypadDelegate*> delegates_;
};

}  // namespace eng
