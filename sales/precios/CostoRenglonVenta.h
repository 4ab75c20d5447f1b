#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class clsRenglonFactura;

// The unit cost of a stored sale line set by hand: the line's ledger row,
// the sale's cost totals and the event log entry are written in one
// transaction, and the line in memory takes the new cost only once it is
// committed.
class CostoRenglonVenta {
 public:
  static constexpr qint32 kPermisoCambiarCosto = 608;
  static constexpr qint32 kTipoEvento = 10;
  static const QString kEventoCorto;  // "COSTV"

  enum class Resultado {
    NadaHecho,  // a line not stored, a refused right, a cancelled question or a negative cost
    Guardado,
    Fallido,  // the database refused; nothing was changed (error says why)
  };

  CostoRenglonVenta(clsRenglonFactura& lineas, clsDB& db);

  // Asks the new unit cost of line `id` of sale idVenta for a user holding
  // right 608 (or another user's authorisation) and stores it with its CAP
  // cost (cost x the line's CAP share) and the sale's totals.
  Resultado CambiarRenglonCosto(qint32 id, qint32 idVenta, QString* error = nullptr);

 private:
  clsRenglonFactura& lineas_;
  clsDB& db_;
};
