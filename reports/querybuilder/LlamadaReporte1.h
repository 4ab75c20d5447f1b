#pragma once
#include <memory>

#include <QList>
#include <QString>
#include <QtGlobal>

#include "PreludioReporte1.h"
#include "SubreporteReporte1.h"

class ConstructorDatosReporte1;
class ReporteGrafico;
class clsSQLSyntaxEngine;
class clsZelReportes;
struct ContextoCorridaReporte;

// One call of builder I as its branch sees it: the report service, the
// context the call prepares (key, mode, values, design, and the query the
// branch leaves), the values read before the dispatch, and what branches
// share: reading an id as a whole number and placing subreports.
class LlamadaReporte1 {
 public:
  LlamadaReporte1(ConstructorDatosReporte1& constructor, clsZelReportes& reportes, ContextoCorridaReporte& contexto,
                  const PreludioReporte1& preludio, int profundidad);

  clsZelReportes& Reportes() const { return reportes_; }
  ContextoCorridaReporte& Contexto() const { return contexto_; }
  const PreludioReporte1& Preludio() const { return preludio_; }
  // The number of the key ("REPORTES_19" is 19); -1 for a key that is not
  // one of a numbered report.
  int Numero() const;

  // The dialect of the report's database (and, with `conBase`, its open
  // connection); without it the run's reason says there is no database and
  // nothing comes back.
  const clsSQLSyntaxEngine* Sintaxis(bool conBase = false);

  // The id parameter `nombre` as a whole number: a whole-number value, or
  // a code that is the decimal text of one. Anything else (missing, a text
  // with blanks, letters, a decimal point, a number too large) is refused:
  // false, with the reason in the context's Motivo, and the branch ends
  // without binding.
  bool Id(const QString& nombre, qint64& id);
  // The decimal text of a whole number: an optional sign and digits only.
  static bool EnteroDecimal(const QString& texto, qint64& valor);

  // Places the branch's subreports: creates the design of every one into
  // its slot (all are attempted), then, when all were created, prepares
  // each one's data (all are attempted) through builder I in graphic mode,
  // whatever the mode of this call (or through the later builders when
  // PorEtapaSiguiente), and when all were prepared runs the caption step of
  // those that ask for it, in the order given. True when every subreport
  // was created and prepared. On any failure every slot of the run is
  // emptied, so no design of a failed preparation is left behind for the
  // host to show; a subreport's reason, if it gave one, becomes this call's.
  bool PrepararSubreportes(QList<SubreporteReporte1>& subreportes);
  // Whether every one of those subreport keys can be prepared in this
  // installation; false, with the first missing one's message, after the
  // host's own key, as this call's reason. A branch asks it before its
  // questions.
  bool SubreportesDisponibles(const QList<int>& numeros);

  // The design in the run's slot n (1 to 11): what the host's control SR<n>
  // shows.
  std::shared_ptr<ReporteGrafico> Ranura(int n) const;
  // Empties all eleven slots of the run.
  void VaciarRanuras();

 private:
  void FijarRanura(int n, std::shared_ptr<ReporteGrafico> diseno);

  ConstructorDatosReporte1& constructor_;
  clsZelReportes& reportes_;
  ContextoCorridaReporte& contexto_;
  const PreludioReporte1& preludio_;
  int profundidad_;
};
