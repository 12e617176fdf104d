/*
 * Backs the options dialog. The setters fill a record of values, and showEvent runs
 * loadWidgetValues once to fill the lists and show each value, then stores what the widgets read
 * back as shown. Apply reads the widgets into values, passes them with shown to the handler, and
 * moves shown forward. OK only reads the widgets back for the getters. Cancel reads nothing, and
 * when the selected language differs from the stored one it sends the stored language to the
 * locale callback. Free helpers pick combo items by text or data, check locale ids against the
 * locale table and turn the log path into a folder URL.
 */
#include "app/dialogs/optionsdialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGraphicsView>
#include <QHeaderView>
#include <QListWidget>
#include <QShowEvent>
#include <QTableWidget>

#include "app/appsettings.h"
#include "app/dialogs/aboutdialog.h"
#include "app/dialogs/ui_optionsdialog.h"
#include "app/windowstyle.h"
#include "foundation/i18n/locale.h"
#include "foundation/logger/logger.h"

namespace {

// True only when a table row has exactly this lcid. The INT32_MAX test comes first because the
// lookup takes an int, which a larger value would not fit. The row's own lcid is compared as well,
// not just the lookup's result.
bool isLocaleTableLcid(uint32_t lcid)
{
    kestrow::i18n::internal::Locale<char> row;
    return lcid <= static_cast<uint32_t>(INT32_MAX)
        && kestrow::i18n::findLocaleById(row, static_cast<int>(lcid)) && row.lcid == static_cast<int>(lcid);
}

// The widgets that show one text window's look.
struct SLookWidgets
{
    // The two colour views only preview colours; the colours themselves live in the options record
    // and change through the pick buttons.
    QGraphicsView *textColor;
    QGraphicsView *backgroundColor;
    QFontComboBox *font;
    QComboBox *fontSize;
    QCheckBox *fontBold;
};

// Mapping each text window onto its widgets lets showLook and readLook serve the input and output
// windows alike.
SLookWidgets inputLookWidgets(const Ui::COptionsDialog *ui)
{
    return {ui->gviewInWndTextColor, ui->gviewInWndBkgColor, ui->fontComboBoxInWnd, ui->comboBoxInWndFontSize,
        ui->checkBoxInWndFontBold};
}

SLookWidgets outputLookWidgets(const Ui::COptionsDialog *ui)
{
    return {ui->gviewOutWndTextColor, ui->gviewOutWndBkgColor, ui->fontComboBoxOutWnd,
        ui->comboBoxOutWndFontSize, ui->checkBoxOutWndFontBold};
}

// A null view is skipped; color.name() gives the "#rrggbb" form the style sheet takes.
void setColorPreview(QGraphicsView *view, const QColor &color)
{
    if (view != nullptr)
        view->setStyleSheet(
            QStringLiteral("QGraphicsView {background-color: ") + color.name() + QStringLiteral(";}"));
}

// A font name that is empty or not listed, or a size of 0 or one missing from FontSizeTable,
// leaves that combo on its current item.
void showLook(const SLookWidgets &widgets, const thisapp::STextWindowLook &look)
{
    setColorPreview(widgets.backgroundColor, look.backgroundColor);
    setColorPreview(widgets.textColor, look.textColor);
    selectComboItemByText(widgets.font, look.fontFamily);
    selectComboItemByData(widgets.fontSize, look.fontSize);
    widgets.fontBold->setChecked(look.fontBold);
}

// The colours stay look's: the previews only show them.
thisapp::STextWindowLook readLook(const SLookWidgets &widgets, thisapp::STextWindowLook look)
{
    look.fontFamily = widgets.font->currentFont().family();
    // A size combo with no current item reads as 0, the same value selectComboItemByData ignores.
    look.fontSize = widgets.fontSize->currentIndex() >= 0 ? widgets.fontSize->currentData().toInt() : 0;
    look.fontBold = widgets.fontBold->isChecked();
    return look;
}

// The LCID an item holds, when it holds one of the locale table.
bool itemLocaleId(QComboBox *box, int index, uint32_t &lcid)
{
    // An index of -1 (no current item) or past the end, an item without data, or data outside the
    // locale table all return false and leave lcid as it was.
    if (index < 0 || index >= box->count())
        return false;
    const QVariant data = box->itemData(index);
    if (!data.isValid())
        return false;
    const uint32_t value = data.toUInt();
    if (!isLocaleTableLcid(value))
        return false;
    lcid = checkLocaleId(value);
    return true;
}

} // namespace

