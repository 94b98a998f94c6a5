# The web build: Debian's emscripten, its own toolchain file beneath ours.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Debian's em++ runs its optimiser on Node, which finds acorn only here.
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The layer reports failures as exceptions, which emscripten leaves
# uncaught unless asked; small code, since the page is downloaded.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
