/*
 * Changes the header row of a stored order through cambiarOrden, which turns a list of columns
 * into one stamped update and runs an optional body of further inserts in the same transaction.
 * The public actions first collect the user's answers, then call it, and on Hecho reload or
 * repaint the window. Inside a transaction, paso and fallo stop the work and leave the reason in
 * motivo_, which is shown once the transaction has ended. RegistrarEventoServicio with
 * SinVerificar is the exception that writes an event without touching the stamp. The lookups open
 * their recordsets with avisarError off and turn a failed read into an empty, zero or false
 * answer.
 */
#include "ordenes/basServicios.h"

#include <QMetaType>

#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/AvisoCorreoServicio.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/OrdenesServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "tablas/ReglasEstadosServicio.h"

namespace {

// Blank text, spaces included, becomes a null variant that still carries the string type. Other
// text is kept untrimmed, so " a " keeps its spaces.
QVariant textoONulo(const QString& t) {
  return t.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}
QVariant fechaNula() { return QVariant(QMetaType::fromType<QDateTime>()); }

// Carriage returns, line feeds and tabs become "." so the text stays on
// one line of the order sheet.
QString unaLinea(QString t) {
  // The characters are replaced one by one, so a "\r\n" pair leaves two dots: "A\r\nB" becomes
  // "A..B".
  for (QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')}) t.replace(c, QChar(u'.'));
  return t;
}

// " 12 " gives 12; an empty text, "12a" or a number beyond 32 bits gives a null integer.
QVariant historiaEntera(const QString& texto) {
  bool ok = false;
  const qint32 n = texto.trimmed().toInt(&ok);
  return ok ? QVariant(n) : QVariant(QMetaType::fromType<qint32>());
}

}  // namespace

basServicios::basServicios(clsDB& db, std::shared_ptr<EntornoServicios> entorno)
    : db_(db), entorno_(std::move(entorno)) {
  // A null entorno is replaced by a default one here, which is why the other methods use entorno_
  // without checking it. db_ is only a reference, so the database object must outlive this one.
  if (!entorno_) entorno_ = std::make_shared<EntornoServicios>();
}

QString basServicios::TituloReintentar() { return QStringLiteral("Favor Reintente la Operación"); }

QString basServicios::TextoReintentar() {
  return QStringLiteral(
      "Esta Orden de Servicios fue modificada desde fuera de esta ventana\r\n\r\nSe recargó la misma con los datos "
      "más recientes\r\n\r\nFavor intente de nuevo la operación que estaba realizando");
}

QString basServicios::producto() { return entorno_->NombreProducto(); }

void basServicios::avisar(const QString& texto, int estilo, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? producto() : titulo);
}

// Called before a statement or the commit. With no hook set it lets the step go on; when the hook
// refuses, the reason is noted and the false makes the enclosing transaction body give up.
bool basServicios::paso(Paso p) {
  if (fallar && !fallar(p)) return fallo(QStringLiteral("Falla simulada."));
  return true;
}

// Keeps only the first reason, so a later failure cannot hide the one that caused it. It returns
// false so that callers can write `return fallo(...)`, and motivo_ has to be cleared before a new
// operation starts.
bool basServicios::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

// The reload comes first because the message tells the user that it has already happened.
void basServicios::conflicto(IVentanaServicio& v) {
  v.ReAbrir(false);
  avisar(TextoReintentar(), vb::Information, TituloReintentar());
}

bool basServicios::VerificarSello(IVentanaServicio& v) {
  if (v.Agregar()) return true;
  const typeDatosServicio d = v.DatosServicio();
  clsRecordset rs;
  // The order of the tests matters: the stamp and the number are checked before the query, and Eof
  // before TSOK reads the row. A failed read or a deleted order is handled like a changed one.
  const bool ok = d.Sello.Capturado() && v.NumeroCC() > 0 &&
                  db_.AbrirRsParam(rs, QStringLiteral("SELECT idOrden, RWVS FROM OrdenServicios WHERE idOrden = ?"),
                                   {v.NumeroCC()}, {.avisarError = false}) &&
                  !rs.Eof() && d.Sello.TSOK(rs);
  if (!ok) conflicto(v);
  return ok;
}

