#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace devdb::demo {

// The demo data's only source of variety: a Mersenne twister with a fixed seed. The draws use
// plain modulo arithmetic instead of the standard distributions, whose results differ between
// standard libraries, so the same seed gives the same rows everywhere.
class DemoRandom {
  public:
    explicit DemoRandom(std::uint32_t seed = 20241213u) : engine_(seed) {}

    // 0 <= n < count (count > 0).
    int below(int count) { return int(engine_() % std::uint32_t(count)); }
    // low <= n <= high.
    int between(int low, int high) { return low + below(high - low + 1); }
    // True in `percent` of the draws.
    bool chance(int percent) { return below(100) < percent; }
    // A value with two decimals between low and high.
    double amount(double low, double high) {
        const int cents = int((high - low) * 100);
        return low + below(cents + 1) / 100.0;
    }
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[size_t(below(int(items.size())))];
    }

  private:
    std::mt19937 engine_;
};

} // namespace devdb::demo
