#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "caja/CacheCaja.h"
#include "caja/FilaMovimientoCaja.h"
#include "caja/IVentanasCaja.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class QWidget;
class clsDB;

// Writing a cash movement of a cash operation, the amount already paid for
// a sale, the check that a bank reference is not used yet, and the windows
// of the deposit slip and of a sale's payments. The writer runs on the
// caller's connection and in its transaction when one is open; it opens
// none of its own.
class MovimientosCaja {
 public:
  MovimientosCaja(clsDB& db, SesionCaja sesion, CacheCaja& cache = CacheCaja::Proceso());

  // One movement of the operation in the box (this workstation's when
  // empty), dated by the server, by the session's user, company and branch,
  // in the open upload lot. Money going out is a negative amount. An empty
  // payment point or information is stored as none; so is a bank movement
  // of 0. The register must be open: its lock is taken first (BloqueoCaja).
  // False when it was not written (the database told the user).
  bool AgregarMovimientoCaja(const QString& idFormaDePago, const QString& infoAdic, bool entrada,
                             const QString& idOperacionCaja, const Monto& monto, const QString& idPuntoVenta,
                             qint32 idMovimientoBanco, const QString& idCaja);
  // One row of a payment, with every column it carries; the box is this
  // workstation's when empty, and is handed back in `fila`. The document
  // number is cut to the column's 50 characters. False when it was not
  // written (nothing is shown: the caller's transaction rolls back).
  bool AgregarFila(FilaMovimientoCaja& fila);
  // Whether the sale has any cash movement (its payments were recorded);
  // nothing when it cannot be read.
  std::optional<bool> VentaTieneMovimientos(qint32 idVenta);

  // The signed sum of the sale's cash movements (change given back lowers
  // it); 0 for a sale without movements. False when it cannot be read.
  bool MontoPagadoVenta(qint32 idVenta, Monto& monto);
  // True when the operation may go on with this bank reference: no bank
  // movement of the session's company carries it (its document is the
  // reference, or ends with it after a separator: "CH-R57" carries R57,
  // "TR-88001" does not carry 001), or the user chose to go on after seeing
  // the 20 newest that do. A query that fails refuses it.
  bool VerificarReferenciaBancariaDuplicada(QWidget* dueno, const QString& referencia);
  // Those movements, newest first; the reference is matched as typed (its
  // "%" and "_" are letters). False when they could not be read (the
  // database told the user).
  bool MovimientosBancoConReferencia(const QString& referencia,
                                     std::vector<IVentanasCaja::MovimientoBanco>& encontrados);
  void MostrarPlanillaDeposito(QWidget* dueno);
  // A sale's recorded payments, read-only; nothing is shown when they
  // cover the sale.
  void MostrarFormaDePagoVenta(qint32 idVenta, const Monto& granTotal);

  static constexpr int kMaximoDuplicados = 20;

 private:
  clsDB& db_;
  SesionCaja sesion_;
  CacheCaja& cache_;
};
