#include "RamaComprobantePago.h"

#include <algorithm>

#include <QList>
#include <QVariant>

#include "ConsultaListadoReporte.h"
#include "LlamadaReporte1.h"
#include "RegistroRamaReporte1.h"
#include "SubreporteReporte1.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {

const QString kIdPago = QStringLiteral("idPagoCuenta");

// The subreports in the order of the design's controls SR1 to SR5.
constexpr int kSubreportes[] = {69, 71, 72, 77, 119};
// The withholdings belong to the later builders.
constexpr int kRetenciones = 119;

// A bound text as a column of the row. MariaDB gives a bare bound value in
// the select list no type it can return, so there it is cast to a text of
// the value's own length; SQLite returns it as it is.
QString ColumnaTexto(const clsSQLSyntaxEngine& s, const QString& texto) {
  if (s.SintaxisSQL() != esSQL_MySQL) return QStringLiteral("?");
  return QStringLiteral("CAST(? AS CHAR(") + QString::number(std::max<qsizetype>(1, texto.size())) +
         QStringLiteral("))");
}

// A missing text prints as an empty one, never as NULL.
QVariant Valor(const QString& texto) { return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto); }

}  // namespace

void RamaComprobantePago::Consulta(const clsSQLSyntaxEngine& s, qint64 idPagoCuenta,
                                   const QString& etiqueta, const QString& nombre, ConsultaListadoReporte& q) {
  q.Agregar(QStringLiteral("SELECT ") + ColumnaTexto(s, etiqueta) + QStringLiteral(" AS cpoTIPOActor, ") +
                ColumnaTexto(s, nombre) + QStringLiteral(" AS cpoNOMBREACTOR, "),
            {Valor(etiqueta), Valor(nombre)});
  q << QStringLiteral(
      "P.idPagoCuenta AS cpoCODIGO, PE.Nombre AS cpoCOBRADOR, P.Monto AS cpoMONTO, P.Fecha AS cpoFECHA, "
      "P.RealizadoPor AS cpoREALIZADOPOR, P.RetencionMonto AS cpoMontoRetencion, (P.Monto - P.RetencionMonto) "
      "AS cpoResta FROM PagosCuenta P LEFT JOIN Personal PE ON PE.idPersonal = P.idCobrador");
  q.Condicion(QStringLiteral("P.idPagoCuenta = ?"), {idPagoCuenta});
}

bool RamaComprobantePago::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  qint64 id = 0;
  if (!llamada.Id(kIdPago, id)) return false;
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;

  // The subreports first: the design attaches their slots as it starts.
  QList<SubreporteReporte1> subreportes;
  int ranura = 0;
  for (int n : kSubreportes) {
    SubreporteReporte1 sub;
    sub.Ranura = ++ranura;
    sub.Numero = n;
    sub.Parametros.Entero(kIdPago, id);
    sub.PorEtapaSiguiente = n == kRetenciones;
    subreportes << sub;
  }
  // A failure has emptied the slots already.
  if (!llamada.PrepararSubreportes(subreportes)) return false;

  ConsultaListadoReporte q;
  Consulta(*s, id, c.Parametros.LeerTextoMostrado(QStringLiteral("Etiqueta")),
           c.Parametros.LeerTextoMostrado(QStringLiteral("Nombre")), q);
  q.Entregar(c);
  return true;
}

namespace {
// Builder I picks it by its test's key.
const RegistroRamaReporte1 g_registro({RamaComprobantePago::kRecibo}, std::make_shared<RamaComprobantePago>());
}  // namespace
