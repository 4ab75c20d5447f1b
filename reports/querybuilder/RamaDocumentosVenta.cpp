#include "RamaDocumentosVenta.h"
#include "DesglosePagosDocumento.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "IInfoFiscalCliente.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/RenglonesVentaTemporal.h"
#include "companias/CorrelativosSede.h"
#include "companias/DocumentosLibroFiscal.h"
#include "companias/FormatoNumeroDocumento.h"
#include "companias/TextosPais.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/clsZelReportes.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "texto/FuncionesTexto.h"

namespace {

const QString kModulo = QStringLiteral("REPORTES");
const QString kParamVenta = QStringLiteral("idVenta");
const QString kParamExtranjera = QStringLiteral("MonedaExtranjera");
const QString kParamTipo = QStringLiteral("TipoEmitido");

constexpr int kCadenaNeto = 45220;
constexpr int kCadenaTotalGeneral = 45221;
// The money mask of the common library, when the program gives none.
const QString kMascaraPredeterminada = QStringLiteral("#,##0.00");

QVariant Nulo() { return QVariant(QMetaType::fromType<QString>()); }
// An empty text that stays a text (never NULL) once bound.
QVariant TextoVacio() { return QVariant(QStringLiteral("")); }

// The query as it is composed: its text with "?" for every value and the
// values in the order of their marks.
struct Consulta {
  explicit Consulta(const clsSQLSyntaxEngine& sintaxis) : s(sintaxis) {}

  const clsSQLSyntaxEngine& s;
  QString sql;
  QVariantList valores;

