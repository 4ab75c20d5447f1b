/*
 * Works through the fiscal print queue one entry at a time: Trabajar repeats ProcesarSiguiente,
 * which picks the oldest free entry, claims it, prints it and then removes or releases it. The
 * claim lives in the EnUso and ReclamadoPor columns, so servers can share the table and a
 * restarted one finds what it had taken. A failed print pauses the queue, and leaving the pause
 * runs Sanear, which settles leftover claims against the printer's last number before new entries
 * are taken. The pause, its reason and the claims are the state these methods share.
 */
#include "cola/ServidorColaFiscal.h"

#include <optional>

#include <QSqlQuery>
#include <utility>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"
#include "cola/IImpresionVentaCola.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const QString kRevise = QStringLiteral(
    "\r\n\r\nRevise si la impresora tiene el papel bien puesto y/o los cables bien conectados.\r\n\r\n"
    "Si es necesario proceda a resetear la impresora y/o emita un reporte Z.\r\n\r\n"
    "Por último haga clic en el botón Reanudar.");
const QString kPausa = QStringLiteral("La cola de impresión se pondrá en pausa:");
// A tick never runs away: entries another server keeps taking first are
// left to the next tick after this many steps.
constexpr int kPasosPorTic = 1000;

QVariant bit(bool v) { return v ? 1 : 0; }
}  // namespace

// The selection is built once and reused by each step. Its inner query does not look at EnUso, so
// if sale 50 has both entries queued, the annulment is held back while the invoice is waiting and
// also while it is being printed.
ServidorColaFiscal::ServidorColaFiscal(clsDB& db, std::shared_ptr<IImpresionVentaCola> impresora,
                                       const QString& idEstacion)
    : db_(db), impresora_(std::move(impresora)), idEstacion_(idEstacion.trimmed()) {
  // The annulment of a sale waits while its invoice is still queued.
  sqlSiguiente_ = clsSQLSyntaxEngine(db_.SintaxisSQL())
                      .LimitarRegistrosSQL(1, QStringLiteral(
                                                  "SELECT c.idVenta, c.EsAnulacion FROM ColaImpresionFiscal c WHERE "
                                                  "c.EnUso = 0 AND NOT (c.EsAnulacion = 1 AND EXISTS (SELECT f.idVenta "
                                                  "FROM ColaImpresionFiscal f WHERE f.idVenta = c.idVenta AND "
                                                  "f.EsAnulacion = 0)) ORDER BY c.Fecha, c.idVenta"));
  // A default that can be replaced from outside; Autorizado treats an empty function as a refusal.
  VerificarPermiso = [](qint32 permiso) {
    return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), true, true);
  };
}

// The flag and the reason are set before the message is shown, so whatever runs while it is on
// screen already finds the queue paused.
void ServidorColaFiscal::Pausar(const QString& motivo) {
  pausa_ = true;
  motivoPausa_ = motivo;
  if (AlCambiarPausa) AlCambiarPausa();
  ServicioMensajes::MsgBox(motivo, vb::OKOnly | vb::Information);
}

void ServidorColaFiscal::EstablecerPausa(bool pausa) {
  if (!pausa) {
    // What this station left taken is settled before anything new is
    // taken; Sanear pauses again by itself when it cannot.
    pausa_ = false;
    motivoPausa_.clear();
    // Pausar has by now set the flag and the reason and notified the listener; going on would undo
    // the pause.
    if (!Sanear()) return;
  }
  // The operator's own pause has no reason to show.
  if (pausa) motivoPausa_.clear();
  pausa_ = pausa;
  if (AlCambiarPausa) AlCambiarPausa();
}

// The row count is not asked for, so an entry that is already gone counts as removed.
bool ServidorColaFiscal::Quitar(qint32 idVenta, bool esAnulacion) {
  return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ColaImpresionFiscal WHERE idVenta = ? AND EsAnulacion = ?"),
                              nullptr, {idVenta, bit(esAnulacion)}, {.avisarError = false});
}

// The ReclamadoPor condition limits the release to a claim held by this station; another server's
// entry stays as it is.
bool ServidorColaFiscal::Soltar(qint32 idVenta, bool esAnulacion) {
  return db_.EjecutarSQLParam(
      QStringLiteral("UPDATE ColaImpresionFiscal SET EnUso = 0, ReclamadoPor = NULL WHERE idVenta = ? AND "
                     "EsAnulacion = ? AND ReclamadoPor = ?"),
      nullptr, {idVenta, bit(esAnulacion), idEstacion_}, {.avisarError = false});
}

