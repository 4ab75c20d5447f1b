/*
 * Produces the daily sales file and, if so configured, mails it. Exp_Micros_01 is the path through
 * it all: read the settings, fix the report date, add up the day in TotalVentasDia, build the
 * record, write it and send it, stopping at the first step that fails. The static pieces only
 * format or write and keep no state. The helpers set a plain reason, and Exp_Micros_01 appends it
 * to the caller's text after a line break.
 */
#include "ferrow/ExportacionFerrow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <thread>

#include "CadenasImpExp.h"
#include "EnvioSMTP.h"
#include "clsDB.h"
#include "clsImpExp.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "texto/Win1252.h"

namespace {
// Two is a minimum width: 7 gives "07", while 123 would stay "123".
QString dosCifras(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString textoErrorDB(const clsDB& db) {
  const QString t = db.UltimoError().text().trimmed();
  return t.isEmpty() ? QStringLiteral("la base de datos no respondió") : t;
}
}  // namespace

ExportacionFerrow::ExportacionFerrow(clsImpExp& impexp, clsDB& db, const QString& compania, const QString& sede)
    : impexp_(impexp), db_(db), compania_(compania), sede_(sede) {}

bool ExportacionFerrow::TotalVentasDia(const QDate& dia, Monto& total, bool ConImpuestos, QString& error) {
  total = Monto();
  if (!dia.isValid()) {
    error = QStringLiteral("La fecha del reporte no es válida.");
    return false;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Row by row, so the amounts are added in fixed point on every engine.
  const QString sql = QStringLiteral(
                          "SELECT Ventas.GranTotal, Ventas.Impuestos FROM Ventas WHERE "
                          "Ventas.VentaRealizada = ") +
                      s.sTrue() + QStringLiteral(" AND Ventas.Anulado <> ") + s.sTrue() +
                      QStringLiteral(" AND Ventas.idCompania = ") + s.Strg(compania_, false) +
                      QStringLiteral(" AND Ventas.idSedeCompania = ") + s.Strg(sede_, false) +
                      QStringLiteral(" AND Ventas.FechaValidacion >= ") + s.Fecha(dia.startOfDay()) +
                      QStringLiteral(" AND Ventas.FechaValidacion < ") + s.Fecha(dia.addDays(1).startOfDay());
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) {
    error = QStringLiteral("No se pudo leer el total de ventas del día %1: %2")
                .arg(dia.toString(QStringLiteral("dd/MM/yyyy")), textoErrorDB(db_));
    return false;
  }
  // The sum is kept apart and copied to `total` only after the last row, so a failure midway
  // leaves the zero set at the start and not a partial amount.
  Monto suma;
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto granTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
    // A grand total of 116.00 with taxes of 16.00 adds 100.00 when taxes are excluded. An empty
    // optional marks a result out of range, from the subtraction or the sum, and ends the run
    // instead of letting the amount wrap.
    const std::optional<Monto> fila =
        ConImpuestos ? std::optional<Monto>(granTotal) : granTotal.restar(rs.MontoCampo(QStringLiteral("Impuestos")));
    const std::optional<Monto> nueva = fila ? suma.sumar(*fila) : std::nullopt;
    if (!nueva) {
      error = QStringLiteral("El total de ventas del día excede el rango de los montos.");
      return false;
    }
    suma = *nueva;
  }
  total = suma;
  return true;
}

// 1234.50 gives "1235" and -2.50 gives "-3". The C locale keeps the user's regional settings out
// of the file.
QString ExportacionFerrow::FormatoTotal(const Monto& total) {
  return FormatoValores::formatear(total, QStringLiteral("0"), QLocale::c(),
                                   FormatoValores::Redondeo::MitadLejosDeCero);
}

// Store T01, total 1234.50, hour 19 and minute 0 without quotes begin "T01,1235,19:00," and end
// with the date as dd/MM/yyyy. With `comillas` only the time and the date are quoted, and a
// closing comma is added as well. The record has no line break at its end.
QString ExportacionFerrow::Registro(const QString& tienda, const Monto& total, int horas, int minutos,
                                    const QDate& fecha, bool comillas) {
  const QString q = comillas ? QStringLiteral("\"") : QString();
  QString r = tienda + u',' + FormatoTotal(total) + u',' + q + dosCifras(horas) + u':' + dosCifras(minutos) + q + u',' +
              q + dosCifras(fecha.day()) + u'/' + dosCifras(fecha.month()) + u'/' + QString::number(fecha.year()) + q;
  if (comillas) r += u',';
  return r;
}

