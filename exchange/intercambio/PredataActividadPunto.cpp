#include "intercambio/PredataActividadPunto.h"

#include <QDateTime>
#include <QList>
#include <memory>
#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "intercambio/IClientePredata.h"
#include "intercambio/ISolicitudPredata.h"
#include "intercambio/RecorridoConsulta.h"

namespace {

const QString kSufijo = QStringLiteral("Pto");
const QString kCapaBase = QStringLiteral("DEF");
const QString kExistencias = QStringLiteral("existencias");

OpcionesRegistro hija() {
  OpcionesRegistro o;
  o.tablaHija = QStringLiteral("MovimientoInventario_APto");
  return o;
}

OpcionesRegistro forzar(bool ignorarError = false) {
  OpcionesRegistro o;
  o.ForzarCampoInstanciaDB = true;
  o.IgnorarError = ignorarError;
  return o;
}

OpcionesRegistro sinPunto() {
  OpcionesRegistro o;
  o.SkipPunto = true;
  return o;
}

// The documents whose change rows name them by number (Clave1Int): a change
// row of one of them travels only with the point that owns the document.
const struct {
  const char* tabla;
  const char* clave;
} kDocumentosConCambios[] = {
    {"Compras", "idCompra"},
    {"Ventas", "idVenta"},
    {"IngresoMercancia", "idIngreso"},
    {"EgresoMercancia", "idEgreso"},
    {"TrasladoMercancia", "idTraslado"},
    {"AjusteInventario", "idAjuste"},
};

}  // namespace

PredataActividadPunto::PredataActividadPunto(clsDB& db, IClientePredata& cliente, QString compania, QString sede,
                                             QString inventario)
    : db_(db),
      cliente_(cliente),
      compania_(std::move(compania)),
      sede_(std::move(sede)),
      inventario_(std::move(inventario)) {}

QString PredataActividadPunto::CondicionDia(const QString& campo, const QDate& dia) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return QStringLiteral("(") + campo + QStringLiteral(" >= ") + s.Fecha(QDateTime(dia, QTime(0, 0))) +
         QStringLiteral(" AND ") + campo + QStringLiteral(" < ") + s.Fecha(QDateTime(dia.addDays(1), QTime(0, 0))) +
         QStringLiteral(") ");
}

QString PredataActividadPunto::Verdadero() const { return db_.Sintaxis().sTrue(); }

bool PredataActividadPunto::Registros(ISolicitudPredata& s, const QString& sql, const QVariantList& parametros,
                                      const QString& nombre, const OpcionesRegistro& opciones) {
  return RecorridoConsulta::Recorrer(
      db_, sql, parametros, [&](clsRecordset& rs) { return s.XMLAgregarRegistro(s.NodoPreData(), rs, nombre, opciones); },
      [this] { cliente_.CederControl(); });
}

bool PredataActividadPunto::SubirPredataDia(const QDate& dia, bool& HayMas, QDate& HayMasFecha) {
  cliente_.NotificarFecha(dia);
  cliente_.NotificarEvento(QStringLiteral("Preparar actividad del día ") + cliente_.TextoMascaraFechaCorta(dia) +
                           QStringLiteral(" para ser enviada"));
  const std::unique_ptr<ISolicitudPredata> s = cliente_.NuevaSolicitudPredata(dia);
  if (!s) return false;
  if (!AgregarPredataEntradasSalidasDia(*s, dia) || !AgregarPredataAjustesDia(*s, dia) ||
      !AgregarPredataTrasladosDia(*s, dia) || !AgregarPredataVentasDia(*s, dia, false) ||
      !AgregarPredataVentasDia(*s, dia, true) || !AgregarPredataComprasDia(*s, dia) ||
      !AgregarPredataCambiosDia(*s, dia))
    return false;
  const QString linea = QStringLiteral("Reportar Predata Dia ") + cliente_.TextoFechaSistema(dia);
  bool r = false;
  if (!cliente_.EsperarConexion()) {
    cliente_.AgregarUC(linea + QStringLiteral(" : Error al esperar conexion a Internet"));
  } else {
    cliente_.NotificarEvento(QStringLiteral("Transmitiendo actividad del día ") +
                             cliente_.TextoMascaraFechaCorta(dia));
    cliente_.AgregarUC(linea + QStringLiteral(" : Enviando Consulta..."));
    r = s->ProcesarConsulta(HayMas, HayMasFecha);
  }
  cliente_.AgregarUC(s->UC());
  return r;
}

