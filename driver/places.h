// The places of qor on a Linux desktop: the user's home and settings
// folders, the library folders, the builder's templates, the application
// folders and the software menu, the icon folder, the installation and the
// program that opens files. One table (driver/places.cpp) settles them all.
#pragma once

#include <string>

// A place by its name ("home", "library", "templates", ...; the table in
// driver/places.cpp and the README list them): a folder or file path
// without a trailing "/", or a command name. Empty for an unknown name.
// Environment variables are read at the first lookup of each place.
const std::string &place(const char *name);

// The folder below the application folders (place "applications") of one
// menu category, with the Categories value of its menu entries.
struct menu_category {
    const char *folder;      // "Development"
    const char *categories;  // "Development;"
};
extern const menu_category menu_categories[];
extern const int menu_category_count;

// The Categories value of a menu entry made from the application folder
// `folder` (its last path component counts); "Utility;" when it is none of
// the menu categories.
const char *categories_of(const char *folder);

// The root of the installation the running interpreter belongs to: the
// folder above its own when that is named bin (so a tree installed with any
// prefix, staged under DESTDIR or moved elsewhere finds its own files),
// otherwise the prefix it was configured for.
std::string installation_root(const char *interpreter_directory);
