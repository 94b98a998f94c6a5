// COM for the backend: the thread's apartment and interface pointers, each
// with one owner that lets go of it.
#pragma once

#include <utility>

#include "platform/Win32Api.h"

#include <objbase.h>

namespace platform::win32 {

// The thread's single-threaded apartment, for as long as the owner lives.
// Entering it may fail (e.g. the thread is in another apartment already):
// then nothing is left to undo, and the COM parts of the backend stay off.
class TComApartment {
public:
    TComApartment() : FEntered(SUCCEEDED(CoInitialize(nullptr))) {}
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;
    ~TComApartment() {
        if (FEntered) CoUninitialize();
    }
    bool Entered() const { return FEntered; }

private:
    bool FEntered;
};

// Holds one reference to an interface and releases it.
template <class T>
class TComPtr {
public:
    TComPtr() = default;
    TComPtr(TComPtr&& other) noexcept : FPtr(std::exchange(other.FPtr, nullptr)) {}
    TComPtr& operator=(TComPtr&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.FPtr, nullptr));
        return *this;
    }
    TComPtr(const TComPtr&) = delete;
    TComPtr& operator=(const TComPtr&) = delete;
    ~TComPtr() { Reset(); }

    T* Get() const { return FPtr; }
    T* operator->() const { return FPtr; }
    explicit operator bool() const { return FPtr != nullptr; }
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
