#pragma once
// Ogg Vorbis encoding of a mono buffer; the stream serial number is fixed so equal input gives
// equal bytes.
#include <string>

#include "Synth.h"

namespace soundgen {

// The encoded file; quality is libvorbis' VBR quality (-0.1 .. 1).
std::string EncodeOgg(const Buffer& samples, int rate, float quality);

}  // namespace soundgen
