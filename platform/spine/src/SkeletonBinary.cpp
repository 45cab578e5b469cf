// Binary skeleton files: not read by this runtime. A read still goes through _spUtil_readFile, so
// a missing file reports as such and an existing one reports why it cannot be read.
#include <string>

#include "spine/spine.h"

namespace {

void setError(spSkeletonBinary* self, const std::string& text)
{
    _spReplaceText(&self->error, text.c_str());
}

}  // namespace

spSkeletonBinary* spSkeletonBinary_createWithLoader(spAttachmentLoader* attachmentLoader)
{
    spSkeletonBinary* self = CALLOC(spSkeletonBinary, 1);
    self->scale = 1;
    self->attachmentLoader = attachmentLoader;
    return self;
}

spSkeletonBinary* spSkeletonBinary_create(spAtlas* atlas)
{
    spSkeletonBinary* self = spSkeletonBinary_createWithLoader(&spAtlasAttachmentLoader_create(atlas)->super);
    self->ownsLoader = 1;
    return self;
}

void spSkeletonBinary_dispose(spSkeletonBinary* self)
{
    if (!self) return;
    if (self->ownsLoader) spAttachmentLoader_dispose(self->attachmentLoader);
    FREE(self->error);
    FREE(self);
}

spSkeletonData* spSkeletonBinary_readSkeletonData(spSkeletonBinary* self, const unsigned char* /*binary*/,
                                                  int /*length*/)
{
    setError(self, "binary skeleton files are not supported");
    return nullptr;
}

spSkeletonData* spSkeletonBinary_readSkeletonDataFile(spSkeletonBinary* self, const char* path)
{
    int length = 0;
    char* bytes = _spUtil_readFile(path, &length);
    if (!bytes) {
        setError(self, std::string("Unable to read skeleton file: ") + path);
        return nullptr;
    }
    spSkeletonData* data =
        spSkeletonBinary_readSkeletonData(self, reinterpret_cast<const unsigned char*>(bytes), length);
    FREE(bytes);
    return data;
}
