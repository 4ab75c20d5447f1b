#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "BonificacionPagoComision.h"
#include "IServicioReportes.h"
#include "LineaPagoComision.h"
#include "PagoComision.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// The commissions servers earned on service instalments and the bonuses
// registered for them, and their payments (PagosComisiones). A payment is
// written in one transaction: its row, the links of the lines and bonuses
// no other payment took first (idPagoComision IS NULL), and the staff
// account's movement for the amount read back from those links. Lines are
// recalculated, and an unpaid line moved to another server, in one
// transaction each. Nothing here asks anything; the session gives the
// company, user and server clock.
class AlmacenPagosComisiones {
 public:
  enum class Resultado {
    Hecho,
    SinRenglones,   // no line and no bonus ticked
    SinPersonal,    // no staff code, or no such person
    NadaQuePagar,   // every ticked line and bonus was paid meanwhile (or is none the payee may be paid)
    MontoNegativo,  // the linked lines add up to less than 0
    Fallido,        // a statement or the ledger failed; nothing was written
  };
  enum class Quitado { Hecho, YaPagada, Fallido };
  enum class Reasignacion {
    Hecho,
    SinDatos,      // the staff row is gone, or no server or role given
    Duplicado,     // the new server already holds the line in that role
    NadaQueMover,  // every instalment of the line was paid meanwhile
    Fallido,
  };

  AlmacenPagosComisiones(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // The steps of a validation, each asked before its statement (tests stop
  // or fail a validation there); false makes that step fail. Unset: none
  // fails.
  static constexpr const char* kPasosValidacion[] = {"personal", "pago",       "renglones", "bonificaciones",
                                                     "montos",   "movimiento", "confirmar"};
  std::function<bool(const char*)> Fallar;

  // --- The window's lists
  // Generated commissions of valid orders: with idPago 0 the staff
  // member's unpaid ones, by order, line and instalment; otherwise those
  // payment idPago holds.
  bool LineasComision(const QString& idPersonal, qint32 idPago, QList<LineaPagoComision>& lineas);
  // The staff member's unpaid instalments whose commission is not
  // generated yet, with their estimate.
  bool LineasPendientes(const QString& idPersonal, QList<LineaPagoComision>& lineas);
  // With idPago 0 the staff member's unpaid bonuses of the session's
  // company; otherwise those payment idPago holds.
  bool Bonificaciones(const QString& idPersonal, qint32 idPago, QList<BonificacionPagoComision>& bonos);
  bool NombrePersonal(const QString& idPersonal, QString& nombre);
  // The stored payment; no value when there is none. False when the query
  // failed.
  bool LeerPago(qint32 idPago, std::optional<PagoComision>& pago);
  // The shared search window's query of the session company's payments,
  // newest first (columns idPagoComision, Codigo, Personal, Nombre,
  // Creado); with idOrden only those holding a line of that order.
  QString ConsultaBusquedaPagos(std::optional<qint32> idOrden) const;
  // The order of a staff row: 0 when there is none, -1 when the query
  // failed.
  qint32 OrdenDeRenglon(qint32 idOrdenServicioDetallePersonal);
  // Deletes an unpaid bonus; YaPagada when it was paid (or deleted)
  // meanwhile.
  Quitado QuitarBonificacion(qint32 id);

  // --- Payment
  // The amounts payment idPago holds: the generated commission of its
  // lines (NULL counts 0) and its bonuses' amount x quantity.
  bool MontosComision(qint32 idPago, Monto& comision, Monto& bonos);
  // Pays the ticked commission lines and bonuses of idPersonal. idPago and
  // monto are the new payment's number and amount; motivo says why it
  // failed.
  Resultado Validar(const QString& idPersonal, const QList<qint32>& lineas, const QList<qint32>& bonificaciones,
                    qint32& idPago, Monto& monto, QString& motivo);
  // The receipt of a stored payment for the report service: report 107
  // with the payment number as its first id.
  static IServicioReportes::Solicitud SolicitudRecibo(qint32 idPago, const QString& titulo);

  // --- Recalculation and reassignment
  // Recalculates the ticked staff rows of both lists in one transaction,
  // all or none. progreso receives each step's text.
  bool Recalcular(const QList<qint32>& comisiones, const QList<qint32>& pendientes,
                  const std::function<void(const QString&)>& progreso, QString& motivo);
  // Moves the unpaid instalments of a staff row's line held by its server
  // in its role to another server and role, regenerates their commission
  // and logs event "SCCS", in one transaction. movidas: rows moved.
  Reasignacion Reasignar(qint32 idOrdenServicioDetallePersonal, const QString& nuevoServidor,
                         const QString& nuevoRol, qint32& movidas, QString& motivo);

 private:
  bool paso(const char* p, QString& motivo) const;
  // Links the ticked rows of one table to the payment, in statements of
  // many keys each; afectados: rows linked.
  bool vincular(const QString& sentencia, const QVariantList& fijos, const QList<qint32>& codigos, qint32 idPago,
                qint32& afectados);
  // Regenerates a staff row's instalment, refused while a staff row of
  // that instalment is paid.
  bool recalcularFila(qint32 idOrdenServicioDetallePersonal, QString& motivo);

  clsDB& db_;
  SesionCaja sesion_;
};
