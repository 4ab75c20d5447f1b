#include "ConsultaLibroVentas.h"

#include "CamposMontosFiscales.h"
#include "SolicitudReporte.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/DocumentosLibroFiscal.h"
#include "companias/FormatoNumeroDocumento.h"
#include "companias/ImpuestosPais.h"
#include "companias/TextosPais.h"
#include "dialogs/FiltroImpresorasFiscales.h"

namespace {

using T = ParametrosReporte::Tipo;

const QString kNulo = QStringLiteral("NULL");
// The summary's values: the sales book's choices, the printers' serials
// joined by the separator (a serial never holds it).
const QString kLibroVentas = QStringLiteral("LibroVentas");
const QString kDesde = QStringLiteral("Desde");
const QString kHasta = QStringLiteral("Hasta");
const QString kClientes = QStringLiteral("TipoCliente");
const QString kAgrupado = QStringLiteral("Agrupado");
const QString kFiltrar = QStringLiteral("FiltrarImpresoras");
const QString kSinImpresora = QStringLiteral("SinImpresora");
const QString kSeriales = QStringLiteral("Impresoras");
constexpr QChar kSeparador = u'|';
// The joined tax row of a sale that has none.
const QString kSinFilas = QStringLiteral("VI.idVenta IS NULL");
const QString kAlicuota = QStringLiteral("COALESCE(VI.Alicuota, 0) * 100");

// A document's number as the till and the printed document spell it, in
// the words of the book's company (the session's when the scope names none).
QString Numerado(const clsSQLSyntaxEngine& s, const QString& prefijo, const QString& numero, const QString& pais) {
  return FormatoNumeroDocumento::SQL(s, prefijo, numero, pais);
}

}  // namespace

