/*
 * Fills the grid with a period's lines and keeps the totals shown beneath it. Llenar prepares the
 * columns, runs the statement built by Consulta and handles each row in one lambda, which adds the
 * cells, accumulates debe_ and haber_ and marks balanced rows. The order of the Columna enum, the
 * headers, the widths and the cells added per row is one shared contract: a column inserted in one
 * place must be inserted in all. TextoTotales reports what the last fill left.
 */
#include "asientos/ListadoPreAsientos.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <optional>
#include <utility>

#include "asientos/ModeloListadoPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "formato/FormatoValores.h"
#include "numeros/TasaImpuesto.h"
#include "companias/ImpuestosPais.h"
#include "reportes/RegistroReport.h"

const QString ListadoPreAsientos::kHojaExportacion = QStringLiteral("Asientos");

namespace {

// Serves both as the content of blank cells and as the separator inside document texts and the
// export title, so changing it alters all of them.
const QString kBlanco = QStringLiteral(" ");

}  // namespace

QStringList ListadoPreAsientos::Encabezados() const {
  // The income tax withheld as the company's country abbreviates it.
  const QString renta = ImpuestosPais::SiglasRenta(QString());
  // Position matters: each header belongs to the Columna value with the same index.
  return {QStringLiteral("Asiento"),
          QStringLiteral("Fecha"),
          QStringLiteral("Tipo"),
          QStringLiteral("Sub Tipo"),
          QStringLiteral("Concepto"),
          QStringLiteral("Docum"),
          QStringLiteral("Mon"),
          QStringLiteral("Debe"),
          QStringLiteral("Haber"),
          renta + QStringLiteral(" Ret"),
          opciones_.SiglasImpuesto + QStringLiteral(" Ret."),
          QStringLiteral("Tipo Aux"),
          QStringLiteral("Auxiliar"),
          QStringLiteral("Cuenta Bancaria"),
          QStringLiteral("Comisión Bancaria"),
          renta + QStringLiteral(" Retenido Banco"),
          renta + QStringLiteral(" Retenido Auxiliar"),
          QStringLiteral("Descripción Auxiliar")};
}

QList<int> ListadoPreAsientos::AnchosPorDefecto() {
  // The design's widths in twips, 15 to a pixel.
  const double twips[kColumnas] = {883.8426, 959.2441, 3030.236, 2488.819, 5520.189, 1140.095,
                                   615.1182, 1243.276, 1275.024, 1065.26,  945.0709, 870.2363,
                                   959.2441, 1514.268, 1830.047, 1874.268, 1979.15,  4710.047};
  QList<int> r;
  // For example 883.8426 twips / 15 = 58.92, which rounds to 59 pixels.
  for (double t : twips) r << qRound(t / 15.0);
  return r;
}

void ListadoPreAsientos::PrepararColumnas(ModeloListadoPreAsientos& grid) const {
  const QStringList encabezados = Encabezados();
  const QList<int> anchos = AnchosPorDefecto();
  // Columns are built only when the count differs, so a later fill keeps the existing ones with
  // their current widths.
  if (grid.CantidadColumnas() != kColumnas) {
    grid.QuitarColumnas();
    for (int c = 0; c < kColumnas; ++c) {
      ColumnaReport& col = grid.AgregarColumna(c, encabezados[c], anchos[c], true);
      // Right-aligns the four amount columns, Debe to the IVA withholding. The range test relies
      // on them being contiguous in the enum.
      if (c >= cDebe && c <= cIVARetenido) col.alineacion = col.alineacionEncabezado = ColumnaReport::kAlinearDerecha;
    }
    return;
  }
  // The withholding headers follow the default tax each time.
  for (int c : {cISLRRetenido, cIVARetenido}) grid.ColumnaEditable(c).caption = encabezados[c];
}

