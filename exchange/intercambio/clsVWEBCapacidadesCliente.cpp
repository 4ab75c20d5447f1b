#include "intercambio/clsVWEBCapacidadesCliente.h"

#include <QSqlError>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

const QString kFinLinea = QStringLiteral("\r\n");

QString siNo(bool v) { return v ? QStringLiteral("SI") : QStringLiteral("NO"); }
QString verdad(bool v) { return v ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }

}  // namespace

bool clsVWEBCapacidadesCliente::Refrescar(clsDB& db, const QString& codigoCompania, const QString& codigoSede,
                                          bool& encontrado, QString* error) {
  encontrado = false;
  // The columns in the order the login answer's handler documents them; the
  // codes are bound, so a quote in them is only a character of the code.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT PtoConectarDespuesDeEmitirDocumentoDeVenta, PtoPerteneceAOrganizacion, "
                                      "PtoEnviaCompraProductos, PtoEnviaPedidosInventario, "
                                      "PtoVelmoraEnviaReporteDiarioVentas, PtoVelmoraEnviaReporteDiarioInventario, "
                                      "PtoVelmoraEnviaInfoItems, PtoVelmoraRecibeUnificacionCodigos, "
                                      "PtoVelmoraRecibeUnificacionSeguridad, PtoVelmoraRecibeUnificacionMenuBoard, "
                                      "PtoVelmoraRecibeCompraProductos, PtoVelmoraRecibePedidosInventario, "
                                      "PtoSoloListasDePreciosVWEB, PtoCerrarLoteSiempreAntesDeTransmitir, "
                                      "PtoVelmoraEsLegacy, NumeroConexionesVelmoraWeb, PtoNombre, PtoCompania, "
                                      "PtoSede, PtoInv, PtoHomologadoVelmoraCloud FROM CompaniasSede WHERE "
                                      "idCompania = ? AND idCompaniaSede = ?"),
                       {codigoCompania, codigoSede}, {.soloAvance = true, .avisarError = false})) {
    if (error) *error = db.UltimoError().text();
    return false;
  }
  if (rs.Eof()) return true;
  // Read into a copy and taken whole: a reader never sees half a row. A Null
  // flag allows nothing and a Null count is no connection.
  Valores n;
  n.conectarDespuesDeVenta = rs.Logico(QStringLiteral("PtoConectarDespuesDeEmitirDocumentoDeVenta"));
  n.perteneceAOrganizacion = rs.Logico(QStringLiteral("PtoPerteneceAOrganizacion"));
  n.enviaCompra = rs.Logico(QStringLiteral("PtoEnviaCompraProductos"));
  n.enviaPedidos = rs.Logico(QStringLiteral("PtoEnviaPedidosInventario"));
  n.reporteVentas = rs.Logico(QStringLiteral("PtoVelmoraEnviaReporteDiarioVentas"));
  n.reporteInventario = rs.Logico(QStringLiteral("PtoVelmoraEnviaReporteDiarioInventario"));
  n.infoItems = rs.Logico(QStringLiteral("PtoVelmoraEnviaInfoItems"));
  n.recibeCodigos = rs.Logico(QStringLiteral("PtoVelmoraRecibeUnificacionCodigos"));
  n.recibeSeguridad = rs.Logico(QStringLiteral("PtoVelmoraRecibeUnificacionSeguridad"));
  n.recibeMenuBoard = rs.Logico(QStringLiteral("PtoVelmoraRecibeUnificacionMenuBoard"));
  n.recibeCompra = rs.Logico(QStringLiteral("PtoVelmoraRecibeCompraProductos"));
  n.recibePedidos = rs.Logico(QStringLiteral("PtoVelmoraRecibePedidosInventario"));
  n.soloListasVWEB = rs.Logico(QStringLiteral("PtoSoloListasDePreciosVWEB"));
  n.cerrarLote = rs.Logico(QStringLiteral("PtoCerrarLoteSiempreAntesDeTransmitir"));
  n.legacy = rs.Logico(QStringLiteral("PtoVelmoraEsLegacy"));
  n.numeroConexiones = rs.Entero(QStringLiteral("NumeroConexionesVelmoraWeb"));
  n.nombrePunto = rs.Texto(QStringLiteral("PtoNombre"));
  n.compania = rs.Texto(QStringLiteral("PtoCompania"));
  n.sede = rs.Texto(QStringLiteral("PtoSede"));
  n.inventario = rs.Texto(QStringLiteral("PtoInv"));
  n.homologado = rs.Logico(QStringLiteral("PtoHomologadoVelmoraCloud"));
  n.codigoCompania = codigoCompania;
  n.codigoSede = codigoSede;
  rs.Close();
  v_ = std::move(n);
  encontrado = true;
  return true;
}

