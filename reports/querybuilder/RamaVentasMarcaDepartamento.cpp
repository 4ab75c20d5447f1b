#include "RamaVentasMarcaDepartamento.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <memory>
#include <optional>

#include <QStringList>
#include <QTime>

#include "AyudasConsultasReporte.h"
#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/PeticionVentasItems.h"
#include "computed/RenglonesVentaTemporal.h"
#include "computed/VentasItemsTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {

constexpr int kVentasPorMarca = 9;
constexpr int kVentasPorDepartamento = 57;

const QString kCRLF = QStringLiteral("\r\n");

using T = ParametrosReporte::Tipo;

}  // namespace

bool RamaVentasMarcaDepartamento::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") &&
         (clave == RegistroConstructoresReporte::ClaveNumerada(kVentasPorMarca) ||
          clave == RegistroConstructoresReporte::ClaveNumerada(kVentasPorDepartamento));
}

DeclaracionParametros RamaVentasMarcaDepartamento::Declaracion(const QString& modulo, const QString& clave) const {
  DeclaracionParametros d;
  if (Prepara(modulo, clave) && clave == RegistroConstructoresReporte::ClaveNumerada(kVentasPorDepartamento))
    d.Toma(QString::fromLatin1(kDesde), T::Fecha)
        .Toma(QString::fromLatin1(kHasta), T::Fecha)
        .Toma(QString::fromLatin1(kPeriodoExacto), T::Indicador)
        .Toma(QString::fromLatin1(kCaja), T::Codigo);
  return d;
}

bool RamaVentasMarcaDepartamento::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  if (!reportes.Sintaxis() || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  if (contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kVentasPorMarca))
    return VentasPorMarca(reportes, contexto);
  return VentasPorDepartamento(reportes, contexto);
}

bool RamaVentasMarcaDepartamento::VentasPorMarca(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  clsDB& db = *reportes.DB();

  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The period; its condition is not used: the sales items table takes
  // the dates.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!intervalos->form_qryIntervalo(QStringLiteral("Ventas.FechaValidacion"), condicionDialogo, descriptor, {}, 0,
                                     {}, desde, hasta, false, false))
    return false;
  contexto.DescripcionFiltro = descriptor;

  // 2. The sale lines of the period summed into the sales items table, its
  // questions asked there; limited to the user's assigned salesperson when
  // the user has one.
  QString usuario, grupo, vendedor;
  reportes.Aplicacion()->DatosUsuario(usuario, grupo, vendedor);
  std::optional<PeticionVentasItems> p = PeticionVentasItems::ParaReporte(
      kVentasPorMarca, desde.date(), hasta.date(), vendedor.trimmed(), {}, contexto.Expreso);
  if (!p) return false;
  p->Alcance = ConsultaListadoReporte::Alcance(contexto);
  p->Usuario = usuario;

  const QString tabla = clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::CantidadItems);
  QString instancia;
  {
    // The filler's own id goes with this object; once filled, the rows are
    // handed to an instance of the report service, whose rows go when the
    // service object ends, after the design has read them.
    clsReporteTemporal temporal(db);
    VentasItemsTemporal llenado(temporal, db, intervalos.get());
    const QString propia = llenado.rTemp_VentasItems(*p);
    if (propia.isEmpty()) {
      contexto.Motivo = llenado.Motivo();
      return false;
    }
    instancia = reportes.InstanciaReporteTemporal(tabla);
    if (instancia.isEmpty() ||
        !db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tabla +
                                 QStringLiteral(" SET idInstancia = ? WHERE idInstancia = ?"),
                             nullptr, {instancia, propia})) {
      contexto.Motivo = QStringLiteral("No se pudieron conservar las filas del reporte.");
      return false;
    }
  }

  // 3. The choices made, line by line after the period.
  for (const QString& linea : p->Descriptor.split(kCRLF))
    if (!linea.trimmed().isEmpty()) contexto.DescripcionFiltro += kCRLF + linea;

  // 4. One row per brand, department and kind of line (0 returned, 1 sold).
  const QString esDevolucion = s.sIIF(tabla + QStringLiteral(".Cant < 0"), QStringLiteral("0"), QStringLiteral("1"));
  ConsultaListadoReporte q;
  q << QStringLiteral("SELECT Sum(") + tabla + QStringLiteral(".Cant) as cpoSUMA_CANTIDAD, ") + esDevolucion +
           QStringLiteral(" as cpoEsDevolucion, Sum(") + tabla +
           QStringLiteral(".TotalGeneral) as cpoSUMA_NETO, Items.idMarca as cpo_AGRUPAR01, Items.idDepartamento as "
                          "cpo_AGRUPAR02 FROM ") +
           tabla + QStringLiteral(" LEFT JOIN Items ON ") + tabla + QStringLiteral(".idItem = Items.idItem");
  q.Condicion(tabla + QStringLiteral(".idInstancia = ?"), {instancia});
  // The sort the user chose (on the summed quantity) first; the kind of
  // line last, so the two rows of a group always come in the same order.
  q << QStringLiteral(" GROUP BY Items.idMarca, Items.idDepartamento, ") + esDevolucion +
           QStringLiteral(" ORDER BY ") + p->Orden + QStringLiteral("Items.idMarca, Items.idDepartamento, ") +
           esDevolucion;
  q.Entregar(contexto);
  return true;
}

