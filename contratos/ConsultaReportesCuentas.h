#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <QtGlobal>

#include "SolicitudReporte.h"

class clsSQLSyntaxEngine;

// The account statements (reports 32 and 46) and the collection planning
// (34) read the accounts' own statement query, composed from the values the
// statement window sent the report: the party kind, one party or all, the
// company and branch or every company open to a user, whether advances go
// in, and for the planning its mode with a collector or a route. The
// accounts' part installs it; until then there is no query and the report
// is not available.
class ConsultaReportesCuentas {
 public:
  virtual ~ConsultaReportesCuentas() = default;

  // The query of report `numero` (32, 34 or 46) for those values, its
  // literals written by `s`; empty when the values name no statement or the
  // accounts' part is not installed.
  virtual QString ConsultaEstadoCuenta(const clsSQLSyntaxEngine& s, qint16 numero, const ParametrosReporte& p) const;
  // Whether the accounts' part answers (the fallback does not).
  virtual bool Disponible() const { return false; }
};
