#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// The one query of open restaurant accounts that every list of accounts and
// every account look-up runs: stored drafts of the point of sale, neither
// completed nor annulled, at an ambient. No ordering: callers add theirs.
class ConsultaCuentasAbiertas {
 public:
  struct Filtro {
    QString Ambiente{};  // empty: any ambient (but some ambient)
    QString Usuario{};   // empty: any user
    QString Mesa{};
    // The user filter holds when a user is given and either
    // usuarioSiempre is true or todasLasCuentas is false.
    bool usuarioSiempre = false;
    bool todasLasCuentas = false;
    qint32 idVenta = 0;  // 0 or less: any
    QString Cliente{};
  };
  // corto: the account number also as column "Cuenta", without the
  // customer's name, the suggested payment form and the pro-forma serial.
  static QString SQL(const clsSQLSyntaxEngine& s, const Filtro& filtro, bool corto);
};
