/*
 * A notebook shows one page at a time by switching the visibility of its TPage children. The pages
 * are collected afresh from the child controls on each call, so a page's index is its place among
 * the TPage children. A page inside a notebook fills it, whatever bounds it is given.
 */
#include "platform/ExtCtrls.h"

#include <string>

#include "platform/Forms.h"

namespace platform {

void TPage::SetBounds(int left, int top, int width, int height) {
    if (auto* notebook = dynamic_cast<TNotebook*>(Parent()))
        TWinControl::SetBounds(0, 0, notebook->Width(), notebook->Height());
    else
        TWinControl::SetBounds(left, top, width, height);
}

std::vector<TPage*> TNotebook::PageList() const {
    std::vector<TPage*> pages;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamic_cast<TPage*>(Controls(i))) pages.push_back(page);
    return pages;
}

int TNotebook::PageCount() const { return int(PageList().size()); }

namespace {
[[noreturn]] void NoSuchPage(const TNotebook& notebook, int index) {
    throw ERangeError("page index " + std::to_string(index) + " outside the notebook " + notebook.Name() + " (" +
                      std::to_string(notebook.PageCount()) + " pages)");
}
}  // namespace

TPage* TNotebook::Pages(int index) const {
    const auto pages = PageList();
    if (index < 0 || index >= int(pages.size())) NoSuchPage(*this, index);
    return pages[std::size_t(index)];
}

void TNotebook::SetPageIndex(int index) {
    const auto pages = PageList();
    if (index < 0 || index >= int(pages.size())) NoSuchPage(*this, index);
    // The form hears only of a real change, and before FPageIndex moves; the visibility below is
    // set even for the same index.
    if (index != FPageIndex)
        if (TCustomForm* form = GetParentForm(*this)) form->PageChanged();
    FPageIndex = index;
    // Show the new page before hiding the old, so focus can move onto it.
    pages[std::size_t(index)]->SetVisible(true);
    for (TPage* page : pages)
        if (page != pages[std::size_t(index)]) page->SetVisible(false);
}

void TNotebook::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    for (TPage* page : PageList()) page->SetBounds(0, 0, Width(), Height());
}

void TNotebook::ControlInserted(TControl& child) {
    auto* page = dynamic_cast<TPage*>(&child);
    if (!page) return;
    page->SetBounds(0, 0, Width(), Height());
    // SetParent has already added the child, so the new page is the last one: a third page has
    // index 2 and shows only if FPageIndex is 2.
    page->SetVisible(PageCount() - 1 == FPageIndex);
}

}  // namespace platform
