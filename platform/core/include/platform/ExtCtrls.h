// The page notebook: pages stacked in one place, one shown at a time.
#pragma once

#include "platform/Controls.h"

namespace platform {

// One page of a notebook. It fills the notebook and is named by its caption.
class TPage : public TWinControl {
public:
    using TWinControl::TWinControl;
    // The caption names the page for the program; the user never sees it.
    AnsiString AccessibleName() const override { return {}; }
};

class TNotebook : public TWinControl {
public:
    using TWinControl::TWinControl;

    int PageCount() const { return int(FPages.size()); }
    TPage* Pages(int index) const { return FPages.at(std::size_t(index)); }
    void AddPage(TPage& page);

    int PageIndex() const { return FPageIndex; }
    // Shows the given page and hides the others. Throws ERangeError for a
    // page the notebook does not have.
    void SetPageIndex(int index);

    void SetBounds(int left, int top, int width, int height) override;

private:
    std::vector<TPage*> FPages;
    int FPageIndex = 0;
};

}  // namespace platform
