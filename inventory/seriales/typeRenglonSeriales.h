#pragma once
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <cstdlib>

#include "seriales/typeSerial.h"

// One serialised line of a document, as its serial collection keeps it. A
// composite line whose components carry serials has one record per
// component, all with the line's number.
//
// The serial slots are numbered from 1: Seriales[0] always exists and is
// never a serial of the line, so the number of slots is
// Seriales.size() - 1 (CantidadSeriales()). An empty list of serials is
// the one unused slot.
struct typeRenglonSeriales {
  qint32 Renglon = 0;                 // line number in the owning line collection
  qint32 idMovimientoInventario = 0;  // stored ledger row; 0 until stored
  QString idItem;                     // the component's item on a component record
  qint32 CantidadRequerida = 0;       // |Cantidad|
  qint32 Cantidad = 0;                // negative on returns
  QString Descripcion;
  bool Completo = false;
  QString Deposito;
  QString DepositoAnterior;  // warehouse a transfer replaced, until stored or undone
  bool EsComponente = false;
  qint32 NumeroValores = 0;  // data-form values each serial carries
  QString idMascara;         // data-form mask; empty when none
  QVector<typeSerial> Seriales = QVector<typeSerial>(1);

  qint32 CantidadSeriales() const { return static_cast<qint32>(Seriales.size()) - 1; }
  // Resizes to n slots (1..n), keeping what fits.
  void RedimensionarSeriales(qint32 n) { Seriales.resize((n < 0 ? 0 : n) + 1); }
  typeSerial& Slot(qint32 i) { return Seriales[i]; }
  const typeSerial& Slot(qint32 i) const { return Seriales[i]; }

  // Complete when there are exactly as many slots as serials required and
  // every slot holds a serial that passed its check.
  static bool SerialesCompletos(const typeRenglonSeriales& r) {
    if (r.CantidadSeriales() != r.CantidadRequerida) return false;
    for (qint32 i = 1; i <= r.CantidadSeriales(); ++i)
      if (r.Seriales[i].Serial.isEmpty() || r.Seriales[i].Estado != 0) return false;
    return true;
  }
};
