// Filling the tests' asset server.
#include "tests/support/asset_server.h"

#include "platform/paths.h"
#include "platform/storage/file_system.h"
#include "shell/packages.h"

namespace support {

// The key pair is a member with an initialiser, so it exists before this body publishes its public
// half and signs the level with its secret half.
AssetServer::AssetServer(platform::Settings& settings) {
    settings.set("srcUrl=" + url());
    settings.set("publicKey=" + keys_.publicKey);
    configure(R"(<swfcount id="5"/>)");
    serve(levelFile, {withSignature()});
}

std::string AssetServer::baked(const std::string& path) {
    const auto bytes =
        platform::realFileSystem().read(platform::packagesFolder() + "/../" + path, shell::largestLevel);
    // A package that can't be read stops the test with the reader's own message.
    if (!bytes)
        throw std::runtime_error(bytes.error());
    return *bytes;
}

std::string AssetServer::withSignature(std::string package) const {
    return *platform::signPackage(std::move(package), keys_.secretKey);
}

// The elements go in as raw markup without escaping, so they must be well formed.
void AssetServer::configure(const std::string& elements) {
    serve("tamsivorn.xml", {"<tamsivorn>" + elements + "</tamsivorn>"});
}

} // namespace support
