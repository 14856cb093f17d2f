#include "generator/background_image.h"

#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace {

wxBitmapType BitmapType(ImageFormat format)
{
    return format == ImageFormat::Png ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_JPEG;
}

// The window registers every image handler at start; a run without a window brings its own.
void EnsureHandler(ImageFormat format)
{
    if (wxImage::FindHandler(BitmapType(format)))
        return;
    if (format == ImageFormat::Png)
        wxImage::AddHandler(new wxPNGHandler);
    else
        wxImage::AddHandler(new wxJPEGHandler);
}

}  // namespace

wxImage BuildBackgroundImage(const RgbColour& colour, ImageFormat format, int transparency)
{
    wxImage image(1, 1);
    if (format == ImageFormat::Png) {
        image.InitAlpha();
        image.SetAlpha(0, 0, static_cast<unsigned char>((transparency * 2) & 0xFF));
    }
    image.SetRGB(0, 0, colour.red, colour.green, colour.blue);
    return image;
}

std::string EncodeBackgroundImage(const RgbColour& colour, ImageFormat format, int transparency)
{
    EnsureHandler(format);
    // Encoding into memory, not into the file: the toolkit's file stream drops write errors,
    // so the bytes are written by the whole-file writer, which sees a short write.
    wxMemoryOutputStream encoded;
    if (!BuildBackgroundImage(colour, format, transparency).SaveFile(encoded, BitmapType(format)))
        return std::string();
    std::string bytes(encoded.GetLength(), '\0');
    encoded.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

wxImage DecodeBackgroundImage(const std::string& bytes, ImageFormat format)
{
    EnsureHandler(format);
    // Broken bytes make the toolkit log why; the caller says what that means for the site.
    wxLogNull quiet;
    wxMemoryInputStream encoded(bytes.data(), bytes.size());
    wxImage image;
    image.LoadFile(encoded, BitmapType(format));
    return image;
}
