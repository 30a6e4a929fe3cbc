# Shared part of the cross toolchains: Debian's cross compilers and its multi-architecture
# libraries (installed beside the host's under /usr/lib/<triplet>), run under qemu-user.
# The including file sets KELPO_CROSS_TRIPLET, KELPO_CROSS_PROCESSOR and KELPO_CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${KELPO_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${KELPO_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KELPO_CROSS_TRIPLET}-g++)
# find_library and find_package look in lib/<triplet>, where multi-arch packages put the target's
# libraries and CMake packages (GTest), never in the host's lib/x86_64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE ${KELPO_CROSS_TRIPLET})
# pkgconf's wrapper reads the target's .pc files only.
set(PKG_CONFIG_EXECUTABLE ${KELPO_CROSS_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config of the target")
# The target's dynamic loader and libraries are installed in the host's own tree, so qemu needs
# no -L prefix. Not with the cross compiler's libc either (-L /usr/<triplet>): under qemu 7.2 a
# child forked there spins for ever before its first system call, and every test that forks
# (the store's read-only and kill cases) hangs. ctest and the build run target programs through it.
find_program(KELPO_QEMU ${KELPO_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELPO_QEMU})
