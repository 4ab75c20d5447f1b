/*
 * Lists the lines of posted stock adjustments with their header repeated on each row. Preparar
 * needs the syntax engine, the database and the application, then gets the company and the period
 * from helpers shared with RamaListadosMercancia, and writes one SELECT limited by both. Annulled
 * adjustments stay in the list and are told apart by a text column computed in the query.
 */
#include "RamaListadoAjustes.h"

#include "CadenasReportes.h"
#include "ConsultaListadoReporte.h"
#include "RamaConstructorReporte1.h"
#include "RamaListadosMercancia.h"
#include "RegistroRamaReporte1.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {
constexpr int kAjustes = 41;
// The text is looked up by this number and written into the SQL as a literal.
constexpr int kTextoAnulado = 36650;  // "( A N U L A D O )"
using T = ParametrosReporte::Tipo;
}  // namespace

bool RamaListadoAjustes::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(kAjustes);
}

DeclaracionParametros RamaListadoAjustes::Declaracion(const QString& modulo, const QString& clave) const {
  DeclaracionParametros d;
  if (Prepara(modulo, clave)) d.Toma(QStringLiteral("Desde"), T::Fecha).Toma(QStringLiteral("Hasta"), T::Fecha);
  return d;
}

bool RamaListadoAjustes::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (!s || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  QString compania;
  // The company is settled before the period, so a run without one ends before the period is
  // obtained.
  if (!RamaListadosMercancia::CompaniaActual(reportes, contexto, compania)) return false;
  QDateTime desde, hasta;
  QString descriptor;
  if (!RamaListadosMercancia::Periodo(reportes, contexto, QStringLiteral("A.Fecha"), desde, hasta, descriptor))
    return false;
  contexto.DescripcionFiltro = descriptor;

  // The engine's literal for true, used both for the annulled mark and for the posted condition.
  const QString t = s->sTrue();
  // An adjustment is annulled when its ledger lines were: every row of it
  // carries the mark.
  const QString anulado =
      s->sIIF(QStringLiteral("EXISTS (SELECT 1 FROM MovimientoInventario_A MA WHERE MA.idAjuste = A.idAjuste AND "
                             "MA.Anulado = ") +
                  t + QLatin1Char(')'),
              s->Strg(CadenasReportes::texto(kTextoAnulado)), s->Strg(QString(), true));

  // TipoCantidad=1 sits in the join and not in the conditions, so lines without such a pattern row
  // are kept. An adjustment with two lines, one of them with three pattern rows, gives four rows,
  // each with the same header totals; adding those totals over the rows would count them four
  // times.
  ConsultaListadoReporte q;
  q << QStringLiteral(
           "SELECT A.idAjuste, A.Fecha cpoFECHA, A.RealizadoPor cpoREALIZADOPOR, Usuarios.Descripcion "
           "cpoREALIZADOPOR_NOMBRE, A.Motivo cpoMOTIVO, A.TotalCantidadFisica cpoTOTALCANTIDADFISICA, "
           "A.TotalCantidadInventario cpoTOTALCANTIDADINVENTARIO, A.TotalCostoFisico cpoTOTALCOSTOFISICO, "
           "A.TotalCostoInventario cpoTOTALCOSTOINVENTARIO, M.idItem cpoCODIGOITEM, M.idDeposito cpoCODIGODEPOSITO, "
           "I.Descripcion cpoDESCRIPCION, I.idMarca cpoMARCA, I.idDepartamento cpoDEPARTAMENTO, M.CantAnterior "
           "cpoCANTIDADANTERIOR, M.Cant cpoCANTIDADNUEVA, M.DiferenciaAjuste cpoDIFERENCIA, M.CostoUnitario "
           "cpoCOSTOUNITARIO, M.CostoTotalNeto cpoCOSTOTOTAL, MP.Descripcion cpoDESCRIPCIONPATRON, M.idUnidad "
           "cpoUNIDAD, ") +
           anulado +
           QStringLiteral(
               " cpoANULADO FROM ((AjusteInventario AS A LEFT JOIN (MovimientoInventario_A AS M LEFT JOIN "
               "MovimientoInventario_Patrones_A AS MP ON (M.idMovimientoInventario = MP.idMovimientoInventario AND "
               "MP.TipoCantidad=1)) ON A.idAjuste = M.idAjuste) LEFT JOIN Usuarios ON A.RealizadoPor = "
               "Usuarios.idUsuario) LEFT JOIN Items AS I ON I.idItem = M.idItem");
  // The conditions test only the header, A. One on M would remove the adjustments that have no
  // lines, which the LEFT JOIN keeps.
  q.Condicion(QStringLiteral("A.idCompania = ?"), {compania});
  q.CondicionPeriodo(QStringLiteral("A.Fecha"), desde, hasta);
  q.Condicion(QStringLiteral("A.AjusteRealizado = ") + t);
  // Keeps the rows of one adjustment together, and within it those of one line. The order among
  // the pattern rows of a line is not fixed.
  q << QStringLiteral(" ORDER BY A.idAjuste, M.idMovimientoInventario");
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's key.
const std::shared_ptr<RamaListadoAjustes> g_rama = std::make_shared<RamaListadoAjustes>();
// Uses g_rama, so it must stay below it: objects of one file are built in order. The 41 must match
// kAjustes, or Prepara would refuse the key registered here.
const RegistroRamaReporte1 g_registro({41}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