bool PredataActividadPunto::AgregarPredataVentasDia(ISolicitudPredata& s, const QDate& dia, bool anulado) {
  const QString condicion =
      QStringLiteral("VentaRealizada = ") + Verdadero() + QStringLiteral(" AND ") +
      (anulado ? QStringLiteral("Anulado = ") + Verdadero() + QStringLiteral(" AND ") +
                     CondicionDia(QStringLiteral("FechaAnulacion"), dia)
               : CondicionDia(QStringLiteral("FechaValidacion"), dia)) +
      QStringLiteral(" AND idCompania = ? AND idSedeCompania = ?");
  const QVariantList p{compania_, sede_};
  const QString ventas = QStringLiteral(" FROM Ventas WHERE ") + condicion + QStringLiteral(")");
  // The day's documents of this point only: another branch's invoices are
  // none of this point's activity.
  return Registros(s, QStringLiteral("SELECT * FROM Clientes WHERE idCliente IN (SELECT idCliente") + ventas, p,
                   QStringLiteral("ClientesPto")) &&
         Registros(s, QStringLiteral("SELECT * FROM Personal WHERE idPersonal IN (SELECT idUsuario") + ventas, p,
                   QStringLiteral("PersonalPto")) &&
         Registros(s, QStringLiteral("SELECT * FROM Monedas WHERE idMoneda IN (SELECT MonedaExtranjeraUtilizada") +
                          ventas,
                   p, QStringLiteral("MonedasPto")) &&
         Registros(s,
                   QStringLiteral("SELECT * FROM Documentos WHERE ") + CondicionDia(QStringLiteral("Fecha"), dia) +
                       QStringLiteral(" AND idCompania = ? AND idSedeCompania = ? ORDER BY idFactura"),
                   p, QStringLiteral("DocumentosPto")) &&
         Registros(s, QStringLiteral("SELECT * FROM Ventas WHERE ") + condicion + QStringLiteral(" ORDER BY idVenta"),
                   p, QStringLiteral("VentasPto"), hija()) &&
         Registros(s, QStringLiteral("SELECT * FROM Ventas_Impuestos WHERE idVenta IN (SELECT idVenta") + ventas, p,
                   QStringLiteral("Ventas_ImpuestosPto"), forzar()) &&
         Registros(s,
                   QStringLiteral("SELECT * FROM EstacionesDeTrabajo WHERE idEstacion IN (SELECT Estacion") + ventas,
                   p, QStringLiteral("EstacionesDeTrabajoPto")) &&
         AgregarPredataMovimientos(s, QStringLiteral("idVenta IN (SELECT idVenta") + ventas, p);
}

