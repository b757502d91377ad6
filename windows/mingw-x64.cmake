# Cross-building for x86_64 Windows with Debian's MinGW-w64 (POSIX threads, for
# std::thread), against the dependencies windows/build-deps builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# The dependencies' prefix: RGR_WINDOWS_DEPS, else the one build-deps built last.
if(DEFINED ENV{RGR_WINDOWS_DEPS})
  set(RGR_WINDOWS_DEPS $ENV{RGR_WINDOWS_DEPS})
elseif(NOT RGR_WINDOWS_DEPS)
  set(RGR_WINDOWS_DEPS $ENV{HOME}/.cache/rgr-windows/current)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${RGR_WINDOWS_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${RGR_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# moc, rcc and uic are the host's: Debian's Qt of the same version, whose CMake files
# are in the host's multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