// The one way a stored order changes: in a transaction whose first
// statement writes the columns, the user and the next stamp, only while the
// row holds the window's stamp. An order never read with a stamp is not
// vouched for and is refused like a changed one.
basServicios::Resultado basServicios::cambiarOrden(IVentanaServicio& v, const Columnas& columnas,
                                                   const std::function<bool()>& cuerpo) {
  motivo_.clear();
  const qint32 id = v.NumeroCC();
  if (v.Agregar() || id <= 0) return Resultado::Cancelado;
  // The window's data must hold a captured stamp and belong to the very order it shows. A stamp
  // that does not convert to a whole number clears ok as well, so these cases end as a conflict
  // before any SQL runs.
  const typeDatosServicio d = v.DatosServicio();
  bool ok = d.Sello.Capturado() && d.idOrden == id;
  const qint64 sello = ok ? d.Sello.Sello().toLongLong(&ok) : 0;
  if (!ok) {
    conflicto(v);
    return Resultado::Conflicto;
  }
  // Column names are joined into the SQL text, so they must be fixed names from the code; only the
  // values are bound. For the single column Descripcion the text becomes "SET Descripcion = ?,
  // ModificadoPor = ?, RWVS = RWVS + 1", and an empty list still gives a valid statement.
  QString sql = QStringLiteral("UPDATE OrdenServicios SET ");
  QVariantList valores;
  for (const auto& [columna, valor] : columnas) {
    sql += columna + QStringLiteral(" = ?, ");
    valores << valor;
  }
  sql += QStringLiteral("ModificadoPor = ?, RWVS = RWVS + 1 WHERE idOrden = ? AND RWVS = ?");
  // The values follow the placeholders: the columns, the user, then the order's number and the
  // window's stamp.
  valores << textoONulo(entorno_->UsuarioActual()) << id << sello;

  bool cambiada = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Both results are reset inside the body, so nothing left from before it can be read as its
    // outcome.
    motivo_.clear();
    cambiada = false;
    if (!paso(Paso::Sello)) return false;
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo actualizar la orden de servicio: ") + db_.UltimoError().text());
    // No row matched: the order is gone or its stamp has moved. A window that loaded stamp 7 finds
    // nothing once the row holds 8. cambiada tells this apart from a failed statement, which
    // leaves a reason in motivo_ instead.
    if (n != 1) {
      cambiada = true;
      return false;
    }
    // The body runs only after the stamp was won, and a false from it keeps the stamped update
    // from being confirmed too.
    return (!cuerpo || cuerpo()) && paso(Paso::Confirmar);
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Hecho;
  if (cambiada) {
    conflicto(v);
    return Resultado::Conflicto;
  }
  // No reason was noted, so no step of the body failed: the transaction could not be started or
  // could not be confirmed.
  if (motivo_.isEmpty())
    motivo_ = fin == clsDB::FinTransaccion::NoIniciada ? QStringLiteral("No se pudo iniciar la transacción.")
                                                       : QStringLiteral("No se pudo confirmar la transacción.");
  avisar(motivo_, vb::Exclamation);
  return Resultado::Fallo;
}

// The empty column list writes just the user and the next stamp. Unlike actualizarCampo, this does
// not reload the window on success.
bool basServicios::MarcarModificadoPor(IVentanaServicio& v) {
  if (v.Agregar()) return true;
  return cambiarOrden(v, {}) == Resultado::Hecho;
}

