/*
 * Builds an about box in code: a banner, a read-only pane of rich text and a row of two buttons.
 * The helpers assemble the pane's HTML paragraph by paragraph, and the constructor hands it over
 * in one piece. The website button only emits an address as a signal, so whoever shows the box has
 * to connect to it for a page to open.
 */
#include "dialog_about_admb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The text goes in as HTML, unescaped, which lets the citation heading bring its own span. A
// literal < or & in a text must therefore be written as an entity.
QString paragraph(const QString &text)
{
    return QStringLiteral("<p align=\"justify\" style=\"margin-top:0px; margin-bottom:0px;\">%1</p>")
        .arg(text);
}

// Paragraph margins are zero, so these paragraphs make the gaps. The -qt-paragraph-type mark tells
// Qt that the break only fills an empty block.
QString emptyLine()
{
    return QStringLiteral("<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;\">"
                          "<br /></p>");
}

// The prose goes through the dialog's tr, since a free function has none of its own; the citation
// stays untranslated.
QString description()
{
    return QStringLiteral("<html><body style=\"font-size:9pt;\">")
           + paragraph(Dialog_About_ADMB::tr(
               "ADMB (AD Model Builder) is a software package for developing nonlinear "
               "statistical models. It is built on AUTODIF, a C++ library for reverse-mode "
               "automatic differentiation, which gives fast and exact derivatives of the model "
               "with respect to its parameters. A related package, ADMB-RE, fits models with "
               "random effects."))
           + emptyLine()
           + paragraph(Dialog_About_ADMB::tr(
               "ADMB was created as a commercial package by its original author and is now "
               "developed by the ADMB Project, a non-profit group of scientists and programmers "
               "who maintain it for the research community."))
           + emptyLine()
           + paragraph(Dialog_About_ADMB::tr(
               "ADMB is free and open source, and it is available for several operating "
               "systems."))
           + emptyLine()
           + paragraph(QStringLiteral("<span style=\"text-decoration: underline;\">%1</span>")
                           .arg(Dialog_About_ADMB::tr("How to cite ADMB:")))
           + emptyLine()
           + paragraph(QStringLiteral(
               "Fournier, D.A., H.J. Skaug, J. Ancheta, J. Ianelli, A. Magnusson, M.N. Maunder, "
               "A. Nielsen and J. Sibert. 2012. AD Model Builder: using automatic "
               "differentiation for statistical inference of highly parameterized complex "
               "nonlinear models. Optimization Methods and Software 27:233-249."))
           + QStringLiteral("</body></html>");
}

} // namespace

Dialog_About_ADMB::Dialog_About_ADMB(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Dialog_About_ADMB"));
    resize(704, 491);
    setWindowTitle(tr("Dialog"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *label_pic = new QLabel(this);
    label_pic->setObjectName(QStringLiteral("label_pic"));
    label_pic->setPixmap(QPixmap(QStringLiteral(":/images/images/admb_banner_deep_transparent.png")));
    verticalLayout->addWidget(label_pic);

    auto *textEdit_info = new QTextEdit(this);
    textEdit_info->setObjectName(QStringLiteral("textEdit_info"));
    textEdit_info->setReadOnly(true);
    textEdit_info->setHtml(description());
    verticalLayout->addWidget(textEdit_info);

    // Built without a parent: addLayout below gives it to the vertical layout, which then owns it.
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto *pushButton_website = new QPushButton(tr("Website"), this);
    pushButton_website->setObjectName(QStringLiteral("pushButton_website"));
    horizontalLayout->addWidget(pushButton_website);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *pushButton_ok = new QPushButton(tr("OK"), this);
    pushButton_ok->setObjectName(QStringLiteral("pushButton_ok"));
    horizontalLayout->addWidget(pushButton_ok);
    verticalLayout->addLayout(horizontalLayout);

    // Tab goes from OK to Website to the text, the reverse of the order in which they were
    // created.
    setTabOrder(pushButton_ok, pushButton_website);
    setTabOrder(pushButton_website, textEdit_info);

    connect(pushButton_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Slots run in the order of connection, so show_webpage is emitted before the box closes.
    // Closing a visible dialog rejects it: OK gives Accepted, Website gives Rejected.
    connect(pushButton_website, &QPushButton::clicked, this, &Dialog_About_ADMB::goToWebpage);
    connect(pushButton_website, &QPushButton::clicked, this, &QDialog::close);
}

// Nothing to delete by hand: the widgets are children of the dialog and go with it.
Dialog_About_ADMB::~Dialog_About_ADMB() = default;

void Dialog_About_ADMB::goToWebpage()
{
    emit show_webpage(QStringLiteral("https://example.org/admb/"));
}
