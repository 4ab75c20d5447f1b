#include "impresora/LectorVentaFiscal.h"

#include <QSqlError>

#include "clsDB.h"
#include "clsRecordset.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaVentaNoExiste = 62006;
constexpr int kCadenaLecturaFallida = 62007;

QString Cadena(int id, const char* respaldo) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

bool Falla(clsDB& db, QString* error) {
  if (error)
    *error = Cadena(kCadenaLecturaFallida, "No se pudo leer la venta para la impresora fiscal: %1")
                 .arg(db.UltimoError().text());
  return false;
}

// Accented and special Latin letters in plain upper case, as the printers
// take the branch address parts.
QString Normalizar(const QString& s) {
  static const QString de = QStringLiteral("ŠŽšžŸÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïðñòóôõöùúûüýÿ");
  static const QString a = QStringLiteral("SZszYAAAAAACEEEEIIIIDNOOOOOUUUUYaaaaaaceeeeiiiidnooooouuuuyy");
  QString r = s;
  for (int i = 0; i < de.size() && i < a.size(); ++i) r.replace(de.at(i), a.at(i));
  return r.toUpper();
}

}  // namespace

std::optional<VentaFiscal> LectorVentaFiscal::Leer(qint32 idVenta, QString* error) {
  VentaFiscal v;
  if (!LeerEncabezado(idVenta, v, error)) return std::nullopt;
  if (!LeerCliente(v, error) || !LeerRenglones(idVenta, v, error) || !LeerRetenciones(idVenta, v, error) ||
      !LeerPagos(idVenta, v, error))
    return std::nullopt;
  return v;
}

bool LectorVentaFiscal::LeerEncabezado(qint32 idVenta, VentaFiscal& v, QString* error) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idVenta, idCliente, idSede, idUsuario, SubTotal, Descuentos, "
                                       "OtroDescuento, GranTotal, Notas, DocumentoCompra, Anulado, "
                                       "VentaRealizada, RetISLR_Monto FROM Ventas WHERE idVenta = ?"),
                        {idVenta}, {.avisarError = false}))
    return Falla(db_, error);
  if (rs.Eof()) {
    if (error) *error = Cadena(kCadenaVentaNoExiste, "La venta %1 no existe.").arg(idVenta);
    return false;
  }
  auto& e = v.Encabezado;
  e.idVenta = rs.Entero(QStringLiteral("idVenta"));
  e.idCliente = rs.Texto(QStringLiteral("idCliente"));
  e.idSede = rs.Texto(QStringLiteral("idSede"));
  e.idUsuario = rs.Texto(QStringLiteral("idUsuario"));
  e.SubTotal = rs.MontoCampo(QStringLiteral("SubTotal"));
  e.Descuentos = rs.MontoCampo(QStringLiteral("Descuentos"));
  e.OtroDescuento = rs.MontoCampo(QStringLiteral("OtroDescuento"));
  e.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  e.Notas = rs.Texto(QStringLiteral("Notas"));
  e.DocumentoCompra = rs.Texto(QStringLiteral("DocumentoCompra"));
  e.Anulado = rs.Logico(QStringLiteral("Anulado"));
  e.VentaRealizada = rs.Logico(QStringLiteral("VentaRealizada"));
  v.MontoRetencionISLR = rs.MontoCampo(QStringLiteral("RetISLR_Monto"));
  v.RetencionISLR = !v.MontoRetencionISLR.esCero();
  return true;
}

