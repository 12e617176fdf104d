/*
 * Builds the options dialog's form: a tab widget with five pages (General, Calculation, View,
 * Advanced, About) above a row of Apply, OK and Cancel buttons. setupUi creates the main layout
 * and the tab widget, builds each page through its setupTab method in the order that fixes the tab
 * indexes, then sets the keyboard focus chain, fills the texts through retranslateUi, shows the
 * first tab and wires slots by object name. Small static helpers create named widgets, layouts,
 * spacers and the repeated frames, returning the inner parts through reference parameters so the
 * public pointers are filled.
 */
#pragma once
// The options dialog's form, written in the shape the Qt form compiler gives.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontComboBox>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "app/dialogs/aboutdialog.h"

QT_BEGIN_NAMESPACE

class Ui_COptionsDialog
{
public:
    // None of these pointers has an initializer; setupUi and the setupTab methods assign them all,
    // so nothing may use them before setupUi has run.
    QVBoxLayout *verticalLayoutMain;
    QTabWidget *tabWidget;

    // Widgets of the General page: the clear-result checkbox, the language combo frame and the
    // shortcut-key table.
    QWidget *tabGeneral;
    QVBoxLayout *verticalLayoutTabGeneral;
    QCheckBox *checkBoxClearResultIfInputTextChanged;
    QFrame *frameLanguage;
    QVBoxLayout *verticalLayoutLanguage;
    QLabel *labelLanguage;
    QComboBox *comboBoxLanguage;
    QSpacerItem *verticalSpacerLanguage;
    QFrame *frameShortcutKeys;
    QVBoxLayout *verticalLayoutShortcutKeys;
    QLabel *labelShortcutKeys;
    QTableWidget *tableWidgetShortcutKeys;

    // Widgets of the page whose tab reads "Calculation": the default algorithm, the two checkboxes
    // and the autocopy choice.
    QWidget *tabEncryption;
    QVBoxLayout *verticalLayoutTabEncryption;
    QFrame *frameDefaultAlg;
    QVBoxLayout *verticalLayoutDefaultAlg;
    QLabel *labelDefaultAlg;
    QComboBox *comboBoxDefaultAlg;
    QSpacerItem *verticalSpacerDefaultAlg;
    QCheckBox *checkBoxSetDefaultAlg;
    QCheckBox *checkBoxHideSha3Old;
    QFrame *frameAutocopy;
    QVBoxLayout *verticalLayoutAutocopy;
    QLabel *labelAutocopy;
    QFrame *frameAutocopyButtons;
    QVBoxLayout *verticalLayoutAutocopyButtons;
    QRadioButton *radioButtonAutocopyNothing;
    QRadioButton *radioButtonAutocopyHex;
    QRadioButton *radioButtonAutocopyBase64;
    QSpacerItem *verticalSpacerAutocopy;
    QSpacerItem *verticalSpacerTabEncryption;

    // Widgets of the View page: an input-window section and an output-window section, each a grid
    // of colour and font rows.
    QWidget *tabView;
    QVBoxLayout *verticalLayout;
    QLabel *labelInWndSettings;
    QFrame *frameInWnd;
    QGridLayout *formLayoutFrameInWnd;
    QLabel *labelInWndBkgColor;
    QFrame *frameInWndBkgColor;
    QHBoxLayout *horizontalLayout_10;
    QGraphicsView *gviewInWndBkgColor;
    QPushButton *buttonInWndBkgColor;
    QSpacerItem *horizontalSpacerInWndBkgColor;
    QLabel *labelInWndTextColor;
    QFrame *frameInWndTextColor;
    QHBoxLayout *horizontalLayout_11;
    QGraphicsView *gviewInWndTextColor;
    QPushButton *buttonInWndTextColor;
    QSpacerItem *horizontalSpacerInWndTextColor;
    QLabel *labelInWndFont;
    QFrame *frameInWndFont;
    QHBoxLayout *horizontalLayout_12;
    QFontComboBox *fontComboBoxInWnd;
    QComboBox *comboBoxInWndFontSize;
    QCheckBox *checkBoxInWndFontBold;
    QSpacerItem *horizontalSpacerInWndFont;
    QLabel *labelOutWndSettings;
    QFrame *frameOutWnd;
    QGridLayout *formLayoutFrameOutWnd;
    QLabel *labelOutWndBkgColor;
    QFrame *frameOutWndBkgColor;
    QHBoxLayout *horizontalLayout_2;
    QGraphicsView *gviewOutWndBkgColor;
    QPushButton *buttonOutWndBkgColor;
    QSpacerItem *horizontalSpacerOutWndBkgColor;
    QLabel *labelOutWndTextColor;
    QFrame *frameOutWndTextColor;
    QHBoxLayout *horizontalLayout_3;
    QGraphicsView *gviewOutWndTextColor;
    QPushButton *buttonOutWndTextColor;
    QSpacerItem *horizontalSpacerOutWndTextColor;
    QLabel *labelOutWndFont;
    QFrame *frameOutWndFont;
    QHBoxLayout *horizontalLayout_4;
    QFontComboBox *fontComboBoxOutWnd;
    QComboBox *comboBoxOutWndFontSize;
    QCheckBox *checkBoxOutWndFontBold;
    QSpacerItem *horizontalSpacerOutWndFont;
    QPushButton *buttonDefaultWinSettings;
    QSpacerItem *verticalSpacerTabView;

