// Runs a libFuzzer target without libFuzzer: over files named on the command line,
// or over seeded pseudo-random inputs (--runs=N --seed=S), so the targets run in every test build.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    long runs = 1000;
    unsigned seed = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::atol(argv[i] + 7);
        else if (std::strncmp(argv[i], "--seed=", 7) == 0)
            seed = static_cast<unsigned>(std::atol(argv[i] + 7));
        else
            files.emplace_back(argv[i]);
    }
    for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    if (files.empty()) {
        std::mt19937 rng(seed);
        std::vector<std::uint8_t> buf;
        for (long r = 0; r < runs; ++r) {
            std::size_t len = rng() % 512;
            buf.resize(len);
            for (auto& b : buf) b = static_cast<std::uint8_t>(rng());
            LLVMFuzzerTestOneInput(buf.data(), buf.size());
        }
    }
    std::printf("fuzz driver: %ld runs done\n", files.empty() ? runs : static_cast<long>(files.size()));
    return 0;
}
