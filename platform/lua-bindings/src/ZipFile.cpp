/*
 * Reads the entries of a zip archive held in memory, through libzip. createWithBuffer gives back
 * an object only when the archive opened, so the other methods use _archive without a null test.
 * getFirstFilename and getNextFilename share the cursor _nextEntry, while the size and data
 * look-ups go by name and leave it alone.
 */
#include "ZipFile.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include <zip.h>

NS_CC_BEGIN

ZipFile* ZipFile::createWithBuffer(const void* buffer, unsigned long size)
{
    if (buffer == nullptr || size == 0) return nullptr;
    ZipFile* file = new ZipFile();
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    // libzip reads from these bytes without copying them, so the object keeps its own copy for as
    // long as the archive is open.
    file->_bytes.assign(bytes, bytes + size);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(file->_bytes.data(), file->_bytes.size(), 0, &error);
    if (source != nullptr) {
        file->_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        // A successful open takes over the source; after a failed one it is still ours to free.
        if (file->_archive == nullptr) zip_source_free(source);
    }
    zip_error_fini(&error);
    if (file->_archive == nullptr) {
        delete file;
        return nullptr;
    }
    return file;
}

ZipFile::~ZipFile()
{
    if (_archive) zip_discard(_archive);
}

std::string ZipFile::getFirstFilename()
{
    _nextEntry = 0;
    return getNextFilename();
}

std::string ZipFile::getNextFilename()
{
    const zip_int64_t count = zip_get_num_entries(_archive, 0);
    while (_nextEntry < count) {
        const char* name = zip_get_name(_archive, static_cast<zip_uint64_t>(_nextEntry++), 0);
        // Unnamed entries are skipped because an empty string is what marks the end of the list.
        if (name != nullptr && name[0] != '\0') return name;
    }
    return std::string();
}

namespace {

long long statedSize(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return -1;
    return stat.size > static_cast<zip_uint64_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(stat.size);
}

}  // namespace

long long ZipFile::getFileSize(const std::string& fileName)
{
    const zip_int64_t index = zip_name_locate(_archive, fileName.c_str(), 0);
    return index < 0 ? -1 : statedSize(_archive, static_cast<zip_uint64_t>(index));
}

unsigned char* ZipFile::getFileData(const std::string& fileName, ssize_t* size)
{
    if (size) *size = 0;
    // One name look-up for the size and the entry.
    const zip_int64_t index = zip_name_locate(_archive, fileName.c_str(), 0);
    if (index < 0) return nullptr;
    const long long stated = statedSize(_archive, static_cast<zip_uint64_t>(index));
    if (stated < 0) return nullptr;
    zip_file_t* entry = zip_fopen_index(_archive, static_cast<zip_uint64_t>(index), 0);
    if (entry == nullptr) return nullptr;

    // Grown as the bytes come rather than allocated from the stated size, so a forged size
    // allocates nothing; an entry that inflates past its stated size is damage and stops there.
    std::vector<unsigned char> content;
    unsigned char chunk[16384];
    zip_int64_t got = 0;
    bool overrun = false;
    while ((got = zip_fread(entry, chunk, sizeof chunk)) > 0) {
        // content never grows past stated, so the subtraction cannot wrap. With 20000 stated, 3616
        // bytes remain after a full chunk of 16384, and a next chunk of 3617 is an overrun.
        if (static_cast<unsigned long long>(got) > static_cast<unsigned long long>(stated) - content.size()) {
            overrun = true;
            break;
        }
        content.insert(content.end(), chunk, chunk + got);
    }
    zip_fclose(entry);
    if (got < 0 || overrun) return nullptr;

    // One byte for an empty entry keeps its result apart from null, which means failure. The
    // caller releases the buffer with free.
    auto* buffer = static_cast<unsigned char*>(std::malloc(content.empty() ? 1 : content.size()));
    if (buffer == nullptr) return nullptr;
    if (!content.empty()) std::memcpy(buffer, content.data(), content.size());
    if (size) *size = static_cast<ssize_t>(content.size());
    return buffer;
}

NS_CC_END
