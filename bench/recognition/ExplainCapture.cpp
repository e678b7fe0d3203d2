// Shows how extended recognition reads captures: every piece with its line,
// column, label hint and class, then the verdict and the record's fields.
// A tool for whoever tunes the recogniser on a corpus.
//
//   explain_capture CORPUS.jsonl ID...   (or a capture's text on standard input)

#include "bench/recognition/CorpusScore.h"
#include "recognition/LineList.h"
#include "recognition/extended/FieldAssignment.h"
#include "recognition/extended/Segmenter.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace kolvara;

namespace {

// Indexes the names by the enum's integer value, so the array must list the names in the enum's
// order from 0 up.
const char* kindName(extended::PieceClass k)
{
    static const char* names[] = {"Noise", "Heading", "PostcodeCity", "Postcode", "City",    "Street",
                                  "PostBox", "Phone", "Fax",          "Mobile",   "Email",   "Web",
                                  "Country", "Person", "Role",        "Company",  "Text"};
    return names[int(k)];
}

void explain(const QString& text)
{
    // The text is split into lines first, and the pieces are cut from those lines.
    const LineList lines(text);
    const extended::Pieces pieces = extended::splitIntoPieces(lines);
    // The N, C and X flags are printed only when set. The rest of each row is the piece's
    // line.column, its hint number, its class name and its text fields in brackets.
    for (const extended::Piece& p : pieces)
        std::printf("  %2d.%d hint%-2d %-12s %s%s%s [%s] value=[%s] city=[%s] land=[%s]\n", p.line, p.column,
                    int(p.hint), kindName(p.kind), p.nameLike ? "N" : "", p.continuation ? "C" : "",
                    p.executive ? "X" : "", qPrintable(p.text), qPrintable(p.value), qPrintable(p.city),
                    qPrintable(p.country));
    // A fresh record is filled by assignFields. The verdict is printed as its integer value,
    // followed by the fields it set.
    TAdresse a;
    const extended::Verdict v = extended::assignFields(pieces, a);
    std::printf("  verdict %d: F1[%s] F2[%s] F3[%s] AP[%s|%s|%s] S[%s] %s %s [%s] T[%s] F[%s] E[%s] W[%s]\n",
                int(v), qPrintable(a.Firmenbez1), qPrintable(a.FirmenBez2), qPrintable(a.FirmenBez3),
                qPrintable(a.Anrede_AP1), qPrintable(a.Titel_AP1), qPrintable(a.Ansprechpartner1),
                qPrintable(a.Strasse), qPrintable(a.plz), qPrintable(a.Ort), qPrintable(a.Land),
                qPrintable(a.Telefon), qPrintable(a.Fax), qPrintable(a.Email), qPrintable(a.Internet));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // With fewer than two arguments after the program name, the whole of standard input is read as
    // UTF-8 and explained. A corpus path given alone also leads here.
    if (args.size() < 3) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return 1;
        explain(QString::fromUtf8(in.readAll()));
        return 0;
    }
    QString error;
    // The read error is not reported. A corpus that cannot be read yields no captures, so nothing
    // is printed.
    const std::vector<bench::LabelledCapture> corpus = bench::readCorpus(args[1], &error);
    // Output follows the order of the IDs given. An ID given twice is explained twice.
    for (qsizetype i = 2; i < args.size(); ++i)
        for (const bench::LabelledCapture& c : corpus)
            if (c.id == args[i].toInt()) {
                std::printf("#%d %s\n%s\n", c.id, qPrintable(c.layout), qPrintable(c.text));
                explain(c.text);
            }
    return 0;
}
