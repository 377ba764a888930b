// Hashes and authenticated encryption. Bytes go in and come out as strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Crypto {

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
std::string RandomBytes(std::size_t count);

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);

// A 256-bit key from a password (PBKDF2). Slow on purpose, so keep the result.
std::string DeriveKey(std::string_view password, std::string_view salt);
// AES-256-GCM with a fresh nonce: nonce, cipher text, tag.
std::string Encrypt(std::string_view key, std::string_view plain);
// Nothing when the key is wrong or a byte was changed.
std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed);

} // namespace Platform::Crypto
