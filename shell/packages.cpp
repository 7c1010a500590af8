// Reading, checking and opening a package's bytes.
#include "shell/packages.h"

#include "platform/package/signature.h"

#include <future>

namespace shell {

using platform::Package;

// Nothing is read until the opener is called. It holds its own folder and name, so it does not
// refer back to the host.
PackageOpener shippedPackage(const platform::Host& host, std::string name) {
    return [folder = host.folderOfPackage(name), name] {
        return Package::open(orRefuse(folder.read(name + ".zip", largestLevel)), name);
    };
}

PackageOpener signedPackage(const platform::Host& host, std::string name,
                            platform::Result<std::string> bytes) {
    return
        [key = host.settings.text("publicKey"), name = std::move(name), bytes = std::move(bytes)]() mutable {
            // A failed read is thrown here, not when the opener was made. Package::open() gets
            // only what the signature check returned. The bytes are moved out, which is why a
            // second call cannot work.
            return Package::open(orRefuse(platform::verifyPackage(orRefuse(std::move(bytes)), key)), name);
        };
}

// The task catches an exception from the opener and get() throws it again inside `done`, so
// failures cross over from the other thread. It is shared because a packaged_task cannot be
// copied, as a std::function requires.
void openAside(platform::Scope& scope, PackageOpener open, std::function<void(const PackageOpener&)> done) {
    const auto opening = std::make_shared<std::packaged_task<std::shared_ptr<Package>()>>(std::move(open));
    scope.offload([opening] { (*opening)(); },
                  [opening, done = std::move(done)] { done([&] { return opening->get_future().get(); }); });
}

} // namespace shell
