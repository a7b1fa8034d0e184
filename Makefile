# A thin front for the CMake presets. Each target first installs the Debian packages that it lacks.
JOBS := $(shell nproc)
FUZZ_SECONDS := 600

.PHONY: run build test soak bench fuzz arm64 lint format

run: build
	build/release/emberline

build:
	@scripts/install-packages build
	cmake --preset release
	cmake --build --preset release

test:
	@scripts/install-packages build test
	cmake --preset test
	cmake --build --preset test
	ctest --preset test -j $(JOBS)

# The long forms of the monkey and the kill test.
soak: build
	@scripts/install-packages test
	cmake --preset test
	cmake --build --preset test --target playtest
	tests/programs/monkey build/test 60 600 $(JOBS)
	build/release/killtest --kills 500

bench:
	@scripts/install-packages build
	cmake --preset release
	cmake --build --preset release --target bench bench_memory
	build/release/bench
	build/release/bench_memory

fuzz:
	@scripts/install-packages build fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	tools/fuzz/run $(FUZZ_SECONDS)

arm64:
	@scripts/install-packages build arm
	cmake --preset arm64
	cmake --build --preset arm64

lint:
	@scripts/install-packages build lint
	scripts/sources | xargs clang-format --dry-run --Werror
	cmake --preset lint
	scripts/sources | grep -E '^(src|tools)/.*\.cpp$$' | xargs -P $(JOBS) -n 4 clang-tidy -p build/lint --quiet

format:
	scripts/sources | xargs clang-format -i
