# Dovrika — the two commands a new machine needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: all bootstrap configure build run serve test soak bench screenshots package clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-desktop $(BUILD_DIR)

serve: bootstrap
	@cd ui && npm run --silent build && npx vite preview --host 127.0.0.1 --port 4173

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --timeout 1500 -j 4

# Long tests of the store (a writer killed again and again); never part of `make test`.
soak: build
	@cmake --build $(BUILD_DIR) --target dovrika_soak_tests -j 6
	@$(BUILD_DIR)/host/tests/dovrika_soak_tests

bench: build
	@scripts/bench $(BUILD_DIR)

screenshots: build
	@scripts/screenshots $(BUILD_DIR)

# The Debian package (dovrika_<version>_<arch>.deb in the build directory), then checked.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB >/dev/null
	@scripts/package-test $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR) ui/dist
