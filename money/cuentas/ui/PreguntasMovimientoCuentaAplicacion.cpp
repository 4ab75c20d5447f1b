/*
 * Asks the questions of the movement changes and reports through the program's dialogs and hands
 * the answers back by reference. The yes-or-no questions return false when there is no usable
 * answer, so callers must check that before using the value.
 */
#include "cuentas/ui/PreguntasMovimientoCuentaAplicacion.h"

#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "clsDB.h"
#include "dialogos/ui/frmPedirFecha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "ui/DialogoOpciones.h"

bool PreguntasMovimientoCuentaAplicacion::ElegirDeLista(clsDB& db, const QString& sql, const QString& prompt,
                                                        QString& clave) {
  // An accepted list with an empty key counts as no choice.
  return Core::PedirElementoLista(sql, clave, prompt, {}, false, {}, &db) && !clave.isEmpty();
}

bool PreguntasMovimientoCuentaAplicacion::PedirFecha(QDateTime& fecha, const QString& prompt) {
  frmPedirFecha f(dueno_);
  f.SetPrompt(prompt);
  // An invalid starting date opens the dialog on today.
  f.EstablecerFecha(fecha.date().isValid() ? fecha.date() : QDate::currentDate());
  f.exec();
  if (f.SeCancelo()) return false;
  // The answer is stored at midnight, dropping any earlier time of day; on cancel fecha keeps its
  // value.
  fecha = QDateTime(f.Fecha(), QTime(0, 0));
  return true;
}

qint32 PreguntasMovimientoCuentaAplicacion::ElegirOpcion(const QString& titulo, const QStringList& opciones,
                                                         qint32 predeterminada) {
  const auto o = [&opciones](int i) { return i < opciones.size() ? opciones.at(i) : QString(); };
  // The box takes four texts, so the count is capped to match: six options show the first four,
  // and two leave the last two texts empty.
  return DialogoOpciones::PromptOpciones(false, static_cast<qint32>(qMin<qsizetype>(opciones.size(), 4)),
                                         predeterminada, titulo, o(0), o(1), o(2), o(3));
}

bool PreguntasMovimientoCuentaAplicacion::PedirElemento(clsDB& db, const QString& campoClave, const QString& sql,
                                                        const QString& titulo, const QString& prompt,
                                                        QString& clave) {
  clave.clear();
  bool exito = false;
  // The query runs first to tell an empty result from a failed one: the notice appears only if it
  // succeeded without rows, and both return false with clave empty.
  if (!db.HayRegistrosSQL(sql, &exito)) {
    if (exito)
      ServicioMensajes::MsgBox(QStringLiteral("No se encontraron elementos registrados en la Base de Datos"),
                               vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  ServiciosBusquedaFichas::PeticionElemento p;
  p.campoClave = campoClave;
  p.sqlLlenar = sql;
  p.titulo = titulo;
  p.prompt = prompt;
  p.permitirBuscar = false;
  return Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, clave);
}
