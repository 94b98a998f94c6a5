// What a screen reader hears of our windows. The core's accessible name and
// description go to the system's dynamic annotation of the window's client
// object (IAccPropServices); the system's own proxy of the control then
// answers get_accName and get_accDescription with them, in every client
// process. Nothing on screen changes.
#pragma once

#include <string>

#include "Win32Com.h"

struct IAccPropServices;

namespace platform::win32 {

// Lives with the application peer, inside its COM apartment. The service is
// asked for at the first annotation, so a test can stand in for it.
class TAccessibility {
public:
    explicit TAccessibility(const TComApartment& apartment);
    ~TAccessibility();
    TAccessibility(const TAccessibility&) = delete;
    TAccessibility& operator=(const TAccessibility&) = delete;

    // An empty text gives the property back to the control's own proxy.
    void Annotate(HWND hwnd, const std::wstring& name, const std::wstring& description);
    // Before the window goes: the service keeps annotations until told.
    void Clear(HWND hwnd);

private:
    IAccPropServices* Services();

    const TComApartment& FApartment;
    TComPtr<IAccPropServices> FServices;
    bool FAsked = false;
};

// The running application's, or null before Application->Initialize.
TAccessibility* Accessibility();

}  // namespace platform::win32
