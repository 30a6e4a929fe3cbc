/*
 * Chooses by tag first, then by top layer. Tag 11 must be tested before the check above 9, which
 * would drop it.
 */
#include "game/app/routing.h"

namespace kelpo {

AlertRoute routeAlert(TopLayer top, int tag) {
    if (tag == 11) return top == TopLayer::Title ? AlertRoute::TitleAlert : AlertRoute::Drop;
    if (tag > 9) return AlertRoute::Drop;
    switch (top) {
    case TopLayer::Play: return AlertRoute::PlayAlert;
    case TopLayer::Book: return AlertRoute::BookAlert;
    default: return AlertRoute::Drop;
    }
}

}  // namespace kelpo
