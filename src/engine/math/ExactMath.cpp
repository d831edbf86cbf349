#include "engine/math/ExactMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/util/BitCastShim.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BC_EXACT_HAVE_FMA_KERNEL 1
#endif

// Every operation below must round to double on its own; x87's wider registers would not.
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error "ExactMath needs double arithmetic evaluated in double precision (SSE2, not x87)"
#endif

// How the powers are computed
//
// Fast route: the base's significand f (scaled into [sqrt(1/2), sqrt(2)) so that no power
// up to kFastMaxExponent leaves the normal range) is raised to the power n by squaring and
// multiplying in double-double arithmetic: every product is split into its rounded value
// and its exact error (Dekker's product, or one fused multiply-add where the CPU has it;
// the pair is the same either way), so each step loses at most about 2^-103 of the value
// and the whole power at most n * 2^-102. If the interval that error allows rounds to a
// single double, that double is the correctly rounded power. 32 bases go through the
// same squarings side by side (a lane whose exponent lacks a bit is multiplied by 1, which
// is exact), so the CPU overlaps their chains of dependent operations.
//
// Exact route: otherwise (and for exponents beyond the fast range) the power of the
// integer significand is computed with big integers, cut to P bits after every product,
// with P doubling from 128 until the rounding is decided or no bit was ever cut, in which
// case the value is exact and rounds exactly (ties to even). e^(k/2) goes the same way
// from a 256-bit value of sqrt(e).
//
// Only additions, multiplications, fused multiply-adds and scaling by powers of two are
// used, all exactly specified by IEEE 754; the project builds with -ffp-contract=off, so
// the compiler never fuses an expression by itself.

namespace engine::exact {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------
// Exact route: unsigned big integers, 32-bit limbs, least significant first.
// ---------------------------------------------------------------------------------------

using Limbs = std::vector<std::uint32_t>;

void Trim(Limbs& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

std::int64_t BitLength(const Limbs& a) {
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != 0) return static_cast<std::int64_t>(i) * 32 + std::bit_width(a[i]);
    }
    return 0;
}