bool PredataActividadPunto::AgregarPredataEntradasSalidasDia(ISolicitudPredata& s, const QDate& dia) {
  const QString condicion = QStringLiteral("MovimientoRealizado = ") + Verdadero() + QStringLiteral(" AND ") +
                            CondicionDia(QStringLiteral("FechaValidacion"), dia) +
                            QStringLiteral(" AND idCompania = ? AND idSedeCompania = ?");
  const QVariantList p{compania_, sede_};
  const QString entradas = QStringLiteral(" FROM IngresoMercancia WHERE ") + condicion + QStringLiteral(")");
  const QString salidas = QStringLiteral(" FROM EgresoMercancia WHERE ") + condicion + QStringLiteral(")");
  return Registros(s, QStringLiteral("SELECT * FROM Proveedores WHERE idProveedor IN (SELECT idProveedor") + entradas,
                   p, QStringLiteral("ProveedoresPto")) &&
         Registros(s, QStringLiteral("SELECT * FROM Proveedores WHERE idProveedor IN (SELECT idProveedor") + salidas,
                   p, QStringLiteral("ProveedoresPto")) &&
         Registros(s,
                   QStringLiteral("SELECT * FROM IngresoMercancia WHERE ") + condicion +
                       QStringLiteral(" ORDER BY idIngreso"),
                   p, QStringLiteral("IngresoMercanciaPto"), hija()) &&
         Registros(s,
                   QStringLiteral("SELECT * FROM EgresoMercancia WHERE ") + condicion +
                       QStringLiteral(" ORDER BY idEgreso"),
                   p, QStringLiteral("EgresoMercanciaPto"), hija()) &&
         AgregarPredataMovimientos(s, QStringLiteral("idIngreso IN (SELECT idIngreso") + entradas, p) &&
         AgregarPredataMovimientos(s, QStringLiteral("idEgreso IN (SELECT idEgreso") + salidas, p);
}

bool PredataActividadPunto::AgregarPredataAjustesDia(ISolicitudPredata& s, const QDate& dia) {
  // The point's own adjustments: those of other companies and branches of
  // the same database are theirs to report.
  return documentosDelDia(s, dia, QStringLiteral("AjusteInventario"), QStringLiteral("idAjuste"),
                          QStringLiteral("AjusteRealizado"), QStringLiteral("Fecha"));
}

bool PredataActividadPunto::AgregarPredataTrasladosDia(ISolicitudPredata& s, const QDate& dia) {
  return documentosDelDia(s, dia, QStringLiteral("TrasladoMercancia"), QStringLiteral("idTraslado"),
                          QStringLiteral("MovimientoRealizado"), QStringLiteral("FechaValidacion"));
}

bool PredataActividadPunto::documentosDelDia(ISolicitudPredata& s, const QDate& dia, const QString& tabla,
                                             const QString& clave, const QString& realizado,
                                             const QString& fecha) {
  const QString condicion = realizado + QStringLiteral(" = ") + Verdadero() + QStringLiteral(" AND ") +
                            CondicionDia(fecha, dia) + QStringLiteral(" AND idCompania = ? AND idSedeCompania = ?");
  const QVariantList p{compania_, sede_};
  return Registros(s,
                   QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") + condicion +
                       QStringLiteral(" ORDER BY ") + clave,
                   p, tabla + QStringLiteral("Pto"), hija()) &&
         AgregarPredataMovimientos(s,
                                   clave + QStringLiteral(" IN (SELECT ") + clave + QStringLiteral(" FROM ") + tabla +
                                       QStringLiteral(" WHERE ") + condicion + u')',
                                   p);
}

bool PredataActividadPunto::AgregarPredataComprasDia(ISolicitudPredata& s, const QDate& dia) {
  const QString condicion =
      CondicionDia(QStringLiteral("FechaCreacion"), dia) + QStringLiteral(" AND idCompania = ? AND idSedeCompania = ?");
  const QVariantList p{compania_, sede_};
  const QString compras = QStringLiteral(" FROM Compras WHERE ") + condicion + QStringLiteral(")");
  return Registros(s, QStringLiteral("SELECT * FROM Proveedores WHERE idProveedor IN (SELECT idProveedor") + compras,
                   p, QStringLiteral("ProveedoresPto")) &&
         Registros(s, QStringLiteral("SELECT * FROM Compras WHERE ") + condicion + QStringLiteral(" ORDER BY idCompra"),
                   p, QStringLiteral("ComprasPto")) &&
         Registros(s, QStringLiteral("SELECT * FROM Compras_Impuestos WHERE idCompra IN (SELECT idCompra") + compras, p,
                   QStringLiteral("Compras_ImpuestosPto"), forzar());
}

