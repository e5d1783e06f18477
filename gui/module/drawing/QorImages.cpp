// Reading image files for draw image and image buttons, and writing bitmaps
// as image files. Targa is written here (Qt reads it but has no writer).
#include "gui/module/drawing/QorImages.h"

#include "gui/module/drawing/QorDrawing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// libpng reports a broken file on standard error by itself; the program
// learns of it from the result instead. (Only the interpreter thread, which
// reads the image, writes there meanwhile.)
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved = dup(2);
        int none = open("/dev/null", O_WRONLY);
        if (none >= 0) {
            dup2(none, 2);
            close(none);
        }
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved >= 0) {
            dup2(saved, 2);
            close(saved);
        }
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int saved;
};

}  // namespace

QorLoadResult load_image(const QString &path, const QString &folder, QImage &image) {
    QFile file;
    if (!path.startsWith('/') && !folder.isEmpty()) {
        file.setFileName(QDir(folder).filePath(path));
        file.open(QIODevice::ReadOnly);
    }
    if (!file.isOpen()) {
        file.setFileName(path);
        if (path.isEmpty() || QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return loadNoFile;
    }
    QImageReader reader(&file);
    if (!reader.canRead()) return loadNoReader;
    QuietStandardError quiet;
    return reader.read(&image) ? loadDone : loadBroken;
}

const char *image_format(const char *type) {
    static const char *const formats[][2] = {{"png", "png"}, {"jpg", "jpg"},  {"tga", "tga"},
                                             {"tiff", "tiff"}, {"ppm", "ppm"}, {"bmp", "bmp"}};
    for (const auto &format : formats)
        if (has_keyword(type, format[0])) return format[1];
    return nullptr;
}

namespace {

// Uncompressed 32-bit Targa (version 2), rows from the top, eight bits of
// alpha.
bool save_targa(const QImage &pixels, QSaveFile &file) {
    const int width = pixels.width(), height = pixels.height();
    unsigned char header[18] = {0};
    header[2] = 2;  // true colour, uncompressed
    header[12] = width & 0xff;
    header[13] = (width >> 8) & 0xff;
    header[14] = height & 0xff;
    header[15] = (height >> 8) & 0xff;
    header[16] = 32;
    header[17] = 0x28;  // top-left origin, 8 alpha bits
    if (file.write(reinterpret_cast<const char *>(header), sizeof header) != qint64(sizeof header)) return false;
    QByteArray row(width * 4, '\0');
    for (int y = 0; y < height; y++) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width; x++) {
            row[4 * x] = char(qBlue(line[x]));
            row[4 * x + 1] = char(qGreen(line[x]));
            row[4 * x + 2] = char(qRed(line[x]));
            row[4 * x + 3] = char(qAlpha(line[x]));
        }
        if (file.write(row) != row.size()) return false;
    }
    // The version 2 footer (no extension area), which Qt's reader wants.
    static const char footer[] = "\0\0\0\0\0\0\0\0TRUEVISION-XFILE.";
    return file.write(footer, sizeof footer) == qint64(sizeof footer);
}

}  // namespace

bool save_image(const QImage &pixels, const char *format, const QString &path) {
    // Written beside the file and renamed at the end: a failed save leaves
    // what was there before.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool targa = std::strcmp(format, "tga") == 0;
    if (targa && (pixels.width() > 65535 || pixels.height() > 65535)) return false;
    bool written = targa ? save_targa(pixels, file) : QImageWriter(&file, format).write(pixels);
    return written && file.commit();
}