// The stamp is checked first, so a stale window is reloaded before its lines are looked at. An
// invoiced order does not stop the edit, since ComprobarFacturado is false.
std::optional<bool> basServicios::EditarInsumosServicio(clsRenglonServicio& renglones, qint32 Tipo,
                                                       IVentanaServicio& v, bool& HayQueRecalcular) {
  if (!VerificarSello(v)) return std::nullopt;
  if (!PuedeModificarServicio(v, false) || Tipo != typeLineaServicio::kInsumos) return std::nullopt;
  std::vector<qint32> servicios;
  // Lines are numbered from 1, which leaves 0 free to mean that none was chosen. For the lines
  // service, supply, service the list is {1, 3} and the user picks; a single service line is taken
  // without asking, and none at all ends in nullopt.
  for (qint32 i = 1; i <= renglones.Renglones(); ++i)
    if (renglones.TipoRenglon(i) == typeLineaServicio::kServicios) servicios.push_back(i);
  qint32 indice = 0;
  if (servicios.size() == 1)
    indice = servicios.front();
  else if (servicios.size() > 1 && !entorno_->SeleccionarRenglonServicio(servicios, indice))
    indice = 0;
  if (indice <= 0) return std::nullopt;
  return renglones.EditarInsumos(indice, HayQueRecalcular);
}

// The reload after a successful write brings the new stamp into the window; with the old one its
// next change would be refused as a conflict. Nothing more is said on failure, because
// cambiarOrden has already told the user about a conflict or an error.
bool basServicios::actualizarCampo(IVentanaServicio& v, const Columnas& columnas, const QString& confirmacion) {
  if (cambiarOrden(v, columnas) != Resultado::Hecho) return false;
  v.ReAbrir(false);
  avisar(confirmacion, vb::Information);
  return true;
}

bool basServicios::ActualizarDescripcionServicio(IVentanaServicio& v, const QString& texto) {
  return actualizarCampo(v, {{QStringLiteral("Descripcion"), textoONulo(unaLinea(texto))}},
                         QStringLiteral("Descripción actualizada con éxito"));
}

bool basServicios::ActualizarObservacionesServicio(IVentanaServicio& v, const QString& texto) {
  return actualizarCampo(v, {{QStringLiteral("Observaciones"), textoONulo(unaLinea(texto))}},
                         QStringLiteral("Observación actualizada con éxito"));
}

// Without a visit (ADomicilio 0) the date and the assigned person are cleared, whatever the caller
// passed. With a visit, an invalid date is stored as null and a blank person as well.
bool basServicios::ActualizarVisitaDomicilio(IVentanaServicio& v, qint32 ADomicilio, const QDateTime& fecha,
                                             const QString& idPersonal) {
  const bool visita = ADomicilio != 0;
  return actualizarCampo(
      v,
      {{QStringLiteral("ADomicilio"), ADomicilio},
       {QStringLiteral("FechaVisitaADomicilio"), visita && fecha.isValid() ? QVariant(fecha) : fechaNula()},
       {QStringLiteral("ServidorAsignadoVisitaDomicilio"),
        visita ? textoONulo(idPersonal) : QVariant(QMetaType::fromType<QString>())}},
      QStringLiteral("Datos de servicio a domicilio actualizados con éxito"));
}

bool basServicios::ActualizarPacienteServicio(IVentanaServicio& v, const QString& idPaciente) {
  return actualizarCampo(v, {{QStringLiteral("idPaciente"), textoONulo(idPaciente)}},
                         QStringLiteral("Datos actualizados con éxito"));
}

// The number is kept only while the order is under warranty; otherwise it is cleared together with
// the mark.
bool basServicios::ActualizarGarantiaServicio(IVentanaServicio& v, bool EsGarantia, const QString& numero) {
  return actualizarCampo(v,
                         {{QStringLiteral("EsGarantia"), EsGarantia ? 1 : 0},
                          {QStringLiteral("NumeroGarantia"),
                           EsGarantia ? textoONulo(numero) : QVariant(QMetaType::fromType<QString>())}},
                         QStringLiteral("Datos de garantía actualizados con éxito"));
}

// The history the order needs, asked now (never inside a transaction);
// cambia tells whether it differs from the order's.
bool basServicios::historiaPendiente(IVentanaServicio& v, QString& historia, QString& paciente, bool& cambia) {
  // HistoriaPacienteOK works on a copy; the caller gets the answers through the reference
  // parameters and decides whether to store them.
  DatosOrdenServicio copia = v.DatosServicio();
  const QString anterior = copia.Historia;
  OrdenesServicio ordenes(db_, *entorno_);
  // The order's patient stays once chosen: the patient's one open history
  // is then taken without asking.
  const bool ok = ordenes.HistoriaPacienteOK(copia, true, copia.idPaciente.trimmed().isEmpty());
  historia = copia.Historia;
  paciente = copia.idPaciente;
  // Only a different history counts as a change, and never when the check failed.
  cambia = ok && historia != anterior;
  return ok;
}