// False covers both a failed query and a printer with no counter row for that kind; numero is then
// -1.
bool ServidorColaFiscal::CorrelativoRegistrado(const QString& serial, qint32 tipo, qint32& numero) {
  numero = -1;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Numero FROM CorrelativosIF WHERE SerialIF = ? AND Tipo = ?"),
                        {serial, tipo}, {.soloAvance = true, .avisarError = false}))
    return false;
  if (rs.Eof()) return false;
  numero = rs.Entero(QStringLiteral("Numero"));
  return true;
}

// Compares the printer's last number with the registered one. With 120 registered, a printer at
// 121 means the document came out, so it is registered and the entry removed; at 120 nothing came
// out and the entry is released; at 119 or 125 the numbers prove nothing, so the queue pauses and
// the entry stays taken.
bool ServidorColaFiscal::SanearEntrada(qint32 idVenta, bool esAnulacion, qint32 tipo) {
  // The two kinds have separate counters, so the kind is settled before either number is read.
  if (esAnulacion || tipo != kTipoFactura) tipo = kTipoNotaCredito;
  const QString serial = impresora_->NumeroSerialImpresora().trimmed();
  const std::optional<qint32> ultimo = impresora_->UltimoNumeroImpreso(tipo);
  qint32 registrado = -1;
  const bool hayContador = !serial.isEmpty() && CorrelativoRegistrado(serial, tipo, registrado);
  const QString venta = QStringLiteral("la venta %1 quedó emitiéndose en esta estación").arg(idVenta);
  // Without both numbers there is no telling whether the document came out, and releasing the
  // entry could print it twice.
  if (!ultimo || !hayContador) {
    Pausar(kPausa + QStringLiteral("\r\n\r\n") + venta +
           QStringLiteral(" y la impresora no dice cuál fue su último documento.") + kRevise);
    return false;
  }
  // Registration comes before removal: if it fails, the entry is still in the queue, and still
  // taken, for the next resume.
  if (*ultimo == registrado + 1) {
    // The document came out and its registration was lost with the program.
    if (!impresora_->RegistrarImpreso(idVenta, esAnulacion, tipo, *ultimo, serial) || !Quitar(idVenta, esAnulacion)) {
      Pausar(kPausa + QStringLiteral("\r\n\r\n") + venta +
             QStringLiteral(", salió impresa y no se pudo registrar.") + kRevise);
      return false;
    }
    return true;
  }
  if (*ultimo == registrado) {
    // Nothing came out: the entry waits to be printed again.
    if (!Soltar(idVenta, esAnulacion)) {
      Pausar(kPausa + QStringLiteral("\r\n\r\n") + venta + QStringLiteral(" y no se pudo devolver a la cola.") +
             kRevise);
      return false;
    }
    return true;
  }
  Pausar(kPausa + QStringLiteral("\r\n\r\n") + venta +
         QStringLiteral(" y el último número de la impresora (%1) no sigue al registrado (%2).")
             .arg(*ultimo)
             .arg(registrado) +
         kRevise);
  return false;
}

bool ServidorColaFiscal::Sanear() {
  // Asked whatever is taken: a server that starts or resumes learns its
  // printer before it settles or prints anything.
  impresora_->ConocerImpresora();
  // Reads just the entries claimed under this station's id; those that other servers are printing
  // are not touched.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idVenta, EsAnulacion, Tipo FROM ColaImpresionFiscal WHERE EnUso = 1 AND "
                                       "ReclamadoPor = ? ORDER BY Fecha, idVenta"),
                        {idEstacion_}, {.avisarError = false})) {
    Pausar(kPausa + QStringLiteral("\r\n\r\nno se pudo leer la cola: ") + db_.UltimoError().text());
    return false;
  }
  struct Tomada {
    qint32 idVenta;
    bool esAnulacion;
    qint32 tipo;
  };
  // Settling an entry deletes or updates rows of this same table, so the rows are copied and the
  // recordset closed first.
  std::vector<Tomada> tomadas;
  for (; !rs.Eof(); rs.MoveNext())
    tomadas.push_back({rs.Entero(QStringLiteral("idVenta")), rs.Logico(QStringLiteral("EsAnulacion")),
                       rs.Entero(QStringLiteral("Tipo"))});
  rs.Close();
  // Stops at the first entry that cannot be settled. The queue is paused by then, and the
  // remaining ones keep their claim until the next resume.
  for (const Tomada& t : tomadas)
    if (!SanearEntrada(t.idVenta, t.esAnulacion, t.tipo)) return false;
  return true;
}

