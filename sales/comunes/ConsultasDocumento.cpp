#include "comunes/ConsultasDocumento.h"

#include <iterator>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "texto/TablaCadenas.h"

namespace {
QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
const QString kDEF = QStringLiteral("DEF");
}  // namespace

QString ConsultasDocumento::TablaMovimientoInventario(qint32 tipo, QString& campoClave, bool nombreCorto,
                                                      QString& tabla, qint64 cantidad) {
  struct Fila {
    int cadena;
    const char* clave;
    const char* tabla;
  };
  static const Fila filas[] = {
      {36899, "idIngreso", "IngresoMercancia"},  {36901, "idEgreso", "EgresoMercancia"},
      {36903, "idVenta", "Ventas"},              {36905, "idDevolucion", "Ventas"},
      {36907, "idTraslado", "TrasladoMercancia"}, {36909, "idAjuste", "AjusteInventario"},
      {36911, "", ""},
  };
  if (tipo < 0 || tipo >= static_cast<qint32>(std::size(filas))) return {};
  const Fila& f = filas[tipo];
  campoClave = QString::fromLatin1(f.clave);
  tabla = QString::fromLatin1(f.tabla);
  int cadena = f.cadena;
  if (tipo == 2 && cantidad < 0) cadena = 36905;
  return Cadena(nombreCorto ? cadena + 1 : cadena);
}

QString ConsultasDocumento::TextoEstadoSerial(qint32 estado) { return Cadena(36923 + estado); }

QString ConsultasDocumento::SQLVendedores(const clsSQLSyntaxEngine& s, const QString& vendedorAsignado, bool venta,
                                          bool servicio, bool sinFiltro) {
  QString sql = QStringLiteral("SELECT idPersonal FROM Personal WHERE Oculto = ") + s.sFalse();
  if (!vendedorAsignado.trimmed().isEmpty()) return sql + QStringLiteral(" AND idPersonal = ") + s.Strg(vendedorAsignado);
  if (sinFiltro) return sql;
  if (venta && servicio) return sql + QStringLiteral(" AND (Estado_Venta = 1 OR Estado_Servicio = 1)");
  if (venta) return sql + QStringLiteral(" AND Estado_Venta = 1");
  if (servicio) return sql + QStringLiteral(" AND Estado_Servicio = 1");
  return sql + QStringLiteral(" AND idPersonal = ") + s.Strg(kDEF);
}

QStringList ConsultasDocumento::CompletarVendedores(QStringList filas, bool seleccionarPrimero, qint32& seleccion) {
  seleccion = -1;
  if (filas.isEmpty()) {
    filas << kDEF;
    if (seleccionarPrimero) seleccion = 0;
    return filas;
  }
  qint32 i = static_cast<qint32>(filas.indexOf(kDEF));
  if (i < 0) {
    filas << kDEF;
    i = static_cast<qint32>(filas.size()) - 1;
  }
  seleccion = i;
  return filas;
}

QStringList ConsultasDocumento::ListaVendedores(clsDB& db, const QString& vendedorAsignado, bool venta, bool servicio,
                                                bool sinFiltro, bool seleccionarPrimero, qint32& seleccion) {
  QStringList filas;
  clsRecordset rs;
  if (db.AbrirRs(rs, SQLVendedores(db.Sintaxis(), vendedorAsignado, venta, servicio, sinFiltro))) {
    while (!rs.Eof()) {
      filas << rs.Texto(QStringLiteral("idPersonal"));
      rs.MoveNext();
    }
  }
  return CompletarVendedores(filas, seleccionarPrimero, seleccion);
}

QString ConsultasDocumento::SQLListasDePrecios(const clsSQLSyntaxEngine& s, bool soloNoVirtuales, bool soloVirtuales) {
  const QString sql = QStringLiteral("SELECT idLista FROM ListaDePrecios");
  if (soloNoVirtuales && !soloVirtuales) return sql + QStringLiteral(" WHERE Virtual <> ") + s.sTrue();
  if (soloVirtuales && !soloNoVirtuales) return sql + QStringLiteral(" WHERE Virtual = ") + s.sTrue();
  return sql;
}

QString ConsultasDocumento::SQLFormasDePagoCaja(clsDB& db, const QString& idCaja, bool soloConPunto) {
  const auto& s = db.Sintaxis();
  const QString caja = s.Strg(idCaja);
  if (db.HayRegistrosSQL(QStringLiteral("SELECT idFormaDePago FROM CajasFormasDePago WHERE idCaja = ") + caja)) {
    QString sql = QStringLiteral("SELECT idFormaDePago FROM CajasFormasDePago WHERE idCaja = ") + caja;
    if (soloConPunto)
      sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM FormasDePago FP WHERE FP.UtilizaPunto = ") + s.sTrue() +
             QStringLiteral(" AND FP.idFormaDePago = CajasFormasDePago.idFormaDePago )");
    return sql;
  }
  QString sql = QStringLiteral("SELECT idFormaDePago FROM FormasDePago WHERE Sistema = ") + s.sFalse() +
                QStringLiteral(" AND idFormaDePago <> ") + s.Strg(QStringLiteral("VUE"));
  if (soloConPunto) sql += QStringLiteral(" AND UtilizaPunto = ") + s.sTrue();
  return sql;
}

QString ConsultasDocumento::SQLPuntosDePagoCaja(clsDB& db, const QString& idCaja, const QString& idCompania,
                                                const QString& idFormaDePago, bool conTarjeta) {
  const auto& s = db.Sintaxis();
  const QString caja = s.Strg(idCaja);
  QString sql = QStringLiteral(
                    "SELECT P.idPunto FROM PuntosDePago P INNER JOIN CuentasBancos CB ON (P.idCBDestino = CB.idCB "
                    "AND CB.idCompania = ") +
                s.Strg(idCompania) + QStringLiteral(") ");
  if (db.HayRegistrosSQL(QStringLiteral("SELECT idPuntoDePago FROM CajasPuntosDePago WHERE idCaja = ") + caja))
    sql += QStringLiteral(" INNER JOIN CajasPuntosDePago CPP ON (CPP.idCaja = ") + caja +
           QStringLiteral(" AND P.idPunto = CPP.idPuntoDePago) ");
  sql += QStringLiteral(" WHERE P.idFormaDePago = ") + s.Strg(idFormaDePago);
  sql += conTarjeta ? QStringLiteral(" AND P.idTarjeta IS NOT NULL ") : QStringLiteral(" AND P.idTarjeta IS NULL ");
  return sql;
}

QString ConsultasDocumento::TextoAyudaCampoRenglon(qint32 campo, bool editando, const QString& titulo,
                                                   bool esRenglonES, QString& tituloAyuda) {
  QString texto;
  const QString salto = QStringLiteral("\n");
  switch (campo) {
    case 1:
      texto = esRenglonES ? Cadena(37026) : Cadena(37026) + salto + Cadena(37027) + salto + Cadena(37028);
      break;
    case 2:
      texto = esRenglonES ? Cadena(37094) : Cadena(37029) + salto + Cadena(37030);
      break;
    case 3:
      if (!esRenglonES) texto = Cadena(37031) + salto + Cadena(37032);
      break;
    default:
      break;
  }
  tituloAyuda = texto.isEmpty() ? QString() : Cadena(editando ? 37025 : 37033) + titulo;
  return texto;
}
