# RendoPak: one Makefile drives the engine (CMake, native and WebAssembly),
# the site (npm) and the desktop host (CMake).
SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
.DEFAULT_GOAL := run

ROOT      := $(CURDIR)
BUILD     := $(ROOT)/build
JOBS      ?= $(shell nproc)
PREFIX    ?= /usr/local
SUDO      := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
export NODE_PATH := /usr/share/nodejs

APT_PACKAGES := build-essential cmake pkg-config clang libclang-rt-14-dev \
  nlohmann-json3-dev libstb-dev libbrotli-dev brotli googletest libgtest-dev libgmock-dev libbenchmark-dev \
  emscripten fonts-urw-base35 libgtk-4-dev libwebkitgtk-6.0-dev webkit2gtk-driver \
  chromium chromium-headless-shell xvfb xauth xdotool x11-utils qpdf poppler-utils imagemagick dbus-daemon lintian appstream \
  zbar-tools texlive-latex-recommended texlive-latex-extra python3-icalendar python3-openpyxl

WASM_JS  := site/src/lib/engine/wasm/rendopak-engine.js
# The site's record types, written by the engine from its field lists. Kept in git, so a
# fresh clone type-checks; a site build rewrites it when the engine's records changed.
ESQUEMA_TS := site/src/lib/engine/registros.generados.ts
SITE_OUT := site/build
HOST_BIN := $(BUILD)/host/rendopak
WEB_OUT  := $(BUILD)/web

.PHONY: deps run build engine engine-native engine-wasm esquema site web host test bench fuzz install deb clean

deps: $(BUILD)/.apt-ok site/node_modules/.ok

$(BUILD)/.apt-ok: Makefile
	@missing=$$(for p in $(APT_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Instalando paquetes de Debian: $$missing"; \
	  $(SUDO) apt-get update -q; \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi
	@mkdir -p $(BUILD) && touch $@

site/node_modules/.ok: site/package.json site/package-lock.json
	cd site && npm ci --no-audit --no-fund
	@touch $@

engine: engine-native engine-wasm

# Clang, as for the WebAssembly build: it builds the engine and its tests in half the time g++ takes.
engine-native: deps
	flock $(BUILD)/.native.lock bash -c '\
	  cmake -S engine -B $(BUILD)/native -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ >/dev/null && \
	  cmake --build $(BUILD)/native -j $(JOBS)'

build: deps engine site host

# Builds of the shared folders take a lock, so that parallel work does not collide.
engine-wasm: deps
	flock $(BUILD)/.wasm.lock bash -c '\
	  emcmake cmake -S engine -B $(BUILD)/wasm -DCMAKE_BUILD_TYPE=Release >/dev/null && \
	  cmake --build $(BUILD)/wasm -j $(JOBS) && mkdir -p $(dir $(WASM_JS)) && \
	  for f in rendopak-engine.js rendopak-engine.wasm; do \
	    cmp -s $(BUILD)/wasm/$$f $(dir $(WASM_JS))$$f || cp $(BUILD)/wasm/$$f $(dir $(WASM_JS))$$f; done'

esquema: engine-native
	$(BUILD)/native/rendopak-engine --esquema > $(BUILD)/registros.generados.ts
	cmp -s $(BUILD)/registros.generados.ts $(ESQUEMA_TS) || cp $(BUILD)/registros.generados.ts $(ESQUEMA_TS)

site: engine-wasm esquema
	flock $(BUILD)/.site.lock bash -c 'cd site && npm run build'

# The browser build for a static HTTPS host, in one folder (see README).
web: site
	flock $(BUILD)/.site.lock bash -c 'cd site && node scripts/web.mjs $(WEB_OUT)'

host: site
	cmake -S host -B $(BUILD)/host -DCMAKE_BUILD_TYPE=Release -DRENDOPAK_SITE_DIR=$(ROOT)/$(SITE_OUT) >/dev/null
	cmake --build $(BUILD)/host -j $(JOBS)

run: build
	$(HOST_BIN)

test: build web
	bash scripts/run-tests.sh

bench: build
	bash scripts/run-bench.sh

# `make fuzz FUZZ_RUNS=10000000` runs a number of inputs instead of a time.
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?=
fuzz: deps
	CXX=clang++ cmake -S engine -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRENDOPAK_TESTS=OFF >/dev/null
	cmake --build $(BUILD)/fuzz -j $(JOBS) --target fuzz_registro
	mkdir -p $(BUILD)/fuzz/corpus
	$(BUILD)/fuzz/fuzz_registro $(if $(FUZZ_RUNS),-runs=$(FUZZ_RUNS) -max_len=4096,-max_total_time=$(FUZZ_SECONDS)) \
	  -timeout=30 -print_final_stats=1 -artifact_prefix=$(BUILD)/fuzz/ $(BUILD)/fuzz/corpus engine/fuzz/semillas

# The release the software centres show: VERSION, dated by the commit that set it.
VERSION       := $(shell head -n1 VERSION)
FECHA_VERSION := $(shell d=$$(git log -1 --format=%cs -- VERSION 2>/dev/null); echo $${d:-$$(date -u +%F)})

# What an installation holds, under the prefix given: `install` and `deb` share it.
define instalar_en
	install -Dm755 $(HOST_BIN) $(1)/bin/rendopak
	install -Dm644 host/data/com.velmora.rendopak.desktop $(1)/share/applications/com.velmora.rendopak.desktop
	install -d $(1)/share/metainfo
	sed -e 's/@VERSION@/$(VERSION)/' -e 's/@FECHA@/$(FECHA_VERSION)/' host/data/com.velmora.rendopak.metainfo.xml \
	  >$(1)/share/metainfo/com.velmora.rendopak.metainfo.xml
	chmod 644 $(1)/share/metainfo/com.velmora.rendopak.metainfo.xml
	for s in 16 24 32 48 64 256; do \
	  install -Dm644 $(BUILD)/host/icons/$${s}x$${s}/com.velmora.rendopak.png \
	    $(1)/share/icons/hicolor/$${s}x$${s}/apps/com.velmora.rendopak.png; done
endef

install: host
	$(call instalar_en,$(DESTDIR)$(PREFIX))

# build/rendopak_VERSION_ARCH.deb from the host just built, checked by lintian.
deb: host
	rm -rf $(BUILD)/deb
	$(call instalar_en,$(BUILD)/deb/raiz/usr)
	bash scripts/build-deb.sh

clean:
	rm -rf $(BUILD) $(SITE_OUT) site/.svelte-kit $(WASM_JS) $(WASM_JS:.js=.wasm)