uint32_t checkLocaleId(uint32_t lcid)
{
    // Example: an id with no table row, or any id above INT32_MAX, becomes DefaultLocaleId.
    return isLocaleTableLcid(lcid) ? lcid : thisapp::DefaultLocaleId;
}

QUrl makeLogFolderUrl(const QString &logFilePath)
{
    if (logFilePath.isEmpty())
        return QUrl();
    // absolutePath is the folder part, resolved against the current directory for a relative path;
    // for example "/var/log/app/app.log" gives the folder "/var/log/app".
    const QString folder = QFileInfo(logFilePath).absolutePath();
    if (!QDir(folder).exists())
        return QUrl();
    return QUrl::fromLocalFile(folder);
}

void selectComboItemByText(QComboBox *box, const QString &text)
{
    if (box == nullptr || text.isEmpty() || box->count() == 0)
        return;
    // The loop stops at the first match, so among items with the same text the earliest one wins.
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

void selectComboItemByData(QComboBox *box, int value)
{
    // A size of 0 or less returns before the loop, so no item with such data can be selected.
    if (box == nullptr || value <= 0 || box->count() == 0)
        return;
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i, Qt::UserRole);
        bool converted = false;
        // The match needs both a successful int conversion and an equal value; the first matching
        // item wins.
        if (data.isValid() && data.toInt(&converted) == value && converted) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

COptionsDialog::COptionsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::COptionsDialog)
{
    // This is set before anything can show the dialog, so the first showEvent sees true.
    firstShow.value = true;
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Until the setters hand over real looks, both windows start from a plain look built from the
    // dialog's own font.
    const thisapp::STextWindowLook plain = thisapp::makePlainTextWindowLook(font(), 0, false);
    values.setInputWindowLook(plain);
    values.setOutputWindowLook(plain);

    // The combo box shows the list widget as its popup, so the items keep
    // their key data exactly as the list helpers store it.
    algorithmList = new QListWidget(this);
    ui->comboBoxDefaultAlg->setModel(algorithmList->model());
    ui->comboBoxDefaultAlg->setView(algorithmList);

    // A fixed, read-only shortcut table that selects whole rows and hides its headers. Its three
    // rows must match the keys and descriptions arrays and the loop bound below.
    QTableWidget *table = ui->tableWidgetShortcutKeys;
    table->setColumnCount(2);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Shortcut key")));
    table->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Description")));
    table->setColumnWidth(0, 150);
    table->setColumnWidth(1, 400);
    table->setRowCount(3);
    table->verticalHeader()->setDefaultSectionSize(25);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSortingEnabled(false);
    table->horizontalHeader()->setVisible(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setHighlightSections(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setFrameShadow(QFrame::Plain);
    table->setShowGrid(true);
    const QString keys[] = {QStringLiteral("F5"), QStringLiteral("F8"), QStringLiteral("Ctrl+F8 (Cmd+F8)")};
    // These descriptions are translated once, here, in the language installed when the dialog is
    // built.
    const QString descriptions[]
        = {tr("Start calculation"), tr("Stop calculation"), tr("Clear entered data")};
    for (int row = 0; row < 3; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(keys[row]));
        table->setItem(row, 1, new QTableWidgetItem(descriptions[row]));
    }

    // Each item stores the numeric level as its data; loadWidgetValues and widgetValues match and
    // read levels through that data, not through the visible name.
    for (const auto &level : kestrow::logger::LogLevelTable)
        ui->comboBoxLogLevel->addItem(QString::fromUtf8(level.longName), level.level);

    // Each size is both the item text and its data, which selectComboItemByData matches against.
    for (int size : thisapp::FontSizeTable) {
        ui->comboBoxInWndFontSize->addItem(QString::number(size), size);
        ui->comboBoxOutWndFontSize->addItem(QString::number(size), size);
    }

    connect(ui->buttonApply, &QPushButton::clicked, this, &COptionsDialog::onUiApply);
    connect(ui->buttonOk, &QPushButton::clicked, this, &COptionsDialog::onUiOk);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &COptionsDialog::onUiCancel);
    // onUiLanguageChanged does nothing, so changing the selection alone switches no language.
    connect(ui->comboBoxLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &COptionsDialog::onUiLanguageChanged);
    connect(ui->labelEmailUrl, &QLabel::linkActivated, this, &COptionsDialog::onUiSupportEmailClicked);
    connect(ui->labelViewLogFile, &QLabel::linkActivated, this, &COptionsDialog::onUiViewLogFileClicked);
    connect(ui->buttonInWndTextColor, &QPushButton::clicked, this,
        &COptionsDialog::onUiSelectInputWindowTextColor);
    connect(
        ui->buttonInWndBkgColor, &QPushButton::clicked, this, &COptionsDialog::onUiSelectInputWindowBkgColor);
    connect(ui->buttonOutWndTextColor, &QPushButton::clicked, this,
        &COptionsDialog::onUiSelectOutputWindowTextColor);
    connect(ui->buttonOutWndBkgColor, &QPushButton::clicked, this,
        &COptionsDialog::onUiSelectOutputWindowBkgColor);
    connect(ui->buttonDefaultWinSettings, &QPushButton::clicked, this,
        &COptionsDialog::onUiSetDefaultWindowsSettings);
}

