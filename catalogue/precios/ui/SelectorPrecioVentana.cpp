/*
 * Asks the user for a price through a window that is kept between calls, or through an amount
 * prompt. Both paths test Atendido first: unattended, Elegir falls back to the base class's choice
 * and PedirMonto returns nothing.
 */
#include "precios/ui/SelectorPrecioVentana.h"

#include <QApplication>
#include <QCheckBox>
#include <QThread>

#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "precios/ui/frmDlgSeleccionarPrecio.h"

SelectorPrecioVentana::SelectorPrecioVentana(clsDB* db) : db_(db) {}

SelectorPrecioVentana::~SelectorPrecioVentana() = default;

// The cast gives null under a plain QCoreApplication, which ends the test before the thread is
// compared.
bool SelectorPrecioVentana::Atendido() const {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  return app && QThread::currentThread() == app->thread() && !ServicioMensajes::desatendido() &&
         (db_ || Core::BaseDatosAplicacion());
}

EleccionPrecio SelectorPrecioVentana::Elegir(const PreparacionPrecios& preparacion, bool guardarPrecioMarcado,
                                             bool) {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!db || !Atendido()) return ISelectorPrecio::Elegir(preparacion, false, false);
  // The window stores through the database it was made for.
  if (!ventana_ || dbVentana_ != db) {
    ventana_ = std::make_unique<frmDlgSeleccionarPrecio>(*db, QApplication::activeWindow());
    dbVentana_ = db;
  }
  frmDlgSeleccionarPrecio& v = *ventana_;
  // The box is ticked in advance only when the user also holds the right to store the price.
  if (guardarPrecioMarcado && v.seleccion().permisoGuardarPrecio()) v.chkGuardarPrecio()->setChecked(true);
  v.Local_PrepararForm(preparacion);
  v.exec();
  return v.seleccion().Eleccion();
}

std::optional<Monto> SelectorPrecioVentana::PedirMonto(const QString& texto, const Monto& inicial) {
  if (!Atendido()) return std::nullopt;
  QString valor = inicial.aTextoLocal();
  // Asked again until it is an amount or the prompt is cancelled.
  while (ServicioMensajes::actual().InputBox(texto, TextosFichas::producto(), valor)) {
    const QString t = valor.trimmed();
    // The local format is tried before the invariant one, and the sign is dropped: -5 is returned
    // as 5.
    if (auto m = Monto::leer(t)) return m->esNegativo() ? -*m : *m;
    if (auto m = Monto::leerInvariante(t)) return m->esNegativo() ? -*m : *m;
  }
  return std::nullopt;
}
