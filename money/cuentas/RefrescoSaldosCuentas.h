#pragma once
#include <QString>

#include "caja/SesionCaja.h"

class clsDB;
class IAvanceSaldos;

// The refresh of every cached balance of the session's company and branch
// (the process behind Cuentas.RefrescarSaldosCuentas): the server clock is
// read once, then every customer, every supplier and every member of staff
// with movements is recomputed as of that cut-off, in three steps, each
// told to `avance` (may be null) with its progress and an entry of its log.
// It runs with a window or without one (the start-up command).
class RefrescoSaldosCuentas {
 public:
  RefrescoSaldosCuentas(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  static QString TextoTitulo() { return QStringLiteral("Actualizando Saldos"); }

  // True when every step read its parties and wrote every row; a party
  // that failed is logged and the refresh goes on.
  bool Ejecutar(IAvanceSaldos* avance);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