COptionsDialog::~COptionsDialog()
{
    delete ui;
}

void COptionsDialog::showEvent(QShowEvent *)
{
    // Widgets are filled only on the first show; values set through the setters after that are not
    // shown again.
    const bool first = firstShow.exchange(false);
    if (first)
        loadWidgetValues();
}

void COptionsDialog::loadWidgetValues()
{
    // Colour buttons take the preview height plus 2; for example, a 20-pixel preview gives 48 by
    // 22 buttons.
    const int colorButtonHeight = ui->gviewInWndBkgColor->height() + 2;
    for (QPushButton *button : {ui->buttonInWndBkgColor, ui->buttonInWndTextColor, ui->buttonOutWndBkgColor,
             ui->buttonOutWndTextColor})
        button->setFixedSize(48, colorButtonHeight);

    fillAboutTab();
    // The algorithm list must be filled before selectComboAlgorithm can find
    // values.defaultAlgorithm in it.
    thisapp::fillAlgorithmList(algorithmProvider, algorithmList, true);

    ui->checkBoxClearResultIfInputTextChanged->setChecked(values.clearResultIfInputTextChanged);
    thisapp::selectComboAlgorithm(ui->comboBoxDefaultAlg, values.defaultAlgorithm);
    ui->checkBoxSetDefaultAlg->setChecked(values.useDefaultAlgorithmAtStarting);
    ui->checkBoxHideSha3Old->setChecked(values.hideSha3Old);

    using thisapp::EClipboardCopy;
    const auto copy = static_cast<EClipboardCopy>(values.whatCopyToClipboard);
    // NothingZero and Nothing both check the Nothing button; any other value checks no button, and
    // widgetValues then reads it back as Nothing.
    if (copy == EClipboardCopy::NothingZero || copy == EClipboardCopy::Nothing)
        ui->radioButtonAutocopyNothing->setChecked(true);
    else if (copy == EClipboardCopy::Hex)
        ui->radioButtonAutocopyHex->setChecked(true);
    else if (copy == EClipboardCopy::Base64)
        ui->radioButtonAutocopyBase64->setChecked(true);

    // A level with no matching item leaves the combo's current item as it is.
    for (int i = 0; i < ui->comboBoxLogLevel->count(); ++i) {
        const QVariant data = ui->comboBoxLogLevel->itemData(i);
        if (data.isValid() && data.toInt() == values.logLevel) {
            ui->comboBoxLogLevel->setCurrentIndex(i);
            break;
        }
    }

    ui->checkBoxUseLogFile->setChecked(values.useLogFile);
    ui->lineEditLogFile->setText(logFilePath);

    if (ui->tableWidgetShortcutKeys->rowCount() > 1)
        ui->tableWidgetShortcutKeys->selectRow(1);

    // The language list must be filled before shown is taken, or the empty combo would read back
    // as DefaultLocaleId.
    fillLanguageList();

    showLook(inputLookWidgets(ui), values.inputWindowLook());
    showLook(outputLookWidgets(ui), values.outputWindowLook());

    // The "#" target is not used: onUiViewLogFileClicked ignores the link and opens the log
    // folder.
    ui->labelViewLogFile->setText(makeLinkHtml(tr("View log file"), QStringLiteral("#")));
    ui->buttonCancel->setFocus(Qt::OtherFocusReason);
    // What a value read back the same way is compared with: a value the
    // widgets cannot show as given (no radio button for it, a size not in
    // the list) counts as unchanged until the user changes it.
    shown = widgetValues();
}