// For day 5 of month 3 of 2007 the name is "070305.txt". A forced name gets neither date nor
// extension, so successive runs into the same folder replace the same file.
QString ExportacionFerrow::NombreArchivo(const QDate& fecha, const QString& forzado) {
  if (!forzado.isEmpty()) return forzado;
  return dosCifras(fecha.year() % 100) + dosCifras(fecha.month()) + dosCifras(fecha.day()) + QStringLiteral(".txt");
}

// QSaveFile replaces the target only in commit(), so an early return leaves the old file alone.
// The error text is taken before cancelWriting() so that it describes the failed write.
bool ExportacionFerrow::EscribirArchivo(const QString& ruta, const QByteArray& bytes, QString& detalle) {
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) {
    detalle = f.errorString();
    return false;
  }
  if (f.write(bytes) != bytes.size()) {
    detalle = f.errorString();
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) {
    detalle = f.errorString();
    return false;
  }
  return true;
}

// A query that fails, a result without rows and a value that is no valid date all end in the same
// error. `hoy` can be relied on only when the answer is true.
bool ExportacionFerrow::FechaServidor(QDate& hoy, QString& error) {
  clsRecordset rs;
  const QString sql = QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor() + QStringLiteral(" AS FechaHora");
  if (db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false}) && !rs.Eof()) {
    hoy = rs.FechaHora(QStringLiteral("FechaHora")).date();
    if (hoy.isValid()) return true;
  }
  error = QStringLiteral("No se pudo leer la fecha del servidor de base de datos: ") + textoErrorDB(db_);
  return false;
}

void ExportacionFerrow::Exp_Micros_01(bool Interactivo, QString& error, bool& exito) {
  exito = false;
  const QString tienda = impexp_.Texto(clsImpExp::eCodigoTienda);
  const int horas = impexp_.Numero(clsImpExp::eHoraFinalVentaHoras);
  const int minutos = impexp_.Numero(clsImpExp::eHoraFinalVentaMinutos);
  QString carpeta = impexp_.Texto(clsImpExp::eCarpetaDestino);
  const bool enviar = impexp_.Numero(clsImpExp::eEnviarEmail) != 0;
  const QString para = impexp_.Texto(clsImpExp::eDireccionEmail).trimmed();
  const QString forzado = impexp_.Texto(clsImpExp::eNombreArchivo);
  // The one setting here asked for with `releer` set; the others are taken as the store holds
  // them.
  const bool comillas = impexp_.Numero(clsImpExp::eMostrarComillas, true) != 0;

  QDate fecha;
  if (Interactivo) {
    // Stored numbers that form no date, such as day 31 in month 2, make an invalid QDate, which
    // TotalVentasDia then refuses.
    fecha = QDate(impexp_.Numero(clsImpExp::eFechaReporteAnno), impexp_.Numero(clsImpExp::eFechaReporteMes),
                  impexp_.Numero(clsImpExp::eFechaReporteDia));
  } else {
    // Yesterday as the database server counts days: every station agrees.
    QDate hoy;
    QString detalle;
    if (!FechaServidor(hoy, detalle)) {
      error += u'\n' + detalle;
      return;
    }
    fecha = hoy.addDays(-1);
  }

  Monto total;
  QString detalle;
  if (!TotalVentasDia(fecha, total, false, detalle)) {
    error += u'\n' + detalle;
    return;
  }

  const QByteArray bytes = Win1252::aBytes(Registro(tienda, total, horas, minutos, fecha, comillas));
  if (carpeta.trimmed().isEmpty()) carpeta = impexp_.CarpetaDestinoPredeterminada();
  if (!carpeta.endsWith(u'/')) carpeta += u'/';
  // The utility's own folder below the data folder is made on first use; a
  // folder the user chose must already be there.
  if (QDir::cleanPath(carpeta) == QDir::cleanPath(impexp_.CarpetaDestinoPredeterminada())) QDir().mkpath(carpeta);
  const QString ruta = carpeta + NombreArchivo(fecha, forzado);
  if (!EscribirArchivo(ruta, bytes, detalle)) {
    error += u'\n' + CadenasImpExp::texto(10002) + u'\n' + ruta;
    return;
  }
  // The file is already in place at this point. If the mail fails, the run is reported as failed
  // but the file stays.
  if (enviar) {
    QString errorCorreo;
    if (!EnviarArchivoEmail(ruta, para, QFileInfo(ruta).fileName(), errorCorreo)) {
      error += u'\n' + errorCorreo;
      return;
    }
  }
  exito = true;
}

