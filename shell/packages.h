// Opening packages: the shipped ones as they are, all others only when they are signed.
#pragma once

#include "platform/host.h"
#include "platform/package/package.h"

namespace shell {

/// Far above any package, shipped, downloaded or kept.
constexpr std::size_t largestLevel = std::size_t{256} << 20;

/// Throws a PackageError that says why there is no package. It can be called once, on any thread.
using PackageOpener = std::function<std::shared_ptr<platform::Package>()>;

PackageOpener shippedPackage(const platform::Host& host, std::string name);
PackageOpener signedPackage(const platform::Host& host, std::string name,
                            platform::Result<std::string> bytes);

/// Opening takes several frames, so it runs beside them. The opener that `done` gets answers at once.
void openAside(platform::Scope& scope, PackageOpener open, std::function<void(const PackageOpener&)> done);

/// Turns a failure on the way to a package into a PackageError.
template <class Value> Value orRefuse(platform::Result<Value> result) {
    if (!result)
        throw platform::PackageError(result.error());
    return *std::move(result);
}

} // namespace shell
