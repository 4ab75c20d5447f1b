/*
 * Keeps the state of the inventory for the day. A run takes the time from the server and looks for
 * unfiled snapshot rows: if there are some, it writes the initial adjustment in place of the
 * snapshot; if there are none, or another station has claimed them meanwhile, it takes the day's
 * snapshot. The adjustment is one transaction, and its outcome decides whether the run ends or
 * goes on. The registered process runs all this on the connection and progress that ProgresoEnHilo
 * hands it.
 */
#include "sincronizacion/TomaInstantaneaInventario.h"

#include <QDateTime>
#include <QVariant>
#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "sincronizacion/ProgresoEnHilo.h"
#include "stock/AjustesSistema.h"
#include "stock/InstantaneaInventario.h"

TomaInstantaneaInventario::TomaInstantaneaInventario(clsDB& db, IProgresoProceso& progreso,
                                                     ContextoAjusteSistema contexto)
    : db_(db), progreso_(progreso), contexto_(std::move(contexto)) {}

// False has two meanings that leido tells apart: with leido true there are no unfiled rows, with
// leido false the query failed. One row is enough for the answer, hence the limit.
bool TomaInstantaneaInventario::hayPendientes(bool& leido) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(
      s.LimitarRegistrosSQL(1, QStringLiteral("SELECT Codigo FROM InstantaneasInventario WHERE Inv = ") +
                                   s.Strg(contexto_.Inventario, false) + QStringLiteral(" AND Archivo = ") +
                                   s.Strg(::InstantaneaInventario::SinArchivar(), false)),
      &leido);
}

TomaInstantaneaInventario::Ajuste TomaInstantaneaInventario::ajusteInicial() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString inv = s.Strg(contexto_.Inventario, false);
  // Starts true so that a failure before the claim is counted ends as Fallido and not as
  // NadaPendiente.
  bool pendiente = true;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // The unfiled rows are claimed first: a second station doing the same
    // waits here for this transaction and then finds nothing to claim.
    qint32 reclamadas = 0;
    if (!db_.EjecutarSQL(QStringLiteral("UPDATE InstantaneasInventario SET Archivo = ") +
                             s.Strg(::InstantaneaInventario::Archivada(), false) + QStringLiteral(" WHERE Inv = ") +
                             inv + QStringLiteral(" AND Archivo = ") +
                             s.Strg(::InstantaneaInventario::SinArchivar(), false),
                         &reclamadas))
      return false;
    pendiente = reclamadas > 0;
    // False ends a transaction that changed nothing; pendiente, now false, tells this case from a
    // real failure.
    if (!pendiente) return false;
    clsRecordset rs;
    // Quantities that cannot be read leave the adjustment outstanding.
    if (!db_.AbrirRs(rs,
                     QStringLiteral("SELECT C.idItem, C.idDeposito, C.idUnidad, C.Cantidad, C.ItemCapaCodigo FROM "
                                    "Cantidades C INNER JOIN Items I ON C.idItem = I.idItem INNER JOIN "
                                    "VistaItemsUnidadesCapas IU ON (IU.idItem = C.idItem AND IU.idUnidad = "
                                    "C.idUnidad AND IU.Inv = C.Inv AND IU.ItemCapaCodigo = C.ItemCapaCodigo) WHERE "
                                    "C.Inv = ") +
                         inv + QStringLiteral(" AND I.TipoItem = 0 AND I.Inventariar = ") + s.sTrue() +
                         QStringLiteral(" ORDER BY C.idItem, C.idDeposito, C.idUnidad, C.ItemCapaCodigo"),
                     {.soloAvance = true}))
      return false;
    AjustesSistema ajustes(db_, contexto_);
    // Declared outside the loop and passed to each insert, so that all the rows belong to one
    // adjustment.
    qint32 idAjuste = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      AjusteSistema a;
      a.idItem = rs.Texto(QStringLiteral("idItem"));
      a.Deposito = rs.Texto(QStringLiteral("idDeposito"));
      a.Cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
      a.Presentacion = rs.Texto(QStringLiteral("idUnidad"));
      a.Inventario = contexto_.Inventario;
      a.Capa = rs.Texto(QStringLiteral("ItemCapaCodigo"));
      a.Tipo = AjusteSistema::kAjuste;
      // A row that is not written leaves no adjustment at all.
      if (!ajustes.InsertarAjusteSistema(a, idAjuste)) return false;
    }
    // Every snapshot row of the inventory is filed, the filed ones too.
    return db_.EjecutarSQL(QStringLiteral("UPDATE InstantaneasInventario SET Archivo = ") +
                           s.Strg(::InstantaneaInventario::Archivada(), false) + QStringLiteral(" WHERE Inv = ") + inv);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Ajuste::Hecho;
  if (fin == clsDB::FinTransaccion::Fallida && !pendiente) return Ajuste::NadaPendiente;
  return Ajuste::Fallido;
}

