// Random picks, extremes and chunks of lists. All randomness is the run's seeded one.
#pragma once

#include "engine/scene/random.h"
#include "framework/core/prelude.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace VornikStudio::ListExtensions {

namespace Detail {

// Counts on Random::Range leaving out its upper bound: three elements give 0, 1 or 2. The caller
// supplies the error text, so that it names the operation that failed.
int RandomIndex(const auto& list, const char* errorWhenEmpty) {
    if (std::empty(list))
        throw std::out_of_range(errorWhenEmpty);
    return Random::Range(0, static_cast<int>(std::size(list)));
}

// Keeps an iterator to the best element so far, so the sequence must allow more than one pass.
// isBetter must be strict for the earliest to win: with keys 3, 1, 1 and std::less the second
// element stays, as 1 < 1 is false.
auto Best(const auto& sequence, auto evaluate, auto isBetter) {
    auto best = std::begin(sequence);
    if (best == std::end(sequence))
        throw std::logic_error("Sequence contains no elements");
    auto bestKey = std::invoke(evaluate, *best);
    for (auto next = std::next(best); next != std::end(sequence); ++next)
        if (auto key = std::invoke(evaluate, *next); isBetter(key, bestKey)) {
            best = next;
            bestKey = std::move(key);
        }
    return *best;
}

} // namespace Detail

// Swaps each place with a random one from itself to the end, which gives every order the same
// chance if the picks are even.
void Shuffle(auto& list) {
    const int count = static_cast<int>(std::size(list));
    for (int index = 0; index < count - 1; ++index)
        std::swap(list[index], list[Random::Range(index, count)]);
}

auto RandomElement(const auto& list) {
    return list[Detail::RandomIndex(list, "Cannot get a random element from an empty list")];
}

auto RemoveRandomElement(auto& list) {
    const auto chosen = list.begin() + Detail::RandomIndex(list, "Cannot remove a random element from an empty list");
    // Moved out first, because erasing shifts the later elements down over this place.
    auto element = std::move(*chosen);
    list.erase(chosen);
    return element;
}

// Drops every element equal to an excluded one, repeats included, and keeps the order of the rest.
// The result can be empty, although an empty input throws.
template <class T>
std::vector<T> CollectAllowedElements(const std::vector<T>& list, const auto& excluded) {
    if (list.empty())
        throw std::out_of_range("Cannot collect from an empty list");
    std::vector<T> allowed = list;
    std::erase_if(allowed, [&](const T& element) { return std::ranges::count(excluded, element) > 0; });
    return allowed;
}

// An empty list is passed on as it is, so that it fails with the message about random elements; a
// list whose elements are all excluded fails the same way.
template <class T>
T RandomElement(const std::vector<T>& list, const auto& excluded) {
    return RandomElement(list.empty() ? list : CollectAllowedElements(list, excluded));
}

// Each element is evaluated once, and the earliest wins a tie.
auto MinElement(const auto& sequence, auto evaluate) {
    return Detail::Best(sequence, evaluate, std::less());
}
auto MaxElement(const auto& sequence, auto evaluate) {
    return Detail::Best(sequence, evaluate, std::greater());
}

// The last chunk may be shorter.
template <class T>
std::vector<std::vector<T>> Split(const std::vector<T>& list, std::size_t size) {
    if (size == 0)
        throw std::invalid_argument("A chunk must hold at least one element");
    std::vector<std::vector<T>> chunks;
    // Seven elements in chunks of three start at 0, 3 and 6 and give 3, 3 and 1; an empty list
    // gives no chunks.
    for (std::size_t start = 0; start < list.size(); start += size)
        chunks.emplace_back(list.begin() + start, list.begin() + std::min(start + size, list.size()));
    return chunks;
}

void ForEach(auto&& sequence, auto action) {
    std::ranges::for_each(sequence, action);
}

// Grows a grid, keeping each cell where it is.
template <class T>
void ResizeArray(std::vector<std::vector<T>>& grid, std::size_t rows, std::size_t columns) {
    // Only the first row's width is compared, so all rows must be equally long.
    if (rows < grid.size() || (!grid.empty() && columns < grid.front().size()))
        throw std::invalid_argument("A grid cannot be made smaller");
    grid.resize(rows);
    for (std::vector<T>& row : grid)
        row.resize(columns);
}

template <class Sequence>
bool IsNullOrEmpty(const Sequence* sequence) {
    return !sequence || std::empty(*sequence);
}

} // namespace VornikStudio::ListExtensions

namespace VornikStudio::ArrayExtensions {

auto RandomElement(const auto& array) {
    return array[ListExtensions::Detail::RandomIndex(array, "Cannot get a random element from an empty array")];
}

} // namespace VornikStudio::ArrayExtensions
