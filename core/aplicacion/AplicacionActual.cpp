/*
 * Keeps the process's single application object, the factory for it and the holder count in
 * function-local statics, each built on first use. Creation through asegurar stores the object and
 * then starts it; release empties the slot and then destroys the object. The count is bookkeeping
 * only: reaching zero releases nothing until the caller asks for liberar.
 */
#include "aplicacion/AplicacionActual.h"

#include <utility>

#include "aplicacion/Aplicacion.h"
#include "clsZelVuzazir.h"

namespace {
std::unique_ptr<Aplicacion>& unica() {
  static std::unique_ptr<Aplicacion> a;
  return a;
}

AplicacionActual::Fabrica& fabrica() {
  static AplicacionActual::Fabrica f;
  return f;
}

qint32& cuenta() {
  static qint32 n = 0;
  return n;
}
}  // namespace

Aplicacion* AplicacionActual::get() { return unica().get(); }

void AplicacionActual::establecer(std::unique_ptr<Aplicacion> aplicacion) {
  liberar();
  unica() = std::move(aplicacion);
}

Aplicacion& AplicacionActual::asegurar() {
  if (!unica()) {
    std::unique_ptr<Aplicacion> a = fabrica() ? fabrica()() : nullptr;
    if (!a) a = std::make_unique<Aplicacion>();
    // Stored before Iniciar, so start-up code that calls get() or asegurar() finds this object
    // instead of creating another.
    unica() = std::move(a);
    unica()->Iniciar();
  }
  return *unica();
}

void AplicacionActual::establecerFabrica(Fabrica f) { fabrica() = std::move(f); }

void AplicacionActual::liberar() {
  // Taken out first, so nothing reaches a half-released object.
  std::unique_ptr<Aplicacion> saliente = std::move(unica());
  saliente.reset();
}

qint32 AplicacionActual::titulares() { return cuenta(); }

void AplicacionActual::agregarTitular() { ++cuenta(); }

qint32 AplicacionActual::quitarTitular() {
  // Stops at zero: a surplus call returns 0 again, not -1.
  if (cuenta() > 0) --cuenta();
  return cuenta();
}

QString AplicacionActual::mascaraFechaCorta() {
  if (const Aplicacion* a = get())
    if (const clsZelVuzazir* z = a->Zel()) {
      const QString m = z->sDefaultMascaraFechaCorta.toString();
      if (!m.isEmpty()) return m;
    }
  return QStringLiteral("dd-mmm-yy");
}
