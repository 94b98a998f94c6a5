// Gives a variable a value for a scope and puts the one it had back
// however the scope is left: a flag while something runs, or the depth of
// loops that nest.
#pragma once

#include <utility>

namespace platform {

template <class T>
class TScopedValue {
public:
    TScopedValue(T& variable, T value) : FVariable(variable), FOld(std::exchange(variable, std::move(value))) {}
    ~TScopedValue() { FVariable = std::move(FOld); }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& FVariable;
    T FOld;
};

}  // namespace platform
