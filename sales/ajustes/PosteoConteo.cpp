/*
 * Posts an inventory adjustment or a stock check as one document: header, lines, realised mark and
 * log event, all in one transaction. The public methods differ only in the kind and in who writes
 * the lines, and all lead to validar. It checks the lines, fixes totals and date on a copy of the
 * header, then runs asentar inside a transaction that may be repeated. Code inside the transaction
 * leaves its reason in motivo_, and validar shows it once the transaction has ended.
 */
#include "ajustes/PosteoConteo.h"

#include <QCoreApplication>
#include <utility>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "ajustes/RenglonesConteo.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

namespace {
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
}  // namespace

PosteoConteo::PosteoConteo(clsDB& db, ContextoAjusteSistema contexto, QString estacion)
    : db_(db), contexto_(std::move(contexto)), estacion_(std::move(estacion)) {}

PosteoConteo PosteoConteo::Actual(clsDB& db) {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  // Without a workstation object the station is an empty text, which matters only to adjustments,
  // the one kind that stores it.
  return PosteoConteo(db, ContextoAjusteSistema::Actual(), ws ? ws->idWS() : QString());
}

bool PosteoConteo::ValidarAjusteInventario(EncabezadoConteo& encabezado, RenglonesConteo& renglones) {
  return validar(false, encabezado, renglones, {});
}

bool PosteoConteo::ValidarChequeoInventario(EncabezadoConteo& encabezado, RenglonesConteo& renglones) {
  return validar(true, encabezado, renglones, {});
}

bool PosteoConteo::ValidarChequeoInventario(EncabezadoConteo& encabezado, RenglonesConteo& renglones,
                                            const EscritorRenglones& escritor) {
  // An empty writer means that asentar writes the lines itself through RenglonesConteo.
  if (!escritor) return validar(true, encabezado, renglones, {});
  return validar(true, encabezado, renglones, escritor);
}

bool PosteoConteo::ValidarChequeoInventario(EncabezadoConteo& encabezado, RenglonesConteo& renglones,
                                            const EscritorRenglonesSimple& escritor) {
  // The test must come before the wrapping: the lambda below would make a non-empty writer out of
  // an empty one, and calling it would throw std::bad_function_call.
  if (!escritor) return validar(true, encabezado, renglones, {});
  // Capturing the writer by reference holds because validar finishes with it before returning. The
  // reason argument is left unused, so a failure of this writer gets the general message of
  // asentar.
  return validar(true, encabezado, renglones,
                 [&escritor](qint32 id, const QDateTime& fecha, QString&) { return escritor(id, fecha); });
}

// Without a hook each step goes ahead; with one, a false answer stops the posting at that step.
bool PosteoConteo::paso(Paso p) { return !AlPaso || AlPaso(p); }

QString PosteoConteo::DescripcionEvento(bool chequeo, const EncabezadoConteo& e, qint32 renglones) {
  // Physical minus recorded: 10 counted against 12 in stock gives -2. A difference that cannot be
  // represented is logged as 0 and does not stop the document.
  const Monto diferencia = e.TotalCantidadFisica.restar(e.TotalCantidadInventario).value_or(Monto());
  const QString inicio = chequeo ? QStringLiteral("Chequeo Inventario") : QStringLiteral("Inventario:");
  return (inicio + QLatin1Char(' ') + e.TotalCantidadInventario.toString() + QStringLiteral(", Física: ") +
          e.TotalCantidadFisica.toString() + QStringLiteral(", Diferencia: ") + diferencia.toString() +
          QStringLiteral(", Renglones: ") + QString::number(renglones))
      .trimmed();
}

