#pragma once
#include <QString>

#include "cobros/ProcedimientosCobro.h"

class clsDB;

// Which company, branch and inventory a document being posted belongs to:
// the session's, those of the point whose document is applied here, or a
// company the user chooses (when data of another database is brought in).
class ContextoCompaniaDocumento {
 public:
  using Contexto = ProcedimientosCobro::ContextoDocumento;

  // db: the database to work on; null: the program's own, and it is then
  // set to it. With elegir the user chooses (companiaFija chooses without
  // asking); a cancelled choice gives an empty context. Otherwise the
  // point's context when `punto` names a known point, else the session's;
  // `encontrado` is false after a point that was looked up and not found
  // and is left as it was when no point was given, so the caller can refuse
  // the document of an unknown point.
  static Contexto Determinar(bool elegir, clsDB*& db, const QString& companiaFija, const QString& punto,
                             bool& encontrado);
  // The company, branch and inventory of point `punto`, read on db; empty
  // (and encontrado false) when the point is empty or unknown.
  static Contexto CompaniaSedeInvPunto(clsDB& db, const QString& punto, bool& encontrado);
  // The session's company, branch and inventory.
  static Contexto Actual();
};
