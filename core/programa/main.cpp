#include <QApplication>
#include <QIcon>

#include "arranque/ServiciosBaseDatos.h"
#include "clsZelVuzazir.h"
#include "ui/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Velmora Systems"));
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("Adwaita"));

  // Created first and released last: every service below reaches the
  // registry, the event log and the prompts through it.
  clsZelVuzazir zel;
  int resultado = 1;
  {
    ServiciosBaseDatos servicios(zel);
    if (servicios.Iniciar()) {
      frmMain ventana;
      ventana.show();
      resultado = QApplication::exec();
    }
  }
  return resultado;
}
