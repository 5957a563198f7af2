// Built with -mavx2 on x86-64, and empty on other processors.
#if defined(__AVX2__)

#include "platform/avx2.h"
#include "platform/resampling.h"

namespace ambrelo::avx2 {

void stretch(const Resampling& resampling) { ambrelo::stretch<simd::Lanes<simd::avx2_width>::Pixels>(resampling); }
void turn(const Resampling& resampling) { ambrelo::turn<simd::Lanes<simd::avx2_width>::Pixels>(resampling); }

}  // namespace ambrelo::avx2

#endif
