#include "gui/AllRowsWait.h"

#include "gui/UserMessages.h"
#include "store/AddressTable.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace kolvara {

namespace {

// The window shows only when the wait is long enough to notice.
constexpr int kShowAfterMs = 400;
constexpr qint64 kRefreshMs = 100;

QString waitText(int rowsKnown)
{
    return QStringLiteral("Die Datensätze werden noch gelesen …\n%L1 bisher").arg(rowsKnown);
}

}  // namespace

bool waitForAllRows(QWidget* parent, AddressTable& table)
{
    if (!table.isOpen())
        return false;
    if (!table.isLearning())
        return true;
    QProgressDialog progress(waitText(table.rowsLearnt()), QString(), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("Bitte warten"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(kShowAfterMs);
    progress.setValue(0);
    QElapsedTimer refreshed;
    refreshed.start();
    try {
        table.learnAllRows([&] {
            if (refreshed.elapsed() < kRefreshMs)
                return;
            progress.setLabelText(waitText(table.rowsLearnt()));
            QCoreApplication::processEvents();
            refreshed.restart();
        });
    } catch (const StoreError& error) {
        progress.close();
        showUserMessage(parent, MessageKind::Error, error.message());
        return false;
    }
    return table.isOpen() && !table.isLearning();
}

}  // namespace kolvara
