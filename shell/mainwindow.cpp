// The window itself: its construction, the menus and tool bar, page
// switching, the font commands and closing.

#include "mainwindow.h"

#include "control_file.h"
#include "data_widget.h"
#include "file_widget.h"
#include "fleet_widget.h"
#include "forecast_widget.h"
#include "population_widget.h"
#include "qv_model.h"
#include "qv_version.h"
#include "ui_mainwindow.h"
#include "unsaved_edits.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>

namespace {

// Where the program's own files are looked for; empty: beside the program.
QString applicationDirOverride;

// An unframed area that scrolls `content` when the window is smaller than
// the content needs, and lets it fill the window otherwise.
QScrollArea *scrolling(QWidget *content, const QString &name)
{
    // The area starts with no parent: the dock or layout that receives it becomes its owner.
    // setWidget likewise makes content a child of the area, taking it from the parent it had
    // before.
    auto *area = new QScrollArea;
    area->setObjectName(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

} // namespace

// The order matters: setupUi fills the widgets that everything below uses, the model must exist
// before the pages that take it, and the pages before their signals are connected. The page
// pointers start as null because getDataFile and getControlFile test filesPage and answer with an
// empty name while it is not there, so a question from the model during construction does no harm.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui_MainWindow), model(nullptr), filesPage(nullptr),
      dataPage(nullptr), forecastPage(nullptr), fleetsPage(nullptr), populationsPage(nullptr)
{
    // The file set reads and writes the control file through these.
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);

    ui->setupUi(this);
    scrollDock();
    setWindowTitle(getAppName());
    setWindowIcon(QIcon(QStringLiteral(":/icons/Quorvel_icon_128.png")));

    // Before the settings: the dock's size at the first start follows these.
    QFont labelFont(QStringLiteral("Arial"), 14, QFont::Bold);
    ui->label_qv_ver->setFont(labelFont);
    ui->label_qv_ver->setText(QStringLiteral("%1 %2").arg(getAppName(), getAppVersion()));
    labelFont.setPointSize(11);
    ui->label_gui_ver->setFont(labelFont);
    ui->label_gui_ver->setText(tr("For use with Quorvel %1").arg(getQVVersion()));
    readSettings();

    buildMenus(ui->menuBar);
    connectDock();

    // A direct child: the model asks its parent for the file names.
    model = new qv_model(this);
    // A child widget appears together with its window unless it was hidden explicitly, and the
    // model has no place in the layout.
    model->hide();
    filesPage = new file_widget(model, this);
    dataPage = new data_widget(model, this);
    forecastPage = new forecast_widget(model, this);
    fleetsPage = new fleet_widget(model, this);
    populationsPage = new population_widget(model, this);

    // The Files page only signals what it wants. The window shows the dialogs, asks about unsaved
    // edits and then calls back into the page, so these checks stay in one place.
    connect(filesPage, &file_widget::save_data_file, this, &MainWindow::saveDataFile);
    connect(filesPage, &file_widget::choose_data_file, this, &MainWindow::openDataFile);
    connect(filesPage, &file_widget::save_control_file, this, &MainWindow::saveControlFile);
    connect(filesPage, &file_widget::choose_control_file, this, &MainWindow::openControlFile);
    connect(filesPage, &file_widget::read_current_files, this, &MainWindow::readCurrentFiles);
    connectActions();
    connect(dataPage, &data_widget::showLengthObs, this, &MainWindow::showLengthObs);
    connect(dataPage, &data_widget::showAgeObs, this, &MainWindow::showAgeObs);
    connect(dataPage, &data_widget::showSAAObs, this, &MainWindow::showMeanSAAObs);
    // The signal has overloads; this picks the one with an int, which showGenSizeObs hands on to
    // the fleets page as its index.
    connect(dataPage, QOverload<int>::of(&data_widget::showGenObs), this,
            &MainWindow::showGenSizeObs);
    connect(dataPage, &data_widget::showMorphObs, this, &MainWindow::showMorphObs);
    connect(dataPage, &data_widget::showRecapObs, this, &MainWindow::showRecapObs);

    placePages();
    // Only now: placing the pages refreshes none of them.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &MainWindow::mainTabChanged);
    // placePages leaves the stack on page 4, the last in its list, so this brings page 0 to the
    // front. The change signal is already connected, but mainTabChanged does nothing for 0.
    showFiles();
    // This sets the starting point for the font commands and is not applied to the window yet: the
    // first setFont comes with the first change of size, which gives 14 points.
    mainFont = QFont(QStringLiteral("Arial"), 12);

    // readFiles, saveSet and hasUnsavedEdits go through this pointer, so it has to be in place
    // before a command can run.
    edits.reset(new unsaved_edits(filesPage));
}

MainWindow::~MainWindow()
{
    // It was built on filesPage, so it goes first; left to the member's own destruction, it would
    // outlive the page, since members are destroyed after this body. The pages go before the model
    // they were given. Deleting a widget takes it out of its parent, so QMainWindow does not
    // delete these a second time.
    edits.reset();
    delete filesPage;
    delete dataPage;
    delete forecastPage;
    delete fleetsPage;
    delete populationsPage;
    delete model;
    delete ui;
}

QString MainWindow::applicationDir()
{
    return applicationDirOverride.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : applicationDirOverride;
}

void MainWindow::setApplicationDir(const QString &dir)
{
    // One value serves the whole program, not one window. An empty dir brings back the directory
    // of the executable.
    applicationDirOverride = dir;
}

// ---- construction -----------------------------------------------------------

void MainWindow::connectDock()
{
    connect(ui->pushButton_about_gui, &QPushButton::clicked, this, &MainWindow::helpGUI);
    connect(ui->pushButton_about_qv, &QPushButton::clicked, this, &MainWindow::helpQV);
    connect(ui->pushButton_about_pln, &QPushButton::clicked, this, &MainWindow::helpPLN);
    connect(ui->pushButton_about_admb, &QPushButton::clicked, this, &MainWindow::helpADMB);
    connect(ui->pushButton_about_qt, &QPushButton::clicked, this, &MainWindow::helpQt);

    // The dock was shown or hidden by the settings before this: the check
    // mark starts from there.
    ui->actionTitle_Window->setChecked(!ui->dockWidget_help->isHidden());
    // The action and the dock drive each other, so closing the dock by its own button also clears
    // the check mark. This does not go round forever, because setChecked emits toggled only when
    // the state changes. The starting state comes from isHidden, as isVisible is false for a child
    // until its window is shown.
    connect(ui->actionTitle_Window, &QAction::toggled, ui->dockWidget_help,
            &QDockWidget::setVisible);
    connect(ui->dockWidget_help, &QDockWidget::visibilityChanged, ui->actionTitle_Window,
            &QAction::setChecked);
}

void MainWindow::connectActions()
{
    connect(ui->action_New, &QAction::triggered, this, &MainWindow::createNewDirectory);
    // The lambda drops the bool that triggered carries and lets the default argument apply; with
    // the empty name, chooseStarter opens its file dialog.
    connect(ui->action_Open, &QAction::triggered, this, [this] { openDirectory(); });
    connect(ui->action_About, &QAction::triggered, this, &MainWindow::helpQV);
    connect(ui->action_About_Qt, &QAction::triggered, this, &MainWindow::helpQt);
    connect(ui->action_Run_Quorvel, &QAction::triggered, this, &MainWindow::run);
    // Exit goes through close and therefore closeEvent, so it asks about unsaved edits just as the
    // window's close box does.
    connect(ui->action_Exit, &QAction::triggered, this, &MainWindow::close);
    connect(ui->action_Files, &QAction::triggered, this, &MainWindow::showFiles);
    connect(ui->action_Populations, &QAction::triggered, this, &MainWindow::showPopulations);
    // This saves the whole set, not just the data file.
    connect(ui->action_Save_data, &QAction::triggered, this, &MainWindow::saveFiles);
    connect(ui->action_User_Manual, &QAction::triggered, this, &MainWindow::show_manual);
    connect(ui->action_Using_QV, &QAction::triggered, this, &MainWindow::show_using);
    connect(ui->action_IncreaseFont, &QAction::triggered, this, &MainWindow::increase_font);
    connect(ui->action_DecreaseFont, &QAction::triggered, this, &MainWindow::decrease_font);
    connect(ui->action_Locate_QV, &QAction::triggered, this, &MainWindow::locateDirectory);
    connect(ui->action_Fleets, &QAction::triggered, this, &MainWindow::showFisheries);
    connect(ui->action_Model_Data, &QAction::triggered, this, &MainWindow::showModel);
    connect(ui->action_Forecast, &QAction::triggered, this, &MainWindow::showForecast);
    connect(ui->action_About_ADMB, &QAction::triggered, this, &MainWindow::helpADMB);
    connect(ui->action_About_PLN, &QAction::triggered, this, &MainWindow::helpPLN);
    connect(ui->actionLocate_QV_executable, &QAction::triggered, this,
            &MainWindow::locateExecutable);
    connect(ui->actionSelect_default_directory, &QAction::triggered, this,
            &MainWindow::locateDirectory);
    connect(ui->actionAbout_QV_GUI, &QAction::triggered, this, &MainWindow::helpGUI);
    connect(ui->actionLocate_documents, &QAction::triggered, this, &MainWindow::locateDocuments);
}

// Each page scrolls within its place, so that the window fits a small
// screen whatever the page needs.
void MainWindow::placePages()
{
    // The numbers are indexes in the stack and must agree with those in mainTabChanged and the
    // show slots. The order of the list is free, except that its last entry stays current
    // afterwards.
    const QList<QPair<int, QWidget *>> pages = {{0, filesPage},      {1, dataPage},
                                                 {2, forecastPage},   {5, fleetsPage},
                                                 {4, populationsPage}};
    for (const auto &page : pages) {
        ui->stackedWidget->setCurrentIndex(page.first);
        QWidget *place = ui->stackedWidget->currentWidget();
        // The place needs a layout from the form. Adding the area there moves the page from the
        // window into the area, and the area into the place.
        place->layout()->addWidget(
            scrolling(page.second, place->objectName() + QStringLiteral("_scroll")));
    }
}

// The dock scrolls too: docked, it shares the window's height with the page.
void MainWindow::scrollDock()
{
    // Taken before the swap, since afterwards the dock's widget is the scroll area. A second call
    // would put one area inside another.
    QWidget *contents = ui->dockWidget_help->widget();
    ui->dockWidget_help->setWidget(scrolling(contents, QStringLiteral("dockWidget_help_scroll")));
    // The dock hides the widget it lets go.
    contents->show();
}

// The form's own menus stay as hidden children; these replace them.
void MainWindow::buildMenus(QMenuBar *bar)
{
    bar->clear();
    // A null entry stands for a separator: in the File menu it falls between Save As and Exit. The
    // bar is each menu's parent and so frees it; addMenu alone would not take ownership. The
    // actions still belong to the form.
    const auto menu = [bar](const QString &title, const QList<QAction *> &entries) {
        auto *m = new QMenu(title, bar);
        for (QAction *entry : entries) {
            if (entry)
                m->addAction(entry);
            else
                m->addSeparator();
        }
        return m;
    };
    bar->addMenu(menu(tr("&File"),
                      {ui->action_Open, ui->action_Save_data, ui->action_Save_As, nullptr,
                       ui->action_Exit}));
    bar->addMenu(menu(tr("&Data"), {ui->action_Remove_blank_lines_from_data_grids}));
    bar->addMenu(menu(tr("&View"), {ui->action_Report_File}));
    bar->addMenu(menu(tr("&Run"), {ui->action_Run_Quorvel}));
    bar->addMenu(menu(tr("&Options"), {ui->actionSelect_default_directory,
                                       ui->actionLocate_QV_executable,
                                       ui->actionLocate_documents}));
    bar->addMenu(menu(tr("&Windows"),
                      {ui->action_Files, ui->action_Model_Data, ui->action_Fleets,
                       ui->action_Populations, ui->action_Forecast, nullptr,
                       ui->actionTitle_Window}));
    bar->addSeparator();
    bar->addMenu(menu(tr("&Help"),
                      {ui->actionAbout_QV_GUI, ui->action_About, ui->action_About_PLN, nullptr,
                       ui->action_About_ADMB, ui->action_About_Qt, nullptr,
                       ui->action_User_Manual}));
}

// ---- pages ------------------------------------------------------------------

void MainWindow::uncheckViews()
{
    // Each show slot calls this before it sets its own mark, so the previous view does not stay
    // checked. setChecked emits toggled, not triggered, so no show slot is started from here.
    for (QAction *view : {ui->action_Files, ui->action_Model_Data, ui->action_Observed_data,
                          ui->action_Forecast, ui->action_Fleets, ui->action_Surveys,
                          ui->action_Populations})
        view->setChecked(false);
}

// Runs inside setCurrentIndex, and only when the index really changes. Choosing the page already
// in front refreshes nothing, which is why readFiles refreshes the four pages itself after a read.
void MainWindow::mainTabChanged(int tab)
{
    switch (tab) {
    case 1:
        dataPage->refresh();
        break;
    case 2:
        forecastPage->refresh();
        break;
    case 4:
        populationsPage->refresh();
        break;
    case 5:
        fleetsPage->refresh();
        break;
    default:
        break;
    }
}

void MainWindow::showFiles()
{
    uncheckViews();
    ui->stackedWidget->setCurrentIndex(0);
    ui->action_Files->setChecked(true);
    // Called on every request, even when page 0 is already in front, as mainTabChanged has no case
    // for it.
    filesPage->show_input_files();
}

void MainWindow::showModel()
{
    uncheckViews();
    ui->stackedWidget->setCurrentIndex(1);
    ui->action_Model_Data->setChecked(true);
}

void MainWindow::showForecast()
{
    uncheckViews();
    ui->stackedWidget->setCurrentIndex(2);
    ui->action_Forecast->setChecked(true);
}

void MainWindow::showParameters()
{
    uncheckViews();
    ui->stackedWidget->setCurrentIndex(3);
}

void MainWindow::showPopulations()
{
    uncheckViews();
    ui->stackedWidget->setCurrentIndex(4);
    ui->action_Populations->setChecked(true);
}

void MainWindow::showFisheries()
{
    uncheckViews();
    ui->stackedWidget->setCurrentIndex(5);
    ui->action_Fleets->setChecked(true);
}

void MainWindow::showSurveys()
{
    uncheckViews();
    ui->action_Surveys->setChecked(true);
}

void MainWindow::showLengthObs()
{
    // The page is switched first, so a refresh caused by the switch has finished before the fleets
    // page is told which observations to show. The slots below for the other observations keep the
    // same order.
    showFisheries();
    fleetsPage->showLengthObs();
}

void MainWindow::showAgeObs()
{
    showFisheries();
    fleetsPage->showAgeObs();
}

void MainWindow::showMeanSAAObs()
{
    showFisheries();
    fleetsPage->showMeanSAAObs();
}

void MainWindow::showGenSizeObs(int index)
{
    showFisheries();
    fleetsPage->showGenSizeObs(index);
}

void MainWindow::showMorphObs()
{
    showFisheries();
    fleetsPage->showMorphObs();
}

void MainWindow::showRecapObs()
{
    showFisheries();
    fleetsPage->showRecapObs();
}

// ---- fonts ------------------------------------------------------------------

void MainWindow::increase_font()
{
    // Sizes go from 12 in steps of 2: at 22 the test passes and gives 24, and at 24 it stops.
    if (mainFont.pointSize() > 23)
        return;
    mainFont.setPointSize(mainFont.pointSize() + 2);
    // Children inherit the new size unless they have a font of their own; the two version labels
    // in the dock were given theirs in the constructor.
    setFont(mainFont);
}

void MainWindow::decrease_font()
{
    // The lower end is 12, the starting size: 14 becomes 12, and 12 returns here.
    if (mainFont.pointSize() < 13)
        return;
    mainFont.setPointSize(mainFont.pointSize() - 2);
    setFont(mainFont);
}

// ---- small slots ------------------------------------------------------------

void MainWindow::printFiles()
{
}

void MainWindow::set_start_age_rept()
{
}

void MainWindow::set_start_use_values()
{
}

void MainWindow::change_data_file(QString fname)
{
    // This is the window's own note of the name. getDataFile, which the model asks, takes its
    // answer from the Files page instead.
    if (fname != dataFile)
        dataFile = fname;
}

void MainWindow::change_control_file(QString fname)
{
    if (fname != controlFile)
        controlFile = fname;
}

// ---- closing ----------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent *event)
{
    // quitGui sets the flag before it calls close, so the question is skipped then. Otherwise
    // false comes back when the user cancels or when the chosen save fails; in both cases the
    // window stays open with the edits still in memory.
    if (!quitRequested && !askToSaveEdits(tr("closing"))) {
        event->ignore();
        return;
    }
    // Reached only once closing is settled, so a cancelled close leaves the stored settings as
    // they were.
    writeSettings();
    event->accept();
}
