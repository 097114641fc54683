#include "chartlib/plugin/Bindings.h"

#include "chartlib/plugin/HostCallbacks.h"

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

MultiChartBinding::~MultiChartBinding()
{
    // The engine multi chart goes before the charts it shows may.
    CBaseChart_destroy(baseChart);
    baseChart = nullptr;
    for (PluginObject chart : held_) unlockHostObject(chart);
}

bool MultiChartBinding::hold(PluginObject chart)
{
    try {
        held_.push_back(chart);
    } catch (...) {
        return false;
    }
    lockHostObject(chart);
    return true;
}

} // namespace pv::plugin
