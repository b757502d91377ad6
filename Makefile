# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD := build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
TSAN_BUILD := build-tsan
JOBS := $(shell nproc)

.PHONY: deps build run test soak bench package clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/rgr

# Every test; then the core and window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, with a minute of random user sessions; the threaded core
# tests under ThreadSanitizer; and a bounded fuzzing run of the number texts (clang's
# libFuzzer, ASan and UBSan).
# No leak or race report is suppressed.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
THREADED_TESTS := 'ParallelIntegrate|ParallelNodes|PassValues|WorkerPool'

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRGR_CORE_ONLY=OFF -DRGR_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRGR_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target computation_tests
	cd $(TSAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -R $(THREADED_TESTS)
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRGR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure

# Ten minutes of random user sessions under ASan and UBSan (RGR_SEED=N replays a seed).
soak: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRGR_CORE_ONLY=OFF -DRGR_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target random_session_tests
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8 \
		RGR_SESSION_SECONDS=$${RGR_SESSION_SECONDS:-600} tests/ui/random_session_tests

# A Debian package, build/rgr_<version>_amd64.deb.
package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/bench/rgr_bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
