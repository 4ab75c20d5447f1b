// VelmoraShell: the program a dedicated station's session runs in place of
// a desktop (core/shell/sesion starts it). With the user's dedicated mode on
// it runs the updater, then "Velmora /shell", each waited for; when the
// program ends this process ends and the session with it. With the mode
// off it becomes the normal desktop session. Arguments are not used.
#include <unistd.h>

#include <QApplication>
#include <QFile>

#include <vector>

#include "LanzadorShell.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/MensajesQt.h"

namespace {
void reemplazarProceso(const QString& programa) {
  const QByteArray ruta = QFile::encodeName(programa);
  std::vector<char*> argv{const_cast<char*>(ruta.constData()), nullptr};
  ::execv(ruta.constData(), argv.data());
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Velmora Systems"));
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  // The launcher has no window of its own; its messages must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  MensajesQt mensajes;
  ServicioMensajes::establecer(&mensajes);

  LanzadorShell lanzador(LanzadorShell::RutasInstaladas(QApplication::applicationDirPath()), &reemplazarProceso,
                         LanzadorShell::MinutosEspera() * 60 * 1000);
  const int salida = lanzador.Ejecutar(LanzadorShell::ModoActivado());
  ServicioMensajes::establecer(nullptr);
  return salida;
}