bool LectorVentaFiscal::LeerCliente(VentaFiscal& v, QString* error) {
  // The default customer prints no customer data.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Descripcion, RIF, Direccion FROM Clientes "
                                       "WHERE idCliente = ? AND idCliente <> ?"),
                        {v.Encabezado.idCliente, QStringLiteral("DEF")}, {.avisarError = false}))
    return Falla(db_, error);
  if (!rs.Eof()) {
    v.ClienteNombre = rs.Texto(QStringLiteral("Descripcion"));
    v.ClienteRIF = rs.Texto(QStringLiteral("RIF"));
    v.ClienteDireccion = rs.Texto(QStringLiteral("Direccion"));
  }
  clsRecordset s;
  if (!db_.AbrirRsParam(
          s,
          QStringLiteral(
              "SELECT S.Direccion AS Calle, "
              "CASE WHEN P.NombreCorto IS NULL THEN D.NombrePais ELSE P.NombreCorto END AS Pais, "
              "CASE WHEN DE.Nombre IS NULL THEN D.NombreEstado ELSE DE.Nombre END AS Estado, "
              "CASE WHEN DM.Nombre IS NULL THEN D.NombreMunicipio ELSE DM.Nombre END AS Municipio, "
              "CASE WHEN DP.Nombre IS NULL THEN D.NombreParroquia ELSE DP.Nombre END AS Parroquia, "
              "CASE WHEN DC.Nombre IS NULL THEN D.NombreComunidad ELSE DC.Nombre END AS Comunidad "
              "FROM ClientesSedes S INNER JOIN ClientesSedesDirecciones D "
              "ON (S.idCliente = D.idCliente AND S.idSede = D.idSede) "
              "LEFT JOIN DireccionesPaises P ON (P.idPais = D.idPais) "
              "LEFT JOIN DireccionesEstados DE ON (DE.idPais = D.idPais AND DE.idEstado = D.idEstado) "
              "LEFT JOIN DireccionesMunicipios DM ON (DM.idPais = D.idPais AND DM.idEstado = D.idEstado "
              "AND DM.idMunicipio = D.idMunicipio) "
              "LEFT JOIN DireccionesParroquias DP ON (DP.idPais = D.idPais AND DP.idEstado = D.idEstado "
              "AND DP.idMunicipio = D.idMunicipio AND DP.idParroquia = D.idParroquia) "
              "LEFT JOIN DireccionesComunidades DC ON (DC.idPais = D.idPais AND DC.idEstado = D.idEstado "
              "AND DC.idMunicipio = D.idMunicipio AND DC.idParroquia = D.idParroquia "
              "AND DC.idComunidad = D.idComunidad) "
              "WHERE S.idCliente = ? AND S.idSede = ?"),
          {v.Encabezado.idCliente, v.Encabezado.idSede}, {.avisarError = false}))
    return Falla(db_, error);
  if (!s.Eof()) {
    v.SedeCalle = Normalizar(s.Texto(QStringLiteral("Calle")));
    v.SedeComunidad = Normalizar(s.Texto(QStringLiteral("Comunidad")));
    v.SedeParroquia = Normalizar(s.Texto(QStringLiteral("Parroquia")));
    v.SedeMunicipio = Normalizar(s.Texto(QStringLiteral("Municipio")));
    v.SedeEstado = Normalizar(s.Texto(QStringLiteral("Estado")));
    v.SedePais = Normalizar(s.Texto(QStringLiteral("Pais")));
  }
  return true;
}

