#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "model_host.h"

#include <QFont>
#include <QMainWindow>
#include <QString>

#include <memory>

class QCloseEvent;
class QMenuBar;
class QTemporaryDir;
class Ui_MainWindow;
class data_widget;
class file_widget;
class fleet_widget;
class forecast_widget;
class population_widget;
class qv_model;
class unsaved_edits;

// The editor's window: the page stack (Files, Configuration, Forecast,
// Populations, Fleets), the information dock, the menus and tool bar, and
// the commands that open, save, move, run and convert a model. It owns the
// model as a hidden child and answers the model's questions about its data
// and control file names.
//
// The commands live in files of their own: mainwindow_files.cpp (opening,
// saving, new directories, the unsaved-edits question), mainwindow_settings.cpp,
// mainwindow_help.cpp and mainwindow_run.cpp.
class MainWindow : public QMainWindow, public model_host
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // True once the user chose "Quit GUI": main then leaves at once, also
    // when this happened before the window was ever shown.
    bool quit_requested() const { return quitRequested; }

    // The directory that holds the program; tests put their own in place.
    static QString applicationDir();
    static void setApplicationDir(const QString &dir);

public slots:
    void openNewDirectory();
    void createNewDirectory();
    void openDirectory(QString fname = QString());
    void openControlFile();
    void saveControlFile();
    void openDataFile();
    void saveDataFile();
    void readFiles();
    void saveFiles();
    void printFiles();
    // The bare names the Files page holds; the model asks for them.
    QString getDataFile() const override;
    QString getControlFile() const override;
    void helpGUI();
    void helpQV();
    void helpPLN();
    void helpADMB();
    void helpQt();
    void run();
    void run_trans();
    void change_data_file(QString fname);
    void change_control_file(QString fname);
    void showLengthObs();
    void showAgeObs();
    void showMeanSAAObs();
    void showGenSizeObs(int index);
    void showMorphObs();
    void showRecapObs();
    void show_manual();
    void show_using();
    void show_webpage(QString pg);
    void locateDirectory();
    void locateDocuments();
    void locateExecutable();
    void locateConverter();
    QString findFile(QString title, QString filters);

private slots:
    void mainTabChanged(int tab);
    void showFiles();
    void showModel();
    void showForecast();
    void showParameters();
    void showPopulations();
    void showFisheries();
    void showSurveys();
    // Inside an open save set the target waits for the set's commit; false
    // when the source could not be read or the target not written whole.
    bool copy_file(QString old_file, QString new_file);
    int ask_missing_file(QString fn);
    void set_start_age_rept();
    void set_start_use_values();
    void increase_font();
    void decrease_font();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Q_DISABLE_COPY(MainWindow)

    // What the window knows of the model in memory against its files.
    enum class model_state {
        // Nothing was read yet: the model as constructed.
        fresh,
        // Read whole from its files, or saved whole to them.
        loaded,
        // A read that did not take in the whole set: the model is partly
        // reset and must never be written over the files it came from.
        not_loaded
    };

    void buildMenus(QMenuBar *bar);
    void uncheckViews();
    void connectActions();
    void connectDock();
    void placePages();
    void scrollDock();
    void readSettings();
    void writeSettings();

    // Opening and saving (mainwindow_files.cpp).
    bool chooseStarter(QString &fname);
    void askVersion();
    void readCurrentFiles();
    bool refuseWriting(const QString &command);
    // Saves the set unless the model may not be written; true when saved.
    bool writeModel(const QString &command);
    bool saveSet();
    bool chooseNewDirectory();
    bool saveFileBeside(const QString &title, const QString &filter, const QString &current,
                        const QString &other, const QString &what,
                        void (file_widget::*choose)(QString, bool));
    QString modelDir() const;
    bool hasUnsavedEdits();
    bool askToSaveEdits(const QString &before);
    void quitGui();

    // Converting (mainwindow_run.cpp).
    bool copyForConverter(const QTemporaryDir &copy);
    bool importConverted(const QString &runDir);
    void readConverted(int phase, bool usedPar);
    void show_document(const QString &key, const QString &prefix, const QString &notFound);

    Ui_MainWindow *ui;
    qv_model *model;
    file_widget *filesPage;
    data_widget *dataPage;
    forecast_widget *forecastPage;
    fleet_widget *fleetsPage;
    population_widget *populationsPage;
    QFont mainFont;
    QString currentDir;
    QString controlFile;
    QString dataFile;
    QString executable;
    QString converter;
    QString defaultDir;

    model_state state = model_state::fresh;
    std::unique_ptr<unsaved_edits> edits;
    bool quitRequested = false;
};

#endif // MAINWINDOW_H
