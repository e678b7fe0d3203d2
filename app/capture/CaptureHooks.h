#pragma once

#include "app/capture/CapturePorts.h"
#include "platform/DataFolder.h"
#include "recognition/RecognitionHooks.h"

#include <optional>

namespace kolvara {

// Writes "LastAddress.txt" (UTF-8, CR LF between lines); throws
// FileWriteError on failure.
void writeLastAddress(const DataFolder& dataFolder, const QString& text);

// Connects a recognition run to the data folder, the windows and the
// database.
class CaptureHooks : public RecognitionHooks {
public:
    CaptureHooks(DataFolder dataFolder, CaptureView* view, AddressSink& sink)
        : m_dataFolder(std::move(dataFolder)), m_view(view), m_sink(sink) {}

    // writeLastAddress()
    void saveLastAddress(const LineList& lines) override;
    void setStatusText(const QString& text) override;
    QString askInfo() override;
    void storeAddress(TAdresse& adresse) override;

    // The record number of the stored row, once one was stored.
    std::optional<int> storedRecordNumber() const { return m_recordNumber; }
    // The rate text when storing counted the capture already (see
    // AddressSink::takeCountedRate).
    std::optional<QString> countedRate() const { return m_countedRate; }

private:
    DataFolder m_dataFolder;
    CaptureView* m_view;  // none on the command line: no status, no prompt
    AddressSink& m_sink;
    std::optional<int> m_recordNumber;
    std::optional<QString> m_countedRate;
};

}  // namespace kolvara
