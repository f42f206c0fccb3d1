// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: turns the icon's PNGs into C++ arrays of premultiplied ARGB32
// pixels, so the game shows its icon without loading an image decoder (and
// scanning the image plug-ins) at start-up.
//
// usage: ravlo_icon_pixels OUT.cpp PNG...   (each PNG square)

#include <QImage>

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp PNG...\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Generated from the icon's PNGs by ravlo_icon_pixels; do not edit.\n"
           "#include \"ui/app_icon_pixels.h\"\n\nnamespace ravlo {\nnamespace {\n";
    QList<int> sizes;
    for (int i = 2; i < argc; ++i) {
        QImage image(QString::fromLocal8Bit(argv[i]));
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "%s: not a square image\n", argv[i]);
            return 1;
        }
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        const int size = image.width();
        sizes.append(size);
        out << "\nconst std::uint32_t kPixels" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < size; ++x) {
                char word[16];
                std::snprintf(word, sizeof word, " 0x%08x,", line[x]);
                out << word;
            }
        }
        out << "\n};\n";
    }
    out << "\nconst IconPixels kAll[] = {\n";
    for (int size : sizes) out << "    {" << size << ", kPixels" << size << "},\n";
    out << "};\n\n}  // namespace\n\nconstinit const std::span<const IconPixels> kIconPixels(kAll);\n\n"
           "}  // namespace ravlo\n";
    out.close();
    return out ? 0 : 1;
}