// The return value says whether the checks could be made; yaProcesada has meaning when it is true.
bool ServidorColaFiscal::VentaYaProcesada(qint32 idVenta, bool esAnulacion, bool& yaProcesada) {
  yaProcesada = false;
  bool exito = false;
  // A sale that was never completed has nothing to print.
  const bool sinRealizar = db_.HayRegistrosSQL(
      QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = %1 AND VentaRealizada = 0").arg(idVenta), &exito);
  if (!exito) return false;
  if (sinRealizar) {
    yaProcesada = true;
    return true;
  }
  // For an annulment just the credit note (6) counts, since the invoice it annuls may well exist.
  // For a sale either kind counts, because a returned sale is filed as a credit note.
  const QString tipos = esAnulacion ? QStringLiteral("(6)") : QStringLiteral("(0, 6)");
  yaProcesada = db_.HayRegistrosSQL(
      QStringLiteral("SELECT idVenta FROM Documentos WHERE idVenta = %1 AND Tipo IN ").arg(idVenta) + tipos, &exito);
  return exito;
}

// Carries one entry from selection to its end. The order matters: the claim precedes the print so
// that two servers cannot print the same entry, and the removal follows it so that a crash in
// between leaves a claimed row for Sanear to settle.
ServidorColaFiscal::Paso ServidorColaFiscal::ProcesarSiguiente() {
  if (pausa_) return Paso::Pausada;
  // Run every few seconds all day long. SQLite answers fastest from a
  // statement kept prepared; MariaDB from the plain text, which its driver
  // sends in one exchange.
  bool hay = false;
  qint32 idVenta = 0;
  bool esAnulacion = false;
  if (db_.SintaxisSQL() == esSQL_MySQL) {
    clsRecordset rs;
    // A failed read is reported like an empty queue: the tick ends without a pause and the next
    // one tries again.
    if (!db_.AbrirRs(rs, sqlSiguiente_, {.soloAvance = true, .avisarError = false}) || rs.Eof()) return Paso::Vacia;
    idVenta = rs.Entero(QStringLiteral("idVenta"));
    esAnulacion = rs.Logico(QStringLiteral("EsAnulacion"));
  } else {
    if (!db_.SentenciaReutilizableSilenciosa(sqlSiguiente_).Recorrer({}, [&](const QSqlQuery& q) {
          // Keeps the first row and ignores further ones.
          if (hay) return;
          hay = true;
          idVenta = q.value(0).toInt();
          esAnulacion = clsRecordset::LogicoDe(q.value(1));
        }) ||
        !hay)
      return Paso::Vacia;
  }

  bool ya = false;
  // If the checks fail, the entry is left free and untouched for a later tick.
  if (!VentaYaProcesada(idVenta, esAnulacion, ya)) return Paso::Vacia;
  if (ya) {
    // EnUso = 0 is repeated here because another server may have claimed the entry since it was
    // selected.
    db_.EjecutarSQLParam(
        QStringLiteral("DELETE FROM ColaImpresionFiscal WHERE idVenta = ? AND EsAnulacion = ? AND EnUso = 0"), nullptr,
        {idVenta, bit(esAnulacion)}, {.avisarError = false});
    return Paso::Descartada;
  }

  qint32 filas = 0;
  // Selecting reserves nothing; this conditional update does. When two servers go for the same
  // entry, one changes 1 row and the other 0.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ColaImpresionFiscal SET EnUso = 1, ReclamadoPor = ? WHERE "
                                           "idVenta = ? AND EsAnulacion = ? AND EnUso = 0"),
                            &filas, {idEstacion_, idVenta, bit(esAnulacion)}, {.avisarError = false})) {
    Pausar(kPausa + QStringLiteral("\r\n\r\nno se pudo tomar la venta %1: ").arg(idVenta) +
           db_.UltimoError().text());
    return Paso::Pausada;
  }
  // Another server was first. Omitida lets Trabajar go on to the next entry instead of ending the
  // tick.
  if (filas != 1) return Paso::Omitida;

  if (Log) {
    Log(QString());
    Log((esAnulacion ? QStringLiteral("Anulación de la venta %1") : QStringLiteral("Venta %1")).arg(idVenta));
  }
  const IImpresionVentaCola::Resultado r = impresora_->Imprimir(idVenta, esAnulacion);
  if (Log)
    Log(r.Impreso     ? QStringLiteral("...OK (%1 %2)").arg(r.Serial).arg(r.Numero)
        : r.Descartar ? QStringLiteral("...no se imprimirá")
                      : QStringLiteral("...ERROR"));
  if (r.ImpresoSinRegistrar && !r.Impreso) {
    // Kept taken: giving it back would print it again.
    Pausar(kPausa + QStringLiteral("\r\n\r\nla venta %1 salió impresa y no se pudo registrar; al reanudar se "
                                   "registrará sin imprimirla de nuevo.")
                        .arg(idVenta));
    return Paso::Pausada;
  }
  // Printed and discarded entries both leave the queue; they differ in the step reported, and so
  // in whether Trabajar counts them.
  if (r.Impreso || r.Descartar) {
    if (!Quitar(idVenta, esAnulacion)) {
      // Left taken: resuming settles it by the printer's memory.
      Pausar(kPausa + QStringLiteral("\r\n\r\nno se pudo quitar de la cola la venta %1: ").arg(idVenta) +
             db_.UltimoError().text());
      return Paso::Pausada;
    }
    return r.Impreso ? Paso::Impresa : Paso::Descartada;
  }
  // Released before the pause message, so the entry is free again while the operator attends to
  // the printer. If the release fails, the claim remains and is settled on resuming.
  Soltar(idVenta, esAnulacion);
  Pausar(kPausa + kRevise);
  return Paso::Pausada;
}

