/*
 * Keeps one line step per thread and returns a reference to it.
 */
#include "chartlib/draw/brush/LineStep.h"

namespace pv {

LineStep& currentLineStep()
{
    thread_local LineStep step;
    return step;
}

}  // namespace pv