    // Widgets of the Advanced page: log level, log-file switch and path, and the view-log link.
    QWidget *tabAdvanced;
    QVBoxLayout *verticalLayoutTabAdvanced;
    QFrame *frameLogLevel;
    QVBoxLayout *verticalLayoutLogLevel;
    QLabel *labelLogLevel;
    QComboBox *comboBoxLogLevel;
    QSpacerItem *verticalSpacerLogLevel;
    QCheckBox *checkBoxUseLogFile;
    QFrame *frameLogFile;
    QHBoxLayout *horizontalLayoutLogFile;
    QLabel *labelLogFile;
    QLineEdit *lineEditLogFile;
    QFrame *frameViewLogs;
    QVBoxLayout *verticalLayoutViewLogs;
    QLabel *labelViewLogFile;
    QSpacerItem *verticalSpacerTabAdvanced;

    // Widgets of the About page, laid out like the standalone About dialog: icon column and four
    // text frames.
    QWidget *tabAbout;
    QHBoxLayout *horizontalLayoutTabAbout;
    QFrame *frameAppIcon;
    QVBoxLayout *verticalLayoutAppIcon;
    QLabel *labelAppIcon;
    QSpacerItem *verticalSpacerAppIcon;
    QFrame *frameAboutContent;
    QVBoxLayout *verticalLayoutAboutContent;
    QFrame *frameVersion;
    QVBoxLayout *verticalLayoutVersion;
    QLabel *labelVersion;
    QLabel *labelCopyright;
    QFrame *frameHomePage;
    QVBoxLayout *verticalLayoutHomePage;
    QLabel *labelHomePage;
    QLabel *labelHomePageUrl;
    QFrame *frameEmail;
    QVBoxLayout *verticalLayoutEmail;
    QLabel *labelEmail;
    QLabel *labelEmailUrl;
    QFrame *frameDonate;
    QVBoxLayout *verticalLayoutDonate;
    QLabel *labelDonate;
    QLabel *labelDonateUrl;
    QSpacerItem *verticalSpacerAboutContent;

    // The bottom row shared by all tabs.
    QFrame *frameControls;
    QHBoxLayout *horizontalLayoutControls;
    QSpacerItem *horizontalSpacerControls;
    QPushButton *buttonApply;
    QPushButton *buttonOk;
    QPushButton *buttonCancel;

    void setupUi(QDialog *COptionsDialog)
    {
        // A name the caller already gave the dialog is kept; only an unnamed dialog gets the
        // default one.
        if (COptionsDialog->objectName().isEmpty())
            COptionsDialog->setObjectName(QString::fromUtf8("COptionsDialog"));
        // The initial height equals the minimum of 450, so the dialog can grow taller but never
        // shrink below its opening height.
        COptionsDialog->resize(694, 450);
        COptionsDialog->setMinimumSize(QSize(600, 450));
        COptionsDialog->setWindowIcon(QIcon(QString::fromUtf8(":/quendal/main.ico")));
        COptionsDialog->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

        verticalLayoutMain = new QVBoxLayout(COptionsDialog);
        verticalLayoutMain->setSpacing(0);
        verticalLayoutMain->setObjectName(QString::fromUtf8("verticalLayoutMain"));
        verticalLayoutMain->setContentsMargins(8, 8, 8, 0);
        // The tab widget must exist before the setupTab calls, because each of them adds its page
        // to it.
        tabWidget = new QTabWidget(COptionsDialog);
        tabWidget->setObjectName(QString::fromUtf8("tabWidget"));

        // Pages are added in call order, giving indexes 0 General, 1 Calculation, 2 View, 3
        // Advanced and 4 About; reordering these calls reorders the tabs.
        setupTabGeneral();
        setupTabEncryption();
        setupTabView();
        setupTabAdvanced();
        setupTabAbout();
        verticalLayoutMain->addWidget(tabWidget);

        frameControls = new QFrame(COptionsDialog);
        frameControls->setObjectName(QString::fromUtf8("frameControls"));
        // Pins the control row at 48 pixels high while its width follows the dialog.
        setFixedHeight(frameControls, 48);
        frameControls->setFrameShape(QFrame::NoFrame);
        horizontalLayoutControls = new QHBoxLayout(frameControls);
        horizontalLayoutControls->setSpacing(8);
        horizontalLayoutControls->setObjectName(QString::fromUtf8("horizontalLayoutControls"));
        horizontalLayoutControls->setContentsMargins(0, 0, 0, 0);
        horizontalSpacerControls = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayoutControls->addItem(horizontalSpacerControls);
        // Apply is passed no icon path, so it is the only control button without an icon.
        buttonApply = makeControlButton(frameControls, "buttonApply", nullptr);
        buttonOk = makeControlButton(frameControls, "buttonOk", ":/quendal/ok_16_16.png");
        buttonCancel = makeControlButton(frameControls, "buttonCancel", ":/quendal/cancel_16_16.png");
        // After the expanding spacer, the three buttons line up at the right edge in the order
        // Apply, OK, Cancel.
        horizontalLayoutControls->addWidget(buttonApply);
        horizontalLayoutControls->addWidget(buttonOk);
        horizontalLayoutControls->addWidget(buttonCancel);
        verticalLayoutMain->addWidget(frameControls);

        // Tab focus runs Apply, OK, Cancel, the tab bar, then the language combo, the shortcut
        // table, the default-algorithm combo, its checkbox and the three autocopy radio buttons.
        QWidget::setTabOrder(buttonApply, buttonOk);
        QWidget::setTabOrder(buttonOk, buttonCancel);
        QWidget::setTabOrder(buttonCancel, tabWidget);
        QWidget::setTabOrder(tabWidget, comboBoxLanguage);
        QWidget::setTabOrder(comboBoxLanguage, tableWidgetShortcutKeys);
        QWidget::setTabOrder(tableWidgetShortcutKeys, comboBoxDefaultAlg);
        QWidget::setTabOrder(comboBoxDefaultAlg, checkBoxSetDefaultAlg);
        QWidget::setTabOrder(checkBoxSetDefaultAlg, radioButtonAutocopyNothing);
        QWidget::setTabOrder(radioButtonAutocopyNothing, radioButtonAutocopyHex);
        QWidget::setTabOrder(radioButtonAutocopyHex, radioButtonAutocopyBase64);

        // retranslateUi dereferences widgets on every page and calls indexOf on each page, so it
        // must run after all five setupTab calls.
        retranslateUi(COptionsDialog);

        // The General page is shown first whenever the form is set up.
        tabWidget->setCurrentIndex(0);

        QMetaObject::connectSlotsByName(COptionsDialog);
    }

