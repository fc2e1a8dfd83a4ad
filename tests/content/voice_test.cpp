// The greetings' voice makes its consonants: breath before the vowel for "h", a closure
// and then a burst for "d". Zero crossings tell breath (noise) from a voiced vowel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "content/audio/voice.h"

namespace {

using content::audio::Buffer;
using content::audio::Consonant;
using content::audio::kRate;

struct Stretch {
    double rms = 0, crossingsPerSecond = 0;
};

// RMS and zero-crossing rate of the output between two times (seconds from the start of
// the syllable; speak() leads in with 20 ms).
Stretch measure(const Buffer& b, double from, double to) {
    const std::size_t a = std::size_t((0.02 + from) * kRate), e = std::size_t((0.02 + to) * kRate);
    double sum = 0;
    int crossings = 0;
    for (std::size_t i = a; i < e; ++i) {
        sum += double(b[i]) * b[i];
        if (i > a && (b[i - 1] < 0) != (b[i] < 0)) ++crossings;
    }
    return {std::sqrt(sum / double(e - a)), crossings / (to - from)};
}

Buffer say(Consonant onset) {
    content::Rng rng(11);
    const content::audio::Vowel ah{700, 1200, 2500};
    content::audio::Spoken s;
    s.onset = onset;
    s.from = s.to = ah;
    s.duration = 0.3;
    return content::audio::speak({}, {s}, rng);
}

TEST(Voice, HIsBreathBeforeAVoicedVowel) {
    const Buffer b = say(Consonant::H);
    const Stretch breath = measure(b, 0.01, 0.05), vowel = measure(b, 0.15, 0.25);
    EXPECT_GT(breath.crossingsPerSecond, 1.5 * vowel.crossingsPerSecond);
    EXPECT_GT(breath.rms, 0.05 * vowel.rms) << "the h is not heard";
    EXPECT_LT(breath.rms, 0.7 * vowel.rms) << "the h drowns the vowel";
}

TEST(Voice, DStopsTheVoiceThenBursts) {
    const Buffer b = say(Consonant::D);
    const Stretch closure = measure(b, 0.005, 0.025), burst = measure(b, 0.031, 0.042),
                  vowel = measure(b, 0.15, 0.25);
    EXPECT_LT(closure.rms, 0.2 * vowel.rms) << "no closure before the d's burst";
    EXPECT_GT(burst.rms, 2 * closure.rms) << "no burst after the closure";
    EXPECT_GT(burst.crossingsPerSecond, vowel.crossingsPerSecond);
}

TEST(Voice, AVowelWithoutConsonantIsVoicedFromTheStart) {
    const Buffer b = say(Consonant::None);
    const Stretch start = measure(b, 0.02, 0.06), vowel = measure(b, 0.15, 0.25);
    EXPECT_GT(start.rms, 0.5 * vowel.rms);
    EXPECT_LT(start.crossingsPerSecond, 1.5 * vowel.crossingsPerSecond);
}

} // namespace
