#include "RamaComprobanteCaja.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <QVariant>

#include "ConsultaListadoReporte.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/FuncionesVuzazir.h"
#include "engine/clsZelReportes.h"

namespace {
constexpr int kReporte = 21;
}  // namespace

const QStringList& RamaComprobanteCaja::Columnas() {
  static const QStringList c{QStringLiteral("cpoTituloRecibo"),       QStringLiteral("cpoCodigo"),
                             QStringLiteral("cpoConcepto"),           QStringLiteral("cpoFecha"),
                             QStringLiteral("cpoBeneficiario"),       QStringLiteral("cpoMontoEnNumeros"),
                             QStringLiteral("cpoNombreBeneficiario"), QStringLiteral("cpoDetallesRecibo")};
  return c;
}

bool RamaComprobanteCaja::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(kReporte);
}

DeclaracionParametros RamaComprobanteCaja::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaComprobanteCaja::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* sintaxis = reportes.Sintaxis();
  if (!sintaxis) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const clsSQLSyntaxEngine& s = *sintaxis;
  const ParametrosReporte& p = contexto.Parametros;
  // The run has refused other values already; a direct call is held to the
  // same.
  if (QString motivo; !Declaracion(contexto.Modulo, contexto.ClaveReporte).Admite(p, motivo)) {
    contexto.Motivo = motivo;
    return false;
  }
  // The amount comes typed: a voucher without one prints no figure at all
  // rather than a zero nobody asked for.
  if (!p.Tiene(QString::fromLatin1(kMonto)) ||
      p.TipoDe(QString::fromLatin1(kMonto)) != ParametrosReporte::Tipo::Importe) {
    contexto.Motivo = QStringLiteral("falta el monto del comprobante");
    return false;
  }
  // Only the voucher's own columns: the design reads those, and any other
  // alias would widen the select list for nothing.
  for (const auto& [alias, valor] : p.ColumnasConstantes()) {
    Q_UNUSED(valor);
    if (!Columnas().contains(alias, Qt::CaseInsensitive)) {
      contexto.Motivo = QStringLiteral("columna desconocida en el comprobante: ") + alias;
      return false;
    }
  }
  QMap<QString, QVariant> valores;
  for (const auto& [alias, valor] : p.ColumnasConstantes()) valores.insert(alias.toLower(), valor);

  // The texts as the dialect's escaped literals (a blank one NULL): a one
  // row select of bare bound values has no column type on MariaDB.
  QString sql = QStringLiteral("SELECT ");
  for (const QString& c : Columnas()) {
    const QVariant v = valores.value(c.toLower());
    sql += (v.isNull() ? QStringLiteral("Null") : s.Strg(v.toString())) + QStringLiteral(" AS ") + c +
           QStringLiteral(", ");
  }
  const Monto monto = p.LeerImporte(QString::fromLatin1(kMonto));
  const QString letras = FuncionesVuzazir::CifraEnLetrasMoneda(reportes.Aplicacion(), monto, true);
  sql += s.Strg(letras) + QStringLiteral(" AS cpoMontoEnLetras");

  ConsultaListadoReporte q;
  q << sql;
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's key.
const std::shared_ptr<RamaComprobanteCaja> g_rama = std::make_shared<RamaComprobanteCaja>();
const RegistroRamaReporte1 g_registro0({kReporte}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