void COptionsDialog::fillLanguageList()
{
    QComboBox *box = ui->comboBoxLanguage;
    box->clear();
    // findData keeps each LCID once, so two translation entries for the same locale, or English
    // listed both by an entry and by the block below, give one item.
    const auto addLocale = [box](const kestrow::i18n::internal::Locale<char> &row) {
        const auto lcid = static_cast<uint32_t>(row.lcid);
        if (box->findData(lcid) < 0)
            box->addItem(QString::fromStdString(row.displayName), lcid);
    };
    // Without a provider no entries are read, and the list holds English at most.
    const int count = translationListProvider != nullptr ? translationListProvider->getTranslationCount() : 0;
    for (int i = 0; i < count; ++i) {
        kestrow::i18n::internal::Translation<char> entry;
        kestrow::i18n::internal::Locale<char> row;
        // An entry that cannot be read, or whose language and country have no row in the locale
        // table, is skipped.
        if (translationListProvider->getTranslation(entry, i)
            && kestrow::i18n::findLocaleByCode(row, entry.language, entry.country))
            addLocale(row);
    }
    // English needs no file: a list file that is missing or unreadable must
    // not take the way back to it away.
    kestrow::i18n::internal::Locale<char> english;
    if (kestrow::i18n::findLocaleById(english, static_cast<int>(thisapp::DefaultLocaleId)))
        addLocale(english);
    // Without an item for the given language the program shows English, so
    // English is what the list shows too: OK must not switch to whatever
    // language happens to be listed first.
    for (uint32_t wanted : {values.localeId, thisapp::DefaultLocaleId}) {
        const int index = box->findData(wanted);
        if (index >= 0) {
            box->setCurrentIndex(index);
            return;
        }
    }
}

void COptionsDialog::readWidgetValues()
{
    values = widgetValues();
}

thisapp::SAppOptions COptionsDialog::widgetValues() const
{
    // This starts from a copy of values, so the colours, which no widget holds, carry over
    // unchanged.
    thisapp::SAppOptions values = this->values;
    // A language combo that is empty or has no valid current item reads back as DefaultLocaleId.
    values.localeId = thisapp::DefaultLocaleId;
    uint32_t lcid = 0;
    if (ui->comboBoxLanguage->count() > 0
        && itemLocaleId(ui->comboBoxLanguage, ui->comboBoxLanguage->currentIndex(), lcid))
        values.localeId = lcid;

    values.defaultAlgorithm = thisapp::getCurrentComboAlgorithmId(ui->comboBoxDefaultAlg);
    values.useDefaultAlgorithmAtStarting = ui->checkBoxSetDefaultAlg->isChecked();
    values.hideSha3Old = ui->checkBoxHideSha3Old->isChecked();
    values.clearResultIfInputTextChanged = ui->checkBoxClearResultIfInputTextChanged->isChecked();

    using thisapp::EClipboardCopy;
    // With neither the Hex nor the Base64 button checked, the value is Nothing, so a stored
    // NothingZero reads back as Nothing.
    if (ui->radioButtonAutocopyHex->isChecked())
        values.whatCopyToClipboard = static_cast<int>(EClipboardCopy::Hex);
    else if (ui->radioButtonAutocopyBase64->isChecked())
        values.whatCopyToClipboard = static_cast<int>(EClipboardCopy::Base64);
    else
        values.whatCopyToClipboard = static_cast<int>(EClipboardCopy::Nothing);

    // A missing level, or one that isValidLogLevel rejects, reads back as 0.
    values.logLevel = 0;
    const int levelIndex = ui->comboBoxLogLevel->currentIndex();
    if (ui->comboBoxLogLevel->count() > 0 && levelIndex >= 0) {
        const QVariant data = ui->comboBoxLogLevel->itemData(levelIndex);
        if (data.isValid() && kestrow::logger::isValidLogLevel(data.toInt()))
            values.logLevel = data.toInt();
    }

    values.useLogFile = ui->checkBoxUseLogFile->isChecked();

    // readLook takes the current look so that its colours pass through untouched.
    values.setInputWindowLook(readLook(inputLookWidgets(ui), values.inputWindowLook()));
    values.setOutputWindowLook(readLook(outputLookWidgets(ui), values.outputWindowLook()));
    return values;
}

void COptionsDialog::fillOptions(thisapp::SAppOptions &options)
{
    // After this call, values and options both hold the widgets' state.
    readWidgetValues();
    options = values;
}

