#pragma once
// Runs an operation on a fresh array-maths object made from the input and
// gives back its result: the tests' common way in.
#include "chartlib/utility/ArrayMath.h"

#include <functional>
#include <vector>

namespace pv::tests {

inline std::vector<double> run(const std::vector<double>& input, const std::function<void(ArrayMath&)>& op)
{
    ArrayMath* a = createArrayMath(static_cast<int>(input.size()), input.data());
    op(*a);
    const auto r = a->result();
    std::vector<double> out(r.data, r.data + r.count);
    a->destroy();
    return out;
}

}  // namespace pv::tests
