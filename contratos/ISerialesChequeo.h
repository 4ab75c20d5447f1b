#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "ServicioVecino.h"

class clsDB;

// The serial numbers of one stock check: for every line of a serialised
// item, the serials the books expect in the warehouse and those found on
// the shelf, known by the check line's number. The serial numbers' part of
// the installation installs its own; until then this default answers: it
// keeps nothing and every serialised line stays unchecked, so a check that
// holds one cannot be validated (the check says why with
// MensajeNoDisponible()).
class ISerialesChequeo {
 public:
  virtual ~ISerialesChequeo() = default;

  static QString MensajeNoDisponible() {
    return ServicioVecino::textoNoDisponible(QStringLiteral("El chequeo de seriales"));
  }
  virtual bool Disponible() const { return false; }

  // An empty set of the same kind, for a new check.
  virtual std::shared_ptr<ISerialesChequeo> Nuevo() const { return std::make_shared<ISerialesChequeo>(); }

  virtual void Limpiar() {}
  // The serial line of check line `renglon`: item, lot and warehouse, with
  // the number of serials the books hold.
  virtual void AgregarRenglon(const QString& /*idItem*/, qint32 /*renglon*/, const QString& /*descripcion*/,
                              qint32 /*esperados*/, const QString& /*idDeposito*/, const QString& /*lote*/) {}
  // The entry window over the serial lines; false when it could not open.
  virtual bool MostrarFormSeriales() { return false; }
  // The entry window is still being edited: its figures are not final.
  virtual bool ModoEdicion() const { return false; }
  // Expected and entered serials of check line `renglon`; false when the
  // line has no serial line.
  virtual bool TotalSerialesIngresados(qint32 /*renglon*/, qint32& /*esperados*/, qint32& /*ingresados*/) const {
    return false;
  }
  // Stores the serials found for check line `renglon` under its ledger row,
  // inside the caller's transaction. False, with the reason, when refused.
  virtual bool AgregarRenglonSeriales(clsDB& /*db*/, qint64 /*idMovimiento*/, qint32 /*renglon*/, QString& motivo) {
    motivo = MensajeNoDisponible();
    return false;
  }
  // The check's transaction committed: the lines take what their stores
  // gave them (the ledger rows, the missing serials found). Until then, and
  // after DescartarGuardado (it rolled back), they keep what they had.
  virtual void AdoptarGuardado() {}
  virtual void DescartarGuardado() {}
};
