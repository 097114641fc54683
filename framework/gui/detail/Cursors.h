/*
 * Converts the framework's cursor values to the QCursor that widgets take.
 */
#pragma once

#include <QCursor>

#include "framework/gui/MouseCursor.h"

namespace fw::detail {

QCursor ToQCursor(MouseCursor cursor);

}  // namespace fw::detail
