#pragma once
// The options dialog: shows the options it is given, hands them to the main
// window on Apply, and gives them back through its getters after OK. It
// never touches the settings itself.

#include <QColor>
#include <QDialog>
#include <QString>
#include <QUrl>
#include <cstdint>

#include "app/dialogs/appoptions.h"
#include "app/mainwindow/algorithms.h"
#include "foundation/i18n/localecallback.h"
#include "foundation/i18n/strbundle.h"
#include "foundation/sync/lockable.h"

class QComboBox;
class QGraphicsView;
class QListWidget;
class QShowEvent;

namespace Ui {
class COptionsDialog;
}

// The LCID when a row of the locale table has it, else en-US (1033).
uint32_t checkLocaleId(uint32_t lcid);

// The folder of the log file as a local-file URL (a folder name with "#",
// "?" or "%" stays a path); an empty URL when there is no path or the folder
// does not exist.
QUrl makeLogFolderUrl(const QString &logFilePath);

// The first item whose text equals text, ignoring case, becomes current; no
// match, no text or no items change nothing.
void selectComboItemByText(QComboBox *box, const QString &text);
// The first item whose Qt::UserRole data converts to value becomes current;
// a value of 0 or less, or no match, changes nothing.
void selectComboItemByData(QComboBox *box, int value);

class COptionsDialog : public QDialog
{
    Q_OBJECT

public:
    using ITranslationListProvider = kestrow::i18n::internal::ITranslationListProvider<char>;
    using ILocaleCallback = kestrow::i18n::internal::ILocaleCallback<char>;

    explicit COptionsDialog(QWidget *parent);
    ~COptionsDialog() override;

    void setAlgorithmProvider(thisapp::IHashAlgProvider *provider) { algorithmProvider = provider; }
    void setOptionsChangedHandler(thisapp::IAppOptionsChanged *handler) { optionsChangedHandler = handler; }
    void setTranslationListProvider(ITranslationListProvider *provider)
    {
        translationListProvider = provider;
    }
    void setLocaleCallback(ILocaleCallback *callback) { localeCallback = callback; }

    void setLocaleId(uint32_t value) { localeId = value; }
    uint32_t getLocaleId() const { return localeId; }
    void setDefaultAlgorithm(const thisapp::SHashAlgId &value) { defaultAlgorithm = value; }
    thisapp::SHashAlgId getDefaultAlgorithm() const { return defaultAlgorithm; }
    void setUseDefaultAlgorithmAtStarting(bool value) { useDefaultAlgorithmAtStarting = value; }
    bool getUseDefaultAlgorithmAtStarting() const { return useDefaultAlgorithmAtStarting; }
    void setHideSha3Old(bool value) { hideSha3Old = value; }
    bool getHideSha3Old() const { return hideSha3Old; }
    void setClearResultIfInputTextChanged(bool value) { clearResultIfInputTextChanged = value; }
    bool getClearResultIfInputTextChanged() const { return clearResultIfInputTextChanged; }
    void setWhatCopyToClipboard(int value) { whatCopyToClipboard = value; }
    int getWhatCopyToClipboard() const { return whatCopyToClipboard; }
    void setLogLevel(int value) { logLevel = value; }
    int getLogLevel() const { return logLevel; }
    void setUseLogFile(bool value) { useLogFile = value; }
    bool getUseLogFile() const { return useLogFile; }
    void setInputWindowBkgColor(const QColor &value) { inputWindowBkgColor = value; }
    QColor getInputWindowBkgColor() const { return inputWindowBkgColor; }
    void setInputWindowTextColor(const QColor &value) { inputWindowTextColor = value; }
    QColor getInputWindowTextColor() const { return inputWindowTextColor; }
    void setInputWindowFontName(const QString &value) { inputWindowFontName = value; }
    QString getInputWindowFontName() const { return inputWindowFontName; }
    void setInputWindowFontSize(int value) { inputWindowFontSize = value; }
    int getInputWindowFontSize() const { return inputWindowFontSize; }
    void setInputWindowFontBold(bool value) { inputWindowFontBold = value; }
    bool getInputWindowFontBold() const { return inputWindowFontBold; }
    void setOutputWindowBkgColor(const QColor &value) { outputWindowBkgColor = value; }
    QColor getOutputWindowBkgColor() const { return outputWindowBkgColor; }
    void setOutputWindowTextColor(const QColor &value) { outputWindowTextColor = value; }
    QColor getOutputWindowTextColor() const { return outputWindowTextColor; }
    void setOutputWindowFontName(const QString &value) { outputWindowFontName = value; }
    QString getOutputWindowFontName() const { return outputWindowFontName; }
    void setOutputWindowFontSize(int value) { outputWindowFontSize = value; }
    int getOutputWindowFontSize() const { return outputWindowFontSize; }
    void setOutputWindowFontBold(bool value) { outputWindowFontBold = value; }
    bool getOutputWindowFontBold() const { return outputWindowFontBold; }
    void setLogFilePath(const QString &value) { logFilePath = value; }

    // Reads the widgets back, then copies every value into options.
    void fillOptions(thisapp::SAppOptions &options);

public slots:
    void onUiSupportEmailClicked(const QString &strUrl);
    void onUiApply();
    void onUiOk();
    void onUiCancel();
    void onUiLanguageChanged(int index);
    void onUiViewLogFileClicked(const QString &strUrl);
    void onUiSelectInputWindowTextColor();
    void onUiSelectInputWindowBkgColor();
    void onUiSelectOutputWindowTextColor();
    void onUiSelectOutputWindowBkgColor();
    void onUiSetDefaultWindowsSettings();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadWidgetValues();
    void fillLanguageList();
    void readWidgetValues();
    void fillAboutTab();
    void setColorPreview(QGraphicsView *view, const QColor &color);
    bool getSelectedLocaleId(int index, uint32_t &lcid);
    // A colour from the colour dialog; false when the user cancelled it.
    bool pickColor(QColor &color, const QString &title, QGraphicsView *preview);

    Ui::COptionsDialog *ui;
    kestrow::sync::internal::SafeData<kestrow::sync::Locker, bool> firstShow;
    thisapp::IHashAlgProvider *algorithmProvider = nullptr;
    thisapp::IAppOptionsChanged *optionsChangedHandler = nullptr;
    ITranslationListProvider *translationListProvider = nullptr;
    ILocaleCallback *localeCallback = nullptr;

    uint32_t localeId = 1033;
    thisapp::SHashAlgId defaultAlgorithm = thisapp::DefaultHashAlgorithm;
    bool useDefaultAlgorithmAtStarting = true;
    bool hideSha3Old = false;
    bool clearResultIfInputTextChanged = true;
    int whatCopyToClipboard = 1;
    int logLevel = 0;
    bool useLogFile = false;
    QColor inputWindowBkgColor;
    QColor inputWindowTextColor;
    QString inputWindowFontName;
    int inputWindowFontSize = 0;
    bool inputWindowFontBold = false;
    QColor outputWindowBkgColor;
    QColor outputWindowTextColor;
    QString outputWindowFontName;
    int outputWindowFontSize = 0;
    bool outputWindowFontBold = false;
    QString logFilePath;
    QListWidget *algorithmList = nullptr;
};
