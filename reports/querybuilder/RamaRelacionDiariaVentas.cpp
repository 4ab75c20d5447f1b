#include "RamaRelacionDiariaVentas.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "CamposMontosFiscales.h"
#include "ConsultaListadoReporte.h"
#include "IIntervalos.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/DocumentosLibroFiscal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

bool RamaRelacionDiariaVentas::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(43);
}

DeclaracionParametros RamaRelacionDiariaVentas::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

void RamaRelacionDiariaVentas::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                        const QDateTime& desde, const QDateTime& hasta, ConsultaListadoReporte& q) {
  const auto contar = [&](const QString& condicion) {
    return QStringLiteral("SUM(") + s.sIIF(condicion, QStringLiteral("1"), QStringLiteral("0")) + u')';
  };
  // In Mexico a sale's note stands for the invoice it did not get.
  const QString tipoD = DocumentosLibroFiscal::Tipo(s, QStringLiteral("D"), alcance.CompaniaPais);
  const auto contador = [&](int tipo) { return contar(tipoD + QStringLiteral(" = ") + QString::number(tipo)); };
  // An invoice annulled before any fiscal printer issued it adds nothing to
  // the day's amounts: it is not counted among the invoices either, but
  // apart, as annulled; its number stays in the day's range.
  const QString anulada = CamposMontosFiscales::AnuladoSinImpresora(s);
  const auto numero = [&](const char* funcion, int tipo) {
    return QString::fromLatin1(funcion) + u'(' +
           s.sIIF(tipoD + QStringLiteral(" = ") + QString::number(tipo), QStringLiteral("D.Numero"),
                  QStringLiteral("NULL")) +
           u')';
  };
  // The fiscal sums, each one reversing an annulled sale's credit note.
  const auto suma = [&](const char* alias, const char* monto) {
    return CamposMontosFiscales::CampoMontoFiscal(s, QLatin1String(alias), QLatin1String(monto), false, false, true);
  };
  q << QStringLiteral("SELECT D.Dia cpoDIA, ") + contar(tipoD + QStringLiteral(" = 0 AND NOT ") + anulada) +
           QStringLiteral(" cpoTOTALMOVIMIENTOS, ") + contar(anulada) + QStringLiteral(" cpoTOTALANULADAS, ") +
           contador(6) + QStringLiteral(" cpoTOTALCREDITOS, ") + suma("cpoSUBTOTAL", "V.SubTotal") +
           suma("cpoDESCUENTOS", "V.Descuentos + V.OtroDescuento") +
           suma("cpoNETO", "V.SubTotal - V.Descuentos - V.OtroDescuento") + suma("cpoIMPUESTOS", "V.Impuestos") +
           suma("cpoGRANTOTAL", "V.GranTotal") +
           numero("MIN", 0) + QStringLiteral(" cpoNUMERO_DESDE, ") + numero("MAX", 0) +
           QStringLiteral(" cpoNUMERO_HASTA, ") + numero("MIN", 6) + QStringLiteral(" cpoCREDITO_DESDE, ") +
           numero("MAX", 6) +
           QStringLiteral(" cpoCREDITO_HASTA FROM Ventas V INNER JOIN Documentos D ON V.idVenta = D.idVenta");
  q.CondicionAlcance(alcance, QStringLiteral("V"), false, false);
  q.Condicion(QStringLiteral("(V.VentaRealizada = ") + s.sTrue() + QStringLiteral(" OR V.CobroAdelantado = ") +
              s.sTrue() + u')');
  q.Condicion(u'(' + tipoD + QStringLiteral(" IN (0, 6))"));
  q.CondicionPeriodo(QStringLiteral("D.Fecha"), desde, hasta);
  q << QStringLiteral(" GROUP BY D.Dia ORDER BY D.Dia");
}

bool RamaRelacionDiariaVentas::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (!s) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  if (!intervalos) return false;
  // The whole months chosen; the condition the dialog composes is not used:
  // the query bounds the days itself.
  QString condicion, descriptor;
  QDateTime desde, hasta;
  if (!intervalos->form_qryIntervalo(QStringLiteral("D.Fecha"), condicion, descriptor, {}, 0, {}, desde, hasta, true,
                                     false))
    return false;
  contexto.DescripcionFiltro = descriptor;
  ConsultaListadoReporte q;
  Consulta(*s, ConsultaListadoReporte::Alcance(contexto), desde, hasta, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's key.
const std::shared_ptr<RamaRelacionDiariaVentas> g_rama = std::make_shared<RamaRelacionDiariaVentas>();
const RegistroRamaReporte1 g_registro0({43}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
