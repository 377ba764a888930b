/*
 * Checks that a host returns the service provided last for a type, and throws while it has none.
 */
#include "platform/host.h"

#include <gtest/gtest.h>

namespace {

TEST(Host, LaterServiceStandsInFrontAndMissingOneIsAnError) {
    Platform::Host host;
    EXPECT_THROW(host.Get<std::string>(), std::logic_error);
    host.Provide<std::string>("real");
    host.Provide<std::string>("stand-in");
    EXPECT_EQ(host.Get<std::string>(), "stand-in");
}

} // namespace