// The checks run from the cheapest on, and each leaves its reason in `error` before anything is
// sent. The security setting is used as a yes or no: any value other than 0 turns it on.
bool ExportacionFerrow::EnviarArchivoEmail(const QString& ruta, const QString& para, const QString& nombre,
                                           QString& error) {
  if (ruta.isEmpty()) {
    error = QStringLiteral("No hay archivo que enviar.");
    return false;
  }
  if (para.isEmpty()) {
    error = QStringLiteral("No se indicó la dirección e-mail a la que enviar el archivo %1.").arg(nombre);
    return false;
  }
  if (!EnvioSMTP::Disponible(error)) return false;
  EnvioSMTP::Cuenta cuenta;
  cuenta.servidor = impexp_.Texto(clsImpExp::eSMTPServidor).trimmed();
  cuenta.puerto = impexp_.Numero(clsImpExp::eSMTPPuerto);
  cuenta.usarSSL = impexp_.Numero(clsImpExp::eSMTPSeguridad) != 0;
  cuenta.usuario = impexp_.Texto(clsImpExp::eSMTPUsuario).trimmed();
  cuenta.contrasena = impexp_.Texto(clsImpExp::eSMTPContrasena);
  if (cuenta.servidor.isEmpty()) {
    error = QStringLiteral("No se ha configurado el servidor de correo para enviar el archivo de ventas.");
    return false;
  }
  EnvioSMTP::Mensaje m;
  m.de = impexp_.Texto(clsImpExp::eSMTPRemitente).trimmed();
  // Without a sender of its own, the message goes out under the account's user name.
  if (m.de.isEmpty()) m.de = cuenta.usuario;
  m.para = para;
  m.asunto = CadenasImpExp::texto(1001) + QStringLiteral(" ") + nombre;
  m.texto = CadenasImpExp::texto(1001) + QStringLiteral(": ") + nombre;
  m.html = m.texto.toHtmlEscaped();
  m.adjuntos = QStringList{ruta};
  // The message is composed before any thread starts, so a composing error returns directly and
  // the thread has only the sending to do.
  const std::optional<QByteArray> mime = EnvioSMTP::Componer(m, error);
  if (!mime) return false;

  bool ok = false;
  auto enviarAhora = [&] { ok = EnvioSMTP::Enviar(cuenta, m, *mime, error); };
  // On the window's thread the events keep running while the mail goes.
  QCoreApplication* app = QCoreApplication::instance();
  // The local event loop is for the application's own thread. Without an application, or on
  // another thread, the call simply blocks until the mail is done.
  if (app && QThread::currentThread() == app->thread()) {
    QEventLoop bucle;
    std::thread hilo([&] {
      enviarAhora();
      // Queued so that quit() runs inside the loop's own thread. If the mail ends before exec()
      // starts, the call waits in the queue and still stops the loop; a direct quit() at that
      // moment would be lost.
      QMetaObject::invokeMethod(
          &bucle, [&bucle] { bucle.quit(); }, Qt::QueuedConnection);
    });
    // Repaints and timers go on, but clicks and keys are held back, so the user cannot start a
    // second export while this one waits.
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // The thread writes `ok` and `error` through references to this call's variables. Joining
    // makes sure it has finished with them, and with `bucle`, before they are read or go out of
    // scope.
    hilo.join();
  } else {
    enviarAhora();
  }
  return ok;
}
