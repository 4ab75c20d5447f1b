#pragma once
#include "ServiciosInventario.h"

// The stock services the catalogue answers for the application object and
// the libraries that reach it, each on the caller's connection unless
// said: the principal unit of an item, the choice of a lot, the on-hand
// row, the lot row with its barcode and the lot's cost update; the system
// adjustments that libraries and extension modules write; the daily stock
// snapshot at start-up; the default warehouse of an inventory; the
// minimum-stock run handed to the process window. The average cost
// (RecalcularCostoPromedio) stays the default here on purpose: it is worked
// out from the goods postings, above this floor, whose installation wraps
// these services with it.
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
  // The pick list of the item unit's lots (on the program's connection, as
  // the list fills itself): the only lot is the answer without asking, none
  // is told and answers empty, as does cancelling.
  QString SolicitarCapa(const QString& item, const QString& inventario, const QString& unidad, clsDB& db,
                        const clsSQLSyntaxEngine& sintaxis) override;
  bool ActualizarCostoItemUnidadCapa(const QString& item, const QString& unidad, const QString& inventario,
                                     const QString& capa, const Monto& costoFinal,
                                     const typeCostoImportacion& costoImportacion, bool actualizarUnidad, clsDB& db,
                                     const clsSQLSyntaxEngine& sintaxis) override;
  bool CompletarInfoItemInvCapa(const QString& item, const QString& inventario, const QString& unidad,
                                const QString& capa, bool forzarCodigoBarra, clsDB& db,
                                const clsSQLSyntaxEngine& sintaxis) override;
  bool RegistroExistenciaOK(const QString& item, const QString& deposito, qint32& tipoItem, QString& unidad,
                            const QString& inventario, const QString& capa, Monto& cantidad, clsDB& db,
                            const clsSQLSyntaxEngine& sintaxis) override;

  static void Instalar();
};
