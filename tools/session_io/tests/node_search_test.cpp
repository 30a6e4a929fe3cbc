/*
 * Builds small node trees by hand and checks which node the two searches return, including for
 * null input and when nothing matches.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tools/session_io/node_search.h"

namespace {

using session_io::findByTag;
using session_io::topLayerOf;

// root(5) ── a(1) ── b(2)
//         └─ c(2) ── d(3)
TEST(NodeSearch, FindByTagGoesDepthFirstUnderTheRootOnly) {
    auto root = std::make_unique<eng::Node>();
    root->setTag(5);
    auto* a = new eng::Node;
    auto* b = new eng::Node;
    auto* c = new eng::Node;
    auto* d = new eng::Node;
    root->addChild(a, 0, 1);
    a->addChild(b, 0, 2);
    // Tag 2 is on c as well as b. Since c sits directly under the root, a breadth-first search
    // would return it, so the duplicate tells the two orders apart.
    root->addChild(c, 0, 2);
    c->addChild(d, 0, 3);

    EXPECT_EQ(findByTag(root.get(), 1), a);
    EXPECT_EQ(findByTag(root.get(), 2), b);  // inside the first child before the second child
    EXPECT_EQ(findByTag(root.get(), 3), d);
    EXPECT_EQ(findByTag(root.get(), 5), nullptr);  // the root itself is not searched
    EXPECT_EQ(findByTag(root.get(), 4), nullptr);
    EXPECT_EQ(findByTag(nullptr, 1), nullptr);
}

TEST(NodeSearch, TopLayerIsTheSceneLastChild) {
    EXPECT_EQ(topLayerOf(nullptr), nullptr);
    auto scene = std::make_unique<eng::Scene>();
    // A scene without children gives null, just as a null scene does.
    EXPECT_EQ(topLayerOf(scene.get()), nullptr);
    auto* first = new eng::Node;
    auto* last = new eng::Node;
    scene->addChild(first);
    scene->addChild(last);
    EXPECT_EQ(topLayerOf(scene.get()), last);
}

}  // namespace
