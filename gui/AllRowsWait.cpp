#include "gui/AllRowsWait.h"

#include "gui/UserMessages.h"
#include "store/AddressTable.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <algorithm>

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
    QProgressDialog progress(waitText(table.rowsLearnt()), QStringLiteral("Abbrechen"), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("Bitte warten"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setMinimumDuration(kShowAfterMs);
    // A bar against the rows there will be once they are counted (until
    // then it only shows that work goes on).
    const auto show = [&] {
        const int learnt = table.rowsLearnt();
        const int expected = table.expectedRowCount();
        if (expected > 0) {
            progress.setMaximum(expected);
            progress.setValue(std::min(learnt, expected));
        } else {
            progress.setValue(0);
        }
        progress.setLabelText(waitText(learnt));
    };
    show();
    QElapsedTimer refreshed;
    refreshed.start();
    bool learnt = false;
    try {
        learnt = table.learnAllRowsUnlessStopped([&] {
            if (refreshed.elapsed() >= kRefreshMs) {
                show();
                QCoreApplication::processEvents();
                refreshed.restart();
            }
            // Cancelled: the wait ends, the learning goes on in the
            // background.
            return !progress.wasCanceled();
        });
    } catch (const StoreError& error) {
        progress.close();
        showUserMessage(parent, MessageKind::Error, error.message());
        return false;
    }
    return learnt && table.isOpen();
}

}  // namespace kolvara
