#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

class clsDB;

// Regenerates the commissions of service lines already saved: loads an
// order with its service lines and runs the commission engine again on one
// line or all of them, on one instalment or all. It runs in the caller's
// transaction, opens none and asks nothing; every failure is a false
// result with Motivo(), and the caller rolls back.
class clsRegistroServicio {
 public:
  explicit clsRegistroServicio(clsDB& db) : db_(db) {}

  // Loads order idOrden and its service lines. False (keeping what was
  // loaded before) when the order is not there or cannot be read.
  bool CargarOrden(qint32 idOrden);
  // One loaded line (every loaded line when idOrdenServicioDetalle is
  // below 1) on instalment idCuota (every instalment when -1). A line
  // that is not one of the loaded order's is refused.
  bool RecalcularComisionRenglon(qint32 idOrdenServicioDetalle, qint32 idCuota);
  // The line and instalment of a staff row, regenerated in its order.
  bool AbrirYRecalcularComisionRegistroDetallePersonal(qint32 idOrdenServicioDetallePersonal);

  qint32 idOrden() const { return idOrden_; }
  const QString& Motivo() const { return motivo_; }

 private:
  bool fallo(const QString& motivo);
  // The instalment's sale was paid, at least in part, by card.
  bool PagadaConTarjeta(qint32 idOrdenServicioDetalle, qint32 idCuota, bool& hay);

  clsDB& db_;
  qint32 idOrden_ = 0;
  std::vector<qint32> renglones_;
  QString motivo_;
};
