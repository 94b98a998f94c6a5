// The web backend's side for tests that drive the page from inside it: a
// turn of the message loop without its sleep, and the double-click time.
// The program itself never links it.
#pragma once

namespace platform::web {

// Handles every event the page has queued (clicks, keys, close requests),
// then runs the idle processing; returns whether there was an event.
bool HandleQueuedEvents();

// The double-click time the backend reports, in milliseconds.
void SetDoubleClickTime(int ms);

}  // namespace platform::web