  Consulta& operator<<(const QString& texto) {
    sql += texto;
    return *this;
  }
  // A constant column: its bound value and its alias, then ", ". MariaDB
  // gives an unbound text column no width of its own, so texts are cast to
  // the width of the value they carry; amounts to money; a tax rate to
  // eight decimals from its exact text, never through money.
  void Columna(const QVariant& valor, const QString& alias) {
    const QMetaType tipo = valor.metaType();
    const bool entero = tipo.id() == QMetaType::Int || tipo.id() == QMetaType::LongLong ||
                        tipo.id() == QMetaType::UInt || tipo.id() == QMetaType::ULongLong ||
                        tipo.id() == QMetaType::Bool;
    if (valor.isValid() && tipo == QMetaType::fromType<TasaImpuesto>()) {
      sql += QStringLiteral("CAST(? AS DECIMAL(19,8))");
      valores << QVariant(valor.value<TasaImpuesto>().toString());
    } else if (!valor.isNull() && entero) {
      sql += u'?';
      valores << valor.toLongLong();
    } else if (!valor.isNull() && (tipo == QMetaType::fromType<Monto>() || tipo.id() == QMetaType::Double)) {
      const std::optional<Monto> m = Monto::desdeVariant(valor);
      sql += QStringLiteral("CAST(? AS DECIMAL(19,4))");
      valores << (m ? QVariant(m->toString()) : QVariant(QMetaType::fromType<QString>()));
    } else {
      const QString texto = valor.toString();
      sql += s.SintaxisSQL() == esSQL_MySQL
                 ? QStringLiteral("CAST(? AS CHAR(") + QString::number(std::max<qsizetype>(1, texto.size())) +
                       QStringLiteral("))")
                 : QStringLiteral("?");
      valores << (valor.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(texto));
    }
    sql += QStringLiteral(" AS ") + alias + QStringLiteral(", ");
  }
  void Valor(const QVariant& valor) {
    sql += u'?';
    valores << valor;
  }
};

using Columnas = QList<QPair<QString, QVariant>>;

// The pieces per presentation as the text of a whole number, cut towards
// zero on every engine.
QString TextoEntero(const clsSQLSyntaxEngine& s, const QString& e) {
  switch (s.SintaxisSQL()) {
    case esSQL_MySQL:
      return QStringLiteral("CAST(TRUNCATE(") + e + QStringLiteral(", 0) AS CHAR)");
    case esSQL_SQLite:
    case esSQL_Ansi:
      return QStringLiteral("CAST(CAST(") + e + QStringLiteral(" AS INTEGER) AS TEXT)");
    case esSQL_JetSQL:
      return QStringLiteral("CStr(Fix(") + e + QStringLiteral("))");
    case esSQL_MS:
      break;
  }
  return QStringLiteral("CAST(CAST(") + e + QStringLiteral(" AS INT) AS NVARCHAR(20))");
}

// What the document shows of the sale that is the same on every row: its
// stored totals, the symbol of its foreign currency, the number of its
// invoice, the quantity and packages of its printed lines, the names of
// the political division of its customer branch and whether any line has
// serials. One read.
struct CabeceraVenta {
  Monto SubTotal, Descuentos, OtroDescuento, DescuentoPrP, Impuestos, GranTotal;
  // What the sale's tax rows keep exempt, with its stored rounding.
  Monto Exento;
  std::optional<TasaImpuesto> Factor;
  bool MonedaEncontrada = false;
  QString Simbolo;
  QString NumeroFactura;
  QVariant Piezas, Bultos;
  QVariant Estado, Municipio, Parroquia;
  bool ConSeriales = false;
};

QVariant TextoCantidad(const clsRecordset& rs, const QString& campo) {
  if (rs.EsNulo(campo)) return Nulo();
  return rs.MontoCampo(campo).aTextoLocal();
}

QVariant TextoONulo(const clsRecordset& rs, const QString& campo) {
  return rs.EsNulo(campo) ? Nulo() : QVariant(rs.Texto(campo));
}

// False when the sale does not exist or the read failed (the database
// object has told the user).
bool LeerCabecera(clsDB& db, const clsSQLSyntaxEngine& s, qint64 idVenta, CabeceraVenta& c) {
  const QString V = s.sTrue();
  // The lines the document prints: neither annulled nor removed.
  const QString impresa =
      QStringLiteral("L.Anulado = ") + s.sFalse() + QStringLiteral(" AND L.Quitado = ") + s.sFalse();
  // The sale's lines are read once for the three figures; of several
  // invoices of the sale, the first one.
  const QString sql =
      QStringLiteral(
          "SELECT V.SubTotal, V.Descuentos, V.OtroDescuento, V.DescuentoPrP, V.Impuestos, V.GranTotal, "
          "V.FactorDeCambioUtilizado, MON.idMoneda AS MonedaEncontrada, MON.Simbolo, "
          "D0.PrefijoNumero, D0.Numero, D0.idFactura, DIRE.Nombre AS NombreEstado, "
          "DIRM.Nombre AS NombreMunicipio, DIRP.Nombre AS NombreParroquia, "
          "T.SumaCantidad, T.SumaBultos, T.LineasConSeriales "
          "FROM Ventas V "
          "LEFT JOIN (SELECT L.idVenta, SUM(") +
      s.sIIF(impresa, QStringLiteral("L.Cant"), QStringLiteral("NULL")) + QStringLiteral(") AS SumaCantidad, SUM(") +
      s.sIIF(impresa + QStringLiteral(" AND L.ContieneInfoBulto = ") + V, QStringLiteral("L.InfoBultoPzas"),
             QStringLiteral("NULL")) +
      QStringLiteral(") AS SumaBultos, SUM(") +
      s.sIIF(QStringLiteral("(L.RequiereSeriales = ") + V + QStringLiteral(" OR L.RequiereSerialesCompuesto = ") + V +
                 u')',
             QStringLiteral("1"), QStringLiteral("0")) +
      QStringLiteral(
          ") AS LineasConSeriales FROM MovimientoInventario_A L WHERE L.idVenta = ? GROUP BY L.idVenta) T "
          "ON T.idVenta = V.idVenta "
          "LEFT JOIN Monedas MON ON MON.idMoneda = V.MonedaExtranjeraUtilizada "
          "LEFT JOIN Documentos D0 ON (D0.idVenta = V.idVenta AND D0.Tipo = 0 AND D0.idFactura = "
          "(SELECT MIN(D1.idFactura) FROM Documentos D1 WHERE D1.idVenta = V.idVenta AND D1.Tipo = 0)) "
          "LEFT JOIN ClientesSedes CLIS ON (CLIS.idSede = V.idSede AND CLIS.idCliente = V.idCliente) "
          "LEFT JOIN ClientesSedesDirecciones CSD ON (CSD.idCliente = CLIS.idCliente AND CSD.idSede = CLIS.idSede) "
          "LEFT JOIN DireccionesEstados DIRE ON (DIRE.idPais = CSD.idPais AND DIRE.idEstado = CSD.idEstado) "
          "LEFT JOIN DireccionesMunicipios DIRM ON (DIRM.idPais = CSD.idPais AND DIRM.idEstado = CSD.idEstado "
          "AND DIRM.idMunicipio = CSD.idMunicipio) "
          "LEFT JOIN DireccionesParroquias DIRP ON (DIRP.idPais = CSD.idPais AND DIRP.idEstado = CSD.idEstado "
          "AND DIRP.idMunicipio = CSD.idMunicipio AND DIRP.idParroquia = CSD.idParroquia) "
          "WHERE V.idVenta = ?");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, {idVenta, idVenta}) || rs.Eof()) return false;
  c.SubTotal = rs.MontoCampo(QStringLiteral("SubTotal"));
  c.Descuentos = rs.MontoCampo(QStringLiteral("Descuentos"));
  c.OtroDescuento = rs.MontoCampo(QStringLiteral("OtroDescuento"));
  c.DescuentoPrP = rs.MontoCampo(QStringLiteral("DescuentoPrP"));
  c.Impuestos = rs.MontoCampo(QStringLiteral("Impuestos"));
  c.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  if (!rs.EsNulo(QStringLiteral("FactorDeCambioUtilizado")))
    c.Factor = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("FactorDeCambioUtilizado")));
  c.MonedaEncontrada = !rs.EsNulo(QStringLiteral("MonedaEncontrada"));
  c.Simbolo = rs.Texto(QStringLiteral("Simbolo"));
  if (!rs.EsNulo(QStringLiteral("idFactura")))
    c.NumeroFactura =
        FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")), rs.Texto(QStringLiteral("Numero")));
  c.Piezas = TextoCantidad(rs, QStringLiteral("SumaCantidad"));
  c.Bultos = TextoCantidad(rs, QStringLiteral("SumaBultos"));
  c.Estado = TextoONulo(rs, QStringLiteral("NombreEstado"));
  c.Municipio = TextoONulo(rs, QStringLiteral("NombreMunicipio"));
  c.Parroquia = TextoONulo(rs, QStringLiteral("NombreParroquia"));
  c.ConSeriales = rs.Largo(QStringLiteral("LineasConSeriales")) > 0;
  // The exempt amount as the books keep it, so the invoice and its row in
  // the sales book say the same.
  clsRecordset ex;
  if (!db.AbrirRsParam(ex, QStringLiteral("SELECT Exento, RedExento FROM Ventas_Impuestos WHERE idVenta = ?"),
                       {idVenta}))
    return false;
  for (; !ex.Eof(); ex.MoveNext())
    c.Exento += ex.MontoCampo(QStringLiteral("Exento")) + ex.MontoCampo(QStringLiteral("RedExento"));
  return true;
}

// One payment-form slot: its description with a colon and its amount in
// the money mask, or a NULL pair for an amount of zero.
void SlotFormaDePago(Columnas& r, const clsSQLSyntaxEngine& s, int slot, const QString& descripcion, const Monto& monto,
                     const QString& mascara) {
  const QString n = QString::number(slot);
  if (monto.esCero()) {
    r.append({QStringLiteral("cpoFormaDePagoDesc") + n, Nulo()});
    r.append({QStringLiteral("cpoFormaDePagoMonto") + n, Nulo()});
    return;
  }
  r.append({QStringLiteral("cpoFormaDePagoDesc") + n, s.ValorStrg(descripcion + u':')});
  r.append({QStringLiteral("cpoFormaDePagoMonto") + n, s.ValorStrg(FormatoValores::formatear(monto, mascara))});
}

