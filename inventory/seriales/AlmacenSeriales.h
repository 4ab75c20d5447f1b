#pragma once
#include "servicios/IAlmacenSeriales.h"

class clsRenglonSeriales;

// The serials' store of the documents over the line serial collection
// (clsRenglonSeriales): a sale stores, loads and releases its lines'
// serials through its own collection; a goods document or a transfer hands
// the serials of one stored movement line, which a collection of its kind
// writes with the same rules (cycles, hexadecimal form, rows of this
// inventory). Everything runs inside the caller's transaction on the
// caller's clsDB, with bound values, and asks nothing.
class AlmacenSeriales : public IAlmacenSeriales {
 public:
  bool Disponible() const override { return true; }

  bool GuardarRenglonVenta(clsDB& db, IRenglonSeriales& seriales, qint32 renglon, qint64 idMovimiento,
                           bool cerrarCiclo, qint32 idVenta, const QString& inventario, const QString& usuario,
                           QString& motivo) override;
  void AdoptarGuardado(IRenglonSeriales& seriales) override;
  void DescartarGuardado(IRenglonSeriales& seriales) override;
  void EmpezarCarga(IRenglonSeriales& seriales) override;
  bool CargarRenglonVenta(clsDB& db, IRenglonSeriales& seriales, qint32 renglon, qint64 idMovimiento,
                          const QString& idItem, const QString& descripcion, qint32 cantidad, const QString& deposito,
                          QString& motivo) override;
  bool DeshacerCiclosVenta(clsDB& db, qint32 idVenta, QString& motivo) override;
  bool GuardarMovimiento(clsDB& db, const SerialesMovimiento& m, QString& motivo) override;
  bool TrasladarDepositos(clsDB& db, const QString& inventario, const QString& idItem, const QStringList& seriales,
                          const QString& origen, const QString& destino, const QString& dbExterno,
                          QString& motivo) override;

  // Every serial of sale line `renglon` that its check found in stock is
  // in stock still, in its warehouse, under the posting's lock: of two
  // stations selling one unit at once, one sells it. False, with the
  // reason, when one is gone.
  static bool EnExistencia(clsDB& db, const clsRenglonSeriales& c, qint32 renglon, QString& motivo);

  // The warehouse a transfer into another database writes: its code, ":"
  // and the warehouse, the last 25 characters.
  static QString DepositoExterno(const QString& dbExterno, const QString& deposito);
};
