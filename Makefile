# The two everyday commands: `make run` (build and start the desktop client) and
# `make test` (build the sanitised test build and run every test). Both install
# the Debian packages they need first.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build/release
TEST_DIR ?= build/test
BENCH_DIR ?= build/bench
FUZZ_DIR ?= build/fuzz

LAUNCHER_DIR ?= build/launcher

.PHONY: deps run build run-launcher test bench fuzz fuzz-seeds clean

deps:
	bash scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTS=OFF -DBUILD_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The client talks to the development server (started in the background, stopped with the
# client) unless its "config" store already names another server.
run: build
	$(BUILD_DIR)/devserver --write-config
	$(BUILD_DIR)/devserver > $(BUILD_DIR)/devserver.log 2>&1 & pid=$$!; $(BUILD_DIR)/client; status=$$?; kill $$pid 2>/dev/null; exit $$status

# The launcher and the game module it loads share one runtime library, so they are built
# with the shared core in a folder of their own. Two numbered development packs (4 and 5,
# the second carrying the game module) are served by the development server; the launcher
# installs the packaged archive (and restarts once), then the packs, and starts the game.
run-launcher: deps
	cmake -S . -B $(LAUNCHER_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHARED_CORE=ON -DBUILD_TESTS=OFF -DBUILD_BENCH=OFF
	cmake --build $(LAUNCHER_DIR) -j $(JOBS)
	bash scripts/dev_packs.sh $(LAUNCHER_DIR) $(LAUNCHER_DIR)/updates
	$(LAUNCHER_DIR)/devserver --updates $(LAUNCHER_DIR)/updates > $(LAUNCHER_DIR)/devserver.log 2>&1 & pid=$$!; $(LAUNCHER_DIR)/launcher; status=$$?; kill $$pid 2>/dev/null; exit $$status

# Line tables only and one shared copy of the core: sanitizer reports keep file and line,
# the test build stays under 3 GB. Then the fuzz build (clang), each target over its seeds:
# what one of the two compilers rejects fails here.
test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DSHARED_CORE=ON -DSANITIZE=ON -DBUILD_TESTS=ON -DBUILD_BENCH=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600
	$(MAKE) --no-print-directory fuzz-seeds

# Each benchmark runs BENCH_REPS times and reports the median of the runs (one run on a
# shared machine is no figure); floors and ratios to them are counters of each line.
# BENCH_ARGS passes more, e.g. BENCH_ARGS=--benchmark_filter=Timers. Last, the start-up to the
# login screen in a real window on a virtual screen (scripts/cold_start.sh), and the first and
# second visits of the heaviest screens there (scripts/first_visit.sh).
BENCH_REPS ?= 9
bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF -DBUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	set -e; for b in $(BENCH_DIR)/bench_*; do echo "== $$b"; \
	  $$b --benchmark_repetitions=$(BENCH_REPS) --benchmark_report_aggregates_only=true $(BENCH_ARGS) | grep -v -E '_(mean|stddev|cv) '; done
	echo "== start-up"; bash scripts/cold_start.sh $(BENCH_DIR) $(BENCH_REPS)
	echo "== first visits"; bash scripts/first_visit.sh $(BENCH_DIR)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUZZ=ON -DBUILD_TESTS=ON -DBUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)

# Every libFuzzer target once over each seed of tests/fuzz/corpus/<name> (a target without
# seeds fails), and the check that the libraries they link are instrumented.
fuzz-seeds: fuzz
	cd $(FUZZ_DIR) && ctest -R '^fuzz_libraries_instrumented$$' --output-on-failure
	set -e; for t in $(FUZZ_DIR)/fuzz_*; do \
	  name=$${t##*/fuzz_}; seeds=tests/fuzz/corpus/$$name; \
	  if [ -z "$$(ls -A $$seeds 2>/dev/null)" ]; then echo "fuzz-seeds: no seeds in $$seeds"; exit 1; fi; \
	  out=$$($$t $$seeds/* 2>&1) || { echo "$$out" | tail -n 80; echo "fuzz-seeds: $$t failed"; exit 1; }; \
	  echo "$$t: $$(echo "$$out" | grep -c '^Executed ') seeds of $$seeds run"; \
	done

clean:
	rm -rf build
