#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace eng {

// Call-backs may stop this very action or remove its node; the target is read before the call.
void CallFunc::execute() {
    if (fn_) fn_();
}

void CallFuncN::execute() {
    Node* node = target_;
    if (fn_) fn_(node);
}

void CallFuncND::execute() {
    Node* node = target_;
    if (fn_) fn_(node, data_);
}

void Place::execute() {
    if (target_) target_->setPosition(position_);
}

void Show::execute() {
    if (target_) target_->setVisible(true);
}

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

}  // namespace eng
