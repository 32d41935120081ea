# The two commands a newcomer needs: `make run` and `make test`. Each first sets up the
# machine for what it does (scripts/bootstrap <set> installs the Debian packages of that set
# that are missing) and builds only what it needs.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

# CMake's own progress lines, without make's "Entering/Leaving directory" for every folder.
MAKEFLAGS += --no-print-directory

# As many compile jobs and test programs at once as the machine has cores, unless set.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(JOBS)
export CTEST_PARALLEL_LEVEL ?= $(JOBS)

# ccache, where installed, finds a file's earlier build in another clone of the project too
# (CI builds a fresh clone): paths inside the tree are hashed relative to its root.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: all configure build compile run test bench screenshots package clean test-sanitize fuzz \
        windows test-windows test-debian13 web web-here web-run test-web test-web-here

all: build

# The configure step prints only warnings and errors. The tools of the tests are optional to
# it, so a machine set up for `make run` configures as well as one set up for `make test`.
CONFIGURE = cmake --preset $(PRESET) >/dev/null

configure:
	@$(CONFIGURE)

# Everything: the program, its tests and the benchmarks. It installs what compiling needs;
# the tools that only run the tests come with `make test`.
build:
	@scripts/bootstrap build
	@$(MAKE) compile

compile:
	@$(CONFIGURE)
	@cmake --build --preset $(PRESET)

# The program and the libraries it links, nothing else.
run:
	@scripts/bootstrap run
	@$(CONFIGURE)
	@cmake --build --preset $(PRESET) --target vesparo
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	  echo "          Start it from a desktop session, or try: xvfb-run make run"; \
	  echo "make run: der er ingen skærm at åbne vinduet på (hverken DISPLAY eller WAYLAND_DISPLAY er sat)."; \
	  echo "          Start programmet fra en skrivebordssession, eller prøv: xvfb-run make run"; \
	  exit 1; \
	fi
	@$(BUILD_DIR)/app/vesparo

# Every test runs offscreen with configuration and data folders of its own, never the user's.
TEST_HOME = tmp=$$(mktemp -d) && trap 'rm -rf "$$tmp"' EXIT && \
  export XDG_CONFIG_HOME="$$tmp/config" XDG_DATA_HOME="$$tmp/data" QT_QPA_PLATFORM=offscreen

test:
	@scripts/bootstrap test
	@$(MAKE) compile
	@$(TEST_HOME) && ctest --preset $(PRESET)

# Every benchmark program (the executables only, not the folders beside them).
bench:
	@scripts/bootstrap test
	@$(MAKE) compile
	@$(TEST_HOME) && \
	  for b in $(BUILD_DIR)/bench/vesparo_bench_*; do \
	    [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; \
	    "$$b" || exit 1; \
	  done

screenshots:
	@scripts/bootstrap run
	@$(CONFIGURE)
	@cmake --build --preset $(PRESET) --target screenshots

# The Debian package, from a hardened release tree of its own without tests or benchmarks:
# build/package/vesparo_<version>_<arch>.deb.
package:
	@scripts/bootstrap package
	@cmake --preset package >/dev/null
	@cmake --build --preset package
	@cd build/package && cpack -G DEB
	@ls -l build/package/vesparo_*.deb

# The program and its tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build/sanitize); any report fails the run. The Wine test is left out: its program is a
# MinGW build that the sanitizers cannot instrument.
test-sanitize:
	@scripts/bootstrap sanitize
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@$(TEST_HOME) && ctest --preset sanitize

# Every libFuzzer target (build/fuzz) for FUZZ_SECONDS each, from the corpora in fuzz/corpus.
FUZZ_SECONDS ?= 20
fuzz:
	@scripts/bootstrap fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@fuzz/run_fuzzers build/fuzz/fuzz $(FUZZ_SECONDS)

# Vesparo for Windows, cross-built here: build/windows/Vesparo-<version>-setup.exe (the
# installer), Vesparo-<version>-win64.zip (the portable program) and
# Vesparo-<version>-qt-source.tar (the source of the Qt linked into it). The static Qt is
# built once from Debian's source into ~/.cache/vesparo (scripts/build_windows_qt); a Qt of
# your own is used instead when VESPARO_WINDOWS_QT names its folder.
WINDOWS_QT = $${VESPARO_WINDOWS_QT:-$$(scripts/build_windows_qt)}

windows:
	@scripts/bootstrap windows
	@qt=$(WINDOWS_QT) && VESPARO_WINDOWS_QT="$$qt" cmake --preset windows >/dev/null
	@cmake --build --preset windows
	@cd build/windows && ls -l Vesparo-*-setup.exe Vesparo-*-win64.zip

# The Windows tests under Wine on a virtual screen (build/windows-test): the model, settings
# and window tests cross-built, and the installer of `make windows` end to end.
test-windows: windows
	@qt=$(WINDOWS_QT) && VESPARO_WINDOWS_QT="$$qt" cmake --preset windows-test >/dev/null
	@cmake --build --preset windows-test
	@xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset windows-test

# Vesparo for the browser: build/web, a folder any static web host serves (docs/web.md). It is
# built on Debian 13, whose emscripten and Qt source it needs: here on a Debian 13 machine,
# and on Debian 12 in a Debian 13 root that scripts/web_root keeps for it. The static Qt for
# WebAssembly is built once from Debian's source into ~/.cache/vesparo (scripts/build_web_qt);
# a Qt of your own is used instead when VESPARO_WEB_QT names its folder.
WEB_QT = $${VESPARO_WEB_QT:-$$(scripts/build_web_qt)}

web:
	@scripts/web_root $(MAKE) web-here

web-here:
	@scripts/bootstrap web
	@qt=$(WEB_QT) && EMSDK=$${EMSDK:-$$(scripts/build_web_qt --emsdk)} && \
	  export VESPARO_WEB_QT="$$qt" EMSDK && cmake --preset web >/dev/null && \
	  cmake --build --preset web
	@cd build/web && ls -l index.html vesparo.js vesparo.wasm vesparo.wasm.br vesparo.wasm.gz

# The browser build served on 127.0.0.1 (web/serve) and opened in the user's browser.
web-run: web
	@web/serve build/web --port $${PORT:-8080} --open

# The browser build's tests: the model's tests compiled to WebAssembly under Node.js, then the
# page in Debian's Chromium, headless, driven over its DevTools protocol (tests/web). The
# client, puppeteer-core, comes from the npm registry at the version tests/web's lock file
# names; it downloads no browser.
test-web:
	@scripts/web_root $(MAKE) test-web-here

test-web-here: web-here
	@scripts/bootstrap test-web
	@$(TEST_HOME) && ctest --preset web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@$(TEST_HOME) && node --test --test-concurrency=1 --test-timeout=180000 tests/web/

# `make test` and `make test-web` as a newcomer on Debian 13 runs them: in a fresh minimal
# Debian 13 root that this makes (scripts/debian_root, which keeps the base system cached),
# with only git and make installed, on a clone of this checkout's HEAD commit.
test-debian13:
	@scripts/bootstrap debian-root
	@scripts/test_in_debian trixie test test-web

clean:
	rm -rf build
