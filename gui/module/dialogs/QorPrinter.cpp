// Page setup and printing of a view. The page setup is kept in a settings
// file of plain text lines the program names (docs/gui-dialogs.md):
//
//   qor page setup 1
//   paper A4                      (a paper name, or WIDTHxHEIGHT in mm)
//   orientation portrait          (or landscape)
//   margins 10 10 10 10           (left top right bottom, in mm)
//   printer NAME                  (or: pdf PATH, to print into a PDF file)
//   pages 1 0                     (first and last page; 0: to the end)
//
// A view is printed at 72 dots per inch, one point for each of its pixels,
// in bands of the printable height, one band a page. The settings file is
// only read (at most 64 KiB of it) and its paths are used as they are.
#include "gui/module/core/QorGui.h"

#include <QAbstractItemView>
#include <QFile>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>

#include <cmath>
#include <memory>

namespace {

constexpr qint64 SETTINGS_LIMIT = 1 << 16;
constexpr char SETTINGS_HEADER[] = "qor page setup 1";

enum print_result { PRINTED = 0, CANCELLED = 1, REJECTED = 2, NO_VIEW = 3, NO_PAGES = 4, STOPPED = 5 };

// What a settings file holds.
struct page_settings {
    QPageSize paper = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);
    QString printerName, pdfPath;
    int firstPage = 1, lastPage = 0;
    bool valid = true;  // every line was understood
};

QPageSize paper_named(const QString &name) {
    for (int id = 0; id <= int(QPageSize::LastPageSize); id++) {
        QPageSize size{QPageSize::PageSizeId(id)};
        if (size.key().compare(name, Qt::CaseInsensitive) == 0 || size.name().compare(name, Qt::CaseInsensitive) == 0)
            return size;
    }
    QStringList sides = name.split('x');
    bool wide = false, high = false;
    double width = sides.value(0).toDouble(&wide), height = sides.value(1).toDouble(&high);
    if (sides.size() == 2 && wide && high && width > 0 && height > 0 && width < 10000 && height < 10000)
        return QPageSize(QSizeF(width, height), QPageSize::Millimeter);
    return QPageSize();
}

void read_line(const QString &line, page_settings &settings) {
    QString key = line.section(' ', 0, 0), value = line.section(' ', 1).trimmed();
    QStringList numbers = value.split(' ', Qt::SkipEmptyParts);
    if (key == "paper") {
        settings.paper = paper_named(value);
        settings.valid &= settings.paper.isValid();
    } else if (key == "orientation") {
        settings.orientation = value == "landscape" ? QPageLayout::Landscape : QPageLayout::Portrait;
        settings.valid &= value == "landscape" || value == "portrait";
    } else if (key == "margins") {
        double m[4] = {};
        bool ok = numbers.size() == 4;
        for (int i = 0; ok && i < 4; i++) {
            m[i] = numbers[i].toDouble(&ok);
            ok = ok && m[i] >= 0 && m[i] < 1000;
        }
        settings.margins = QMarginsF(m[0], m[1], m[2], m[3]);
        settings.valid &= ok;
    } else if (key == "printer") {
        settings.printerName = value;
    } else if (key == "pdf") {
        settings.pdfPath = value;
        settings.valid &= !value.isEmpty();
    } else if (key == "pages") {
        bool first = false, last = false;
        settings.firstPage = numbers.value(0).toInt(&first);
        settings.lastPage = numbers.value(1).toInt(&last);
        settings.valid &= numbers.size() == 2 && first && last && settings.firstPage >= 1 && settings.lastPage >= 0;
    } else if (!key.isEmpty()) {
        settings.valid = false;
    }
}

// The settings of file; false when it cannot be read or is no settings
// file at all (too long, or without the first line).
bool read_settings(const char *file, page_settings &settings) {
    QFile in(QString::fromUtf8(file));
    if (!*file || !in.open(QIODevice::ReadOnly) || in.size() > SETTINGS_LIMIT) return false;
    QByteArray text = in.read(SETTINGS_LIMIT);
    if (text.contains('\0')) return false;
    QStringList lines = QString::fromUtf8(text).split('\n');
    if (lines.value(0).trimmed() != SETTINGS_HEADER) return false;
    for (int i = 1; i < lines.size(); i++) read_line(lines[i].trimmed(), settings);
    return true;
}

// Applies settings to printer; false when the printer rejects them.
bool apply_settings(const page_settings &settings, QPrinter &printer) {
    if (!settings.valid) return false;
    if (!settings.pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(settings.pdfPath);
    } else {
        QString name = settings.printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : settings.printerName;
        if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) return false;
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
    }
    QPageLayout layout(settings.paper, settings.orientation, settings.margins, QPageLayout::Millimeter);
    if (!printer.setPageLayout(layout)) return false;
    return true;
}

