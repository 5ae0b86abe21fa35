// Whether bytes are a whole JPEG picture of a given size: read by libjpeg to the last row, so that
// a file that merely starts like a JPEG (or lies about its size) is refused.
#pragma once

#include <string_view>

namespace welka::service {

bool IsJpegOfSize(std::string_view bytes, int width, int height);

}  // namespace welka::service
