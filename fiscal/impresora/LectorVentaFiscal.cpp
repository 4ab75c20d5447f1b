/*
 * Reads from the database what a fiscal printer needs of a sale and gathers it in one VentaFiscal.
 * Leer chains the steps: header, customer, lines, withholdings, payments and the texts under the
 * serials; the first step that fails ends it. The amount withheld passes from LeerRetenciones to
 * LeerPagos, which counts it as payment. Other entry points give the payment totals alone, the
 * invoice a credit note refers to, and the current tax rates. The statements run through Abrir on
 * the shared database object db_.
 */
#include "impresora/LectorVentaFiscal.h"

#include <QSqlError>

#include "clsDB.h"
#include "clsRecordset.h"
#include "SaldoAFavorUsadoVenta.h"
#include "clsSentenciaPreparada.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kCadenaVentaNoExiste = 62006;
constexpr int kCadenaLecturaFallida = 62007;

QString Cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

// Answers false on every path, so a reader can end with return Falla(...). The text comes from the
// last error of the database object, so this has to run before another statement does. error may
// be null.
bool Falla(clsDB& db, QString* error) {
  if (error)
    *error = Cadena(kCadenaLecturaFallida, "No se pudo leer la venta para la impresora fiscal: %1")
                 .arg(db.UltimoError().text());
  return false;
}

constexpr int kCadenaNumeroAfectado = 62206;

// A stored document number the printer can print: digits only, within a
// 32-bit number.
std::optional<qint32> NumeroPlano(const QString& texto) {
  // Surrounding blanks are dropped before the tests. "0000000123" gives 123; "A-15" is refused,
  // and so is a text of eleven digits, even when they start with zeros.
  const QString t = texto.trimmed();
  if (t.isEmpty() || t.size() > 10) return std::nullopt;
  // Compared with the plain digits 0 to 9, because QChar::isDigit would also accept the digits of
  // other scripts.
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  // Ten digits at most cannot overflow 64 bits, so the 32-bit limit is all that is left to check:
  // 2147483647 passes, 2147483648 does not.
  const qint64 n = t.toLongLong();
  if (n > 2147483647LL) return std::nullopt;
  return static_cast<qint32>(n);
}

Monto Absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

}  // namespace

// The reader's statements are fixed texts: each is prepared once per
// database object and kept, as a station prints sale after sale.
bool LectorVentaFiscal::Abrir(clsRecordset& rs, const QString& sql, const QVariantList& valores) {
  return db_.SentenciaReutilizableSilenciosa(sql).Abrir(rs, valores);
}

// Accented and special Latin letters in plain upper case, as the printers
// take the branch address parts.
QString LectorVentaFiscal::NormalizarTexto(QString& texto) {
  // Paired by position: the character at i in de becomes the one at i in a, so a letter added to
  // one string needs its partner at the same place in the other. "Cañón" ends as "CANON".
  static const QString de = QStringLiteral("ŠŽšžŸÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïðñòóôõöùúûüýÿ");
  static const QString a = QStringLiteral("SZszYAAAAAACEEEEIIIIDNOOOOOUUUUYaaaaaaceeeeiiiidnooooouuuuyy");
  for (qsizetype i = 0; i < de.size() && i < a.size(); ++i) texto.replace(de.at(i), a.at(i));
  texto = texto.toUpper();
  return texto;
}

std::optional<VentaFiscal> LectorVentaFiscal::Leer(qint32 idVenta, QString* error) {
  VentaFiscal v;
  if (!LeerEncabezado(idVenta, v, error)) return std::nullopt;
  Monto retenido;
  // The order matters. LeerCliente has only v to work from, so the header must already be in it,
  // and LeerPagos takes the sum that LeerRetenciones leaves in retenido. The chain stops at the
  // first failure, which keeps that step's reason in *error.
  if (!LeerCliente(v, error) || !LeerRenglones(idVenta, v, error) ||
      !LeerRetenciones(idVenta, v, retenido, error) || !LeerPagos(idVenta, retenido, v.Pagos, error))
    return std::nullopt;
  // The texts under the serials are read here, so that no printer routine
  // ever reads the database.
  LlenarTextosSeriales(v);
  return v;
}

