// Only a package signed with the right key, and unchanged since, is accepted.
#include "platform/package/signature.h"

#include "tests/support/test_data.h"

namespace platform {
namespace {

using namespace support;

// Members are initialised from top to bottom: the package, then the keys, then the signed copy
// made from both. The closing record has 4 + 18 = 22 bytes, and its last two hold the length of
// the zip comment, zero before signing.
struct Signature : testing::Test {
    /// Some content, then a zip's closing record.
    const std::string package = "content" + hexBytes("50 4b 05 06") + std::string(18, '\0');
    const KeyPair keys = makeKeyPair();
    // The line break after the key must be tolerated, as a key kept in a text file usually ends
    // with one.
    const std::string signedPackage = *signPackage(package, keys.secretKey + "\n");
};

TEST_F(Signature, TravelsAsTheZipCommentAndComesOffAgain) {
    // This is the low byte of a little-endian length, enough for a comment under 256 bytes. The
    // cast keeps values above 127 from turning negative.
    const auto commentLength = static_cast<unsigned char>(signedPackage[package.size() - 2]);
    EXPECT_EQ(commentLength, signedPackage.size() - package.size());
    EXPECT_EQ(*verifyPackage(signedPackage, keys.publicKey), package);
}

TEST_F(Signature, AnyChangedMissingOrAddedByteIsRefused) {
    for (std::size_t index = 0; index < signedPackage.size(); ++index) {
        std::string changed = signedPackage;
        // Flips one bit, which for a letter changes only its case.
        changed[index] ^= 0x20;
        EXPECT_FALSE(verifyPackage(changed, keys.publicKey)) << index;
        // Covers every shorter length, from nothing at all up to one byte missing.
        EXPECT_FALSE(verifyPackage(signedPackage.substr(0, index), keys.publicKey)) << index;
    }
    EXPECT_FALSE(verifyPackage(signedPackage + " ", keys.publicKey));
    EXPECT_FALSE(verifyPackage(" " + signedPackage, keys.publicKey));
}

TEST_F(Signature, SaysWhatIsWrong) {
    EXPECT_TRUE(says(verifyPackage(package, keys.publicKey).error(), "not signed"));
    EXPECT_TRUE(says(verifyPackage(signedPackage, makeKeyPair().publicKey).error(), "does not match"));
    // No key, a key two characters short, and a key with two characters too many.
    for (const std::string& key : {std::string(), keys.publicKey.substr(2), keys.publicKey + "zz"})
        EXPECT_TRUE(says(verifyPackage(signedPackage, key).error(), "no valid public key"));
    EXPECT_TRUE(says(signPackage(package, keys.publicKey).error(), "not a secret key"));
    EXPECT_TRUE(says(signPackage(signedPackage, keys.secretKey).error(), "signed already"));
}

} // namespace
} // namespace platform
