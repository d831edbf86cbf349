/*
 * Copies the framebuffer into an Image and converts between Image and PNG files through libpng.
 * Image rows run from the top down with four bytes per pixel, so Capture flips what GL returns,
 * and both PNG methods hand libpng pointers straight into the pixel array. libpng reports an error
 * by jumping back to the setjmp point of the running method, which frees the libpng structs and
 * returns a message. Writing encodes the whole picture in memory before the target path is
 * touched.
 */
#include "backend/desktop/Screenshot.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "renderer/GlApi.h"

namespace backend {

namespace {

// Lets File close its handle on each return path of ReadPng.
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// libpng's own handlers print to stderr; ours only jump back, and the caller words the message.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// libpng calls this for each piece of output; the io pointer is the string given to
// png_set_write_fn.
void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

// Needs a current GL context, and yields an empty image when either side is zero or negative.
Image Screenshot::Capture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    Image img(width, height);
    std::vector<std::uint8_t> bottomUp(img.rgba.size());
    // Rows must be packed without padding to fit the buffer: at width 3 a row has 12 bytes, and an
    // alignment of 8 would stretch it to 16. The setting stays in force after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads from the bottom row up; pictures go top row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // With height 3, picture row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&img.rgba[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
    return img;
}

bool Screenshot::WritePng(const Image& image, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // The row pointers below rely on this size: a 2 x 2 image must hold exactly 16 bytes.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) *
                                                  static_cast<std::size_t>(image.height) * 4)
        return fail("screenshot: nothing to write to " + path);
    // Refused before the picture is encoded: a directory, a FIFO or a device is never replaced.
    if (const std::string what = engine::NotAReplaceableFile(path); !what.empty())
        return fail("screenshot: not writing " + path + ": " + what);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Also frees the write struct when only the info struct could not be made.
        png_destroy_write_struct(&png, &info);
        return fail("screenshot: out of memory");
    }
    // libpng takes one pointer per row; these point into the image, which is not copied.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
            &image.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4]);
    // Encoded in memory, then written through the one atomic writer.
    std::string bytes;
    // Must be set before the libpng calls below, since an error in one of them resumes here with a
    // nonzero value. The rows and bytes are declared above it, so the jump does not cross their
    // construction.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return fail("screenshot: libpng failed writing " + path);
    }
    png_set_write_fn(png, &bytes, AppendPng, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    engine::AtomicWriteError why;
    // A refused path and a failed write get different wording, so the message tells whether the
    // path or the writing was at fault.
    if (!engine::WriteFileAtomic(path, bytes, &why))
        return fail(why.refused ? "screenshot: not writing " + path + ": " + why.reason
                                : "screenshot: cannot write " + path + ": " + why.Message());
    return true;
}

std::optional<Image> Screenshot::ReadPng(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Image> {
        if (error) *error = why;
        return std::nullopt;
    };
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return fail("cannot open " + path + ": " + std::strerror(errno));
    png_byte sig[8] = {};
    // A file shorter than 8 bytes fails here too, before any libpng struct exists.
    if (std::fread(sig, 1, 8, f.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0)
        return fail(path + " is not a PNG file");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return fail("out of memory reading " + path);
    }
    Image img;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return fail(path + " is damaged");
    }
    png_init_io(png, f.get());
    // The signature was already read from the file, so libpng must be told not to expect it again.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    // These steps bring each colour type to 8-bit RGBA: palettes and low-depth greys are expanded,
    // 16-bit samples are cut to 8, grey becomes RGB, and pixels without alpha get 255.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Applies the conversions to the row layout, so that png_read_image delivers the four bytes
    // per pixel the rows are spaced for.
    png_read_update_info(png, info);
    img = Image(static_cast<int>(png_get_image_width(png, info)),
                static_cast<int>(png_get_image_height(png, info)));
    rows.resize(static_cast<std::size_t>(img.height));
    for (int y = 0; y < img.height; ++y)
        rows[static_cast<std::size_t>(y)] =
            &img.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return img;
}

}  // namespace backend