// The sale's payments in nine slots (DesglosePagosDocumento): the cash in
// slot 1, the other payments by movement in slots 2 to 9. A read that
// fails leaves the slots out, as the document still prints its totals.
void FormasDePago(Columnas& r, clsDB& db, const clsSQLSyntaxEngine& s, qint64 idVenta, const QString& mascara) {
  const std::optional<std::vector<DesglosePagosDocumento::Espacio>> leidos = DesglosePagosDocumento::DeLaVenta(db, idVenta);
  if (!leidos) return;
  const std::vector<DesglosePagosDocumento::Espacio>& espacios = *leidos;
  // Slots 2 to 9 first and the cash last, as the documents' designs read them.
  for (int slot = 2; slot <= DesglosePagosDocumento::kEspacios; ++slot)
    SlotFormaDePago(r, s, slot, espacios[size_t(slot - 1)].descripcion, espacios[size_t(slot - 1)].monto, mascara);
  SlotFormaDePago(r, s, 1, espacios[0].descripcion, espacios[0].monto, mascara);
}

// The totals the header row of the sale stores, formatted for printing; in
// the foreign currency divided by the sale's factor and behind the
// currency's symbol, without taxes.
Columnas Totales(const CabeceraVenta& c, const clsSQLSyntaxEngine& s, bool extranjera, const QString& mascara) {
  Columnas r;
  const auto texto = [&](const Monto& m) { return s.ValorStrg(FormatoValores::formatear(m, mascara)); };
  if (!extranjera) {
    r.append({QStringLiteral("cpoSUBTOTAL"), texto(c.SubTotal)});
    r.append({QStringLiteral("cpoDESCUENTOS"), texto(c.Descuentos + c.OtroDescuento)});
    r.append({QStringLiteral("cpoDESCUENTOPRP"), texto(c.DescuentoPrP)});
    r.append({QStringLiteral("cpoTOTALNETO"), texto(c.SubTotal - (c.Descuentos + c.OtroDescuento + c.DescuentoPrP))});
    r.append({QStringLiteral("cpoIMPUESTOS"), texto(c.Impuestos)});
    r.append({QStringLiteral("cpoGRANTOTAL"), texto(c.GranTotal)});
    r.append({QStringLiteral("cpoDOCFACTURANUMERO"), s.ValorStrg(c.NumeroFactura)});
    // A sale with nothing exempt prints no exempt line.
    r.append({QStringLiteral("cpoTOTALEXENTO"), c.Exento.esCero() ? Nulo() : texto(c.Exento)});
    return r;
  }
  const QString simbolo = c.MonedaEncontrada ? c.Simbolo + u' ' : QString();
  const auto ext = [&](const Monto& m) {
    return s.ValorStrg(simbolo + FormatoValores::formatear(c.Factor->dividir(m).value_or(Monto()), mascara));
  };
  r.append({QStringLiteral("cpoSUBTOTAL"), ext(c.SubTotal)});
  r.append({QStringLiteral("cpoDESCUENTOS"), ext(c.OtroDescuento)});
  r.append({QStringLiteral("cpoDESCUENTOPRP"), ext(c.DescuentoPrP)});
  r.append({QStringLiteral("cpoTOTALNETO"), TextoVacio()});
  r.append({QStringLiteral("cpoIMPUESTOS"), TextoVacio()});
  r.append({QStringLiteral("cpoGRANTOTAL"), ext(c.SubTotal - (c.Descuentos + c.OtroDescuento))});
  // No taxes in the foreign currency, so no exempt line either.
  r.append({QStringLiteral("cpoTOTALEXENTO"), Nulo()});
  return r;
}

// The company's data as constant columns: name, address, the documents'
// footer on one line, trade name, telephones, tax number with its label,
// the three header lines of documents and the label alone.
Columnas DatosCompania(IAplicacion& app, const clsSQLSyntaxEngine& s) {
  std::unique_ptr<IInfoFiscalCliente> info = app.Compania_InfoFiscal();
  const QString etiqueta = info ? info->EtiquetaIdentificacionFiscal() : QString();
  const QString telefonos = app.Compania_Telefonos();
  Columnas r;
  r.append({QStringLiteral("cpoDATOSCOMPANIA_NOMBRE"), s.ValorStrg(app.Compania_Nombre())});
  r.append({QStringLiteral("cpoDATOSCOMPANIA_DIRECCION"), s.ValorStrg(app.Compania_Direccion())});
  r.append({QStringLiteral("cpoDATOSCOMPANIA_PIEDOCUMENTO"),
            s.ValorStrg(FuncionesTexto::UnaLinea(app.Compania_PieDocumento(), QStringLiteral(" ")))});
  r.append({QStringLiteral("cpoDATOSCOMPANIA_NOMBRECOMERCIAL"), s.ValorStrg(app.Compania_NombreComercial())});
  r.append({QStringLiteral("cpoDATOSCOMPANIA_TELEFONOS"),
            telefonos.isEmpty() ? Nulo() : s.ValorStrg(QStringLiteral("TEL: ") + telefonos)});
  // No id: nothing printed for it, not its caption alone.
  r.append({QStringLiteral("cpoDATOSCOMPANIA_RIF"),
            app.Compania_RIF().trimmed().isEmpty() ? Nulo() : s.ValorStrg(etiqueta + u' ' + app.Compania_RIF())});
  r.append({QStringLiteral("cpoDATOSCOMPANIA_ENCL1"),
            s.ValorStrg(FuncionesTexto::UnaLinea(app.Compania_EncabezadoDocumentoL1()))});
  r.append({QStringLiteral("cpoDATOSCOMPANIA_ENCL2"),
            s.ValorStrg(FuncionesTexto::UnaLinea(app.Compania_EncabezadoDocumentoL2()))});
  r.append({QStringLiteral("cpoDATOSCOMPANIA_ENCL3"),
            s.ValorStrg(FuncionesTexto::UnaLinea(app.Compania_EncabezadoDocumentoL3()))});
  r.append({QStringLiteral("cpoCOMPANIA_ETIQUETA_RIF"), s.ValorStrg(etiqueta)});
  return r;
}

// The title the company country's tax identity gives a kind of sale
// document; "Nota de Venta" for a kind it has no title for.
QString TituloDocumentoVenta(IAplicacion& app, qint64 tipo) {
  std::unique_ptr<IInfoFiscalCliente> info = app.Compania_InfoFiscal();
  switch (tipo) {
    case 0:
      return info ? info->TituloDocumentoFactura() : QString();
    case 1:
      return info ? info->TituloDocumentoNE() : QString();
    case 2:
      return info ? info->TituloDocumentoPresupuesto() : QString();
    case 4:
      return info ? info->TituloDocumentoPedido() : QString();
    case 5:
    case 7:
      return info ? info->TituloDocumentoNotaDebito() : QString();
    case 6:
    case 8:
      return info ? info->TituloDocumentoNotaCredito() : QString();
    default:
      return QStringLiteral("Nota de Venta");
  }
}

