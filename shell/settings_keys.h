#ifndef SETTINGS_KEYS_H
#define SETTINGS_KEYS_H

#include <QLatin1String>

// Where the editor keeps its per-user settings: one name for every group
// and key, so that each reader and writer addresses the same entries (the
// native store on Linux matches group names by exact case).
namespace settings_keys {

constexpr QLatin1String organisation("RUVO");
constexpr QLatin1String application("Quorvel Interface");

// The main window's geometry, directories and program paths.
constexpr QLatin1String mainWindowGroup("MainWindow");
constexpr QLatin1String size("size");
constexpr QLatin1String pos("pos");
constexpr QLatin1String defaultDir("defaultDir");
constexpr QLatin1String executable("executable");
constexpr QLatin1String converter("converter");

// The information dock.
constexpr QLatin1String helpWindowGroup("HelpWindow");
// with size, pos and:
constexpr QLatin1String visible("visible");

// The paths of the two PDF documents.
constexpr QLatin1String documentsGroup("Documents");
constexpr QLatin1String manual("manual");
constexpr QLatin1String technical("technical");

}

#endif // SETTINGS_KEYS_H