bool LectorVentaFiscal::LeerRenglones(qint32 idVenta, VentaFiscal& v, QString* error) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT M.idItem, M.TieneDescripcionPersonal, M.DescripcionPersonal, "
                                       "I.Descripcion AS DescripcionItem, M.Quitado, M.Cant, M.Exento, "
                                       "M.AlicuotaImpuesto, M.PrecioUnitario, M.DescuentoUnitario, "
                                       "M.DescuentoPrP, M.RequiereSeriales, M.RequiereSerialesCompuesto, "
                                       "M.idUnidad, M.CategoriaRenglon, U.Abreviatura, M.TieneVariantes, "
                                       "M.SumarioVariantes, M.TieneOpcionesCompuesto, M.SumarioOpcionesCompuesto "
                                       "FROM MovimientoInventario_A M "
                                       "LEFT JOIN Items I ON I.idItem = M.idItem "
                                       "LEFT JOIN Unidades U ON U.idUnidad = M.idUnidad "
                                       "WHERE M.idVenta = ? ORDER BY M.idMovimientoInventario"),
                        {idVenta}, {.avisarError = false}))
    return Falla(db_, error);
  for (; !rs.Eof(); rs.MoveNext()) {
    RenglonVentaFiscal r;
    r.idItem = rs.Texto(QStringLiteral("idItem"));
    r.EsDescripcionAlternativa = rs.Logico(QStringLiteral("TieneDescripcionPersonal"));
    r.Descripcion = r.EsDescripcionAlternativa ? rs.Texto(QStringLiteral("DescripcionPersonal"))
                                               : rs.Texto(QStringLiteral("DescripcionItem"));
    r.Quitado = rs.Logico(QStringLiteral("Quitado"));
    r.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    r.Exento = rs.Logico(QStringLiteral("Exento"));
    r.AlicuotaImpuesto = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("AlicuotaImpuesto")))
                             .value_or(TasaImpuesto());
    r.PrecioUnitario = rs.MontoCampo(QStringLiteral("PrecioUnitario"));
    r.Descuento = rs.MontoCampo(QStringLiteral("DescuentoUnitario"));
    r.DescuentoPrP = rs.MontoCampo(QStringLiteral("DescuentoPrP"));
    r.RequiereSerial = rs.Logico(QStringLiteral("RequiereSeriales"));
    r.RequiereSerialCompuesto = rs.Logico(QStringLiteral("RequiereSerialesCompuesto"));
    r.Unidad = rs.Texto(QStringLiteral("idUnidad"));
    r.CategoriaRenglon = rs.Texto(QStringLiteral("CategoriaRenglon"));
    r.Abreviatura = rs.Texto(QStringLiteral("Abreviatura"));
    QStringList resumen;
    if (rs.Logico(QStringLiteral("TieneVariantes"))) resumen << rs.Texto(QStringLiteral("SumarioVariantes"));
    if (rs.Logico(QStringLiteral("TieneOpcionesCompuesto")))
      resumen << rs.Texto(QStringLiteral("SumarioOpcionesCompuesto"));
    resumen.removeAll(QString());
    r.ResumenVariantes = resumen.join(QStringLiteral(", "));
    v.Renglones.push_back(std::move(r));
  }
  return true;
}

bool LectorVentaFiscal::LeerRetenciones(qint32 idVenta, VentaFiscal& v, QString* error) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.IndiceClase, VI.MontoRetencion FROM Ventas_Impuestos VI "
                                       "INNER JOIN Impuestos I ON I.idImpuesto = VI.idImpuesto "
                                       "WHERE VI.idVenta = ?"),
                        {idVenta}, {.avisarError = false}))
    return Falla(db_, error);
  for (; !rs.Eof(); rs.MoveNext()) {
    const qint32 clase = rs.Entero(QStringLiteral("IndiceClase"));
    if (clase >= 0 && clase < 3) v.RetencionIVAClase[clase] += rs.MontoCampo(QStringLiteral("MontoRetencion"));
  }
  return true;
}

bool LectorVentaFiscal::LeerPagos(qint32 idVenta, VentaFiscal& v, QString* error) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idFormaDePago, Monto FROM MovimientoCaja WHERE idVenta = ? "
                                       "ORDER BY idMovimiento"),
                        {idVenta}, {.avisarError = false}))
    return Falla(db_, error);
  auto& p = v.Pagos;
  for (; !rs.Eof(); rs.MoveNext()) {
    p.HayPagos = true;
    const QString forma = rs.Texto(QStringLiteral("idFormaDePago")).toUpper();
    const Monto m = rs.MontoCampo(QStringLiteral("Monto"));
    if (forma == QLatin1String("EFECTIVO"))
      p.Efectivo += m;
    else if (forma == QLatin1String("CHQ"))
      p.Cheques += m;
    else if (forma == QLatin1String("TDEBITO"))
      p.TarjetasDebito += m;
    else if (forma == QLatin1String("TCREDITO"))
      p.TarjetasCredito += m;
    else if (forma == QLatin1String("VUE"))
      continue;  // change handed back: the printer works it out from the cash
    else
      p.Otros += m;
  }
  return true;
}

std::array<TasaImpuesto, 3> LectorVentaFiscal::TasasActuales() {
  std::array<TasaImpuesto, 3> t{};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT IndiceClase, Alicuota FROM Impuestos WHERE Activo = ? "
                                       "ORDER BY idImpuesto"),
                        {true}, {.avisarError = false}))
    return t;
  for (; !rs.Eof(); rs.MoveNext()) {
    const qint32 clase = rs.Entero(QStringLiteral("IndiceClase"));
    if (clase >= 0 && clase < 3)
      t[clase] = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Alicuota"))).value_or(TasaImpuesto());
  }
  return t;
}