// An unchanged history returns true without writing, so the stamp stays as it was. A new one is
// stored with its patient in a single statement, which keeps the two paired.
bool basServicios::AsegurarHistoriaServicio(IVentanaServicio& v) {
  QString historia, paciente;
  bool cambia = false;
  if (!historiaPendiente(v, historia, paciente, cambia)) return false;
  if (!cambia) return true;
  if (cambiarOrden(v, {{QStringLiteral("Historia"), historiaEntera(historia)},
                       {QStringLiteral("idPaciente"), textoONulo(paciente)}}) != Resultado::Hecho)
    return false;
  v.ReAbrir(false);
  return true;
}

// The code is compared as a number, so " 0012 " finds the history with code 12. A failed read
// gives an empty text, the same as an unknown code.
QString basServicios::IdHistoriaServicio(const QString& codigo) {
  if (codigo.trimmed().isEmpty()) return QString();
  bool ok = false;
  const qint64 n = codigo.trimmed().toLongLong(&ok);
  if (!ok) return QString();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idHistoria FROM ServiciosHistorias WHERE CodigoHistoria = ?"), {n},
                        {.avisarError = false}) ||
      rs.Eof())
    return QString();
  return rs.Texto(QStringLiteral("idHistoria"));
}

// A missing order or a failed read gives the default Monto, so callers cannot tell these from an
// order without an estimate.
Monto basServicios::MontoEstimadoServicio(qint32 idOrden) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT MontoEstimado FROM OrdenServicios WHERE idOrden = ?"), {idOrden},
                        {.avisarError = false}) ||
      rs.Eof())
    return Monto();
  return rs.MontoCampo(QStringLiteral("MontoEstimado"));
}

bool basServicios::EstablecerMontoEstimado(IVentanaServicio& v, qint32 renglonesFacturables) {
  Monto monto;
  // The stored estimate is offered as the starting value. With one or more billable lines this
  // block is skipped, monto keeps its default, and the write below clears the estimate.
  if (renglonesFacturables < 1) {
    monto = MontoEstimadoServicio(v.NumeroCC());
    if (!entorno_->PedirMonto(QStringLiteral("Establezca si desea un monto estimado del servicio, el cual aparecerá "
                                             "en la hoja a imprimir"),
                              monto))
      return false;
  }
  // Only an amount above the default Monto is stored; anything else becomes null.
  const QVariant valor = monto > Monto() ? QVariant::fromValue(monto) : QVariant(QMetaType::fromType<QString>());
  if (cambiarOrden(v, {{QStringLiteral("MontoEstimado"), valor}}) != Resultado::Hecho) return false;
  v.ReAbrir(false);
  return true;
}

QString basServicios::TituloEstadoServicio(clsDB& db, qint32 idEstado, QString& explicacion, bool& notificarCliente,
                                           bool& notificarDirector) {
  // The outputs are reset before the query, so an unknown state or a failed read leaves no
  // explanation and no one to notify. The empty title returned then is what CambiarEstadoServicio
  // tests before sending mail.
  explicacion.clear();
  notificarCliente = notificarDirector = false;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Titulo, Explicacion, RequiereNotificarCliente, RequiereNotificarDirector "
                                      "FROM OrdenServiciosStatus WHERE idEstado = ?"),
                       {idEstado}, {.avisarError = false}) ||
      rs.Eof())
    return QString();
  explicacion = rs.Texto(QStringLiteral("Explicacion"));
  notificarCliente = rs.Entero(QStringLiteral("RequiereNotificarCliente")) == 1;
  notificarDirector = rs.Entero(QStringLiteral("RequiereNotificarDirector")) == 1;
  return rs.Texto(QStringLiteral("Titulo"));
}

