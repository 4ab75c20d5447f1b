#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/typeRenglonCuenta.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class clsRecordset;
class IImpuesto;
class IActualizacionSaldosCuenta;

// The open movements of one party's account (valid and not settled), in
// memory, as the statement window lists them: loaded from the ledger in
// due-date order, with questions about single lines, the account totals
// with what is overdue, and the refresh of the party's cached balances.
// Lines are numbered 1 to Renglones(); the list item of line i has the key
// "_" followed by i.
//
// A line index outside 1 to Renglones() is answered with the empty value
// (false, 0, empty text), never with a fault.
class clsRenglonCuenta {
 public:
  // The six totals, in the order the statement shows them. Debits,
  // credits and withholdings leave the advances out, which have their own
  // total; the balance takes the open advances off, so it is the party's
  // whole open balance, the one its cached row holds.
  struct TotalesCuenta {
    Monto Adelanto;
    Monto Retencion;
    Monto Debe;
    Monto Haber;
    Monto Saldo;
    Monto SaldoVencido;
  };

  // Without a tax engine the current tax stays unknown; without a balance
  // refresher the installed one (RegistroServicios) is used.
  clsRenglonCuenta(clsDB& db, SesionCaja sesion, IImpuesto* impuestos = nullptr,
                   IActualizacionSaldosCuenta* saldos = nullptr);

  // The party column and the account of one of the three kinds at once.
  void EstablecerClase(ClaseCuenta clase);
  QString Actor() const { return actor_; }
  // Only idCliente, idProveedor or idPersonal are taken.
  void Actor(const QString& columna);
  QString Cuenta() const { return cuenta_; }
  void Cuenta(const QString& cuenta) { cuenta_ = cuenta; }

  void Limpiar();

  // idRenglon 0 loads every open movement of the party in the session's
  // company and branch; idRenglon i >= 1 reads line i's movement again by its key
  // (also when it is settled meanwhile). False when the query did not run:
  // the lines then stay as they were. A column that is NULL reads as its
  // empty value; it never empties the list.
  bool CargarRenglones(const QString& idActor, qint32 idRenglon = 0);

  // todoElMundo: every party of the account in the company and branch,
  // from the ledger; otherwise the loaded lines, with what is overdue as of the
  // server's time, followed by the party's cached balance refresh.
  TotalesCuenta Totales(bool todoElMundo);

  // The line is a debt that can still be paid.
  bool EsPagoPendiente(qint32 linea) const;
  // Recomputes the cached balances of the party of the last load.
  void ActualizarSaldoActor();

  qint32 IDRenglon(qint32 idMovimiento) const;
  QString ClaveLVPorCodigo(qint32 idMovimiento) const;
  static QString ClaveLinea(qint32 linea) { return QStringLiteral("_") + QString::number(linea); }
  // The line position of a list key ("_12" gives 12); 0 for anything else.
  static qint32 LineaDeClave(const QString& clave);
  qint32 CodigoMovimiento(qint32 linea) const;
  QString CodigoCobrador(qint32 linea) const;
  QDateTime Fecha(qint32 linea) const;
  qint32 Renglones() const { return n_; }
  // The whole line; the empty record outside 1 to Renglones().
  const typeRenglonCuenta& Linea(qint32 linea) const;

  // A copy of line `id`; false (and nothing written) when there is none.
  bool DevolverLineaCuenta(qint32 id, typeRenglonCuenta& linea) const;
  // Keeps fields 1 to 20 of the record in the working record; always true.
  bool CargarLineaCuenta(const typeRenglonCuenta& campos);
  // Fields 1 to 20 of line `id` take the record's; the line keeps its
  // amounts before tax, withholdings, documents and prompt-payment terms.
  // False for a line that does not exist (told when avisarError).
  bool Editar(qint32 id, const typeRenglonCuenta& campos, bool avisarError);
  // Removes line `id`, the later ones moving up. True with nothing to do on
  // an empty list; false for an index out of range.
  bool EliminarItem(qint32 id, bool avisarError);

  // Asks the tax engine for the tax (an empty id: the general default) when
  // forced or when it differs from the current one.
  bool ActualizarImpuesto(QString& idImpuesto, bool forzar);
  QString SiglasImpuesto() const { return siglasImpuesto_; }

  // The movement needs its due date shown and counted: a debt of a customer
  // or a supplier (not a credit note or an advance); never on staff.
  static bool TieneVencimiento(const typeRenglonCuenta& r);
  // "12,50 (5%)" for a line with its discount applied; a blank otherwise.
  QString TextoProntoPago(qint32 linea) const;

  QString IdActorCargado() const { return idActor_; }
  QString MascaraMoneda() const { return mascara_; }
  Monto Saldo() const { return saldo_; }
  bool TotalesCalculados() const { return totalesCalculados_; }

 private:
  // Where each column of the load stands in its result (-1: absent).
  struct Columnas {
    int id, cuenta, fecha, vencimiento, concepto, actor, origen, monto, cancelado, debe, haber, cobrador;
    int aplicaPrP, alicuotaPrP, diasPrP, descuentoPrP, impuesto, alicuota, codigoOrigen, fechaValidacion;
    int fechaAnulacion, montoBruto, retIVA, retOtros, documentos, doc1, doc2, doc3;
  };
  Columnas columnas(const clsRecordset& rs) const;
  static void leerFila(const clsRecordset& rs, const Columnas& k, typeRenglonCuenta& r);
  bool dentro(qint32 linea) const { return linea >= 1 && linea <= n_; }

  clsDB& db_;
  SesionCaja sesion_;
  IImpuesto* impuestos_;
  IActualizacionSaldosCuenta* saldos_;
  QString actor_;
  QString cuenta_;
  // lineas_[0] is the empty record; lines 1..n_ follow it.
  std::vector<typeRenglonCuenta> lineas_;
  qint32 n_ = 0;
  QString idActor_;
  QString mascara_;
  Monto saldo_;
  bool totalesCalculados_ = false;
  typeRenglonCuenta trabajo_;
  QString idImpuesto_;
  QString siglasImpuesto_;
  TasaImpuesto alicuota_;
  bool predeterminado_ = false;
};