// What the printed document says of its own number: its title, the
// caption of its number and, for a debit or credit note, the invoice it
// changes. Where the country's documents are fiscal vouchers (a Dominican
// NCF), a document numbered in a voucher series carries the voucher's
// title and its number is called by the voucher's name; a note names the
// voucher of the invoice it changes ("NCF modificado: B0100000002").
struct NumeroImpreso {
  QString Titulo;
  QString Etiqueta = QStringLiteral("Número:");
  QVariant Afectado = Nulo();
};

NumeroImpreso LeerNumeroImpreso(clsDB& db, IAplicacion& app, qint64 idVenta, qint64 tipo, const QString& pais) {
  NumeroImpreso r;
  r.Titulo = TituloDocumentoVenta(app, tipo);
  clsRecordset rs;
  if (db.AbrirRsParam(rs,
                      QStringLiteral("SELECT PrefijoNumero FROM Documentos WHERE idVenta = ? AND Tipo = ? ORDER BY "
                                     "idFactura"),
                      {idVenta, tipo}, {.soloAvance = true, .avisarError = false}) &&
      !rs.Eof()) {
    const QString voucher = CorrelativosSede::TituloComprobante(rs.Texto(QStringLiteral("PrefijoNumero")), pais);
    if (!voucher.isEmpty()) {
      r.Titulo = voucher;
      r.Etiqueta = CorrelativosSede::NombreNumeroComprobante(pais) + u':';
    }
  }
  if (tipo != 5 && tipo != 6) return r;
  // Where a delivery note stands for the invoice, a sale issued only its
  // note is affected through that note; its invoice, when it has one,
  // comes first.
  const bool nota = DocumentosLibroFiscal::NotaEnLugarDeFactura(pais);
  clsRecordset af;
  if (!db.AbrirRsParam(af,
                       QStringLiteral("SELECT D.PrefijoNumero, D.Numero, D.Tipo FROM Ventas V INNER JOIN Documentos D "
                                      "ON D.idVenta = V.idVentaAfectada WHERE V.idVenta = ? AND D.Tipo IN (0, ?) "
                                      "ORDER BY D.Tipo, D.idFactura"),
                       {idVenta, nota ? 1 : 0}, {.soloAvance = true, .avisarError = false}) ||
      af.Eof())
    return r;
  const QString prefijo = af.Texto(QStringLiteral("PrefijoNumero"));
  const QString nombre = CorrelativosSede::NombreNumeroComprobante(pais);
  const bool comprobante = !CorrelativosSede::TituloComprobante(prefijo, pais).isEmpty();
  const QString afectada = af.Entero(QStringLiteral("Tipo")) == 1
                               ? TituloDocumentoVenta(app, 1) + QStringLiteral(" afectada: ")
                               : QStringLiteral("Factura afectada: ");
  r.Afectado = (comprobante ? nombre + QStringLiteral(" modificado: ") : afectada) +
               FormatoNumeroDocumento::Texto(prefijo, af.Texto(QStringLiteral("Numero")), pais);
  return r;
}

// The country of the run's company (else the library's, else the
// program's), as the design choice takes it.
QString PaisCompania(clsZelReportes& reportes, const ContextoCorridaReporte& contexto) {
  QString pais = contexto.Alcance ? contexto.Alcance->CompaniaPais : QString();
  if (pais.isEmpty())
    if (const auto estado = EstadoReportes::Actual()) pais = estado->AlcancePredeterminado().CompaniaPais;
  if (pais.isEmpty())
    if (const IAplicacion* app = reportes.Aplicacion()) pais = app->Compania_Pais();
  return pais;
}

// The upper-cased line of the branch's division, NULL when a level is
// missing. Upper-cased here, so accented letters come out alike on every
// engine.
QVariant LineaDivision(const CabeceraVenta& c) {
  if (c.Estado.isNull() || c.Municipio.isNull() || c.Parroquia.isNull()) return Nulo();
  return QString(c.Estado.toString() + u' ' + c.Municipio.toString() + u' ' + c.Parroquia.toString()).toUpper();
}

// The body and subject of the document's e-mail, by report.
struct Correo {
  QString cuerpo, asunto;
};

Correo CorreoDe(int reporte) {
  switch (reporte) {
    case 18:
      return {QStringLiteral("A continuación enviamos la cotización solicitada"), QStringLiteral("Cotización")};
    case 17: {
      const QString titulo = TextosPais::TituloNotaEntrega();
      return {QStringLiteral("A continuación enviamos la ") + titulo.toLower() + QStringLiteral(" solicitada"), titulo};
    }
    case 20:
      return {QStringLiteral("A continuación enviamos el pedido"), QStringLiteral("Pedido")};
    default:
      return {QStringLiteral("A continuación enviamos adjunto el CFDI solicitado, asi como su representación en "
                             "formato PDF."),
              QStringLiteral("Comprobante CFDI solicitado")};
  }
}

bool EsFactura(int reporte) { return reporte == 1 || reporte == 19; }

