/*
 * Keeps a working copy of how an operation amount is split, and rebuilds it from the tax engine
 * after each change the engine accepts. Agregar, Quitar and ColocarExento change the engine and
 * then call Llenar, while EstablecerExento only touches this object, so a typed exempt amount
 * lasts until the next Llenar unless Agregar hands it over.
 */
#include "taxes/DesgloseImpuesto.h"

#include "taxes/clsImpuesto.h"

void DesgloseImpuesto::Llenar() {
  filas_.clear();
  operacion_ = motor_.MontoBaseGlobal();
  // Each listed base is taken off below: an operation of 100 with a base of 60 and 10 exempt
  // leaves bases_ at 40 and Restante() at 30.
  bases_ = operacion_;
  exento_ = impuesto_ = Monto();
  for (qint32 p = 1; p <= motor_.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor_.Posicion(p);
    if (i->ocurrencias() <= 0) continue;
    Fila f;
    f.posicion = p;
    f.idImpuesto = i->fila.idImpuesto;
    f.siglas = i->fila.siglas;
    f.base = i->totalBaseImponible;
    f.alicuota = i->fila.alicuota;
    f.impuesto = i->totalImpuesto;
    f.exento = i->totalExento;
    f.retencion = i->montoRetencion;
    f.alicuotaRetencion = i->alicuotaRetencion;
    impuesto_ += f.impuesto;
    exento_ += f.exento;
    bases_ -= f.base;
    filas_.push_back(std::move(f));
  }
  // With no tax in use everything counts as exempt, so Restante() is 0 and Agregar answers
  // SinRestante until EstablecerExento lowers the exempt part.
  if (filas_.empty())
    exento_ = operacion_;
  else if (exento_ == operacion_)
    filas_.clear();  // wholly exempt: nothing to list
  nuevaBase_ = Restante();
}

bool DesgloseImpuesto::EstablecerExento(const Monto& exento) {
  if (exento.esNegativo() || exento > operacion_) return false;
  exento_ = exento;
  nuevaBase_ = Restante();
  return true;
}

DesgloseImpuesto::Resultado DesgloseImpuesto::Agregar(const QString& idImpuesto) {
  if (Restante() <= Monto()) return Resultado::SinRestante;
  const qint32 p = motor_.UbicarIndiceImpuestoPorID(idImpuesto);
  if (p < 1) return Resultado::ImpuestoDesconocido;
  Monto exento;
  if (filas_.empty()) {
    exento = exento_;
  } else {
    // A tax given a new base keeps the exempt part it carries.
    for (const Fila& f : filas_)
      if (f.posicion == p) exento = f.exento;
  }
  if (!motor_.EstablecerImpuestoGlobal(p, false, nuevaBase_, exento)) return Resultado::Fallo;
  motor_.RefrescarEsquemaRetencionCache();
  Llenar();
  return Resultado::Hecho;
}

bool DesgloseImpuesto::Quitar(qint32 posicion) {
  if (!motor_.EstablecerImpuestoGlobal(posicion, true, Monto(), Monto())) return false;
  Llenar();
  return true;
}

void DesgloseImpuesto::ColocarExento() {
  motor_.VaciarImpuestos();
  motor_.RefrescarEsquemaRetencionCache();
  Llenar();
}
