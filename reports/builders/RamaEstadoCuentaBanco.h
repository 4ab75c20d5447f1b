#pragma once
#include <QString>
#include <QtGlobal>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Reports 74, "Bancos - Estado de Cuenta", and 75, "Bancos - Comprobante de
// Cheques": the bank movements of one monthly closing ("idJornada"), of one
// movement ("idMovimiento"), or the open movements of one account
// ("idCuenta") or of every account of the current company; optionally only
// those of one kind of operation ("idOperacionBanco", "CHQ" for the issued
// cheques). Both keys read the same columns; their designs differ. A closed
// month's balances come from its closing, the open movements' from the
// running balances each movement carries. Rows by account, date and
// movement.
class RamaEstadoCuentaBanco : public RamaReporte1 {
 public:
  static constexpr int kEstadoCuenta = 74;
  static constexpr int kComprobanteCheque = 75;

  // What the statement shows: a closing, one movement, or the open
  // movements of the account (or, with an empty account, of the company).
  struct Seleccion {
    qint64 Jornada = 0;
    bool ConJornada = false;
    qint64 Movimiento = 0;
    bool ConMovimiento = false;
    QString Cuenta;
    // The current company's code, for every account's open movements.
    QString Compania;
    QString Operacion;
  };

  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The query of the selection; its values bound.
  static void Consulta(const clsSQLSyntaxEngine& s, const Seleccion& sel, ConsultaListadoReporte& q);
};
