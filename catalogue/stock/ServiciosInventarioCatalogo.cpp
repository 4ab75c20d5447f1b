#include "stock/ServiciosInventarioCatalogo.h"

#include "ServiciosBusquedaFichas.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/CapasInventario.h"
#include "stock/ExistenciasInventario.h"
#include "stock/UnidadesInventario.h"

// The connection's own builder writes its statements: it is the one of the
// dialect connected.
QString ServiciosInventarioCatalogo::UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine&) {
  return UnidadesInventario(db).UnidadPrincipalItem(item);
}

QString ServiciosInventarioCatalogo::SolicitarCapa(const QString& item, const QString& inventario,
                                                  const QString& unidad, clsDB&, const clsSQLSyntaxEngine& sintaxis) {
  ServiciosBusquedaFichas::PeticionElemento p;
  p.campoClave = QStringLiteral("ItemCapaCodigo");
  p.sqlLlenar = CapasInventario::SQLCapas(sintaxis, item, unidad, inventario);
  p.titulo = QStringLiteral("Lote/Capa");
  p.prompt = QStringLiteral("Favor seleccione el lote a procesar");
  p.permitirBuscar = false;
  p.obligarEleccion = true;
  p.llenarAsincrono = false;
  QString capa;
  if (!Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, capa)) return {};
  return capa;
}

bool ServiciosInventarioCatalogo::ActualizarCostoItemUnidadCapa(const QString& item, const QString& unidad,
                                                               const QString& inventario, const QString& capa,
                                                               const Monto& costoFinal,
                                                               const typeCostoImportacion& costoImportacion,
                                                               bool actualizarUnidad, clsDB& db,
                                                               const clsSQLSyntaxEngine&) {
  return CapasInventario(db).ActualizarCosto(item, unidad, inventario, capa, costoFinal, costoImportacion,
                                             actualizarUnidad);
}

bool ServiciosInventarioCatalogo::CompletarInfoItemInvCapa(const QString& item, const QString& inventario,
                                                          const QString& unidad, const QString& capa,
                                                          bool forzarCodigoBarra, clsDB& db,
                                                          const clsSQLSyntaxEngine&) {
  QString lote = capa;
  return CapasInventario(db).CompletarCapa(item, inventario, unidad, lote, forzarCodigoBarra);
}

bool ServiciosInventarioCatalogo::RegistroExistenciaOK(const QString& item, const QString& deposito, qint32& tipoItem,
                                                      QString& unidad, const QString& inventario, const QString& capa,
                                                      Monto& cantidad, clsDB& db, const clsSQLSyntaxEngine&) {
  return ExistenciasInventario(db).RegistroExistenciaOK(item, deposito, tipoItem, unidad, inventario, capa, cantidad);
}

void ServiciosInventarioCatalogo::Instalar() {
  RegistroServicios::Instalar<ServiciosInventario>(std::make_shared<ServiciosInventarioCatalogo>());
}