// Runs the checks that need no transaction first, then the posting, and turns its outcome into a
// message or an updated header.
bool PosteoConteo::validar(bool chequeo, EncabezadoConteo& encabezado, RenglonesConteo& renglones,
                           const EscritorRenglones& escritor) {
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Shows a message box, so it is called only outside the transaction; a dialog waiting for the
  // user inside it would keep the locks held.
  auto avisar = [&](const QString& texto) {
    motivo_ = texto;
    ServicioMensajes::MsgBox(texto, vb::Exclamation, QCoreApplication::applicationName());
    return false;
  };
  // A document without lines is refused before the database is touched.
  if (renglones.Renglones() < 1) return avisar(QStringLiteral("Esta operación no tiene renglones"));
  // Nothing on a shelf counts below zero; such a line is a typing error.
  for (const RenglonConteo& r : renglones.Lista())
    if (r.CantidadFisica < Monto(0))
      return avisar(QStringLiteral("La cantidad contada de ") + r.idItem + QStringLiteral(" no puede ser negativa"));

  // Everything below works on this copy; the caller's header adopts it
  // after the commit.
  EncabezadoConteo e = encabezado;
  // The totals come from the lines and replace whatever the window put in the header; sums that do
  // not fit end the posting here.
  if (!renglones.TotalCantidades(e.TotalCantidadFisica, e.TotalCantidadInventario, e.TotalCostoFisico,
                                 e.TotalCostoInventario))
    return avisar(QStringLiteral("Los totales del documento están fuera de rango"));
  // A date the window supplied is kept. The server's clock is asked only without one, and once for
  // all attempts, so a retry keeps the same date.
  if (!e.Fecha.isValid()) {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + s.AhoraServidor() + QStringLiteral(" AS Ahora"),
                     {.avisarError = false}) ||
        rs.Eof())
      return avisar(QStringLiteral("No se pudo leer la fecha del servidor: ") + db_.TextoUltimoError());
    e.Fecha = rs.Valor(QStringLiteral("Ahora")).toDateTime();
  }
  // A deadlock or a lock waited for in vain undoes the whole transaction
  // on the server: the posting starts again from its copies, a few times.
  EncabezadoConteo copia;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion(
      [&] {
        // asentar changes totals, number and realised mark, so each attempt needs a fresh copy of
        // the prepared header. The reason of the previous attempt goes as well.
        copia = e;
        motivo_.clear();
        // The open lot is read inside the posting's transaction: a lot
        // closed meanwhile for an upload cannot take a document it no
        // longer carries.
        const qint32 lote =
            contexto_.LoteAbierto ? contexto_.LoteAbierto(db_, contexto_.Compania, contexto_.Sede) : 0;
        // The lot number has three cases: negative fails the posting, 0 means no lot, and a
        // positive one is stored with the document.
        if (lote < 0) {
          motivo_ = QStringLiteral("No se pudo abrir el lote de transporte del documento");
          return false;
        }
        // Lot 7 is bound as 7, while 0 becomes a NULL of integer type, so the column stays empty
        // instead of pointing at a lot 0.
        const QVariant vLote = lote > 0 ? QVariant(lote) : QVariant(QMetaType::fromType<qint32>());
        return asentar(chequeo, copia, renglones, vLote, escritor);
      },
      kIntentos);
  switch (fin) {
    case clsDB::FinTransaccion::Confirmada:
      // The only place where the caller's header changes; after any other outcome the window still
      // holds what it sent.
      encabezado = copia;
      return true;
    case clsDB::FinTransaccion::NoIniciada:
      return avisar(QStringLiteral("No se pudo iniciar la transacción: ") + db_.TextoUltimoError());
    case clsDB::FinTransaccion::NoConfirmada:
      return avisar(QStringLiteral("No se pudo confirmar el documento: ") + db_.TextoUltimoError());
    // The attempt already left its own reason in motivo_, which is shown below.
    case clsDB::FinTransaccion::Fallida:
      break;
  }
  return avisar(motivo_);
}