QString ListadoPreAsientos::Consulta(clsDB& db) {
  // Each catalogue table by its columns: a table that is not there has
  // none. Cheaper than the list of every table of the database.
  const QSqlDatabase c = db.Conexion();
  const QSqlRecord hechos = c.record(QStringLiteral("TipoHechoEconomico"));
  const bool conHechos = !hechos.isEmpty();
  const bool conSubTipos = !c.record(QStringLiteral("SubTipoHechoEconomico")).isEmpty();
  // Account types are reached through the event type's row, so they need TipoHechoEconomico, its
  // linking column and their own table.
  const bool conTiposCuenta = conHechos && hechos.contains(QStringLiteral("idTipoCuentaContable")) &&
                              !c.record(QStringLiteral("TiposCuentasContables")).isEmpty();
  // Where a catalogue is absent its column is selected as NULL under the same alias, so Llenar
  // finds the same field names in every database.
  QString sql = QStringLiteral(
      "SELECT PR.RetencionISLRBancoConcepto, %1 DescTC, PR.TotalISLRRetenido, PR.RetencionISLRSujetoConcepto, "
      "PA.FechaAsiento FechaAsientoContable, PR.NumeroAsiento, PR.TipoFlujo, PR.DireccionFlujo, PR.FechaDocumento, "
      "PR.AuxCliente, T.Abreviatura, PR.NumeroDocumento, PR.AuxProveedor, PR.AuxPersonal, PR.NumeroSubAsiento, "
      "PR.EsReverso, PR.TotalIVA, PR.TotalIVARetenido, PR.TotalMonto Monto, PR.Concepto, %2 Tipo, %3 SubTipo, "
      "PR.CuentaBancaria, PR.TotalComisionBancaria, PR.DescripcionAuxiliar, PR.AuxSede "
      "FROM PreAsientosContablesDetalleAsientos PR INNER JOIN PreAsientosContablesDetalle PA ON "
      "PA.idCompania = PR.idCompania AND PA.InstanciaDB = PR.InstanciaDB AND PA.Anno = PR.Anno AND PA.Mes = PR.Mes "
      "AND PA.Quincena = PR.Quincena AND PA.NumeroAsiento = PR.NumeroAsiento ")
                    .arg(conTiposCuenta ? QStringLiteral("TC.Descripcion") : QStringLiteral("NULL"),
                         conHechos ? QStringLiteral("H.Descripcion") : QStringLiteral("NULL"),
                         conSubTipos ? QStringLiteral("SH.Descripcion") : QStringLiteral("NULL"));
  // These conditions must match the ones that chose the selected columns, or the statement would
  // name an alias that was never joined. H has to come before TC, whose join condition uses it.
  // Being LEFT joins, they keep lines whose type has no catalogue row.
  if (conHechos) sql += QStringLiteral("LEFT JOIN TipoHechoEconomico H ON H.idTipo = PR.idTipoHecho ");
  if (conSubTipos)
    sql += QStringLiteral(
        "LEFT JOIN SubTipoHechoEconomico SH ON SH.idTipo = PR.idTipoHecho AND SH.idSubTipo = PR.idSubTipoHecho ");
  if (conTiposCuenta)
    sql += QStringLiteral("LEFT JOIN TiposCuentasContables TC ON TC.idTipoCuentaContable = H.idTipoCuentaContable ");
  // The five markers are filled by position from the list Llenar passes to Recorrer. The ORDER BY
  // is needed too: the blank rows between entries and the running balance both depend on lines
  // arriving entry by entry.
  sql += QStringLiteral(
      "LEFT JOIN TiposDocumentosFiscales T ON T.Codigo = PR.TipoDocumento WHERE PR.idCompania = ? AND "
      "PR.InstanciaDB = ? AND PR.Anno = ? AND PR.Mes = ? AND PR.Quincena = ? ORDER BY PR.NumeroAsiento, "
      "PR.NumeroSubAsiento");
  return sql;
}

// Direction 0 is a debit and a reversal swaps the sides: direction 1 is a credit normally and a
// debit when reversed. A direction other than 0 or 1 falls under "Haber" either way.
bool ListadoPreAsientos::EsDebe(bool EsReverso, qint32 DireccionFlujo) {
  return EsReverso ? DireccionFlujo == 1 : DireccionFlujo == 0;
}

QString ListadoPreAsientos::monto(const Monto& m) const { return FormatoValores::formatear(m, opciones_.MascaraMoneda); }

