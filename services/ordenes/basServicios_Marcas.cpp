/*
 * Marks or unmarks a stored order as open or closed. The method first settles whether the change
 * is possible and allowed, from the stored flags and the window's rights, then gathers in columnas
 * what the change writes. cambiarOrden receives those columns together with a lambda that adds the
 * event and the customer's notices. Anything that may ask the user or consult settings is done
 * before that call. The window is reloaded only after Hecho.
 */
#include <QMetaType>

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/basServicios.h"
#include "opciones/AvisosSMSServicios.h"

// The marks are judged by the row as it is stored, not by what a window
// shows: the early check has just found the row to be the one the window
// loaded, and the stamped write makes sure it still is.
basServicios::Resultado basServicios::MarcarServicio(qint32 Marca, bool Valor, IVentanaServicio& v) {
  // Only an order already saved under a number can be marked, and only with one of the two known
  // marks; the ternaries below take whatever is not kMarcaAbierto to be Cerrado.
  if (v.Agregar() || v.NumeroCC() <= 0 || (Marca != kMarcaAbierto && Marca != kMarcaCerrado))
    return Resultado::Cancelado;
  if (!VerificarSello(v)) return Resultado::Conflicto;
  const qint32 id = v.NumeroCC();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Abierto, Cerrado, PuedeReAbrir FROM OrdenServicios WHERE idOrden = ?"),
                        {id}, {.avisarError = false}) ||
      rs.Eof()) {
    // A row that cannot be read, or is gone, is handled like a stamp that no longer matches.
    conflicto(v);
    return Resultado::Conflicto;
  }
  const bool abierto = rs.Entero(QStringLiteral("Abierto")) == 1;
  const bool cerrado = rs.Entero(QStringLiteral("Cerrado")) == 1;
  const bool reabrir = rs.Entero(QStringLiteral("PuedeReAbrir")) == 1;

  const bool esAbierto = Marca == kMarcaAbierto;
  const QString marca = esAbierto ? QStringLiteral("Abierto") : QStringLiteral("Cerrado");
  const QString palabra = Valor ? QStringLiteral("marcado") : QStringLiteral("desmarcado");
  // Setting a mark to the value it already has is refused, so no second event is written and the
  // user and date of the earlier change stay.
  if ((esAbierto ? abierto : cerrado) == Valor) {
    ServicioMensajes::MsgBox(QStringLiteral("Ya se encuentra ") + palabra + QStringLiteral(" este servicio como ") + marca,
                             vb::Exclamation, v.Caption());
    return Resultado::Cancelado;
  }
  const typePermisosServicio& p = v.P();
  // Stays false unless a branch below grants it. The branches also keep the rule that a closed
  // order is an open one: with Abierto 1 and Cerrado 1, unmarking Abierto is refused until Cerrado
  // is 0, and with Abierto 0, Cerrado cannot be set.
  bool derecho = false;
  if (esAbierto && Valor) {
    derecho = p.MarcarAbiertos;
  } else if (esAbierto) {
    if (cerrado) {
      avisar(QStringLiteral("Debe desmarcar primero este servicio como cerrado"), vb::Exclamation);
      return Resultado::Cancelado;
    }
    derecho = p.DesmarcarAbiertos;
  } else if (Valor) {
    if (!abierto) {
      avisar(QStringLiteral("Debe marcar primero este servicio como abierto"), vb::Exclamation);
      return Resultado::Cancelado;
    }
    derecho = p.MarcarCerrados;
  } else if (reabrir) {
    derecho = p.DesmarcarCerrados;
  } else {
    avisar(QStringLiteral("No se puede desmarcar este servicio como Cerrado, porque no se tiene permiso o el mismo "
                          "presenta cuotas ya facturadas"),
           vb::Exclamation);
  }

  // The history an opened order needs is asked now, before the
  // transaction, and written with the mark.
  Columnas columnas;
  if (derecho && esAbierto && Valor) {
    QString historia, paciente;
    bool cambia = false;
    // A false answer here stops the operation through the same refusal as a missing right.
    derecho = historiaPendiente(v, historia, paciente, cambia);
    if (derecho && cambia) {
      bool ok = false;
      // Historia is written as a number: " 123 " becomes 123, while text such as "12A" or an empty
      // code is written as a typed null.
      const qint32 n = historia.trimmed().toInt(&ok);
      columnas.emplace_back(QStringLiteral("Historia"), ok ? QVariant(n) : QVariant(QMetaType::fromType<qint32>()));
      columnas.emplace_back(QStringLiteral("idPaciente"), paciente.isEmpty()
                                                              ? QVariant(QMetaType::fromType<QString>())
                                                              : QVariant(paciente));
    }
  }
  if (!derecho) {
    avisar(QStringLiteral("No dispone de permisos para realizar esta operación"), vb::Exclamation);
    return Resultado::Cancelado;
  }

  const QDateTime hoy(entorno_->FechaHoraServidor().date(), QTime(0, 0));
  const QString usuario = entorno_->UsuarioActual();
  columnas.emplace_back(marca, Valor ? 1 : 0);
  // The user and the date are written when unmarking too, so these columns tell who last changed
  // the mark, not only who set it.
  columnas.emplace_back(esAbierto ? QStringLiteral("AbiertoPor") : QStringLiteral("CerradoPor"),
                        usuario.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(usuario));
  columnas.emplace_back(esAbierto ? QStringLiteral("FechaAbierto") : QStringLiteral("FechaCerrado"), hoy);
  // Without manual scheduling the agenda flag follows the mark. Unlike the mark's own date, the
  // agenda date goes back to null when the mark is removed.
  if (!entorno_->ServicioAgendaManual()) {
    columnas.emplace_back(esAbierto ? QStringLiteral("Agenda") : QStringLiteral("AgendaFin"), Valor ? 1 : 0);
    columnas.emplace_back(esAbierto ? QStringLiteral("AgendaFecha") : QStringLiteral("AgendaFinFecha"),
                          Valor ? QVariant(hoy) : QVariant(QMetaType::fromType<QDateTime>()));
  }
  const QString resultado = QStringLiteral("Servicio ") + palabra + QStringLiteral(" como ") + marca;
  // Unmarking gives 10 + Marca and marking gives one more, so the two directions are told apart in
  // the event history.
  const qint32 tipo = 10 + Marca + (Valor ? 1 : 0);
  // The customer's notices only where a message service reads their
  // queue; asked before the transaction.
  const bool avisos = AvisosSMSServicios::Activos(db_);
  const Resultado r = cambiarOrden(v, columnas, [&] {
    // A false from any of these calls fails the lambda, so a notice that cannot be written holds
    // back the mark as well. Unmarking writes the event but touches no notices.
    if (!insertarEvento(id, tipo, resultado)) return false;
    if (!avisos) return true;
    if (esAbierto && Valor) return generarAvisoSMS(id);
    if (!esAbierto && Valor) return marcarAvisosSMSListos(id);
    return true;
  });
  if (r != Resultado::Hecho) return r;
  v.FocoCerrar();
  // Reloads the order so that the window takes in the new flags before the event list is painted.
  v.ReAbrir(false);
  v.PintarLVEventos();
  avisar(resultado, vb::Exclamation);
  return r;
}
