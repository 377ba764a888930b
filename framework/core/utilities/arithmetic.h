// Price growth and single bits.
#pragma once

namespace VornikStudio::Fibonacci {

// The Fibonacci number at that place.
int Binet(int number);

inline float Simple(float number, float multiplier) {
    return number * (1 + multiplier);
}

} // namespace VornikStudio::Fibonacci

// An index outside 0 to 31 changes nothing and reads as 0.
namespace VornikStudio::Bitwise {

int SetBitValue(int index, int data);
int ResetBitValue(int index, int data);
int GetBitValue(int index, int data);

} // namespace VornikStudio::Bitwise
