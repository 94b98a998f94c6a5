// What a screen reader hears of our windows. The core's accessible name and
// description go to the system's dynamic annotation of the window's client
// object (IAccPropServices); the system's own proxy of the control then
// answers get_accName and get_accDescription with them, in every client
// process. Nothing on screen changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Win32Com.h"

struct IAccPropServices;

namespace platform::win32 {

// Lives with the application peer. The COM apartment and the service cost
// more start-up time than the whole window, so both wait for Start, which
// the main window asks for once it has been painted; until then the windows
// to annotate are only noted, and Start has their peers annotate them again.
class TAccessibility {
public:
    TAccessibility();
    ~TAccessibility();
    TAccessibility(const TAccessibility&) = delete;
    TAccessibility& operator=(const TAccessibility&) = delete;

    // Enters the thread's apartment, asks for the service (a test may have
    // registered a stand-in by then) and annotates what was noted. Once.
    void Start();
    bool Started() const { return FApartment.has_value(); }

    // An empty text gives the property back to the control's own proxy, and
    // so does a role of 0.
    void Annotate(HWND hwnd, const std::wstring& name, const std::wstring& description, long role = 0);
    // Before the window goes: the service keeps annotations until told.
    void Clear(HWND hwnd);

private:
    // Declared in this order so the service is let go of before the
    // apartment is left.
    std::optional<TComApartment> FApartment;
    TComPtr<IAccPropServices> FServices;
    std::vector<HWND> FPending;  // not owned: windows waiting for Start
};

// The running application's, or null before Application->Initialize.
TAccessibility* Accessibility();

}  // namespace platform::win32
