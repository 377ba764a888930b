#include "engine/base/ordered_map.h"

#include <gmock/gmock.h>

namespace {

using Engine::OrderedMap;
using testing::ElementsAre;

// A key that counts how often it is compared, to show the work that a map does.
struct CountedKey {
    static inline long comparisons = 0;
    int id = 0;

    bool operator==(const CountedKey& other) const {
        ++comparisons;
        return id == other.id;
    }
};

template <class Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

} // namespace

template <>
struct std::hash<CountedKey> {
    std::size_t operator()(const CountedKey& key) const { return std::hash<int>()(key.id); }
};

namespace {

TEST(OrderedMapTest, EntriesKeepTheirOrderThroughErasesAndCopies) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}, {"c", 3}};
    EXPECT_TRUE(map.erase("a"));
    EXPECT_FALSE(map.erase("a"));
    map["d"] = 4;
    const OrderedMap<std::string, int> copy = map;
    EXPECT_THAT(Keys(copy), ElementsAre("b", "c", "d"));
    EXPECT_EQ(*copy.Find(std::string_view("c")), 3) << "found after an erase moved it";
    EXPECT_EQ(copy.at("d"), 4);
    EXPECT_FALSE(copy.contains("a"));
    EXPECT_THROW(copy.at("a"), std::out_of_range);

    map["a"] = 5;
    EXPECT_THAT(Keys(map), ElementsAre("b", "c", "d", "a")) << "a key added again goes last";
    EXPECT_NE(map, copy);
    map.clear();
    EXPECT_FALSE(map.contains("b"));
    map["b"] = 1;
    EXPECT_EQ(map.size(), 1u);
}

// A remote record of fifty thousand testers' devices once took twenty seconds, each key searched for among all before.
TEST(OrderedMapTest, FillingAndSearchingALargeMapTakesLinearWork) {
    constexpr int kCount = 50'000;
    OrderedMap<CountedKey, int> map;
    CountedKey::comparisons = 0;
    for (int id = 0; id < kCount; ++id)
        map[CountedKey{id}] = id;
    long found = 0;
    for (int id = 0; id < kCount; ++id)
        found += *map.Find(CountedKey{id}) == id;
    EXPECT_EQ(found, kCount);
    EXPECT_LT(CountedKey::comparisons, 4L * kCount);
}

} // namespace
