# The two commands a newcomer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
WERROR := $(if $(CI),ON,OFF)

.PHONY: play test deps configure-release build-test bench install clean

deps:
	@bash tools/install-deps.sh

configure-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGLOWUP_WERROR=$(WERROR)

play: configure-release
	cmake --build build/release --target glowup -j $(JOBS)
	./build/release/glowup $(ARGS)

build-test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DGLOWUP_SANITIZE=ON -DGLOWUP_WERROR=$(WERROR) -DGLOWUP_BENCH=OFF
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: configure-release
	cmake --build build/release -j $(JOBS)
	@for b in build/release/bench/bench_*_bench; do echo "== $$b"; $$b; done
	@bash bench/suite.sh build/release

# The game, its desktop entry, icons, metainfo and man page under PREFIX (DESTDIR for packaging).
install: configure-release
	cmake --build build/release --target glowup glowup_icons -j $(JOBS)
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