// The line's item: code, exempt mark, descriptions with and without brand
// and unit, brand, quantities. A personal description replaces the item's
// in the printed descriptions.
void ColumnasArticulo(Consulta& q, const clsSQLSyntaxEngine& s, bool descripcionSinMarca) {
  const QString V = s.sTrue();
  const QString D12 = s.sIIF(QStringLiteral("I.Descripcion2 IS NULL"), QStringLiteral("I.Descripcion"),
                             s.Concat({QStringLiteral("I.Descripcion"), s.Strg(QStringLiteral(" "), false),
                                       QStringLiteral("I.Descripcion2")}));
  const QString marca = s.sIIF(QStringLiteral("I.idMarca = ") + s.Strg(QStringLiteral("DEF")), s.StrgNulo(),
                               s.Concat({QStringLiteral("I.idMarca"), s.Strg(QStringLiteral(": "))}));
  const QString unidad =
      s.sIIF(QStringLiteral("U.Mostrar = ") + V,
             s.Concat({QStringLiteral("U.Abreviatura"), s.Strg(QStringLiteral(" "), false)}), s.StrgNulo());
  const QString personal = QStringLiteral("MI.TieneDescripcionPersonal = ") + V;
  q << QStringLiteral("MI.idItem cpoDETALLE_CODIGOITEM, ")
    << s.sIIF(QStringLiteral("MI.Exento = ") + V, s.Strg(QStringLiteral("E")), QStringLiteral("NULL"),
              QStringLiteral("cpoDETALLE_MARCADOREXENTO"))
    << QStringLiteral(", ")
    << s.sIIF(personal, QStringLiteral("MI.DescripcionPersonal"), D12, QStringLiteral("cpoDETALLE_DESCRIPCIONITEM"))
    << QStringLiteral(", I.idMarca cpoDETALLE_MARCA, ") << D12
    << QStringLiteral(
           " cpoDETALLE_DESCRIPCION12, MI.Cant cpoDETALLE_CANTIDAD, MI.InfoBultoPzas cpoDETALLE_CANTIDADBULTOS, "
           "MI.Cant cpoDETALLE_CANTIDADGENERAL, ")
    << s.sIIF(personal, QStringLiteral("MI.DescripcionPersonal"), descripcionSinMarca ? D12 : s.Concat({marca, D12}))
    << QStringLiteral(" cpoDETALLE_NOMBREITEMCONMARCA, \r\n")
    << s.sIIF(personal, QStringLiteral("MI.DescripcionPersonal"),
              s.Concat({unidad, marca, QStringLiteral("I.Descripcion")}))
    << QStringLiteral(" cpoDETALLE_NOMBREITEMCONMARCA_UNIDADES, \r\n\r\n");
}

// The line's unit (shown or not, scale lines in kilograms), the units and
// litres it holds, the liquor marks and the packaging text.
void ColumnasUnidad(Consulta& q, const clsSQLSyntaxEngine& s) {
  const QString V = s.sTrue();
  const QString mostrar = QStringLiteral("U.Mostrar = ") + V;
  const QString balanza = QStringLiteral("MI.UtilizaBalanzaVenta = ") + V;
  q << s.sIIF(mostrar, QStringLiteral("U.NombreCompleto"), QStringLiteral("NULL"))
    << QStringLiteral(" cpoDETALLE_UNIDAD_NOMBRECOMPLETO, ")
    << s.sIIF(mostrar, QStringLiteral("U.Abreviatura"),
              s.sIIF(balanza, s.Strg(QStringLiteral("Kg")), QStringLiteral("NULL")))
    << QStringLiteral(" cpoDETALLE_UNIDAD_ABREVIATURA, ")
    << s.sIIF(QStringLiteral("IU.AbreviaturaPrincipal IS NULL"), QStringLiteral("U.Abreviatura"),
              QStringLiteral("IU.AbreviaturaPrincipal"))
    << QStringLiteral(" cpoDETALLE_UNIDAD_ABREVIATURA_SIEMPRE, ")
    << s.sIIF(mostrar, QStringLiteral("U.Abreviatura"),
              s.sIIF(balanza, s.Strg(QStringLiteral("Kg")), s.Strg(QStringLiteral("Pza"))))
    << QStringLiteral(" cpoDETALLE_UNIDAD_ABREVIATURAPIEZA, \r\n");

  // Content in litres: a content labelled "l" is in litres, any other in
  // millilitres, divided as a decimal.
  const QString litros = QStringLiteral("I.RotuloContenido=") + s.Strg(QStringLiteral("l"));
  q << QStringLiteral("IU.Multiplicador cpoIUS_Multiplicador, (IU.Multiplicador * MI.Cant) cpoIUS_TotalUnidades, ")
    << s.sIIF(litros, QStringLiteral("I.Contenido"), QStringLiteral("(I.Contenido / 1000.0)"))
    << QStringLiteral(" cpoIUS_ContenidoUnidad_Litros, ")
    << s.sIIF(litros, QStringLiteral("IU.Multiplicador * MI.Cant * I.Contenido"),
              QStringLiteral("IU.Multiplicador * MI.Cant * (I.Contenido / 1000.0)"))
    << QStringLiteral(" cpoIUS_ContenidoTotal_Litros, ")
    << s.sIIF(QStringLiteral("DepLic.LicoresImportado=") + V, s.Strg(QStringLiteral("I")), s.Strg(QStringLiteral("N")))
    << QStringLiteral(" LIC_ImportadoNacional, I.GradoAlcoholico LIC_GradoAlcoholico, \r\n");

  q << s.sIIF(QStringLiteral("MI.ContieneInfoPresentacion=") + V,
              s.Concat({QStringLiteral("U.Abreviatura"), s.Strg(QStringLiteral(" de")),
                        TextoEntero(s, QStringLiteral("MI.InfoPresentacionPzas")), s.Strg(QStringLiteral(" "), false),
                        QStringLiteral("UE.Abreviatura")}),
              QStringLiteral("U.Abreviatura"))
    << QStringLiteral(" cpoDETALLE_EMPAQUE_DESC1, \r\n");
}

