// Ed25519 signatures on packages. The signature travels as the zip's comment, so a signed package is still a
// zip.
#pragma once

#include "platform/result.h"

#include <string_view>

namespace platform {

/// Both in hexadecimal. White space around a key is ignored wherever one is taken.
struct KeyPair {
    std::string publicKey, secretKey;
};

KeyPair makeKeyPair();

Result<std::string> signPackage(std::string package, std::string_view secretKey);

/// Gives exactly the bytes that the signature covers, ready for `Package::open`. Nothing in them has been
/// parsed. Without a key nothing is accepted.
Result<std::string> verifyPackage(std::string signedPackage, std::string_view publicKey);

} // namespace platform
