// A fresh, empty directory for one test program's stores: in memory (/dev/shm) when the machine
// has one, since the games these tests play flush their store thousands of times and need not wait
// for a disk; else in the temporary directory. Named by the process, so parallel runs never meet.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace kelpo::testing {

inline std::filesystem::path freshScratchDir(const std::string& name) {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(shm) && ::access(shm.c_str(), W_OK) == 0
                                           ? shm
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path dir = base / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace kelpo::testing
