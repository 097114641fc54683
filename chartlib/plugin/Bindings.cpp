#include "chartlib/plugin/Bindings.h"

namespace pv::plugin {

OwnedObjectList::~OwnedObjectList()
{
    // Newest first: sub-objects die in the reverse order of their making.
    while (Node* node = head_) {
        head_ = node->next;
        delete node->binding;
        delete node;
    }
}

bool OwnedObjectList::push(BindingBase* binding)
{
    Node* node = new (std::nothrow) Node{binding, head_};
    if (!node) return false;
    head_ = node;
    return true;
}

int OwnedObjectList::count() const
{
    int n = 0;
    for (const Node* node = head_; node; node = node->next) ++n;
    return n;
}

} // namespace pv::plugin
