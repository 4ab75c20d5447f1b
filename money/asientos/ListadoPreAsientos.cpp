#include "asientos/ListadoPreAsientos.h"

#include <QSqlRecord>
#include <QVariant>

#include <optional>
#include <utility>

#include "asientos/ModeloListadoPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "numeros/TasaImpuesto.h"
#include "reportes/RegistroReport.h"

const QString ListadoPreAsientos::kHojaExportacion = QStringLiteral("Asientos");

namespace {

const QString kBlanco = QStringLiteral(" ");

QString textoNulo(const clsRecordset& rs, const char* campo) {
  return rs.Texto(QString::fromLatin1(campo));
}

}  // namespace

QStringList ListadoPreAsientos::Encabezados() const {
  return {QStringLiteral("Asiento"),
          QStringLiteral("Fecha"),
          QStringLiteral("Tipo"),
          QStringLiteral("Sub Tipo"),
          QStringLiteral("Concepto"),
          QStringLiteral("Docum"),
          QStringLiteral("Mon"),
          QStringLiteral("Debe"),
          QStringLiteral("Haber"),
          QStringLiteral("ISLR Ret"),
          opciones_.SiglasImpuesto + QStringLiteral(" Ret."),
          QStringLiteral("Tipo Aux"),
          QStringLiteral("Auxiliar"),
          QStringLiteral("Cuenta Bancaria"),
          QStringLiteral("Comision Bancaria"),
          QStringLiteral("ISLR Retenido Banco"),
          QStringLiteral("ISLR Retenido Auxiliar"),
          QStringLiteral("Descripcion Auxiliar")};
}

QList<int> ListadoPreAsientos::AnchosPorDefecto() {
  // The design's widths in twips, 15 to a pixel.
  const double twips[kColumnas] = {883.8426, 959.2441, 3030.236, 2488.819, 5520.189, 1140.095,
                                   615.1182, 1243.276, 1275.024, 1065.26,  945.0709, 870.2363,
                                   959.2441, 1514.268, 1830.047, 1874.268, 1979.15,  4710.047};
  QList<int> r;
  for (double t : twips) r << qRound(t / 15.0);
  return r;
}

void ListadoPreAsientos::PrepararColumnas(ModeloListadoPreAsientos& grid) const {
  const QStringList encabezados = Encabezados();
  const QList<int> anchos = AnchosPorDefecto();
  if (grid.CantidadColumnas() != kColumnas) {
    grid.QuitarColumnas();
    for (int c = 0; c < kColumnas; ++c) {
      ColumnaReport& col = grid.AgregarColumna(c, encabezados[c], anchos[c], true);
      if (c >= cDebe && c <= cIVARetenido) col.alineacion = col.alineacionEncabezado = ColumnaReport::kAlinearDerecha;
    }
    return;
  }
  // The withholding headers follow the default tax each time.
  for (int c : {cISLRRetenido, cIVARetenido}) grid.ColumnaEditable(c).caption = encabezados[c];
}

QString ListadoPreAsientos::Consulta(clsDB& db) {
  const bool conHechos = db.ExisteTabla(QStringLiteral("TipoHechoEconomico"));
  const bool conSubTipos = db.ExisteTabla(QStringLiteral("SubTipoHechoEconomico"));
  const bool conTiposCuenta =
      conHechos && db.ExisteTabla(QStringLiteral("TiposCuentasContables")) &&
      db.Conexion().record(QStringLiteral("TipoHechoEconomico")).contains(QStringLiteral("idTipoCuentaContable"));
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
  if (conHechos) sql += QStringLiteral("LEFT JOIN TipoHechoEconomico H ON H.idTipo = PR.idTipoHecho ");
  if (conSubTipos)
    sql += QStringLiteral(
        "LEFT JOIN SubTipoHechoEconomico SH ON SH.idTipo = PR.idTipoHecho AND SH.idSubTipo = PR.idSubTipoHecho ");
  if (conTiposCuenta)
    sql += QStringLiteral("LEFT JOIN TiposCuentasContables TC ON TC.idTipoCuentaContable = H.idTipoCuentaContable ");
  sql += QStringLiteral(
      "LEFT JOIN TiposDocumentosFiscales T ON T.Codigo = PR.TipoDocumento WHERE PR.idCompania = ? AND "
      "PR.InstanciaDB = ? AND PR.Anno = ? AND PR.Mes = ? AND PR.Quincena = ? ORDER BY PR.NumeroAsiento, "
      "PR.NumeroSubAsiento");
  return sql;
}

bool ListadoPreAsientos::EsDebe(bool EsReverso, qint32 DireccionFlujo) {
  return EsReverso ? DireccionFlujo == 1 : DireccionFlujo == 0;
}

QString ListadoPreAsientos::monto(const Monto& m) const { return FormatoValores::formatear(m, opciones_.MascaraMoneda); }

