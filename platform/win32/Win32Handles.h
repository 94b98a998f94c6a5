// Owners of Windows handles: one owner each, movable, not copyable; the
// destructor releases the handle and never throws.
#pragma once

#include <utility>

#include "platform/Win32Api.h"

namespace platform::win32 {

template <class H, class Traits>
class THandle {
public:
    THandle() = default;
    explicit THandle(H handle) : FHandle(handle) {}
    THandle(THandle&& other) noexcept : FHandle(other.Release()) {}
    THandle& operator=(THandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    ~THandle() { Reset(); }

    H Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != nullptr; }
    H Release() { return std::exchange(FHandle, nullptr); }
    void Reset(H handle = nullptr) {
        if (FHandle) Traits::Free(FHandle);
        FHandle = handle;
    }

private:
    H FHandle = nullptr;
};

struct TWindowTraits {
    static void Free(HWND h) { DestroyWindow(h); }
};
struct TGdiTraits {
    static void Free(HGDIOBJ h) { DeleteObject(h); }
};
struct TKernelTraits {
    static void Free(HANDLE h) { CloseHandle(h); }
};

using TWindow = THandle<HWND, TWindowTraits>;
using TFontHandle = THandle<HFONT, TGdiTraits>;
using TBrushHandle = THandle<HBRUSH, TGdiTraits>;
using TKernelHandle = THandle<HANDLE, TKernelTraits>;

// The screen's device context, for the time of a measurement.
class TScreenDC {
public:
    TScreenDC() : FDC(GetDC(nullptr)) {}
    TScreenDC(const TScreenDC&) = delete;
    TScreenDC& operator=(const TScreenDC&) = delete;
    ~TScreenDC() {
        if (FDC) ReleaseDC(nullptr, FDC);
    }
    HDC Get() const { return FDC; }

private:
    HDC FDC;
};

// Selects a GDI object into a DC and puts the old one back.
class TSelect {
public:
    TSelect(HDC dc, HGDIOBJ object) : FDC(dc), FOld(object ? SelectObject(dc, object) : nullptr) {}
    TSelect(const TSelect&) = delete;
    TSelect& operator=(const TSelect&) = delete;
    ~TSelect() {
        if (FOld) SelectObject(FDC, FOld);
    }

private:
    HDC FDC;
    HGDIOBJ FOld;
};

}  // namespace platform::win32