bool LectorVentaFiscal::LeerEncabezado(qint32 idVenta, VentaFiscal& v, QString* error) {
  clsRecordset rs;
  if (!Abrir(rs,
                        QStringLiteral("SELECT idVenta, idCliente, idSede, idUsuario, SubTotal, Descuentos, "
                                       "OtroDescuento, GranTotal, Notas, DocumentoCompra, Anulado, "
                                       "VentaRealizada, RetISLR_Monto FROM Ventas WHERE idVenta = ?"),
                        {idVenta}))
    return Falla(db_, error);
  // A sale that is not there is told apart from a statement that did not run, and gets its own
  // message.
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
  // Derived from the amount, so a negative figure sets it too; Imprimir registers this withholding
  // only when the flag is set.
  v.RetencionISLR = !v.MontoRetencionISLR.esCero();
  return true;
}

// Everything is cleared first, so a v that was used before keeps nothing of an earlier customer. A
// customer or branch that is not found is no error: its fields stay empty and the answer is true.
bool LectorVentaFiscal::LeerClienteSede(const QString& idCliente, const QString& idSede, VentaFiscal& v,
                                        QString* error) {
  v.ClienteNombre.clear();
  v.ClienteRIF.clear();
  v.ClienteDireccion.clear();
  v.ClienteTelefono.clear();
  for (QString* s : {&v.SedeCalle, &v.SedeComunidad, &v.SedeParroquia, &v.SedeMunicipio, &v.SedeEstado, &v.SedePais})
    s->clear();
  // The default customer prints no customer data.
  clsRecordset rs;
  if (!Abrir(rs,
                        QStringLiteral("SELECT Descripcion, RIF, Direccion FROM Clientes "
                                       "WHERE idCliente = ? AND idCliente <> ?"),
                        {idCliente, QStringLiteral("DEF")}))
    return Falla(db_, error);
  if (!rs.Eof()) {
    v.ClienteNombre = rs.Texto(QStringLiteral("Descripcion"));
    v.ClienteRIF = rs.Texto(QStringLiteral("RIF"));
    v.ClienteDireccion = rs.Texto(QStringLiteral("Direccion"));
  }
  clsRecordset s;
  // For the area names the catalogue wins, and the name stored with the address fills in where the
  // catalogue has no match. The joins repeat the keys of the levels above, since a parish is
  // matched within its municipality, state and country. The INNER JOIN means that a branch without
  // an address row gives no row at all, and then even the street stays empty.
  if (!Abrir(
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
          {idCliente, idSede}))
    return Falla(db_, error);
  if (!s.Eof()) {
    // The local t is needed because NormalizarTexto changes its argument in place.
    auto parte = [&s](const char* alias) {
      QString t = s.Texto(QString::fromLatin1(alias));
      return NormalizarTexto(t);
    };
    v.SedeCalle = parte("Calle");
    v.SedeComunidad = parte("Comunidad");
    v.SedeParroquia = parte("Parroquia");
    v.SedeMunicipio = parte("Municipio");
    v.SedeEstado = parte("Estado");
    v.SedePais = parte("Pais");
  }
  return true;
}

