// The page notebook: pages stacked in one place, one shown at a time.
#pragma once

#include "platform/Controls.h"

namespace platform {

// One page of a notebook. Inside a notebook it fills it, whatever bounds it
// is given; it is named by its caption.
class TPage : public TWinControl {
public:
    using TWinControl::TWinControl;
    void SetBounds(int left, int top, int width, int height) override;
    // The caption names the page for the program; the user never sees it.
    AnsiString AccessibleName() const override { return {}; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer() override { return backend::CreatePeer(*this); }
};

// The pages are the notebook's TPage children, in the order they joined.
class TNotebook : public TWinControl {
public:
    using TWinControl::TWinControl;

    int PageCount() const;
    // Throws ERangeError for a page the notebook does not have.
    TPage* Pages(int index) const;

    int PageIndex() const { return FPageIndex; }
    // Shows the given page and hides the others. Throws ERangeError for a
    // page the notebook does not have.
    void SetPageIndex(int index);

    void SetBounds(int left, int top, int width, int height) override;

protected:
    // A page that joins is shown only if it is the current one.
    void ControlInserted(TControl& child) override;
    std::unique_ptr<TControlPeer> CreatePeer() override { return backend::CreatePeer(*this); }

private:
    std::vector<TPage*> PageList() const;
    int FPageIndex = 0;
};

}  // namespace platform
