#pragma once
#include <cstdint>
#include <random>

namespace versewell {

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
    std::uint32_t Below(std::uint32_t n)
    {
        // Multiply-shift with rejection of the few low products that would
        // favour some results (Lemire), on 32 of the engine's 64 bits a draw:
        // scrambles draw 30 times a word, so a draw must be cheap.
        std::uint64_t product = std::uint64_t{Bits32()} * n;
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

    std::mt19937_64& Engine() { return engine_; }

private:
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

    std::mt19937_64 engine_;
    std::uint32_t spare_ = 0;
    bool haveSpare_ = false;
};

// The shared instance used by every random choice of the program.
RandomGenerator& ProgramRandom();

} // namespace versewell
