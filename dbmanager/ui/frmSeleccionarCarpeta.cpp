/*
 * Asks the person for a folder with a Qt dialog and offers that dialog to the rest of the program
 * as the ISelectorCarpeta service. A constant initialised at load time registers the service, so
 * callers can reach it through RegistroServicios without knowing this window. An empty string
 * means that no folder was chosen.
 */
#include "ui/frmSeleccionarCarpeta.h"

#include <QApplication>
#include <QDir>

#include "CadenasDBCnxManager.h"
#include "ISelectorCarpeta.h"
#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"

namespace {

class SelectorVentana : public ISelectorCarpeta {
 public:
  QString Seleccionar(const QString& titulo, QObject* propietario, const QString& inicio) override {
    // Nobody to ask in a console program or an unattended run.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || ServicioMensajes::desatendido())
      return QString();
    // An owner that is not a widget casts to null, and the dialog opens without a parent.
    return frmSeleccionarCarpeta::Seleccionar(qobject_cast<QWidget*>(propietario), titulo, inicio);
  }
};

const bool registrado = [] {
  frmSeleccionarCarpeta::Instalar();
  return true;
}();

}  // namespace

frmSeleccionarCarpeta::frmSeleccionarCarpeta(QWidget* propietario, const QString& titulo, const QString& inicio)
    : QFileDialog(propietario) {
  (void)registrado;
  setObjectName(QStringLiteral("frmSeleccionarCarpeta"));
  setWindowTitle(titulo.isEmpty() ? CadenasDBCnxManager::TextoRecurso(63716) : titulo);
  setFileMode(QFileDialog::Directory);
  setOption(QFileDialog::ShowDirsOnly, true);
  // The same window on every desktop, and one the tests can drive.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setAcceptMode(QFileDialog::AcceptOpen);
  setModal(true);
  // A starting folder that does not exist is ignored, and the dialog keeps its default one.
  if (!inicio.isEmpty() && QDir(inicio).exists()) setDirectory(inicio);
}

void frmSeleccionarCarpeta::Instalar() {
  RegistroServicios::Instalar<ISelectorCarpeta>(std::make_shared<SelectorVentana>());
}

// Blocks until the dialog closes; the path comes back with forward slashes and no redundant parts.
QString frmSeleccionarCarpeta::Mostrar() {
  if (exec() != QDialog::Accepted) return QString();
  const QStringList elegidas = selectedFiles();
  return elegidas.isEmpty() ? QString() : QDir::cleanPath(elegidas.first());
}

QString frmSeleccionarCarpeta::Seleccionar(QWidget* propietario, const QString& titulo, const QString& inicio) {
  frmSeleccionarCarpeta f(propietario, titulo, inicio);
  return f.Mostrar();
}
