#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;
class clsRenglonFactura;

// The lines of a restaurant account: kitchen tickets for stored lines that
// lack theirs, the authorised removal of a protected line, and moving a
// stored line to another open account.
class LineasRestaurante {
 public:
  static constexpr qint32 kPermisoQuitarRenglon = 478;
  static constexpr qint32 kPermisoModificarCantidad = 616;
  static constexpr qint32 kTipoEventoMoverRenglon = 50;

  // After commit: prints the waiting tickets, once.
  static void EnviarComandasEnCola(clsRenglonFactura& renglones);
  // After a rollback: the waiting tickets were never stored.
  static void DescartarComandasEnCola(clsRenglonFactura& renglones);

  // Whether protected line `id` may be removed (annulled when paraAnular);
  // a removal that only changes the quantity needs right 616 and leaves no
  // trace, any other needs right 478 and a reason, and is logged in the
  // collection. The last live line is never removed this way.
  static bool AutorizarQuitarRenglonOK(clsRenglonFactura& renglones, qint32 id, bool paraAnular,
                                       bool paraModificarCantidad);
  static void RegistrarRenglonQuitado(clsRenglonFactura& renglones, qint32 id, const QString& autorizadoPor,
                                      const QString& comentarios, qint32 idRazon, bool paraAnular);
  static bool HayRenglonesQuitados(const clsRenglonFactura& renglones);
  // Some live line has not been sent yet (is not read-only).
  static bool TieneNuevosRenglones(const clsRenglonFactura& renglones);
  // What the account charges, line by line (quantity, price, discount,
  // removal) and the document's discount, as one text: two readings differ
  // when a discount, a price or a quantity changed between them, even with
  // no line added or removed.
  static QString ImportesCuenta(const clsRenglonFactura& renglones, const Monto& descuentoDocumento);

  // Moves stored line `id` of open account numeroCC to an open account of
  // ambient ambienteActual the user picks, or to a new account ("0"); of a
  // line of more than one unit the user says how many move. One
  // transaction: the row moves only while both accounts are still open and
  // the row is still on the source account, both accounts are re-totalled
  // and the move is logged ("RMRC"); any failure leaves everything as it
  // was. The collection in memory does not change (the window closes after
  // a move).
  static bool MoverRenglonOK(const clsRenglonFactura& renglones, clsDB& db, qint32 numeroCC, qint32 id,
                             const QString& ambienteActual);
  // The move itself, once the target is known; false with the reason.
  static bool MoverRenglonACuenta(const clsRenglonFactura& renglones, clsDB& db, qint32 numeroCC, qint32 id,
                                  qint32 destino, QString& razon);
  // Part of the line (or all of it) to open account destino, or to a new
  // account like the source when destino is 0, whose number comes back.
  static bool DividirRenglonACuenta(const clsRenglonFactura& renglones, clsDB& db, qint32 numeroCC, qint32 id,
                                    const Monto& cantidad, qint32& destino, QString& razon);
};
