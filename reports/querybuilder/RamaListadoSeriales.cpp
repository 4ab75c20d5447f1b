/*
 * Turns the values handed over by the caller into a sorted query on the stored serial rows of one
 * instance. Preparar passes the run's parameters to Consulta, which checks them, writes the query
 * and returns the caption lines for the period and the order. Only when Consulta succeeds does
 * Preparar deliver the query and join those lines to the caller's own description. Any refusal
 * leaves its reason in the context's Motivo and delivers nothing.
 */
#include "RamaListadoSeriales.h"

#include "ConsultaListadoReporte.h"
#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"
#include "dialogs/CondicionPeriodo.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

namespace {
constexpr int kListadoSeriales = 56;
const QString kCRLF = QStringLiteral("\r\n");
}  // namespace

bool RamaListadoSeriales::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(kListadoSeriales);
}

DeclaracionParametros RamaListadoSeriales::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaListadoSeriales::Consulta(const ParametrosReporte& p, ConsultaListadoReporte& q, QString& descripcion,
                                   QString& motivo) {
  const QString instancia = p.LeerCodigo(QStringLiteral("idInstancia")).trimmed();
  if (instancia.isEmpty()) {
    motivo = QStringLiteral("Falta la instancia de los seriales del listado.");
    return false;
  }
  // A missing Orden means 1, by date. The fallback of -1 matches no case, so it ends in the
  // refusal below instead of passing for a valid order.
  const qint64 orden = p.Tiene(QStringLiteral("Orden")) ? p.LeerEntero(QStringLiteral("Orden"), -1) : 1;
  QString columnas, linea;
  // The sort columns come from these fixed lists, so no parameter text enters the ORDER BY. Each
  // list ends in idRenglon to settle ties; a new order needs both its columns and its caption
  // line.
  switch (orden) {
    case 1:
      columnas = QStringLiteral("RSM.Ordenar, RSM.idItem, RSM.idRenglon");
      linea = QStringLiteral("Ordenar por Fecha");
      break;
    case 2:
      columnas = QStringLiteral("RSM.Deposito, RSM.idItem, RSM.Serial, RSM.idRenglon");
      linea = QStringLiteral("Ordenar por Deposito");
      break;
    case 3:
      columnas = QStringLiteral("RSM.idItem, RSM.Serial, RSM.Ordenar, RSM.idRenglon");
      linea = QStringLiteral("Ordenar por Serial");
      break;
    default:
      motivo = QStringLiteral("El orden del listado de seriales no es uno de los ofrecidos.");
      return false;
  }
  const QDateTime desde = p.LeerFecha(QStringLiteral("Desde"));
  const QDateTime hasta = p.LeerFecha(QStringLiteral("Hasta"));
  // The period is all or nothing: two valid dates filter, two invalid ones mean no period, and a
  // single valid one is refused.
  if (desde.isValid() != hasta.isValid()) {
    motivo = QStringLiteral("El período del listado de seriales está incompleto.");
    return false;
  }

  // Both joins are LEFT, so a serial row still prints when its item or its category is not found,
  // with those descriptions null.
  q << QStringLiteral(
      "SELECT RSM.idInstancia, CRE.Descripcion AS DescripcionCategoria, Items.idDepartamento, RSM.Serial, RSM.Hex, "
      "RSM.Origen, RSM.Deposito, RSM.Fecha, RSM.Codigo, RSM.Validacion, RSM.CostoPVP, RSM.Categoria, RSM.Ordenar, "
      "RSM.idItem as cpoidItem, Items.Descripcion AS Descripcion, Items.idMarca AS idMarca, RSM.V01, RSM.V02, "
      "RSM.V03, RSM.V04, RSM.V05 FROM (RptTemporal_SerialesMostrar AS RSM LEFT JOIN Items ON RSM.idItem = "
      "Items.idItem) LEFT JOIN CategoriasRenglones AS CRE ON RSM.V03 = CRE.idCategoria");
  q.Condicion(QStringLiteral("RSM.idInstancia = ?"), {instancia});
  const QString item = p.LeerCodigo(QStringLiteral("idItem")).trimmed();
  if (!item.isEmpty()) q.Condicion(QStringLiteral("RSM.idItem = ?"), {item});
  descripcion.clear();
  if (desde.isValid()) {
    q.CondicionPeriodo(QStringLiteral("RSM.Fecha"), desde, hasta);
    descripcion += CondicionPeriodo::DescriptorPeriodo(desde, hasta, false) + kCRLF;
  }
  // This must follow the last condition, since SQL wants the WHERE part before ORDER BY.
  q << QStringLiteral(" ORDER BY ") + columnas;
  descripcion += linea + kCRLF;
  return true;
}

bool RamaListadoSeriales::Preparar(clsZelReportes&, ContextoCorridaReporte& contexto) {
  ConsultaListadoReporte q;
  QString lineas;
  if (!Consulta(contexto.Parametros, q, lineas, contexto.Motivo)) return false;
  q.Entregar(contexto);
  QString descripcion = contexto.Parametros.LeerTextoMostrado(QStringLiteral("Descripcion"));
  // The break is added only when missing, so the generated lines start on their own line without a
  // blank one between. With "Marca: X", no period and order 1, the caption becomes "Marca: X", a
  // break, "Ordenar por Fecha" and a final break.
  if (!descripcion.isEmpty() && !descripcion.endsWith(kCRLF)) descripcion += kCRLF;
  contexto.DescripcionFiltro = descripcion + lineas;
  return true;
}

namespace {
// Builder I picks it by its test's key.
const std::shared_ptr<RamaListadoSeriales> g_rama = std::make_shared<RamaListadoSeriales>();
const RegistroRamaReporte1 g_registro({56}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