// An unknown order and a failed read answer false, just like an open order.
bool basServicios::ServicioCerrado(qint32 idOrden) {
  clsRecordset rs;
  return db_.AbrirRsParam(rs, QStringLiteral("SELECT idOrden FROM OrdenServicios WHERE idOrden = ? AND Cerrado = 1"),
                          {idOrden}, {.avisarError = false}) &&
         !rs.Eof();
}

// Closed is read from the database at this moment, while invoiced is what the window reports.
// Closed is tested first, so an order that is both gives one message only.
bool basServicios::PuedeModificarServicio(IVentanaServicio& v, bool ComprobarFacturado) {
  if (v.Agregar()) return true;
  if (ServicioCerrado(v.NumeroCC())) {
    avisar(QStringLiteral("Este servicio se encuentra cerrado"), vb::Exclamation);
    return false;
  }
  if (ComprobarFacturado && v.ServicioFacturado()) {
    avisar(QStringLiteral("Este servicio se encuentra facturado"), vb::Exclamation);
    return false;
  }
  return true;
}

// 0 stands for no sale, and is also the answer for an unsaved order, a missing row or a failed
// read.
qint32 basServicios::IdVentaServicio(IVentanaServicio& v) {
  clsRecordset rs;
  if (v.NumeroCC() <= 0 ||
      !db_.AbrirRsParam(rs, QStringLiteral("SELECT idVenta FROM OrdenServicios WHERE idOrden = ?"), {v.NumeroCC()},
                        {.avisarError = false}) ||
      rs.Eof())
    return 0;
  return rs.Entero(QStringLiteral("idVenta"));
}

