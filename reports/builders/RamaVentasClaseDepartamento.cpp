#include "RamaVentasClaseDepartamento.h"

#include <memory>
#include <optional>

#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/RenglonesVentaTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/AyudasConsultasReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/PeriodoSeccionResumen.h"

DeclaracionParametros RamaVentasClaseDepartamento::Declaracion(const QString&) const {
  DeclaracionParametros d;
  return PeriodoSeccionResumen::Declarar(d, false);
}

bool RamaVentasClaseDepartamento::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& c = llamada.Contexto();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis(true);
  if (!s) return false;
  // Never every date for want of a period.
  const std::optional<PeriodoSeccionResumen> periodo = PeriodoSeccionResumen::Leer(c.Parametros);
  if (!periodo) {
    c.Motivo = QStringLiteral("Falta el período de las ventas por clase de departamento.");
    return false;
  }

  const QString verdadero = s->sTrue();
  const QString esDevolucion = s->sIIF(QStringLiteral("MI.Cant < 0"), QStringLiteral("0"), QStringLiteral("1"));

  // The sales of the period: a query of their own, with its own WHERE, so
  // a company scope that restricts nothing leaves no keyword behind.
  ConsultaListadoReporte ventas;
  ventas.CondicionAlcance(ConsultaListadoReporte::Alcance(c), QStringLiteral("Ventas"), true, true);
  ventas.Condicion(QStringLiteral("(Ventas.VentaRealizada = ") + verdadero +
                   QStringLiteral(" OR Ventas.CobroAdelantado = ") + verdadero + QStringLiteral(")"));
  ventas.Condicion(QStringLiteral("Ventas.Anulado <> ") + verdadero);
  ventas.Condicion(periodo->Condicion(QStringLiteral("Ventas.FechaCreacion")), periodo->Valores());

  // The lines' figures: each sale's discount and taxes spread over its
  // lines, so a class's amounts add up to what its sales say.
  const QString figuras =
      RenglonesVentaTemporal::Corrida(reportes, QStringLiteral("Ventas"), ventas.SoloCondiciones(), ventas.Valores());
  if (figuras.isEmpty()) {
    c.Motivo = RenglonesVentaTemporal::kNoCalculadas;
    return false;
  }
  const QString mi = QStringLiteral("MI"), r = QStringLiteral("R");
  const QString neto = RenglonesVentaTemporal::Neto(mi, r);

  ConsultaListadoReporte q;
  q << QStringLiteral("SELECT D.ClaseDepartamento AS cpoCODIGO, ") + esDevolucion +
           QStringLiteral(" AS EsDevolucion, SUM(MI.Cant) AS cpoCANT, SUM(") + neto +
           QStringLiteral(") AS cpoNETO, SUM(") + RenglonesVentaTemporal::Impuesto(mi, r) +
           QStringLiteral(") AS cpoIMPUESTOS, SUM(") + RenglonesVentaTemporal::Total(mi, r) +
           QStringLiteral(") AS cpoTOTALGENERAL");
  // Costs only for a user who may see them.
  if (reportes.Permiso336())
    q << QStringLiteral(", SUM(MI.CostoTotalNeto) AS cpoCOSTO, SUM(") + neto +
             QStringLiteral(" - MI.CostoTotalNeto) AS cpoUTILIDAD");
  q << QStringLiteral(
      " FROM MovimientoInventario_A MI INNER JOIN Items I ON MI.idItem = I.idItem"
      " INNER JOIN Departamentos D ON D.idDepartamento = I.idDepartamento");
  q.Agregar(RenglonesVentaTemporal::Union(mi, r), {figuras});
  q.Condicion(QStringLiteral("MI.Valido = ") + verdadero);
  q.Condicion(QStringLiteral("MI.Anulado <> ") + verdadero);
  q.Condicion(QStringLiteral("MI.Quitado <> ") + verdadero);
  q.Condicion(QStringLiteral("MI.idVenta IN (SELECT Ventas.idVenta FROM Ventas") + ventas.SQL() + QStringLiteral(")"),
              ventas.Valores());
  // Only sales with a live cash movement at the register, when one is given.
  q.Condicion(AyudasConsultasReporte(reportes).CajaVentas(periodo->Caja(), QStringLiteral("MI.idVenta")));

  // Each class's returned row before its sold one.
  q << QStringLiteral(" GROUP BY D.ClaseDepartamento, ") + esDevolucion +
           QStringLiteral(" ORDER BY D.ClaseDepartamento, ") + esDevolucion;
  q.Entregar(c);
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({101}, std::make_shared<RamaVentasClaseDepartamento>());
}  // namespace