QString settings_text(QPrinter &printer) {
    QPageLayout layout = printer.pageLayout();
    QMarginsF m = layout.margins(QPageLayout::Millimeter);
    QString text = QString("%1\npaper %2\norientation %3\nmargins %4 %5 %6 %7\n")
                       .arg(SETTINGS_HEADER, layout.pageSize().key(),
                            layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait")
                       .arg(m.left())
                       .arg(m.top())
                       .arg(m.right())
                       .arg(m.bottom());
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        text += "pdf " + printer.outputFileName() + "\n";
    else if (!printer.printerName().isEmpty())
        text += "printer " + printer.printerName() + "\n";
    return text;
}

// ------------------------------------------------------ what is printed

// The height of a laid-out document's first line (its lines are alike).
double first_line_height(QTextDocument &document) {
    document.documentLayout()->documentSize();  // lays it out
    QTextLayout *layout = document.begin().layout();
    if (!layout || layout->lineCount() == 0) return 0;
    return layout->lineAt(0).height();
}

bool has_horizontal_bar(QAbstractScrollArea *area) {
    Qt::ScrollBarPolicy policy = area->horizontalScrollBarPolicy();
    return policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && area->horizontalScrollBar()->isVisible());
}

// The view a scroll frame moves about (NULL for other views, and for the
// lists and text views that scroll their own contents).
QWidget *scrolled_view(QWidget *view) {
    auto *area = qobject_cast<QAbstractScrollArea *>(view);
    if (!area || qobject_cast<QAbstractItemView *>(view)) return nullptr;
    if (auto *frame = qobject_cast<QScrollArea *>(view)) return frame->widget();
    return area->viewport()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The part of a view printed, in bands: the whole height of a text
// editor's text (wrapped within the page), of a scroll frame's contents,
// or of the view.
class printed_view {
public:
    printed_view(QWidget *view, int pageWidth) : widget(view) {
        if (auto *edit = qobject_cast<QTextEdit *>(view)) document.reset(edit->document()->clone());
        if (auto *plain = qobject_cast<QPlainTextEdit *>(view)) document.reset(plain->document()->clone());
        inner = scrolled_view(view);
        width = std::min(pageWidth, view->width());
        if (document) {
            document->setDocumentMargin(0);  // bands of whole lines from the top
            document->setTextWidth(pageWidth);
            width = pageWidth;
            height = document->size().height();
            lineHeight = first_line_height(*document);
        } else if (inner) {
            QScrollBar *bar = static_cast<QAbstractScrollArea *>(view)->verticalScrollBar();
            height = bar->maximum() - bar->minimum() + view->height();
            if (has_horizontal_bar(static_cast<QAbstractScrollArea *>(view))) height -= 14;
        } else {
            height = view->height();
        }
    }

    // The page height: a text editor's is whole lines.
    double PageHeight(double printable) const {
        if (!document || lineHeight <= 0) return printable;
        return std::max(std::floor(printable / lineHeight) * lineHeight, lineHeight);
    }

    double Height() const { return height; }

    void DrawBand(QPainter &painter, double top, double bandHeight) const {
        if (document) {
            painter.save();
            painter.translate(0, -top);
            document->drawContents(&painter, QRectF(0, top, width, bandHeight));
            painter.restore();
            return;
        }
        QWidget *source = inner ? inner : widget;
        QRegion band = QRegion(0, int(top), width, int(bandHeight)) & source->rect();
        if (!band.isEmpty()) source->render(&painter, QPoint(0, 0), band);
    }

private:
    QWidget *widget;
    QWidget *inner = nullptr;
    std::unique_ptr<QTextDocument> document;
    int width = 0;
    double height = 0, lineHeight = 0;
};

bool any_widget(QWidget *) { return true; }

}  // namespace

void QorInterface::PrinterConfig(const char *file) {
    QPrinter printer;
    page_settings settings;
    if (read_settings(file, settings)) apply_settings(settings, printer);
    QPageSetupDialog dialog(&printer);
    dialog.setObjectName("pagesetup");
    if (dialog.exec() != QDialog::Accepted) return;
    QFile out(QString::fromUtf8(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    out.write(settings_text(printer).toUtf8());
}

int QorInterface::Printer(const char *jobName, const char *settingsFile, const char *viewId) {
    QPrinter printer;
    printer.setResolution(72);
    printer.setDocName(QString::fromUtf8(jobName));
    page_settings settings;
    if (read_settings(settingsFile, settings)) {
        if (!apply_settings(settings, printer)) return REJECTED;
    } else {
        QPrintDialog dialog(&printer);
        dialog.setObjectName("printdialog");
        if (dialog.exec() != QDialog::Accepted) return CANCELLED;
        printer.setResolution(72);
        settings.firstPage = printer.fromPage();
        settings.lastPage = printer.toPage();
    }
    QWidget *view = find_widget(this, viewId, any_widget);
    if (!view) return NO_VIEW;

    QRect printable = printer.pageLayout().paintRectPixels(72);
    printed_view printed(view, printable.width());
    double pageHeight = printed.PageHeight(printable.height());
    if (pageHeight <= 0) return REJECTED;
    // Whole pages: a height of exactly two pages is two pages.
    int pages = std::max(int(std::ceil(printed.Height() / pageHeight - 1e-9)), 1);
    int first = std::max(settings.firstPage, 1);
    int last = settings.lastPage > 0 ? std::min(settings.lastPage, pages) : pages;
    if (first > last) return NO_PAGES;

    QPainter painter;
    if (!painter.begin(&printer)) return REJECTED;
    for (int page = first; page <= last; page++) {
        if (page > first && !printer.newPage()) {
            printer.abort();
            return STOPPED;
        }
        printed.DrawBand(painter, (page - 1) * pageHeight, pageHeight);
    }
    painter.end();
    return printer.printerState() == QPrinter::Aborted ? STOPPED : PRINTED;
}
