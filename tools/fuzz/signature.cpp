// Any bytes as a download, as a key, and as a package that is signed and then tampered with.
#include "platform/package/signature.h"

#include "tools/fuzz/fuzz.h"

using namespace platform;

void fuzz(const std::string& input) {
    static const KeyPair keys = makeKeyPair();
    check(!verifyPackage(input, keys.publicKey), "what we did not sign is refused");
    const auto download = signPackage(input, keys.secretKey);
    if (!download)
        return;
    check(verifyPackage(*download, keys.publicKey).valueOr({}) == input, "the signed bytes come back");
    check(!verifyPackage(*download, input), "no other key fits");
    const std::size_t choice = std::hash<std::string>()(input);
    std::string tampered = *download;
    tampered[choice / 8 % tampered.size()] ^= char(1 << choice % 8);
    check(!verifyPackage(tampered, keys.publicKey), "every bit counts");
}
