// What a disk or a player's hands may do to a save file, for the tests that the game survives it.
#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

// Replaced: by a whole, readable file of another kind from the same folder, as a player's copying may leave it.
enum class Damage { Truncated, Emptied, BitFlipped, Missing, Replaced };

inline constexpr Damage kEveryDamage[] = {Damage::Truncated, Damage::Emptied, Damage::BitFlipped, Damage::Missing,
                                          Damage::Replaced};

std::string_view NameOf(Damage damage); // "truncated", "emptied", "bit-flipped", "missing", "replaced".
void Inflict(Damage damage, const std::filesystem::path& file);
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

} // namespace Testing
