/*
 * Hands out increasing ids from one shared counter; a single lock guards both taking a number and
 * setting the counter.
 */
#include "chartlib/svg/SvgId.h"

#include "chartlib/engine/CriticalLock.h"

namespace pv {

namespace {

CriticalLock& idLock()
{
    static CriticalLock lock;
    return lock;
}

int64_t counter = 0;

}  // namespace

int64_t nextSvgId()
{
    LockGuard guard(&idLock());
    return counter++;
}

void resetSvgIdCounterForTesting(int64_t value)
{
    LockGuard guard(&idLock());
    counter = value;
}

}  // namespace pv
