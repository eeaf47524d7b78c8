// Renders the user manual from its HTML source to a PDF:
//   make_manual <manual.html> <output.pdf>

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_manual <manual.html> <output.pdf>\n");
        return 2;
    }

    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument manual;
    manual.setHtml(QString::fromUtf8(source.readAll()));

    const QString target = QString::fromLocal8Bit(argv[2]);
    {
        QPdfWriter pdf(target);
        pdf.setTitle(QStringLiteral("ZeltoQuelm Budget Manual"));
        pdf.setCreator(QStringLiteral("ZeltoQuelm Budget"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        pdf.setResolution(300);
        manual.print(&pdf);
    }

    // A failed write leaves no file or an empty one; fail the build then.
    QFile written(target);
    if (!written.exists() || written.size() == 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
