// Image files: loading through Qt's image readers (relative paths from the
// program's folder first), and saving a bitmap in the six formats.
#pragma once

#include <QImage>
#include <QString>

// The results of loading, as draw image answers them.
enum QorLoadResult { loadDone = 0, loadNoFile = 1, loadNoReader = 3, loadBroken = 4 };

// Reads the image at path: a path starting with "/" as it is, any other
// first in folder (when it is not empty), then as it is.
QorLoadResult load_image(const QString &path, const QString &folder, QImage &image);

// The Qt format of a type text ("png", "jpg", "tga", "tiff", "ppm", "bmp",
// first match, any case); nullptr for any other.
const char *image_format(const char *type);

// Writes pixels (plain ARGB) in format at path; false when the file cannot
// be written.
bool save_image(const QImage &pixels, const char *format, const QString &path);
