#pragma once
#include <QList>
#include <QPair>
#include <QString>

#include "numeros/Monto.h"

class clsSQLSyntaxEngine;

// What the bank payment-points table of the code-table card stores: the
// points of the session's company, the hours until the money is available,
// the commission as a fraction and the income-tax retention on card
// payments.
class ReglasPuntosDePago {
 public:
  // The only payment form whose points carry a card brand.
  static constexpr const char* kFormaTarjeta = "TCREDITO";
  static constexpr const char* kConceptoRetencion = "TDC";
  static constexpr int kHorasPredeterminadas = 24;

  struct Datos {
    QString Codigo;
    bool Activo = true;
    QString Dispositivo;
    QString FormaDePago;  // empty: none chosen
    QString Tarjeta;      // stored only for the card form
    QString Cuenta;
    int Horas = kHorasPredeterminadas;
    Monto Comision;       // a percentage: 3 is stored 0.03
    bool RetencionISLR = false;
  };

  // "12 Horas" 12 ... "72 Horas" 72, "Inmediata" 0, in the list's order.
  static QList<QPair<QString, int>> Disponibilidades();
  static bool UsaTarjeta(const QString& formaDePago) { return formaDePago == QLatin1String(kFormaTarjeta); }

  // The points whose destination account belongs to the company (none
  // while the bank accounts are not installed).
  static QString ConsultaCodigos(const clsSQLSyntaxEngine& sql, const QString& compania, bool hayCuentas);
  static QString Insertar(const clsSQLSyntaxEngine& sql, const Datos& d);
  static QString Actualizar(const clsSQLSyntaxEngine& sql, const Datos& d);
};
