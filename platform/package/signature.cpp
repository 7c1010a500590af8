// A zip ends with the length of its comment, then the comment. Signing turns the empty comment into the
// signature of the whole file as it was; verifying takes it off again and checks what is left.
#include "platform/package/signature.h"

#include <array>
#include <optional>
#include <sodium.h>
#include <stdexcept>

namespace platform {
namespace {

template <std::size_t Size> using Bytes = std::array<unsigned char, Size>;
using Signature = Bytes<crypto_sign_BYTES>;

constexpr std::string_view label = "ed25519:";
// The length is given because a view made from the bare literal would stop at the first zero byte
// and be empty.
constexpr std::string_view emptyComment{"\0\0", 2};
constexpr std::size_t signatureDigits = 2 * crypto_sign_BYTES;

void startSodium() {
    // A repeated call returns 1, not an error, so each public function may start the library for
    // itself.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

template <std::size_t Size> std::string toHex(const Bytes<Size>& bytes) {
    // One place more than the digits, for the zero that sodium_bin2hex puts at the end.
    std::array<char, 2 * Size + 1> digits;
    return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), Size);
}

// Gives nothing unless the digits make exactly Size bytes. With a null end pointer, sodium itself
// refuses text that it cannot read to the end.
template <std::size_t Size> std::optional<Bytes<Size>> fromHex(std::string_view digits) {
    constexpr const char* whiteSpace = " \t\r\n";
    Bytes<Size> bytes;
    std::size_t count = 0;
    if (digits.empty() ||
        sodium_hex2bin(bytes.data(), Size, digits.data(), digits.size(), whiteSpace, &count, nullptr) != 0 ||
        count != Size)
        return std::nullopt;
    return bytes;
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// The comment behind its two-byte length, low byte first.
std::string trailerOf(const Signature& signature) {
    const std::string comment = std::string(label) + toHex(signature);
    // The label's 8 characters and 128 digits make 136, which fits the low byte and leaves the
    // high one zero. The braces make a string of these two characters; parentheses would mean a
    // count and a character.
    return std::string{static_cast<char>(comment.size()), '\0'} + comment;
}

// The bytes must already end with that end, of which only the length is used here; on shorter
// bytes the subtraction would wrap round.
void replaceEnd(std::string& bytes, std::string_view end, std::string_view replacement) {
    bytes.replace(bytes.size() - end.size(), end.size(), replacement);
}

// Reads the last 128 characters as a signature, then rebuilds the whole trailer from it and
// compares. Thus the length, the label and the lower-case spelling must all match, not just the
// digits.
std::optional<Signature> signatureAtEnd(std::string_view bytes) {
    if (bytes.size() < signatureDigits)
        return std::nullopt;
    const auto signature = fromHex<crypto_sign_BYTES>(bytes.substr(bytes.size() - signatureDigits));
    return signature && bytes.ends_with(trailerOf(*signature)) ? signature : std::nullopt;
}

} // namespace

KeyPair makeKeyPair() {
    startSodium();
    Bytes<crypto_sign_PUBLICKEYBYTES> publicKey;
    Bytes<crypto_sign_SECRETKEYBYTES> secretKey;
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    return {toHex(publicKey), toHex(secretKey)};
}

Result<std::string> signPackage(std::string package, std::string_view secretKey) {
    startSodium();
    const auto key = fromHex<crypto_sign_SECRETKEYBYTES>(secretKey);
    if (!key)
        return Failure{"that is not a secret key"};
    if (!package.ends_with(emptyComment))
        return Failure{"that is not a package, or it is signed already"};
    Signature signature;
    // Signs the bytes while their comment is still empty; the trailer goes in afterwards and is
    // not covered by the signature.
    crypto_sign_detached(signature.data(), nullptr, bytesOf(package), package.size(), key->data());
    replaceEnd(package, emptyComment, trailerOf(signature));
    return package;
}

Result<std::string> verifyPackage(std::string package, std::string_view publicKey) {
    startSodium();
    const auto key = fromHex<crypto_sign_PUBLICKEYBYTES>(publicKey);
    if (!key)
        return Failure{"no valid public key is set, so no download is accepted"};
    const auto signature = signatureAtEnd(package);
    if (!signature)
        return Failure{"the package is not signed"};
    // Must come before the check: the signature was made over the bytes with an empty comment, and
    // these are also the bytes given back.
    replaceEnd(package, trailerOf(*signature), emptyComment);
    if (crypto_sign_verify_detached(signature->data(), bytesOf(package), package.size(), key->data()) != 0)
        return Failure{"the package's signature does not match"};
    return package;
}

} // namespace platform
