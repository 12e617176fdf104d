/*
 * Builds the main window's whole widget tree in code: actions with icons, a vertical splitter with
 * the input area above the result area, the menu bar, a fixed tool bar and the status bar.
 * retranslateUi then sets every visible string. Helpers in the anonymous namespace give each
 * object its object name and repeat the same frame, layout, icon-button and caption setup. setupUi
 * has to run before retranslateUi, because retranslateUi dereferences the pointers that setupUi
 * fills; setupUi ends by calling retranslateUi and then QMetaObject::connectSlotsByName on the
 * window.
 */
#include "app/mainwindow/ui_mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/mainwindow/dragdropframe.h"

namespace Ui {

namespace {

// Fixed height of both caption bars, the input caption and the result caption.
constexpr int CaptionHeight = 32;
// Icon buttons are 38 px squares, which leaves 3 px on each side of a 32 px icon.
constexpr int IconButtonSize = 38;
constexpr int IconSize = 32;
// rgb(79, 93, 115) is #4F5D73, the border colour of the progress bar and the algorithm combo, so
// the captions match them.
const char *const CaptionStyle = "background-color: rgb(79, 93, 115);";
const char *const CaptionTextStyle = "color: rgb(255, 255, 255);";

// One file is added for the Normal/Off state with no size, so that single image serves every size;
// fromLatin1 is enough because every path passed here is ASCII.
QIcon makeIcon(const char *path)
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(path), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

// The action is parented to the window, which owns and deletes it.
QAction *makeAction(QMainWindow *window, const char *name)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Works for any widget type whose constructor takes a parent; the object name set here is what
// connectSlotsByName and style sheet selectors such as QLineEdit#name match.
template<typename T>
T *makeWidget(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QFrame *makeFrame(QWidget *parent, const char *name)
{
    auto *frame = makeWidget<QFrame>(parent, name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

// Constructing the layout with a widget makes it that widget's own layout, so each widget gets at
// most one layout from this helper; margins are given in left, top, right, bottom order.
template<typename Layout>
Layout *makeLayout(QWidget *parent, const char *name, int spacing, int left, int top, int right, int bottom)
{
    auto *layout = new Layout(parent);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

// Equal minimum and maximum sizes keep the button from resizing; flat, so only the icon is drawn,
// and retranslateUi clears its text.
QPushButton *makeIconButton(QWidget *parent, const char *name, const QIcon &icon)
{
    auto *button = makeWidget<QPushButton>(parent, name);
    button->setMinimumSize(QSize(IconButtonSize, IconButtonSize));
    button->setMaximumSize(QSize(IconButtonSize, IconButtonSize));
    button->setIcon(icon);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setFlat(true);
    return button;
}

// Returns the caption frame and hands its layout and label back through the reference parameters,
// so one call fills three of the caller's member pointers. The frame is fixed at CaptionHeight
// with 9 px left and right margins, and the label gets the bold font and white text on the dark
// background.
QFrame *makeCaption(QWidget *parent, const char *frameName, QHBoxLayout *&layout, const char *layoutName,
    QLabel *&label, const char *labelName, const QFont &boldFont)
{
    QFrame *frame = makeFrame(parent, frameName);
    frame->setMinimumSize(QSize(0, CaptionHeight));
    frame->setMaximumSize(QSize(16777215, CaptionHeight));
    frame->setStyleSheet(QString::fromLatin1(CaptionStyle));
    layout = makeLayout<QHBoxLayout>(frame, layoutName, 6, 9, 0, 9, 0);
    label = makeWidget<QLabel>(frame, labelName);
    label->setFont(boldFont);
    label->setStyleSheet(QString::fromLatin1(CaptionTextStyle));
    layout->addWidget(label);
    return frame;
}

} // namespace

void CMainWindow::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("CMainWindow"));
    // Starting size of 669 by 483; the minimum width of 500 keeps the radio buttons and button
    // columns from being squeezed.
    window->resize(669, 483);
    window->setMinimumSize(QSize(500, 0));
    window->setWindowIcon(makeIcon(":/quendal/main.ico"));
    window->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    window->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // Built once and reused: the copy icon by both copy-hash actions, the copy-text action and all
    // three copy buttons; the new icon by the clear action and the clear button.
    const QIcon copyIcon = makeIcon(":/quendal/copy.ico");
    const QIcon newIcon = makeIcon(":/quendal/new.ico");
    actionFile_copyInputText = makeAction(window, "actionFile_copyInputText");
    actionFile_copyInputText->setIcon(copyIcon);
    actionFile_clearInputText = makeAction(window, "actionFile_clearInputText");
    actionFile_clearInputText->setIcon(newIcon);
    actionFile_exit = makeAction(window, "actionFile_exit");
    actionFile_exit->setIcon(makeIcon(":/quendal/exit.ico"));
    actionHash_calculate = makeAction(window, "actionHash_calculate");
    actionHash_calculate->setIcon(makeIcon(":/quendal/start.ico"));
    actionHash_stop = makeAction(window, "actionHash_stop");
    actionHash_stop->setIcon(makeIcon(":/quendal/stop.ico"));
    actionHash_selectAlgorithm = makeAction(window, "actionHash_selectAlgorithm");
    actionHash_selectAlgorithm->setIcon(makeIcon(":/quendal/algorithm.ico"));
    actionHash_copyHexHash = makeAction(window, "actionHash_copyHexHash");
    actionHash_copyHexHash->setIcon(copyIcon);
    actionHash_copyBase64Hash = makeAction(window, "actionHash_copyBase64Hash");
    actionHash_copyBase64Hash->setIcon(copyIcon);
    // Checkable and checked at start, matching the tool bar, which is visible when it is added
    // below.
    actionTools_showHideToolbar = makeAction(window, "actionTools_showHideToolbar");
    actionTools_showHideToolbar->setCheckable(true);
    actionTools_showHideToolbar->setChecked(true);
    actionTools_keyboardShortcuts = makeAction(window, "actionTools_keyboardShortcuts");
    actionTools_keyboardShortcuts->setIcon(makeIcon(":/quendal/shortcuts.ico"));
    actionTools_options = makeAction(window, "actionTools_options");
    actionTools_options->setIcon(makeIcon(":/quendal/settings.ico"));
    actionHelp_homePage = makeAction(window, "actionHelp_homePage");
    actionHelp_homePage->setIcon(makeIcon(":/quendal/home.ico"));
    actionHelp_supportEmail = makeAction(window, "actionHelp_supportEmail");
    actionHelp_supportEmail->setIcon(makeIcon(":/quendal/email.ico"));
    actionHelp_donate = makeAction(window, "actionHelp_donate");
    actionHelp_about = makeAction(window, "actionHelp_about");
    actionHelp_about->setIcon(makeIcon(":/quendal/help.ico"));

    // One default font, bold, for the captions and the output windows; the
    // window replaces all four after setupUi.
    QFont boldFont;
    boldFont.setBold(true);
    boldFont.setWeight(75);

    centralWidget = makeWidget<QWidget>(window, "centralWidget");
    verticalLayoutMain = makeLayout<QVBoxLayout>(centralWidget, "verticalLayoutMain", 0, 8, 4, 8, 4);
    // Children can't collapse, so dragging the handle stops at each side's minimum height, 175 for
    // the input area and 185 for the result area.
    splitterMain = makeWidget<QSplitter>(centralWidget, "splitterMain");
    splitterMain->setOrientation(Qt::Vertical);
    splitterMain->setChildrenCollapsible(false);

    // The input area.
    frameInputData = makeWidget<CDragDropFrame>(splitterMain, "frameInputData");
    QSizePolicy inputPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Stretch 12 against the result frame's default of 0 sends spare height to the input area when
    // the window grows; the result area is also capped at 400.
    inputPolicy.setVerticalStretch(12);
    frameInputData->setSizePolicy(inputPolicy);
    frameInputData->setMinimumSize(QSize(0, 175));
    frameInputData->setFrameShape(QFrame::NoFrame);
    frameInputData->setFrameShadow(QFrame::Plain);
    verticalLayoutInputData
        = makeLayout<QVBoxLayout>(frameInputData, "verticalLayoutInputData", 0, 0, 0, 0, 0);
    frameInputTextCaption
        = makeCaption(frameInputData, "frameInputTextCaption", horizontalLayoutInputTextCaption,
            "horizontalLayoutInputTextCaption", labelInputTextCaption, "labelInputTextCaption", boldFont);
    verticalLayoutInputData->addWidget(frameInputTextCaption);

    frameInputDataContent = makeFrame(frameInputData, "frameInputDataContent");
    frameInputDataContent->setStyleSheet(QString());
    verticalLayoutInputDataContent
        = makeLayout<QVBoxLayout>(frameInputDataContent, "verticalLayoutInputDataContent", 0, 0, 0, 0, 4);
    frameTextParseMode = makeFrame(frameInputDataContent, "frameTextParseMode");
    frameTextParseMode->setMinimumSize(QSize(0, 25));
    horizontalLayout = makeLayout<QHBoxLayout>(frameTextParseMode, "horizontalLayout", 8, 0, 0, 0, 0);
    labelTextParseMode = makeWidget<QLabel>(frameTextParseMode, "labelTextParseMode");
    horizontalLayout->addWidget(labelTextParseMode);
    radioButtonParseAsText = makeWidget<QRadioButton>(frameTextParseMode, "radioButtonParseAsText");
    // Plain text is the default parse mode; the three radio buttons share one parent frame, so
    // Qt's auto-exclusivity lets only one be checked.
    radioButtonParseAsText->setChecked(true);
    horizontalLayout->addWidget(radioButtonParseAsText);
    radioButtonParseAsHex = makeWidget<QRadioButton>(frameTextParseMode, "radioButtonParseAsHex");
    horizontalLayout->addWidget(radioButtonParseAsHex);
    radioButtonParseAsBase64 = makeWidget<QRadioButton>(frameTextParseMode, "radioButtonParseAsBase64");
    horizontalLayout->addWidget(radioButtonParseAsBase64);
    // The expanding spacer pushes the label and radio buttons to the left; 346 by 20 is only its
    // size hint.
    horizontalSpacerParseMode = new QSpacerItem(346, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacerParseMode);
    verticalLayoutInputDataContent->addWidget(frameTextParseMode);

    frameInputText = makeFrame(frameInputDataContent, "frameInputText");
    horizontalLayoutInputText
        = makeLayout<QHBoxLayout>(frameInputText, "horizontalLayoutInputText", 4, 0, 0, 0, 0);
    plainTextEditInput = makeWidget<CInputTextEdit>(frameInputText, "plainTextEditInput");
    // The editor takes the remaining width to the left of the button column.
    horizontalLayoutInputText->addWidget(plainTextEditInput);
    frameTextControls = makeFrame(frameInputText, "frameTextControls");
    verticalLayoutTextControls
        = makeLayout<QVBoxLayout>(frameTextControls, "verticalLayoutTextControls", 0, 0, 0, 0, 0);
    buttonCopyInputText = makeIconButton(frameTextControls, "buttonCopyInputText", copyIcon);
    verticalLayoutTextControls->addWidget(buttonCopyInputText);
    buttonClearInputText = makeIconButton(frameTextControls, "buttonClearInputText", newIcon);
    verticalLayoutTextControls->addWidget(buttonClearInputText);
    // The expanding spacer keeps the copy and clear buttons at the top of their column.
    verticalSpacerTextControls = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayoutTextControls->addItem(verticalSpacerTextControls);
    horizontalLayoutInputText->addWidget(frameTextControls);
    verticalLayoutInputDataContent->addWidget(frameInputText);
    verticalLayoutInputData->addWidget(frameInputDataContent);
    splitterMain->addWidget(frameInputData);

    // The result area.
    frameResult = makeFrame(splitterMain, "frameResult");
    // The result area stays between 185 and 400 px high whatever the splitter position.
    frameResult->setMinimumSize(QSize(0, 185));
    frameResult->setMaximumSize(QSize(16777215, 400));
    verticalLayoutOutputFile
        = makeLayout<QVBoxLayout>(frameResult, "verticalLayoutOutputFile", 0, 0, 0, 0, 0);
    frameResultCaption = makeCaption(frameResult, "frameResultCaption", horizontalLayoutOutputFileCaption,
        "horizontalLayoutOutputFileCaption", labelResultCaption, "labelResultCaption", boldFont);
    verticalLayoutOutputFile->addWidget(frameResultCaption);

    frameResultContent = makeFrame(frameResult, "frameResultContent");
    verticalLayoutResultContent
        = makeLayout<QVBoxLayout>(frameResultContent, "verticalLayoutResultContent", 4, 0, 4, 0, 0);

    frameResultHex = makeFrame(frameResultContent, "frameResultHex");
    verticalLayoutResultHex
        = makeLayout<QVBoxLayout>(frameResultHex, "verticalLayoutResultHex", 4, 0, 4, 0, 4);
    frameResultHexCaption = makeFrame(frameResultHex, "frameResultHexCaption");
    horizontalLayoutResultHexCaption
        = makeLayout<QHBoxLayout>(frameResultHexCaption, "horizontalLayoutResultHexCaption", 0, 0, 0, 0, 0);
    labelResultHexCaption = makeWidget<QLabel>(frameResultHexCaption, "labelResultHexCaption");
    horizontalLayoutResultHexCaption->addWidget(labelResultHexCaption);
    verticalLayoutResultHex->addWidget(frameResultHexCaption);
    frameHashHex = makeFrame(frameResultHex, "frameHashHex");
    horizontalLayoutHashHex = makeLayout<QHBoxLayout>(frameHashHex, "horizontalLayoutHashHex", 4, 0, 0, 0, 0);
    plainTextEditHashHex = makeWidget<QPlainTextEdit>(frameHashHex, "plainTextEditHashHex");
    // Both hash boxes are read-only and use the bold font; the window replaces that font after
    // setupUi, as the comment above boldFont says.
    plainTextEditHashHex->setFont(boldFont);
    plainTextEditHashHex->setReadOnly(true);
    horizontalLayoutHashHex->addWidget(plainTextEditHashHex);
    frameCopyHashHex = makeFrame(frameHashHex, "frameCopyHashHex");
    // The copy column is fixed at the button's width of 38 px, so the hash text gets all the
    // remaining width.
    frameCopyHashHex->setMinimumSize(QSize(IconButtonSize, 0));
    frameCopyHashHex->setMaximumSize(QSize(IconButtonSize, 16777215));
    verticalLayoutCopyHashHex
        = makeLayout<QVBoxLayout>(frameCopyHashHex, "verticalLayoutCopyHashHex", 0, 0, 0, 0, 0);
    buttonCopyHashHex = makeIconButton(frameCopyHashHex, "buttonCopyHashHex", copyIcon);
    verticalLayoutCopyHashHex->addWidget(buttonCopyHashHex);
    // Pushes the copy button to the top of its column; the Base64 column uses the same layout with
    // a taller hint.
    verticalSpacerCopyHashHex = new QSpacerItem(20, 19, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayoutCopyHashHex->addItem(verticalSpacerCopyHashHex);
    buttonCopyHashHex->raise();
    horizontalLayoutHashHex->addWidget(frameCopyHashHex);
    verticalLayoutResultHex->addWidget(frameHashHex);
    verticalLayoutResultContent->addWidget(frameResultHex);

    frameResultBase64 = makeFrame(frameResultContent, "frameResultBase64");
    verticalLayoutResultBase64
        = makeLayout<QVBoxLayout>(frameResultBase64, "verticalLayoutResultBase64", 4, 0, 4, 0, 4);
    frameResultBase64Caption = makeFrame(frameResultBase64, "frameResultBase64Caption");
    horizontalLayoutResultBase64Caption = makeLayout<QHBoxLayout>(
        frameResultBase64Caption, "horizontalLayoutResultBase64Caption", 0, 0, 0, 0, 0);
    labelResultBase64Caption = makeWidget<QLabel>(frameResultBase64Caption, "labelResultBase64Caption");
    horizontalLayoutResultBase64Caption->addWidget(labelResultBase64Caption);
    verticalLayoutResultBase64->addWidget(frameResultBase64Caption);
    frameHashBase64 = makeFrame(frameResultBase64, "frameHashBase64");
    horizontalLayoutHashBase64
        = makeLayout<QHBoxLayout>(frameHashBase64, "horizontalLayoutHashBase64", 4, 0, 0, 0, 0);
    plainTextEditHashBase64 = makeWidget<QPlainTextEdit>(frameHashBase64, "plainTextEditHashBase64");
    plainTextEditHashBase64->setFont(boldFont);
    plainTextEditHashBase64->setReadOnly(true);
    horizontalLayoutHashBase64->addWidget(plainTextEditHashBase64);
    frameCopyHashBase64 = makeFrame(frameHashBase64, "frameCopyHashBase64");
    frameCopyHashBase64->setMinimumSize(QSize(IconButtonSize, 0));
    frameCopyHashBase64->setMaximumSize(QSize(IconButtonSize, 16777215));
    verticalLayoutCopyHashBase64
        = makeLayout<QVBoxLayout>(frameCopyHashBase64, "verticalLayoutCopyHashBase64", 0, 0, 0, 0, 0);
    buttonCopyHashBase64 = makeIconButton(frameCopyHashBase64, "buttonCopyHashBase64", copyIcon);
    verticalLayoutCopyHashBase64->addWidget(buttonCopyHashBase64);
    verticalSpacerCopyHashBase64 = new QSpacerItem(20, 23, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayoutCopyHashBase64->addItem(verticalSpacerCopyHashBase64);
    horizontalLayoutHashBase64->addWidget(frameCopyHashBase64);
    verticalLayoutResultBase64->addWidget(frameHashBase64);
    verticalLayoutResultContent->addWidget(frameResultBase64);
    verticalLayoutOutputFile->addWidget(frameResultContent);
    splitterMain->addWidget(frameResult);

    verticalLayoutMain->addWidget(splitterMain);
    window->setCentralWidget(centralWidget);

    menuBar = makeWidget<QMenuBar>(window, "menuBar");
    // Starting geometry only, the full window width by 26 px.
    menuBar->setGeometry(QRect(0, 0, 669, 26));
    menuFile = makeWidget<QMenu>(menuBar, "menuFile");
    // Titled "Hash" by retranslateUi; it holds the actionHash_ items.
    menuEncryption = makeWidget<QMenu>(menuBar, "menuEncryption");
    menuTools = makeWidget<QMenu>(menuBar, "menuTools");
    menuHelp = makeWidget<QMenu>(menuBar, "menuHelp");
    window->setMenuBar(menuBar);

    toolBar = makeWidget<QToolBar>(window, "toolBar");
    // The tool bar can't be moved or floated, so it stays in the top area.
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->setFloatable(false);
    window->addToolBar(Qt::TopToolBarArea, toolBar);

    statusBar = makeWidget<QStatusBar>(window, "statusBar");
    statusBar->setSizeGripEnabled(true);
    window->setStatusBar(statusBar);

    // Menus are added to the bar in File, Hash, Tools, Help order through their menu actions.
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuEncryption->menuAction());
    menuBar->addAction(menuTools->menuAction());
    menuBar->addAction(menuHelp->menuAction());
    menuFile->addAction(actionFile_copyInputText);
    menuFile->addAction(actionFile_clearInputText);
    menuFile->addSeparator();
    menuFile->addAction(actionFile_exit);
    menuEncryption->addAction(actionHash_calculate);
    menuEncryption->addAction(actionHash_stop);
    menuEncryption->addSeparator();
    menuEncryption->addAction(actionHash_selectAlgorithm);
    menuEncryption->addSeparator();
    menuEncryption->addAction(actionHash_copyHexHash);
    menuEncryption->addAction(actionHash_copyBase64Hash);
    menuTools->addAction(actionTools_showHideToolbar);
    menuTools->addAction(actionTools_keyboardShortcuts);
    menuTools->addSeparator();
    menuTools->addAction(actionTools_options);
    menuHelp->addAction(actionHelp_homePage);
    menuHelp->addAction(actionHelp_supportEmail);
    menuHelp->addAction(actionHelp_donate);
    menuHelp->addAction(actionHelp_about);
    // The tool bar holds only calculate, stop and options; they are the same QAction objects as in
    // the menus, so enabling, disabling or checking one changes both places.
    toolBar->addAction(actionHash_calculate);
    toolBar->addAction(actionHash_stop);
    toolBar->addSeparator();
    toolBar->addAction(actionTools_options);

    // Strings are set before connecting; connectSlotsByName comes last, because it matches slots
    // against object names, and those are only complete once every object exists.
    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

// Can run again after the application's translator changes, to relabel the window in place; every
// string uses the CMainWindow translation context.
void CMainWindow::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("CMainWindow", "Quendal", nullptr));
    actionFile_copyInputText->setText(
        QCoreApplication::translate("CMainWindow", "Copy entered text", nullptr));
    actionFile_clearInputText->setText(
        QCoreApplication::translate("CMainWindow", "Clear entered text", nullptr));
    // Shortcut strings also pass through translate before QKeySequence parses them, so a
    // translation can map a different key. Only clear (Ctrl+F8), calculate (F5) and stop (F8) get
    // shortcuts.
    actionFile_clearInputText->setShortcut(
        QKeySequence(QCoreApplication::translate("CMainWindow", "Ctrl+F8", nullptr)));
    actionFile_exit->setText(QCoreApplication::translate("CMainWindow", "Exit", nullptr));
    actionHash_calculate->setText(QCoreApplication::translate("CMainWindow", "Calculate", nullptr));
    actionHash_calculate->setShortcut(
        QKeySequence(QCoreApplication::translate("CMainWindow", "F5", nullptr)));
    actionHash_stop->setText(QCoreApplication::translate("CMainWindow", "Stop", nullptr));
    actionHash_stop->setShortcut(QKeySequence(QCoreApplication::translate("CMainWindow", "F8", nullptr)));
    actionHash_selectAlgorithm->setText(
        QCoreApplication::translate("CMainWindow", "Select algorithm ...", nullptr));
    actionHash_copyHexHash->setText(
        QCoreApplication::translate("CMainWindow", "Copy HEX hash to clipboard", nullptr));
    actionHash_copyBase64Hash->setText(
        QCoreApplication::translate("CMainWindow", "Copy Base64 hash to clipboard", nullptr));
    actionTools_showHideToolbar->setText(
        QCoreApplication::translate("CMainWindow", "Show/hide toolbar", nullptr));
    actionTools_keyboardShortcuts->setText(
        QCoreApplication::translate("CMainWindow", "Keyboard shortcuts ...", nullptr));
    actionTools_options->setText(QCoreApplication::translate("CMainWindow", "Options", nullptr));
    actionHelp_homePage->setText(QCoreApplication::translate("CMainWindow", "Home page", nullptr));
    actionHelp_supportEmail->setText(QCoreApplication::translate("CMainWindow", "Support email", nullptr));
    actionHelp_donate->setText(QCoreApplication::translate("CMainWindow", "Donate", nullptr));
    actionHelp_about->setText(QCoreApplication::translate("CMainWindow", "About ...", nullptr));
    labelInputTextCaption->setText(
        QCoreApplication::translate("CMainWindow", "Text to calculate hash", nullptr));
    labelTextParseMode->setText(QCoreApplication::translate("CMainWindow", "Parse as:", nullptr));
    radioButtonParseAsText->setToolTip(
        QCoreApplication::translate("CMainWindow", "Parse the entered text as plain text", nullptr));
    radioButtonParseAsText->setText(QCoreApplication::translate("CMainWindow", "Text", nullptr));
    radioButtonParseAsHex->setToolTip(
        QCoreApplication::translate("CMainWindow", "Parse the entered text as bytes in HEX", nullptr));
    radioButtonParseAsHex->setText(QCoreApplication::translate("CMainWindow", "Bytes in HEX", nullptr));
    radioButtonParseAsBase64->setToolTip(
        QCoreApplication::translate("CMainWindow", "Parse the entered text as bytes in Base64", nullptr));
    radioButtonParseAsBase64->setText(QCoreApplication::translate("CMainWindow", "Bytes in Base64", nullptr));
    buttonCopyInputText->setToolTip(
        QCoreApplication::translate("CMainWindow", "Copy entered text to the clipboard", nullptr));
    // The icon buttons' text is cleared so only their icons show; their tooltips carry the
    // description.
    buttonCopyInputText->setText(QString());
    buttonClearInputText->setToolTip(
        QCoreApplication::translate("CMainWindow", "Clear entered text", nullptr));
    buttonClearInputText->setText(QString());
    labelResultCaption->setText(
        QCoreApplication::translate("CMainWindow", "Calculated hash for the text", nullptr));
    labelResultHexCaption->setText(QCoreApplication::translate("CMainWindow", "HEX hash value:", nullptr));
    buttonCopyHashHex->setToolTip(QCoreApplication::translate(
        "CMainWindow", "Copy the text (HEX hash value) to the clipboard", nullptr));
    buttonCopyHashHex->setText(QString());
    labelResultBase64Caption->setText(
        QCoreApplication::translate("CMainWindow", "Base64 hash value:", nullptr));
    buttonCopyHashBase64->setToolTip(QCoreApplication::translate(
        "CMainWindow", "Copy the text (Base64 hash value) to the clipboard", nullptr));
    buttonCopyHashBase64->setText(QString());
    menuFile->setTitle(QCoreApplication::translate("CMainWindow", "File", nullptr));
    menuEncryption->setTitle(QCoreApplication::translate("CMainWindow", "Hash", nullptr));
    menuTools->setTitle(QCoreApplication::translate("CMainWindow", "Tools", nullptr));
    menuHelp->setTitle(QCoreApplication::translate("CMainWindow", "Help", nullptr));
    // The tool bar's title is the name shown for it in the window's context menu of bars.
    toolBar->setWindowTitle(QCoreApplication::translate("CMainWindow", "toolBar", nullptr));
}

} // namespace Ui