bool ListadoPreAsientos::Llenar(clsDB& db, const typePreAsiento& p, ModeloListadoPreAsientos& grid) {
  PrepararColumnas(grid);
  renglones_ = 0;
  debe_ = haber_ = Monto();
  grid.Limpiar();

  // Fields by position, looked up on the first row.
  enum Campo {
    fNumeroAsiento, fNumeroSubAsiento, fEsReverso, fDireccionFlujo, fTipoFlujo, fMonto, fFechaDocumento,
    fFechaAsiento, fSubTipo, fTipo, fDescTC, fConcepto, fAbreviatura, fNumeroDocumento, fAuxCliente,
    fAuxProveedor, fAuxPersonal, fAuxSede, fISLRRetenido, fIVARetenido, fCuentaBancaria, fComision,
    fRetencionBanco, fRetencionSujeto, fDescripcionAuxiliar, kCampos
  };
  // One name per Campo, in the same order. "Monto", "FechaAsientoContable", "Tipo", "SubTipo" and
  // "DescTC" are aliases given in Consulta, so renaming one there means renaming it here.
  static const char* const kNombres[kCampos] = {
      "NumeroAsiento", "NumeroSubAsiento", "EsReverso", "DireccionFlujo", "TipoFlujo", "Monto", "FechaDocumento",
      "FechaAsientoContable", "SubTipo", "Tipo", "DescTC", "Concepto", "Abreviatura", "NumeroDocumento",
      "AuxCliente", "AuxProveedor", "AuxPersonal", "AuxSede", "TotalISLRRetenido", "TotalIVARetenido",
      "CuentaBancaria", "TotalComisionBancaria", "RetencionISLRBancoConcepto", "RetencionISLRSujetoConcepto",
      "DescripcionAuxiliar"};
  int indice[kCampos];
  bool conIndices = false;

  // Starting at 1 avoids a blank row on top when the first entry is number 1; a period beginning
  // with entry 5 does get one.
  qint32 asiento = 1;
  // Counts blank rows as well as lines, so the row keys "1_", "2_" and so on never repeat within a
  // fill.
  qint32 filas = 0;
  // An entry's lines mostly carry the same amount on both sides, and the
  // lines of a fortnight share a few dates: each amount's and each date's
  // text is made once per fill.
  QHash<qint64, QString> textos;
  auto enTexto = [this, &textos](const Monto& m) {
    auto i = textos.constFind(m.diezmilesimas());
    if (i == textos.cend()) i = textos.insert(m.diezmilesimas(), monto(m));
    return *i;
  };
  QHash<QString, QDate> dias;
  auto diaDe = [&dias](const QVariant& x) {
    if (x.isNull()) return QDate();
    // The embedded engine hands its dates over as text.
    if (x.metaType().id() != QMetaType::QString) return clsRecordset::FechaHoraDe(x).date();
    const QString t = x.toString();
    auto i = dias.constFind(t);
    if (i == dias.cend()) i = dias.insert(t, clsRecordset::FechaHoraDe(x).date());
    return *i;
  };
  QHash<qint64, QString> textosFecha;
  auto textoDia = [this, &textosFecha](const QDate& d) {
    // An invalid date gives an empty text and never enters the cache.
    if (!d.isValid()) return QString();
    auto i = textosFecha.constFind(d.toJulianDay());
    if (i == textosFecha.cend())
      i = textosFecha.insert(d.toJulianDay(), FormatoValores::formatear(d, opciones_.MascaraFechaCorta));
    return *i;
  };
  const QString separadorTipo = QStringLiteral(" - ");
  const QString rev = QStringLiteral(" Rev");
  const QString si = QStringLiteral("Si");
  const QString predeterminado = QStringLiteral("(Predeterminado)");

  auto renglon = [&](const QSqlQuery& q) {
    if (!conIndices) {
      const QSqlRecord campos = q.record();
      for (int i = 0; i < kCampos; ++i) indice[i] = campos.indexOf(QLatin1String(kNombres[i]));
      conIndices = true;
    }
    auto v = [&q, &indice](Campo c) { return q.value(indice[c]); };
    auto texto = [&v](Campo c) { return clsRecordset::TextoDe(v(c)); };
    // A null amount shows as a blank, while a stored zero is formatted like any other amount.
    auto enMoneda = [&v, &enTexto](Campo c) {
      const QVariant x = v(c);
      return x.isNull() ? kBlanco : enTexto(clsRecordset::MontoDe(x));
    };

    const qint32 numero = clsRecordset::EnteroDe(v(fNumeroAsiento));
    // The blank row goes in before the line itself and does not count in renglones_.
    if (numero != asiento) {
      asiento = numero;
      RegistroReport& separador = grid.AgregarRenglon(QString::number(++filas) + u'_');
      for (int c = 0; c < kColumnas; ++c) separador.AgregarItem(kBlanco);
    }

    const bool reverso = clsRecordset::LogicoDe(v(fEsReverso));
    const bool esDebe = EsDebe(reverso, clsRecordset::EnteroDe(v(fDireccionFlujo)));
    const QVariant valorMonto = v(fMonto);
    const Monto importe = clsRecordset::MontoDe(valorMonto);
    const QString textoMonto = valorMonto.isNull() ? kBlanco : enTexto(importe);
    QDate fecha = diaDe(v(fFechaDocumento));
    // A line without a usable document date shows the date of its entry instead.
    if (!fecha.isValid()) fecha = diaDe(v(fFechaAsiento));
    QString subTipo = texto(fSubTipo);
    // The default subtype is listed as an empty cell, whatever its letter case.
    if (subTipo.compare(predeterminado, Qt::CaseInsensitive) == 0) subTipo.clear();
    QString documento;
    // The abbreviation appears only together with a number; without one the cell stays empty.
    if (!v(fNumeroDocumento).isNull()) documento = texto(fAbreviatura) + kBlanco + texto(fNumeroDocumento);
    QString tipoAux, auxiliar;
    // The first non-null auxiliary wins, in the order client, supplier, staff, branch. With none
    // set, both cells stay empty.
    for (const auto& [campo, tipo] : {std::pair{fAuxCliente, "Cli"}, std::pair{fAuxProveedor, "Prov"},
                                      std::pair{fAuxPersonal, "Pers"}, std::pair{fAuxSede, "Sede"}}) {
      const QVariant x = v(campo);
      if (x.isNull()) continue;
      tipoAux = QString::fromLatin1(tipo);
      auxiliar = clsRecordset::TextoDe(x);
      break;
    }
    QString comision = kBlanco;
    if (const QVariant x = v(fComision); !x.isNull()) {
      if (const auto t = TasaImpuesto::desdeVariant(x)) {
        // The rate as a percentage with two decimals.
        const Monto porcentaje = Monto::desdeDiezmilesimas(t->cienMillonesimas() / 100).redondear(2);
        comision = FormatoValores::formatear(porcentaje, QStringLiteral("#,##0.00")) + u'%';
      }
    }
    RegistroReport& r = grid.AgregarRenglon(QString::number(++filas) + u'_');
    // Taken right after the row is added, while that row is still the last record; blank rows
    // shift this index, so renglones_ could not replace it.
    const int registro = grid.CantidadRegistros() - 1;
    // Entry and line, not a number: "1.10" is line 10 of entry 1.
    QString numeroLinea = QString::number(numero);
    numeroLinea += u'.';
    numeroLinea += QString::number(clsRecordset::EnteroDe(v(fNumeroSubAsiento)));
    if (reverso) numeroLinea += rev;
    // From here the cells are appended by position, one for each column, so an empty value still
    // has to be added to keep the later ones in place.
    r.AgregarItem(numeroLinea).comoTexto = true;
    r.AgregarItem(textoDia(fecha));
    r.AgregarItem(texto(fDescTC) + separadorTipo + texto(fTipo));
    r.AgregarItem(subTipo);
    r.AgregarItem(texto(fConcepto));
    r.AgregarItem(documento);
    r.AgregarItem(clsRecordset::EnteroDe(v(fTipoFlujo)) == 1 ? si : kBlanco);
    r.AgregarItem(esDebe ? textoMonto : kBlanco);
    r.AgregarItem(esDebe ? kBlanco : textoMonto);
    r.AgregarItem(enMoneda(fISLRRetenido));
    r.AgregarItem(enMoneda(fIVARetenido));
    r.AgregarItem(tipoAux);
    r.AgregarItem(auxiliar);
    r.AgregarItem(texto(fCuentaBancaria));
    r.AgregarItem(comision);
    r.AgregarItem(texto(fRetencionBanco));
    r.AgregarItem(texto(fRetencionSujeto));
    r.AgregarItem(texto(fDescripcionAuxiliar));

    (esDebe ? debe_ : haber_) += importe;
    // The totals run from the start of the period and are not reset per entry. With a debit of 100
    // followed by credits of 60 and 40, only the third row is marked.
    if (debe_ == haber_) grid.MarcarRenglonCuadrado(registro);
    ++renglones_;
  };
  // The rows straight from the statement, as they come: the listing reads
  // each once, in order.
  const bool leida = db.SentenciaReutilizable(Consulta(db))
                         .Recorrer({p.idCompania, p.InstanciaDB, p.Anno, p.Mes, p.Quincena}, renglon);
  if (!leida) {
    // Rows read before the failure are not listed.
    renglones_ = 0;
    debe_ = haber_ = Monto();
    grid.Limpiar();
  }
  // Done after success and failure alike, once the rows are final.
  grid.Reconstruir();
  return leida;
}

// The difference is debits minus credits, so it is negative when the credits are larger.
QString ListadoPreAsientos::TextoTotales() const {
  return QStringLiteral("Renglones: ") + QString::number(renglones_) + QStringLiteral(" / Total Debe: ") +
         monto(debe_) + QStringLiteral(" / Total Haber: ") + monto(haber_) + QStringLiteral(" / Diferencia: ") +
         monto(debe_ - haber_);
}

QString ListadoPreAsientos::TituloExportacion(const QString& idCompania, const QDate& fecha, qint32 quincena) {
  // Any fortnight other than 1 is titled "Q2".
  return QStringLiteral("Info Contable ") + idCompania + kBlanco + fecha.toString(QStringLiteral("yyyyMM")) +
         QStringLiteral(" Q") + QString::number(quincena == 1 ? 1 : 2);
}
