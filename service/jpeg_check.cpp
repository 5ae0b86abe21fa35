#include "service/jpeg_check.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace welka::service {
namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Counts warnings (libjpeg's own emitter would also print them).
void Quiet(j_common_ptr info, int level) {
  if (level < 0) ++info->err->num_warnings;
}
void NoOutput(j_common_ptr) {}

// Decodes with the state a longjmp may leave (no C++ objects with destructors live here).
bool Decode(jpeg_decompress_struct& info, ErrorManager& errors, std::string_view bytes, int width,
            int height, unsigned char* row) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (static_cast<int>(info.image_width) != width || static_cast<int>(info.image_height) != height)
    return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
  }
  jpeg_finish_decompress(&info);
  // libjpeg warns (and goes on) on truncated data: a warning is a refusal here.
  return info.err->num_warnings == 0;
}

}  // namespace

bool IsJpegOfSize(std::string_view bytes, int width, int height) {
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8)
    return false;
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3 + 16);
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = Quiet;
  errors.base.output_message = NoOutput;
  const bool ok = Decode(info, errors, bytes, width, height, row.data());
  jpeg_destroy_decompress(&info);
  return ok;
}

}  // namespace welka::service
