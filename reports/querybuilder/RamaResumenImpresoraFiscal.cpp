/*
 * Lists fiscal printer documents grouped by day, printer serial, Z and tax rate, after asking the
 * user for the period. Preparar runs the interval dialog, keeps its description and dates, and
 * builds a single grouped SELECT from them. Document type 0 feeds the invoice columns and type 6
 * the credit columns, so both kinds share one line. Without a database or an accepted interval
 * nothing is delivered.
 */
#include "RamaResumenImpresoraFiscal.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "CamposMontosFiscales.h"
#include "ConsultaListadoReporte.h"
#include "IIntervalos.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

bool RamaResumenImpresoraFiscal::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(62);
}

DeclaracionParametros RamaResumenImpresoraFiscal::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaResumenImpresoraFiscal::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (!s) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  // The dialog fills descriptor, desde and hasta by reference, so they hold usable values only
  // after it returns true. The period condition further down is built from these two dates.
  if (!ConsultaListadoReporte::Intervalos(contexto)->form_qryIntervalo(QStringLiteral("D.Dia"), condicionDialogo,
                                                                       descriptor, {}, 0, {}, desde, hasta, true,
                                                                       false))
    return false;
  contexto.DescripcionFiltro = descriptor;

  // Builds an aggregate over the numbers of one document type; the other type yields NULL, which
  // MIN and MAX skip. With invoices 101 and 102 and credit note 7 in a group, the invoice range is
  // 101 to 102 and the credit range 7 to 7. A group without credit notes gets NULL in both credit
  // columns.
  const auto numero = [&](const char* funcion, int tipo, const char* alias) {
    return QString::fromLatin1(funcion) + QLatin1Char('(') +
           s->sIIF(QStringLiteral("D.Tipo = ") + QString::number(tipo), QStringLiteral("D.Numero"),
                   QStringLiteral("NULL")) +
           QStringLiteral(") ") + QString::fromLatin1(alias);
  };
  ConsultaListadoReporte q;
  // The join admits types 0 and 6 only, so SUM(1) equals the two counts together: three invoices
  // and one credit note give 3, 1 and 4. The fragment from CamposImpuestosFiscales must end with
  // its own comma, because none is added before the MIN column. A sale with two tax rates has a
  // row for each, so its document is counted on both rate lines.
  q << QStringLiteral("SELECT D.Dia cpoDIA, D.SerialImpresoraFiscal cpoSERIALIMPRESORAFISCAL, D.Z cpoZ, ") +
           s->sIIF(QStringLiteral("D.Tipo = 0"), QStringLiteral("1"), QStringLiteral("0"),
                   QStringLiteral("cpoTOTALFACTURAS"), QStringLiteral("SUM")) +
           QStringLiteral(", ") +
           s->sIIF(QStringLiteral("D.Tipo = 6"), QStringLiteral("1"), QStringLiteral("0"),
                   QStringLiteral("cpoTOTALCREDITOS"), QStringLiteral("SUM")) +
           QStringLiteral(", SUM(1) cpoTOTALCF, ") + CamposMontosFiscales::CamposImpuestosFiscales(*s, true) +
           numero("MIN", 0, "cpoNUMERO_DESDE") + QStringLiteral(", ") + numero("MAX", 0, "cpoNUMERO_HASTA") +
           QStringLiteral(", ") + numero("MIN", 6, "cpoNC_DESDE") + QStringLiteral(", ") +
           numero("MAX", 6, "cpoNC_HASTA") +
           QStringLiteral(
               ", VI.Alicuota * 100 cpoALICUOTAIMPUESTO FROM Documentos D INNER JOIN Ventas V ON (V.idVenta = "
               "D.idVenta AND (D.Tipo = 0 OR D.Tipo = 6)) INNER JOIN Ventas_Impuestos VI ON V.idVenta = VI.idVenta "
               "INNER JOIN Clientes C ON V.idCliente = C.idCliente");
  q.CondicionAlcance(ConsultaListadoReporte::Alcance(contexto), QStringLiteral("V"), true, false);
  q.Condicion(QStringLiteral("(V.VentaRealizada = ") + s->sTrue() + QStringLiteral(" OR V.CobroAdelantado = ") +
              s->sTrue() + QLatin1Char(')'));
  q.CondicionPeriodo(QStringLiteral("D.Dia"), desde, hasta);
  // The rate is grouped by the same expression that is selected, so a stored 0.16 is listed and
  // sorted as 16.
  q << QStringLiteral(
      " GROUP BY D.Dia, D.SerialImpresoraFiscal, D.Z, VI.Alicuota * 100 ORDER BY D.Dia, D.SerialImpresoraFiscal, "
      "D.Z, VI.Alicuota * 100");
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaResumenImpresoraFiscal> g_rama = std::make_shared<RamaResumenImpresoraFiscal>();
const RegistroRamaReporte1 g_registro0({62}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
