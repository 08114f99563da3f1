// The heart as installed in the hicolor theme: one PNG per size, rendered at
// that size rather than scaled, transparent around a red heart.

#include <QColor>
#include <QImage>
#include <QTest>

class TestInstalledIcons : public QObject {
    Q_OBJECT

private slots:
    void rendered_data()
    {
        QTest::addColumn<int>("side");
        for (int side : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", side, side) << side;
    }

    void rendered()
    {
        QFETCH(int, side);
        const QString path
            = QStringLiteral(TELVORA_ICON_THEME "/%1x%1/apps/" TELVORA_APP_ID ".png").arg(side);
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(side, side));
        QVERIFY(icon.hasAlphaChannel());

        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(icon.pixelColor(side - 1, 0).alpha(), 0);
        const QColor middle = icon.pixelColor(side / 2, side / 2);
        QCOMPARE(middle.alpha(), 255);
        QVERIFY2(middle.red() > 200 && middle.green() < 50 && middle.blue() < 50, qPrintable(middle.name()));
    }
};

QTEST_GUILESS_MAIN(TestInstalledIcons)
#include "test_installed_icons.moc"