// The sale with its customer, document of the printed kind, lines and what
// they reach; the printed lines only, by line or by item code and line.
void Origen(Consulta& q, const clsSQLSyntaxEngine& s, qint64 tipo, const QString& instancia, qint64 idVenta,
            bool porItem, const QString& figuras) {
  const QString V = s.sTrue();
  const QString F = s.sFalse();
  q << QStringLiteral(
      "FROM Ventas V \r\n"
      "LEFT JOIN Personal PER ON V.idUsuario = PER.idPersonal \r\n"
      "LEFT JOIN Clientes CLI ON V.idCliente = CLI.idCliente \r\n"
      "LEFT JOIN Documentos DOC ON (V.idVenta = DOC.idVenta AND DOC.Tipo = ");
  q.Valor(tipo);
  q << QStringLiteral(
           ") \r\n"
           "LEFT JOIN MovimientoInventario_A MI ON V.idVenta = MI.idVenta \r\n"
           "LEFT JOIN ItemsUnidades IU ON (MI.idItem = IU.idItem AND MI.idUnidad = IU.idUnidad) \r\n"
           "LEFT JOIN Unidades U ON IU.idUnidad = U.idUnidad \r\n"
           "LEFT JOIN Unidades UE ON (MI.ContieneInfoPresentacion = ")
    << V
    << QStringLiteral(
           " AND MI.InfoPresentacionUnidad = UE.idUnidad) \r\n"
           "LEFT JOIN CategoriasRenglones CRE ON MI.CategoriaRenglon = CRE.idCategoria \r\n");
  if (!figuras.isEmpty()) {
    q << RenglonesVentaTemporal::Union(QStringLiteral("MI"), QStringLiteral("RRV")) << QStringLiteral(" \r\n");
    q.valores << figuras;
  }
  if (!instancia.isEmpty()) {
    q << QStringLiteral(
        "LEFT JOIN RptTemporal_Seriales RSER ON (MI.idMovimientoInventario = RSER.idMovimientoInventario AND "
        "RSER.idInstancia = ");
    q.Valor(instancia);
    q << QStringLiteral(") \r\n");
  }
  q << QStringLiteral(
           "LEFT JOIN MovimientoInventario_Patrones_A MIP ON (MI.idMovimientoInventario = MIP.idMovimientoInventario "
           "AND MIP.TipoCantidad = 1) \r\n"
           "LEFT JOIN Items I ON IU.idItem = I.idItem \r\n"
           "LEFT JOIN Departamentos DepLic ON (I.idDepartamento = DepLic.idDepartamento AND DepLic.SonLicores = ")
    << V
    << QStringLiteral(
           ") \r\n"
           "LEFT JOIN ClientesSedes CLIS ON (V.idSede = CLIS.idSede AND V.idCliente = CLIS.idCliente) "
           "LEFT JOIN ClientesSedesDirecciones CSD ON (CLIS.idCliente = CSD.idCliente AND CLIS.idSede = CSD.idSede) "
           "\r\n");
  q << QStringLiteral("LEFT JOIN DocumentosExt CFDI ON (DOC.idFactura = CFDI.idFactura AND CFDI.Tipo = ")
    << s.Strg(QStringLiteral("CFDIV32")) << QStringLiteral(") \r\n\r\n");

  // Annulled and removed lines are not printed.
  q << QStringLiteral("WHERE MI.Anulado = ") << F << QStringLiteral(" AND MI.Quitado = ") << F
    << QStringLiteral(" AND V.idVenta = ");
  q.Valor(idVenta);
  q << QStringLiteral("\r\n\r\n")
    << (porItem ? QStringLiteral(" ORDER BY MI.idItem ASC, MI.idMovimientoInventario ASC ")
                : QStringLiteral(" ORDER BY MI.idMovimientoInventario ASC "));
}

}  // namespace

int RamaDocumentosVenta::NumeroReporte(const QString& modulo, const QString& clave) {
  if (modulo != kModulo) return -1;
  for (int n : {17, 20, 18, 19, 1})
    if (clave == RegistroConstructoresReporte::ClaveNumerada(n)) return n;
  return -1;
}

bool RamaDocumentosVenta::Prepara(const QString& modulo, const QString& clave) const {
  return NumeroReporte(modulo, clave) >= 0;
}

DeclaracionParametros RamaDocumentosVenta::Declaracion(const QString& modulo, const QString& clave) const {
  if (!Prepara(modulo, clave)) return {};
  DeclaracionParametros d = DeclaracionesReportes::DeClave(modulo, clave);
  // The tax columns of the document, composed by the tax engine.
  d.TomaColumnasConstantes();
  return d;
}

