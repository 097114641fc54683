#pragma once
// SharedValues: a layer's copy of a caller's array that other layers of the
// chart may hold as well. Layers drawn against one x series (two lines
// with a fill between them) are each handed the same x values, millions of
// them: one copy serves them all, read like the vector it holds. Nothing
// writes into the held values: new values replace them whole.

#include <cstddef>
#include <memory>
#include <vector>

namespace pv {

class SharedValues {
public:
    operator const std::vector<double>&() const { return values(); }
    const std::vector<double>& values() const { return held_ ? *held_ : none(); }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    const double* data() const { return data_; }
    double operator[](std::size_t i) const { return data_[i]; }
    const double* begin() const { return data_; }
    const double* end() const { return data_ + size_; }

    SharedValues& operator=(std::vector<double> values)
    {
        held_ = std::make_shared<std::vector<double>>(std::move(values));
        settle();
        return *this;
    }
    void clear()
    {
        held_.reset();
        settle();
    }
    // Holds the other's values, which neither may change from now on.
    void share(const SharedValues& other)
    {
        held_ = other.held_;
        settle();
    }

private:
    void settle()
    {
        data_ = held_ ? held_->data() : nullptr;
        size_ = held_ ? held_->size() : 0;
    }
    static const std::vector<double>& none()
    {
        static const std::vector<double> none;
        return none;
    }
    std::shared_ptr<std::vector<double>> held_;
    // The held vector's own, so that a read costs what a vector's does.
    const double* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace pv
