// Renders the program's icon from its drawing at one size, in the format the
// output file's name asks for: PNG for the desktop's icon theme, ICO for
// Windows. Run by the build, so no rendered copy is kept in the sources.
//
//     telvora-render-icon DRAWING.svg SIDE OUTPUT

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool sideGiven = false;
    const int side = arguments.size() == 4 ? arguments[2].toInt(&sideGiven) : 0;
    if (!sideGiven || side <= 0) {
        std::fputs("usage: telvora-render-icon DRAWING.svg SIDE OUTPUT\n", stderr);
        return 2;
    }

    QSvgRenderer drawing(arguments[1]);
    if (!drawing.isValid()) {
        std::fprintf(stderr, "telvora-render-icon: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    drawing.render(&painter, QRectF(0, 0, side, side));
    painter.end();

    QImageWriter writer(arguments[3]);
    if (!writer.write(icon)) {
        std::fprintf(stderr, "telvora-render-icon: cannot write %s: %s\n", qPrintable(arguments[3]),
            qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
