#pragma once
#include "ServiciosInventario.h"

// The stock services the catalogue answers for the application object and
// the libraries that reach it: the principal unit of an item, read on the
// caller's connection; the system adjustments that libraries and extension
// modules write on it; the daily stock snapshot at start-up; the default
// warehouse of an inventory; the minimum-stock run handed to the process
// window. The rest keeps its "not available" behaviour
// until the stock postings come.
class ServiciosInventarioCatalogo : public ServiciosInventario {
 public:
  QString UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine& sintaxis) override;
  // A system adjustment of the current company, branch and user; a reason
  // that is no whole number writes none.
  bool InsertarAjusteSistema(const QString& item, const QString& deposito, const Monto& cantidad,
                             const QString& unidad, const QString& inventario, const QString& capa,
                             Monto& diferencia, const QString& motivo, qint32& idAjuste, const Monto& costo,
                             qint32 tipoAjuste, clsDB& db, const clsSQLSyntaxEngine& sintaxis) override;
  // Today (by the server's clock) the current inventory's snapshot when it
  // has none, a new upload batch when it was taken here, and the purge of
  // daily snapshots older than dias; on the program's database.
  void VerificarInstantaneaDiaria(qint32 dias) override;
  // On the program's connection: the inventory that became the current one.
  bool CrearDepositosPredeterminados(const QString& inventario) override;
  bool RecalcularMinimos(QObject* propietario) override;

  static void Instalar();
};
