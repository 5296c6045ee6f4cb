# Cross build for 64-bit Windows with Debian's mingw-w64. The -posix thread
# model gives std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(REELSHIFT_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${REELSHIFT_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${REELSHIFT_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${REELSHIFT_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${REELSHIFT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and winpthread linked in, so every .exe runs without
# DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
