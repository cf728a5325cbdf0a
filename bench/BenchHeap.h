#pragma once
// Heaps as a long run leaves them, for benchmarks whose best case (a fresh heap, objects
// made in the order they are walked) a running client never has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace benchheap {

// 0..n-1 in a fixed random order.
inline std::vector<std::size_t> permutation(std::size_t n, std::uint32_t seed) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::mt19937 rng(seed);
    std::shuffle(order.begin(), order.end(), rng);
    return order;
}

// Blocks of mixed small sizes made, then about half of them freed in random order: what is
// made next fills the holes all over the heap, not one block after another. The other half
// stays held for the holder's life, so the holes stay holes.
class ChurnedHeap {
public:
    explicit ChurnedHeap(std::size_t blocks, std::uint32_t seed = 54) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<std::size_t> size(16, 640);
        std::vector<std::unique_ptr<char[]>> all(blocks);
        for (auto& b : all) {
            b = std::make_unique<char[]>(size(rng));
            b[0] = 1;
        }
        for (std::size_t i : permutation(blocks, seed + 1)) {
            if (rng() % 2) kept_.push_back(std::move(all[i]));
            else all[i].reset();
        }
    }

private:
    std::vector<std::unique_ptr<char[]>> kept_;
};

}  // namespace benchheap