Limbs Mul(const Limbs& a, const Limbs& b) {
    Limbs r(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + r[i + j] + carry;
            r[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        r[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    Trim(r);
    return r;
}

bool Bit(const Limbs& a, std::int64_t k) {
    if (k < 0) return false;
    const auto i = static_cast<std::size_t>(k / 32);
    return i < a.size() && ((a[i] >> (k % 32)) & 1u) != 0;
}

// Whether any bit below position k is set.
bool AnyBelow(const Limbs& a, std::int64_t k) {
    if (k <= 0) return false;
    const auto whole = static_cast<std::size_t>(k / 32);
    for (std::size_t i = 0; i < std::min(whole, a.size()); ++i) {
        if (a[i] != 0) return true;
    }
    const int part = static_cast<int>(k % 32);
    return part != 0 && whole < a.size() && (a[whole] & ((1u << part) - 1u)) != 0;
}

Limbs ShiftRight(const Limbs& a, std::int64_t k) {
    const auto whole = static_cast<std::size_t>(k / 32);
    const int part = static_cast<int>(k % 32);
    if (whole >= a.size()) return {};
    Limbs r(a.size() - whole, 0);
    for (std::size_t i = 0; i < r.size(); ++i) {
        std::uint64_t v = a[i + whole] >> part;
        if (part != 0 && i + whole + 1 < a.size())
            v |= std::uint64_t{a[i + whole + 1]} << (32 - part);
        r[i] = static_cast<std::uint32_t>(v);
    }
    Trim(r);
    return r;
}

// The bits of a below position k.
Limbs LowBits(const Limbs& a, std::int64_t k) {
    const auto whole = static_cast<std::size_t>(k / 32);
    const int part = static_cast<int>(k % 32);
    Limbs r(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(std::min(whole + 1, a.size())));
    if (whole < r.size()) r[whole] &= part == 0 ? 0u : (1u << part) - 1u;
    Trim(r);
    return r;
}

// a += c * 2^s.
void AddShifted(Limbs& a, std::uint64_t c, std::int64_t s) {
    const auto at = static_cast<std::size_t>(s / 32);
    const int part = static_cast<int>(s % 32);
    const std::uint64_t low = c << part;
    const std::uint64_t high = part == 0 ? 0 : c >> (64 - part);
    const std::uint32_t words[3] = {static_cast<std::uint32_t>(low),
                                    static_cast<std::uint32_t>(low >> 32),
                                    static_cast<std::uint32_t>(high)};
    a.resize(std::max(a.size(), at + 3) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = at; i < a.size(); ++i) {
        const std::uint64_t t = std::uint64_t{a[i]} + (i - at < 3 ? words[i - at] : 0u) + carry;
        a[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    Trim(a);
}

// The 64 bits of a from position k up.
std::uint64_t Bits64(const Limbs& a, std::int64_t k) {
    std::uint64_t v = 0;
    for (int b = 63; b >= 0; --b) v = (v << 1) | (Bit(a, k + b) ? 1u : 0u);
    return v;
}

enum class Decision { Done, Open };

// Rounds r * 2^sh (the computed value v) to the nearest double. When `inexact`, the true
// value lies in (v, v + c * 2^max(L - p, 0)] with L the bit length of r; the rounding is
// then decided only when that whole interval rounds the same way.
Decision Round(const Limbs& r, std::int64_t sh, bool inexact, std::uint64_t c, std::int64_t p,
               double& out) {
    const std::int64_t length = BitLength(r);
    const std::int64_t top = length - 1 + sh;  // v lies in [2^top, 2^(top + 1))
    if (top > 1023) {
        out = kInf;
        return Decision::Done;
    }
    if (top < -1077) {  // below 2^-1076 even with the error: under half the least subnormal
        out = 0.0;
        return Decision::Done;
    }
    const std::int64_t quantum = std::max<std::int64_t>(top - 52, -1074);
    const std::int64_t shift = quantum - sh;
    if (shift <= 0) {
        // Fewer bits than a double holds: only an uncut value gets here.
        out = std::ldexp(static_cast<double>(Bits64(r, 0) << -shift), static_cast<int>(quantum));
        return inexact ? Decision::Open : Decision::Done;
    }
    const std::uint64_t kept = Bits64(r, shift);  // below 2^53
    const bool half = Bit(r, shift - 1);
    const bool sticky = AnyBelow(r, shift - 1);
    auto make = [&](std::uint64_t q) {
        out = std::ldexp(static_cast<double>(q), static_cast<int>(quantum));
    };
    if (!inexact) {
        make(kept + ((half && (sticky || (kept & 1u) != 0)) ? 1u : 0u));
        return Decision::Done;
    }
    // Best guess if the precision runs out.
    make(kept + (half ? 1u : 0u));
    const std::int64_t errorShift = std::max<std::int64_t>(length - p, 0);
    if (static_cast<std::int64_t>(std::bit_width(c)) + errorShift > shift - 1)
        return Decision::Open;  // error not below half a step
    if (half)
        return Decision::Done;  // above the midpoint (the cut only lowered v), below the next one
    Limbs low = LowBits(r, shift - 1);
    AddShifted(low, c, errorShift);
    if (BitLength(low) <= shift - 1) {
        make(kept);
        return Decision::Done;
    }
    return Decision::Open;
}

// base * 2^baseShift raised to n > 0, rounded. `baseBits` is 0 for an exact base, else the
// bit length of a base that was cut downwards from the true value.
double PowBig(const Limbs& base, std::int64_t baseShift, std::int64_t baseBits, int n) {
    constexpr std::int64_t kFirstBits = 128;
    constexpr std::int64_t kMaxBits = std::int64_t{1} << 16;
    const std::int64_t maxBits = baseBits > 0 ? baseBits : kMaxBits;
    const int topBit = std::bit_width(static_cast<unsigned>(n)) - 1;
    double out = 0.0;
    for (std::int64_t p = kFirstBits;; p *= 2) {
        p = std::min(p, maxBits);
        bool inexact = baseBits > 0;
        auto cut = [&](Limbs& v, std::int64_t& sh) {
            const std::int64_t length = BitLength(v);
            if (length <= p) return;
            const std::int64_t drop = length - p;
            if (AnyBelow(v, drop)) inexact = true;
            v = ShiftRight(v, drop);
            sh += drop;
        };
        Limbs b = base;
        std::int64_t bsh = baseShift;
        cut(b, bsh);
        Limbs r = b;
        std::int64_t sh = bsh;
        for (int bit = topBit - 1; bit >= 0; --bit) {
            r = Mul(r, r);
            sh *= 2;
            cut(r, sh);
            if (((n >> bit) & 1) != 0) {
                r = Mul(r, b);
                sh += bsh;
                cut(r, sh);
            }
        }
        // Each cut loses less than 2^(1-p) of the value, the base's own cut less than
        // 2^(1-baseBits); n-th powers multiply these by at most 2n. Four times that:
        const auto un = static_cast<std::uint64_t>(n);
        std::uint64_t c = 16 * un;
        if (baseBits > 0) c += (8 * un) << (p - std::min(p, baseBits));
        if (Round(r, sh, inexact, c, p, out) == Decision::Done || p >= maxBits) return out;
    }
}

double PowSlowPositive(double x, int n) {
    int e = 0;
    const double f = std::frexp(x, &e);  // x = f * 2^e, f in [0.5, 1); exact, also for subnormals
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    std::int64_t shift = e - 53;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    shift += zeros;
    // x lies in [2^(shift + w - 1), 2^(shift + w)) for w the width of m.
    const std::int64_t width = std::bit_width(m);
    if (n * (shift + width - 1) > 1023) return kInf;
    if (n * (shift + width) < -1076) return 0.0;
    const Limbs base{static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32)};
    Limbs trimmed = base;
    Trim(trimmed);
    return PowBig(trimmed, shift, 0, n);
}

// ---------------------------------------------------------------------------------------
// Fast route: double-double powers, 32 bases side by side.
// ---------------------------------------------------------------------------------------

// Keeps every intermediate power of a significand in [sqrt(1/2), sqrt(2)) within
// 2^-800..2^800, where each error-free product is exact (no overflow, no subnormals).
constexpr int kFastMaxExponent = 1600;
constexpr double kSqrt2 = 1.41421356237309504880;

using V = double __attribute__((vector_size(32)));

// Error-free product: p = a * b rounded, e = a * b - p exactly (Dekker; Veltkamp's split).
struct DekkerProduct {
    static void Product(const V& a, const V& b, V& p, V& e) {
        const V split = V{} + 134217729.0;  // 2^27 + 1
        const V ca = split * a;
        const V ah = ca - (ca - a);
        const V al = a - ah;
        const V cb = split * b;
        const V bh = cb - (cb - b);
        const V bl = b - bh;
        p = a * b;
        e = (((ah * bh - p) + ah * bl) + al * bh) + al * bl;
    }
};

#ifdef BC_EXACT_HAVE_FMA_KERNEL
struct FmaProduct {
    __attribute__((target("avx2,fma"))) static void Product(const V& a, const V& b, V& p, V& e) {
        p = a * b;
        e = _mm256_fmadd_pd(a, b, -p);
    }
};
#endif

// (hi, lo) = (hi, lo)^2, renormalised so that |lo| <= half an ulp of hi.
template <class P>
inline void Square(V& hi, V& lo) {
    V p, e;
    P::Product(hi, hi, p, e);
    e += (hi + hi) * lo;
    hi = p + e;
    lo = e - (hi - p);
}

// (hi, lo) = (hi, lo) * f.
template <class P>
inline void MulBy(V& hi, V& lo, const V& f) {
    V p, e;
    P::Product(hi, f, p, e);
    e += lo * f;
    hi = p + e;
    lo = e - (hi - p);
}

// Lanes computed side by side: eight vectors of four, enough independent work to hide the
// latency of each step's chain of dependent operations.
constexpr int kVectors = 8;
constexpr int kLanes = 4 * kVectors;
using Mask = long long __attribute__((vector_size(32)));
using Ints = int __attribute__((vector_size(16)));

// kLanes powers x[i]^n[i]. A lane is finished here (done[i] set, out[i] its value) when
// x is normal and positive, 1 <= n <= kFastMaxExponent, the error bound n * 2^-100 * hi
// leaves one rounding, and x lies in [sqrt(1/2), sqrt(2)) so that no scaling follows (as
// growth factors near 1 do). Otherwise hi + lo and the exponent e of x = f * 2^e are left for
// the caller, or the lane is not started at all.
template <class P>
inline void PowerLanes(const double* x, const int* n, double* out, double* lo, long long* e,
                       long long* done) {
    const V one = V{} + 1.0;
    V base[kVectors];
    Mask exponent[kVectors];
    Mask started[kVectors];
    V h[kVectors];
    V l[kVectors];
    int all = 0;
    bool uniform = true;
    for (int i = 0; i < kLanes; ++i) {
        all |= n[i];
        uniform = uniform && n[i] == n[0];
    }
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
        V xv;
        std::memcpy(&xv, x + 4 * v, sizeof(V));
        Ints ints;
        std::memcpy(&ints, n + 4 * v, sizeof ints);
        exponent[v] = __builtin_convertvector(ints, Mask);
        started[v] = (xv >= std::numeric_limits<double>::min()) &
                     (xv <= std::numeric_limits<double>::max()) & (exponent[v] >= 1) &
                     (exponent[v] <= kFastMaxExponent);
        Mask bits;
        std::memcpy(&bits, &xv, sizeof(V));
        Mask scale = ((bits >> 52) & 0x7ff) - 1023;
        const Mask fbits = (bits & ((1ll << 52) - 1)) | (1023ll << 52);
        V f;
        std::memcpy(&f, &fbits, sizeof(V));
        const Mask high = f >= kSqrt2;
        f = high ? f * 0.5 : f;
        scale = high ? scale + 1 : scale;
        std::memcpy(e + 4 * v, &scale, sizeof(V));
        base[v] = started[v] ? f : one;
        h[v] = one;
        l[v] = V{};
    }
    if (uniform && all != 0) {
// One exponent for all lanes (how the floors ask): no per-lane selection.
#pragma GCC unroll 8
        for (int v = 0; v < kVectors; ++v) h[v] = base[v];
        for (int bit = std::bit_width(static_cast<unsigned>(all)) - 2; bit >= 0; --bit) {
#pragma GCC unroll 8
            for (int v = 0; v < kVectors; ++v) Square<P>(h[v], l[v]);
            if (((all >> bit) & 1) != 0) {
#pragma GCC unroll 8
                for (int v = 0; v < kVectors; ++v) MulBy<P>(h[v], l[v], base[v]);
            }
        }
    } else {
        for (int bit = std::bit_width(static_cast<unsigned>(all)) - 1; bit >= 0; --bit) {
#pragma GCC unroll 8
            for (int v = 0; v < kVectors; ++v) {
                Square<P>(h[v], l[v]);
                const Mask set = ((exponent[v] >> bit) & 1) != 0;
                MulBy<P>(h[v], l[v], set ? base[v] : one);
            }
        }
    }
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
        // The rounding test of RoundFast, four lanes at once.
        const V count = __builtin_convertvector(exponent[v], V);
        const V error = h[v] * (count * 0x1p-100);
        const V magnitude = l[v] < 0.0 ? -l[v] : l[v];
        const V reach = error + magnitude * 0x1p-50;
        Mask scale;
        std::memcpy(&scale, e + 4 * v, sizeof(V));
        const Mask ok = started[v] & (h[v] + (l[v] + reach) == h[v]) &
                        (h[v] + (l[v] - reach) == h[v]) & (scale == 0);
        std::memcpy(out + 4 * v, &h[v], sizeof(V));
        std::memcpy(lo + 4 * v, &l[v], sizeof(V));
        std::memcpy(done + 4 * v, &ok, sizeof ok);
    }
}

__attribute__((flatten)) void PowerLanesPortable(const double* x, const int* n, double* out,
                                                 double* lo, long long* e, long long* done) {
    PowerLanes<DekkerProduct>(x, n, out, lo, e, done);
}

#ifdef BC_EXACT_HAVE_FMA_KERNEL
__attribute__((target("avx2,fma"), flatten)) void PowerLanesFma(const double* x, const int* n,
                                                                double* out, double* lo,
                                                                long long* e, long long* done) {
    PowerLanes<FmaProduct>(x, n, out, lo, e, done);
}
#endif

using LanesFn = void (*)(const double*, const int*, double*, double*, long long*, long long*);

LanesFn LanesFor(detail::Kernel kernel) {
#ifdef BC_EXACT_HAVE_FMA_KERNEL
    if (kernel == detail::Kernel::Fma && detail::HasFmaKernel()) return PowerLanesFma;
#endif
    (void)kernel;
    return PowerLanesPortable;
}

LanesFn BestLanes() {
    static const LanesFn best = LanesFor(detail::Kernel::Fma);
    return best;
}

// The correctly rounded (hi + lo) * 2^scale if the error bound n * 2^-100 * hi leaves a
// single candidate and the result is a normal double; otherwise false.
bool RoundFast(double hi, double lo, int n, std::int64_t scale, double& out) {
    const double error = hi * (static_cast<double>(n) * 0x1p-100);
    // Widened by a hair for the rounding of the two sums below.
    const double reach = error + std::fabs(lo) * 0x1p-50;
    if (hi + (lo + reach) != hi || hi + (lo - reach) != hi) return false;
    const int exponent =
        static_cast<int>((engine::bit_cast<std::uint64_t>(hi) >> 52) & 0x7ff) - 1023;
    if (scale == 0) {
        out = hi;
        return true;
    }
    const std::int64_t top = exponent + scale;
    if (top < -1022 || top > 1023) return false;
    out = std::ldexp(hi, static_cast<int>(scale));
    return true;
}

bool IsFastBase(double x) {
    return x >= std::numeric_limits<double>::min() && x <= std::numeric_limits<double>::max();
}

void PowEachUsing(LanesFn lanes, std::span<const double> bases, std::span<const int> exponents,
                  std::span<double> out) {
    const std::size_t count = std::min({bases.size(), exponents.size(), out.size()});
    for (std::size_t at = 0; at < count; at += kLanes) {
        const std::size_t used = std::min<std::size_t>(kLanes, count - at);
        double x[kLanes];
        int n[kLanes];
        for (std::size_t j = 0; j < kLanes; ++j) {
            x[j] = j < used ? bases[at + j] : 1.0;
            n[j] = exponents[at + (j < used ? j : 0)];  // padding keeps the lanes' exponents alike
        }
        double hi[kLanes];
        double lo[kLanes];
        long long e[kLanes];
        long long done[kLanes];
        lanes(x, n, hi, lo, e, done);
        for (std::size_t j = 0; j < used; ++j) {
            if (done[j] != 0) {
                out[at + j] = hi[j];
            } else if (!(n[j] >= 1 && n[j] <= kFastMaxExponent && IsFastBase(x[j]) &&
                         RoundFast(hi[j], lo[j], n[j], e[j] * n[j], out[at + j]))) {
                out[at + j] = detail::PowSlow(x[j], n[j]);
            }
        }
    }
}

// sqrt(e) cut to 256 bits: the integer below times 2^-255.
const Limbs& SqrtE() {
    static const Limbs limbs = [] {
        const char* hex = "d3094c70f034de4b96ff7d5b6f99fcd8fb28f8b60985a3ace225fe4831b3f966";
        Limbs r(8, 0);
        for (int i = 0; i < 64; ++i) {
            const char ch = hex[63 - i];
            const std::uint32_t digit =
                static_cast<std::uint32_t>(ch >= 'a' ? ch - 'a' + 10 : ch - '0');
            r[static_cast<std::size_t>(i / 8)] |= digit << (4 * (i % 8));
        }
        return r;
    }();
    return limbs;
}

}  // namespace

double Pow(double x, int n) {
    double out = 0.0;
    PowEachUsing(BestLanes(), std::span<const double>(&x, 1), std::span<const int>(&n, 1),
                 std::span<double>(&out, 1));
    return out;
}

void PowEach(std::span<const double> bases, std::span<const int> exponents, std::span<double> out) {
    PowEachUsing(BestLanes(), bases, exponents, out);
}

double ExpHalves(int halves) {
    if (halves < 0) return kNaN;
    if (halves == 0) return 1.0;
    return PowBig(SqrtE(), -255, 256, halves);
}

namespace detail {

double PowSlow(double x, int n) {
    if (n < 0) return kNaN;
    if (n == 0) return 1.0;
    if (std::isnan(x)) return x;
    const bool negative = std::signbit(x) && (n & 1) != 0;
    const double ax = std::fabs(x);
    double r = 0.0;
    if (ax == 0.0)
        r = 0.0;
    else if (std::isinf(ax))
        r = kInf;
    else
        r = PowSlowPositive(ax, n);
    return negative ? -r : r;
}

bool HasFmaKernel() {
#ifdef BC_EXACT_HAVE_FMA_KERNEL
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    }();
    return has;
#else
    return false;
#endif
}

void PowEachWith(Kernel kernel, std::span<const double> bases, std::span<const int> exponents,
                 std::span<double> out) {
    PowEachUsing(LanesFor(kernel), bases, exponents, out);
}

}  // namespace detail
}  // namespace engine::exact