namespace {
// Closes a failed run: the engine's own text when it left one, then the
// undoing of the transaction.
bool deshacer(clsDB& db, IProgresoProceso& progreso) {
  // No rollback is issued here, the function only logs. It returns false in every case so that
  // callers can return it as the result of the run.
  const QString motivo = db.UltimoError().text().trimmed();
  if (!motivo.isEmpty()) progreso.AgregarLog(motivo);
  progreso.AgregarLog(QStringLiteral("Deshaciendo Transaccion"));
  progreso.LogOK(true);
  return false;
}
}  // namespace

bool TomaInstantaneaInventario::InstantaneaInventario(qint32 origen, bool mensual) {
  progreso_.CaptionVentana(QStringLiteral("Guardar Inventario"));
  progreso_.TituloProceso(QStringLiteral("Guardando estado diario del Inventario, favor esperar"));
  clsRecordset rs;
  // The day comes from the server's clock, so stations whose own clocks differ agree on it.
  // Without a valid time nothing is attempted.
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora")) ||
      rs.Eof())
    return false;
  const QDateTime ahora = rs.FechaHora(QStringLiteral("Ahora"));
  if (!ahora.isValid()) return false;

  bool leido = false;
  if (hayPendientes(leido)) {
    progreso_.AgregarLog(QStringLiteral("Insertar ajuste inicial de inventario"));
    switch (ajusteInicial()) {
      case Ajuste::Hecho:
        progreso_.LogOK(true);
        progreso_.AgregarLog(QStringLiteral("Guardando Transaccion"));
        // The run ends here, so the day's snapshot is not taken in the same run as the adjustment.
        return progreso_.LogOK(true);
      case Ajuste::Fallido:
        progreso_.LogOK(false);
        return deshacer(db_, progreso_);
      case Ajuste::NadaPendiente:
        // Another station made it meanwhile: the day's snapshot follows.
        progreso_.LogOK(true);
        break;
    }
  } else if (!leido) {
    // The check itself could not be read; going on could take a snapshot while the initial
    // adjustment is still outstanding.
    return deshacer(db_, progreso_);
  }

  // Date and time come from the same reading, so they cannot fall on different days around
  // midnight. The leading :: reaches the class, since this method has the same name.
  switch (::InstantaneaInventario(db_).Tomar(contexto_.Inventario, ahora.date(), ahora, origen, mensual)) {
    case ::InstantaneaInventario::Resultado::Tomada:
    case ::InstantaneaInventario::Resultado::YaExistia:
      progreso_.AgregarLog(QStringLiteral("Guardando Transaccion"));
      // A snapshot that already existed counts as success, so repeating the process on the same
      // day does no harm to its result.
      return progreso_.LogOK(true);
    case ::InstantaneaInventario::Resultado::Error:
      break;
  }
  return deshacer(db_, progreso_);
}

void TomaInstantaneaInventario::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::InstantaneaInventario, [](ContextoProceso& c,
                                                                            const ArgumentosProceso& a) {
    // The session's values are read here, on the window's thread.
    const ContextoAjusteSistema ajuste = ContextoAjusteSistema::Actual();
    // The work captures a and ajuste by reference, so it relies on Ejecutar returning only after
    // the work has finished.
    return ProgresoEnHilo::Ejecutar(c, QStringLiteral("InstantaneaInventario"), [&](clsDB& db, IProgresoProceso& p) {
      return TomaInstantaneaInventario(db, p, ajuste).InstantaneaInventario(a.Origen, a.Mensual);
    });
  });
}
