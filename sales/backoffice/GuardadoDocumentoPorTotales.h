#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include "backoffice/DocumentoPorTotales.h"
#include "stock/ContextoAjusteSistema.h"
#include "venta/IPosteoVenta.h"

class clsDB;
class IVentanaVenta;

// Saves a document recorded by its totals as a sale (EsNota, no lines, no
// stock) in the posting's one transaction: the sale row, its payment (cash)
// or its receivable with the due date (credit, no cash-register movement),
// its taxes per class and the document row with the typed number and
// control number. The document row shares the sale's transaction: a number
// already taken rolls the whole sale back.
//
// Before anything is written the document is checked: a customer that
// exists, a document number above 0, a total that equals exempt + bases +
// taxes + adjustments, and for a note the invoice it affects, which the
// sale keeps in idVentaAfectada as a return does.
class GuardadoDocumentoPorTotales {
 public:
  // The writes of this save inside the posting's transaction, in order.
  enum class Paso { Redondeo, Documento };

  // db: the connection to save on; posteo: the posting engine.
  GuardadoDocumentoPorTotales(clsDB& db, IPosteoVenta& posteo) : db_(db), posteo_(posteo) {}

  // The checks before the save. The affected sale of a note is given back.
  bool Verificar(const DocumentoPorTotales& d, qint32& idVentaAfectada, QString& motivo) const;

  // The request to the posting engine for a checked document.
  SolicitudPosteoVenta Solicitud(const DocumentoPorTotales& d, qint32 idVentaAfectada) const;

  // Checks and saves; the result says what the posting said. Guardado only
  // after the commit.
  ResultadoPosteoVenta Guardar(const DocumentoPorTotales& d, IVentanaVenta* ventana);

  // Called as each write begins; false makes it fail as its statement
  // would. Unset: every write runs.
  std::function<bool(Paso)> AlPaso;
  // The company, branch and user; unset: the current ones.
  std::optional<ContextoAjusteSistema> Contexto;

  // A whole number above 0 in a text box, or 0.
  static qint32 NumeroEntero(const QString& texto);

  // The amounts of a credit note as they are stored: each one of opposite
  // sign to the printed document's.
  static TotalesDocumentoPorTotales ConSigno(const TotalesDocumentoPorTotales& t);
  // A copy of the document's taxes with that sign; empty on overflow or
  // without taxes.
  static std::shared_ptr<const clsImpuesto> ImpuestosConSigno(const DocumentoPorTotales& d);

 private:
  ContextoAjusteSistema contexto() const;

  clsDB& db_;
  IPosteoVenta& posteo_;
};
