#pragma once
#include <QString>
#include <QtGlobal>

// The touch sale window's rules for issuing the invoice of the sale it
// just stored. The window asks the questions and prints; this says what
// comes next at each point, so that every route (fiscal printer or report)
// passes the same checks.
class EmisionPos03 {
 public:
  // The string shown when an invoice would go to the walk-in customer by a
  // user who may not issue it so.
  static constexpr qint32 kCadenaClienteDEF = 36995;
  // The string of a fiscal print that failed for a stored sale (its number
  // follows).
  static constexpr qint32 kCadenaFalloFiscal = 64100;
  // The document kind of the delivery note.
  static constexpr qint32 kNotaEntrega = 1;

  enum class Inicio {
    // The sale was not stored, or it was closed with the comma key where
    // that means "store without issuing".
    NoEmitir,
    // A sale of total 0 is stored but never issued.
    TotalCero,
    // The user may issue it as it stands.
    Emitir,
    // A real customer must be named first.
    PedirCliente,
  };
  struct Estado {
    bool Agregar = false;  // the sale is still being composed (not stored)
    bool HuboComa = false;
    bool NoEmitirConComa = false;
    bool TotalCero = false;
    bool PermisoEmitir = false;  // right 174 (409 for a credit note)
    QString Cliente;
  };
  static Inicio Decidir(const Estado& e);

  // A customer that identifies somebody: not empty and not the walk-in one.
  static bool ClienteReal(const QString& idCliente);
  // After the customer was asked for (and the user gave up): without the
  // right, the walk-in customer is refused on every route.
  static bool PuedeEmitir(bool permisoEmitir, const QString& idCliente) {
    return permisoEmitir || ClienteReal(idCliente);
  }

  enum class Ruta { Fiscal, Reporte, NotaEntrega };
  // With a fiscal printer the invoice goes there unless the user, asked
  // (database variable "IDEX"), preferred the report. In a Mexican company
  // an invoice is only ever an electronic one: without it the sale gets its
  // delivery note, as at the keyboard point of sale, and no invoice number
  // is spent.
  static Ruta ElegirRuta(bool impresoraFiscal, bool preguntar, bool respuestaImprimir, bool esMexico = false) {
    if (impresoraFiscal && (!preguntar || respuestaImprimir)) return Ruta::Fiscal;
    return esMexico ? Ruta::NotaEntrega : Ruta::Reporte;
  }
};
