/*
 * Checks four small platform services apart from one another: reading ISO times, input per frame,
 * opening links, and hashing. No state passes between the tests. Only the input test hangs on call
 * order: it pushes events, begins a frame, and then reads.
 */
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/input.h"
#include "platform/links.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(ClockTest, ReadsIsoTimesAndRefusesAllElse) {
    // An offset is taken away to reach UTC: 09:30 at +02:00 becomes 07:30, and 23:30 at -0100
    // rolls into the next year. Digits past the milliseconds are cut.
    const std::pair<const char*, const char*> accepted[] = {
        {"2024-02-29", "2024-02-29T00:00:00.000Z"},
        {"2026-03-01T09:30:15.123456+02:00", "2026-03-01T07:30:15.123Z"},
        {"2026-12-31 23:30-0100", "2027-01-01T00:30:00.000Z"},
        {"0001-01-01T00:00:00.5Z", "0001-01-01T00:00:00.500Z"}};
    for (const auto& [text, expected] : accepted)
        EXPECT_EQ(ToIso(ParseIso(text).value()), expected);
    for (const char* text : {"", "today", "2026-02-30", "2026-3-1", "2026-03-01T24:00", "2026-03-01T09:30:15Zulu"})
        EXPECT_FALSE(ParseIso(text)) << text;
}

TEST(InputTest, APressLastsOneFrameAndAHoldUntilItIsReleased) {
    Input input;
    input.Push(KeyEvent{Key::W});
    input.Push(PointerEvent{PointerPhase::Down, {10, 20}, 1});
    // A second finger lands while the first is down; the position must stay with the first.
    input.Push(PointerEvent{PointerPhase::Down, {300, 400}, 2});
    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(Key::W));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 20));

    input.BeginFrame();
    EXPECT_FALSE(input.WasPressed(Key::W) || input.WasPointerPressed());
    EXPECT_TRUE(input.IsHeld(Key::W) && input.IsPointerDown());

    // Letting go this way must not read as a release by the player.
    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_FALSE(input.IsHeld(Key::W) || input.IsPointerDown() || input.WasPointerReleased());
}

TEST(LinksTest, OpensOnlyWellFormedWebAndMailAddresses) {
    RecordedLinks links;
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/ b", "mailto:a@b.example\n"})
        EXPECT_FALSE(links.Open(url)) << url;
    // The second argument names what stays unescaped. The é becomes two escapes, one for each
    // UTF-8 byte.
    EXPECT_TRUE(links.Open("mailto:" + PercentEncode("a@b.example?cc=é x", "@")));
    EXPECT_THAT(links.opened, testing::ElementsAre("mailto:a@b.example%3Fcc%3D%C3%A9%20x"));
}

TEST(CryptoTest, MatchesThePublishedVectors) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Crypto::ToBase64("fooba"), "Zm9vYmE=");
}

} // namespace
} // namespace Platform
