/*
 * Forwards each call to the application's web peer, and throws EInvalidOperation when there is no
 * peer or it has another type.
 */
#include "platform/WebNative.h"

#include "WebApplication.h"

namespace platform::web {

namespace {
TWebApplication& Peer() {
    if (auto* peer = dynamic_cast<TWebApplication*>(Application->Peer())) return *peer;
    throw EInvalidOperation("the web page's loop before Application->Initialize");
}
}  // namespace

bool HandleQueuedEvents() { return Peer().HandleQueued(); }

void SetDoubleClickTime(int ms) { Peer().SetDoubleClickTime(ms); }

}  // namespace platform::web
