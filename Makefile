# The set-up commands: `make run` and `make test`, and for Windows `make windows` and
# `make test-windows`. Each installs what is missing first.
# The builds, their flags and their tests are CMake presets (CMakePresets.json); this
# file only installs, picks a preset and sets how many jobs run at once.
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell nproc)
export CTEST_PARALLEL_LEVEL ?= $(shell nproc)

.PHONY: deps build run test soak bench package mutants windows test-windows clean

deps:
	scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/app/rgr

# Every test of the default build; then, as tests of that build, the core and window
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer with a minute of
# random user sessions, the threaded core under ThreadSanitizer, and a bounded fuzzing
# run of the number texts. No leak or race report is suppressed.
test: deps
	cmake --workflow --preset all

# Ten minutes of random user sessions under ASan and UBSan (RGR_SEED=N replays a seed).
soak: deps
	cmake --preset sanitize
	cmake --build --preset soak
	ctest --preset soak

# A Debian package, build/rgr_<version>_amd64.deb.
package: build
	cd build && cpack -G DEB

# The benchmarks; the integral against the machine's limit on one core, two and all; a
# class's reports on all cores against one; the resident size before, right after and
# 5 s after a long run; the start-up against a bare Qt window; and the batch mode's
# variants per second.
bench: build
	build/bench/rgr_bench
	bench/limit.sh build
	build/bench/class_reports_bench
	build/bench/idle_memory
	bench/startup/startup.sh build
	bench/batch.sh build

# Each one-token slip of scripts/mutants.slips put alone into a scratch copy of the tree
# (/tmp/rgr-mutants), rebuilt and tested with the default test preset; a table of the
# slips the tests catch and those they miss. A developer's tool, not part of `test`.
mutants: deps
	scripts/mutants

# The program for x86_64 Windows in build-windows/ and its zip,
# build-windows/rgr-<version>-windows-x64.zip: the libraries built first from Debian's
# sources (cached in ~/.cache/rgr-windows, minutes once built), then the windows preset.
windows:
	scripts/install-deps windows
	windows/build-deps
	cmake --preset windows
	cmake --build --preset windows

# The Windows build's tests under Wine, beside the Linux build they are held to.
test-windows: windows build
	ctest --preset windows

clean:
	rm -rf build build-sanitize build-tsan build-fuzz build-windows
