// The picture book's paging state machine: every step and wrap, its times and the scroll lock.
#include <gtest/gtest.h>

#include "game/book/rules/paging.h"

namespace {

using kelpo::ArrowDirection;
using kelpo::BookView;
constexpr float kT = kelpo::kScrollAnimationTime;

// target is the position after the move, first is where the first leg scrolls to. On a wrap that
// lies one step outside the strip: page 5 forward scrolls to 6, jumps to -1 and scrolls on to 0.
struct MoveCase {
    const char* name;
    BookView view;
    ArrowDirection direction;
    int position;
    int target, first;
    float firstSeconds;
    bool wraps;
    int jumpTo;
    float secondSeconds, unlockAfter;
};

class StripMoveTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(StripMoveTable, Move) {
    const MoveCase& c = GetParam();
    // 31 creatures at six to a page fill five pages and leave one creature on a sixth.
    const int count = c.view == BookView::Page ? 6 : 31;
    const kelpo::StripMove m = kelpo::stripMove(c.view, c.direction, c.position, count);
    EXPECT_EQ(m.target, c.target);
    EXPECT_EQ(m.first, c.first);
    EXPECT_FLOAT_EQ(m.firstSeconds, c.firstSeconds);
    EXPECT_EQ(m.wraps, c.wraps);
    // Plain moves have no second leg, so the zeros in their rows are only fillers and are not
    // compared.
    if (c.wraps) {
        EXPECT_EQ(m.jumpTo, c.jumpTo);
        EXPECT_FLOAT_EQ(m.secondSeconds, c.secondSeconds);
    }
    // The lock lasts 1.4 t + 0.05 on every wrap, even where the two legs take just 0.7 t + 0.5 t =
    // 1.2 t.
    EXPECT_FLOAT_EQ(m.unlockAfter, c.unlockAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StripMoveTable,
    ::testing::Values(
        MoveCase{"PageForward", BookView::Page, ArrowDirection::Forward, 2, 3, 3, kT, false, 0, 0, kT + 0.05f},
        MoveCase{"PageBack", BookView::Page, ArrowDirection::Back, 3, 2, 2, kT, false, 0, 0, kT + 0.05f},
        MoveCase{"PageForwardWrap", BookView::Page, ArrowDirection::Forward, 5, 0, 6, 0.7f * kT, true, -1, 0.5f * kT,
                 1.4f * kT + 0.05f},
        // The one asymmetric wrap: its second leg takes 0.7 t.
        MoveCase{"PageBackWrap", BookView::Page, ArrowDirection::Back, 0, 5, -1, 0.7f * kT, true, 6, 0.7f * kT,
                 1.4f * kT + 0.05f},
        MoveCase{"CreatureForward", BookView::Detail, ArrowDirection::Forward, 29, 30, 30, kT, false, 0, 0, kT + 0.05f},
        MoveCase{"CreatureBack", BookView::Detail, ArrowDirection::Back, 1, 0, 0, kT, false, 0, 0, kT + 0.05f},
        MoveCase{"CreatureForwardWrap", BookView::Detail, ArrowDirection::Forward, 30, 0, 31, 0.7f * kT, true, -1,
                 0.5f * kT, 1.4f * kT + 0.05f},
        MoveCase{"CreatureBackWrap", BookView::Detail, ArrowDirection::Back, 0, 30, -1, 0.7f * kT, true, 31, 0.5f * kT,
                 1.4f * kT + 0.05f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Paging, WrapLocksForTheStatedTime) {
    // Pins the absolute time, which the table cannot do as it is written in terms of kT: 0.274 =
    // 1.4 * 0.16 + 0.05, so a changed scroll time fails here.
    EXPECT_NEAR(kelpo::stripMove(BookView::Page, ArrowDirection::Forward, 5, 6).unlockAfter, 0.274, 1e-6);
}

TEST(Paging, PressesDuringAJumpMoveNothing) {
    kelpo::PagingState s;
    ASSERT_TRUE(kelpo::pressArrow(s, ArrowDirection::Forward).has_value());
    EXPECT_EQ(s.page, 1);
    EXPECT_TRUE(s.scrollLock);
    // A refused press returns no move and leaves the position alone, in either direction.
    EXPECT_FALSE(kelpo::pressArrow(s, ArrowDirection::Forward).has_value());
    EXPECT_FALSE(kelpo::pressArrow(s, ArrowDirection::Back).has_value());
    EXPECT_EQ(s.page, 1);
    s.scrollLock = false;  // what the delayed unlock does
    ASSERT_TRUE(kelpo::pressArrow(s, ArrowDirection::Back).has_value());
    EXPECT_EQ(s.page, 0);
}

TEST(Paging, EachViewMovesItsOwnPosition) {
    kelpo::PagingState s;
    s.view = BookView::Detail;
    s.page = 4;
    s.creature = 30;
    // The creature wraps from 30 to 0 while the page stays at 4, so the page is not kept in step
    // by the press itself.
    kelpo::pressArrow(s, ArrowDirection::Forward);
    EXPECT_EQ(s.creature, 0);
    EXPECT_EQ(s.page, 4);
}

TEST(Paging, RoundTripsVisitEveryPosition) {
    for (BookView view : {BookView::Page, BookView::Detail}) {
        const int count = view == BookView::Page ? 6 : 31;
        kelpo::PagingState s;
        s.view = view;
        for (int n = 1; n <= count; ++n) {
            kelpo::pressArrow(s, ArrowDirection::Forward);
            // Each press sets the lock, so without this the second press would be refused and the
            // position would stop at 1.
            s.scrollLock = false;
            const int at = view == BookView::Page ? s.page : s.creature;
            EXPECT_EQ(at, n % count);
        }
        for (int n = 1; n <= count; ++n) {
            kelpo::pressArrow(s, ArrowDirection::Back);
            s.scrollLock = false;
            const int at = view == BookView::Page ? s.page : s.creature;
            // Going back from 0 the first press wraps: for 6 pages n = 1 gives 5, and n = 6 gives
            // 0 again.
            EXPECT_EQ(at, (count - n) % count);
        }
    }
}

}  // namespace
