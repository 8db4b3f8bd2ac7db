#include "label.h"

#include <algorithm>

namespace kestrova {

TLabel::~TLabel()
{
    // One at a time: a listener's handler may remove or destroy other listeners.
    while (!listeners_.empty()) {
        TLabelRemovalListener* listener = listeners_.back();
        listeners_.pop_back();
        listener->Notification(*this);
    }
}

void TLabel::addRemovalListener(TLabelRemovalListener& listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void TLabel::removeRemovalListener(TLabelRemovalListener& listener)
{
    std::erase(listeners_, &listener);
}

} // namespace kestrova
