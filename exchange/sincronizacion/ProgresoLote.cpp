/*
 * Carries a process through an unattended run, keeping its log both in memory and in the trace
 * file. Ejecutar prepares and runs the process, then Terminar sends the summary built from the
 * counters. Log lines, closing texts and automatic answers all pass through AgregarLog to
 * escribir, so the text kept and the trace receive the same pieces in the same order.
 */
#include "sincronizacion/ProgresoLote.h"

#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "sincronizacion/ProcesoSincronizacion.h"
#include "sincronizacion/TrazaSincronizacion.h"
#include "texto/FuncionesTexto.h"
#include "texto/TablaCadenas.h"

namespace {
// The texts that close a line, as the window's log writes them.
constexpr int kCadenaOK = 36831;
constexpr int kCadenaError = 36832;
}  // namespace

ProgresoLote::ProgresoLote(QString titulo) : titulo_(std::move(titulo)) {}

void ProgresoLote::escribir(const QString& pieza) {
  texto_ += pieza;
  // Written as it comes: a run that is stopped still leaves its lines.
  if (!TrazaSincronizacion::Agregar(pieza, nuevo_)) trazaFallida_ = true;
  // Cleared even when the write failed, so only the run's first piece asks for a fresh trace.
  nuevo_ = false;
}

void ProgresoLote::AgregarLog(const QString& texto, bool nuevaLinea) {
  // A piece that continues a line is not counted, except the very first, which starts a line
  // whatever nuevaLinea says.
  if (nuevaLinea || texto_.isEmpty()) ++lineas_;
  escribir(FuncionesTexto::LineaCajaLog(texto_.isEmpty(), texto, nuevaLinea, QString(), QStringLiteral("\n")));
}

bool ProgresoLote::LogOK(bool ok) {
  if (!ok) ++errores_;
  AgregarLog(TablaCadenas::zelVuzazir().texto(ok ? kCadenaOK : kCadenaError), false);
  return ok;
}

int ProgresoLote::Preguntar(const QString& texto, int estilo, const QString& titulo) {
  const int r = ServicioMensajes::respuestaSegura(estilo);
  // The question and its answer stay in the trace.
  AgregarLog((titulo.isEmpty() ? QString() : titulo + QStringLiteral(": ")) + texto +
             QStringLiteral(" [respuesta automática: ") + QString::number(r) + u']');
  return r;
}

qint32 ProgresoLote::ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32, qint32 enLote) {
  // Options count from 1: with three options, enLote 2 returns 2 and logs opciones.at(1), while 0
  // or 4 returns 0 and logs "ninguna". The preselection is ignored.
  const qint32 r = enLote >= 1 && enLote <= opciones.size() ? enLote : 0;
  AgregarLog(titulo + QStringLiteral(" [opción automática: ") + (r > 0 ? opciones.at(r - 1) : QStringLiteral("ninguna")) +
             u']');
  return r;
}

QString ProgresoLote::Resumen(bool exito) const {
  QString s = titulo_ + (exito ? QStringLiteral(": terminado") : QStringLiteral(": terminado con errores"));
  s += QStringLiteral(" (") + QString::number(lineas_) + QStringLiteral(" líneas, ") + QString::number(errores_) +
       QStringLiteral(" con error).");
  s += trazaFallida_ ? QStringLiteral(" No se pudo escribir el archivo de traza ")
                     : QStringLiteral(" Detalles en ");
  return s + TrazaSincronizacion::Ruta();
}

bool ProgresoLote::Terminar(bool exito) {
  return EventosZel::Eventos_RegistrarMensaje(Seguridad::NombreProducto(), exito ? LogInfo : LogError, Resumen(exito));
}

bool ProgresoLote::Ejecutar(clsDB& local, const QString& titulo,
                           const std::function<bool(ProcesoSincronizacion&)>& preparar) {
  ProgresoLote progreso(titulo);
  ProcesoSincronizacion proceso(local);
  proceso.ModoExpreso(true);
  // A refused preparation ends here without running the process: one line is logged and closed as
  // an error, so the summary reads "(1 líneas, 1 con error)".
  if (preparar && !preparar(proceso)) {
    progreso.AgregarLog(QStringLiteral("No se pudo conectar con la base de datos destino."));
    progreso.LogOK(false);
    progreso.Terminar(false);
    return false;
  }
  const bool ok = proceso.Ejecutar(progreso);
  // Whether the system log took the summary does not alter the outcome; the caller gets the
  // process's result.
  progreso.Terminar(ok);
  return ok;
}
