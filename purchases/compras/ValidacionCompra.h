#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "IInfoFiscalCliente.h"
#include "compras/IPreguntasCompra.h"

class clsDB;

// What the checks read of the purchase being entered or corrected.
struct DatosValidacionCompra {
  QString proveedor;           // the supplier code
  bool conImpuesto = true;     // "COMPRAS CON IMPUESTO"
  bool agregar = true;         // a new purchase; false: a header correction
  qint32 idCompra = 0;         // the purchase corrected (not agregar)
  qint32 tipoDocumento = 0;    // 0 invoice, 6 credit note, 5 debit note, 1 delivery order
  QString documento;           // the supplier's document number as typed
  QString descripcion;         // trimmed and upper-cased by the checks
  QString facturaAfectada;     // emptied by the checks for types 0 and 1
  bool modoImportacion = false;
};

// The checks a purchase passes before it is posted, and a header correction
// before it is saved: a supplier with a valid tax id for a fiscal purchase,
// a supplier's document booked once per company, a description, the
// invoice a note affects, the import step; then the user's confirmation.
// Each failing check tells the user itself; the checks write nothing.
class ValidacionCompra {
 public:
  struct Opciones {
    QString idCompania;           // the session's company
    bool esVenezuela = false;     // the company's country is Venezuela
    // A new taxpayer identity of the company's country, nullptr when the
    // country has none. Unset: the company's country's.
    std::function<std::unique_ptr<IInfoFiscalCliente>()> identidadFiscal;
  };

  ValidacionCompra(clsDB& db, IPreguntasCompra& preguntas, Opciones opciones);

  // The checks in order and the confirmation; the first failing one ends it.
  // preguntar selects the header-correction wording of the confirmation.
  // Normalises d.descripcion and, for invoices and delivery orders,
  // empties d.facturaAfectada.
  bool ValidarAntesDeGuardar(DatosValidacionCompra& d, bool preguntar);

  // For a Venezuelan company with a taxpayer identity: a supplier other than
  // "DEF" needs a valid tax id on its card; "DEF" is refused for a fiscal
  // purchase and accepted for an expense. Elsewhere always true.
  bool VerificarProveedorFiscal(const QString& proveedor, bool conImpuesto);
  // A fiscal purchase's document number is not taken by another purchase of
  // the same company, supplier and document type (a correction does not find
  // itself). False, silently, when the look-up fails.
  bool VerificarDocumentoRepetido(const DatosValidacionCompra& d);
  // The import step of a new import purchase (through the window).
  bool VerificarDatosImportacion();

  static QString TextoConfirmarEncabezado();
  static QString TextoConfirmarValidacion();

 private:
  clsDB& db_;
  IPreguntasCompra& p_;
  Opciones o_;
};
