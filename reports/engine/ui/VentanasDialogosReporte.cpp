/*
 * Asks for the print mode and for the daily summary's sections when a person is there to answer.
 * The virtual members forward to the static ones, so both entry points behave alike. Without a
 * screen the mode question falls back to the base class, while the section dialog returns false.
 */
#include "VentanasDialogosReporte.h"

#include <QApplication>
#include <QDebug>

#include "engine/SeccionesResumenDiario.h"
#include "frmQryModoImpresion.h"
#include "frmSeccionesReporte.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// A window only where a person can answer it.
bool hayPantalla() { return qobject_cast<QApplication*>(QCoreApplication::instance()) && !ServicioMensajes::desatendido(); }

QWidget* duenoActivo() { return QApplication::activeWindow(); }
}  // namespace

bool VentanasDialogosReporte::PreguntarModoImpresion(clsZelReportes& reportes, const QString& clave, qint32& modo) {
  return ModoImpresion(reportes, clave, modo);
}

bool VentanasDialogosReporte::Abrir(clsZelReportes& reportes, const QString& ventana, const QString& clave) {
  return AbrirVentana(reportes, ventana, clave);
}

bool VentanasDialogosReporte::ModoImpresion(clsZelReportes& reportes, const QString& clave, qint32& modo) {
  if (!hayPantalla()) {
    VentanasReportes porOmision;
    return porOmision.PreguntarModoImpresion(reportes, clave, modo);
  }
  frmQryModoImpresion f(duenoActivo());
  // Leaving here or on a cancel keeps modo as the caller set it.
  if (!f.Local_PrepararForm()) return false;
  f.exec();
  if (!f.Aceptado()) return false;
  modo = f.ModoSeleccionado();
  return true;
}

bool VentanasDialogosReporte::AbrirVentana(clsZelReportes& reportes, const QString& ventana, const QString& clave) {
  if (ventana != QLatin1String(SeccionesResumenDiario::kVentana)) {
    VentanasReportes porOmision;
    return porOmision.Abrir(reportes, ventana, clave);
  }
  // The dialog has no return channel of its own: it writes into the question in progress, and with
  // none (null) it is not shown.
  SeccionesResumenDiario::Estados* respuesta = SeccionesResumenDiario::EleccionEnCurso();
  if (!hayPantalla() || !respuesta) return false;
  frmSeccionesReporte f(duenoActivo());
  f.exec();
  *respuesta = f.Estados();
  return true;
}
