#include "RamaLibroLicores.h"

#include <memory>

#include "CadenasReportes.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte3.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/AlcanceCompania.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// The column of the liquor's kind, named as the register's design binds it.
const QString kAliasClase = QStringLiteral("cpoClaseLicor");

// The litres of a movement row: its quantity, the units of its unit and
// the litres of one unit. The units view holds a row for every inventory
// that keeps the unit: only the movement's own counts.
const QString kLitros = QStringLiteral("(MI.Cant * IU.Multiplicador * I.Contenido)");

// The liquor licence data and the legal classes of liquor are kept only by
// installations that sell liquor.
bool TieneDatosLicores(clsDB& db) {
  if (!db.ExisteTabla(QStringLiteral("TablaIALClasificacion"))) return false;
  clsRecordset rs;
  return db.AbrirRsParam(rs,
                         QStringLiteral("SELECT CS.LicoresRegistroExpendio, CS.LicoresRegionHacienda FROM "
                                        "CompaniasSede CS WHERE 1 = 0"),
                         {}, {.avisarError = false});
}
}  // namespace

DeclaracionParametros RamaLibroLicores::Declaracion(const QString&) const { return {}; }

QString RamaLibroLicores::Descriptor(const QString& mes) {
  return (QStringLiteral("REGISTRO DE CONTROL DE INGRESOS DE BEBIDAS ALCOHÓLICAS DEL MES DE ") + mes).toUpper();
}

void RamaLibroLicores::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QDateTime& desde,
                                const QDateTime& hasta, ConsultaListadoReporte& q) {
  const QString nacional = QStringLiteral("TIAL.ProduccionNacional = ") + s.sTrue();
  q << QStringLiteral(
           "SELECT C.idCompra AS cpoidCompra, C.Documento AS cpoNumeroDocumento, C.FechaFactura AS cpoFechaFactura, "
           "C.FechaCreacion AS cpoFechaIngreso, P.RIF AS cpoProveedorRIF, P.Descripcion AS cpoProveedorDescripcion, "
           "P.LicoresProcedencia AS cpoLicoresProcedencia, D.Descripcion AS ") +
           kAliasClase +
           QStringLiteral(", TIAL.ProduccionNacional AS ProduccionNacional, I.GradoAlcoholico AS cpoGrados, ");
  // The headings: the company's name is a value, never SQL.
  q.Agregar(s.Concat({QStringLiteral("?"), QStringLiteral("CS.LicoresRegistroExpendio")}) +
                QStringLiteral(" AS cpoEncabezado1, "),
            {QStringLiteral("ESTABLECIMIENTO DE EXPENDIO DE BEBIDAS ALCOHÓLICAS DE LA FIRMA ") +
             alcance.CompaniaNombre + QStringLiteral(", REGISTRO No. ")});
  q << s.Concat({s.Strg(QStringLiteral("ADSCRITO A LA ADMINISTRACIÓN DE HACIENDA REGION "), false),
                 QStringLiteral("CS.LicoresRegionHacienda")}) +
           QStringLiteral(" AS cpoEncabezado2, ");
  q << QStringLiteral("SUM(") + s.sIIF(nacional, kLitros, QStringLiteral("NULL")) +
           QStringLiteral(") AS cpoLitrosNacional, ");
  q << QStringLiteral("SUM(") + s.sIIF(nacional, QStringLiteral("NULL"), kLitros) +
           QStringLiteral(") AS cpoLitrosImportado, ");
  q << QStringLiteral("SUM(") + kLitros + QStringLiteral(") AS cpoTotalLitros");
  q << QStringLiteral(
           " FROM Compras C INNER JOIN ComprasInventario CI ON (C.idCompra = CI.idCompra AND CI.Tipo = 0) INNER JOIN "
           "IngresoMercancia IM ON CI.idMovimiento = IM.idIngreso INNER JOIN MovimientoInventario_A MI ON "
           "(MI.idIngreso = IM.idIngreso AND MI.Valido = ") +
           s.sTrue() + QStringLiteral(" AND MI.Anulado = ") + s.sFalse() +
           QStringLiteral(
               ") INNER JOIN VistaItemsUnidades IU ON (MI.idItem = IU.idItem AND MI.idUnidad = IU.idUnidad AND "
               "IU.Inv = MI.Inv) INNER JOIN Items I ON I.idItem = IU.idItem INNER JOIN Departamentos D ON "
               "(D.idDepartamento = I.idDepartamento AND D.SonLicores = ") +
           s.sTrue() +
           QStringLiteral(
               ") INNER JOIN Proveedores P ON P.idProveedor = C.idProveedor INNER JOIN TablaIALClasificacion TIAL ON "
               "D.LicoresClasificacion = TIAL.idValor INNER JOIN CompaniasSede CS ON (CS.idCompania = C.idCompania "
               "AND CS.idCompaniaSede = C.idSedeCompania AND CS.Inv = C.Inv)");
  q.CondicionAlcance(alcance, QStringLiteral("C"), true, true);
  q.CondicionPeriodo(QStringLiteral("C.FechaCreacion"), desde, hasta);
  q.Condicion(QStringLiteral("C.Fiscal = ") + s.sTrue());
  // The headings are grouped by the columns they are made of.
  q << QStringLiteral(
      " GROUP BY C.idCompra, C.Documento, C.FechaFactura, C.FechaCreacion, P.RIF, P.Descripcion, "
      "P.LicoresProcedencia, D.Descripcion, TIAL.ProduccionNacional, I.GradoAlcoholico, CS.LicoresRegistroExpendio, "
      "CS.LicoresRegionHacienda ORDER BY C.FechaCreacion, C.idCompra, D.Descripcion, TIAL.ProduccionNacional, "
      "I.GradoAlcoholico");
}

bool RamaLibroLicores::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!llamada.Sintaxis(true)) return false;
  if (!TieneDatosLicores(*reportes.DB())) {
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte + QStringLiteral(" (") +
                      CadenasReportes::texto(46000 + kLibroLicores) +
                      QStringLiteral(") no está disponible en esta instalación.");
    return false;
  }
  // The month has no unattended answer.
  if (contexto.Expreso) {
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                      QStringLiteral(" pide sus parámetros en una ventana y no se prepara sin ella.");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // One month, the previous one offered first; the dialog's own condition
  // is not used: the period is bound.
  QString condicion, mes;
  QDateTime desde, hasta;
  if (!ConsultaListadoReporte::Intervalos(contexto)->form_qryIntervalo(QStringLiteral("C.FechaCreacion"), condicion,
                                                                      mes, {}, 0, {}, desde, hasta, true, true))
    return false;
  if (!desde.isValid() || !hasta.isValid()) return false;

  ConsultaListadoReporte q;
  Consulta(*reportes.Sintaxis(), ConsultaListadoReporte::Alcance(contexto), desde, hasta, q);
  q.Entregar(contexto);
  contexto.DescripcionFiltro = Descriptor(mes);
  return true;
}

namespace {
// Builder III picks it by its key.
const RegistroRamaReporte3 g_registro({RamaLibroLicores::kLibroLicores}, std::make_shared<RamaLibroLicores>());
}  // namespace
