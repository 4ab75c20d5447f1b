#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;
class ControlAperturaVenta;

// The review lists of the window of documents recorded by their totals:
// only its own documents (EsNota) of the selected company and branch,
// never a point-of-sale sale (the open check's list filter), newest first,
// the sale number first. Typed values go in through the dialect's literals.
class ConsultasDocumentosPorTotales {
 public:
  enum Modo : qint32 {
    kTodos = 0,
    kFacturas = 2,
    kNotasCredito = 3,
    kPorCliente = 5,
    kPorNumero = 7,
  };
  // The row limit of the lists; the search by number has none.
  static constexpr qint32 kLimite = 2500;

  // The query of a mode; empty for a mode without one (separators, others).
  // cliente: mode 5's customer (empty: every customer, as mode 0);
  // numero: mode 7's invoice number.
  static QString Sql(const clsSQLSyntaxEngine& s, const ControlAperturaVenta& control, qint32 modo,
                     const QString& cliente = {}, qint32 numero = 0);
  // The row limit of a mode's list (0: none).
  static qint32 Limite(qint32 modo) { return modo == kPorNumero ? 0 : kLimite; }
};