bool ListadoPreAsientos::Llenar(clsDB& db, const typePreAsiento& p, ModeloListadoPreAsientos& grid) {
  PrepararColumnas(grid);
  renglones_ = 0;
  debe_ = haber_ = Monto();
  grid.Limpiar();

  clsRecordset rs;
  const bool abierta =
      db.AbrirRsParam(rs, Consulta(db), {p.idCompania, p.InstanciaDB, p.Anno, p.Mes, p.Quincena}, {.soloAvance = true});
  qint32 asiento = 1;
  qint32 filas = 0;
  auto campoMonto = [&rs](const char* campo) {
    const QVariant v = rs.Valor(QString::fromLatin1(campo));
    return v.isNull() ? std::optional<Monto>() : std::optional<Monto>(rs.MontoCampo(QString::fromLatin1(campo)));
  };
  for (; abierta && !rs.Eof(); rs.MoveNext()) {
    const qint32 numero = rs.Entero(QStringLiteral("NumeroAsiento"));
    if (numero != asiento) {
      asiento = numero;
      RegistroReport& separador = grid.AgregarRenglon(QString::number(++filas) + u'_');
      for (int c = 0; c < kColumnas; ++c) separador.AgregarItem(kBlanco);
    }

    const bool reverso = rs.Logico(QStringLiteral("EsReverso"));
    const bool esDebe = EsDebe(reverso, rs.Entero(QStringLiteral("DireccionFlujo")));
    const Monto importe = rs.MontoCampo(QStringLiteral("Monto"));
    QDateTime fecha = rs.FechaHora(QStringLiteral("FechaDocumento"));
    if (!fecha.isValid()) fecha = rs.FechaHora(QStringLiteral("FechaAsientoContable"));
    QString subTipo = textoNulo(rs, "SubTipo");
    if (subTipo.compare(QStringLiteral("(Predeterminado)"), Qt::CaseInsensitive) == 0) subTipo.clear();
    QString documento;
    if (!rs.EsNulo(QStringLiteral("NumeroDocumento")))
      documento = textoNulo(rs, "Abreviatura") + kBlanco + textoNulo(rs, "NumeroDocumento");
    QString tipoAux, auxiliar;
    for (const auto& [campo, tipo] : {std::pair{"AuxCliente", "Cli"}, std::pair{"AuxProveedor", "Prov"},
                                      std::pair{"AuxPersonal", "Pers"}, std::pair{"AuxSede", "Sede"}}) {
      if (rs.EsNulo(QString::fromLatin1(campo))) continue;
      tipoAux = QString::fromLatin1(tipo);
      auxiliar = textoNulo(rs, campo);
      break;
    }
    auto enMoneda = [this](const std::optional<Monto>& m) { return m ? monto(*m) : kBlanco; };
    QString comision = kBlanco;
    if (const auto t = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("TotalComisionBancaria")));
        t && !rs.EsNulo(QStringLiteral("TotalComisionBancaria"))) {
      // The rate as a percentage with two decimals.
      const Monto porcentaje = Monto::desdeDiezmilesimas(t->cienMillonesimas() / 100).redondear(2);
      comision = FormatoValores::formatear(porcentaje, QStringLiteral("#,##0.00")) + u'%';
    }

    RegistroReport& r = grid.AgregarRenglon(QString::number(++filas) + u'_');
    const int registro = grid.CantidadRegistros() - 1;
    r.AgregarItem(QString::number(numero) + u'.' + QString::number(rs.Entero(QStringLiteral("NumeroSubAsiento"))) +
                  (reverso ? QStringLiteral(" Rev") : QString()));
    r.AgregarItem(fecha.isValid() ? FormatoValores::formatear(fecha, opciones_.MascaraFechaCorta) : QString());
    r.AgregarItem(textoNulo(rs, "DescTC") + QStringLiteral(" - ") + textoNulo(rs, "Tipo"));
    r.AgregarItem(subTipo);
    r.AgregarItem(textoNulo(rs, "Concepto"));
    r.AgregarItem(documento);
    r.AgregarItem(rs.Entero(QStringLiteral("TipoFlujo")) == 1 ? QStringLiteral("Si") : kBlanco);
    r.AgregarItem(esDebe ? enMoneda(campoMonto("Monto")) : kBlanco);
    r.AgregarItem(esDebe ? kBlanco : enMoneda(campoMonto("Monto")));
    r.AgregarItem(enMoneda(campoMonto("TotalISLRRetenido")));
    r.AgregarItem(enMoneda(campoMonto("TotalIVARetenido")));
    r.AgregarItem(tipoAux);
    r.AgregarItem(auxiliar);
    r.AgregarItem(textoNulo(rs, "CuentaBancaria"));
    r.AgregarItem(comision);
    r.AgregarItem(textoNulo(rs, "RetencionISLRBancoConcepto"));
    r.AgregarItem(textoNulo(rs, "RetencionISLRSujetoConcepto"));
    r.AgregarItem(textoNulo(rs, "DescripcionAuxiliar"));

    (esDebe ? debe_ : haber_) += importe;
    if (debe_ == haber_) grid.MarcarRenglonCuadrado(registro);
    ++renglones_;
  }
  grid.Reconstruir();
  return abierta;
}

QString ListadoPreAsientos::TextoTotales() const {
  return QStringLiteral("Renglones: ") + QString::number(renglones_) + QStringLiteral(" / Total Debe: ") +
         monto(debe_) + QStringLiteral(" / Total Haber: ") + monto(haber_) + QStringLiteral(" / Diferencia: ") +
         monto(debe_ - haber_);
}

QString ListadoPreAsientos::TituloExportacion(const QString& idCompania, const QDate& fecha, qint32 quincena) {
  return QStringLiteral("Info Contable ") + idCompania + kBlanco + fecha.toString(QStringLiteral("yyyyMM")) +
         QStringLiteral(" Q") + QString::number(quincena == 1 ? 1 : 2);
}
