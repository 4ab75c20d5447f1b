#pragma once
#include <memory>

#include "ServiciosInventario.h"

// The stock services with the average cost the item card recomputes
// (RecalcularCostoPromedio), worked out from the goods entries of the
// ledger on the program's database for the current inventory. Every other
// member is the one of the stock services installed before, which this one
// wraps: it is installed only over them.
class ServiciosInventarioCostoPromedio : public ServiciosInventario {
 public:
  explicit ServiciosInventarioCostoPromedio(std::shared_ptr<ServiciosInventario> base);

  // Over the stock services installed now; false, nothing installed, when
  // there are none (only the fallback answers) or they already carry it.
  static bool Instalar();

  // One item's units (every unit row of the inventory with an empty item,
  // and then with the sales' average costs filled in when recorrerVentas).
  // False when there is no database or a query failed; nothing is shown.
  bool RecalcularCostoPromedio(const QString& item, bool recorrerVentas, QWidget* dueno) override;

  QString SolicitarCapa(const QString& item, const QString& inventario, const QString& unidad, clsDB& db,
                        const clsSQLSyntaxEngine& sintaxis) override;
  QString UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine& sintaxis) override;
  bool ActualizarCostoItemUnidadCapa(const QString& item, const QString& unidad, const QString& inventario,
                                     const QString& capa, const Monto& costoFinal,
                                     const typeCostoImportacion& costoImportacion, bool actualizarUnidad, clsDB& db,
                                     const clsSQLSyntaxEngine& sintaxis) override;
  bool InsertarAjusteSistema(const QString& item, const QString& deposito, const Monto& cantidad,
                             const QString& unidad, const QString& inventario, const QString& capa,
                             Monto& diferencia, const QString& motivo, qint32& idAjuste, const Monto& costo,
                             qint32 tipoAjuste, clsDB& db, const clsSQLSyntaxEngine& sintaxis) override;
  bool CompletarInfoItemInvCapa(const QString& item, const QString& inventario, const QString& unidad,
                                const QString& capa, bool forzarCodigoBarra, clsDB& db,
                                const clsSQLSyntaxEngine& sintaxis) override;
  bool RegistroExistenciaOK(const QString& item, const QString& deposito, qint32& tipoItem, QString& unidad,
                            const QString& inventario, const QString& capa, Monto& cantidad, clsDB& db,
                            const clsSQLSyntaxEngine& sintaxis) override;
  bool RecalcularMinimos(QObject* propietario) override;
  void VerificarInstantaneaDiaria(qint32 dias) override;
  bool CrearDepositosPredeterminados(const QString& inventario) override;

  const std::shared_ptr<ServiciosInventario>& Base() const { return base_; }

 private:
  std::shared_ptr<ServiciosInventario> base_;
};
