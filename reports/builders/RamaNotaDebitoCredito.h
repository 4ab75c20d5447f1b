#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 49, "Cuentas - Nota de Débito / Crédito": one debit or credit
// note of the accounts ledger with its customer's (or supplier's) data, its
// fiscal document, concept and amount, in figures and in words, and the tax
// breakdown the tax engine hands as constant columns. The caller names the
// ledger row (idMovimientoCuenta), the link to the note's document
// (DeFactura: through the row's origin code, else the row itself), the
// document kind (TipoNota), the amount (Importe, a Monto; printed without
// its sign) and the actor ("c" customer, the default, or "p" supplier).
// Nothing is asked.
class RamaNotaDebitoCredito : public RamaReporte1 {
 public:
  static constexpr int kNota = 49;

  struct Datos {
    bool proveedor = false;
    bool deFactura = false;
    qint64 idMovimientoCuenta = 0;
    qint32 tipo = 0;
    Monto importe;
    QString letras, titulo, etiquetaNeto, etiquetaTotal;
    // The tax engine's columns, alias -> value, in order.
    QList<QPair<QString, QVariant>> impuestos;
  };

  bool Preparar(LlamadaReporte1& llamada) override;

  static void Consulta(const clsSQLSyntaxEngine& s, const Datos& d, ConsultaListadoReporte& q);
  // A constant column's value as the dialect's literal: text, amount,
  // rate, whole number, Null.
  static QString Literal(const clsSQLSyntaxEngine& s, const QVariant& valor);
};
