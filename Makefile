# Thin wrappers: every real step lives in CMake or in scripts/.
BUILD ?= build
CMAKE_FLAGS ?=
# make test SANITIZE=1: the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
ifeq ($(SANITIZE),1)
BUILD = build-sanitize
CMAKE_FLAGS += -DTALLOWBY_SANITIZE=address,undefined
export ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/tests/sanitizer/leaks.supp:print_suppressions=0
endif

# make fuzz: every libFuzzer target for FUZZ_SECONDS each, built with clang and without Qt.
FUZZ_SECONDS ?= 60

# make bench: the benchmarks, built optimised in build-bench, and their one table.
BENCH_BUILD = build-bench

.PHONY: all deps build run test fuzz bench install clean format

all: build

deps:
	./scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/tallowby

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)

fuzz:
	./scripts/install-deps fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLOWBY_FUZZ=ON
	cmake --build build-fuzz
	./fuzz/run build-fuzz $(FUZZ_SECONDS)

bench:
	./scripts/install-deps bench
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLOWBY_BENCH=ON
	cmake --build $(BENCH_BUILD)
	./bench/run-benchmarks $(BENCH_BUILD)

# The program is installed stripped; the prefix's file type and program databases are updated
# unless DESTDIR is set.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
