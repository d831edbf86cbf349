#pragma once
// Reference values from MPFR for the exact powers' tests: correctly rounded, whatever the CPU.
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/ExactMath.h"

namespace mpfrref {

// x^n correctly rounded by MPFR, with the double's exponent range so that subnormals and
// overflow round as a double would.
inline double MpfrPow(double x, int n) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t v;
    mpfr_init2(v, 53);
    mpfr_set_d(v, x, MPFR_RNDN);
    int t = mpfr_pow_si(v, v, n, MPFR_RNDN);
    t = mpfr_subnormalize(v, t, MPFR_RNDN);
    const double r = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clear(v);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return r;
}

inline double MpfrExp(double x) {
    mpfr_t v;
    mpfr_init2(v, 53);
    mpfr_set_d(v, x, MPFR_RNDN);
    mpfr_exp(v, v, MPFR_RNDN);
    const double r = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clear(v);
    return r;
}

inline bool SameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

inline std::vector<engine::exact::detail::Kernel> Kernels() {
    std::vector<engine::exact::detail::Kernel> kernels{engine::exact::detail::Kernel::Portable};
    if (engine::exact::detail::HasFmaKernel())
        kernels.push_back(engine::exact::detail::Kernel::Fma);
    return kernels;
}

}  // namespace mpfrref
