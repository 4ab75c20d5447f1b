#include "DeclaracionesReportes.h"

#include <QMap>

namespace {

using T = ParametrosReporte::Tipo;

QMap<qint16, DeclaracionParametros> Construir() {
  QMap<qint16, DeclaracionParametros> m;
  const auto nota = [](DeclaracionParametros& d) {
    d.Toma(QStringLiteral("idDocumento"), T::Entero).Toma(QStringLiteral("MonedaExtranjera"), T::Indicador);
  };
  // Goods entry and exit notes.
  nota(m[0]);
  nota(m[13]);
  // A sale's documents: invoice, delivery note, quotation, invoice, order;
  // the issuing code sends the document's tax columns as constant columns.
  for (qint16 n : {1, 17, 18, 19, 20})
    m[n].Toma(QStringLiteral("idVenta"), T::Entero)
        .Toma(QStringLiteral("MonedaExtranjera"), T::Indicador)
        .Toma(QStringLiteral("TipoEmitido"), T::Entero)
        .TomaColumnasConstantes();
  // A register's movements: a shift, since the last closing, or an interval.
  m[3].Toma(QStringLiteral("idCompania"), T::Codigo)
      .Toma(QStringLiteral("idSedeCompania"), T::Codigo)
      .Toma(QStringLiteral("idCaja"), T::Codigo)
      .Toma(QStringLiteral("idJornada"), T::Entero)
      .Toma(QStringLiteral("DespuesDeMovimiento"), T::Entero)
      .Toma(QStringLiteral("Desde"), T::Fecha)
      .Toma(QStringLiteral("Hasta"), T::Fecha)
      .Toma(QStringLiteral("Descripcion1"), T::TextoMostrado)
      .Toma(QStringLiteral("Descripcion2"), T::TextoMostrado);
  // The sale lines of one item (none: the items dialog is asked).
  m[11].Toma(QStringLiteral("idItem"), T::Codigo);
  // An adjustment's and a stock check's notes (55 below).
  m[12].Toma(QStringLiteral("idAjuste"), T::Entero);
  // The price adjustment's selection.
  m[16].Toma(QStringLiteral("idInventario"), T::Codigo)
      .Toma(QStringLiteral("idListaPrecios"), T::Codigo)
      .Toma(QStringLiteral("idDepartamento"), T::Codigo)
      .Toma(QStringLiteral("idClase"), T::Codigo)
      .Toma(QStringLiteral("idMarca"), T::Codigo)
      .Toma(QStringLiteral("idDeposito"), T::Codigo)
      .Toma(QStringLiteral("CodigoDesde"), T::Codigo)
      .Toma(QStringLiteral("CodigoHasta"), T::Codigo)
      .Toma(QStringLiteral("Filtro"), T::TextoMostrado);
  // A cash voucher: its texts as constant columns and the amount in words.
  m[21].Toma(QStringLiteral("Monto"), T::Importe).TomaColumnasConstantes();
  // The monthly commission listing.
  // The sales of one customer (none: every customer).
  m[22].Toma(QStringLiteral("idCliente"), T::Codigo);
  m[27].Toma(QStringLiteral("idCompania"), T::Codigo)
      .Toma(QStringLiteral("Concepto"), T::Codigo)
      .Toma(QStringLiteral("idPersonal"), T::Codigo)
      .Toma(QStringLiteral("TipoBeneficiario"), T::Entero)
      .Toma(QStringLiteral("Sobre"), T::Entero)
      .Toma(QStringLiteral("Anno"), T::Entero)
      .Toma(QStringLiteral("Mes"), T::Entero)
      .Toma(QStringLiteral("GeneradoPor"), T::Codigo)
      .Toma(QStringLiteral("FechaGeneracion"), T::Fecha);
  m[28].Toma(QStringLiteral("idTraslado"), T::Entero);
  // Account statements, detailed and summarised, and the collection
  // planning.
  for (qint16 n : {32, 34, 46})
    m[n].Toma(QStringLiteral("ClaseCuenta"), T::Entero)
        .Toma(QStringLiteral("idCompania"), T::Codigo)
        .Toma(QStringLiteral("idSedeCompania"), T::Codigo)
        .Toma(QStringLiteral("TodasLasCompanias"), T::Indicador)
        .Toma(QStringLiteral("Usuario"), T::Codigo)
        .Toma(QStringLiteral("IncluirAdelantos"), T::Indicador);
  m[32].Toma(QStringLiteral("idActor"), T::Codigo);
  m[46].Toma(QStringLiteral("idActor"), T::Codigo);
  m[34].Toma(QStringLiteral("Modo"), T::Entero)
      .Toma(QStringLiteral("idCobrador"), T::Codigo)
      .Toma(QStringLiteral("idRuta"), T::Codigo)
      .Toma(QStringLiteral("SoloConRuta"), T::Indicador)
      .Toma(QStringLiteral("Subtitulo"), T::TextoMostrado);
  // A debit or credit note of the accounts.
  m[49].Toma(QStringLiteral("idMovimientoCuenta"), T::Entero)
      .Toma(QStringLiteral("idDocumento"), T::Entero)
      .Toma(QStringLiteral("DeFactura"), T::Indicador)
      .Toma(QStringLiteral("Importe"), T::Importe)
      .Toma(QStringLiteral("TipoNota"), T::Entero)
      .Toma(QStringLiteral("TipoActor"), T::Codigo)
      .TomaColumnasConstantes();
  // The price list of the price listings.
  for (qint16 n : {36, 52}) m[n].Toma(QStringLiteral("idListaPrecios"), T::Codigo);
  // The items sold: a customer's sales, and the day of the unattended
  // management e-mail.
  for (qint16 n : {44, 47})
    m[n].Toma(QStringLiteral("idCliente"), T::Codigo)
        .Toma(QStringLiteral("Desde"), T::Fecha)
        .Toma(QStringLiteral("Hasta"), T::Fecha);
  m[55].Toma(QStringLiteral("idChequeo"), T::Entero);
  // The serial browser's stored rows, optionally of one item.
  m[54].Toma(QStringLiteral("idInstancia"), T::Codigo)
      .Toma(QStringLiteral("idItem"), T::Codigo)
      .Toma(QStringLiteral("Descripcion"), T::TextoMostrado);
  // The serial browser's printed list: its stored rows and their filters.
  m[56].Toma(QStringLiteral("idInstancia"), T::Codigo)
      .Toma(QStringLiteral("idItem"), T::Codigo)
      .Toma(QStringLiteral("Desde"), T::Fecha)
      .Toma(QStringLiteral("Hasta"), T::Fecha)
      .Toma(QStringLiteral("Orden"), T::Entero)
      .Toma(QStringLiteral("Descripcion"), T::TextoMostrado);
  m[61].Toma(QStringLiteral("Area"), T::Codigo);
  // Slips stored line by line in the temporary text table.
  for (qint16 n : {64, 76, 111, 113})
    m[n].Toma(QStringLiteral("idInstancia"), T::Codigo).Toma(QStringLiteral("Descripcion"), T::TextoMostrado);
  // A payment's receipt.
  m[70].Toma(QStringLiteral("idPagoCuenta"), T::Entero)
      .Toma(QStringLiteral("Etiqueta"), T::TextoMostrado)
      .Toma(QStringLiteral("Nombre"), T::TextoMostrado);
  // A bank account's statement.
  m[74].Toma(QStringLiteral("idCuenta"), T::Codigo)
      .Toma(QStringLiteral("idJornada"), T::Entero)
      .Toma(QStringLiteral("idOperacionBanco"), T::Codigo);
  m[75].Toma(QStringLiteral("idMovimiento"), T::Entero);
  // A service order's sheets.
  for (qint16 n : {78, 79, 114, 120, 121}) m[n].Toma(QStringLiteral("idServicio"), T::Entero);
  // The staff activity of one service order, run without questions.
  m[84].Toma(QStringLiteral("idServicio"), T::Entero);
  m[85].Toma(QStringLiteral("idItem"), T::Codigo);
  m[92].Toma(QStringLiteral("idCliente"), T::Codigo);
  m[93].Toma(QStringLiteral("idItem"), T::Codigo);
  // A kitchen ticket of one area: the ticket, or with PorVenta the sale
  // whose tickets all print.
  m[95].Toma(QStringLiteral("idComanda"), T::Entero)
      .Toma(QStringLiteral("idAreaComanda"), T::Codigo)
      .Toma(QStringLiteral("PorVenta"), T::Indicador);
  // The withholding voucher: the company's header as constant columns.
  m[99].Toma(QStringLiteral("idCompania"), T::Codigo)
      .Toma(QStringLiteral("ComprobanteRetencion"), T::Codigo)
      .Toma(QStringLiteral("FechaComprobante"), T::Fecha)
      .TomaColumnasConstantes();
  m[105].Toma(QStringLiteral("idPagoCuenta"), T::Entero);
  // A payment's withholdings: the receipt's subreport.
  m[119].Toma(QStringLiteral("idPagoCuenta"), T::Entero);
  m[107].Toma(QStringLiteral("idPago"), T::Entero);
  // The installation definitions: one service's, or every one.
  m[112].Toma(QStringLiteral("idServicio"), T::Codigo);
  // The dental charts to print, by id; a patient's clinical history by the
  // customer's and the patient's codes.
  m[129].Toma(QStringLiteral("Odontogramas"), T::ListaEnteros);
  m[130].Toma(QStringLiteral("idCliente"), T::Codigo).Toma(QStringLiteral("idPaciente"), T::Codigo);
  return m;
}

const QMap<qint16, DeclaracionParametros>& Tabla() {
  static const QMap<qint16, DeclaracionParametros> t = Construir();
  return t;
}

}  // namespace

const DeclaracionParametros& DeclaracionesReportes::De(qint16 numero) {
  static const DeclaracionParametros vacia;
  const auto& t = Tabla();
  const auto it = t.constFind(numero);
  return it == t.cend() ? vacia : *it;
}

const DeclaracionParametros& DeclaracionesReportes::DeClave(const QString& modulo, const QString& clave) {
  static const DeclaracionParametros vacia;
  const QLatin1String prefijo("REPORTES_");
  if (modulo.compare(QLatin1String("REPORTES"), Qt::CaseInsensitive) != 0 || !clave.startsWith(prefijo)) return vacia;
  const QString n = clave.mid(prefijo.size());
  bool ok = false;
  const int numero = n.toInt(&ok);
  // "REPORTES_05" is not report 5.
  if (!ok || n != QString::number(numero) || numero < 0 || numero > 131) return vacia;
  return De(static_cast<qint16>(numero));
}

QList<qint16> DeclaracionesReportes::ConValores() { return Tabla().keys(); }
