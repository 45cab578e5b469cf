#include "zip_archive.h"

#include <stdexcept>

#include <zip.h>

#include "temp_dir.h"

namespace swtest {

std::string makeZip(const ZipEntries& entries)
{
    TempDir dir;
    const std::string path = dir.path() + "/archive.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("zip_open failed");
    for (const auto& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.second.data(), entry.second.size(), 0);
        if (source == nullptr || zip_file_add(archive, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_discard(archive);
            throw std::runtime_error("zip_file_add failed for " + entry.first);
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
    return readFile(path);
}

} // namespace swtest
