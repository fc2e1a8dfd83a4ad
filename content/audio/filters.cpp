/*
 * Designs second-order sections from a corner frequency and a Q, divided through by a0 so that the
 * transposed direct form II `run` in the header needs no division. Each factory returns a
 * throwaway Biquad. `retune` copies its coefficients into a live filter and keeps that filter's
 * state. BandFilter cascades two high-pass and two low-pass sections, and `tune` switches each
 * side on or off.
 */
#include "content/audio/filters.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "content/audio/dsp.h"

namespace content::audio {
namespace {

// Corners are kept inside the band a 44100 Hz signal can carry.
double omega(double hz) {
    return 2 * M_PI * std::clamp(hz, 5.0, 0.45 * kRate) / kRate;
}

} // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double hz, double q) {
    const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highPass(double hz, double q) {
    const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::bandPass(double hz, double q) {
    const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highShelf(double hz, double gainDb, double q) {
    const double a = std::pow(10.0, gainDb / 40), w = omega(hz), c = std::cos(w);
    const double alpha = std::sin(w) / (2 * q), k = 2 * std::sqrt(a) * alpha;
    return {a * ((a + 1) + (a - 1) * c + k), -2 * a * ((a - 1) + (a + 1) * c),
            a * ((a + 1) + (a - 1) * c - k), (a + 1) - (a - 1) * c + k,
            2 * ((a - 1) - (a + 1) * c),     (a + 1) - (a - 1) * c - k};
}

// z holds e^-jw, that is z^-1 on the unit circle, so this is the magnitude of the normalised
// transfer function; hz passes through the same clamp as the design did.
double Biquad::gainAt(double hz) const {
    const std::complex<double> z = std::polar(1.0, -omega(hz));
    return std::abs((b0_ + b1_ * z + b2_ * z * z) / (1.0 + a1_ * z + a2_ * z * z));
}

void Biquad::retune(const Biquad& shape) {
    b0_ = shape.b0_, b1_ = shape.b1_, b2_ = shape.b2_, a1_ = shape.a1_, a2_ = shape.a2_;
}

void BandFilter::tune(double low, double high) {
    // A side switched off keeps its sections' old coefficients and state, and `run` uses them
    // again if a later `tune` turns that side back on.
    hasLow_ = low > 10;
    hasHigh_ = high > 0 && high < 0.45 * kRate;
    if (hasLow_) {
        // The two sections get different Qs, so that their product, not each section alone, has
        // the Butterworth shape the header describes.
        hp1_.retune(Biquad::highPass(low, 0.5412));
        hp2_.retune(Biquad::highPass(low, 1.3066));
    }
    if (hasHigh_) {
        lp1_.retune(Biquad::lowPass(high, 0.5412));
        lp2_.retune(Biquad::lowPass(high, 1.3066));
    }
}

double BandFilter::run(double x) {
    if (hasLow_) x = hp2_.run(hp1_.run(x));
    if (hasHigh_) x = lp2_.run(lp1_.run(x));
    return x;
}

} // namespace content::audio
