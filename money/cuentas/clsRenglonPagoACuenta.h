#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <map>
#include <vector>

#include "caja/SesionCaja.h"
#include "cuentas/typeRenglonPagoACuenta.h"
#include "numeros/Monto.h"

class clsDB;
class QWidget;

// The lines of one payment on account: which ledger movements it touches
// and by how much. It keeps, paints and totals them, offers the party's
// open movements for new lines (debts while paying, credits while using or
// giving back credit), and writes them inside the payment's transaction:
// one detail row and one guarded update of the movement a line, checked
// against what was read when the payment was planned.
class clsRenglonPagoACuenta {
 public:
  clsRenglonPagoACuenta();

  // --- The party and the mode -------------------------------------------
  // The ledger column of the party ("idCliente", "idProveedor",
  // "idPersonal"), the account ("CXCOBRAR", "CXPAGAR", "PERSONAL") and
  // the party's code.
  QString Actor() const { return actor_; }
  void SetActor(const QString& v) { actor_ = v; }
  QString Cuenta() const { return cuenta_; }
  void SetCuenta(const QString& v) { cuenta_ = v; }
  QString idActor() const { return idActor_; }
  void SetidActor(const QString& v) { idActor_ = v; }
  // Using credits: the lines are the credits a payment consumes.
  void SetUtilizarCredito(bool v) { utilizarCredito_ = v; }
  bool UtilizarCredito() const { return utilizarCredito_; }
  // Giving back advances and credits: the amounts are written negated.
  void SetModoAnulacion(bool v) { modoAnulacion_ = v; }
  bool ModoAnulacion() const { return modoAnulacion_; }
  // The lines are credits (either flag): they reduce what is open of a
  // movement in the party's favour.
  bool SobreCreditos() const { return utilizarCredito_ || modoAnulacion_; }

  QString idCliente() const;
  QString idProveedor() const;
  QString idPersonal() const;

  QString FormatoMoneda;
  // The line whose writing failed last (1 to n); 0 until one does.
  qint32 ErrorRenglonCantidad = 0;

  // --- The lines (numbered 1 to Renglones) ------------------------------
  void Limpiar() { lineas_.clear(); }
  void Agregar(const typeRenglonPagoACuenta& linea);
  qint32 Renglones() const { return static_cast<qint32>(lineas_.size()); }
  const typeRenglonPagoACuenta* Linea(qint32 renglon) const;
  const std::vector<typeRenglonPagoACuenta>& Lineas() const { return lineas_; }
  bool DevolverLineaPagoACuenta(qint32 renglon, typeRenglonPagoACuenta& linea) const;
  bool Editar(qint32 renglon, const typeRenglonPagoACuenta& linea, bool AvisarError = false);
  // True for an empty list too; false below 1.
  bool EliminarItem(qint32 renglon, bool AvisarError = false);
  // The first line of the movement; 0 when none.
  qint32 BuscarMovimiento(qint32 idMovimientoCuenta) const;

  // --- Totals -----------------------------------------------------------
  struct TotalesLineas {
    Monto PagoSinImpuestos;
    Monto PagoImpuestos;
    Monto RetencionesMonto;
    Monto RetencionesImpuesto;
  };
  TotalesLineas Totales() const;
  Monto TotalPagoSinImpuestos() const;

  // --- Painting, as data for the windows' list views ---------------------
  // The sub-item each value goes to; 0 or below: not shown.
  struct ColumnasLV {
    int Movimiento = 0;
    int Descripcion = 0;
    int Saldo = 0;
    int APagar = 0;
    int Retenciones = 0;
  };
  // One item: key "_n", its text the movement key, its sub-items.
  struct ItemLV {
    QString Clave;
    QString Texto;
    std::map<int, QString> SubItems;
  };
  // `borrar` replaces every item; otherwise a line number above 0 repaints
  // that line's item and 0 or below adds the last line. `seleccionado` is
  // the index of the item to select and scroll to (-1: none).
  void PintarLV(std::vector<ItemLV>& lista, const ColumnasLV& columnas, qint32 renglon, bool borrar,
                int& seleccionado) const;

  // --- Texts ------------------------------------------------------------
  // "PAGO (party): concept" for one line, "PAGOS (party)" for several;
  // ANULACION / ANULACIONES while giving credit back.
  QString Concepto() const;