// Opens no transaction of its own, so it must run inside the caller's: the event is then kept or
// undone with the change it describes. The date is the server's, and the user is written in
// capitals.
bool basServicios::insertarEvento(qint32 idOrden, qint32 tipo, const QString& texto) {
  if (!paso(Paso::Evento)) return false;
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO OrdenServiciosEventos (idOrden, Fecha, Tipo, Descripcion, "
                                           "RealizadoPor) VALUES (?, ?, ?, ?, ?)"),
                            nullptr,
                            {idOrden, entorno_->FechaHoraServidor(), tipo, texto,
                             textoONulo(entorno_->UsuarioActual().toUpper())},
                            {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo registrar el evento del servicio: ") + db_.UltimoError().text());
  return true;
}

QString basServicios::TextoSinEstados() {
  return QStringLiteral("Todavía no hay estados de servicio registrados, así que no hay un estado que darle a este "
                        "servicio. Los estados se registran en Servicios > Configurar > \"Estados de Servicio\".") +
         QStringLiteral("\r\n\r\n¿Desea registrarlos ahora?");
}

// One row is enough to answer, so the query is limited to one. A failed read counts as having no
// states.
bool basServicios::HayEstadosServicio() {
  clsRecordset rs;
  return db_.AbrirRs(rs,
                     db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idEstado FROM OrdenServiciosStatus")),
                     {.soloAvance = true, .avisarError = false}) &&
         !rs.Eof();
}

// The questions and the title lookup come first, then one transaction writes the state, its
// history row and the event, and only after that are the window refreshed and the mail sent. A
// refusal or a cancelled question returns Cancelado with the order untouched.
basServicios::Resultado basServicios::CambiarEstadoServicio(IVentanaServicio& v) {
  if (v.Agregar() || v.NumeroCC() <= 0) return Resultado::Cancelado;
  if (!PuedeModificarServicio(v, false)) return Resultado::Cancelado;
  // A shop that has named no state yet is told where they are kept, and
  // may keep them now; an empty pick list would say nothing.
  if (!HayEstadosServicio()) {
    if (ServicioMensajes::MsgBox(TextoSinEstados(), vb::YesNo | vb::Question, producto()) != vb::Yes)
      return Resultado::Cancelado;
    ArgumentosAbrirFicha a;
    a.Ficha = ReglasEstadosServicio::kFicha;
    a.PermitirAgregar = a.PermitirEdicion = a.PermitirEliminar = true;
    a.TransparenciaFondo = true;
    v.AbrirFicha(a);
    // The table is looked at again because the user may close the card without adding a state.
    if (!HayEstadosServicio()) return Resultado::Cancelado;
  }
  qint32 estado = 0;
  if (!entorno_->PedirElementoLista(QStringLiteral("SELECT idEstado, Titulo FROM OrdenServiciosStatus ORDER BY idEstado"),
                                    QStringLiteral("Establecer estado"),
                                    QStringLiteral("Favor establezca el nuevo estado para este servicio"), estado))
    return Resultado::Cancelado;
  QString explicacion;
  bool cliente = false, director = false;
  // Read ahead of the transaction, since the event's text inside it needs the title and the mail
  // afterwards needs the explanation.
  const QString titulo = TituloEstadoServicio(db_, estado, explicacion, cliente, director);
  const qint32 id = v.NumeroCC();
  // The body captures by reference, which holds because cambiarOrden runs it before returning. If
  // the history row or the event fails, the order keeps its former state.
  const Resultado r = cambiarOrden(v, {{QStringLiteral("ServicioAbiertoEstadoActual"), estado}}, [&] {
    if (!paso(Paso::Historial)) return false;
    if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO OrdenServiciosStatusHistorial (idOrden, idEstado, "
                                             "RealizadoPor, Fecha) VALUES (?, ?, ?, ?)"),
                              nullptr, {id, estado, textoONulo(entorno_->UsuarioActual()), entorno_->FechaHoraServidor()},
                              {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo registrar el historial del estado: ") + db_.UltimoError().text());
    return insertarEvento(id, 0, QStringLiteral("Estado cambiado a: ") + titulo);
  });
  if (r != Resultado::Hecho) return r;
  // Taken before ReAbrir reloads the window, so the mail goes by the customer and patient it held
  // when the state was changed.
  const QString paciente = v.DatosServicio().idPaciente;
  const QString idCliente = v.DatosServicio().idCliente;
  v.ReAbrir(false);
  v.PintarLVEventos();
  // Reached only after the commit, so no mail announces a state that was not stored. It also needs
  // a found title and a state marked for notifying the customer.
  if (!titulo.isEmpty() && cliente)
    entorno_->EnviarCorreo(
        AvisoCorreoServicio::Armar(id, idCliente, paciente, entorno_->ActorServicio(), titulo, explicacion));
  return r;
}

basServicios::Resultado basServicios::RegistrarEventoServicio(IVentanaServicio& v, QString& descripcion, qint32 Tipo,
                                                              bool SinVerificar) {
  if (v.Agregar() || v.NumeroCC() <= 0) return Resultado::Cancelado;
  // Remembers who supplied the text, because descripcion is filled in further down.
  const bool tecleado = descripcion.isEmpty();
  if (tecleado) {
    // Only what the user types is a note of theirs, and needs the right;
    // what the system records of its own actions is always kept.
    if (!v.P().RegistrarEventos) {
      avisar(QStringLiteral("No tiene permiso para registrar eventos"), vb::Exclamation);
      return Resultado::Cancelado;
    }
    QString texto;
    if (!entorno_->PedirDescripcion(QStringLiteral("Detalles del Evento"), texto)) return Resultado::Cancelado;
    // A typed note is cut to its first 250 characters: one of 300 loses the last 50. A caller's
    // text is not cut here. The reference is already filled when the confirmation is asked, so it
    // holds the note even if the user then cancels.
    descripcion = texto.left(250);
    if (descripcion.isEmpty()) return Resultado::Cancelado;
    if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea agregar este evento?"), vb::OKCancel | vb::Question,
                                 v.Caption()) != vb::OK)
      return Resultado::Cancelado;
  }
  const qint32 id = v.NumeroCC();
  const QString texto = descripcion;
  Resultado r;
  // This branch neither checks nor moves the stamp: the event is stored even if another station
  // changed the order, and the window's stamp is not made stale by it.
  if (SinVerificar) {
    motivo_.clear();
    const clsDB::FinTransaccion fin =
        db_.EjecutarTransaccion([&] { return insertarEvento(id, Tipo, texto) && paso(Paso::Confirmar); });
    r = fin == clsDB::FinTransaccion::Confirmada ? Resultado::Hecho : Resultado::Fallo;
    // motivo_ is empty when no step failed but the transaction itself did not go through, hence
    // the general text.
    if (r == Resultado::Fallo) avisar(motivo_.isEmpty() ? QStringLiteral("Error") : motivo_, vb::Critical);
  } else {
    // With no columns to write, this still moves the stamp, so the event is refused with a
    // conflict when the order changed meanwhile.
    r = cambiarOrden(v, {}, [&] { return insertarEvento(id, Tipo, texto); });
  }
  if (r == Resultado::Hecho) v.PintarLVEventos();
  return r;
}

