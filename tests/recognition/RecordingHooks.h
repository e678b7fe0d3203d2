/*
 * Replaces the hooks a recognition run calls with recorders, so tests can check what was saved,
 * shown, asked and stored. It also lets a test preset the answer to the info question. stored
 * keeps a copy of the record at each call, so later changes to the run's record do not show in it.
 */
#pragma once

#include "recognition/RecognitionHooks.h"

#include <QStringList>

#include <vector>

// Records what a recognition run asked of the world around it.
class RecordingHooks : public kolvara::RecognitionHooks {
public:
    QStringList savedLastAddress;
    int saveCount = 0;
    QStringList statusTexts;
    int infoQuestions = 0;
    // Returned unchanged by askInfo; the tests use an empty answer as a cancelled prompt.
    QString infoAnswer;
    std::vector<kolvara::TAdresse> stored;

    void saveLastAddress(const kolvara::LineList& lines) override
    {
        savedLastAddress = lines.lines();
        ++saveCount;
    }
    void setStatusText(const QString& text) override { statusTexts.append(text); }
    QString askInfo() override
    {
        ++infoQuestions;
        return infoAnswer;
    }
    void storeAddress(kolvara::TAdresse& adresse) override { stored.push_back(adresse); }
};
