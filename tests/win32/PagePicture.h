// A window's client area drawn into a bitmap, for tests to count pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/Win32Api.h"

namespace testing_support {

// A page drawn into a 32-bit bitmap through WM_PRINTCLIENT.
class TPagePicture {
public:
    explicit TPagePicture(HWND page) {
        RECT r;
        GetClientRect(page, &r);
        Make(r.right, r.bottom);
        SendMessageW(page, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(FDC), PRF_CLIENT | PRF_ERASEBKGND);
        GdiFlush();
    }
    // A blank canvas of the ground's colour that draw paints on.
    TPagePicture(int width, int height, COLORREF ground, const std::function<void(HDC)>& draw) {
        Make(width, height);
        HBRUSH brush = CreateSolidBrush(ground);
        const RECT all{0, 0, width, height};
        FillRect(FDC, &all, brush);
        DeleteObject(brush);
        draw(FDC);
        GdiFlush();
    }
    TPagePicture(const TPagePicture&) = delete;
    TPagePicture& operator=(const TPagePicture&) = delete;
    ~TPagePicture() {
        SelectObject(FDC, FOld);
        DeleteObject(FBitmap);
        DeleteDC(FDC);
    }

    struct TCount {
        int Pixels = 0;
        double MeanX = 0, MeanY = 0;
        int Top = 0, Bottom = 0;  // the rows they span
    };
    // Pixels of exactly this colour inside the rectangle.
    TCount Count(COLORREF color, const RECT& in) const {
        const std::uint32_t want = GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
        TCount c;
        c.Top = FHeight;
        for (int y = std::max(0L, in.top); y < std::min(LONG(FHeight), in.bottom); ++y)
            for (int x = std::max(0L, in.left); x < std::min(LONG(FWidth), in.right); ++x)
                if ((FBits[y * FWidth + x] & 0xFFFFFF) == want) {
                    ++c.Pixels;
                    c.Top = std::min(c.Top, y);
                    c.Bottom = std::max(c.Bottom, y + 1);
                    c.MeanX += x;
                    c.MeanY += y;
                }
        if (c.Pixels) {
            c.MeanX /= c.Pixels;
            c.MeanY /= c.Pixels;
        }
        return c;
    }

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    COLORREF Pixel(int x, int y) const {
        const std::uint32_t p = FBits[y * FWidth + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

    // The most frequent colour inside the rectangle (the ground), and the
    // pixel whose luminance lies farthest from it (the ink).
    COLORREF Ground(const RECT& in) const {
        std::map<COLORREF, int> counts;
        ForEach(in, [&](int x, int y) { ++counts[Pixel(x, y)]; });
        COLORREF best = 0;
        int most = -1;
        for (const auto& [colour, n] : counts)
            if (n > most) best = colour, most = n;
        return best;
    }
    COLORREF Ink(const RECT& in) const {
        const double ground = Luma(Ground(in));
        COLORREF best = 0;
        double farthest = -1;
        ForEach(in, [&](int x, int y) {
            const double d = std::abs(Luma(Pixel(x, y)) - ground);
            if (d > farthest) best = Pixel(x, y), farthest = d;
        });
        return best;
    }
    // Pixels of another colour than the ground inside the rectangle.
    int Differing(COLORREF ground, const RECT& in) const {
        int n = 0;
        ForEach(in, [&](int x, int y) { n += Pixel(x, y) != ground; });
        return n;
    }
    // The colours that fill the most pixels inside the rectangle besides
    // the ground, most first.
    std::vector<COLORREF> Solids(const RECT& in, COLORREF ground, std::size_t how_many) const {
        std::map<COLORREF, int> counts;
        ForEach(in, [&](int x, int y) {
            if (Pixel(x, y) != ground) ++counts[Pixel(x, y)];
        });
        std::vector<std::pair<int, COLORREF>> order;
        for (const auto& [colour, n] : counts) order.emplace_back(n, colour);
        std::sort(order.rbegin(), order.rend());
        std::vector<COLORREF> out;
        for (std::size_t i = 0; i < std::min(how_many, order.size()); ++i) out.push_back(order[i].second);
        return out;
    }
    static double Luma(COLORREF c) { return 0.2126 * GetRValue(c) + 0.7152 * GetGValue(c) + 0.0722 * GetBValue(c); }

private:
    void Make(int width, int height) {
        FWidth = width;
        FHeight = height;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = FWidth;
        info.bmiHeader.biHeight = -FHeight;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        FDC = CreateCompatibleDC(nullptr);
        FBitmap = CreateDIBSection(FDC, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&FBits), nullptr, 0);
        FOld = SelectObject(FDC, FBitmap);
    }

    template <class F>
    void ForEach(const RECT& in, F f) const {
        for (int y = std::max(0L, in.top); y < std::min(LONG(FHeight), in.bottom); ++y)
            for (int x = std::max(0L, in.left); x < std::min(LONG(FWidth), in.right); ++x) f(x, y);
    }

    int FWidth = 0, FHeight = 0;
    HDC FDC = nullptr;
    HBITMAP FBitmap = nullptr;
    HGDIOBJ FOld = nullptr;
    std::uint32_t* FBits = nullptr;
};

}  // namespace testing_support
