# 64-bit ARM (arm64-v8a on Android): cmake --toolchain cmake/toolchains/aarch64-linux-gnu.cmake
set(KELPO_CROSS_TRIPLET aarch64-linux-gnu)
set(KELPO_CROSS_PROCESSOR aarch64)
set(KELPO_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
