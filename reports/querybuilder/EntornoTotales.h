#pragma once
#include <QString>

#include "engine/AlcanceCompania.h"

class clsDB;
class clsSQLSyntaxEngine;
class clsZelReportes;

// What the totals columns of the reports read besides the database: the
// company scope of the run, the user's right to see costs (336), the two
// money masks amounts are printed with and how a problem is told. Taken
// from the report service for each call, so a run's own scope applies.
struct EntornoTotales {
  clsDB* db = nullptr;
  const clsSQLSyntaxEngine* sintaxis = nullptr;
  // Company, branch and inventory of the run; empty adds no condition.
  AlcanceCompania alcance;
  // Right 336 of module "REPORTES": cost, cost-gap and profit shown.
  bool verCostos = false;
  // The application's money mask (document totals) and the common
  // library's (payment amounts).
  QString mascaraMoneda;
  QString mascaraMonedaComun;
  // Title of the messages; an express run shows none and logs them.
  QString titulo;
  bool expreso = false;

  // The service's database, dialect, right and masks, with the scope of the
  // run under way (the object's when there is none).
  static EntornoTotales DeReportes(const clsZelReportes& reportes);

  // Tells the user of a document that cannot be printed as asked.
  void Avisar(const QString& texto) const;
};
