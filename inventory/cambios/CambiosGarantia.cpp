/*
 * Records warranty exchanges with suppliers and turns each into two inventory documents, one
 * taking the units out and one bringing units in. GuardarCambio stores the header and its lines in
 * one transaction with both document codes at -1. SincronizarCambio then posts the exit and the
 * entry through PostearDireccion, each in its own transaction, and the document number saved in
 * the header marks that direction as done. A code below 1 therefore means pending, and an
 * interrupted exchange can be synchronised again without posting a direction twice. The database,
 * user, clock, rights and hooks come from the environment e_.
 */
#include "cambios/CambiosGarantia.h"

#include <QMap>
#include <QSqlError>
#include <QVariant>

#include <utility>
#include <vector>

#include "DocumentoEntradaSalida.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "cambios/clsRenglonCambio.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"

// The posting service, the clock and the step hooks are not set here; ahora and PostearDireccion
// go to the registered services when theirs is unset.
CambiosGarantia::Entorno CambiosGarantia::Entorno::DeLaAplicacion() {
  Entorno e;
  e.db = Core::BaseDatosAplicacion();
  const QString inv = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().Inv;
  // An empty inventory in the company data leaves the environment's default in place, so queries
  // never filter by a blank one.
  if (!inv.isEmpty()) e.inventario = inv;
  e.usuario = UsuarioActual::nombre();
  // The service is looked up on each call, so the answer is the one in force when a direction is
  // posted, not when the environment was built.
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  return e;
}

// These are the names GuardarCambio passes to paso, in the order it reaches them. A step renamed
// or added there has to change here too, or a hook that goes by this list would miss it.
const QStringList& CambiosGarantia::PasosGuardado() {
  static const QStringList p{QStringLiteral("encabezado"), QStringLiteral("renglones"), QStringLiteral("commit")};
  return p;
}

// The same contract for PostearDireccion: claim, posting, number, commit. All four run inside its
// transaction, so stopping at any of them leaves the direction pending.
const QStringList& CambiosGarantia::PasosPosteo() {
  static const QStringList p{QStringLiteral("reclamo"), QStringLiteral("posteo"), QStringLiteral("numero"),
                             QStringLiteral("commit")};
  return p;
}

QString CambiosGarantia::TextoSinPermiso(bool salida) {
  return QStringLiteral("No tiene permiso para registrar la ") +
         (salida ? QStringLiteral("salida") : QStringLiteral("entrada")) +
         QStringLiteral(
             " de artículos del cambio por garantía; queda pendiente hasta que la registre un usuario "
             "autorizado.");
}

// Asks the antesDe hook whether a step may go on; without a hook every step passes. A refusal
// fills error, and the caller must then roll back, because the steps lie inside an open
// transaction.
bool CambiosGarantia::paso(const QString& nombre, QString& error) const {
  if (!e_.antesDe || e_.antesDe(nombre)) return true;
  error = QStringLiteral("El paso \"") + nombre + QStringLiteral("\" del cambio por garantía falló.");
  return false;
}

void CambiosGarantia::avanzar(const QString& texto) const {
  if (e_.progreso) e_.progreso(texto);
}

// The injected clock wins; otherwise the time comes from the security service, not from this
// station's own clock.
QDateTime CambiosGarantia::ahora() const {
  if (e_.ahora) return e_.ahora();
  return RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false);
}

// Builds an unsaved header dated now for the current user. TotalPiezas is left alone because
// GuardarCambio counts it from the lines.
EncabezadoCambio CambiosGarantia::LlenarEncabezado(qint32 idCambio, const QString& idProveedor) const {
  EncabezadoCambio c;
  c.idCambio = idCambio;
  c.Inv = e_.inventario;
  c.idProveedor = idProveedor.trimmed();
  c.Fecha = ahora();
  c.RealizadoPor = e_.usuario;
  // -1 marks both directions as pending; PostearDireccion treats any code above 0 as an existing
  // document.
  c.CodigoSalida = -1;
  c.CodigoEntrada = -1;
  return c;
}