// Returns the number of documents printed, not the steps taken: three entries of which one already
// had its document give 2.
int ServidorColaFiscal::Trabajar() {
  int impresas = 0;
  for (int i = 0; i < kPasosPorTic && !pausa_; ++i) {
    const Paso p = ProcesarSiguiente();
    if (p == Paso::Impresa) ++impresas;
    if (p == Paso::Vacia || p == Paso::Pausada) break;
  }
  return impresas;
}

bool ServidorColaFiscal::Autorizado(const QString& pregunta) {
  // The permission is asked for after a yes, and the preselected button is the second one, so a
  // stray Enter does not confirm.
  if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question | vb::DefaultButton2) != vb::Yes) return false;
  return VerificarPermiso && VerificarPermiso(kPermisoCola);
}

bool ServidorColaFiscal::Limpiar() {
  if (!Autorizado(QStringLiteral("¿Desea quitar de la cola todas las impresiones pendientes? Las que se están "
                                 "emitiendo se conservan.")))
    return false;
  qint32 filas = 0;
  // Entries in use are spared because their document may be coming out of the printer, and Sanear
  // needs the row to settle them.
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM ColaImpresionFiscal WHERE EnUso = 0"), &filas)) return false;
  Servicio<ServiciosSeguridad>()->RegistrarEvento(
      2, QStringLiteral("COLA"),
      QStringLiteral("Se quitaron %1 impresiones pendientes de la cola de impresión fiscal").arg(filas), 0,
      idEstacion_, 0, &db_);
  return true;
}

bool ServidorColaFiscal::Resetear() {
  // The pause is tested first, so no question appears while the queue is running. During a pause
  // ProcesarSiguiente returns at once and no print mixes with the reset; the Z report below
  // follows the same rule.
  if (!pausa_ || !Autorizado(QStringLiteral("¿Desea resetear la impresora fiscal?"))) return false;
  return impresora_->Resetear();
}

bool ServidorColaFiscal::ReporteZ() {
  if (!pausa_ || !Autorizado(QStringLiteral("¿Desea emitir el reporte Z de la impresora fiscal?"))) return false;
  return impresora_->ReporteZ();
}

// The list is emptied first, so a failed query returns false with no old rows left in it.
bool ServidorColaFiscal::Lista(std::vector<Fila>& filas, int maximo) {
  filas.clear();
  const clsSQLSyntaxEngine s(db_.SintaxisSQL());
  // The left joins keep an entry in the list even if its station, sale or client is not found.
  // When there are more than maximo, the oldest are the ones shown.
  const QString sql = s.LimitarRegistrosSQL(
      maximo,
      QStringLiteral("SELECT c.idVenta, c.EsAnulacion, c.Fecha, c.EnUso, e.Nombre AS Estacion, v.idUsuario AS "
                     "Vendedor, cl.Descripcion AS Cliente FROM ((ColaImpresionFiscal c LEFT JOIN EstacionesDeTrabajo "
                     "e ON c.idEstacion = e.idEstacion) LEFT JOIN Ventas v ON c.idVenta = v.idVenta) LEFT JOIN "
                     "Clientes cl ON v.idCliente = cl.idCliente ORDER BY c.Fecha, c.idVenta"));
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idVenta = rs.Entero(QStringLiteral("idVenta"));
    f.EsAnulacion = rs.Logico(QStringLiteral("EsAnulacion"));
    f.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
    f.Estacion = rs.Texto(QStringLiteral("Estacion"));
    f.Vendedor = rs.Texto(QStringLiteral("Vendedor"));
    f.Cliente = rs.Texto(QStringLiteral("Cliente"));
    // A waiting entry has an empty state; just the claimed ones carry a text.
    f.Estado = rs.Logico(QStringLiteral("EnUso")) ? QStringLiteral("Emitiendo") : QString();
    filas.push_back(std::move(f));
  }
  return true;
}