    // Each tab title is looked up through indexOf on its page, so the titles follow the pages even
    // if their order changes.
    void retranslateUi(QDialog *COptionsDialog)
    {
        COptionsDialog->setWindowTitle(QCoreApplication::translate("COptionsDialog", "Options"));
        checkBoxClearResultIfInputTextChanged->setText(
            QCoreApplication::translate("COptionsDialog", "Clear the result when input text was changed"));
        labelLanguage->setText(QCoreApplication::translate("COptionsDialog", "Language:"));
        labelShortcutKeys->setText(QCoreApplication::translate("COptionsDialog", "Shortcut keys:"));
        tabWidget->setTabText(tabWidget->indexOf(tabGeneral),
            QCoreApplication::translate("COptionsDialog", "General settings"));
        labelDefaultAlg->setText(QCoreApplication::translate("COptionsDialog", "Default algorithm:"));
        checkBoxSetDefaultAlg->setText(
            QCoreApplication::translate("COptionsDialog", "Set default algorithm at starting of program"));
        checkBoxHideSha3Old->setText(
            QCoreApplication::translate("COptionsDialog", "Hide old version of SHA-3"));
        labelAutocopy->setText(
            QCoreApplication::translate("COptionsDialog", "Autocopy the hash value into clipboard:"));
        radioButtonAutocopyNothing->setText(QCoreApplication::translate("COptionsDialog", "Nothing"));
        radioButtonAutocopyHex->setText(QCoreApplication::translate("COptionsDialog", "HEX value"));
        radioButtonAutocopyBase64->setText(QCoreApplication::translate("COptionsDialog", "Base64 value"));
        tabWidget->setTabText(
            tabWidget->indexOf(tabEncryption), QCoreApplication::translate("COptionsDialog", "Calculation"));
        labelInWndSettings->setText(
            QCoreApplication::translate("COptionsDialog", "Font and colors for input window"));
        labelInWndBkgColor->setText(QCoreApplication::translate("COptionsDialog", "Background color:"));
        buttonInWndBkgColor->setText(QCoreApplication::translate("COptionsDialog", "..."));
        labelInWndTextColor->setText(QCoreApplication::translate("COptionsDialog", "Text color:"));
        buttonInWndTextColor->setText(QCoreApplication::translate("COptionsDialog", "..."));
        labelInWndFont->setText(QCoreApplication::translate("COptionsDialog", "Font:"));
        checkBoxInWndFontBold->setText(QCoreApplication::translate("COptionsDialog", "Bold"));
        labelOutWndSettings->setText(
            QCoreApplication::translate("COptionsDialog", "Font and colors for output window"));
        labelOutWndBkgColor->setText(QCoreApplication::translate("COptionsDialog", "Background color:"));
        buttonOutWndBkgColor->setText(QCoreApplication::translate("COptionsDialog", "..."));
        labelOutWndTextColor->setText(QCoreApplication::translate("COptionsDialog", "Text color:"));
        buttonOutWndTextColor->setText(QCoreApplication::translate("COptionsDialog", "..."));
        labelOutWndFont->setText(QCoreApplication::translate("COptionsDialog", "Font:"));
        checkBoxOutWndFontBold->setText(QCoreApplication::translate("COptionsDialog", "Bold"));
        buttonDefaultWinSettings->setText(
            QCoreApplication::translate("COptionsDialog", "Set default settings"));
        tabWidget->setTabText(
            tabWidget->indexOf(tabView), QCoreApplication::translate("COptionsDialog", "View"));
        labelLogLevel->setText(QCoreApplication::translate("COptionsDialog", "Logger level:"));
        checkBoxUseLogFile->setText(QCoreApplication::translate("COptionsDialog", "Use log file"));
        labelLogFile->setText(QCoreApplication::translate("COptionsDialog", "Log file:"));
        // The caption goes through makeLinkHtml with "#" as the target; since this label does not
        // open links itself, a click only emits linkActivated.
        labelViewLogFile->setText(makeLinkHtml(
            QCoreApplication::translate("COptionsDialog", "View log file"), QStringLiteral("#")));
        tabWidget->setTabText(
            tabWidget->indexOf(tabAdvanced), QCoreApplication::translate("COptionsDialog", "Advanced"));
        labelAppIcon->setText(QString());
        // Placeholders; the dialog puts the real About texts in after every retranslation.
        labelVersion->setText(QString::fromUtf8("Quendal v0.0.0.0"));
        labelCopyright->setText(QString::fromUtf8("Copyright"));
        labelHomePage->setText(QString::fromUtf8("Home page:"));
        labelHomePageUrl->setText(QString::fromUtf8("https://"));
        // Only the email caption is translatable here; the other About texts are raw UTF-8.
        labelEmail->setText(QCoreApplication::translate("COptionsDialog", "Support email:"));
        labelEmailUrl->setText(QString::fromUtf8("mailto:"));
        labelDonate->setText(QString::fromUtf8("Donate:"));
        labelDonateUrl->setText(QString::fromUtf8("https://"));
        tabWidget->setTabText(
            tabWidget->indexOf(tabAbout), QCoreApplication::translate("COptionsDialog", "About"));
        buttonApply->setText(QCoreApplication::translate("COptionsDialog", "Apply"));
        buttonOk->setText(QCoreApplication::translate("COptionsDialog", "OK"));
        buttonCancel->setText(QCoreApplication::translate("COptionsDialog", "Cancel"));
    }

private:
    // Equal minimum and maximum widths pin the width, while the minimum height of 0 and the large
    // maximum leave the height to the layout; setFixedWidth(combo, 200) holds each combo box at
    // 200 pixels.
    static void setFixedWidth(QWidget *widget, int width)
    {
        widget->setMinimumSize(QSize(width, 0));
        widget->setMaximumSize(QSize(width, 16777215));
    }

