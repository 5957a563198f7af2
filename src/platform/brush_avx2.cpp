// Built with -mavx2 on x86-64, and empty on other processors.
#if defined(__AVX2__)

#include "platform/avx2.h"
#include "platform/laying.h"

namespace ambrelo::avx2 {

void lay(const Brush::Tint& tint, Argb* target, const Argb* source, int length) {
    lay_tinted<simd::avx2_width>(tint, target, source, length);
}

}  // namespace ambrelo::avx2

#endif
