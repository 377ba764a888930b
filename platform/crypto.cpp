/*
 * Wraps OpenSSL's hashes, random bytes, key derivation and AES-256-GCM in functions on strings.
 * Encrypt and Decrypt share three steps: Begin sets the key and nonce, Transform runs the bytes
 * through, and Finish settles the tag. Require turns a failed library call into an exception,
 * while a message that does not match its tag is an ordinary empty result of Decrypt.
 */
#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Platform::Crypto {
namespace {

constexpr int kDigestBytes = 32;
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
// Another number of rounds gives another key for the same password and salt, so data sealed under
// the earlier key would no longer open.
constexpr int kDerivationRounds = 10000;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { Decrypt, Encrypt };

// An empty view may hold a null pointer, which some OpenSSL calls take as an argument left out; ""
// gives them a real address.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("the cryptography library failed");
}

Cipher Begin(Direction direction, std::string_view key, std::string_view nonce) {
    if (key.size() != kKeyBytes)
        throw std::invalid_argument("expected a 256-bit key");
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce),
                                        direction == Direction::Encrypt) == 1);
    return cipher;
}

// GCM yields as many bytes as it is given, without padding, so the result needs no resizing.
std::string Transform(const Cipher& cipher, std::string_view bytes) {
    std::string result(bytes.size(), '\0');
    int written = 0;
    Require(EVP_CipherUpdate(cipher.get(), Out(result), &written, In(bytes), Size(bytes)) == 1);
    return result;
}

// When encrypting, this completes the tag; when decrypting, it compares the tag set beforehand and
// fails on a mismatch. GCM writes nothing to `rest`.
bool Finish(const Cipher& cipher) {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(cipher.get(), rest, &written) == 1;
}

} // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(kDigestBytes, '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr) == 1);
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(kDigestBytes, '\0');
    Require(HMAC(EVP_sha256(), In(key), Size(key), In(bytes), bytes.size(), Out(digest), nullptr) != nullptr);
    return digest;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock adds: 5 bytes
    // need 8 + 1, and resizing to the returned 8 drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes))));
    return text;
}

std::string DeriveKey(std::string_view password, std::string_view salt) {
    std::string key(kKeyBytes, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), kDerivationRounds, EVP_sha256(),
                              kKeyBytes, Out(key)) == 1);
    return key;
}

std::string Encrypt(std::string_view key, std::string_view plain) {
    // GCM loses its protection when a nonce is used twice under one key, so each message draws its
    // own.
    const std::string nonce = RandomBytes(kNonceBytes);
    const Cipher cipher = Begin(Direction::Encrypt, key, nonce);
    const std::string hidden = Transform(cipher, plain);
    std::string tag(kTagBytes, '\0');
    Require(Finish(cipher) && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1);
    return nonce + hidden + tag;
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed) {
    if (sealed.size() < kNonceBytes + kTagBytes)
        return std::nullopt;
    const Cipher cipher = Begin(Direction::Decrypt, key, sealed.substr(0, kNonceBytes));
    // Of 128 sealed bytes, the first 12 are the nonce, the next 100 the cipher text and the last
    // 16 the tag. `plain` is unverified until Finish succeeds, so it must not be used earlier.
    std::string plain = Transform(cipher, sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes));
    std::string tag(sealed.substr(sealed.size() - kTagBytes));
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1);
    return Finish(cipher) ? std::optional(std::move(plain)) : std::nullopt;
}

} // namespace Platform::Crypto