    // The height counterpart of setFixedWidth, used for the 48-pixel control row, the 45-pixel
    // combo frames, the 85-pixel autocopy frame and the 25-pixel log-file row.
    static void setFixedHeight(QWidget *widget, int height)
    {
        widget->setMinimumSize(QSize(0, height));
        widget->setMaximumSize(QSize(16777215, height));
    }

    // Creates a W under the parent and names it; object names are what connectSlotsByName matches.
    // Pages are made with a nullptr parent, and addTab then places them in the tab widget.
    template<typename W>
    static W *makeWidget(QWidget *parent, const char *name)
    {
        auto *widget = new W(parent);
        widget->setObjectName(QString::fromUtf8(name));
        return widget;
    }

    // A makeWidget frame with its border removed; the frames only group widgets.
    static QFrame *makeFrame(QWidget *parent, const char *name)
    {
        auto *frame = makeWidget<QFrame>(parent, name);
        frame->setFrameShape(QFrame::NoFrame);
        return frame;
    }

    // Installs a new L as the owner's layout. The integer arguments are spacing, then the left,
    // top, right and bottom margins, so (4, 16, 0, 0, 0) gives spacing 4 and a 16-pixel left
    // indent.
    template<typename L>
    static L *makeLayout(
        QWidget *owner, const char *name, int spacing, int left, int top, int right, int bottom)
    {
        auto *layout = new L(owner);
        layout->setSpacing(spacing);
        layout->setObjectName(QString::fromUtf8(name));
        layout->setContentsMargins(left, top, right, bottom);
        return layout;
    }

    // Expands vertically, so at the end of a column it takes the spare height and keeps the
    // widgets above it at the top.
    static QSpacerItem *makeVerticalSpacer(int width, int height)
    {
        return new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
    }

