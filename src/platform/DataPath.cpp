#include "platform/DataPath.h"

namespace orv {

std::string dataFilePath(const std::string& dataDir, const char* gamePath) {
    std::string path = dataDir.empty() ? std::string(".") : dataDir;
    path += '/';
    for (const char* c = gamePath; *c; ++c) path += (*c == '\\') ? '/' : *c;
    return path;
}

}  // namespace orv
