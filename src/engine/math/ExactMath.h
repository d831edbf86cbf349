#pragma once

#include <span>

// Powers rounded once to the nearest double (ties to even): the same bits on every CPU, with
// or without FMA. The C library's pow picks its code by CPU and may differ in the last bit,
// so whatever must come out the same everywhere (the game's balance tables) is raised here.
namespace engine::exact {

// x^n for n >= 0 (n < 0 gives NaN; x^0 is 1 even for NaN). Overflow gives infinity and
// underflow rounds into the subnormals, as an exactly computed value would.
double Pow(double x, int n);

// out[i] = Pow(bases[i], exponents[i]) for every i of the shortest of the three spans.
// Many powers at once share the work; they are fastest when neighbours have the same
// exponent.
void PowEach(std::span<const double> bases, std::span<const int> exponents, std::span<double> out);

// e^(halves / 2) for halves >= 0 (NaN below).
double ExpHalves(int halves);

namespace detail {

// The exact route the fast ones fall back to when their error bound leaves the rounding
// open: integer powers of the base's significand, cut to a precision that grows until
// the rounding is decided (or the value is found exact).
double PowSlow(double x, int n);

// The fast kernel: the portable one, or the one using the CPU's fused multiply-add.
// Both give the same bits (their error-free products are exact either way).
enum class Kernel { Portable, Fma };
bool HasFmaKernel();
void PowEachWith(Kernel kernel, std::span<const double> bases, std::span<const int> exponents,
                 std::span<double> out);

}  // namespace detail
}  // namespace engine::exact
