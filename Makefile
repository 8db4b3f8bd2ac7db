# Set-up, build, run and test; see README.md.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

FUZZ_BUILD ?= build-fuzz
# A fixed seed and run count make the short CI run repeatable; longer runs: make fuzz-smoke FUZZ_RUNS=-1 FUZZ_SECONDS=600.
FUZZ_RUNS ?= 20000
FUZZ_SECONDS ?= 60

.PHONY: setup configure build run test test-sanitize bench-smoke fuzz-smoke fresh-check format-check tidy clean

setup:
	@tools/setup.sh

configure: setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/kestrova

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DKESTROVA_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Runs every benchmark once, briefly, so that none of them rots.
bench-smoke: build
	@for bench in $(BUILD)/bin/bench_*; do \
	    [ -x "$$bench" ] || continue; \
	    echo "== $$bench"; \
	    "$$bench" --benchmark_min_time=0.01 || exit 1; \
	done

# Builds the fuzz targets with clang and runs each briefly (a fixed number of runs), from the seeds in fuzz/corpus/NAME when there are any;
# what the fuzzer finds goes to a scratch corpus in the build folder, never into the source tree.
fuzz-smoke: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_BENCH=OFF \
	    -DKESTROVA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	@for fuzzer in $(FUZZ_BUILD)/bin/fuzz_*; do \
	    [ -x "$$fuzzer" ] || continue; \
	    echo "== $$fuzzer"; \
	    name=$$(basename "$$fuzzer"); scratch=$(FUZZ_BUILD)/corpus/$$name; mkdir -p "$$scratch"; \
	    "$$fuzzer" -seed=1 -runs=$(FUZZ_RUNS) -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -artifact_prefix=$(FUZZ_BUILD)/ "$$scratch" \
	        $$( [ -d fuzz/corpus/$$name ] && echo fuzz/corpus/$$name ) > $(FUZZ_BUILD)/last-fuzz.log 2>&1 \
	        || { tail -n 40 $(FUZZ_BUILD)/last-fuzz.log; exit 1; }; \
	    tail -n 1 $(FUZZ_BUILD)/last-fuzz.log; \
	done

# Every tracked C++ file laid out as .clang-format says (clang-format -i FILE fixes one).
format-check: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# clang-tidy (.clang-tidy) over the sources changed since TIDY_SINCE, the commit where the checks began (a commit,
# not a tag, so that every clone has it): the whole tree takes longer than CI can spare on 2 cores.
# `make tidy TIDY_SINCE=` checks every source.
TIDY_SINCE ?= 652f30a237f41c15d9353bd950aee2c6574a889b
tidy: build
	@tools/tidy.sh $(BUILD) $(JOBS) $(TIDY_SINCE)

# The README's test command in a minimal Debian 12 root on a clean clone of the committed HEAD (root only;
# elsewhere it says SKIPPED). It proves that tools/setup.sh installs everything a fresh machine lacks.
fresh-check:
	@tools/fresh-check.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
