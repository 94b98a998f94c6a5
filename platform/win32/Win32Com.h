// COM for the backend: the thread's apartment and interface pointers, each
// with one owner that lets go of it.
#pragma once

#include "platform/Win32Api.h"

#include <objbase.h>

namespace platform::win32 {

// The thread's single-threaded apartment, for as long as the owner lives.
// The system's COM library is loaded here rather than imported: an import
// would load it, and the libraries it pulls in, at every start of the
// program, before its window could show. Loading or entering may fail (the
// thread is in another apartment already): then nothing is left to undo,
// and the COM parts of the backend stay off.
class TComApartment {
public:
    TComApartment() {
        // From the system's folder only; Windows 7 without KB2533623 knows
        // no such flag, and finds this known DLL there anyway.
        FLibrary = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!FLibrary && GetLastError() == ERROR_INVALID_PARAMETER) FLibrary = LoadLibraryW(L"ole32.dll");
        if (!FLibrary) return;
        const auto initialize = Function<decltype(&CoInitialize)>("CoInitialize");
        FUninitialize = Function<decltype(&CoUninitialize)>("CoUninitialize");
        FCreateInstance = Function<decltype(&CoCreateInstance)>("CoCreateInstance");
        FEntered = initialize && FUninitialize && FCreateInstance && SUCCEEDED(initialize(nullptr));
    }
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;
    ~TComApartment() {
        if (FEntered) FUninitialize();
        if (FLibrary) FreeLibrary(FLibrary);
    }

    // CoCreateInstance of an in-process server; fails outside the apartment.
    HRESULT CreateInstance(REFCLSID clsid, REFIID iid, void** out) const {
        if (!FEntered) return CO_E_NOTINITIALIZED;
        return FCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, out);
    }

private:
    template <class F>
    F Function(const char* name) const {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(FLibrary, name)));
    }

    HMODULE FLibrary = nullptr;
    decltype(&CoUninitialize) FUninitialize = nullptr;
    decltype(&CoCreateInstance) FCreateInstance = nullptr;
    bool FEntered = false;
};

// Holds one reference to an interface and releases it.
template <class T>
class TComPtr {
public:
    TComPtr() = default;
    TComPtr(const TComPtr&) = delete;
    TComPtr& operator=(const TComPtr&) = delete;
    ~TComPtr() { Reset(); }

    T* Get() const { return FPtr; }
    // For functions that hand out a new reference; drops the old one first.
    void** Out() {
        Reset();
        return reinterpret_cast<void**>(&FPtr);
    }
    void Reset(T* ptr = nullptr) {
        if (FPtr) FPtr->Release();
        FPtr = ptr;
    }

private:
    T* FPtr = nullptr;
};

}  // namespace platform::win32
