#include "Win32Accessible.h"

#include <oleacc.h>

#include <utility>

namespace platform::win32 {

namespace {
TAccessibility* theAccessibility = nullptr;
}  // namespace

TAccessibility* Accessibility() { return theAccessibility; }

TAccessibility::TAccessibility(const TComApartment& apartment) : FApartment(apartment) { theAccessibility = this; }

TAccessibility::~TAccessibility() {
    if (theAccessibility == this) theAccessibility = nullptr;
}

IAccPropServices* TAccessibility::Services() {
    if (!FAsked && FApartment.Entered()) {
        FAsked = true;
        // Without the service the controls keep what their proxies say.
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    FServices.Out())))
            FServices.Reset();
    }
    return FServices.Get();
}

// The results are not checked: a refused annotation (wine's service
// implements none of them) leaves the proxy's own name, which is all a
// user could get anyway, and is no reason to stop the program.
void TAccessibility::Annotate(HWND hwnd, const std::wstring& name, const std::wstring& description) {
    IAccPropServices* services = Services();
    if (!services) return;
    const std::pair<const MSAAPROPID&, const std::wstring&> props[] = {{PROPID_ACC_NAME, name},
                                                                        {PROPID_ACC_DESCRIPTION, description}};
    for (const auto& [prop, value] : props) {
        if (value.empty())
            services->ClearHwndProps(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, &prop, 1);
        else
            services->SetHwndPropStr(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, prop, value.c_str());
    }
}

void TAccessibility::Clear(HWND hwnd) {
    const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    if (IAccPropServices* services = Services())
        services->ClearHwndProps(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, props, int(std::size(props)));
}

}  // namespace platform::win32
