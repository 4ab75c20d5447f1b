#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "SolicitudReporte.h"
#include "numeros/Monto.h"

// The voucher of a cash movement or of a payment on account: after the user
// accepts, report 21 is run with one row of constant columns that its
// design reads. Nothing is written to the database.
class ReciboCaja {
 public:
  struct Datos {
    qint32 Entrada = 0;  // non-zero: money received
    qint32 Numero = 0;   // the movement number shown
    QString Concepto;
    QDateTime Fecha;
    QString Beneficiario;
    QString MontoEnNumeros;  // empty: the amount in the money mask
    ::Monto Monto;  // its absolute value is printed
    QString Titulo;          // empty: by the entry flag
    QString NombreBeneficiario;  // empty: "Beneficiario:"
    QString Detalles;            // made one line
  };

  struct Mascaras {
    QString numero = QStringLiteral("000000");
    QString fechaCorta = QStringLiteral("dd-mmm-yy");
    QString moneda = QStringLiteral("#,##0.00");
  };

  static constexpr qint16 kReporte = 21;

  // Asks whether to issue the voucher and prints it. The amount in figures
  // is filled for the caller before the question, the title once the user
  // accepted. False when nothing was handed to the report service
  // (cancelled, or no report service; the user is told of the latter).
  static bool SQLDatosRecibo(Datos& d, const Mascaras& m);
  static bool SQLDatosRecibo(Datos& d);

  // The voucher's values: its texts as constant columns under the names
  // the report's design reads, and the absolute amount, which the report
  // writes in words.
  static ParametrosReporte ParametrosRecibo(const Datos& d, const Mascaras& m);
};