// True only when the supplier exists and is not occasional. COALESCE turns a NULL flag into false,
// so suppliers never marked either way are accepted. A missing connection or a failed query also
// gives false, and the caller reports it like an unknown supplier.
bool CambiosGarantia::ProveedorValido(const QString& idProveedor) const {
  if (!e_.db || idProveedor.trimmed().isEmpty()) return false;
  clsRecordset rs;
  return e_.db->AbrirRsParam(rs,
                             QStringLiteral("SELECT idProveedor FROM Proveedores WHERE idProveedor = ? AND "
                                            "COALESCE(ProveedorOcasional, ") +
                                 e_.db->Sintaxis().sFalse() + QStringLiteral(") <> ") + e_.db->Sintaxis().sTrue(),
                             {idProveedor.trimmed()}, {.soloAvance = true, .avisarError = false}) &&
         !rs.Eof();
}

// Stores a new exchange and hands its number back in encabezado, which changes only after the
// commit, so a failed save leaves the caller's header untouched. Without lines it returns false
// with error empty, before the database is used. Nothing is posted to inventory here.
bool CambiosGarantia::GuardarCambio(EncabezadoCambio& encabezado, const clsRenglonCambio& renglones, QString& error) {
  error.clear();
  avanzar(QStringLiteral("Preparando Datos Cambio"));
  if (renglones.Renglones() < 1) return false;
  if (!e_.db) {
    error = QStringLiteral("No hay conexión con la base de datos.");
    return false;
  }
  clsDB& db = *e_.db;
  // Asked before the transaction: an occasional or unknown supplier never
  // takes part in an exchange.
  if (!ProveedorValido(encabezado.idProveedor)) {
    error = QStringLiteral("El proveedor ") + encabezado.idProveedor +
            QStringLiteral(" no existe o es un proveedor ocasional.");
    return false;
  }
  EncabezadoCambio c = encabezado;
  if (c.Inv.isEmpty()) c.Inv = e_.inventario;
  if (!c.Fecha.isValid()) c.Fecha = ahora();
  // Whatever codes the caller brings are dropped, so a new exchange starts with both directions
  // pending. The piece count likewise comes from the lines, not from the header received.
  c.CodigoSalida = -1;
  c.CodigoEntrada = -1;
  c.TotalPiezas = renglones.TotalPiezas();
  // The lines are stored through a copy on this connection; the caller's
  // collection is left as it is.
  clsRenglonCambio lineas = renglones;
  lineas.EstablecerDBSQL(&db);

  avanzar(QStringLiteral("Iniciando Transacción"));
  if (!db.vBeginTrans()) {
    error = db.UltimoError().text();
    return false;
  }
  // Ends each failure inside the transaction in one statement. error is filled before it runs, so
  // the text belongs to the statement that failed and not to the rollback.
  const auto cancelar = [&] {
    avanzar(QStringLiteral("Cancelando Transacción"));
    db.vRollBackTrans();
    return false;
  };
  avanzar(QStringLiteral("Guardando Encabezado"));
  if (!paso(QStringLiteral("encabezado"), error)) return cancelar();
  if (!db.EjecutarSQLParam(
          QStringLiteral("INSERT INTO CambiosPorGarantia (Inv, Fecha, idProveedor, RealizadoPor, "
                         "CodigoSalida, CodigoEntrada, TotalPiezas) VALUES (?, ?, ?, ?, ?, ?, ?)"),
          nullptr, {c.Inv, c.Fecha, c.idProveedor, c.RealizadoPor, c.CodigoSalida, c.CodigoEntrada, c.TotalPiezas},
          {.avisarError = false})) {
    error = QStringLiteral("No se pudo guardar el encabezado del cambio: ") + db.UltimoError().text();
    return cancelar();
  }
  // The generated key has to be read right after the header's INSERT, before the lines add rows on
  // the same connection. The lines are stored under it, so a value below 1 cancels the save.
  const qint32 id = static_cast<qint32>(db.UltimoIdInsertado());
  if (id < 1) {
    error = QStringLiteral("No se pudo leer el número del cambio guardado.");
    return cancelar();
  }
  avanzar(QStringLiteral("Guardando Renglones"));
  if (!paso(QStringLiteral("renglones"), error) || !lineas.AgregarRenglones(id, error)) return cancelar();
  avanzar(QStringLiteral("Finalizando Transacción"));
  if (!paso(QStringLiteral("commit"), error)) return cancelar();
  if (!db.vCommitTrans(false)) {
    error = db.UltimoError().text();
    if (error.trimmed().isEmpty()) error = QStringLiteral("No se pudo confirmar la transacción.");
    return false;
  }
  c.idCambio = id;
  encabezado = c;
  // Logged after the commit, so a save that was rolled back leaves no event. The result is not
  // examined: the exchange is already stored and the method reports success either way.
  RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(
      kTipoEvento, QStringLiteral("CSPG"), DescripcionEvento(c.TotalPiezas, c.idProveedor), id, {}, 0, &db);
  return true;
}

