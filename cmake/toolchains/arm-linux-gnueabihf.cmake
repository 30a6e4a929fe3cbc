# 32-bit ARM, hard float (armeabi-v7a on Android): 32-bit long, pointers and time_t, unsigned char.
set(KELPO_CROSS_TRIPLET arm-linux-gnueabihf)
set(KELPO_CROSS_PROCESSOR armv7l)
set(KELPO_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
