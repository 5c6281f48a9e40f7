/*
 * Decodes JPEG bytes into a packed RGB Picture with libjpeg, and holds such a picture in a
 * display-only Image control. libjpeg reports fatal errors through error_exit, which here formats
 * the library's message and longjmps back into DecodeInto. DecodeInto then destroys the decoder
 * and copies the message out. DecodeJpeg wraps the result in an optional and fills an optional
 * error string. The Image setters store their value and report the property through Changed.
 */
#include "platform/ui/image.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace ui {

namespace {

// base must stay first, because libjpeg hands back a pointer to it and ExitOnError casts that
// pointer to the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ExitOnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings and trace messages are discarded instead of printed.
void IgnoreMessage(j_common_ptr) {}

// Decodes into `out`; false with `message` set on failure. No C++ object with a
// destructor lives in this frame across setjmp, so the jump out of libjpeg is safe.
bool DecodeInto(const std::uint8_t* data, unsigned long size, Picture& out, char* message) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ExitOnError;
  errors.base.output_message = IgnoreMessage;
  errors.message[0] = '\0';
  // setjmp returns nonzero when ExitOnError jumps back, and destroying the decompressor then
  // releases what libjpeg had allocated.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  // Asking for JCS_RGB makes libjpeg convert to three components where it can; output_components
  // is still checked below.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  if (info.output_components != 3 || width <= 0 || height <= 0) {
    jpeg_destroy_decompress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "unsupported picture layout");
    return false;
  }
  out.width = width;
  out.height = height;
  // Rows are packed with no padding and row r starts at r * width * 3, so a 2x2 picture needs 12
  // bytes.
  out.rgb.resize(static_cast<size_t>(width) * height * 3);
  // jpeg_read_scanlines may return fewer rows than asked, so the loop is driven by output_scanline
  // rather than by counting calls.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgb.data() + static_cast<size_t>(info.output_scanline) * width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::optional<Picture> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string* error) {
  // Fewer than 4 bytes are refused before libjpeg is involved.
  if (bytes.size() < 4) {
    if (error != nullptr)
      *error = "not a JPEG picture";
    return std::nullopt;
  }
  Picture picture;
  char message[JMSG_LENGTH_MAX] = {};
  if (!DecodeInto(bytes.data(), static_cast<unsigned long>(bytes.size()), picture, message)) {
    if (error != nullptr)
      *error = message;
    return std::nullopt;
  }
  return picture;
}

Image::Image(Control& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds) {
  // The image is left out of tab focus order.
  SetTabStop(false);
}

void Image::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  Changed(Prop::kPicture);
}

// The three display options share Prop::kOptions, so a listener cannot tell which one changed.
void Image::SetStretch(bool on) {
  stretch_ = on;
  Changed(Prop::kOptions);
}

void Image::SetCenter(bool on) {
  center_ = on;
  Changed(Prop::kOptions);
}

void Image::SetTransparent(bool on) {
  transparent_ = on;
  Changed(Prop::kOptions);
}

}  // namespace ui
