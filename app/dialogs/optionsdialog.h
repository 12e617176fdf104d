#pragma once
// The options dialog: shows the options it is given, hands them to the main
// window on Apply, and gives them back through its getters after OK. It
// never touches the settings itself.

#include <QColor>
#include <QDialog>
#include <QString>
#include <QUrl>
#include <cstdint>

#include "app/algorithms.h"
#include "app/dialogs/appoptions.h"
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

    void setLocaleId(uint32_t value) { values.localeId = value; }
    uint32_t getLocaleId() const { return values.localeId; }
    void setDefaultAlgorithm(const thisapp::SHashAlgId &value) { values.defaultAlgorithm = value; }
    thisapp::SHashAlgId getDefaultAlgorithm() const { return values.defaultAlgorithm; }
    void setUseDefaultAlgorithmAtStarting(bool value) { values.useDefaultAlgorithmAtStarting = value; }
    bool getUseDefaultAlgorithmAtStarting() const { return values.useDefaultAlgorithmAtStarting; }
    void setHideSha3Old(bool value) { values.hideSha3Old = value; }
    bool getHideSha3Old() const { return values.hideSha3Old; }
    void setClearResultIfInputTextChanged(bool value) { values.clearResultIfInputTextChanged = value; }
    bool getClearResultIfInputTextChanged() const { return values.clearResultIfInputTextChanged; }
    void setWhatCopyToClipboard(int value) { values.whatCopyToClipboard = value; }
    int getWhatCopyToClipboard() const { return values.whatCopyToClipboard; }
    void setLogLevel(int value) { values.logLevel = value; }
    int getLogLevel() const { return values.logLevel; }
    void setUseLogFile(bool value) { values.useLogFile = value; }
    bool getUseLogFile() const { return values.useLogFile; }
    void setInputWindowBkgColor(const QColor &value) { values.inputWindowBkgColor = value; }
    QColor getInputWindowBkgColor() const { return values.inputWindowBkgColor; }
    void setInputWindowTextColor(const QColor &value) { values.inputWindowTextColor = value; }
    QColor getInputWindowTextColor() const { return values.inputWindowTextColor; }
    void setInputWindowFontName(const QString &value) { values.inputWindowFontName = value; }
    QString getInputWindowFontName() const { return values.inputWindowFontName; }
    void setInputWindowFontSize(int value) { values.inputWindowFontSize = value; }
    int getInputWindowFontSize() const { return values.inputWindowFontSize; }
    void setInputWindowFontBold(bool value) { values.inputWindowFontBold = value; }
    bool getInputWindowFontBold() const { return values.inputWindowFontBold; }
    void setOutputWindowBkgColor(const QColor &value) { values.outputWindowBkgColor = value; }
    QColor getOutputWindowBkgColor() const { return values.outputWindowBkgColor; }
    void setOutputWindowTextColor(const QColor &value) { values.outputWindowTextColor = value; }
    QColor getOutputWindowTextColor() const { return values.outputWindowTextColor; }
    void setOutputWindowFontName(const QString &value) { values.outputWindowFontName = value; }
    QString getOutputWindowFontName() const { return values.outputWindowFontName; }
    void setOutputWindowFontSize(int value) { values.outputWindowFontSize = value; }
    int getOutputWindowFontSize() const { return values.outputWindowFontSize; }
    void setOutputWindowFontBold(bool value) { values.outputWindowFontBold = value; }
    bool getOutputWindowFontBold() const { return values.outputWindowFontBold; }
    void setInputWindowLook(const thisapp::STextWindowLook &look) { values.setInputWindowLook(look); }
    thisapp::STextWindowLook getInputWindowLook() const { return values.inputWindowLook(); }
    void setOutputWindowLook(const thisapp::STextWindowLook &look) { values.setOutputWindowLook(look); }
    thisapp::STextWindowLook getOutputWindowLook() const { return values.outputWindowLook(); }
    void setLogFilePath(const QString &value) { logFilePath = value; }

    // Reads the widgets back, then copies every value into options.
    void fillOptions(thisapp::SAppOptions &options);
    // The values as the widgets showed them on the first show, or as the
    // last Apply handed them over: what OK and Apply compare with.
    const thisapp::SAppOptions &getShownOptions() const { return shown; }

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
    // The values with the widgets' state in place of what they show.
    thisapp::SAppOptions widgetValues() const;
    void fillAboutTab();
    bool getSelectedLocaleId(int index, uint32_t &lcid);
    // A colour from the colour dialog; false when the user cancelled it.
    bool pickColor(QColor &color, const QString &title, QGraphicsView *preview);

    Ui::COptionsDialog *ui;
    kestrow::sync::internal::SafeData<kestrow::sync::Locker, bool> firstShow;
    thisapp::IHashAlgProvider *algorithmProvider = nullptr;
    thisapp::IAppOptionsChanged *optionsChangedHandler = nullptr;
    ITranslationListProvider *translationListProvider = nullptr;
    ILocaleCallback *localeCallback = nullptr;

    // The values shown and read back; the same record the main window applies.
    thisapp::SAppOptions values;
    thisapp::SAppOptions shown;
    QString logFilePath;
    QListWidget *algorithmList = nullptr;
};
