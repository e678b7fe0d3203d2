#pragma once

#include "settings/TGrundeinstellungen.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace kolvara::bench {

// The fields a labelled capture names, in record order.
const QStringList& scoredFields();

struct LabelledCapture {
    int id = 0;
    QString layout;
    bool address = false;
    QString text;
    std::map<QString, QString> fields;  // true values of scoredFields(); empty for non-addresses
};

// Keyword recognition as a user sets it up for labelled forms: the keywords
// "Firma:" .. "Internet:" and a threshold of 85 %.
void setFormKeywords(TGrundeinstellungen& settings);

// Reads a corpus of one JSON object a line; empty with a reason on failure.
std::vector<LabelledCapture> readCorpus(const QString& path, QString* error);

// Whether a recognised value counts as the true one: blanks, letter case of
// e-mail and web addresses, the scheme of a web address, the writing of a
// telephone number and a missing "D" for a German postcode do not count.
bool sameValue(const QString& field, const QString& truth, const QString& got, const QString& truePostcode);

struct LayoutScore {
    int cases = 0;
    int accepted = 0;
    int fullyCorrect = 0;
    std::map<QString, int> fieldCorrect;
};

struct CorpusScore {
    std::map<QString, LayoutScore> addresses;     // by layout
    std::map<QString, LayoutScore> nonAddresses;  // by layout
    QString table() const;
};

// Runs the mode dispatch with the given settings on every capture (of one
// layout, when named) and counts the results. With show > 0 the first wrong
// results are printed to standard error.
CorpusScore scoreCorpus(const std::vector<LabelledCapture>& corpus, const TGrundeinstellungen& settings,
                        const QString& onlyLayout, int show);

}  // namespace kolvara::bench
