/*
 * Checks routeAlert against a table of expected routes, one row per tag and one column per top
 * layer.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/app/routing.h"

namespace {

using kelpo::AlertRoute;
using kelpo::TopLayer;

// Rows fill these fields by position, so reordering the routes changes what each row expects.
struct AlertCase {
    int tag;
    AlertRoute none, title, play, book;
};

constexpr AlertRoute D = AlertRoute::Drop, T = AlertRoute::TitleAlert, P = AlertRoute::PlayAlert,
                     B = AlertRoute::BookAlert;

// One row per tag class: what each top layer (None = transition or unknown) does with it.
const AlertCase kAlertCases[] = {
    {INT_MIN, D, D, P, B}, {-1, D, D, P, B}, {0, D, D, P, B}, {1, D, D, P, B}, {2, D, D, P, B},
    {3, D, D, P, B},       {9, D, D, P, B},  {10, D, D, D, D}, {11, D, T, D, D}, {12, D, D, D, D},
    {INT_MAX, D, D, D, D},
};

// Tag 11 expects TitleAlert under Title and Drop elsewhere, while its neighbours 10 and 12 expect
// Drop under all four layers.
TEST(AlertRouting, EachTagClassAgainstEachTopLayer) {
    for (const AlertCase& c : kAlertCases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace tells which tag failed.
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(kelpo::routeAlert(TopLayer::None, c.tag), c.none);
        EXPECT_EQ(kelpo::routeAlert(TopLayer::Title, c.tag), c.title);
        EXPECT_EQ(kelpo::routeAlert(TopLayer::Play, c.tag), c.play);
        EXPECT_EQ(kelpo::routeAlert(TopLayer::Book, c.tag), c.book);
    }
}

}  // namespace