bool RamaVentasMarcaDepartamento::VentasPorDepartamento(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  const ParametrosReporte& par = contexto.Parametros;
  const QDateTime desde = par.LeerFecha(QString::fromLatin1(kDesde));
  const QDateTime hasta = par.LeerFecha(QString::fromLatin1(kHasta));
  if (!desde.isValid() || !hasta.isValid()) {
    contexto.Motivo = QStringLiteral("Falta el período de las ventas por departamento.");
    return false;
  }
  const QString caja = par.LeerCodigo(QString::fromLatin1(kCaja)).trimmed();

  const QString verdadero = s.sTrue();
  const QString falso = s.sFalse();
  const QString esDevolucion = s.sIIF(QStringLiteral("MI.Cant < 0"), QStringLiteral("0"), QStringLiteral("1"));
  // Cost and profit only for a user who may see costs; the design keeps
  // their fields, which then print empty.
  const bool costos = reportes.Permiso336();
  const AlcanceCompania alcance = ConsultaListadoReporte::Alcance(contexto);
  const bool exacto = par.LeerIndicador(QString::fromLatin1(kPeriodoExacto));
  const auto periodo = [&](ConsultaListadoReporte& c) {
    if (exacto)
      c.Condicion(QStringLiteral("(V.FechaCreacion >= ? AND V.FechaCreacion <= ?)"), {desde, hasta});
    else
      c.CondicionPeriodo(QStringLiteral("V.FechaCreacion"), desde, hasta);
  };

  // The lines' figures: each sale's discount and taxes spread over its
  // lines, so a department's amounts add up to what its sales say.
  ConsultaListadoReporte ventas;
  ventas.CondicionAlcance(alcance, QStringLiteral("V"), true, true);
  periodo(ventas);
  ventas.Condicion(AyudasConsultasReporte(reportes).CajaVentas(caja, QStringLiteral("V.idVenta")));
  const QString figuras =
      RenglonesVentaTemporal::Corrida(reportes, QStringLiteral("V"), ventas.SoloCondiciones(), ventas.Valores());
  if (figuras.isEmpty()) {
    contexto.Motivo = RenglonesVentaTemporal::kNoCalculadas;
    return false;
  }
  const QString mi = QStringLiteral("MI"), r = QStringLiteral("R");
  const QString neto = RenglonesVentaTemporal::Neto(mi, r);

  ConsultaListadoReporte q;
  q << QStringLiteral("SELECT I.idDepartamento cpoCODIGO, ") + esDevolucion +
           QStringLiteral(" EsDevolucion, SUM(MI.Cant) cpoCANT, SUM(") + neto + QStringLiteral(") cpoNETO, SUM(") +
           RenglonesVentaTemporal::Impuesto(mi, r) + QStringLiteral(") cpoIMPUESTOS, SUM(") +
           RenglonesVentaTemporal::Total(mi, r) + QStringLiteral(") cpoTOTALGENERAL, ") +
           (costos ? QStringLiteral("SUM(MI.CostoTotalNeto) cpoCOSTO, SUM(") + neto +
                         QStringLiteral(" - MI.CostoTotalNeto) cpoUTILIDAD")
                   : QStringLiteral("NULL cpoCOSTO, NULL cpoUTILIDAD")) +
           QStringLiteral(
               " FROM MovimientoInventario_A MI INNER JOIN Items I ON MI.idItem = I.idItem INNER JOIN Ventas V ON "
               "V.idVenta = MI.idVenta");
  q.Agregar(RenglonesVentaTemporal::Union(mi, r), {figuras});
  q.Condicion(QStringLiteral("MI.Valido = ") + verdadero);
  q.Condicion(QStringLiteral("MI.Anulado = ") + falso);
  q.Condicion(QStringLiteral("MI.Quitado = ") + falso);
  // The report's company, branch and inventory; nothing when the scope
  // restricts nothing.
  q.CondicionAlcance(alcance, QStringLiteral("V"), true, true);
  periodo(q);
  // Only lines of sales with a live cash movement at the register.
  q.Condicion(AyudasConsultasReporte(reportes).CajaVentas(caja, QStringLiteral("MI.idVenta")));
  q << QStringLiteral(" GROUP BY I.idDepartamento, ") + esDevolucion + QStringLiteral(" ORDER BY I.idDepartamento, ") +
           esDevolucion;
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaVentasMarcaDepartamento> g_rama = std::make_shared<RamaVentasMarcaDepartamento>();
const RegistroRamaReporte1 g_registro0({57}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1 g_registro1({9}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