// Returns false alike for no connection, a failed query and an unknown number; c is written only
// once a row has been read.
bool CambiosGarantia::LeerEncabezado(qint32 idCambio, EncabezadoCambio& c, bool* existe) const {
  if (existe) *existe = false;
  if (!e_.db) return false;
  clsRecordset rs;
  if (!e_.db->AbrirRsParam(rs,
                           QStringLiteral("SELECT idCambio, Inv, Fecha, idProveedor, RealizadoPor, CodigoSalida, "
                                          "CodigoEntrada, TotalPiezas FROM CambiosPorGarantia WHERE idCambio = ?"),
                           {idCambio}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return false;
  if (existe) *existe = true;
  c.idCambio = rs.Entero(QStringLiteral("idCambio"));
  c.Inv = rs.Texto(QStringLiteral("Inv"));
  c.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
  c.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  c.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
  c.CodigoSalida = rs.Entero(QStringLiteral("CodigoSalida"));
  c.CodigoEntrada = rs.Entero(QStringLiteral("CodigoEntrada"));
  c.TotalPiezas = rs.Entero(QStringLiteral("TotalPiezas"));
  return true;
}

// Gives the text of the review list, newest exchange first, for this inventory only. The key
// appears twice, once under its own name and once as the visible code. The LEFT JOIN keeps
// exchanges whose supplier row no longer exists, with an empty description. It needs an open
// connection, since the engine supplies the quoting of aliases and text.
QString CambiosGarantia::ConsultaRevision() const {
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  return QStringLiteral("SELECT C.idCambio, C.idCambio AS ") + s.nC(QStringLiteral("Codigo")) +
         QStringLiteral(", C.Fecha, C.RealizadoPor AS ") + s.nC(QStringLiteral("Realizado")) +
         QStringLiteral(", P.Descripcion AS ") + s.nC(QStringLiteral("Proveedor")) +
         QStringLiteral(", C.CodigoSalida AS ") + s.nC(QStringLiteral("Salida")) +
         QStringLiteral(", C.CodigoEntrada AS ") + s.nC(QStringLiteral("Entrada")) +
         QStringLiteral(", C.TotalPiezas AS ") + s.nC(QStringLiteral("Piezas")) +
         QStringLiteral(
             " FROM CambiosPorGarantia C LEFT JOIN Proveedores P ON C.idProveedor = P.idProveedor WHERE "
             "C.Inv = ") +
         s.Strg(e_.inventario, false) + QStringLiteral(" ORDER BY C.idCambio DESC");
}

// Builds the inventory document for one direction from the stored lines. Each detail row holds
// both sides of a swap, and salida picks which serial and warehouse are read. Nothing is written,
// so it can run before the transaction. An exchange without lines is an error, so an empty
// document is never posted.
bool CambiosGarantia::DocumentoDireccion(const EncabezadoCambio& c, bool salida, DocumentoEntradaSalida& d,
                                         QString& error) const {
  clsRecordset rs;
  if (!e_.db->AbrirRsParam(rs,
                           QStringLiteral("SELECT CD.idItem, CD.SerialSalida, CD.DepositoSalida, CD.SerialEntrada, "
                                          "CD.DepositoEntrada, I.Descripcion FROM CambiosPorGarantia_Detalle CD LEFT "
                                          "JOIN Items I ON I.idItem = CD.idItem WHERE CD.idCambio = ? ORDER BY "
                                          "CD.idCPGD"),
                           {c.idCambio}, {.soloAvance = true, .avisarError = false})) {
    error = QStringLiteral("No se pudieron leer los renglones del cambio ") + QString::number(c.idCambio) +
            QStringLiteral(": ") + e_.db->UltimoError().text();
    return false;
  }
  d = DocumentoEntradaSalida{};
  d.EsEntrada = !salida;
  d.idProveedor = c.idProveedor;
  d.FechaDoc = ahora();
  d.Vence = d.FechaDoc.addDays(30);
  d.Documento = Referencia(c.idCambio);
  d.Inv = c.Inv;
  // Units of one item leaving or entering one warehouse are one line that
  // carries all their serials, in the order they were entered.
  QMap<std::pair<QString, QString>, qsizetype> lineas;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString item = rs.Texto(QStringLiteral("idItem"));
    const QString deposito = rs.Texto(salida ? QStringLiteral("DepositoSalida") : QStringLiteral("DepositoEntrada"));
    const QString serial = rs.Texto(salida ? QStringLiteral("SerialSalida") : QStringLiteral("SerialEntrada"));
    // Upper case makes codes differing only in case share a line. Rows (A1, DEF, S1), (a1, def,
    // S2) and (B2, DEF, S3) give two lines: A1 with serials S1 and S2 and quantity 2, and B2 with
    // S3 and quantity 1.
    const auto clave = std::make_pair(item.toUpper(), deposito.toUpper());
    auto it = lineas.find(clave);
    if (it == lineas.end()) {
      RenglonEntradaSalida r;
      r.idItem = item;
      r.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
      r.idLista = QStringLiteral("DEF");
      r.idDeposito = deposito;
      r.EsEntrada = !salida;
      r.RequiereSeriales = true;
      r.ItemCapaCodigo = QStringLiteral("DEF");
      r.ClaseI = -1;
      // The map keeps the line's position rather than a pointer, because appending to the list may
      // move its elements. The size is taken before the append, so it is the index the new line
      // will get.
      it = lineas.insert(clave, d.Renglones.size());
      d.Renglones << r;
    }
    RenglonEntradaSalida& r = d.Renglones[*it];
    r.Seriales << serial;
    // The quantity is recounted from the serials each time, so the two cannot drift apart.
    r.Cantidad = Monto(static_cast<qint64>(r.Seriales.size()));
  }
  if (d.Renglones.isEmpty()) {
    error = QStringLiteral("El cambio ") + QString::number(c.idCambio) + QStringLiteral(" no tiene renglones.");
    return false;
  }
  return true;
}

// Posts one direction of a stored exchange at most once. For a pending exit, CodigoSalida goes
// from -1 to 0 with the claim and then to the document's number, say 812; a later call reads 812
// and returns YaPosteada. The claim, the document and its number share one transaction, so any
// failure before the commit brings back -1.
CambiosGarantia::Resultado CambiosGarantia::PostearDireccion(qint32 idCambio, bool salida, QString& error) {
  error.clear();
  if (!e_.db) {
    error = QStringLiteral("No hay conexión con la base de datos.");
    return Resultado::Fallida;
  }
  clsDB& db = *e_.db;
  const QString columna = salida ? QStringLiteral("CodigoSalida") : QStringLiteral("CodigoEntrada");
  avanzar(QStringLiteral("Abriendo registro de Cambio por Garantia ") + QString::number(idCambio));
  EncabezadoCambio c;
  bool existe = false;
  if (!LeerEncabezado(idCambio, c, &existe)) {
    error = existe ? db.UltimoError().text()
                   : QStringLiteral("No se encontró el cambio por garantía ") + QString::number(idCambio) +
                         QStringLiteral(".");
    return Resultado::Fallida;
  }
  // Checked before the right, so a user without it can still synchronise an exchange that someone
  // else has posted.
  if ((salida ? c.CodigoSalida : c.CodigoEntrada) > 0) return Resultado::YaPosteada;
  // Everything that can refuse is asked before BEGIN.
  if (!e_.permiso || !e_.permiso(salida ? kPermisoSalida : kPermisoEntrada)) {
    error = TextoSinPermiso(salida);
    return Resultado::SinPermiso;
  }
  avanzar(QStringLiteral("Agregando Renglones"));
  DocumentoEntradaSalida documento;
  if (!DocumentoDireccion(c, salida, documento, error)) return Resultado::Fallida;
  std::shared_ptr<ServiciosEntradaSalidaInventario> posteo =
      e_.posteo ? e_.posteo : RegistroServicios::obtener<ServiciosEntradaSalidaInventario>();

  avanzar(QStringLiteral("Guardando encabezado y validando movimiento"));
  if (!db.vBeginTrans()) {
    error = db.UltimoError().text();
    if (error.trimmed().isEmpty()) error = QStringLiteral("No se pudo iniciar la transacción.");
    return Resultado::Fallida;
  }
  const auto deshacer = [&] {
    db.vRollBackTrans();
    return Resultado::Fallida;
  };
  // The claim: of two stations only one finds the direction pending; the
  // other waits for its commit and then finds the number.
  qint32 n = 0;
  // The 0 is visible as a claim only inside this transaction and doubles as the mark the final
  // UPDATE looks for. n receives the rows changed: 1 means this station holds the direction.
  if (!paso(QStringLiteral("reclamo"), error) ||
      !db.EjecutarSQLParam(QStringLiteral("UPDATE CambiosPorGarantia SET ") + columna +
                               QStringLiteral(" = 0 WHERE idCambio = ? AND ") + columna + QStringLiteral(" < 1"),
                           &n, {idCambio}, {.avisarError = false})) {
    if (error.isEmpty()) error = db.UltimoError().text();
    return deshacer();
  }
  if (n != 1) {
    // The rollback comes before the second read so that it sees what the other station committed.
    // A number above 0 there is a normal outcome, not a failure.
    db.vRollBackTrans();
    existe = false;
    if (LeerEncabezado(idCambio, c, &existe) && (salida ? c.CodigoSalida : c.CodigoEntrada) > 0)
      return Resultado::YaPosteada;
    error = QStringLiteral("No se encontró el cambio por garantía ") + QString::number(idCambio) + QStringLiteral(".");
    return Resultado::Fallida;
  }
  QString numero;
  QString motivo;
  if (!paso(QStringLiteral("posteo"), error)) return deshacer();
  // The posting works on the connection with the open transaction, so its document is kept or
  // undone along with the claim. Success also requires a document id above 0, because that id is
  // what marks the direction as posted.
  if (!posteo->ValidarEntradaSalidaInventario(documento, nullptr, db, numero, motivo) || documento.idDocumento < 1) {
    error = motivo.isEmpty() ? QStringLiteral("No se pudo registrar la ") +
                                   (salida ? QStringLiteral("salida") : QStringLiteral("entrada")) +
                                   QStringLiteral(" de artículos del cambio.")
                             : motivo;
    return deshacer();
  }
  // Only the row still carrying the claim's 0 takes the number. Any count other than one undoes
  // the document too, so no document stays in inventory without its exchange pointing to it.
  if (!paso(QStringLiteral("numero"), error) ||
      !db.EjecutarSQLParam(QStringLiteral("UPDATE CambiosPorGarantia SET ") + columna +
                               QStringLiteral(" = ? WHERE idCambio = ? AND ") + columna + QStringLiteral(" = 0"),
                           &n, {documento.idDocumento, idCambio}, {.avisarError = false}) ||
      n != 1) {
    if (error.isEmpty())
      error = QStringLiteral("No se pudo guardar el número del documento en el cambio ") + QString::number(idCambio) +
              QStringLiteral(": ") + db.UltimoError().text();
    return deshacer();
  }
  if (!paso(QStringLiteral("commit"), error)) return deshacer();
  if (!db.vCommitTrans(false)) {
    error = db.UltimoError().text();
    if (error.trimmed().isEmpty()) error = QStringLiteral("No se pudo confirmar la transacción.");
    return Resultado::Fallida;
  }
  return Resultado::Posteada;
}

// Posts the exit first and tries the entry only when the exit is posted, now or earlier. The two
// are separate transactions: if the entry fails, the exit stays, and the next call gets YaPosteada
// for it and goes straight on to the entry. A missing right for either direction also gives false,
// with the reason in error.
bool CambiosGarantia::SincronizarCambio(qint32 idCambio, QString& error) {
  avanzar(QStringLiteral("Procesando Salida"));
  const Resultado s = PostearDireccion(idCambio, true, error);
  if (s != Resultado::Posteada && s != Resultado::YaPosteada) return false;
  avanzar(QStringLiteral("Procesando Entrada"));
  const Resultado e = PostearDireccion(idCambio, false, error);
  return e == Resultado::Posteada || e == Resultado::YaPosteada;
}