bool PredataActividadPunto::AgregarPredataCambiosDia(ISolicitudPredata& s, const QDate& dia) {
  const QString delDia = CondicionDia(QStringLiteral("Fecha"), dia);
  // The change rows of masters are the database's and travel with every
  // point; a change row that names a document travels only with the point
  // that owns it.
  QString ajenos;
  QVariantList p;
  for (const auto& d : kDocumentosConCambios) {
    const QString tabla = QString::fromLatin1(d.tabla);
    ajenos += QStringLiteral(" AND NOT (Tabla = '") + tabla + QStringLiteral("' AND NOT EXISTS (SELECT 1 FROM ") +
              tabla + QStringLiteral(" D WHERE D.") + QString::fromLatin1(d.clave) +
              QStringLiteral(" = CambiosDB.Clave1Int AND D.idCompania = ? AND D.idSedeCompania = ?))");
    p << compania_ << sede_;
  }
  if (!Registros(s, QStringLiteral("SELECT * FROM CambiosDB WHERE ") + delDia + ajenos + QStringLiteral(" ORDER BY idCambio"),
                 p, QStringLiteral("CambiosDBPto")))
    return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Tabla, Clave1String FROM CambiosDB WHERE (Operacion = 3 OR Operacion = "
                                       "0) AND ") +
                            delDia + QStringLiteral(" ORDER BY idCambio"),
                        {}, {.avisarError = false}))
    return false;
  QStringList items;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Exactly "Items": a change row of another spelling names no item.
    if (rs.Texto(QStringLiteral("Tabla")) != QLatin1String("Items") || rs.EsNulo(QStringLiteral("Clave1String")))
      continue;
    items << rs.Texto(QStringLiteral("Clave1String"));
  }
  rs.Close();
  for (const QString& item : items)
    if (!AgregarInformacionItem(s, item, kCapaBase, QString(), kSufijo)) return false;
  return true;
}

bool PredataActividadPunto::AgregarPredataMovimientos(ISolicitudPredata& s, const QString& condicion,
                                                      const QVariantList& parametros) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT DISTINCT idMovimientoInventario FROM MovimientoInventario_A WHERE ") +
                            condicion + QStringLiteral(" ORDER BY idMovimientoInventario"),
                        parametros, {.avisarError = false}))
    return false;
  QList<qint64> lineas;
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs.EsNulo(QStringLiteral("idMovimientoInventario"))) lineas << rs.Largo(QStringLiteral("idMovimientoInventario"));
  rs.Close();
  for (const qint64 id : lineas)
    if (!AgregarPredataMovimiento(s, id)) return false;
  return true;
}

