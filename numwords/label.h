#pragma once

#include <string>
#include <vector>

namespace kestrova {

class TLabel;

// Hears that a label is going away, so that a link to it can be dropped before it dangles.
class TLabelRemovalListener {
public:
    virtual void Notification(TLabel& removed) = 0;

protected:
    ~TLabelRemovalListener() = default;
};

// A caption that a component can mirror its text into. Whoever owns the label may destroy it at any time: the
// label sends its removal notice to every listener still registered first.
class TLabel {
public:
    explicit TLabel(std::string caption = {}) : caption_(std::move(caption)) {}
    ~TLabel();
    TLabel(const TLabel&) = delete;
    TLabel& operator=(const TLabel&) = delete;

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }

    // Registering twice registers once; removing a listener that is not registered does nothing.
    void addRemovalListener(TLabelRemovalListener& listener);
    void removeRemovalListener(TLabelRemovalListener& listener);

private:
    std::string caption_;
    std::vector<TLabelRemovalListener*> listeners_;
};

} // namespace kestrova
