# The two commands of the README: `make run` and `make test`. Both install what is missing first.
# `make test` runs every test twice: on the normal build and on a build under AddressSanitizer
# and UndefinedBehaviorSanitizer. `make bench` measures start-up, memory and the handlers of large
# texts on a release build of its own, each against its floor; it is not part of `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
JOBS  ?= $(shell nproc)

.PHONY: run test build build-asan bench deps clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORREL_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quorrel

test: build build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# One line per figure and a verdict; the same figures go to $(BUILD)/bench.json.
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUORREL_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target quorrel_bench
	mkdir -p $(BUILD)
	xvfb-run -a -s "-screen 0 1280x1024x24" \
	    $(BENCH_BUILD)/bench/quorrel_bench $(BENCH_BUILD)/quorrel $(BUILD)/bench.json

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