ConsultaListadoReporte ConsultaLibroVentas::Base(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                                 const Eleccion& e) {
  const QString t = s.sTrue();
  const QString anulado = CamposMontosFiscales::AnuladoSinImpresora(s);
  const QString rotulo = s.Strg(QStringLiteral("(ANULADO)"));
  const QString num = Numerado(s, QStringLiteral("D.PrefijoNumero"), QStringLiteral("D.Numero"), alcance.CompaniaPais);
  const QString clientes = s.sIIF(QStringLiteral("C.TipoCliente=1"), s.Strg(QStringLiteral(" CONTRIBUYENTES:")),
                                  s.Strg(QStringLiteral(" NO CONTRIBUYENTES:")));
  // The kind the book gives each document: in Mexico a sale's note stands
  // for the invoice it did not get.
  const QString tipoD = DocumentosLibroFiscal::Tipo(s, QStringLiteral("D"), alcance.CompaniaPais);
  const QString tipoD2 = DocumentosLibroFiscal::Tipo(s, QStringLiteral("D2"), alcance.CompaniaPais);
  const QString tipoD3 = DocumentosLibroFiscal::Tipo(s, QStringLiteral("D3"), alcance.CompaniaPais);
  const auto porTipo = [&](int tipo, const char* alias) {
    return s.sIIF(tipoD + QStringLiteral("=") + QString::number(tipo), num, kNulo, QLatin1String(alias)) +
           QStringLiteral(", ");
  };

  ConsultaListadoReporte q;
  QString sel = QStringLiteral("SELECT V.idCliente AS cpoCODIGOCLIENTE, ") + tipoD +
                QStringLiteral(" as cpoTipoDOC, D.SerialImpresoraFiscal AS cpoSERIALIF, D.Z as cpoZ, ") +
                // Contributors stay apart per document; every other
                // customer's lines share one group.
                s.sIIF(QStringLiteral("C.TipoCliente=1"), QStringLiteral("D.Numero"), QStringLiteral("-1"),
                       QStringLiteral("AgruparNC")) +
                QStringLiteral(
                    ", V.ComprobanteRetencion cpoCOMPROBANTERETENCION, V.FechaRegistroComprobanteRetencion "
                    "cpoFECHACOMPROBANTERETENCION, ") +
                // A sale without tax rows is one line of the book with its
                // own amounts, at no rate.
                CamposMontosFiscales::CamposImpuestosFiscales(s, false, true) +
                CamposMontosFiscales::CampoMontoFiscal(s, QStringLiteral("cpoALICUOTA"), kAlicuota, true, true,
                                                       false) +
                QStringLiteral(" V.idVenta as cpoCODIGOVENTA, D.Fecha AS cpoFECHA, ");
  if (e.agrupado) {
    // Every non-contributor line of a group is one line of the book; a
    // credit note always names its customer.
    const QString g = QStringLiteral("C.TipoCliente=1 OR ") + tipoD + QStringLiteral("=6");
    sel += s.sIIF(g, s.sIIF(anulado, rotulo, QStringLiteral("C.Descripcion")),
                  s.Strg(QStringLiteral("(NO CONTRIBUYENTES)"))) +
           QStringLiteral(" AS cpoCLIENTEDESCRIPCION, ") +
           s.sIIF(g, s.sIIF(anulado, rotulo, QStringLiteral("C.RIF")), kNulo) + QStringLiteral(" AS cpoCLIENTERIF, ");
  } else {
    sel += s.sIIF(anulado, rotulo, QStringLiteral("C.Descripcion")) + QStringLiteral(" AS cpoCLIENTEDESCRIPCION, ") +
           s.sIIF(anulado, rotulo, QStringLiteral("C.RIF")) + QStringLiteral(" AS cpoCLIENTERIF, ");
  }
  // The kind of the document in its short name (FAC, NC, ND), the book's
  // "TIPO DOC." column; its number has columns of its own.
  sel += num + QStringLiteral(" AS cpoDOCUMENTO, TDF.Abreviatura AS cpoABREVIATURADOCUMENTO, ") + s.sIIF(anulado, s.Strg(QStringLiteral("ANUL")), kNulo) +
         QStringLiteral(" AS cpoANULADO, ") + s.sIIF(anulado, QStringLiteral("1"), QStringLiteral("0")) +
         QStringLiteral(" AS cpoANULADOCUENTA, ") + porTipo(0, "cpoNUMEROFACTURA") + porTipo(5, "cpoNUMEROND") +
         porTipo(6, "cpoNUMERONC") +
         // Without a control number the fiscal printer's serial stands in.
         s.sIIF(QStringLiteral("D.TieneControl = ") + t,
                Numerado(s, QStringLiteral("D.PrefijoNumeroControl"), QStringLiteral("D.NumeroControl"),
                         alcance.CompaniaPais),
                QStringLiteral("D.SerialImpresoraFiscal"), QStringLiteral("cpoNUMEROCONTROL")) +
         QStringLiteral(", D.NaturalezaTransaccionS cpoTIPOTRANSACCION, ") +
         s.sIIF(tipoD + QStringLiteral("=0"), kNulo, Numerado(s, QStringLiteral("D2.PrefijoNumero"),
                                                              QStringLiteral("D2.Numero"), alcance.CompaniaPais)) +
         QStringLiteral(" AS cpoNUMEROFACTURAAFECTADA, ") +
         s.sIIF(kSinFilas, s.Concat({s.Strg(QStringLiteral("VENTAS INTERNAS NO GRAVADAS")), clientes}),
                s.Concat({s.Strg(QStringLiteral("VENTAS INTERNAS AFECTAS ")), ImpuestosPais::NombreClaseSQL(s, alcance.CompaniaPais, QStringLiteral("I")), clientes})) +
         QStringLiteral(" AS cpoALICUOTADESC, VI.idImpuesto AS cpoCODIGOIMPUESTO, I.Siglas as cpoSIGLAS, (") +
         kAlicuota +
         // What the document printed, by the same rules as its lines: the
         // book's lines of one document add up to it (CuadreLibroFiscal).
         QStringLiteral(") AS cpoALICUOTAC, D.idFactura AS cpoCODIGODOCUMENTO, ") +
         CamposMontosFiscales::CampoMontoFiscal(s, QStringLiteral("cpoTOTALDOCUMENTO"), QStringLiteral("V.GranTotal"),
                                                false, false, false) +
         CamposMontosFiscales::CampoMontoFiscal(s, QStringLiteral("cpoIMPUESTODOCUMENTO"),
                                                QStringLiteral("V.Impuestos"), false, false, false) +
         QStringLiteral(" I.IndiceClase AS cpoINDICECLASE, ") +
         ImpuestosPais::NombreClaseSQL(s, alcance.CompaniaPais, QStringLiteral("I")) + QStringLiteral(" AS cpoCLASE");
  q << sel;
  // A note shows the first invoice of the sale it affects, once even when
  // that sale holds more than one.
  q << QStringLiteral(
           "\r\n FROM Documentos D INNER JOIN Ventas V ON D.idVenta = V.idVenta"
           "\r\n INNER JOIN Clientes C ON V.idCliente = C.idCliente"
           "\r\n LEFT JOIN Documentos D2 ON (V.idVentaAfectada = D2.idVenta AND ") +
           tipoD2 +
           QStringLiteral(" = 0 AND NOT EXISTS (SELECT 1 FROM Documentos D3 WHERE D3.idVenta = D2.idVenta AND ") +
           tipoD3 + QStringLiteral(" = 0 AND D3.idFactura < D2.idFactura))\r\n LEFT JOIN TiposDocumentosFiscales TDF ON ") +
           tipoD + QStringLiteral(" = TDF.Codigo"
                         "\r\n LEFT JOIN Ventas_Impuestos VI ON V.idVenta = VI.idVenta"
                         "\r\n LEFT JOIN Impuestos I ON VI.idImpuesto = I.idImpuesto");
  q.CondicionAlcance(alcance, QStringLiteral("V"), true, false);
  q.Condicion(QStringLiteral("(V.VentaRealizada = ") + t + QStringLiteral(" OR V.CobroAdelantado = ") + t +
              QStringLiteral(")"));
  q.Condicion(u'(' + tipoD + QStringLiteral(" IN (0, 5, 6))"));
  q.CondicionPeriodo(QStringLiteral("D.PeriodoLibro"), e.desde, e.hasta);
  if (e.impresoras.filtrar) {
    QStringList partes;
    QVariantList valores;
    if (e.impresoras.sinImpresora) partes << QStringLiteral("D.SerialImpresoraFiscal IS NULL");
    if (!e.impresoras.seriales.isEmpty()) {
      QStringList marcas;
      for (const QString& serial : e.impresoras.seriales) {
        marcas << QStringLiteral("?");
        valores << serial;
      }
      partes << QStringLiteral("D.SerialImpresoraFiscal IN (") + marcas.join(QStringLiteral(", ")) + u')';
    }
    // Nothing chosen covers no document.
    q.Condicion(partes.isEmpty() ? QStringLiteral("(1 = 0)")
                                 : u'(' + partes.join(QStringLiteral(" OR ")) + u')',
                valores);
  }
  switch (e.clientes) {
    case Clientes::Contribuyentes:
      q.Condicion(QStringLiteral("(C.TipoCliente = 1)"));
      break;
    case Clientes::NoContribuyentes:
      q.Condicion(QStringLiteral("(C.TipoCliente <> 1)"));
      break;
    case Clientes::Todos:
      break;
  }
  return q;
}

