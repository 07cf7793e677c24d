# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, never run: sets up Debian's emscripten the way Qt's WebAssembly
# CMake files expect it. They read an emsdk layout ($EMSDK/.emscripten naming
# the root that holds emcc and cmake/Modules/Platform/Emscripten.cmake);
# Debian keeps emscripten in /usr/share/emscripten, so a stand-in emsdk of
# links is made under the given folder. emcc's JavaScript optimiser needs
# Debian's acorn, which only Debian's own node finds by itself.
# Usage: source environment.bash WORK_FOLDER
kubalia_wasm_work=$1
for kubalia_tool in emcc em++ node; do
    command -v "$kubalia_tool" > /dev/null || {
        echo "environment.bash : $kubalia_tool manque (tools/packages.d/web.txt)" >&2
        return 1
    }
done
export NODE_PATH=/usr/share/nodejs
export EMSDK=$kubalia_wasm_work/emsdk
mkdir -p "$EMSDK/upstream/emscripten"
printf "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'\n" > "$EMSDK/.emscripten"
for kubalia_file in /usr/share/emscripten/*; do
    ln -sfn "$kubalia_file" "$EMSDK/upstream/emscripten/"
done
ln -sfn /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
ln -sfn /usr/bin/em++ "$EMSDK/upstream/emscripten/em++"
unset kubalia_tool kubalia_file