bool PredataActividadPunto::AgregarPredataMovimiento(ISolicitudPredata& s, qint64 id) {
  const QString deLaLinea = QStringLiteral(" FROM MovimientoInventario_A WHERE idMovimientoInventario = ?)");
  const QVariantList l{id};
  // The warehouses of the client's inventory, never the session's.
  if (!Registros(s, QStringLiteral("SELECT * FROM Depositos WHERE Inv = ? AND idDeposito IN (SELECT idDeposito") + deLaLinea,
                 {inventario_, id}, QStringLiteral("DepositosPto")) ||
      !Registros(s,
                 QStringLiteral("SELECT * FROM Depositos WHERE Inv = ? AND idDeposito IN (SELECT idDepositoAnterior") +
                     deLaLinea,
                 {inventario_, id}, QStringLiteral("DepositosPto")) ||
      !Registros(s, QStringLiteral("SELECT * FROM ListaDePrecios WHERE idLista IN (SELECT idLista") + deLaLinea, l,
                 QStringLiteral("ListaDePreciosPto")) ||
      !Registros(s,
                 QStringLiteral("SELECT * FROM CategoriasRenglones WHERE idCategoria IN (SELECT CategoriaRenglon") +
                     deLaLinea,
                 l, QStringLiteral("CategoriasRenglonesPto")))
    return false;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idItem, ItemCapaCodigo FROM MovimientoInventario_A WHERE "
                                         "idMovimientoInventario = ?"),
                          l, {.avisarError = false}))
      return false;
    const QString item = rs.Eof() ? QString() : rs.Texto(QStringLiteral("idItem"));
    const QString capa = rs.Eof() ? QString() : rs.Texto(QStringLiteral("ItemCapaCodigo"));
    rs.Close();
    if (!item.isEmpty() && !AgregarInformacionItem(s, item, capa, QString(), kSufijo)) return false;
  }
  const QString propias = QStringLiteral(" WHERE idMovimientoInventario = ?");
  if (!Registros(s, QStringLiteral("SELECT * FROM MovimientoInventario_A") + propias, l,
                 QStringLiteral("MovimientoInventario_APto"), forzar()) ||
      !Registros(s, QStringLiteral("SELECT * FROM MovimientoInventario_Seriales_A") + propias, l,
                 QStringLiteral("MovimientoInventario_Seriales_APto"), forzar()) ||
      !Registros(s,
                 QStringLiteral("SELECT * FROM MovimientoInventario_Seriales_A WHERE Serial IN (SELECT Serial FROM "
                                "MovimientoInventario_Seriales_A WHERE idMovimientoInventario = ?)"),
                 l, QStringLiteral("MovimientoInventario_Seriales_APto"), forzar(true)) ||
      !Registros(s,
                 QStringLiteral("SELECT * FROM CiclosSeriales WHERE idCiclo IN (SELECT idCiclo FROM "
                                "MovimientoInventario_Seriales_A WHERE idMovimientoInventario = ?)"),
                 l, QStringLiteral("CiclosSerialesPto"), forzar(true)) ||
      !Registros(s, QStringLiteral("SELECT * FROM MovimientoInventario_Patrones_A") + propias, l,
                 QStringLiteral("MovimientoInventario_Patrones_APto"), forzar()))
    return false;
  {
    // The components' blocks; components that cannot be read are left out.
    clsRecordset rs;
    if (db_.AbrirRsParam(rs,
                         QStringLiteral("SELECT idItem, ItemCapaCodigo FROM MovimientoInventario_CompuestoDetalle_A") +
                             propias,
                         l, {.avisarError = false})) {
      QList<std::pair<QString, QString>> componentes;
      for (; !rs.Eof(); rs.MoveNext())
        componentes.append({rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("ItemCapaCodigo"))});
      rs.Close();
      for (const auto& [item, capa] : componentes)
        if (!AgregarInformacionItem(s, item, capa, QString(), kSufijo)) return false;
    }
  }
  return Registros(s, QStringLiteral("SELECT * FROM MovimientoInventario_CompuestoDetalle_A") + propias, l,
                   QStringLiteral("MovimientoInventario_CompuestoDetalle_APto"), forzar());
}