bool RamaDocumentosVenta::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const int reporte = NumeroReporte(contexto.Modulo, contexto.ClaveReporte);
  clsDB* db = reportes.DB();
  const clsSQLSyntaxEngine* sintaxis = reportes.Sintaxis();
  IAplicacion* app = reportes.Aplicacion();
  if (reporte < 0 || !db || !sintaxis || !app) {
    contexto.Motivo = QStringLiteral("documento de venta no disponible");
    return false;
  }
  const clsSQLSyntaxEngine& s = *sintaxis;
  const ParametrosReporte& p = contexto.Parametros;
  // The run has refused other values already; a direct call is held to the
  // same, since the aliases of the constant columns enter the text.
  if (QString motivo; !Declaracion(contexto.Modulo, contexto.ClaveReporte).Admite(p, motivo)) {
    contexto.Motivo = motivo;
    return false;
  }
  if (!p.Tiene(kParamVenta) || !p.Tiene(kParamTipo)) {
    contexto.Motivo = QStringLiteral("faltan la venta o el tipo de documento");
    return false;
  }
  const qint64 idVenta = p.LeerEntero(kParamVenta);
  const qint64 tipo = p.LeerEntero(kParamTipo);
  const bool extranjera = p.LeerIndicador(kParamExtranjera, false);

  const std::shared_ptr<EstadoReportes> estado = EstadoReportes::Actual();
  const OpcionesDocumento opciones = estado ? estado->Documentos() : OpcionesDocumento{};
  const bool sinSeriales = reporte == 19 && opciones.DocFormaLibreSinSeriales;
  const bool descripcionSinMarca = opciones.DocPresentacionDescripcion == 1;
  const bool porItem = opciones.DocOrdenRenglones == 1;
  const QString mascaraApp = app->DefaultMascaraMoneda().toString();
  const QString mascara = mascaraApp.isEmpty() ? kMascaraPredeterminada : mascaraApp;

  // The sale's header: a sale that does not exist prints nothing.
  CabeceraVenta cabecera;
  if (!LeerCabecera(*db, s, idVenta, cabecera)) {
    contexto.Motivo = QStringLiteral("la venta no existe");
    return false;
  }
  if (extranjera && (!cabecera.Factor || cabecera.Factor->esCero())) {
    contexto.Motivo = QStringLiteral("la venta no tiene factor de cambio");
    ServicioMensajes::MsgBox(
        QStringLiteral("La venta %1 no tiene factor de cambio: no se puede mostrar en moneda extranjera.").arg(idVenta),
        vb::Exclamation, reportes.NombreProducto());
    return false;
  }
  Columnas totales = Totales(cabecera, s, extranjera, mascara);
  FormasDePago(totales, *db, s, idVenta, mascara);

  // The serial texts of this run; without them the column is NULL. A sale
  // without serialised lines has none to write.
  QString instancia;
  if (!sinSeriales && cabecera.ConSeriales && idVenta >= 0 && idVenta <= std::numeric_limits<qint32>::max())
    instancia = reportes.rTemp_MovimientoInventarioSeriales(static_cast<qint32>(idVenta));
  // The lines' amounts as the document's spread gives them; when they
  // cannot be made the stored amounts print.
  const QString figuras =
      extranjera ? QString()
                 : RenglonesVentaTemporal::Corrida(reportes, QStringLiteral("V"), QStringLiteral("V.idVenta = ?"),
                                                   {idVenta});

  // Columns of the branch's own that a constant column of the caller must
  // not repeat.
  QStringList propias;
  Consulta q{s};
  q << QStringLiteral("SELECT ");
  for (const auto& [alias, valor] : DatosCompania(*app, s)) {
    q.Columna(valor, alias);
    propias << alias;
  }
  if (extranjera) propias << QStringLiteral("cpoDETALLE_CODIGOIMPUESTO") << QStringLiteral("cpoETIQUETAIMPUESTO");
  for (const auto& [alias, valor] : p.ColumnasConstantes())
    if (!propias.contains(alias, Qt::CaseInsensitive)) q.Columna(valor, alias);
  q << QStringLiteral("\r\n");

  q << QStringLiteral(
      " V.RealizadoPor cpoCodigoUsuario, V.idVenta cpoCODIGOVENTA, V.idCliente cpoCODIGOCLIENTE, "
      "V.DescripcionModoPago cpoDESCRIPCIONMODOPAGO, V.DocumentoCompra cpoDOCUMENTOCOMPRA, V.idUsuario cpoUSUARIO, ");
  q.Columna(cabecera.Piezas, QStringLiteral("cpoTOTALPIEZAS"));
  q.Columna(cabecera.Bultos, QStringLiteral("cpoTOTALBULTOS"));
  q << QStringLiteral("\r\n");

  // The e-mail columns: always for 17, 18 and 20; for the invoices only in
  // Mexico, with the stamped invoice's number and kind.
  const QString pais = PaisCompania(reportes, contexto);
  const NumeroImpreso numero = LeerNumeroImpreso(*db, *app, idVenta, tipo, pais);
  const bool mexico = EleccionDisenoReporte::CompaniaEsMexico(pais);
  if (!EsFactura(reporte) || mexico) {
    const Correo correo = CorreoDe(reporte);
    q << QStringLiteral("2 cpoEmail_Tipo, V.idCliente CPOEMAIL_ID, ") << s.Strg(correo.cuerpo)
      << QStringLiteral(" cpoEmail_Contenido, ") << s.Strg(correo.asunto) << QStringLiteral(" cpoEmail_Titulo");
    if (EsFactura(reporte))
      q << QStringLiteral(", ")
        << s.sIIF(QStringLiteral("CFDI.IdentificadorFiscal IS NOT NULL"), QStringLiteral("CFDI.idFactura"),
                  QStringLiteral("0"))
        << QStringLiteral(" cpoEmail_NumeroDocumento, CFDI.Tipo cpoEmail_TipoDocumento");
    q << QStringLiteral(", ");
  }

  for (const auto& [alias, valor] : totales) q.Columna(valor, alias);
  q << QStringLiteral("\r\n");
  q.Columna(s.ValorStrg(numero.Etiqueta), QStringLiteral("cpoETIQUETANUMERODOCUMENTO"));
  q.Columna(numero.Afectado, QStringLiteral("cpoDOCUMENTOAFECTADO"));

  // The line amounts of the currency. A line worth fractions of a cent (a
  // restaurant's service, a quantity by a price) prints the cents that make
  // the lines add up to the sub-total the document stores: its amount as
  // the document's spread gives it (the stored one for every other line),
  // which a single unit's price shows too.
  const QString sinDescuento = QStringLiteral("(MI.DescuentoTotalNeto = 0 OR MI.PrecioTotalNeto = 0)");
  if (!extranjera) {
    const QString importe = figuras.isEmpty() ? QStringLiteral("MI.PrecioTotalNeto")
                                              : RenglonesVentaTemporal::Importe(QStringLiteral("MI"),
                                                                                QStringLiteral("RRV"));
    // A note's line gives its unit back (a quantity of -1): its price is
    // the one its invoice printed, the amount's cents without the sign.
    q << (figuras.isEmpty() ? QStringLiteral("MI.PrecioUnitario")
                            : s.sIIF(QStringLiteral("MI.Cant = 1"), importe,
                                     s.sIIF(QStringLiteral("MI.Cant = -1"), QStringLiteral("(0 - ") + importe + u')',
                                            QStringLiteral("MI.PrecioUnitario"))))
      << QStringLiteral(" cpoDETALLE_PRECIOUNITARIO, ") << importe
      << QStringLiteral(
             " cpoDETALLE_PRECIOTOTALNETO, MI.Impuesto as cpoDETALLE_IMPUESTO, MI.DescuentoUnitario "
             "cpoDETALLE_DESCUENTOUNITARIO, MI.DescuentoTotalNeto cpoDETALLE_DESCUENTOTOTALNETO, (")
      << importe << QStringLiteral(" - MI.DescuentoTotalNeto) cpoDETALLE_NETO, ");
    // The percentages divide decimals, never whole numbers.
    q << s.sIIF(sinDescuento, QStringLiteral("Null"),
                QStringLiteral("((MI.DescuentoTotalNeto * 100.0) / MI.PrecioTotalNeto)"))
      << QStringLiteral(" cpoDETALLE_PORCENTAJEDESCUENTO, ");
    q << s.sIIF(sinDescuento, QStringLiteral("Null"),
                QStringLiteral("(((MI.DescuentoTotalNeto * 100.0) / MI.PrecioTotalNeto) * 100)"))
      << QStringLiteral(" cpoDETALLE_PORCENTAJEDESCUENTOS, ");
    q.Columna(s.ValorStrg(numero.Titulo), QStringLiteral("cpoTITULODOCUMENTO"));
    q << QStringLiteral("MI.AlicuotaImpuesto as cpoDETALLE_ALICUOTAIMPUESTO, ");
    q.Columna(CadenasReportes::texto(kCadenaNeto), QStringLiteral("cpoETIQUETATOTALNETO"));
    q.Columna(CadenasReportes::texto(kCadenaTotalGeneral), QStringLiteral("cpoETIQUETATOTALGENERAL"));
  } else {
    q << QStringLiteral(
             "MI.Ext_PrecioUnitario cpoDETALLE_PRECIOUNITARIO, MI.Ext_PrecioTotalNeto cpoDETALLE_PRECIOTOTALNETO, "
             "0 cpoDETALLE_IMPUESTO, 0 cpoDETALLE_DESCUENTOUNITARIO, 0 cpoDETALLE_DESCUENTOTOTALNETO, ")
      << s.StrgNulo() << QStringLiteral(" cpoDETALLE_CODIGOIMPUESTO, ") << s.StrgNulo()
      << QStringLiteral(" cpoETIQUETAIMPUESTO, Null cpoDETALLE_ALICUOTAIMPUESTO, ") << s.StrgNulo()
      << QStringLiteral(" cpoETIQUETATOTALNETO, ");
    q.Columna(CadenasReportes::texto(kCadenaTotalGeneral), QStringLiteral("cpoETIQUETATOTALGENERAL"));
  }

  q << QStringLiteral(
      "\r\nMIP.Descripcion cpoDETALLE_DESCRIPCIONTALLA, V.Notas cpoNOTAS, V.FechaCreacion cpoFECHACREACION, "
      "V.NumeroPedido cpoNUMEROPEDIDO, V.FechaPedido cpoFECHAPEDIDO, V.Vencimiento as cpoCUENTA_FECHAVENCIMIENTO, "
      "\r\n");
  q << (instancia.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("RSER.DesgloseSerial"))
    << QStringLiteral(" cpoDETALLE_SERIALES, \r\n");

  ColumnasArticulo(q, s, descripcionSinMarca);

  // The number printed as the till and the book spell it; the prefix and
  // the number apart stay for a design that prints them so.
  q << FormatoNumeroDocumento::SQL(s, QStringLiteral("DOC.PrefijoNumero"), QStringLiteral("DOC.Numero"), pais)
    << QStringLiteral(" cpoDOCUMENTO_TEXTO, ");
  q << QStringLiteral(
      "DOC.ResolucionTexto cpoDOCUMENTO_RESOLUCIONTEXTO, DOC.Numero cpoDOCUMENTO_NUMERO, "
      "DOC.PrefijoNumero cpoDOCUMENTO_PREFIJO, DOC.Fecha cpo_FECHA, DOC.PieDocumento cpo_PIEDOCUMENTO, \r\n"
      "CLI.Descripcion cpo_CLIENTE_NOMBRE, CLI.idZona cpo_CLIENTE_ZONA, CLI.RIF cpoCLIENTE_RIF, "
      "CLI.Representante cpoCLIENTE_REPRESENTANTE, CLI.Direccion cpoCLIENTE_DIRECCION, "
      "CLI.Telefonos cpoCLIENTE_TELEFONOS, CLI.Fax cpoCLIENTE_FAX, CLI.DiasCredito cpoCLIENTE_DIASDECREDITO, "
      "CLI.DiasTolerancia cpoCLIENTE_DIASDETOLERANCIA, CLI.LimiteCredito cpoCLIENTE_LIMITEDECREDITO, "
      "CLI.Observaciones cpoCLIENTE_OBSERVACIONES, ");
  if (EsFactura(reporte))
    q << s.sIIF(QStringLiteral("DOC.Serie=") + s.Strg(QStringLiteral("DEF")), QStringLiteral("NULL"),
                s.Concat({s.Strg(QStringLiteral("SERIE ")), QStringLiteral("DOC.Serie")}),
                QStringLiteral("cpoSerieDoc"))
      << QStringLiteral(", ");
  else
    q << QStringLiteral("NULL AS cpoSerieDoc, ");
  q << QStringLiteral("\r\n");

  ColumnasUnidad(q, s);

  q << QStringLiteral(
      "CLIS.PersonaContacto cpoSEDEPERSONACONTACTO, \r\nCLIS.Direccion cpoSEDEDIRECCION, "
      "CLIS.Referencia cpoSEDEREFERENCIA, CLIS.Telefonos cpoSEDETELEFONOS, CSD.idRuta cpoSEDERUTA, \r\n");
  q.Columna(cabecera.Estado, QStringLiteral("cpoDIRE"));
  q.Columna(cabecera.Municipio, QStringLiteral("cpoDIRM"));
  q.Columna(cabecera.Parroquia, QStringLiteral("cpoDIRP"));
  q << QStringLiteral("\r\n");
  q.Columna(LineaDivision(cabecera), QStringLiteral("cpoDIRU"));
  q << QStringLiteral("\r\n");

  q << QStringLiteral(
      " CFDI.IdentificadorFiscal CFDIIdentificadorFiscal, CFDI.FechaTimbrado CFDIFechaTimbrado, "
      "CFDI.FechaExpedicion CFDIFechaExpedicion, CFDI.QR CFDIQR, CFDI.SelloEmisor CFDISelloEmisor, "
      "CFDI.SelloSAT CFDISelloSAT, CFDI.CertificadoEmisor CFDICertificadoEmisor, "
      "CFDI.CertificadoSAT CFDICertificadoSAT, CFDI.CadenaOriginal CFDICadenaOriginal, "
      "CFDI.LugarExpedicion CFDILugarExpedicion, CFDI.FormaDePago CFDIFormaDePago, "
      "CFDI.MetodoPago CFDIMetodoPago, CFDI.Regimen CFDIRegimen, CFDI.NumeroCuentaPago CFDINumeroCuentaPago, "
      " CRE.Descripcion cpoDETALLE_CRDESC, MI.CategoriaRenglon cpoDETALLE_CRCODIGO, PER.Nombre as cpoVENDEDORNOMBRE "
      "\r\n\r\n");

  Origen(q, s, tipo, instancia, idVenta, porItem, figuras);

  contexto.SQL = q.sql;
  contexto.Valores = q.valores;
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaDocumentosVenta> g_rama = std::make_shared<RamaDocumentosVenta>();
const RegistroRamaReporte1 g_registro0({17, 20, 18, 19, 1}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
