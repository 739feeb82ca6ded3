// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace versewell {

// xoshiro256** (Blackman and Vigna): a small, fast 64-bit generator with a
// period of 2^256 - 1, seeded through SplitMix64 so that any seed, 0 included,
// gives a good state. Meets the standard's UniformRandomBitGenerator.
class BitGenerator {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    explicit BitGenerator(std::uint64_t seed = 0) { this->seed(seed); }

    void seed(std::uint64_t seed)
    {
        for (std::uint64_t& word : state_) {
            seed += 0x9E3779B97F4A7C15u;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
            word = z ^ (z >> 31);
        }
    }

    // Puts the generator in a given state, as the published reference
    // outputs start from one. Precondition: not all four words are 0 (the
    // one state the generator never leaves).
    void SetState(const std::array<std::uint64_t, 4>& state)
    {
        for (std::size_t i = 0; i < state.size(); ++i)
            state_[i] = state[i];
    }

    result_type operator()()
    {
        const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

private:
    std::uint64_t state_[4];
};

// The program's one random generator. Seeded from the clock at start-up;
// tests seed it for repeatable runs.
class RandomGenerator {
public:
    RandomGenerator();                      // seeded from the clock
    explicit RandomGenerator(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    void SeedFromClock();

    // A uniform integer in [0, n). Precondition: n > 0.
    //   Below(2) -> 0 or 1, each half of the time
    std::uint32_t Below(std::uint32_t n) { return Scale(Bits32(), n); }

    // Two independent uniform integers in [0, n), drawn from one output of
    // the engine: scrambles draw 30 times a word, so draws must be cheap.
    void BelowTwice(std::uint32_t n, std::uint32_t& first, std::uint32_t& second)
    {
        const std::uint64_t bits = engine_();
        first = Scale(static_cast<std::uint32_t>(bits), n);
        second = Scale(static_cast<std::uint32_t>(bits >> 32), n);
    }

    BitGenerator& Engine() { return engine_; }

private:
    // Maps 32 random bits onto [0, n) by multiply-shift, redrawing in the
    // rare case that the product falls where some results would be favoured
    // (Lemire's method), so that every result is exactly equally likely.
    std::uint32_t Scale(std::uint32_t bits, std::uint32_t n)
    {
        std::uint64_t product = std::uint64_t{bits} * n;
        auto low = static_cast<std::uint32_t>(product);
        if (low < n) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
            while (low < threshold) {
                product = std::uint64_t{Bits32()} * n;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

    std::uint32_t Bits32()
    {
        if (haveSpare_) {
            haveSpare_ = false;
            return spare_;
        }
        const std::uint64_t bits = engine_();
        spare_ = static_cast<std::uint32_t>(bits >> 32);
        haveSpare_ = true;
        return static_cast<std::uint32_t>(bits);
    }

    BitGenerator engine_;
    std::uint32_t spare_ = 0;
    bool haveSpare_ = false;
};

// The shared instance used by every random choice of the program.
RandomGenerator& ProgramRandom();

} // namespace versewell
