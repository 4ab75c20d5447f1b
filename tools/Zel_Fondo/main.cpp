// Zel_Fondo: paints a dedicated station's background behind the program.
// The program starts it with the picture's path; a missing or unreadable
// picture leaves the plain background and is not reported. A double-click
// ends it.
#include <QApplication>

#include "ArranqueFondo.h"
#include "Form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!ArranqueFondo::PlataformaAdmitida(QGuiApplication::platformName())) return 0;
  Form1 ventana;
  ventana.CargarImagen(ArranqueFondo::RutaImagen(QCoreApplication::arguments()));
  ventana.Mostrar();
  return QApplication::exec();
}