QString clsVWEBCapacidadesCliente::Sumario() const {
  const struct {
    const char* etiqueta;
    bool valor;
  } lineas[] = {
      {"Enviar Info Items: ", v_.infoItems},
      {"Enviar Reporte Diario Inventario: ", v_.reporteInventario},
      {"Enviar Reporte Diario Ventas: ", v_.reporteVentas},
      {"Compatible Viejo B2B: ", v_.legacy},
      {"Recibir Compra Productos: ", v_.recibeCompra},
      {"Recibir Pedidos Inventario: ", v_.recibePedidos},
      {"Recibir Unificación Códigos: ", v_.recibeCodigos},
      {"Recibir Actualizaciones Menu Board: ", v_.recibeMenuBoard},
      {"Recibir Actualizaciones Seguridad: ", v_.recibeSeguridad},
      {"Enviar Compra de Articulos: ", v_.enviaCompra},
      {"Enviar Pedidos de Articulos: ", v_.enviaPedidos},
      {"Solo precios del servidor: ", v_.soloListasVWEB},
      {"Pertenece a la organización: ", v_.perteneceAOrganizacion},
      {"Cerrar Lote Antes de Transmitir: ", v_.cerrarLote},
      {"Transmitir luego de realizar una venta: ", v_.conectarDespuesDeVenta},
  };
  QString s = QStringLiteral("Resumen de Restricciones de este Punto VelmoraWeb: ") + kFinLinea + kFinLinea;
  for (const auto& l : lineas) s += QString::fromUtf8(l.etiqueta) + verdad(l.valor) + kFinLinea;
  return s;
}

QString clsVWEBCapacidadesCliente::SumarioFriendly(const QString& companiaConexion, const QString& sedeConexion,
                                                   const QString& inventarioConexion) const {
  QString s;
  const auto linea = [&s](const QString& t) { s += t + kFinLinea; };
  linea(QStringLiteral("Conexión asignada al punto: ") + v_.nombrePunto);
  linea(QString());
  linea(QStringLiteral("Estado VelmoraCloud:"));
  if (v_.perteneceAOrganizacion) {
    linea(QStringLiteral("Habilitado: ") + siNo(true));
    if (v_.homologado) {
      linea(QStringLiteral("Conexión VelmoraCloud homologada: SI"));
    } else {
      linea(QStringLiteral("Conexión VelmoraCloud homologada: NO"));
      linea(QString());
      linea(QStringLiteral("   Sucursal Punto: ") + v_.compania + u'\\' + v_.sede + u'\\' + v_.inventario);
      linea(QStringLiteral("   Sucursal Conexión: ") + companiaConexion + u'\\' + sedeConexion + u'\\' +
            inventarioConexion);
      linea(QStringLiteral("   La conexión VelmoraCloud se debe homologar."));
    }
  } else {
    linea(QStringLiteral("Habilitado: ") + siNo(false));
  }
  linea(QString());
  linea(QStringLiteral("Estado VelmoraWeb: "));
  const struct {
    const char* etiqueta;
    bool valor;
  } lineas[] = {
      {"Unificar códigos de Item: ", v_.recibeCodigos},
      {"Descargar permisología: ", v_.recibeSeguridad},
      {"Descargar pedidos de mercancía: ", v_.recibePedidos},
      {"Descargar configuracion botones MenuBoard: ", v_.recibeMenuBoard},
      {"Subir informes de venta e inventario: ", v_.reporteVentas || v_.reporteInventario},
      {"Permitir sólo precios descargados: ", v_.soloListasVWEB},
      {"Siempre Cerrar lote antes de sincronizar: ", v_.cerrarLote},
      {"Transmitir luego de realizar una venta: ", v_.conectarDespuesDeVenta},
  };
  for (const auto& l : lineas) linea(QString::fromUtf8(l.etiqueta) + siNo(l.valor));
  return s;
}
