// Remembers whether the game may send notifications.
#include "platform/services/push.h"

namespace platform {

// Only "denied" means no: "registered" counts as authorised too.
PushService::Authorisation LocalPush::authorisation() const {
    const auto state = storage_.read(fileName);
    if (!state)
        return Authorisation::NotDetermined;
    return *state == "denied" ? Authorisation::Denied : Authorisation::Authorised;
}

void LocalPush::requestAuthorisation() {
    remember(settings_.flag("allowNotifications") ? "authorised" : "denied");
}

// The pointer is kept until a later turn, so pass only string literals or other text that lives as
// long.
void LocalPush::remember(const char* state) {
    scope_.post([this, state] { storage_.replace(fileName, state); });
}

} // namespace platform
