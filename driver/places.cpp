// The places of qor on a Linux desktop, in one table: where the user's
// files, the libraries, the builder's templates, the application folders,
// the menu entries and icons live, and which program opens a file. The
// folders follow the XDG base directories; the installed files are found
// from the interpreter's own location. Paths inside programs are never
// rewritten: a program that names a folder gets that folder.
#include "driver/places.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "common/globals.h"

#ifndef QOR_INSTALL_PREFIX
#define QOR_INSTALL_PREFIX "/usr/local"
#endif

namespace {

// What a place's path starts from.
enum class root {
    home,          // the user's home folder
    data_home,     // ${XDG_DATA_HOME:-~/.local/share}
    config_home,   // ${XDG_CONFIG_HOME:-~/.config}
    installation,  // the installation's root (its prefix)
    command,       // no folder: the path is a command name
};

struct place_entry {
    const char *name;
    root from;
    const char *below;  // appended with a "/" unless empty
};

const place_entry places[] = {
    {"home", root::home, ""},
    {"library", root::data_home, "qor/lib"},
    {"installed-library", root::installation, "share/qor/lib"},
    {"templates", root::config_home, "qorBuilder"},
    {"applications", root::home, "Applications"},
    {"menu", root::data_home, "applications"},
    {"icons", root::data_home, "icons/hicolor/scalable/apps"},
    {"default-icon", root::installation, "share/icons/hicolor/scalable/apps/qor.svg"},
    {"documentation", root::installation, "share/doc/qor"},
    {"installation", root::installation, ""},
    {"opener", root::command, "xdg-open"},
};
constexpr int place_count = int(sizeof places / sizeof places[0]);

// An absolute path from the environment, or empty (relative ones do not
// count, as the XDG base directories say).
std::string absolute_variable(const char *name) {
    const char *value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

std::string without_trailing_slash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string home_folder() {
    std::string home = absolute_variable("HOME");
    if (home.empty()) {
        const passwd *user = getpwuid(getuid());
        home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : "/";
    }
    return without_trailing_slash(home);
}

// An XDG base directory: the variable, else the folder below home.
std::string base_directory(const char *variable, const char *below_home) {
    std::string dir = absolute_variable(variable);
    if (!dir.empty()) return without_trailing_slash(dir);
    std::string home = home_folder();
    return (home == "/" ? "" : home) + "/" + below_home;
}

std::string root_of(root from) {
    switch (from) {
    case root::home: return home_folder();
    case root::data_home: return base_directory("XDG_DATA_HOME", ".local/share");
    case root::config_home: return base_directory("XDG_CONFIG_HOME", ".config");
    case root::installation: return installation_root(appdirectory);
    case root::command: return "";
    }
    return "";
}

std::string path_of(const place_entry &entry) {
    if (entry.from == root::command) return entry.below;
    std::string path = root_of(entry.from);
    if (!*entry.below) return path;
    if (path != "/") path += "/";
    return path + entry.below;
}

}  // namespace

const menu_category menu_categories[] = {
    {"AudioVideo", "AudioVideo;"},
    {"Audio", "Audio;AudioVideo;"},
    {"Video", "Video;AudioVideo;"},
    {"Development", "Development;"},
    {"Education", "Education;"},
    {"Game", "Game;"},
    {"Graphics", "Graphics;"},
    {"Network", "Network;"},
    {"Office", "Office;"},
    {"Science", "Science;"},
    {"Settings", "Settings;"},
    {"System", "System;"},
    {"Utility", "Utility;"},
};
const int menu_category_count = int(sizeof menu_categories / sizeof menu_categories[0]);

const std::string &place(const char *name) {
    // Filled at the first lookup of each place.
    static std::string paths[place_count];
    static bool known[place_count];
    static const std::string none;
    for (int i = 0; i < place_count; i++) {
        if (std::strcmp(places[i].name, name) != 0) continue;
        if (!known[i]) {
            paths[i] = path_of(places[i]);
            known[i] = true;
        }
        return paths[i];
    }
    return none;
}

const char *categories_of(const char *folder) {
    std::string last = without_trailing_slash(folder ? folder : "");
    size_t slash = last.rfind('/');
    if (slash != std::string::npos && last.size() > 1) last = last.substr(slash + 1);
    for (int i = 0; i < menu_category_count; i++)
        if (last == menu_categories[i].folder) return menu_categories[i].categories;
    return "Utility;";
}

std::string installation_root(const char *interpreter_directory) {
    std::string dir = without_trailing_slash(interpreter_directory ? interpreter_directory : "");
    size_t slash = dir.rfind('/');
    if (slash != std::string::npos && dir.compare(slash, std::string::npos, "/bin") == 0)
        return slash == 0 ? "/" : dir.substr(0, slash);
    return without_trailing_slash(QOR_INSTALL_PREFIX);
}