// Writes the document in a fixed order, with paso asked before each step. It must run inside a
// transaction, since a false result leaves earlier writes for the caller to undo. It shows nothing
// to the user.
bool PosteoConteo::asentar(bool chequeo, EncabezadoConteo& e, RenglonesConteo& renglones, const QVariant& vLote,
                           const EscritorRenglones& escritor) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString razon;
  auto fallar = [&](const QString& porQue) {
    motivo_ = porQue;
    return false;
  };
  auto detenido = [&] { return fallar(QStringLiteral("La operación fue detenida")); };
  ContextoAjusteSistema contexto = contexto_;
  // The lines are written in the name of whoever made the document. The change is made on a copy,
  // so contexto_ keeps its own user for the next posting.
  contexto.Usuario = e.RealizadoPor;

  // A stock check skips this block and keeps the totals worked out before the transaction. For an
  // adjustment it must come before the header, which stores the totals recalculated here.
  if (!chequeo) {
    if (!paso(Paso::Existencia)) return detenido();
    if (!renglones.EstablecerAjuste(db_, contexto, razon, e.Fecha)) return fallar(razon);
    // The header tells the change the ledger rows show: from what the stock
    // rows held when they were set, which another station may have moved
    // since the count.
    if (!renglones.TotalCantidadesPosteo(e.TotalCantidadFisica, e.TotalCantidadInventario, e.TotalCostoFisico,
                                         e.TotalCostoInventario))
      return fallar(QStringLiteral("Los totales del documento están fuera de rango"));
  }

  if (!paso(Paso::Encabezado)) return detenido();
  const QString p = QStringLiteral("?");
  // Each placeholder takes the next entry of valores, so both lists must grow in the same order.
  // RenglonesArchivados is written as a literal and has no value: the 11 columns here go with 10
  // values.
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas{{QStringLiteral("idCompania"), p},
                                                   {QStringLiteral("idSedeCompania"), p},
                                                   {QStringLiteral("Inv"), p},
                                                   {QStringLiteral("RenglonesArchivados"), s.sFalse()},
                                                   {QStringLiteral("RealizadoPor"), p},
                                                   {QStringLiteral("Fecha"), p},
                                                   {QStringLiteral("TotalCantidadFisica"), p},
                                                   {QStringLiteral("TotalCantidadInventario"), p},
                                                   {QStringLiteral("TotalCostoFisico"), p},
                                                   {QStringLiteral("TotalCostoInventario"), p},
                                                   {QStringLiteral("idLoteTransporte"), p}};
  QVariantList valores{s.ValorStrg(contexto_.Compania), s.ValorStrg(contexto_.Sede),
                       s.ValorStrg(contexto_.Inventario, false), s.ValorStrg(e.RealizadoPor), e.Fecha,
                       monto(e.TotalCantidadFisica), monto(e.TotalCantidadInventario), monto(e.TotalCostoFisico),
                       monto(e.TotalCostoInventario), vLote};
  // An empty reason leaves the column unwritten rather than an empty text.
  if (!e.Motivo.isEmpty()) {
    columnas.append({QStringLiteral("Motivo"), p});
    valores << e.Motivo;
  }
  // The two kinds differ in their last columns: a check stores its warehouse and preload option,
  // an adjustment its station.
  if (chequeo) {
    columnas.append({QStringLiteral("idDeposito"), p});
    columnas.append({QStringLiteral("Tipo"), p});
    valores << s.ValorStrg(e.idDeposito) << renglones.OpcionPrecargar;
  } else {
    columnas.append({QStringLiteral("Estacion"), p});
    valores << s.ValorStrg(estacion_);
  }
  const QString tabla = chequeo ? QStringLiteral("ChequeoInventario") : QStringLiteral("AjusteInventario");
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(s.SentenciaInsertar(tabla, columnas), &filas, valores, {.avisarError = false}) ||
      filas != 1)
    return fallar(QStringLiteral("No se pudo guardar el documento: ") + db_.TextoUltimoError());
  // Read straight after the header's insert, because a later insert on this connection, such as
  // that of a line, could change the answer.
  const qint64 id = db_.UltimoIdInsertado();
  // The number is kept in 32 bits, so one above 2147483647 is refused instead of being cut to a
  // different document's number.
  if (id < 1 || id > INT32_MAX) return fallar(QStringLiteral("El documento guardado no tiene número"));
  e.idDocumento = static_cast<qint32>(id);

  if (!paso(Paso::Renglones)) return detenido();
  // A given writer takes the place of AgregarRenglones. It runs inside the transaction and again
  // on each retry, so whatever it changes outside the database must bear repeating.
  if (escritor) {
    razon.clear();
    if (!escritor(e.idDocumento, e.Fecha, razon))
      return fallar(razon.isEmpty() ? QStringLiteral("No se pudieron guardar los renglones del documento") : razon);
  } else if (!renglones.AgregarRenglones(db_,
                                         chequeo ? RenglonesConteo::Clase::Chequeo : RenglonesConteo::Clase::Ajuste,
                                         e.idDocumento, e.Fecha, contexto, razon)) {
    return fallar(razon);
  }

  // The mark comes after the lines, so a document is never marked before its lines have been
  // written.
  if (!paso(Paso::Realizado)) return detenido();
  const QString marca = chequeo ? QStringLiteral("UPDATE ChequeoInventario SET ChequeoRealizado = ") + s.sTrue() +
                                      QStringLiteral(", RWVS = RWVS + 1 WHERE idChequeo = ?")
                                : QStringLiteral("UPDATE AjusteInventario SET AjusteRealizado = ") + s.sTrue() +
                                      QStringLiteral(", RWVS = RWVS + 1 WHERE idAjuste = ?");
  // Exactly one row must change; an update that matches none succeeds as a statement but still
  // fails the posting.
  if (!db_.EjecutarSQLParam(marca, &filas, {e.idDocumento}, {.avisarError = false}) || filas != 1)
    return fallar(QStringLiteral("No se pudo marcar el documento como realizado: ") + db_.TextoUltimoError());
  e.Realizado = true;

  // The event is part of the posting: it gets this connection, and if it cannot be registered the
  // document is undone with it. Its text uses the header's final totals.
  if (!paso(Paso::Evento)) return detenido();
  // The event's record number stays 0: the log tells counts apart by text.
  if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(
          chequeo ? kTipoEventoChequeo : kTipoEventoAjuste, chequeo ? QStringLiteral("CHQIV") : QStringLiteral("AJUIV"),
          DescripcionEvento(chequeo, e, renglones.Renglones()), 0, {}, 0, &db_))
    return fallar(QStringLiteral("No se pudo registrar el evento del documento"));

  // The last chance to stop: everything is written but not committed, so a refusal here still
  // undoes the whole document.
  if (!paso(Paso::Confirmacion)) return detenido();
  return true;
}