bool LectorVentaFiscal::LeerRenglones(qint32 idVenta, VentaFiscal& v, QString* error) {
  clsRecordset rs;
  // The LEFT JOINs keep a line whose item or unit has no row; an inner join would drop it from the
  // document while the sale's totals still counted it. The ORDER BY gives the lines the same order
  // on each read.
  if (!Abrir(rs,
                        QStringLiteral("SELECT M.idItem, M.TieneDescripcionPersonal, M.DescripcionPersonal, "
                                       "I.Descripcion AS DescripcionItem, M.Quitado, M.Cant, M.Exento, "
                                       "M.AlicuotaImpuesto, M.PrecioUnitario, M.DescuentoUnitario, "
                                       "M.DescuentoPrP, M.RequiereSeriales, M.RequiereSerialesCompuesto, "
                                       "M.idUnidad, M.CategoriaRenglon, U.Abreviatura, M.TieneVariantes, "
                                       "M.SumarioVariantes, M.TieneOpcionesCompuesto, M.SumarioOpcionesCompuesto, "
                                       "M.PorcentajeTip FROM MovimientoInventario_A M "
                                       "LEFT JOIN Items I ON I.idItem = M.idItem "
                                       "LEFT JOIN Unidades U ON U.idUnidad = M.idUnidad "
                                       "WHERE M.idVenta = ? ORDER BY M.idMovimientoInventario"),
                        {idVenta}))
    return Falla(db_, error);
  for (; !rs.Eof(); rs.MoveNext()) {
    RenglonVentaFiscal r;
    r.idItem = rs.Texto(QStringLiteral("idItem"));
    r.EsDescripcionAlternativa = rs.Logico(QStringLiteral("TieneDescripcionPersonal"));
    r.Descripcion = r.EsDescripcionAlternativa ? rs.Texto(QStringLiteral("DescripcionPersonal"))
                                               : rs.Texto(QStringLiteral("DescripcionItem"));
    // A removed line is loaded all the same and carries the flag; ServicioEnCentimos and the
    // printing loop skip it themselves.
    r.Quitado = rs.Logico(QStringLiteral("Quitado"));
    r.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    r.Exento = rs.Logico(QStringLiteral("Exento"));
    // A rate that cannot be converted becomes the default TasaImpuesto and does not fail the sale.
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
    // Empty summaries must go before the join, or they would leave a stray separator. "Rojo" and
    // "Sin hielo" give "Rojo, Sin hielo"; with the second one empty the result is "Rojo".
    resumen.removeAll(QString());
    r.ResumenVariantes = resumen.join(QStringLiteral(", "));
    // The line is a service when PorcentajeTip holds any value, a stored 0 included.
    r.EsServicio = !rs.EsNulo(QStringLiteral("PorcentajeTip"));
    v.Renglones.push_back(std::move(r));
  }
  // Runs after the loop because it needs the sums of the whole sale.
  ServicioEnCentimos(v);
  return true;
}

// Restates the price of the service line so that consumption and service, in cents, add up to the
// total in cents. Consumption 12.344 and service 1.2344 make 13.5784: the total rounds to 13.58,
// the consumption to 12.34, and the price becomes 1.24. Rounding the service by itself would give
// 1.23 and miss the total by a cent.
void LectorVentaFiscal::ServicioEnCentimos(VentaFiscal& v) {
  constexpr int kCentimos = 2;
  Monto consumo, servicio;
  RenglonVentaFiscal* linea = nullptr;
  int servicios = 0;
  for (RenglonVentaFiscal& r : v.Renglones) {
    if (r.Quitado) continue;
    // Net of both unit discounts and not rounded to cents here: the sums are rounded once at the
    // end, as rounding line by line would pile up differences.
    const Monto importe = r.Cant * (r.PrecioUnitario - r.Descuento - r.DescuentoPrP);
    if (!r.EsServicio) {
      consumo += importe;
      continue;
    }
    servicio += importe;
    // Ends on the last service line found, so it stands for the service only when the count is
    // one. The test below looks at the count first, which also keeps a null linea from being
    // dereferenced.
    linea = &r;
    ++servicios;
  }
  // The service is one unit without discount; anything else goes as stored.
  if (servicios != 1 || linea->Cant != Monto(1) || !linea->Descuento.esCero() || !linea->DescuentoPrP.esCero())
    return;
  // Either rounding may come back without a value; the stored price then stays as it is.
  const auto total = (consumo + servicio).redondearComprobado(kCentimos);
  const auto sinServicio = consumo.redondearComprobado(kCentimos);
  if (!total || !sinServicio) return;
  linea->PrecioUnitario = *total - *sinServicio;
}