  // The party's open movements of the mode in the session's company and
  // branch, oldest due date first, with their code, documents, concept, due
  // date, amount and balance (positive for a debt); only
  // `idMovimientoCuenta` when it is above 0.
  struct Consulta {
    QString sql;
    QVariantList valores;
  };
  Consulta ConsultaMovimientos(const clsDB& db, const SesionCaja& sesion, qint32 idMovimientoCuenta = 0) const;
  // The same query as one text, its values written by the dialect's
  // literal builder, for the windows that take a text.
  static QString TextoConsulta(const clsDB& db, const Consulta& consulta);

  // --- Adding lines -------------------------------------------------------
  enum class Agregado { Agregado, SinEleccion, NoAplicable, Rechazado, Cancelado };
  // Picks one open movement (the given one, else the user's choice in the
  // search window) and the amount to pay on it (the amount dialog, or its
  // proposal without interaction), and appends the line. With `limite` the
  // amount is at most `maximo`. Without interaction nothing is shown or
  // asked: a movement already among the lines is left as it is and a
  // movement that cannot be paid is skipped. No line of 0 is ever added.
  Agregado FormAgregarPago(clsDB& db, const SesionCaja& sesion, QWidget* propietario, bool limite,
                           const Monto& maximo, qint32 idMovimientoCuenta, bool sinInteraccion);
  // Spreads `monto` over the party's open movements, oldest due first,
  // each getting the smaller of its balance and what is left (with
  // `limite`), until nothing is left; with a movement key only over that
  // one. The lines already present count against the amount. Asks nothing.
  void AutoAgregarPago(clsDB& db, const SesionCaja& sesion, bool limite, const Monto& monto,
                       qint32 idMovimientoCuenta);
  // Reads again what each line's movement has open, as another station may
  // have paid it meanwhile: a line whose movement has nothing open any
  // more goes, one whose balance changed takes it (paying at most what it
  // paid before, and no more than is open). One sentence a changed line;
  // none when every line is as it was.
  QStringList RecargarSaldos(clsDB& db, const SesionCaja& sesion);

  // --- Writing ------------------------------------------------------------
  // A line's movement as the payment read it when it was planned; the
  // writing relies on exactly this.
  struct MovimientoLeido {
    qint32 idMovimientoCuenta = 0;
    qint32 RWVS = 0;
    ::Monto Monto;
    ::Monto Cancelado;
    ::Monto Debe;
    ::Monto Haber;
  };
  // Before the transaction: each line's movement read and checked: valid,
  // of this account, party, company and branch, open in the mode's
  // direction, the amount above 0 and not above what is open, no movement
  // twice. False with the reason.
  bool LeerMovimientos(clsDB& db, const SesionCaja& sesion, std::vector<MovimientoLeido>& leidos,
                       QString& motivo) const;

  enum class Escritura { Escrito, Conflicto, Fallido };
  // Where the writing stands: before a line's detail row, before its
  // movement's update; false from the hook makes that statement fail.
  enum class Paso { Detalle, Movimiento };
  using AlPasoEscritura = std::function<bool(Paso, qint32 renglon)>;
  // Inside the caller's transaction: one detail row a line and the line's
  // movement rewritten from what was read (Cancelado and Haber, or Debe
  // in the credit modes; the last payment's date; the upload lot; its
  // stamp), only while its stamp, validity and open amount are still the
  // ones read. A movement changed meanwhile is a conflict. Nothing is
  // undone here: the caller rolls back. No lines: true only while using
  // credit, and nothing written. `concepto` gets the payment's concept.
  Escritura AgregarRenglonesPagoACuenta(clsDB& db, qint32 idPagoCuenta, const std::vector<MovimientoLeido>& leidos,
                                        const QDateTime& fechaServidor, qint32 lote, QString& concepto,
                                        QString& motivo, const AlPasoEscritura& alPaso = {});

  // --- Supplier documents -----------------------------------------------
  // The purchases the lines settle: the single invoice, control number and
  // date when exactly one purchase is involved (else empty numbers, the
  // date the last one read), and the lists of their numbers. False when a
  // query could not run.
  bool FacturaControlCompraUnicaOK(clsDB& db, QString& facturaUnica, QString& controlUnico, QDate& fechaUnica,
                                   QString& facturas, QString& controles) const;

 private:
  QString actor_;
  QString cuenta_;
  QString idActor_;
  bool utilizarCredito_ = false;
  bool modoAnulacion_ = false;
  std::vector<typeRenglonPagoACuenta> lineas_;
};
