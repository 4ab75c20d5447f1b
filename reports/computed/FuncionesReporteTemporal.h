#pragma once
#include <QDate>
#include <QString>

class clsDB;
struct ContextoReporteTemporal;

// The small look-ups the generation window offers its builders, on the
// builder's connection. Nothing here shows a message: the builders run on
// the worker, so a failed statement is noted in the context's errors
// (shown by the window once the run is over).
class FuncionesReporteTemporal {
 public:
  // The goods entry (Tipo 0) or exit (Tipo 1) belongs to a purchase.
  // Exito (when given) false when the query could not run.
  static bool EsMovimientoDeCompra(ContextoReporteTemporal& c, qint32 IdMovimiento, qint32 Tipo,
                                   bool* Exito = nullptr);
  // The unit is the item's main unit.
  static bool EsUnidadPrincipal(ContextoReporteTemporal& c, const QString& IdItem, const QString& IdUnidad,
                                bool* Exito = nullptr);
  // " ( Campo >= desde AND Campo < hasta [AND CampoCompania = 'compania'] ) ",
  // the dates without time, the upper bound left out. Campo and
  // CampoCompania are column names of the builder's own, never a user's.
  static QString CondicionPeriodo(const clsDB& db, const QString& Campo, const QDate& Desde, const QDate& Hasta,
                                  const QString& CampoCompania, const QString& Compania);

  // Whether the query gives a row; a failure noted in c.Errores.
  static bool HayRegistros(ContextoReporteTemporal& c, const QString& sql, bool* Exito = nullptr);
  // Notes the database object's last error (with the statement's purpose).
  static void AnotarError(ContextoReporteTemporal& c, const QString& que);
};
