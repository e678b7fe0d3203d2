#include "export/WorkbookWriter.h"

#include "store/AddressColumns.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <locale.h>
#include <memory>

namespace kolvara {

namespace {

// A cell holds at most this many characters.
constexpr qsizetype kMaxCellCharacters = 32767;

struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};
using WorkbookHandle = std::unique_ptr<lxw_workbook, WorkbookCloser>;

// The library prints the workbook's numbers (page margins, widths) with
// printf, which follows the C library's numeric locale: under a German
// desktop's that writes "0,7" and readers refuse the file. The calling
// thread writes with the "C" locale while the workbook is made; the rest of
// the process keeps its own.
class CNumericLocaleScope {
public:
    CNumericLocaleScope()
    {
        const locale_t base = duplocale(LC_GLOBAL_LOCALE);
        if (!base)
            return;
        m_c = newlocale(LC_NUMERIC_MASK, "C", base);
        if (!m_c) {
            freelocale(base);
            return;
        }
        m_before = uselocale(m_c);
    }
    ~CNumericLocaleScope()
    {
        if (!m_c)
            return;
        uselocale(m_before);
        freelocale(m_c);
    }
    CNumericLocaleScope(const CNumericLocaleScope&) = delete;
    CNumericLocaleScope& operator=(const CNumericLocaleScope&) = delete;

private:
    locale_t m_c = nullptr;
    locale_t m_before = nullptr;
};

[[noreturn]] void throwLibraryError(lxw_error error)
{
    throw ExportError(QStringLiteral("Die Arbeitsmappe konnte im temporären Ordner nicht geschrieben werden "
                                     "(Meldung der Bibliothek: \u201E%1\u201C).")
                          .arg(QString::fromUtf8(lxw_strerror(error))));
}

// Text past what a cell holds would make the whole cell go missing; the
// cell gets as much as it can hold.
QByteArray cellText(QByteArrayView utf8)
{
    if (utf8.size() <= kMaxCellCharacters)
        return utf8.toByteArray();
    QString text = QString::fromUtf8(utf8);
    if (text.size() > kMaxCellCharacters)
        text.truncate(kMaxCellCharacters - (text.at(kMaxCellCharacters - 1).isHighSurrogate() ? 1 : 0));
    return text.toUtf8();
}

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return;
    const QByteArray text = cellText(utf8);
    const lxw_error error = worksheet_write_string(sheet, row, column, text.constData(), nullptr);
    if (error != LXW_NO_ERROR)
        throwLibraryError(error);
}

void writeRow(lxw_worksheet* sheet, lxw_row_t sheetRow, const AddressRow& row, const QList<int>& columns)
{
    for (qsizetype k = 0; k < columns.size(); ++k) {
        const int column = columns[k];
        if (row.isNull(column))
            continue;
        const lxw_col_t sheetColumn = static_cast<lxw_col_t>(k);
        if (isTextColumn(column))
            writeCell(sheet, sheetRow, sheetColumn, row.utf8(column));
        else
            writeCell(sheet, sheetRow, sheetColumn, row.text(column).toUtf8());
    }
}

void copyInto(const QString& path, QIODevice& device)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExportError(QStringLiteral("Die Arbeitsmappe konnte nicht gelesen werden: %1").arg(file.errorString()));
    DeviceOutput out(device);
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 16);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            throw ExportError(QStringLiteral("Die Arbeitsmappe konnte nicht gelesen werden: %1").arg(file.errorString()));
        out.append(piece);
    }
    out.flush();
}

}  // namespace

qint64 writeWorkbook(QIODevice& device, const RowSource& rows, const QList<int>& columns,
                     const ExportProgress& progress)
{
    if (rows.rowCount() + 1 > LXW_ROW_MAX)
        throw ExportError(QStringLiteral("Ein Arbeitsblatt fasst höchstens %1 Zeilen.").arg(LXW_ROW_MAX));
    // The library writes to a named file only; the device gets a copy.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw ExportError(QStringLiteral("Kein temporärer Ordner für die Arbeitsmappe: %1").arg(folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("export.xlsx"));
    const QByteArray encodedPath = QFile::encodeName(path);
    QByteArray tmpdir = QFile::encodeName(folder.path());
    const CNumericLocaleScope numbersWithDecimalPoints;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir.data();

    WorkbookHandle workbook(workbook_new_opt(encodedPath.constData(), &options));
    if (!workbook)
        throw ExportError(QStringLiteral("Die Arbeitsmappe konnte nicht angelegt werden."));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), kWorksheetName);
    for (qsizetype k = 0; k < columns.size(); ++k)
        writeCell(sheet, 0, static_cast<lxw_col_t>(k), columnInfo(columns[k]).name);
    lxw_row_t sheetRow = 0;
    const qint64 written = walkRows(rows, progress, [&](const AddressRow& row) {
        writeRow(sheet, ++sheetRow, row, columns);
    });
    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR)
        throwLibraryError(closed);
    copyInto(path, device);
    return written;
}

}  // namespace kolvara
