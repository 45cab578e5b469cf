#pragma once

// Reference tools the QR tests compare against: libqrencode (same segments, version, level and
// mask forced) and zbarimg reading a PNG rendering of a symbol.

#include <qrencode.h>

#include <memory>
#include <string>
#include <vector>

class QrEncoder;

namespace qrtest {

struct QRcodeDeleter
{
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QRcodePtr = std::unique_ptr<QRcode, QRcodeDeleter>;

// False when the installed libqrencode does not export QRcode_encodeMask.
bool canForceMask();

// libqrencode's symbol for the segments `encoder` chose for `text`, in `encoder`'s version and
// level, with `mask` forced. Null when libqrencode refuses.
QRcodePtr referenceSymbol(const QrEncoder& encoder, const unsigned char* text, int mask);

// Level (L=0 ... H=3) and mask read back from a libqrencode symbol's first format-information copy.
struct FormatInfo
{
    int level = -1;
    int mask = -1;
};
FormatInfo readFormatInfo(const QRcode& code);

// Codeword bits read back from a libqrencode symbol in placement order (unmasked with `mask`),
// using its own flags to tell data modules apart; `eccFlags` gets its error-correction flag per bit.
std::vector<unsigned char> readCodewords(const QRcode& code, int mask, std::vector<bool>* eccFlags);

// The encoder's symbol as an 8-bit grey PNG with a light quiet zone.
bool writePng(const QrEncoder& encoder, const std::string& path, int pixelsPerModule,
              int quietModules);

// The bytes zbarimg decodes from the image, without charset conversion; empty on failure.
std::string zbarDecode(const std::string& path);

}  // namespace qrtest
