#include "framework/core/utilities/arithmetic.h"

#include <cmath>
#include <numbers>

namespace VornikStudio {
namespace {

int MaskOf(int index) {
    return index >= 0 && index < 32 ? static_cast<int>(1u << index) : 0;
}

} // namespace

// Rounded to the nearest: the formula lands a hair under the whole number as readily as over it.
int Fibonacci::Binet(int number) {
    using std::numbers::phi;
    return static_cast<int>(std::llround((std::pow(phi, number) - std::pow(-1 / phi, number)) / std::sqrt(5.0)));
}

int Bitwise::SetBitValue(int index, int data) {
    return data | MaskOf(index);
}

int Bitwise::ResetBitValue(int index, int data) {
    return data & ~MaskOf(index);
}

int Bitwise::GetBitValue(int index, int data) {
    return (data & MaskOf(index)) != 0 ? 1 : 0;
}

} // namespace VornikStudio
