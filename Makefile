# The two commands of the README. Each installs what is missing, then builds.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all run test deps configure build clean pictures bench fuzz memcheck format-check

all: build

deps:
	@scripts/install-deps.sh

# What building the programs alone needs: no test frameworks, no test targets. The
# window starts; quenlix-calc lands beside it in $(BUILD_DIR)/cli.
run:
	@scripts/install-deps.sh build
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF \
	  $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quenlix quenlix-calc desktop_files
	$(BUILD_DIR)/quenlix

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON \
	  $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

# Every C++ file as the repo's .clang-format wants it.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# The dialog after start and after typing an area, the About box and the help, as PNG
# files: at scale 1, 1.5 and 2, on a 640x480 screen, and at scale 3 on 1600x1200; and
# the whole screen under openbox at 640x480 and 800x600; and the German set, at scale
# 1, 1.5 and 2 and on 640x480. The renderer draws the windows offscreen; the openbox
# screenshots run the program itself, so both are built.
SCREENS = $(CURDIR)/tests/screens
pictures: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target render_pictures quenlix
	@mkdir -p $(BUILD_DIR)/pictures
	@LANGUAGE=en QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures x1
	@LANGUAGE=en QT_QPA_PLATFORM=offscreen:configfile=$(SCREENS)/2400x1600.json QT_SCALE_FACTOR=2 \
	  $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures x2
	@LANGUAGE=en QT_QPA_PLATFORM=offscreen:configfile=$(SCREENS)/2400x1600.json QT_SCALE_FACTOR=1.5 \
	  $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures x1.5
	@LANGUAGE=en QT_QPA_PLATFORM=offscreen:configfile=$(SCREENS)/640x480.json \
	  $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures 640x480
	@LANGUAGE=en QT_QPA_PLATFORM=offscreen:configfile=$(SCREENS)/1600x1200.json QT_SCALE_FACTOR=3 \
	  $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures x3-1600x1200
	@LANGUAGE=en tools/window_manager_pictures.sh $(BUILD_DIR)/quenlix $(BUILD_DIR)/pictures 640x480 800x600
	@LANGUAGE=de LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen:configfile=$(SCREENS)/2400x1600.json \
	  $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures de-x1
	@LANGUAGE=de LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen:configfile=$(SCREENS)/2400x1600.json \
	  QT_SCALE_FACTOR=1.5 $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures de-x1.5
	@LANGUAGE=de LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen:configfile=$(SCREENS)/2400x1600.json \
	  QT_SCALE_FACTOR=2 $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures de-x2
	@LANGUAGE=de LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen:configfile=$(SCREENS)/640x480.json \
	  $(BUILD_DIR)/tools/render_pictures $(BUILD_DIR)/pictures de-640x480

# Keystroke (with and without painting, with the response window open), start-up in
# time and in instructions to the first frame against both floors, the cost of a long
# paste, memory, the response sweep, the bar's and the beam's sweeps against their
# floors and quenlix-calc's table throughput, one table.
# The benchmarks open the response window, which keeps its settings when it closes:
# in a folder of the build's, never in the user's.
bench: export XDG_CONFIG_HOME = $(abspath $(BUILD_DIR))/bench-config
bench: build
	@$(BUILD_DIR)/bench/keystroke_bench --benchmark_repetitions=10 \
	  --benchmark_out=$(BUILD_DIR)/keystroke.json --benchmark_out_format=json >/dev/null
	@/usr/bin/python3 bench/startup.py $(BUILD_DIR)/bench/bare_dialog $(BUILD_DIR)/quenlix \
	  > $(BUILD_DIR)/startup.json
	@/usr/bin/python3 bench/first_frame.py bare=$(BUILD_DIR)/bench/bare_dialog \
	  content=$(BUILD_DIR)/bench/bare_dialog,content quenlix=$(BUILD_DIR)/quenlix \
	  > $(BUILD_DIR)/first_frame.json
	@$(BUILD_DIR)/bench/paste_memory > $(BUILD_DIR)/paste_memory.json 2>/dev/null
	@/usr/bin/python3 bench/long_paste.py $(BUILD_DIR)/bench/long_paste \
	  > $(BUILD_DIR)/long_paste.json
	@/usr/bin/python3 bench/painted.py $(BUILD_DIR)/bench/painted_keystroke \
	  > $(BUILD_DIR)/painted.json
	@/usr/bin/python3 bench/table.py $(BUILD_DIR)/bench/table_bench $(BUILD_DIR)/cli/quenlix-calc \
	  $(BUILD_DIR)/bench/peak_memory > $(BUILD_DIR)/table.json
	@/usr/bin/python3 bench/sweep.py $(BUILD_DIR)/bench/bending_sweep_bench \
	  > $(BUILD_DIR)/sweep.json
	@/usr/bin/python3 bench/report.py $(BUILD_DIR)/keystroke.json $(BUILD_DIR)/startup.json \
	  $(BUILD_DIR)/paste_memory.json $(BUILD_DIR)/painted.json $(BUILD_DIR)/table.json \
	  $(BUILD_DIR)/first_frame.json $(BUILD_DIR)/long_paste.json $(BUILD_DIR)/sweep.json

# Each fuzz target for FUZZ_SECONDS, from the committed seeds; a finding fails. The
# length limit is above the 32 767 characters a value box holds, and the widget target
# may use it from the start: left to itself, libFuzzer grows inputs too slowly to
# reach texts that long.
FUZZ_SECONDS ?= 60
FUZZ_DIR ?= build-fuzz
FUZZ_TARGETS = read_number recalculate_calc recalculate table response measurement
LONG_INPUT_TARGETS = recalculate
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUENLIX_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS:%=%_fuzzer)
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$target && \
	  cp fuzz/corpus/$$target/* $(FUZZ_DIR)/corpus/$$target/ && \
	  echo "fuzzing $$target for $(FUZZ_SECONDS) s" && \
	  flags=$$(case " $(LONG_INPUT_TARGETS) " in *" $$target "*) echo -len_control=0;; esac) && \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp \
	  QT_QPA_PLATFORM=offscreen \
	    $(FUZZ_DIR)/fuzz/$${target}_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=40000 \
	      $$flags -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/ \
	      $(FUZZ_DIR)/corpus/$$target \
	      2>$(FUZZ_DIR)/$$target.log || { tail -n 60 $(FUZZ_DIR)/$$target.log; exit 1; }; \
	  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' $(FUZZ_DIR)/$$target.log; \
	  grep -E '^#[0-9]+[[:space:]]+DONE' $(FUZZ_DIR)/$$target.log; \
	  find $(FUZZ_DIR)/corpus/$$target -type f -regextype posix-extended \
	    -regex '.*/[0-9a-f]{40}' -printf '%s\n' | \
	    sort -n | awk '{ n++; big += $$1 > 10000; max = $$1 } END { printf \
	    "inputs the fuzzer kept: %d, %d above 10000 bytes, the largest %d bytes\n", n, big, max }'; \
	done

# The calculation and dialog tests once under valgrind: no definite leak, no error.
memcheck: build
	@for tests in calc/calc_tests platform/platform_tests ui/ui_tests; do \
	  echo "memcheck $$tests" && \
	  QT_QPA_PLATFORM=offscreen valgrind --quiet --error-exitcode=1 --leak-check=full \
	    --errors-for-leak-kinds=definite --show-leak-kinds=definite \
	    $(BUILD_DIR)/tests/$$tests --gtest_brief=1 || exit 1; \
	done
