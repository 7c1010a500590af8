// An asset server on loopback that offers the tests' level 5, signed with a key of its own.
#pragma once

#include "platform/package/signature.h"
#include "platform/settings.h"
#include "tests/support/test_server.h"

namespace support {

class AssetServer : public TestServer {
public:
    static constexpr const char* levelFile = "VRN_5.zip";

    /// Points the settings at this server and its key.
    explicit AssetServer(platform::Settings& settings);

    /// A baked package, by its path inside the build folder.
    static std::string baked(const std::string& path = "test-packages/VRN_5.zip");
    std::string withSignature(std::string package = baked()) const;
    /// Serves a remote configuration with these elements.
    void configure(const std::string& elements);

private:
    platform::KeyPair keys_ = platform::makeKeyPair();
};

} // namespace support
