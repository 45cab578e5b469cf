#pragma once
// The function tables behind attachments and attachment loaders, for loaders of other modules
// (the engine adapter's) to fill.

#include "spine/spine.h"

struct _spAttachmentVtable {
    void (*dispose)(spAttachment* self);
};

struct _spAttachmentLoaderVtable {
    void (*dispose)(spAttachmentLoader* self);
    spAttachment* (*createAttachment)(spAttachmentLoader* self, spSkin* skin, spAttachmentType type, const char* name,
                                      const char* path);
    void (*configureAttachment)(spAttachmentLoader* self, spAttachment* attachment);  // may be null
    void (*disposeAttachment)(spAttachmentLoader* self, spAttachment* attachment);    // may be null
};

// Sets error1 and error2 (copies); a loader's create call clears them first.
void _spAttachmentLoader_setError(spAttachmentLoader* self, const char* error1, const char* error2);
// Frees the error texts.
void _spAttachmentLoader_deinit(spAttachmentLoader* self);
