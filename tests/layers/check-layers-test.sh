#!/usr/bin/env bash
# The layer check passes on the tree and fails on a copy of it with one wrong include of each kind.
set -euo pipefail
python=$1 check=$2 src=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$python" "$check" "$src"

fresh_copy() {
  rm -rf "$scratch/src" && cp -r "$src" "$scratch/src"
}

plant() { # file, line to add after its first line
  sed -i "1a $2" "$scratch/src/$1"
}

expect_fault() { # what, file, line to add, what the check must say
  fresh_copy
  plant "$2" "$3"
  if out=$("$python" "$check" "$scratch/src" 2>&1); then
    echo "the check passed with $1 ($2: $3)"
    exit 1
  fi
  if ! grep -qF "$4" <<<"$out"; then
    echo "the check failed with $1 but did not say \"$4\": $out"
    exit 1
  fi
}

expect_pass() { # what, file, line to add; the copy may have been given more before
  plant "$2" "$3"
  if ! out=$("$python" "$check" "$scratch/src" 2>&1); then
    echo "the check failed with $1 ($2: $3): $out"
    exit 1
  fi
}

# The core: no header of a layer above it, and no control's name.
expect_fault "a platform header in the core" common/NumberText.cpp '#include "platform/Platform.h"' \
  "common/NumberText.cpp: the core includes the platform header platform/Platform.h"
expect_fault "a window-toolkit header in the core" analysis/FitmentAnalysis.cpp '#include "forms/Controls.h"' \
  "analysis/FitmentAnalysis.cpp: the core includes the forms header forms/Controls.h"
expect_fault "a main-window header in the core" judgement/ClearanceRules.cpp '#include "mainwindows/MainWindow.h"' \
  "judgement/ClearanceRules.cpp: the core includes the mainwindows header mainwindows/MainWindow.h"
expect_fault "a window header in the core" analysis/FitmentAnalysis.cpp '#include "results/gui/Form4.h"' \
  "analysis/FitmentAnalysis.cpp: the core includes the results/gui header results/gui/Form4.h"
expect_fault "a control name in the core" input/InputFile.cpp 'const char* const name = "Combo11";' \
  "the core names the control Combo11"

# The platform: the core only.
expect_fault "a window-toolkit header in the platform" platform/MessageBoxes.cpp '#include "forms/Controls.h"' \
  "platform/MessageBoxes.cpp: the platform includes the forms header forms/Controls.h"
expect_fault "a window header in the platform" platform/Printers.h '#include "app/gui/Form1.h"' \
  "platform/Printers.h: the platform includes the app/gui header app/gui/Form1.h"

# The window toolkit: the core and the platform.
expect_fault "a main-window header in the window toolkit" forms/Form.cpp '#include "mainwindows/MainWindow.h"' \
  "forms/Form.cpp: the window toolkit includes the mainwindows header mainwindows/MainWindow.h"
expect_fault "a window header in the window toolkit" forms/Layout.cpp '#include "input/gui/Form2.h"' \
  "forms/Layout.cpp: the window toolkit includes the input/gui header input/gui/Form2.h"

# The main windows' base: nothing of a subsystem's windows.
expect_fault "a window header in the main windows' base" mainwindows/MainWindowCommands.cpp \
  '#include "results/gui/Form4.h"' \
  "mainwindows/MainWindowCommands.cpp: the main windows' base includes the results/gui header results/gui/Form4.h"

# The window libraries: only what they link, and no circle.
expect_fault "a lower window library including an upper one" results/gui/Form7.cpp '#include "app/gui/Form1.h"' \
  "results/gui includes app/gui, which it does not link"
expect_fault "a window library including a sibling it does not link" input/gui/Form2.cpp \
  '#include "app/gui/AboutBoxes.h"' "input/gui includes app/gui, which it does not link"
expect_fault "a circle" results/gui/Form4.cpp '#include "analysis/gui/AnalyseFitment.h"' \
  "the window libraries include each other in a circle: analysis/gui -> results/gui -> analysis/gui"

# Includes written relative to the including file: found beside it first, then in src/.
expect_fault "a window-toolkit header by a path up from the platform" platform/MessageBoxes.cpp \
  '#include "../forms/Form.h"' \
  "platform/MessageBoxes.cpp: the platform includes the forms header forms/Form.h (written \"../forms/Form.h\")"
expect_fault "a window header by a path down from the core" results/ResultFile.cpp '#include "gui/Form4.h"' \
  "results/ResultFile.cpp: the core includes the results/gui header results/gui/Form4.h (written \"gui/Form4.h\")"
expect_fault "an upper window library by a path up from a lower one" results/gui/Form7.cpp \
  '#include "../../app/gui/Form1.h"' "results/gui includes app/gui, which it does not link"
fresh_copy
expect_pass "the window toolkit's own header without a folder" forms/basRes.cpp '#include "Form.h"'
# A header beside the including file wins over one of the same path in src/, as it does for the compiler.
fresh_copy
mkdir -p "$scratch/src/common/forms"
printf '#pragma once\n' >"$scratch/src/common/forms/Form.h"
expect_pass "a core header beside the including file named like a toolkit header" common/NumberText.cpp \
  '#include "forms/Form.h"'

echo "the layer check holds on the tree and catches each wrong include"
