// File panels: a modal file dialog in one of four modes (open a file, save
// a file, open a folder, open a file or a folder) that returns the chosen
// path, or "" when it is cancelled. The panel is Qt's own dialog, the same
// on every desktop, since no native one can take a file or a folder alike.
// The chosen path is handed back as it is: nothing here passes it on.
#include "gui/module/core/QorGui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <strings.h>

namespace {

enum class panel_mode { NONE, LOAD_FILE, SAVE_FILE, LOAD_DIRECTORY, LOAD_FILE_AND_DIRECTORY };

// Each keyword found overrides the ones before it, so the longer
// "Load-File-and-Directory" wins over "Load-File".
panel_mode mode_of(const char *mode) {
    panel_mode found = panel_mode::NONE;
    if (has_keyword(mode, "Load-File")) found = panel_mode::LOAD_FILE;
    if (has_keyword(mode, "Save-File")) found = panel_mode::SAVE_FILE;
    if (has_keyword(mode, "Load-Directory")) found = panel_mode::LOAD_DIRECTORY;
    if (has_keyword(mode, "Load-File-and-Directory")) found = panel_mode::LOAD_FILE_AND_DIRECTORY;
    return found;
}

// A file dialog that, in the file-and-folder mode, takes a folder when it
// is chosen with the Open button or Return (a double click still opens it).
class QorFilePanel : public QFileDialog {
public:
    QorFilePanel(panel_mode panelMode, const QString &title, const QString &directory)
        : QFileDialog(nullptr, title, directory), mode(panelMode) {
        setObjectName("filepanel");
        setOption(QFileDialog::DontUseNativeDialog);
        switch (mode) {
        case panel_mode::SAVE_FILE:
            setAcceptMode(QFileDialog::AcceptSave);
            setFileMode(QFileDialog::AnyFile);
            break;
        case panel_mode::LOAD_DIRECTORY:
            setFileMode(QFileDialog::Directory);
            setOption(QFileDialog::ShowDirsOnly);
            break;
        default: setFileMode(QFileDialog::ExistingFile); break;
        }
    }

    QString Chosen() const { return chosen; }

    // Shows the panel active, its name field holding the keys (nothing
    // else activates a window without a window manager), and waits for
    // the answer.
    int Open() {
        show();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        if (!isActiveWindow()) QApplication::setActiveWindow(this);
#endif
        activateWindow();
        return exec();
    }

    void accept() override {
        QString typed = TypedPath();
        if (!typed.isEmpty() && selectedFiles().value(0) != typed) selectFile(typed);
        QString path = selectedFiles().value(0);
        if (mode == panel_mode::LOAD_FILE_AND_DIRECTORY && QFileInfo(path).isDir()) {
            chosen = path;
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

    void done(int result) override {
        if (result == QDialog::Accepted && chosen.isEmpty()) chosen = selectedFiles().value(0);
        QFileDialog::done(result);
    }

private:
    // The path typed into the name field, resolved against the folder the
    // panel shows; "" for an empty field, a "quoted" list of names or the
    // ".." that goes up. Qt's own selection follows the typing through a
    // folder model that loads in the background, so fast typing of a
    // nested path can leave a parent folder selected beside it.
    QString TypedPath() const {
        auto *field = findChild<QLineEdit *>("fileNameEdit");
        QString text = field ? field->text() : QString();
        if (text.isEmpty() || text.startsWith('"') || text == "..") return QString();
        if (text == "~" || text.startsWith("~/")) text = QDir::homePath() + text.mid(1);
        return QDir::cleanPath(directory().absoluteFilePath(text));
    }

    panel_mode mode;
    QString chosen;
};

// The starting folder: directory when it is one, else the user's home.
QString starting_folder(const char *directory) {
    QFileInfo folder(QString::fromUtf8(directory));
    if (*directory && folder.isDir()) return folder.absoluteFilePath();
    return QDir::homePath();
}

std::string run_panel(QorInterface *app, const char *mode, const char *title, const char *directory,
                      const char *fileName) {
    panel_mode panelMode = mode_of(mode);
    if (panelMode == panel_mode::NONE) {
        app->ErrorGen("Invalid Option");
        return "";
    }
    QorFilePanel panel(panelMode, QString::fromUtf8(title), starting_folder(directory));
    if (panelMode == panel_mode::SAVE_FILE && fileName && *fileName) panel.selectFile(QString::fromUtf8(fileName));
    if (panel.Open() != QDialog::Accepted) return "";
    QFileInfo entry(panel.Chosen());
    if (panel.Chosen().isEmpty()) return "";
    if (panelMode != panel_mode::SAVE_FILE && !entry.exists()) return "";
    if (panelMode == panel_mode::LOAD_DIRECTORY && !entry.isDir()) return "";
    return entry.absoluteFilePath().toStdString();
}

}  // namespace

std::string QorInterface::LoadFilePanel(const char *mode, const char *title, const char *directory) {
    return run_panel(this, mode, title, directory, nullptr);
}

std::string QorInterface::SaveFilePanel(const char *mode, const char *title, const char *directory,
                                        const char *fileName) {
    return run_panel(this, mode, title, directory, fileName);
}
