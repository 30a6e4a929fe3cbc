// Builds without the Java host: every run behaves as with --no-jvm.
#include "engine/platform/Log.h"
#include "tools/drive/host_link.h"

namespace drive {

std::unique_ptr<HostLink> makeJvmHost(const std::string&) {
    eng::logWarn("drive", "this build has no Java host: host calls are skipped");
    return makeDirectHost();
}

}  // namespace drive
