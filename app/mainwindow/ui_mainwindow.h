/*
 * A plain holder of non-owning pointers to the main window's actions, frames, layouts, labels,
 * buttons, text windows, menus, tool bar and status bar, grouped by the part of the window they
 * belong to. Every pointer starts null, and only setupUi, given the window, is declared to fill
 * them, so code that reads a member before setupUi has run gets null. retranslateUi takes the same
 * window.
 */
#pragma once
// The main window's form, in the shape Qt's form compiler gives a Designer
// form: pointers to every object, setupUi and retranslateUi. The input
// window is promoted to CInputTextEdit.

#include "app/mainwindow/inputtextedit.h"

class CDragDropFrame;
class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSplitter;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace Ui {

// Only pointers and two methods, with no constructor or destructor of its own, so copying this
// object copies the pointers and not the widgets.
class CMainWindow
{
public:
    // The action names carry their menu as a prefix before the underscore: File, Hash, Tools and
    // Help.
    QAction *actionFile_copyInputText = nullptr;
    QAction *actionFile_clearInputText = nullptr;
    QAction *actionFile_exit = nullptr;
    QAction *actionHash_calculate = nullptr;
    QAction *actionHash_stop = nullptr;
    QAction *actionHash_selectAlgorithm = nullptr;
    QAction *actionHash_copyHexHash = nullptr;
    QAction *actionHash_copyBase64Hash = nullptr;
    QAction *actionTools_showHideToolbar = nullptr;
    QAction *actionTools_keyboardShortcuts = nullptr;
    QAction *actionTools_options = nullptr;
    QAction *actionHelp_homePage = nullptr;
    QAction *actionHelp_supportEmail = nullptr;
    QAction *actionHelp_donate = nullptr;
    QAction *actionHelp_about = nullptr;

    // From here on, layouts sit next to the widget or frame whose children they arrange, in
    // nesting order.
    QWidget *centralWidget = nullptr;
    QVBoxLayout *verticalLayoutMain = nullptr;
    QSplitter *splitterMain = nullptr;

    // The input pane's outer frame is a CDragDropFrame rather than a plain QFrame.
    CDragDropFrame *frameInputData = nullptr;
    QVBoxLayout *verticalLayoutInputData = nullptr;
    QFrame *frameInputTextCaption = nullptr;
    QHBoxLayout *horizontalLayoutInputTextCaption = nullptr;
    QLabel *labelInputTextCaption = nullptr;
    QFrame *frameInputDataContent = nullptr;
    QVBoxLayout *verticalLayoutInputDataContent = nullptr;
    // The three radio buttons below share this frame and its horizontal layout.
    QFrame *frameTextParseMode = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *labelTextParseMode = nullptr;
    QRadioButton *radioButtonParseAsText = nullptr;
    QRadioButton *radioButtonParseAsHex = nullptr;
    QRadioButton *radioButtonParseAsBase64 = nullptr;
    QSpacerItem *horizontalSpacerParseMode = nullptr;
    QFrame *frameInputText = nullptr;
    QHBoxLayout *horizontalLayoutInputText = nullptr;
    // Declared as CInputTextEdit, the promoted type, rather than QPlainTextEdit.
    CInputTextEdit *plainTextEditInput = nullptr;
    QFrame *frameTextControls = nullptr;
    QVBoxLayout *verticalLayoutTextControls = nullptr;
    QPushButton *buttonCopyInputText = nullptr;
    QPushButton *buttonClearInputText = nullptr;
    QSpacerItem *verticalSpacerTextControls = nullptr;

    // The result pane has two parallel blocks, hex and Base64, each with a caption, a text window,
    // a copy button and a spacer.
    QFrame *frameResult = nullptr;
    QVBoxLayout *verticalLayoutOutputFile = nullptr;
    QFrame *frameResultCaption = nullptr;
    QHBoxLayout *horizontalLayoutOutputFileCaption = nullptr;
    QLabel *labelResultCaption = nullptr;
    QFrame *frameResultContent = nullptr;
    QVBoxLayout *verticalLayoutResultContent = nullptr;
    QFrame *frameResultHex = nullptr;
    QVBoxLayout *verticalLayoutResultHex = nullptr;
    QFrame *frameResultHexCaption = nullptr;
    QHBoxLayout *horizontalLayoutResultHexCaption = nullptr;
    QLabel *labelResultHexCaption = nullptr;
    QFrame *frameHashHex = nullptr;
    QHBoxLayout *horizontalLayoutHashHex = nullptr;
    // The two output windows are plain QPlainTextEdit, not the promoted input type.
    QPlainTextEdit *plainTextEditHashHex = nullptr;
    QFrame *frameCopyHashHex = nullptr;
    QVBoxLayout *verticalLayoutCopyHashHex = nullptr;
    QPushButton *buttonCopyHashHex = nullptr;
    QSpacerItem *verticalSpacerCopyHashHex = nullptr;
    QFrame *frameResultBase64 = nullptr;
    QVBoxLayout *verticalLayoutResultBase64 = nullptr;
    QFrame *frameResultBase64Caption = nullptr;
    QHBoxLayout *horizontalLayoutResultBase64Caption = nullptr;
    QLabel *labelResultBase64Caption = nullptr;
    QFrame *frameHashBase64 = nullptr;
    QHBoxLayout *horizontalLayoutHashBase64 = nullptr;
    QPlainTextEdit *plainTextEditHashBase64 = nullptr;
    QFrame *frameCopyHashBase64 = nullptr;
    QVBoxLayout *verticalLayoutCopyHashBase64 = nullptr;
    QPushButton *buttonCopyHashBase64 = nullptr;
    QSpacerItem *verticalSpacerCopyHashBase64 = nullptr;

    // The menus are held separately from the actions above, which carry no pointer to the menu
    // that holds them.
    QMenuBar *menuBar = nullptr;
    QMenu *menuFile = nullptr;
    QMenu *menuEncryption = nullptr;
    QMenu *menuTools = nullptr;
    QMenu *menuHelp = nullptr;
    QToolBar *toolBar = nullptr;
    QStatusBar *statusBar = nullptr;

    // Fills the pointers above for the given window.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};

} // namespace Ui