void COptionsDialog::fillAboutTab()
{
    // The captions are translated in this dialog's tr context; running this after retranslateUi
    // gives them in the language now installed.
    fillAboutLabels(aboutLabelsOf(ui), {tr("%1 home page:"), tr("Support email:"), tr("Donate to the %1:")});
}

bool COptionsDialog::getSelectedLocaleId(int index, uint32_t &lcid)
{
    return itemLocaleId(ui->comboBoxLanguage, index, lcid);
}

bool COptionsDialog::pickColor(QColor &color, const QString &title, QGraphicsView *preview)
{
    // Qt's own colour dialog is used rather than the platform's, and it starts at the current
    // colour. An invalid result means the user cancelled, and then neither the colour nor the
    // preview changes.
    const QColor picked = QColorDialog::getColor(color, this, title, QColorDialog::DontUseNativeDialog);
    if (!picked.isValid())
        return false;
    color = picked;
    setColorPreview(preview, color);
    return true;
}

void COptionsDialog::onUiSupportEmailClicked(const QString &)
{
    // The link's own URL is ignored; the mail link is rebuilt with the application name as its
    // subject.
    QDesktopServices::openUrl(makeSupportMailUrl(QCoreApplication::applicationName()));
}

void COptionsDialog::onUiApply()
{
    // Without a handler, Apply does nothing, and the widgets are not even read.
    if (optionsChangedHandler == nullptr)
        return;
    thisapp::SAppOptions options;
    fillOptions(options);
    // The handler gets the new options together with those last shown or applied; shown then moves
    // forward, so the next Apply compares against this one.
    optionsChangedHandler->onAppOptionsChanged(options, shown);
    shown = options;
    // retranslateUi sets the form's texts again in the language now installed, and fillAboutTab
    // runs after it so the About labels are filled last.
    ui->retranslateUi(this);
    fillAboutTab();
}

void COptionsDialog::onUiOk()
{
    // OK calls no handler; values now hold the widgets' state for the getters.
    readWidgetValues();
    accept();
}

void COptionsDialog::onUiCancel()
{
    uint32_t selected = 0;
    // Only when the selected language differs from values.localeId and a callback is set does the
    // stored language go to the callback. values.localeId is the language handed in or last
    // applied.
    if (getSelectedLocaleId(ui->comboBoxLanguage->currentIndex(), selected) && selected != values.localeId
        && localeCallback != nullptr) {
        kestrow::i18n::internal::Locale<char> row;
        if (kestrow::i18n::findLocaleById(row, static_cast<int>(values.localeId)))
            localeCallback->onLocaleChanged(row.languageCode, row.countryCode, 0);
    }
    // close() ends the dialog without reading the widgets, so values keep what they held.
    close();
}

void COptionsDialog::onUiLanguageChanged(int)
{
    // A language chosen in the list takes effect only through Apply or OK.
}

void COptionsDialog::onUiViewLogFileClicked(const QString &)
{
    const QUrl url = makeLogFolderUrl(logFilePath);
    // An empty URL, from no path or a missing folder, opens nothing.
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

void COptionsDialog::onUiSelectInputWindowTextColor()
{
    // Each colour slot writes straight into values and updates its preview; widgetValues carries
    // these colours through because no widget holds them.
    pickColor(values.inputWindowTextColor, QStringLiteral("Text color"), ui->gviewInWndTextColor);
}

void COptionsDialog::onUiSelectInputWindowBkgColor()
{
    pickColor(values.inputWindowBkgColor, QStringLiteral("Background color"), ui->gviewInWndBkgColor);
}

void COptionsDialog::onUiSelectOutputWindowTextColor()
{
    pickColor(values.outputWindowTextColor, QStringLiteral("Text color"), ui->gviewOutWndTextColor);
}

void COptionsDialog::onUiSelectOutputWindowBkgColor()
{
    pickColor(values.outputWindowBkgColor, QStringLiteral("Background color"), ui->gviewOutWndBkgColor);
}

void COptionsDialog::onUiSetDefaultWindowsSettings()
{
    const QFont dialogFont = font();
    // The input look takes the dialog font with that font's own weight, while the output look is
    // always bold; both previews and font widgets are refreshed at once.
    values.setInputWindowLook(
        thisapp::makePlainTextWindowLook(dialogFont, 0, thisapp::isBoldFont(dialogFont)));
    values.setOutputWindowLook(thisapp::makePlainTextWindowLook(dialogFont, 1, true));
    showLook(inputLookWidgets(ui), values.inputWindowLook());
    showLook(outputLookWidgets(ui), values.outputWindowLook());
}
