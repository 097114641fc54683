#pragma once
// Cells of the stand-alone classes (array, random table, image-map handler,
// finance simulator): one engine handle that the host object alone owns. Its
// Constructor makes the engine object and the cell together; the class
// destructor destroys both. An object whose cell could not be made keeps an
// empty slot for its life, so every method takes the not-initialised path.

#include <new>

#include "chartlib/plugin/HostCallbacks.h"
#include "chartlib/plugin/InstanceData.h"

namespace pv::plugin {

// The record of an object whose Constructor may still fill its slot: null
// for nil, or when a Constructor already ran (a second call keeps what the
// object has and makes no engine object).
template <class Record, class Cell> Record* emptyRecord(PluginObject self, Cell* Record::*slot)
{
    Record* data = instanceData<Record>(self);
    return data && !(data->*slot) ? data : nullptr;
}

// Puts a new engine object into a new cell in the slot; a null handle leaves
// the slot empty, and so does a cell that cannot be made (the engine object
// is destroyed again then).
template <class Cell, class Handle> void storeCell(Cell*& slot, Handle* handle, void (*destroy)(Handle*))
{
    if (!handle) return;
    Cell* cell = new (std::nothrow) Cell{handle};
    if (!cell) {
        destroy(handle);
        return;
    }
    slot = cell;
}

// Destroys the engine object and its cell, and clears the slot.
template <class Cell, class Handle> void dropCell(Cell*& slot, Handle* Cell::*handle, void (*destroy)(Handle*))
{
    if (Cell* cell = slot) {
        destroy(cell->*handle);
        delete cell;
    }
    slot = nullptr;
}

// The destructor of a parent-and-binding family that owns its engine object:
// the engine object and the cell go, then a parent, when one is set, is
// unlocked.
template <class Record, auto Handle, auto Destroy> void releaseOwnedCell(PluginObject self)
{
    Record* data = instanceData<Record>(self);
    if (!data) return;
    dropCell(data->binding, Handle, Destroy);
    PluginObject parent = data->parent;
    data->parent = nullptr;
    unlockHostObject(parent);
}

} // namespace pv::plugin
