/*
 * Checks the arithmetic and the rules of the object hierarchy: Euler angles read back in a fixed
 * range, world poses that survive a change of parent, zero scales, and parents that must be
 * refused. Objects are created straight in the current scene and no frame is run, so each result
 * has to be right as soon as the setter returns.
 */
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using Transforms = EngineTest;

// Adding 360 to -1e-6 rounds to exactly 360 in a float, so wrapping alone would read back 360
// instead of 0. At an x angle of 90 the y and z turns share an axis, and the expected reading puts
// the whole turn in y.
TEST_F(Transforms, AnglesReadBackBetween0And360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -45}, {0, 0, 315}}, {{0, 0, 360}, {0, 0, 0}},         {{0, 0, -1e-6f}, {0, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}}, {{10, 200, 300}, {10, 200, 300}}, {{90, 30, 0}, {90, 30, 0}},
    };
    Object& object = Object::Create("object");
    for (const auto& [set, read] : cases) {
        object.SetLocalEulerAngles(set);
        EXPECT_TRUE(Near(object.LocalEulerAngles(), read));
    }
}

TEST_F(Transforms, ReparentingLeavesThePictureWhereItIs) {
    // In each scale x and y have the same magnitude, so the parent's turn causes no shear that the
    // child could not undo. The negative ones mirror the picture, and the last has a z of 0, which
    // cannot be divided out.
    for (Vec3 parentScale : {Vec3(2, 2, 1), Vec3(-1, 1, 1), Vec3(3, -3, 1), Vec3(-2, -2, 0)}) {
        Object &parent = Object::Create("parent"), &child = Object::Create("child");
        parent.SetLocalPosition({5, 1, 0});
        parent.SetLocalEulerAngles({0, 0, 70});
        parent.SetLocalScale(parentScale);
        child.SetLocalPosition({1, 2, 0});
        child.SetLocalEulerAngles({0, 0, 30});
        // With no parent yet, the local pose is the world pose: (1, 0.5) turned by 30 degrees and
        // moved by (1, 2) gives about (1.62, 2.93).
        const Vec3 corner = child.TransformPoint({1, 0.5f, 0});

        child.SetParent(parent);
        EXPECT_TRUE(Near(child.TransformPoint({1, 0.5f, 0}), corner));
        EXPECT_TRUE(Near(child.EulerAngles(), {0, 0, 30}));
        child.SetParent(nullptr);
        EXPECT_TRUE(Near(child.TransformPoint({1, 0.5f, 0}), corner));
    }
}

TEST_F(Transforms, ZeroScaleNeverYieldsNaN) {
    Object &flat = Object::Create("flat"), &child = Object::Create("child");
    flat.SetLocalScale({0, 0, 0});
    child.SetLocalPosition({1, 2, 3});
    child.SetParent(flat);
    child.SetPosition({4, 5, 6});
    // With the parent back at scale 1 the child's stored local values show through. The position
    // set under zero scale could not be expressed and must have become 0, and the local scale must
    // still be 1.
    flat.SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Near(child.Position(), {0, 0, 0}));
    EXPECT_TRUE(Near(child.WorldScale(), {1, 1, 1}));
}

TEST_F(Transforms, DescendantsFollowAtOnceAndCyclesOrLostParentsAreRefused) {
    Object& top = Object::Create("top");
    Object& leaf = Object::Create("leaf", Object::Create("middle", top));
    const unsigned version = leaf.PoseVersion();
    top.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(Near(leaf.Position(), {1, 0, 0}));
    EXPECT_NE(leaf.PoseVersion(), version);

    // Refusal has to come before any change, because the old path must still lead to the leaf
    // afterwards.
    EXPECT_THROW(top.SetParent(leaf), std::logic_error);
    EXPECT_EQ(top.Find("middle/leaf"), Ref(leaf));
    EXPECT_FALSE(top.Parent());

    // A lost parent is not the top of the scene: whatever was meant to go with it must not stay behind on its own.
    const Ref<Object> lost = Object::Create("lost");
    DestroyNow(lost);
    // A Ref to a destroyed object differs from a plain nullptr, which SetParent accepts as a move
    // to the top. The child count of 1 below shows that the refused Create and Instantiate left
    // nothing behind.
    const std::function<void()> adoptions[] = {[&] { Object::Create("orphan", lost); }, [&] { leaf.SetParent(lost); },
                                               [&] { Instantiate(leaf, lost); }};
    for (const auto& adopt : adoptions) EXPECT_THROW(adopt(), std::logic_error);
    EXPECT_EQ(Scene::Current().Root().ChildCount(), 1);
    EXPECT_EQ(leaf.Parent()->Name(), "middle");
}

}  // namespace
}  // namespace rt
