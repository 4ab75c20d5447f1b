#include "RamaResumenMovimientos.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <memory>

#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/ConstructorResumenKardex.h"
#include "computed/clsReporteTemporal.h"
#include "engine/AyudasDialogosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

bool RamaResumenMovimientos::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") &&
         (clave == RegistroConstructoresReporte::ClaveNumerada(kResumenMovimientos) ||
          clave == RegistroConstructoresReporte::ClaveNumerada(kRotacionFiscal));
}

DeclaracionParametros RamaResumenMovimientos::Declaracion(const QString&, const QString&) const { return {}; }

void RamaResumenMovimientos::Listado(const clsSQLSyntaxEngine& s, const QString& instancia,
                                     ContextoCorridaReporte& contexto) {
  // The entries and the exits each summed, and the resulting quantity from
  // the opening one; all decimal columns, so the sums stay exact.
  const QString entradas = QStringLiteral("(R.Entradas + R.TrasladosD + R.Devoluciones)");
  const QString salidas = QStringLiteral("(R.Salidas + R.Ventas + R.TrasladosH)");
  ConsultaListadoReporte q;
  q << QStringLiteral(
           "SELECT R.CantidadActual AS cpoRB, R.idUnidad AS cpoUNIDAD, I.Descripcion AS "
           "cpoDETALLE_NOMBREITEMCONMARCA, ") +
           s.Concat({s.Strg(QStringLiteral("Depósito: "), false), QStringLiteral("R.idDeposito")}) +
           QStringLiteral(
               " AS cpoNOMBREAGRUPAR, R.idItem AS cpoCodigoItem, R.Fecha AS cpoFecha, R.OrigenInicial AS cpoORIGEN, "
               "R.CantidadInicial AS cpoINICIAL, R.Entradas AS cpoEE, R.TrasladosD AS cpoET, R.Devoluciones AS "
               "cpoEV, ") +
           entradas + QStringLiteral(" AS cpoETO, R.Salidas AS cpoSE, R.Ventas AS cpoSV, R.TrasladosH AS cpoST, ") +
           salidas + QStringLiteral(" AS cpoSTO, ((R.CantidadInicial + ") + entradas + QStringLiteral(") - ") +
           salidas +
           QStringLiteral(
               ") AS cpoRA, (R.Entradas_C + R.TrasladosD_C + R.Devoluciones_C) AS cpoENTRADACOSTO, (R.Salidas_C + "
               "R.Ventas_C + R.TrasladosH_C) AS cpoSALIDACOSTO FROM ") +
           clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::ResumenKardexInventario) +
           QStringLiteral(" AS R INNER JOIN Items AS I ON R.idItem = I.idItem");
  q.Condicion(QStringLiteral("R.idInstancia = ?"), {instancia});
  q << QStringLiteral(" ORDER BY R.idDeposito, R.idItem, R.idUnidad");
  q.Entregar(contexto);
}

bool RamaResumenMovimientos::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  if (!reportes.Sintaxis() || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  clsDB& db = *reportes.DB();
  // Nothing is asked while a transaction is open: the window's questions
  // and its long computation would hold the transaction's locks.
  if (db.NivelTransaccion() > 0) {
    contexto.Motivo = QStringLiteral("No se pueden pedir los datos del reporte mientras hay una transacción abierta.");
    return false;
  }

  const bool fiscal = contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kRotacionFiscal);
  // The general summary starts from a snapshot of the inventory's stock:
  // with none to start from the user is told what it needs, nothing is
  // opened, and the same report asked again would say the same.
  if (!fiscal && AyudasDialogosReporte::HayInstantaneasInventario(*reportes.Aplicacion(),
                                                                 reportes.Aplicacion()->Compania_Inventario()) == false) {
    contexto.Motivo = ConstructorResumenKardex::TextoSinPuntoDePartida();
    contexto.SinRepetir = true;
    return false;
  }
  const QString tabla = clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::ResumenKardexInventario);
  QString descriptor = contexto.DescripcionFiltro;
  QString instancia;
  {
    // The window's run id goes with this object; once computed, the rows
    // are handed to an instance of the report service, whose rows go when
    // the service object ends, after the design has read them.
    clsReporteTemporal temporal(db, reportes.Aplicacion());
    const QString propia = temporal.rTemp_ResumenKardex(descriptor, fiscal);
    // Declined, cancelled or not possible: nothing to list.
    if (propia.isEmpty()) return false;
    instancia = reportes.InstanciaReporteTemporal(tabla);
    if (instancia.isEmpty() ||
        !db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tabla +
                                 QStringLiteral(" SET idInstancia = ? WHERE idInstancia = ?"),
                             nullptr, {instancia, propia})) {
      contexto.Motivo = QStringLiteral("No se pudieron conservar las filas del reporte.");
      return false;
    }
  }
  contexto.DescripcionFiltro = descriptor;
  Listado(*reportes.Sintaxis(), instancia, contexto);
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const RegistroRamaReporte1 g_registro({63, 66},
                                      std::make_shared<RamaConstructorReporte1>(
                                          std::make_shared<RamaResumenMovimientos>()));
}  // namespace
