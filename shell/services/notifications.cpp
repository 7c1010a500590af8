// The start-up step that sets up push notifications.
#include "shell/services/notifications.h"

namespace shell {

// Sets up push notifications when the Promote frame is entered, then registers the device, asks
// for permission or stores a refusal, depending on the authorisation the service reports.
Notifications::Notifications(Core& core) : core_(core) {
    core.timeline.onEnter(Frame::Promote, [this] { setUp(); });
}

void Notifications::setUp() {
    using enum platform::PushService::Authorisation;
    platform::PushService& push = *core_.host.push;
    if (!push.supported())
        return;
    push.setUp({.showInForeground = true,
                .category = "INVITE_CATEGORY",
                .choices = {{"Accept", "ACCEPT_IDENTIFIER"}, {"Delete", "DELETE_IDENTIFIER", true}},
                .channelId = "test_channel",
                .channelName = "Test Channel"});
    switch (push.authorisation()) {
    case Authorised:
        push.registerDevice();
        break;
    case NotDetermined:
        // A refusal already on record suppresses the request, even if the service reports the
        // question as open.
        if (!core_.record.isNotificationDenied())
            push.requestAuthorisation();
        break;
    case Denied:
        // Saved at once, so that later runs know of the refusal.
        core_.record.isNotificationDenied.put(true);
        core_.record.MainStorage();
        break;
    }
}

} // namespace shell
