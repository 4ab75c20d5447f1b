#include "registro/ui/VentanasFicha.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

#include "fichas/ui/FichaRegistro.h"
#include "fichas/FabricaFichas.h"
#include "registro/Fichas.h"

void VentanasFicha::PonerPropiedad(FichaRegistro* ventana, const char* nombre, const QVariant& valor) {
  if (!ventana) return;
  // Only a property the card declares: a dynamic one would go unread.
  if (ventana->metaObject()->indexOfProperty(nombre) < 0) return;
  ventana->setProperty(nombre, valor);
}

bool VentanasFicha::FichaYaAbierta(QWidget* ventana, bool& Cancel, qint16 UnloadMode) {
  if (QCoreApplication::closingDown()) Fichas::AplicacionSaliendo(true);
  if (!ventana) {
    Cancel = false;
    return false;
  }
  return Fichas::FichaYaAbierta(ventana->isVisible(), ventana->windowTitle(), Cancel, UnloadMode);
}

void VentanasFicha::FichaYaAbierta(QWidget* ventana, QCloseEvent* evento) {
  if (!evento) return;
  bool cancelar = false;
  const qint16 motivo = evento->spontaneous() ? Fichas::kCierreUsuario : Fichas::kCierrePorCodigo;
  const bool ocultar = FichaYaAbierta(ventana, cancelar, motivo);
  if (cancelar) evento->ignore();
  else evento->accept();
  if (ocultar && ventana && ventana->isVisible()) ventana->hide();
}

void VentanasFicha::VigilarSalida() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { Fichas::AplicacionSaliendo(true); });
  QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                   [](QSessionManager&) { Fichas::AplicacionSaliendo(true); });
}

namespace {
const bool g_instalado = [] {
  FabricaFichas::InstalarAjustePropiedad(&VentanasFicha::PonerPropiedad);
  return true;
}();
}  // namespace