// retenido sums all the rows, while RetencionIVAClase takes a row only when its class is 0, 1 or
// 2. Rows of 12 in class 0 and 3 without a class give retenido 15 and RetencionIVAClase[0] 12. The
// classes are added to what v already holds, so v must arrive fresh, as it does from Leer.
bool LectorVentaFiscal::LeerRetenciones(qint32 idVenta, VentaFiscal& v, Monto& retenido, QString* error) {
  retenido = Monto();
  clsRecordset rs;
  if (!Abrir(rs,
                        QStringLiteral("SELECT I.IndiceClase, VI.MontoRetencion, VI.Alicuota, VI.BaseImponible, "
                                       "VI.Exento FROM Ventas_Impuestos VI "
                                       "LEFT JOIN Impuestos I ON I.idImpuesto = VI.idImpuesto "
                                       "WHERE VI.idVenta = ?"),
                        {idVenta}))
    return Falla(db_, error);
  int filas = 0;
  for (; !rs.Eof(); rs.MoveNext(), ++filas) {
    retenido += rs.MontoCampo(QStringLiteral("MontoRetencion"));
    // A tax without a row in Impuestos comes with a null class from the LEFT JOIN; it is tested
    // apart so that it is not taken for a class number.
    if (!rs.EsNulo(QStringLiteral("IndiceClase"))) {
      const qint32 clase = rs.Entero(QStringLiteral("IndiceClase"));
      if (clase >= 0 && clase < 3) v.RetencionIVAClase[clase] += rs.MontoCampo(QStringLiteral("MontoRetencion"));
    }
    // Each row overwrites these two, so AlicuotaUnica and ExentoUnico describe the sale only when
    // ImpuestoUnico ends up true, that is, with exactly one row.
    v.AlicuotaUnica = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Alicuota"))).value_or(TasaImpuesto());
    v.ExentoUnico = rs.MontoCampo(QStringLiteral("BaseImponible")).esCero() &&
                    !rs.MontoCampo(QStringLiteral("Exento")).esCero();
  }
  v.ImpuestoUnico = filas == 1;
  return true;
}

// Gives the payment totals without loading the whole sale. The amount withheld is summed first and
// handed to LeerPagos, as Leer does, so both ways follow the same rules.
bool LectorVentaFiscal::TotalesFormasDePago(qint32 idVenta, TotalesPagoFiscal& t, QString* error) {
  clsRecordset rs;
  if (!Abrir(rs, QStringLiteral("SELECT MontoRetencion FROM Ventas_Impuestos WHERE idVenta = ?"), {idVenta}))
    return Falla(db_, error);
  Monto retenido;
  for (; !rs.Eof(); rs.MoveNext()) retenido += rs.MontoCampo(QStringLiteral("MontoRetencion"));
  return LeerPagos(idVenta, retenido, t, error);
}

