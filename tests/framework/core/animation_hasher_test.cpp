/*
 * Checks that AnimationHasher gives the same ids as the animator's own hash, whether asked by enum
 * member or by string, and how its throwing and non-throwing lookups treat unknown keys.
 */
#include "framework/core/utilities/animation_hasher.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

enum class Pose { IsCarrying, Magnitude };
ENGINE_ENUM_NAMES(Pose, IsCarrying, Magnitude)

TEST(AnimationHasherTest, MembersAndExtraKeysGetTheAnimatorsHashOfTheirNames) {
    // "Magnitude" is both a member and an extra key, so the constructor has to accept the repeat.
    const AnimationHasher<Pose> hasher({"Jump", "Magnitude"});
    EXPECT_EQ(hasher.GetAnimationId(Pose::IsCarrying), Engine::Animator::Hash("IsCarrying"));
    EXPECT_EQ(hasher.GetAnimationId("Magnitude"), Engine::Animator::Hash("Magnitude"));
    EXPECT_EQ(hasher.GetAnimationId("Jump"), Engine::Animator::Hash("Jump"));
    EXPECT_NE(hasher.GetAnimationId("Jump"), hasher.GetAnimationId(Pose::Magnitude));
    EXPECT_THROW(hasher.GetAnimationId("jump"), std::out_of_range) << "names are case-sensitive";
}

TEST(AnimationHasherTest, AValueThatNoMemberNamesIsNotFound) {
    const AnimationHasher<Pose> hasher;
    int id = 0;
    EXPECT_TRUE(hasher.TryGetAnimationId(Pose::Magnitude, id));
    EXPECT_EQ(id, Engine::Animator::Hash("Magnitude"));
    // The cast is legal C++ but 5 names no member: the Try form returns false where GetAnimationId
    // throws.
    EXPECT_FALSE(hasher.TryGetAnimationId(static_cast<Pose>(5), id));
    EXPECT_THROW(hasher.GetAnimationId(static_cast<Pose>(5)), std::out_of_range);
}

} // namespace
