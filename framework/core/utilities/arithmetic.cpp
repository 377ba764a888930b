#include "framework/core/utilities/arithmetic.h"

#include <cmath>
#include <numbers>

namespace VornikStudio {
namespace {

int MaskOf(int index) {
    return index >= 0 && index < 32 ? static_cast<int>(1u << index) : 0;
}

} // namespace

// Cut toward zero. Across the whole range of an int the formula lands on or a little above the whole number.
int Fibonacci::Binet(int number) {
    using std::numbers::phi;
    return static_cast<int>((std::pow(phi, number) - std::pow(-1 / phi, number)) / std::sqrt(5.0));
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