// One pass gives both cash figures, so every printer family takes the same
// sums: the cash tendered prints a sale (the printer works out the change),
// the cash applied prints a credit note.
bool LectorVentaFiscal::LeerPagos(qint32 idVenta, const Monto& retenido, TotalesPagoFiscal& p, QString* error) {
  // Earlier totals in p are discarded. HayPagos turns true with the first movement, even one of
  // change, but VAT withheld does not set it: a sale without movements still takes the no-payments
  // path of ArregloPagos.
  p = TotalesPagoFiscal();
  clsRecordset rs;
  if (!Abrir(rs,
             QStringLiteral("SELECT F.Descripcion, M.idFormaDePago, M.Monto, M.idBanco, M.Documento, "
                            "M.MontoPagadoVenta FROM MovimientoCaja M "
                            "LEFT JOIN FormasDePago F ON M.idFormaDePago = F.idFormaDePago "
                            "WHERE M.idVenta = ? ORDER BY M.idMovimiento"),
             {idVenta}))
    return Falla(db_, error);
  for (; !rs.Eof(); rs.MoveNext()) {
    p.HayPagos = true;
    // Upper case makes the match independent of how the key was stored. A key that none of the
    // branches names falls to Otros.
    const QString forma = rs.Texto(QStringLiteral("idFormaDePago")).toUpper();
    const Monto m = rs.MontoCampo(QStringLiteral("Monto"));
    if (forma == QLatin1String("EFECTIVO")) {
      p.Efectivo += m;
      // The amount handed over counts only when it exceeds the amount applied, compared without
      // sign so that negative cash works alike. Monto 80 with MontoPagadoVenta 100 adds 80 to
      // Efectivo and 100 to EfectivoEntregado; with MontoPagadoVenta 0 or 50 both get 80.
      const Monto entregado = rs.MontoCampo(QStringLiteral("MontoPagadoVenta"));  // null reads as 0
      p.EfectivoEntregado += !entregado.esCero() && Absoluto(entregado) > Absoluto(m) ? entregado : m;
    } else if (forma == QLatin1String("CHQ")) {
      p.Cheques += m;
    } else if (forma == QLatin1String("TDEBITO")) {
      p.TarjetasDebito += m;
    } else if (forma == QLatin1String("TCREDITO")) {
      p.TarjetasCredito += m;
    } else if (forma == QLatin1String("VUE")) {
      continue;  // change handed back: the printer works it out from the cash
    } else {
      p.Otros += m;
    }
  }
  // The VAT the customer withheld pays part of the document as well.
  if (retenido > Monto()) p.Otros += retenido;
  // So does the customer's credit balance a cash sale used: the sale's own
  // receivable, settled when it was posted. Without it the printer is
  // tendered less than the document and leaves it open. A credit sale's
  // receivable is what it owes, no payment.
  if (p.HayPagos) {
    clsRecordset saldo;
    // A failure here fails the whole read, so no totals go out without the balance used.
    if (!Abrir(saldo, SaldoAFavorUsadoVenta::Sentencia(db_.Sintaxis()), {idVenta})) return Falla(db_, error);
    p.Otros += SaldoAFavorUsadoVenta::Sumar(saldo);
  }
  return true;
}

