#pragma once
#include <QString>
#include <QtGlobal>

#include "IServicioReportes.h"
#include "RegistroServicios.h"

class clsDB;
class clsSQLSyntaxEngine;
class IPreguntasMovimientoCuenta;

// Where the statements and the collection planning go to be printed: the
// report engine when the installation has one; until then the report is
// not available.
class IImpresionReportesCuenta {
 public:
  virtual ~IImpresionReportesCuenta() = default;
  // False with the reason when nothing was printed.
  virtual bool Imprimir(const IServicioReportes::Solicitud& solicitud, QString& motivo);
  static QString NoDisponible();
};

// The statement window's report choices: the account statement of the
// loaded party or of every party of a tab, detailed (report 32) or
// summarised (46), and the customers' collection planning (34) by
// collector or by delivery route. The questions are asked here; the query
// is the statement query's; the printing is the seam's.
class ReportesEstadoCuenta {
 public:
  static constexpr qint16 kDetallado = 32;
  static constexpr qint16 kPlanificacion = 34;
  static constexpr qint16 kResumido = 46;

  enum class Resultado { Impreso, Cancelado, Ignorado, NoImpreso };

  // The session's company and branch and the party each tab loaded last
  // (tab 1 customers, 2 suppliers, 3 staff; empty when none).
  struct Contexto {
    QString idCompania, idSede;
    QString actor[4];
  };

  ReportesEstadoCuenta(clsDB& db, Contexto contexto, IPreguntasMovimientoCuenta& preguntas);

  // The customers' statement: `alcance` 0 the loaded customer, 1 all. A
  // report not printed is told.
  Resultado EmitirEstadoCuentaCxC(qint32 alcance);
  // The statement of tab 1 to 3: `alcance` 0 the loaded party, 1 all.
  Resultado EmitirEstadoCuenta(qint32 tab, qint32 alcance);
  // The customers' collection planning: 0 by collector, 1 by delivery
  // route. A report not printed is not told here: Motivo() says why.
  Resultado PlanificacionCobranzasCxC(qint32 modo);

  // The query of a statement or planning report from the values it was
  // asked with: the one the report's data reads. Empty for values that are
  // not a statement's.
  static QString ConsultaReporte(const clsSQLSyntaxEngine& sx, qint16 numero, const ParametrosReporte& p);

  // What the last report asked of the printing (for its caller to show).
  const IServicioReportes::Solicitud& Solicitud() const { return solicitud_; }
  const QString& Motivo() const { return motivo_; }

 private:
  Resultado estado(qint32 tab, qint32 alcance, const QString& titulo, bool variasCompanias);
  Resultado imprimir(bool avisar);

  clsDB& db_;
  Contexto contexto_;
  IPreguntasMovimientoCuenta& preguntas_;
  IServicioReportes::Solicitud solicitud_;
  QString motivo_;
};
