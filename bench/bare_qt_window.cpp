// The floor of the side-by-side start-up measurement (bench/peer_startup.sh): the least a Qt
// Widgets program does before its window is mapped. A main window with one label, linked to Qt
// Widgets alone, in the window size Reelvault opens with. No settings, no library, no style
// sheet, no translations.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Reelvault")));
    window.resize(1000, 600);
    window.show();
    return QApplication::exec();
}
