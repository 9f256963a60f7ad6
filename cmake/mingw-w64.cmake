# Cross-compiling the Windows programs on Linux with mingw-w64 (the posix thread model,
# which the C++ standard library's threading support needs).
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QARIX_MINGW_PREFIX x86_64-w64-mingw32 CACHE STRING "mingw-w64 target triplet")
find_program(CMAKE_CXX_COMPILER NAMES ${QARIX_MINGW_PREFIX}-g++-posix ${QARIX_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${QARIX_MINGW_PREFIX}-gcc-posix ${QARIX_MINGW_PREFIX}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${QARIX_MINGW_PREFIX}-windres)
find_program(CMAKE_AR NAMES ${QARIX_MINGW_PREFIX}-gcc-ar-posix ${QARIX_MINGW_PREFIX}-ar)
find_program(CMAKE_RANLIB NAMES ${QARIX_MINGW_PREFIX}-gcc-ranlib-posix ${QARIX_MINGW_PREFIX}-ranlib)

set(CMAKE_FIND_ROOT_PATH /usr/${QARIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A self-contained executable: no libstdc++, libgcc or winpthread DLL to ship beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