QString ConsultaLibroVentas::OrdenLibro(const clsSQLSyntaxEngine& s, const Eleccion& e) {
  const QString desempate = QStringLiteral("D.Fecha ASC, D.Numero ASC, D.idFactura ASC, VI.idImpuesto ASC");
  if (e.agrupado)
    return QStringLiteral(
               "\r\n ORDER BY D.SerialImpresoraFiscal ASC, D.Z ASC, AgruparNC ASC, cpoTipoDOC ASC, cpoALICUOTA ASC, ") +
           desempate;
  if (e.notasAlFinal)
    return QStringLiteral("\r\n ORDER BY ") + s.sIIF(QStringLiteral("D.Tipo = 0"), QStringLiteral("0"),
                                                    QStringLiteral("1")) +
           QStringLiteral(" ASC, ") + desempate;
  return QStringLiteral("\r\n ORDER BY ") + desempate;
}

QString ConsultaLibroVentas::OrdenResumen() {
  return QStringLiteral(
      "\r\n ORDER BY cpoALICUOTADESC ASC, C.TipoCliente ASC, VI.idImpuesto ASC, D.Fecha ASC, D.Numero ASC, "
      "D.idFactura ASC");
}

bool ConsultaLibroVentas::ImpresorasDeCondicion(const clsSQLSyntaxEngine& s, const QString& condicion,
                                                Impresoras& impresoras) {
  impresoras = Impresoras{};
  if (condicion.trimmed().isEmpty()) return true;
  const QString inicio = QStringLiteral(" AND (");
  const QString fin = QStringLiteral(") ");
  if (!condicion.startsWith(inicio) || !condicion.endsWith(fin)) return false;
  const QString cuerpo = condicion.mid(inicio.size(), condicion.size() - inicio.size() - fin.size());
  const QString sinSerial = QStringLiteral("D.SerialImpresoraFiscal IS NULL");
  const QString igual = QStringLiteral("D.SerialImpresoraFiscal = ");
  const QString o = QStringLiteral(" OR ");
  const bool mysql = s.SintaxisSQL() == esSQL_MySQL;

  Impresoras r;
  // Every serial as the filter listed it, blank ones included.
  QStringList listados;
  r.filtrar = true;
  r.sinImpresora = false;
  qsizetype i = 0;
  if (cuerpo.startsWith(sinSerial)) {
    r.sinImpresora = true;
    i = sinSerial.size();
  }
  while (i < cuerpo.size()) {
    if (i > 0) {
      if (cuerpo.mid(i, o.size()) != o) return false;
      i += o.size();
    }
    if (cuerpo.mid(i, igual.size()) != igual) return false;
    i += igual.size();
    // A blank serial is written as the literal NULL and matches nothing.
    if (cuerpo.mid(i, 4).compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0) {
      i += 4;
      listados << QString();
      continue;
    }
    if (i >= cuerpo.size() || cuerpo.at(i) != u'\'') return false;
    QString serial;
    qsizetype j = i + 1;
    bool cerrado = false;
    while (j < cuerpo.size()) {
      const QChar c = cuerpo.at(j);
      if (mysql && c == u'\\' && j + 1 < cuerpo.size()) {
        const QChar sig = cuerpo.at(j + 1);
        serial += sig == u'0' ? QChar(0) : sig;
        j += 2;
      } else if (c == u'\'') {
        if (!mysql && j + 1 < cuerpo.size() && cuerpo.at(j + 1) == u'\'') {
          serial += c;
          j += 2;
        } else {
          cerrado = true;
          ++j;
          break;
        }
      } else {
        serial += c;
        ++j;
      }
    }
    if (!cerrado) return false;
    // A serial of blanks alone (tabs or line breaks among them) is a blank
    // one as much as the spaces the filter writes as NULL: the summary and
    // the saved choice refuse it, so it is listed and not kept.
    if (!serial.trimmed().isEmpty()) r.seriales << serial;
    listados << serial;
    i = j;
  }
  // Only what the printer filter itself writes is taken: written again
  // from what was read, it must be the very text.
  FiltroImpresorasFiscales f;
  f.sinImpresora = r.sinImpresora;
  f.conImpresora = true;
  for (const QString& serial : std::as_const(listados)) f.impresoras << FiltroImpresorasFiscales::Impresora{serial};
  if (f.CondicionSQL(s) != condicion) return false;
  impresoras = r;
  return true;
}

