// The picture book's arrow paging as a pure state machine: which position an arrow press leads
// to, how the strip gets there (one scroll, or a wrap-around through an empty stretch past the
// end), and when the scroll lock clears. Scene side: game/book/paging.cpp.
#pragma once

#include <optional>

namespace kelpo {

inline constexpr float kScrollAnimationTime = 0.16f;  // SCROLL_ANIMATION_TIME
inline constexpr float kLockMargin = 0.05f;           // the lock clears this long after the scroll

enum class BookView { Page = 0, Detail = 1 };  // mirrors page_or_pnl_flg
enum class ArrowDirection { Forward, Back };

// One strip movement. Without a wrap: scroll to `first` in `firstSeconds`. With one: scroll to
// `first` (an empty stretch past the end) in `firstSeconds`, then set the strip to `jumpTo` at
// once and scroll to `target` in `secondSeconds`.
struct StripMove {
    int target = 0;          // the new current position
    int first = 0;
    float firstSeconds = 0;
    bool wraps = false;
    int jumpTo = 0;
    float secondSeconds = 0;
    float unlockAfter = 0;   // scroll lock cleared this long after the press
};

// The move from `position` among `count` positions (6 pages or 31 creatures). The backward wrap
// of the page strip alone runs its second leg in 0.7 t instead of 0.5 t.
StripMove stripMove(BookView view, ArrowDirection direction, int position, int count,
                    float t = kScrollAnimationTime);

// The scroll lock and the two positions an arrow moves.
struct PagingState {
    BookView view = BookView::Page;
    int page = 0;        // 0..5
    int creature = 0;    // DSP_CHARA_PAGE, 0..30
    bool scrollLock = false;
};

// An arrow press: with the lock set nothing moves (nullopt); otherwise the lock is set, the
// view's position advances and the move is returned.
std::optional<StripMove> pressArrow(PagingState& state, ArrowDirection direction);

}  // namespace kelpo