    // Expands horizontally, so at the end of a row it keeps the widgets before it at the left, and
    // at the start of the control row it pushes the buttons to the right.
    static QSpacerItem *makeHorizontalSpacer(int width, int height)
    {
        return new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum);
    }

    // Every control button is fixed at 121 x 29; a nullptr icon path leaves the button without an
    // icon.
    static QPushButton *makeControlButton(QWidget *parent, const char *name, const char *icon)
    {
        auto *button = makeWidget<QPushButton>(parent, name);
        button->setMinimumSize(QSize(121, 29));
        button->setMaximumSize(QSize(121, 29));
        if (icon != nullptr)
            button->setIcon(QIcon(QString::fromUtf8(icon)));
        return button;
    }

    // A caption above a 200-pixel combo box, in a frame 45 pixels high.
    static QFrame *makeComboFrame(QWidget *parent, const char *frameName, const char *layoutName,
        const char *labelName, const char *comboName, QVBoxLayout *&layout, QLabel *&label, QComboBox *&combo,
        QSpacerItem *&spacer)
    {
        // The caption, the combo box, the layout and the bottom spacer are all handed back through
        // the reference parameters, which is how the caller's public pointers get set.
        QFrame *frame = makeFrame(parent, frameName);
        setFixedHeight(frame, 45);
        layout = makeLayout<QVBoxLayout>(frame, layoutName, 4, 0, 0, 0, 0);
        label = makeWidget<QLabel>(frame, labelName);
        layout->addWidget(label);
        combo = makeWidget<QComboBox>(frame, comboName);
        // Pins the combo box at 200 pixels wide, so it does not stretch across the whole page.
        setFixedWidth(combo, 200);
        layout->addWidget(combo);
        spacer = makeVerticalSpacer(20, 40);
        // The spacer under the combo box takes any height left in the fixed 45-pixel frame, so the
        // caption and combo box stay at its top.
        layout->addItem(spacer);
        return frame;
    }

    // One colour row: a 64 x 20 preview and the button that picks the colour.
    static QFrame *makeColorRow(QWidget *parent, const char *frameName, const char *layoutName,
        const char *viewName, const char *buttonName, QHBoxLayout *&layout, QGraphicsView *&view,
        QPushButton *&button, QSpacerItem *&spacer)
    {
        QFrame *frame = makeFrame(parent, frameName);
        layout = makeLayout<QHBoxLayout>(frame, layoutName, 4, 0, 0, 0, 0);
        // The view serves only as the colour swatch and is pinned at 64 x 20 with a plain box
        // border.
        view = makeWidget<QGraphicsView>(frame, viewName);
        view->setMinimumSize(QSize(64, 20));
        view->setMaximumSize(QSize(64, 20));
        view->setFrameShape(QFrame::Box);
        view->setFrameShadow(QFrame::Plain);
        layout->addWidget(view);
        button = makeWidget<QPushButton>(frame, buttonName);
        layout->addWidget(button);
        // This expanding spacer takes the leftover width, so the swatch and its button stay
        // together at the left of the grid cell.
        spacer = makeHorizontalSpacer(350, 20);
        layout->addItem(spacer);
        return frame;
    }

    // Lays out, from left to right, the font family combo, the size combo and the bold checkbox,
    // then an expanding spacer that keeps them at the left; the parts are returned through the
    // references.
    static QFrame *makeFontRow(QWidget *parent, const char *frameName, const char *layoutName,
        const char *fontName, const char *sizeName, const char *boldName, QHBoxLayout *&layout,
        QFontComboBox *&font, QComboBox *&size, QCheckBox *&bold, QSpacerItem *&spacer)
    {
        QFrame *frame = makeFrame(parent, frameName);
        layout = makeLayout<QHBoxLayout>(frame, layoutName, 4, 0, 0, 0, 0);
        font = makeWidget<QFontComboBox>(frame, fontName);
        layout->addWidget(font);
        size = makeWidget<QComboBox>(frame, sizeName);
        layout->addWidget(size);
        bold = makeWidget<QCheckBox>(frame, boldName);
        layout->addWidget(bold);
        spacer = makeHorizontalSpacer(40, 20);
        layout->addItem(spacer);
        return frame;
    }

    static QFrame *makeWindowFrame(
        QWidget *parent, const char *name, const char *gridName, QGridLayout *&grid)
    {
        QFrame *frame = makeFrame(parent, name);
        // The fixed vertical policy keeps the section at its hint height, so the page's bottom
        // spacer, not the grid, takes extra height.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        frame->setSizePolicy(policy);
        grid = new QGridLayout(frame);
        grid->setObjectName(QString::fromUtf8(gridName));
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(2);
        // The 16-pixel left margin indents the grid under its section caption.
        grid->setContentsMargins(16, 0, 0, 0);
        // Both window sections give column 0 the same 150-pixel minimum, so the colour and font
        // controls of the input and output sections start at the same x position.
        grid->setColumnMinimumWidth(0, 150);
        return frame;
    }

    static QFrame *makeTextFrame(QWidget *parent, const char *frameName, const char *layoutName,
        const char *firstName, const char *secondName, QVBoxLayout *&layout, QLabel *&first, QLabel *&second)
    {
        // A frame holding a caption label above a value label, with spacing 4 and zero margins,
        // used for the four About blocks.
        QFrame *frame = makeFrame(parent, frameName);
        layout = makeLayout<QVBoxLayout>(frame, layoutName, 4, 0, 0, 0, 0);
        first = makeWidget<QLabel>(frame, firstName);
        layout->addWidget(first);
        second = makeWidget<QLabel>(frame, secondName);
        layout->addWidget(second);
        return frame;
    }

    void setupTabGeneral()
    {
        // Built without a parent; addTab at the end of this method places the page into the tab
        // widget.
        tabGeneral = makeWidget<QWidget>(nullptr, "tabGeneral");
        verticalLayoutTabGeneral
            = makeLayout<QVBoxLayout>(tabGeneral, "verticalLayoutTabGeneral", 8, 8, 8, 8, 8);
        checkBoxClearResultIfInputTextChanged
            = makeWidget<QCheckBox>(tabGeneral, "checkBoxClearResultIfInputTextChanged");
        verticalLayoutTabGeneral->addWidget(checkBoxClearResultIfInputTextChanged);
        // The language caption and combo box come from makeComboFrame, which fills the four
        // language members through its references.
        frameLanguage = makeComboFrame(tabGeneral, "frameLanguage", "verticalLayoutLanguage", "labelLanguage",
            "comboBoxLanguage", verticalLayoutLanguage, labelLanguage, comboBoxLanguage,
            verticalSpacerLanguage);
        verticalLayoutTabGeneral->addWidget(frameLanguage);
        frameShortcutKeys = makeFrame(tabGeneral, "frameShortcutKeys");
        verticalLayoutShortcutKeys
            = makeLayout<QVBoxLayout>(frameShortcutKeys, "verticalLayoutShortcutKeys", 4, 0, 0, 0, 0);
        labelShortcutKeys = makeWidget<QLabel>(frameShortcutKeys, "labelShortcutKeys");
        verticalLayoutShortcutKeys->addWidget(labelShortcutKeys);
        // The shortcut table has no border and no fixed size, so it fills the page's remaining
        // height below the language frame.
        tableWidgetShortcutKeys = makeWidget<QTableWidget>(frameShortcutKeys, "tableWidgetShortcutKeys");
        tableWidgetShortcutKeys->setFrameShape(QFrame::NoFrame);
        tableWidgetShortcutKeys->setFrameShadow(QFrame::Plain);
        verticalLayoutShortcutKeys->addWidget(tableWidgetShortcutKeys);
        verticalLayoutTabGeneral->addWidget(frameShortcutKeys);
        // The title stays empty here; retranslateUi sets it once all pages exist.
        tabWidget->addTab(tabGeneral, QString());
    }

    void setupTabEncryption()
    {
        tabEncryption = makeWidget<QWidget>(nullptr, "tabEncryption");
        verticalLayoutTabEncryption
            = makeLayout<QVBoxLayout>(tabEncryption, "verticalLayoutTabEncryption", 8, 8, 8, 8, 8);
        frameDefaultAlg = makeComboFrame(tabEncryption, "frameDefaultAlg", "verticalLayoutDefaultAlg",
            "labelDefaultAlg", "comboBoxDefaultAlg", verticalLayoutDefaultAlg, labelDefaultAlg,
            comboBoxDefaultAlg, verticalSpacerDefaultAlg);
        verticalLayoutTabEncryption->addWidget(frameDefaultAlg);
        checkBoxSetDefaultAlg = makeWidget<QCheckBox>(tabEncryption, "checkBoxSetDefaultAlg");
        verticalLayoutTabEncryption->addWidget(checkBoxSetDefaultAlg);
        checkBoxHideSha3Old = makeWidget<QCheckBox>(tabEncryption, "checkBoxHideSha3Old");
        // The checkbox starts disabled, and nothing in this form enables it.
        checkBoxHideSha3Old->setEnabled(false);
        verticalLayoutTabEncryption->addWidget(checkBoxHideSha3Old);

        frameAutocopy = makeFrame(tabEncryption, "frameAutocopy");
        // The 85-pixel frame holds the caption and the three radio buttons stacked below it.
        setFixedHeight(frameAutocopy, 85);
        verticalLayoutAutocopy
            = makeLayout<QVBoxLayout>(frameAutocopy, "verticalLayoutAutocopy", 4, 0, 0, 0, 0);
        labelAutocopy = makeWidget<QLabel>(frameAutocopy, "labelAutocopy");
        verticalLayoutAutocopy->addWidget(labelAutocopy);
        frameAutocopyButtons = makeFrame(frameAutocopy, "frameAutocopyButtons");
        // The 16-pixel left margin indents the radio buttons under the caption.
        verticalLayoutAutocopyButtons
            = makeLayout<QVBoxLayout>(frameAutocopyButtons, "verticalLayoutAutocopyButtons", 4, 16, 0, 0, 0);
        // The three radio buttons share frameAutocopyButtons as their parent, so Qt's
        // auto-exclusive behaviour lets only one of them be checked at a time.
        radioButtonAutocopyNothing
            = makeWidget<QRadioButton>(frameAutocopyButtons, "radioButtonAutocopyNothing");
        verticalLayoutAutocopyButtons->addWidget(radioButtonAutocopyNothing);
        radioButtonAutocopyHex = makeWidget<QRadioButton>(frameAutocopyButtons, "radioButtonAutocopyHex");
        verticalLayoutAutocopyButtons->addWidget(radioButtonAutocopyHex);
        radioButtonAutocopyBase64
            = makeWidget<QRadioButton>(frameAutocopyButtons, "radioButtonAutocopyBase64");
        verticalLayoutAutocopyButtons->addWidget(radioButtonAutocopyBase64);
        verticalLayoutAutocopy->addWidget(frameAutocopyButtons);
        verticalSpacerAutocopy = makeVerticalSpacer(20, 40);
        verticalLayoutAutocopy->addItem(verticalSpacerAutocopy);
        verticalLayoutTabEncryption->addWidget(frameAutocopy);
        // The trailing spacer takes the page's spare height and keeps every group above it at the
        // top.
        verticalSpacerTabEncryption = makeVerticalSpacer(20, 107);
        verticalLayoutTabEncryption->addItem(verticalSpacerTabEncryption);
        tabWidget->addTab(tabEncryption, QString());
    }

    void setupTabView()
    {
        tabView = makeWidget<QWidget>(nullptr, "tabView");
        // This layout is made directly rather than through makeLayout, so it keeps the style's
        // default spacing and margins instead of the 8-pixel values the other pages use.
        verticalLayout = new QVBoxLayout(tabView);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));

        labelInWndSettings = makeWidget<QLabel>(tabView, "labelInWndSettings");
        verticalLayout->addWidget(labelInWndSettings);
        // Grid rows are 0 background colour, 1 text colour and 2 font; column 0 holds the caption
        // and column 1 the row of controls.
        frameInWnd = makeWindowFrame(tabView, "frameInWnd", "formLayoutFrameInWnd", formLayoutFrameInWnd);
        labelInWndBkgColor = makeWidget<QLabel>(frameInWnd, "labelInWndBkgColor");
        formLayoutFrameInWnd->addWidget(labelInWndBkgColor, 0, 0);
        frameInWndBkgColor = makeColorRow(frameInWnd, "frameInWndBkgColor", "horizontalLayout_10",
            "gviewInWndBkgColor", "buttonInWndBkgColor", horizontalLayout_10, gviewInWndBkgColor,
            buttonInWndBkgColor, horizontalSpacerInWndBkgColor);
        formLayoutFrameInWnd->addWidget(frameInWndBkgColor, 0, 1);
        labelInWndTextColor = makeWidget<QLabel>(frameInWnd, "labelInWndTextColor");
        formLayoutFrameInWnd->addWidget(labelInWndTextColor, 1, 0);
        frameInWndTextColor = makeColorRow(frameInWnd, "frameInWndTextColor", "horizontalLayout_11",
            "gviewInWndTextColor", "buttonInWndTextColor", horizontalLayout_11, gviewInWndTextColor,
            buttonInWndTextColor, horizontalSpacerInWndTextColor);
        formLayoutFrameInWnd->addWidget(frameInWndTextColor, 1, 1);
        labelInWndFont = makeWidget<QLabel>(frameInWnd, "labelInWndFont");
        formLayoutFrameInWnd->addWidget(labelInWndFont, 2, 0);
        frameInWndFont = makeFontRow(frameInWnd, "frameInWndFont", "horizontalLayout_12", "fontComboBoxInWnd",
            "comboBoxInWndFontSize", "checkBoxInWndFontBold", horizontalLayout_12, fontComboBoxInWnd,
            comboBoxInWndFontSize, checkBoxInWndFontBold, horizontalSpacerInWndFont);
        formLayoutFrameInWnd->addWidget(frameInWndFont, 2, 1);
        verticalLayout->addWidget(frameInWnd);

        labelOutWndSettings = makeWidget<QLabel>(tabView, "labelOutWndSettings");
        verticalLayout->addWidget(labelOutWndSettings);
        // The output section repeats the input section's grid shape, using its own frame and
        // layout members.
        frameOutWnd = makeWindowFrame(tabView, "frameOutWnd", "formLayoutFrameOutWnd", formLayoutFrameOutWnd);
        labelOutWndBkgColor = makeWidget<QLabel>(frameOutWnd, "labelOutWndBkgColor");
        formLayoutFrameOutWnd->addWidget(labelOutWndBkgColor, 0, 0);
        frameOutWndBkgColor = makeColorRow(frameOutWnd, "frameOutWndBkgColor", "horizontalLayout_2",
            "gviewOutWndBkgColor", "buttonOutWndBkgColor", horizontalLayout_2, gviewOutWndBkgColor,
            buttonOutWndBkgColor, horizontalSpacerOutWndBkgColor);
        formLayoutFrameOutWnd->addWidget(frameOutWndBkgColor, 0, 1);
        labelOutWndTextColor = makeWidget<QLabel>(frameOutWnd, "labelOutWndTextColor");
        formLayoutFrameOutWnd->addWidget(labelOutWndTextColor, 1, 0);
        frameOutWndTextColor = makeColorRow(frameOutWnd, "frameOutWndTextColor", "horizontalLayout_3",
            "gviewOutWndTextColor", "buttonOutWndTextColor", horizontalLayout_3, gviewOutWndTextColor,
            buttonOutWndTextColor, horizontalSpacerOutWndTextColor);
        formLayoutFrameOutWnd->addWidget(frameOutWndTextColor, 1, 1);
        labelOutWndFont = makeWidget<QLabel>(frameOutWnd, "labelOutWndFont");
        formLayoutFrameOutWnd->addWidget(labelOutWndFont, 2, 0);
        frameOutWndFont = makeFontRow(frameOutWnd, "frameOutWndFont", "horizontalLayout_4",
            "fontComboBoxOutWnd", "comboBoxOutWndFontSize", "checkBoxOutWndFontBold", horizontalLayout_4,
            fontComboBoxOutWnd, comboBoxOutWndFontSize, checkBoxOutWndFontBold, horizontalSpacerOutWndFont);
        formLayoutFrameOutWnd->addWidget(frameOutWndFont, 2, 1);
        verticalLayout->addWidget(frameOutWnd);

        buttonDefaultWinSettings = makeWidget<QPushButton>(tabView, "buttonDefaultWinSettings");
        // Only the maximum width of 250 is set, so the button can be narrower but never stretches
        // across the page.
        buttonDefaultWinSettings->setMaximumSize(QSize(250, 16777215));
        verticalLayout->addWidget(buttonDefaultWinSettings);
        // The trailing spacer keeps both sections and the button at the top of the page.
        verticalSpacerTabView = makeVerticalSpacer(20, 238);
        verticalLayout->addItem(verticalSpacerTabView);
        tabWidget->addTab(tabView, QString());
    }

    void setupTabAdvanced()
    {
        tabAdvanced = makeWidget<QWidget>(nullptr, "tabAdvanced");
        // This page uses spacing 4 between its groups, where General and Calculation use 8.
        verticalLayoutTabAdvanced
            = makeLayout<QVBoxLayout>(tabAdvanced, "verticalLayoutTabAdvanced", 4, 8, 8, 8, 8);
        frameLogLevel = makeComboFrame(tabAdvanced, "frameLogLevel", "verticalLayoutLogLevel",
            "labelLogLevel", "comboBoxLogLevel", verticalLayoutLogLevel, labelLogLevel, comboBoxLogLevel,
            verticalSpacerLogLevel);
        verticalLayoutTabAdvanced->addWidget(frameLogLevel);
        checkBoxUseLogFile = makeWidget<QCheckBox>(tabAdvanced, "checkBoxUseLogFile");
        verticalLayoutTabAdvanced->addWidget(checkBoxUseLogFile);

        frameLogFile = makeFrame(tabAdvanced, "frameLogFile");
        // The log-file row is held at 25 pixels high.
        setFixedHeight(frameLogFile, 25);
        horizontalLayoutLogFile
            = makeLayout<QHBoxLayout>(frameLogFile, "horizontalLayoutLogFile", 8, 0, 0, 0, 0);
        labelLogFile = makeWidget<QLabel>(frameLogFile, "labelLogFile");
        horizontalLayoutLogFile->addWidget(labelLogFile);
        lineEditLogFile = makeWidget<QLineEdit>(frameLogFile, "lineEditLogFile");
        // The frameless, read-only line edit displays the log path so it can be selected but not
        // edited.
        lineEditLogFile->setFrame(false);
        lineEditLogFile->setReadOnly(true);
        horizontalLayoutLogFile->addWidget(lineEditLogFile);
        verticalLayoutTabAdvanced->addWidget(frameLogFile);

        frameViewLogs = makeFrame(tabAdvanced, "frameViewLogs");
        frameViewLogs->setFrameShadow(QFrame::Plain);
        // Margins of 4 above and below give the view-log link some room from its neighbours.
        verticalLayoutViewLogs
            = makeLayout<QVBoxLayout>(frameViewLogs, "verticalLayoutViewLogs", 8, 0, 4, 0, 4);
        labelViewLogFile = makeWidget<QLabel>(frameViewLogs, "labelViewLogFile");
        // Rich text lets the label show its link, and with external links off a click only emits
        // linkActivated.
        labelViewLogFile->setTextFormat(Qt::RichText);
        labelViewLogFile->setOpenExternalLinks(false);
        verticalLayoutViewLogs->addWidget(labelViewLogFile);
        verticalLayoutTabAdvanced->addWidget(frameViewLogs);
        verticalSpacerTabAdvanced = makeVerticalSpacer(20, 166);
        verticalLayoutTabAdvanced->addItem(verticalSpacerTabAdvanced);
        tabWidget->addTab(tabAdvanced, QString());
    }

    void setupTabAbout()
    {
        // This page repeats the standalone About dialog's layout, with 8-pixel margins because it
        // sits inside a tab.
        tabAbout = makeWidget<QWidget>(nullptr, "tabAbout");
        horizontalLayoutTabAbout
            = makeLayout<QHBoxLayout>(tabAbout, "horizontalLayoutTabAbout", 16, 8, 8, 8, 8);
        frameAppIcon = makeFrame(tabAbout, "frameAppIcon");
        // The icon column is pinned at 64 pixels wide, matching the 64 x 64 icon label.
        setFixedWidth(frameAppIcon, 64);
        verticalLayoutAppIcon = makeLayout<QVBoxLayout>(frameAppIcon, "verticalLayoutAppIcon", 0, 0, 0, 0, 0);
        labelAppIcon = makeWidget<QLabel>(frameAppIcon, "labelAppIcon");
        labelAppIcon->setMinimumSize(QSize(64, 64));
        labelAppIcon->setMaximumSize(QSize(64, 64));
        labelAppIcon->setPixmap(QPixmap(QString::fromUtf8(":/quendal/main.ico")));
        // The pixmap is scaled to fill the fixed 64 x 64 label, whatever size the icon file holds.
        labelAppIcon->setScaledContents(true);
        labelAppIcon->setAlignment(Qt::AlignCenter);
        verticalLayoutAppIcon->addWidget(labelAppIcon);
        // The spacer below the icon takes the column's spare height, which keeps the icon at the
        // top.
        verticalSpacerAppIcon = makeVerticalSpacer(20, 214);
        verticalLayoutAppIcon->addItem(verticalSpacerAppIcon);
        horizontalLayoutTabAbout->addWidget(frameAppIcon);

        frameAboutContent = makeFrame(tabAbout, "frameAboutContent");
        verticalLayoutAboutContent
            = makeLayout<QVBoxLayout>(frameAboutContent, "verticalLayoutAboutContent", 16, 0, 0, 0, 0);
        frameVersion = makeTextFrame(frameAboutContent, "frameVersion", "verticalLayoutVersion",
            "labelVersion", "labelCopyright", verticalLayoutVersion, labelVersion, labelCopyright);
        verticalLayoutAboutContent->addWidget(frameVersion);
        frameHomePage = makeTextFrame(frameAboutContent, "frameHomePage", "verticalLayoutHomePage",
            "labelHomePage", "labelHomePageUrl", verticalLayoutHomePage, labelHomePage, labelHomePageUrl);
        // The home-page and donate links open through the desktop's default handler when clicked.
        labelHomePageUrl->setTextFormat(Qt::RichText);
        labelHomePageUrl->setOpenExternalLinks(true);
        verticalLayoutAboutContent->addWidget(frameHomePage);
        frameEmail = makeTextFrame(frameAboutContent, "frameEmail", "verticalLayoutEmail", "labelEmail",
            "labelEmailUrl", verticalLayoutEmail, labelEmail, labelEmailUrl);
        labelEmailUrl->setTextFormat(Qt::RichText);
        // The email link does not open by itself; the flags let mouse and keyboard activate it,
        // and activation then only emits linkActivated.
        labelEmailUrl->setOpenExternalLinks(false);
        labelEmailUrl->setTextInteractionFlags(Qt::LinksAccessibleByKeyboard | Qt::LinksAccessibleByMouse);
        verticalLayoutAboutContent->addWidget(frameEmail);
        frameDonate = makeTextFrame(frameAboutContent, "frameDonate", "verticalLayoutDonate", "labelDonate",
            "labelDonateUrl", verticalLayoutDonate, labelDonate, labelDonateUrl);
        labelDonateUrl->setTextFormat(Qt::RichText);
        labelDonateUrl->setOpenExternalLinks(true);
        verticalLayoutAboutContent->addWidget(frameDonate);
        // The trailing spacer keeps the four text frames packed at the top of the content column.
        verticalSpacerAboutContent = makeVerticalSpacer(20, 119);
        verticalLayoutAboutContent->addItem(verticalSpacerAboutContent);
        horizontalLayoutTabAbout->addWidget(frameAboutContent);
        tabWidget->addTab(tabAbout, QString());
    }
};

namespace Ui {
// The empty subclass lets the dialog name the form as Ui::COptionsDialog.
class COptionsDialog : public Ui_COptionsDialog
{
};
} // namespace Ui

QT_END_NAMESPACE
