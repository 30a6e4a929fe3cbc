/*
 * Works out arrow moves over a strip and applies them to the paging state. pressArrow sets the
 * lock and picks the position; stripMove does the arithmetic.
 */
#include "game/book/rules/paging.h"

#include "game/book/rules/book_layout.h"
#include "game/data/balance_constants.h"

namespace kelpo {

StripMove stripMove(BookView view, ArrowDirection direction, int position, int count, float t) {
    StripMove m;
    const int last = count - 1;
    const bool forward = direction == ArrowDirection::Forward;
    const bool atEnd = forward ? position >= last : position <= 0;
    if (!atEnd) {
        m.target = forward ? position + 1 : position - 1;
        m.first = m.target;
        m.firstSeconds = t;
        m.unlockAfter = t + kLockMargin;
        return m;
    }
    m.wraps = true;
    m.target = forward ? 0 : last;
    // With six pages, forward from 5 scrolls to 6, jumps to -1 and scrolls to 0; back from 0 goes
    // to -1, 6, then 5.
    m.first = forward ? count : -1;
    m.firstSeconds = 0.7f * t;
    m.jumpTo = forward ? -1 : count;
    m.secondSeconds = (view == BookView::Page && !forward) ? 0.7f * t : 0.5f * t;
    // Covers the slowest wrap, 0.7 t + 0.7 t.
    m.unlockAfter = 1.4f * t + kLockMargin;
    return m;
}

std::optional<StripMove> pressArrow(PagingState& state, ArrowDirection direction) {
    if (state.scrollLock) return std::nullopt;
    state.scrollLock = true;
    const bool pages = state.view == BookView::Page;
    int& position = pages ? state.page : state.creature;
    const StripMove m = stripMove(state.view, direction, position, pages ? kBookPageCount : kCreatureCount);
    // The position changes at the press, before the scroll has run; clearing the lock is left to
    // the caller.
    position = m.target;
    return m;
}

}  // namespace kelpo