bool PredataActividadPunto::AgregarInformacionItem(ISolicitudPredata& s, const QString& item, const QString& capa,
                                                   const QString& opcion, const QString& sufijo) {
  // A composite that holds itself, directly or through another, is being
  // built already further up.
  const QString guarda = item.toUpper();
  if (enCurso_.contains(guarda)) return true;
  if (!s.VerificarElementoDuplicadoOK(QStringLiteral("Items") + sufijo, item)) return true;
  enCurso_.insert(guarda);
  struct Salida {
    QSet<QString>& c;
    QString k;
    ~Salida() { c.remove(k); }
  } salida{enCurso_, guarda};

  const QString delItem = QStringLiteral(" FROM Items WHERE idItem = ?)");
  const QVariantList i{item};
  const QVariantList ii{item, inventario_};
  const QVariantList iic{item, inventario_, capa};
  const bool completo = opcion != kExistencias;
  if (!Registros(s, QStringLiteral("SELECT * FROM Colores WHERE idColor IN (SELECT Color") + delItem, i,
                 QStringLiteral("Colores") + sufijo) ||
      !Registros(s,
                 QStringLiteral("SELECT * FROM ClasesDepartamentos WHERE idClaseDepartamento IN (SELECT "
                                "D.ClaseDepartamento FROM Departamentos D INNER JOIN Items I ON I.idDepartamento = "
                                "D.idDepartamento WHERE I.idItem = ?)"),
                 i, QStringLiteral("ClasesDepartamentos") + sufijo) ||
      !Registros(s, QStringLiteral("SELECT * FROM Departamentos WHERE idDepartamento IN (SELECT idDepartamento") + delItem,
                 i, QStringLiteral("Departamentos") + sufijo) ||
      !Registros(s, QStringLiteral("SELECT * FROM Marcas WHERE idMarca IN (SELECT idMarca") + delItem, i,
                 QStringLiteral("Marcas") + sufijo) ||
      !Registros(s, QStringLiteral("SELECT * FROM Monedas WHERE idMoneda IN (SELECT MonedaExtranjera") + delItem, i,
                 QStringLiteral("Monedas") + sufijo) ||
      !Registros(s, QStringLiteral("SELECT * FROM Items WHERE idItem = ?"), i, QStringLiteral("Items") + sufijo) ||
      !Registros(s,
                 QStringLiteral("SELECT * FROM Unidades WHERE idUnidad IN (SELECT idUnidad FROM ItemsUnidades WHERE "
                                "idItem = ?)"),
                 i, QStringLiteral("Unidades"), sinPunto()) ||
      !Registros(s, QStringLiteral("SELECT * FROM ItemsUnidades WHERE idItem = ?"), i,
                 QStringLiteral("ItemsUnidades") + sufijo) ||
      !Registros(s, QStringLiteral("SELECT * FROM ItemsUnidadesInv WHERE idItem = ? AND Inv = ?"), ii,
                 QStringLiteral("ItemsUnidadesInv") + sufijo) ||
      !Registros(s,
                 QStringLiteral("SELECT * FROM ItemsUnidadesInvCapas WHERE idItem = ? AND Inv = ? AND ItemCapaCodigo = ?"),
                 iic, QStringLiteral("ItemsUnidadesInvCapas") + sufijo))
    return false;
  if (completo &&
      (!Registros(s, QStringLiteral("SELECT * FROM Barcodes WHERE idItem = ?"), i, QStringLiteral("Barcodes") + sufijo) ||
       !Registros(s,
                  QStringLiteral("SELECT * FROM ListaDePrecios WHERE idLista IN (SELECT idLista FROM Precios WHERE "
                                 "idItem = ? AND Inv = ?)"),
                  ii, QStringLiteral("ListaDePrecios") + sufijo) ||
       !Registros(s, QStringLiteral("SELECT * FROM Precios WHERE idItem = ? AND Inv = ? AND ItemCapaCodigo = ?"), iic,
                  QStringLiteral("Precios") + sufijo)))
    return false;
  if (!Registros(s,
                 QStringLiteral("SELECT * FROM Depositos WHERE Inv = ? AND idDeposito IN (SELECT idDeposito FROM "
                                "Cantidades WHERE idItem = ? AND Inv = ?)"),
                 {inventario_, item, inventario_}, QStringLiteral("Depositos") + sufijo) ||
      !Registros(s, QStringLiteral("SELECT * FROM Cantidades WHERE idItem = ? AND Inv = ? AND ItemCapaCodigo = ?"), iic,
                 QStringLiteral("Cantidades") + sufijo))
    return false;
  QStringList componentes;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idRenglon FROM ItemCompuestoDetalle WHERE idItem = ?"), i,
                          {.avisarError = false}))
      return false;
    for (; !rs.Eof(); rs.MoveNext()) componentes << rs.Texto(QStringLiteral("idRenglon"));
  }
  for (const QString& c : componentes)
    if (!AgregarInformacionItem(s, c, kCapaBase, opcion, sufijo)) return false;
  return Registros(s, QStringLiteral("SELECT * FROM ItemCompuestoDetalle WHERE idItem = ?"), i,
                   QStringLiteral("ItemCompuestoDetalle") + sufijo);
}
