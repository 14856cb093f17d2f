#include "generator/images/background_image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace {

// libpng reports a failure by jumping back to the setjmp of the call that failed; the
// encoder's frames between the two hold nothing that needs a destructor.
void StopOnPngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void FlushNothing(png_structp) {}

// The toolkit's PNG writer without options: colour type RGBA at 8 bits, an sBIT chunk that
// says all four channels are significant, libpng's default compression and filters.
bool EncodePng(const RgbColour& colour, unsigned char alpha, std::string& bytes)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnPngError, IgnorePngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_byte row[4] = {colour.red, colour.green, colour.blue, alpha};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, AppendPngBytes, FlushNothing);
    png_set_IHDR(png, info, 1, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_color_8 significant{};
    significant.red = significant.green = significant.blue = significant.alpha = 8;
    png_set_sBIT(png, info, &significant);
    png_write_info(png, info);
    png_set_shift(png, &significant);
    png_set_packing(png);
    png_bytep rows[1] = {row};
    png_write_rows(png, rows, 1);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void StopOnJpegError(j_common_ptr jpeg)
{
    std::longjmp(reinterpret_cast<JpegFailure*>(jpeg->err)->back, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// The toolkit's JPEG writer without options: libjpeg's defaults (quality 75, JFIF with a 1:1
// aspect and no density unit), RGB in, one scan line.
bool EncodeJpeg(const RgbColour& colour, std::string& bytes)
{
    jpeg_compress_struct jpeg{};
    JpegFailure failure{};
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = StopOnJpegError;
    failure.manager.output_message = IgnoreJpegMessage;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JSAMPLE row[3] = {colour.red, colour.green, colour.blue};
    if (setjmp(failure.back)) {
        jpeg_destroy_compress(&jpeg);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = 1;
    jpeg.image_height = 1;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&jpeg, rows, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    bytes.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return true;
}

}  // namespace

unsigned char BackgroundAlpha(int transparency)
{
    return static_cast<unsigned char>((transparency * 2) & 0xFF);
}

std::string EncodeBackgroundImage(const RgbColour& colour, ImageFormat format, int transparency)
{
    std::string bytes;
    const bool encoded = format == ImageFormat::Png ? EncodePng(colour, BackgroundAlpha(transparency), bytes)
                                                    : EncodeJpeg(colour, bytes);
    if (!encoded)
        bytes.clear();
    return bytes;
}

std::optional<DecodedPng> DecodePngImage(const std::string& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    DecodedPng decoded;
    decoded.width = image.width;
    decoded.height = image.height;
    decoded.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Only a one-pixel image is expanded: a large one is refused for its size alone.
    if (image.width != 1 || image.height != 1) {
        png_image_free(&image);
        return decoded;
    }
    image.format = PNG_FORMAT_RGBA;
    png_byte pixel[4] = {};
    if (!png_image_finish_read(&image, nullptr, pixel, 0, nullptr))
        return std::nullopt;
    decoded.colour = RgbColour{pixel[0], pixel[1], pixel[2]};
    decoded.alpha = pixel[3];
    return decoded;
}
