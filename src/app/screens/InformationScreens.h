#pragma once
// The information pages the options open: the terms, one page at a time.
namespace solvane {

class ITermsUI {
public:
    virtual ~ITermsUI() = default;
    // Binds each page button to its page.
    virtual void Setup() = 0;
    virtual void Show() = 0;
};

}  // namespace solvane
