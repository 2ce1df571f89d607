#ifndef SETTINGS_KEYS_H
#define SETTINGS_KEYS_H

#include <QLatin1String>
#include <QtGlobal>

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

// The file-dialog filter of the model program and the converter, and their
// default names in the editor's own directory (the converter is the
// project's own, built beside the editor): Windows programs end in ".exe",
// those of other systems have no ending.
#ifdef Q_OS_WIN
constexpr QLatin1String programFilter("applications (*.exe)");
constexpr QLatin1String modelProgramName("qv.exe");
constexpr QLatin1String converterProgramName("qv_convert.exe");
#else
constexpr QLatin1String programFilter("applications (*)");
constexpr QLatin1String modelProgramName("qv");
constexpr QLatin1String converterProgramName("qv_convert");
#endif

}

#endif // SETTINGS_KEYS_H