void ConsultaLibroVentas::Declarar(DeclaracionParametros& d) {
  d.Toma(kLibroVentas, T::Indicador)
      .Toma(kDesde, T::Fecha)
      .Toma(kHasta, T::Fecha)
      .Toma(kClientes, T::Entero)
      .Toma(kAgrupado, T::Indicador)
      .Toma(kFiltrar, T::Indicador)
      .Toma(kSinImpresora, T::Indicador)
      .Toma(kSeriales, T::Codigo);
}

bool ConsultaLibroVentas::EscribirResumen(const Eleccion& e, ParametrosReporte& p, QString& motivo) {
  for (const QString& serial : e.impresoras.seriales) {
    if (serial.contains(kSeparador) || serial.trimmed().isEmpty()) {
      motivo = QStringLiteral("La impresora fiscal ") + serial +
               QStringLiteral(" no puede llevarse al resumen fiscal del libro de ventas.");
      return false;
    }
  }
  p.Indicador(kLibroVentas, true);
  p.Fecha(kDesde, e.desde);
  p.Fecha(kHasta, e.hasta);
  p.Entero(kClientes, static_cast<qint64>(e.clientes));
  p.Indicador(kAgrupado, e.agrupado);
  p.Indicador(kFiltrar, e.impresoras.filtrar);
  p.Indicador(kSinImpresora, e.impresoras.sinImpresora);
  if (!e.impresoras.seriales.isEmpty()) p.Codigo(kSeriales, e.impresoras.seriales.join(kSeparador));
  return true;
}

bool ConsultaLibroVentas::EsResumenVentas(const ParametrosReporte& p) { return p.LeerIndicador(kLibroVentas); }

bool ConsultaLibroVentas::LeerResumen(const ParametrosReporte& p, Eleccion& e, QString& motivo) {
  e = Eleccion{};
  e.desde = p.LeerFecha(kDesde);
  e.hasta = p.LeerFecha(kHasta);
  const qint64 clientes = p.LeerEntero(kClientes, 1);
  if (!e.desde.isValid() || !e.hasta.isValid() || clientes < 1 || clientes > 3) {
    motivo = QStringLiteral("Faltan el mes o el tipo de cliente del resumen fiscal de ventas.");
    return false;
  }
  e.clientes = static_cast<Clientes>(clientes);
  e.agrupado = p.LeerIndicador(kAgrupado);
  e.impresoras.filtrar = p.LeerIndicador(kFiltrar);
  e.impresoras.sinImpresora = p.LeerIndicador(kSinImpresora, true);
  const QString seriales = p.LeerCodigo(kSeriales);
  if (!seriales.isEmpty()) e.impresoras.seriales = seriales.split(kSeparador);
  for (const QString& serial : std::as_const(e.impresoras.seriales)) {
    if (serial.trimmed().isEmpty()) {
      motivo = QStringLiteral("Una impresora fiscal del resumen fiscal de ventas no tiene serial.");
      return false;
    }
  }
  return true;
}