// A failed read and an unknown category both give an empty text: the description is an extra and
// does not stop the sale.
QString LectorVentaFiscal::DescripcionCategoriaRenglon(const QString& categoria) {
  clsRecordset rs;
  if (!Abrir(rs, QStringLiteral("SELECT Descripcion FROM CategoriasRenglones WHERE idCategoria = ?"), {categoria}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("Descripcion")).trimmed();
}

// Puts the serial's stored data first and the category's description on a line of its own after
// it. That second line is added even when nothing is stored for the serial.
QString LectorVentaFiscal::TextoSerial(const QString& serial, const QString& categoria) {
  QString texto;
  // After one failed read this object leaves InfoSeriales alone, so the remaining serials do not
  // repeat a statement that cannot run.
  if (!sinInfoSeriales_) {
    clsRecordset rs;
    if (!Abrir(rs, QStringLiteral("SELECT Serial, T01, V01, T02, V02 FROM InfoSeriales WHERE Serial = ?"), {serial})) {
      // The serials' extra data belongs to the warranty records, which
      // this database may not hold: nothing to print under the serial.
      sinInfoSeriales_ = true;
    } else if (!rs.Eof()) {
      auto c = [&rs](const char* campo) { return rs.Texto(QString::fromLatin1(campo)); };
      // With a category just the first pair of fields is used; without one both pairs are joined.
      // trimmed drops the blanks that empty fields leave at the ends.
      texto = categoria.isEmpty()
                  ? (c("T01") + QLatin1Char(' ') + c("V01") + QLatin1Char(' ') + c("T02") + QLatin1Char(' ') +
                     c("V02"))
                        .trimmed()
                  : (c("T01") + QLatin1Char(' ') + c("V01")).trimmed();
    }
  }
  if (!categoria.isEmpty()) {
    // The line break goes in even when texto is empty; LlenarTextosSeriales trims it off.
    const QString d = DescripcionCategoriaRenglon(categoria);
    if (!d.isEmpty()) texto += QStringLiteral("\r\n") + d;
  }
  return texto;
}

// Keeps TextosSeriales in step with Seriales, with an empty text for an empty serial, because
// Imprimir finds a serial's text by the same index. Clearing the list first keeps a second call
// from doubling it. The serial "ABC123 X" is looked up as ABC123.
void LectorVentaFiscal::LlenarTextosSeriales(VentaFiscal& v) {
  for (RenglonVentaFiscal& r : v.Renglones) {
    r.TextosSeriales.clear();
    // A serial text may carry a suffix after a blank: the number alone is
    // the key of its stored data.
    for (const QString& s : r.Seriales)
      r.TextosSeriales << (s.isEmpty() ? QString()
                                       : TextoSerial(s.section(QLatin1Char(' '), 0, 0), r.CategoriaRenglon).trimmed());
  }
}

// Answers true with d filled, true with a blank d when the returned sale has no invoice on file,
// and false when the read fails or the invoice number is not one the printer can print.
bool LectorVentaFiscal::CargarDocumentoAfectado(qint32 idVenta, DocumentoAfectadoFiscal& d, QString* error) {
  d = DocumentoAfectadoFiscal();
  clsRecordset rs;
  // The latest invoice of the returned sale, when it has several.
  if (!Abrir(rs,
             QStringLiteral("SELECT V.GranTotal, D.Numero, D.PrefijoNumero, D.Fecha, D.SerialImpresoraFiscal "
                            "FROM Documentos D INNER JOIN Ventas V ON D.idVenta = V.idVenta "
                            "WHERE D.Tipo = ? AND D.idVenta IN (SELECT idVentaAfectada FROM Ventas WHERE idVenta = ?) "
                            "ORDER BY D.Fecha DESC, D.idFactura DESC"),
             {0, idVenta}))
    return Falla(db_, error);
  // The sorting puts the latest date first and lets idFactura decide between equal dates, so the
  // first row is the one wanted and the others are not visited.
  if (rs.Eof()) return true;
  const QString numero = rs.Texto(QStringLiteral("Numero"));
  // Checked before any field of d is set, so a refused number leaves d blank.
  const std::optional<qint32> n = NumeroPlano(numero);
  if (!n) {
    if (error)
      *error = Cadena(kCadenaNumeroAfectado,
                      "La factura afectada por esta nota de crédito tiene el número \"%1\", que la impresora fiscal "
                      "no puede imprimir (sólo dígitos). Corrija el número de la factura antes de emitir la nota "
                      "de crédito.")
                   .arg(numero);
    return false;
  }
  d.Numero = *n;
  d.Prefijo = rs.Texto(QStringLiteral("PrefijoNumero"));
  const QDateTime fecha = rs.FechaHora(QStringLiteral("Fecha"));
  // An invalid date is not copied, and d.Fecha keeps its initial value.
  if (fecha.isValid()) d.Fecha = fecha;
  d.SerialIF = rs.Texto(QStringLiteral("SerialImpresoraFiscal"));
  d.MontoTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  return true;
}

// Slot i holds the rate of class i. A class without an active tax keeps the default rate, and a
// failed read gives the same result as having no active taxes: three default rates.
std::array<TasaImpuesto, 3> LectorVentaFiscal::TasasActuales() {
  std::array<TasaImpuesto, 3> t{};
  clsRecordset rs;
  if (!Abrir(rs,
                        QStringLiteral("SELECT IndiceClase, Alicuota FROM Impuestos WHERE Activo = ? "
                                       "ORDER BY idImpuesto"),
                        {true}))
    return t;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Rows come by ascending idImpuesto, so of two active taxes in one class the one with the
    // higher id stays. A class outside 0 to 2 has no slot and is skipped.
    const qint32 clase = rs.Entero(QStringLiteral("IndiceClase"));
    if (clase >= 0 && clase < 3)
      t[clase] = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Alicuota"))).value_or(TasaImpuesto());
  }
  return t;
}
