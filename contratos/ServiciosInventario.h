#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "typeCostoImportacion.h"

class QObject;
class QWidget;
class clsDB;
class clsSQLSyntaxEngine;

// The stock services that the application object publishes and that the
// start-up and the batch modes run (Inventario). Until the stock core
// installs its own, the look-ups find nothing and the jobs that a person
// starts say that they are not available; an inventory gets no default
// warehouse.
class ServiciosInventario {
 public:
  virtual ~ServiciosInventario() = default;

  // Lets the user pick a lot of the item and unit; empty when none.
  virtual QString SolicitarCapa(const QString& item, const QString& inventario, const QString& unidad, clsDB& db,
                                const clsSQLSyntaxEngine& sintaxis);
  virtual QString UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine& sintaxis);
  virtual bool ActualizarCostoItemUnidadCapa(const QString& item, const QString& unidad, const QString& inventario,
                                             const QString& capa, const Monto& costoFinal,
                                             const typeCostoImportacion& costoImportacion, bool actualizarUnidad,
                                             clsDB& db, const clsSQLSyntaxEngine& sintaxis);
  virtual bool InsertarAjusteSistema(const QString& item, const QString& deposito, const Monto& cantidad,
                                     const QString& unidad, const QString& inventario, const QString& capa,
                                     Monto& diferencia, const QString& motivo, qint32& idAjuste, const Monto& costo,
                                     qint32 tipoAjuste, clsDB& db, const clsSQLSyntaxEngine& sintaxis);
  virtual bool CompletarInfoItemInvCapa(const QString& item, const QString& inventario, const QString& unidad,
                                        const QString& capa, bool forzarCodigoBarra, clsDB& db,
                                        const clsSQLSyntaxEngine& sintaxis);
  virtual bool RegistroExistenciaOK(const QString& item, const QString& deposito, qint32& tipoItem,
                                    QString& unidad, const QString& inventario, const QString& capa,
                                    Monto& cantidad, clsDB& db, const clsSQLSyntaxEngine& sintaxis);

  // Ventas.RecalcularCostoPromedio: the average cost of the item's units
  // (every item when empty), with the run over the sales' average costs
  // when asked. Until the posting engine installs its own the user is told
  // it is not available; false when it did not succeed.
  virtual bool RecalcularCostoPromedio(const QString& item, bool recorrerVentas, QWidget* dueno);
  // Minimum-stock recalculation; false when it did not run.
  virtual bool RecalcularMinimos(QObject* propietario);
  // Today's inventory snapshot and the purge of daily snapshots older
  // than the given number of days.
  virtual void VerificarInstantaneaDiaria(qint32 dias);
  // InventarioComun.CrearDepositosPredeterminados: an inventory without
  // warehouses gets the default one. False when nothing was created.
  virtual bool CrearDepositosPredeterminados(const QString& inventario);
};
