// The kernels built for AVX2, eight pixels to a vector. CMake compiles the files that define them with -mavx2 on
// x86-64 alone; they are called only where the processor has AVX2 (`Brush::widest`).
#pragma once

#include "platform/brush.h"

namespace ambrelo {
struct Resampling;
}

namespace ambrelo::avx2 {

void lay(const Brush::Tint& tint, Argb* target, const Argb* source, int length);
void stretch(const Resampling& resampling);
void turn(const Resampling& resampling);

}  // namespace ambrelo::avx2
