#pragma once
// Second-order IIR filters (biquads) for shaping noise, voices and instruments, designed
// from a corner frequency and a Q at 44100 Hz. A Butterworth pair in cascade gives the
// 24 dB per octave slopes that keep band-limited noise inside its band.
namespace content::audio {

class Biquad {
public:
    static Biquad lowPass(double hz, double q = 0.7071);
    static Biquad highPass(double hz, double q = 0.7071);
    // Unity gain at the centre, bandwidth hz / q.
    static Biquad bandPass(double hz, double q);
    // Boosts (or cuts) everything above about hz by gainDb.
    static Biquad highShelf(double hz, double gainDb, double q = 0.7071);

    // The filter's gain (not in dB) for a sine of that frequency.
    double gainAt(double hz) const;
    // Moves the corner without losing the filter's state (for sweeps).
    void retune(const Biquad& shape);
    double run(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// A band between two corners with 24 dB per octave slopes on both sides: two high-pass
// and two low-pass sections. A corner of 0 (or at the top of the range) leaves that side
// open.
class BandFilter {
public:
    BandFilter(double low, double high) { tune(low, high); }
    void tune(double low, double high);
    double run(double x);

private:
    bool hasLow_ = false, hasHigh_ = false;
    Biquad hp1_ = Biquad::highPass(100), hp2_ = Biquad::highPass(100);
    Biquad lp1_ = Biquad::lowPass(1000), lp2_ = Biquad::lowPass(1000);
};

} // namespace content::audio
