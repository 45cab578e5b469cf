#pragma once

#include <string>
#include <utility>
#include <vector>

namespace swtest {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// The bytes of a ZIP archive holding the entries, in order, under the names exactly as given
// (written by libzip).
std::string makeZip(const ZipEntries& entries);

} // namespace swtest
