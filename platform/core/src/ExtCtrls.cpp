#include "platform/ExtCtrls.h"

#include <string>

#include "platform/Forms.h"

namespace platform {

void TNotebook::AddPage(TPage& page) {
    FPages.push_back(&page);
    page.SetBounds(0, 0, Width(), Height());
    page.SetVisible(int(FPages.size()) - 1 == FPageIndex);
}

void TNotebook::SetPageIndex(int index) {
    if (index < 0 || index >= PageCount())
        throw ERangeError("page index " + std::to_string(index) + " outside the notebook " + Name() + " (" +
                          std::to_string(PageCount()) + " pages)");
    if (index != FPageIndex)
        if (TCustomForm* form = GetParentForm(*this)) form->PageChanged();
    FPageIndex = index;
    // Show the new page before hiding the old, so focus can move onto it.
    FPages[std::size_t(index)]->SetVisible(true);
    for (int i = 0; i < PageCount(); ++i)
        if (i != index) FPages[std::size_t(i)]->SetVisible(false);
}

void TNotebook::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    for (TPage* page : FPages) page->SetBounds(0, 0, Width(), Height());
}

}  // namespace platform
