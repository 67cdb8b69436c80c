# The two commands of the README: `make run` and `make test`. Both install what is missing first.
# `make test` runs every test twice: on the normal build and on a build under AddressSanitizer
# and UndefinedBehaviorSanitizer. `make bench` measures start-up, memory and the handlers of large
# texts on a release build of its own, each against its floor; it is not part of `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS  ?= $(shell nproc)

.PHONY: run test build build-asan bench fuzz deps package package-check clean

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
	    $(BENCH_BUILD)/bench/quorrel_bench $(BENCH_BUILD)/bench/bench_program $(BUILD)/bench.json

# Each libFuzzer target of tests/fuzz for FUZZ_SECONDS, built with clang on a build of its own;
# per target the runs and the coverage reached. Not part of `make test`, which replays the corpora.
fuzz:
	@scripts/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORREL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Debian package, quorrel_<version>-<revision>_<arch>.deb in $(PACKAGE_BUILD): a release build
# with Debian's compiler and linker flags (hardening), made by CPack. Not part of `make test`.
# Only the program is built (cpack does not build everything first); the umask keeps the
# package's directories at 0755 whoever builds it.
package:
	@scripts/install-deps.sh package
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target quorrel quorrel_package_files
	rm -f $(PACKAGE_BUILD)/quorrel_*.deb
	umask 022 && cd $(PACKAGE_BUILD) && cpack -G DEB

# Builds the package, runs lintian on it, starts it unpacked and installed, and removes it again.
package-check:
	scripts/package-check.sh $(PACKAGE_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) $(FUZZ_BUILD) build-screenshot
