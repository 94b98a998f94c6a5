#include "Win32Accessible.h"

#include <oleacc.h>

#include <algorithm>
#include <utility>

#include "Win32Peer.h"

namespace platform::win32 {

namespace {
TAccessibility* theAccessibility = nullptr;
}  // namespace

TAccessibility* Accessibility() { return theAccessibility; }

TAccessibility::TAccessibility() { theAccessibility = this; }

TAccessibility::~TAccessibility() {
    if (theAccessibility == this) theAccessibility = nullptr;
}

void TAccessibility::Start() {
    if (Started()) return;
    FApartment.emplace();
    // Without the service the controls keep what their proxies say.
    if (FAILED(FApartment->CreateInstance(CLSID_AccPropServices, IID_IAccPropServices, FServices.Out())))
        FServices.Reset();
    for (HWND hwnd : std::exchange(FPending, {}))
        if (TWin32Peer* peer = TWin32Peer::FromHandle(hwnd)) peer->Changed(TChange::Accessible);
}

// The results are not checked: a refused annotation (wine's service
// implements none of them) leaves the proxy's own name, which is all a
// user could get anyway, and is no reason to stop the program.
void TAccessibility::Annotate(HWND hwnd, const std::wstring& name, const std::wstring& description, long role) {
    if (!Started()) {
        if (std::find(FPending.begin(), FPending.end(), hwnd) == FPending.end()) FPending.push_back(hwnd);
        return;
    }
    IAccPropServices* services = FServices.Get();
    if (!services) return;
    const std::pair<const MSAAPROPID&, const std::wstring&> props[] = {{PROPID_ACC_NAME, name},
                                                                        {PROPID_ACC_DESCRIPTION, description}};
    for (const auto& [prop, value] : props) {
        if (value.empty())
            services->ClearHwndProps(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, &prop, 1);
        else
            services->SetHwndPropStr(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, prop, value.c_str());
    }
    if (role == 0) {
        services->ClearHwndProps(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, &PROPID_ACC_ROLE, 1);
        return;
    }
    // Filled by hand: VariantInit would bring in oleaut32.dll for nothing.
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = role;
    services->SetHwndProp(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, value);
}

void TAccessibility::Clear(HWND hwnd) {
    std::erase(FPending, hwnd);
    const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    if (IAccPropServices* services = FServices.Get())
        services->ClearHwndProps(hwnd, DWORD(OBJID_CLIENT), CHILDID_SELF, props, int(std::size(props)));
}

}  // namespace platform::win32