// Dashes and dots are dropped, so "0400-000.00.00" becomes the 11 digits 04000000000. Spaces
// inside the text are not dropped, so "0400 0000000" has 12 characters and gives an empty result,
// as does a field holding two numbers.
QString basServicios::TelefonoMovil(const QString& telefonos) {
  QString t = telefonos.trimmed();
  t.remove(u'-');
  t.remove(u'.');
  if (t.size() != 11) return QString();
  // isDigit also accepts the digits of other scripts, so the code limit keeps the result to plain
  // 0 to 9.
  for (QChar c : t)
    if (!c.isDigit() || c.unicode() > 0x7f) return QString();
  return t;
}

// The notice of an order just opened, about its first service line, to
// the mobile number of the customer the order is stored for.
bool basServicios::generarAvisoSMS(qint32 idOrden) {
  // Needs the caller's transaction: a false from here is meant to stop it, with the reason left in
  // motivo_.
  if (!paso(Paso::Aviso)) return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT D.idOrdenServicioDetalle, O.Referencia, C.Telefonos FROM "
                                       "OrdenServiciosDetalle D INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden "
                                       "INNER JOIN Clientes C ON C.idCliente = O.idCliente WHERE D.idOrden = ? AND "
                                       "D.Tipo = 0 AND O.Referencia IS NOT NULL ORDER BY D.idOrdenServicioDetalle"),
                        {idOrden}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo preparar el aviso al cliente: ") + db_.UltimoError().text());
  // No service line, no reference or no customer row means there is nothing to announce. That is a
  // success, like the unusable phone number below, so it does not stop the caller's work.
  if (rs.Eof()) return true;
  const QString telefono = TelefonoMovil(rs.Texto(QStringLiteral("Telefonos")));
  if (telefono.isEmpty()) return true;
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ServiciosAvisosSMS (idServicio, idServicioDetalle, "
                                           "Aux01String, NumeroTelefono) VALUES (?, ?, ?, ?)"),
                            nullptr,
                            {idOrden, rs.Entero(QStringLiteral("idOrdenServicioDetalle")),
                             rs.Texto(QStringLiteral("Referencia")), telefono},
                            {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo guardar el aviso al cliente: ") + db_.UltimoError().text());
  return true;
}

// Marks all the notices of the order, including those already marked, and records the count in an
// event. With no notices the event is still written, ending in 0. Like insertarEvento, it relies
// on the caller's transaction.
bool basServicios::marcarAvisosSMSListos(qint32 idOrden) {
  if (!paso(Paso::Aviso)) return false;
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ServiciosAvisosSMS SET Listo = 1 WHERE idServicio = ?"), &n,
                            {idOrden}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudieron completar los avisos al cliente: ") + db_.UltimoError().text());
  return insertarEvento(idOrden, 0, QStringLiteral("Mensajes SMS enviados Listo: ") + QString::number(n));
}

// The choosing is left to entorno_, which is handed the database for its lists; nothing is stored
// here.
bool basServicios::SeleccionarServidorRol(QString& nuevoServidor, QString& nuevoRol, const QString& servidorActual) {
  return entorno_->SeleccionarServidorRol(db_, nuevoServidor, nuevoRol, servidorActual);
}
