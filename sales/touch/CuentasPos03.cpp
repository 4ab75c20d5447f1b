/*
 * Changes restaurant accounts stored in Ventas under an optimistic lock: the caller passes the
 * stamp it loaded, and a write goes through only if RWVS still has that value. The writing methods
 * hand their steps to Ejecutar as a lambda, which runs them in one transaction and commits for
 * Hecho alone; any other result rolls back what was done so far, the stamp's increase included.
 * Inside, the usual order is to claim the row with TomarFila, check for money with TienePagos
 * where the account would disappear or be annulled, write, and log with Evento. Refusal texts
 * travel through motivo_, which the steps may fill and Ejecutar completes with a default.
 * PuedeAnularse, Sello and OrdenDeClientePaciente only read and run outside Ejecutar.
 */
#include "touch/CuentasPos03.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "almacen/ComandasGuardadoRenglones.h"
#include "borrado/EliminacionVenta.h"
#include "clsDB.h"
#include "clsRecordset.h"

QString CuentasPos03::TextoNoCalifica() { return QStringLiteral("Esta cuenta no califica para ser anulada"); }
QString CuentasPos03::TextoConAbonos() {
  return QStringLiteral("Esta cuenta no puede anularse porque tiene abonos registrados. Cóbrela: lo abonado se toma "
                        "como parte del pago.");
}

// This read claims nothing, so the stamp may move right after it; that is why the writes compare
// it again inside their own UPDATE.
qint64 CuentasPos03::Sello(qint32 idVenta) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = ?"), {idVenta},
                        {.avisarError = false}) ||
      rs.Eof())
    return -1;
  return rs.Largo(QStringLiteral("RWVS"));
}

// Two answers come back: the return value tells whether the statement ran, and tomada whether the
// row still qualified. Callers test them in that order, because a failed statement is an Error
// while an unclaimed row means the account changed or closed. It has to run inside Ejecutar, or
// the claim would not last until the other writes.
bool CuentasPos03::TomarFila(qint32 idVenta, qint64 sello, bool& tomada) {
  tomada = false;
  if (!paso(Paso::Fila)) return false;
  // The row is written first: from here on it is this station's until the
  // commit, and a station paying or changing the account waits on it and
  // then finds the stamp moved.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 n = 0;
  // The conditions sit in the UPDATE itself, so no other station can slip in between a check and
  // the write.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ? AND RWVS = ? AND "
                                           "VentaRealizada = ") +
                                s.sFalse() + QStringLiteral(" AND Anulado = ") + s.sFalse(),
                            &n, {idVenta, sello}, {.avisarError = false}))
    return false;
  // With a loaded stamp of 7 the first station matches one row and leaves 8; a second one still
  // holding 7 matches none, gets n = 0 and tomada stays false.
  tomada = n == 1;
  return true;
}

// Callers must test for a negative result before a positive one: -1 is a failed read, and taking
// it for "no money" would let an account with payments be annulled or removed.
int CuentasPos03::TienePagos(qint32 idVenta) {
  if (!paso(Paso::Dinero)) return -1;
  // Money may be recorded in either table, so both are asked before answering 0. One row is enough
  // to decide, hence the limit of 1, and a hit in the first table skips the second.
  for (const char* sql : {"SELECT idVenta FROM MovimientoCaja WHERE idVenta = ?",
                          "SELECT idVenta FROM MovimientoCuenta WHERE idVenta = ?"}) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, db_.Sintaxis().LimitarRegistrosSQL(1, QString::fromLatin1(sql)), {idVenta},
                          {.avisarError = false}))
      return -1;
    if (!rs.Eof()) return 1;
  }
  return 0;
}

// In the calls here codigo carries the account's id, and cadena is filled only by the customer
// change, with the new customer.
bool CuentasPos03::Evento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32 codigo,
                          const QString& cadena) {
  if (!paso(Paso::Evento)) return false;
  // Passing db_ keeps the log row on the connection that holds the open transaction, so it is
  // committed or undone together with the change it describes.
  return Servicio<ServiciosSeguridad>()->RegistrarEvento(tipo, nombre, descripcion, codigo, cadena, 0, &db_);
}

// Shared frame of the writing methods: it clears the old reason, runs the steps in a transaction
// and settles the final result and its text. The steps report failure by returning a Resultado;
// they don't commit or roll back themselves.
CuentasPos03::Resultado CuentasPos03::Ejecutar(const std::function<Resultado()>& cuerpo) {
  motivo_.clear();
  // Starts as Error so that a transaction that never gets to run the steps is not reported as
  // done.
  Resultado r = Resultado::Error;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    r = cuerpo();
    // Only Hecho asks for the commit. SinCambio also ends in a rollback, which is what takes back
    // the stamp's increase when nothing else was written.
    return r == Resultado::Hecho;
  });
  // The steps may all have succeeded and the commit still fail; without this the caller would be
  // told of a change that was not stored.
  if (r == Resultado::Hecho && fin != clsDB::FinTransaccion::Confirmada) r = Resultado::Error;
  // A reason set by the steps wins over the default. An annulment refused for money keeps
  // TextoConAbonos, for example, while RetirarSiVacia and ReemplazarPorServicio set none and get
  // the text of EliminacionVenta.
  switch (r) {
    case Resultado::Hecho:
    case Resultado::SinCambio:
      motivo_.clear();
      break;
    case Resultado::NoCalifica:
      if (motivo_.isEmpty()) motivo_ = TextoNoCalifica();
      break;
    case Resultado::TienePagos:
      if (motivo_.isEmpty()) motivo_ = EliminacionVenta::TextoConDinero();
      break;
    case Resultado::MesaOcupada:
      if (motivo_.isEmpty()) motivo_ = QStringLiteral("La mesa elegida está ocupada por otra cuenta");
      break;
    case Resultado::Error:
      if (motivo_.isEmpty()) motivo_ = QStringLiteral("No se pudo guardar el cambio de la cuenta");
      break;
  }
  return r;
}

CuentasPos03::Resultado CuentasPos03::Anular(const Anulacion& a) {
  // Goes through Ejecutar although there is nothing to write, so that motivo_ receives the
  // standard refusal text.
  if (a.idVenta <= 0) return Ejecutar([] { return Resultado::NoCalifica; });
  // One line, as the reasons' list shows them.
  QString comentario = a.Comentario;
  // Each character is replaced one for one, so a Windows line break becomes two dots:
  // "frío\r\ntarde" is stored as "frío..tarde". The cut to kLargoComentario comes after and counts
  // those dots.
  for (QChar& c : comentario)
    if (c == u'\r' || c == u'\n' || c == u'\t') c = u'.';
  comentario = comentario.left(kLargoComentario);
  return Ejecutar([&]() -> Resultado {
    bool tomada = false;
    // The claim comes before the money check: once the row is held, a station that must change the
    // same row to take a payment waits for this transaction.
    if (!TomarFila(a.idVenta, a.Sello, tomada)) return Resultado::Error;
    if (!tomada) return Resultado::NoCalifica;
    // Money taken on the account is the cash box's record: the account it
    // names stays open to be paid.
    const int pagos = TienePagos(a.idVenta);
    if (pagos < 0) return Resultado::Error;
    if (pagos > 0) {
      motivo_ = TextoConAbonos();
      return Resultado::TienePagos;
    }
    if (!paso(Paso::Cambio)) return Resultado::Error;
    qint32 n = 0;
    // The stamp is not compared again because TomarFila already holds the row. FechaAnulacion
    // keeps the full time and DiaAnulacion the same day at midnight, so 21:40 is stored as 21:40
    // in one and 00:00 in the other.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET Anulado = 1, AnuladoPor = ?, RazonAnulacion = ?, "
                                             "RazonAnulacionComentarios = ?, FechaAnulacion = ?, DiaAnulacion = ? "
                                             "WHERE idVenta = ?"),
                              &n, {a.AnuladoPor, a.Razon, comentario, a.Ahora, QDateTime(a.Ahora.date(), QTime(0, 0)),
                                   a.idVenta},
                              {.avisarError = false}) ||
        n != 1)
      return Resultado::Error;
    // The account no longer holds its table.
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MesasOcupadas WHERE idVenta = ?"), nullptr, {a.idVenta},
                              {.avisarError = false}))
      return Resultado::Error;
    // What the kitchen already has of it is taken back on one ticket,
    // sent once the annulment is committed.
    if (!ComandasGuardadoRenglones::AnulacionCuentaOK(db_, a.idVenta, motivo_)) return Resultado::Error;
    // Logged last, so a failure to log also undoes the annulment and the release of the table.
    if (!Evento(kEventoAnulacion, EventoAnulacion(), QStringLiteral("Anulación Cuenta"), a.idVenta))
      return Resultado::Error;
    return Resultado::Hecho;
  });
}

// Takes no stamp and claims nothing, so a Hecho here is only provisional: Anular repeats both
// checks under its claim. As it runs outside Ejecutar, it has to set motivo_ itself on each
// refusal.
CuentasPos03::Resultado CuentasPos03::PuedeAnularse(qint32 idVenta) {
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idVenta FROM Ventas WHERE VentaRealizada = ") + s.sFalse() +
                            QStringLiteral(" AND Anulado = ") + s.sFalse() + QStringLiteral(" AND idVenta = ?"),
                        {idVenta}, {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudo leer el estado de la cuenta");
    return Resultado::Error;
  }
  if (rs.Eof()) {
    motivo_ = TextoNoCalifica();
    return Resultado::NoCalifica;
  }
  rs.Close();
  const int pagos = TienePagos(idVenta);
  if (pagos < 0) {
    motivo_ = QStringLiteral("No se pudo leer el estado de la cuenta");
    return Resultado::Error;
  }
  if (pagos > 0) {
    motivo_ = TextoConAbonos();
    return Resultado::TienePagos;
  }
  return Resultado::Hecho;
}

CuentasPos03::Resultado CuentasPos03::RetirarSiVacia(qint32 idVenta, qint64 sello) {
  if (idVenta <= 0) return Resultado::SinCambio;
  return Ejecutar([&]() -> Resultado {
    bool tomada = false;
    if (!TomarFila(idVenta, sello, tomada)) return Resultado::Error;
    // An account that changed or closed meanwhile is simply not this call's to remove, so it
    // counts as nothing to do and not as a refusal.
    if (!tomada) return Resultado::SinCambio;
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          db_.Sintaxis().LimitarRegistrosSQL(
                              1, QStringLiteral("SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE "
                                                "idVenta = ?")),
                          {idVenta}, {.avisarError = false}))
      return Resultado::Error;
    // Stored lines stay: the bump of the stamp is undone with the rest.
    if (!rs.Eof()) return Resultado::SinCambio;
    rs.Close();
    const int pagos = TienePagos(idVenta);
    if (pagos < 0) return Resultado::Error;
    if (pagos > 0) return Resultado::TienePagos;
    if (!paso(Paso::Cambio)) return Resultado::Error;
    // No row count is asked for, since an account without a claimed table is just as valid here.
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MesasOcupadas WHERE idVenta = ?"), nullptr, {idVenta},
                              {.avisarError = false}))
      return Resultado::Error;
    // Works on the same connection, inside this transaction. If it refuses, its reason is passed
    // on and the table's claim deleted above comes back with the rollback.
    const ResultadoPasoVenta r = EliminacionVenta(db_).EliminarVenta(idVenta);
    if (!r.Ok) {
      motivo_ = r.Motivo;
      return Resultado::Error;
    }
    return Resultado::Hecho;
  });
}

CuentasPos03::Resultado CuentasPos03::CambiarVendedor(qint32 idVenta, qint64 sello, const QString& vendedor) {
  return Ejecutar([&]() -> Resultado {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idUsuario FROM Ventas WHERE idVenta = ?"), {idVenta},
                          {.avisarError = false}))
      return Resultado::Error;
    if (rs.Eof()) {
      motivo_ = QStringLiteral("La cuenta ya no está disponible para cambiar de vendedor");
      return Resultado::NoCalifica;
    }
    // Read before the claim, yet still reliable: the claim succeeds only if the stamp has not
    // moved since the window loaded the account.
    const QString anterior = rs.Texto(QStringLiteral("idUsuario"));
    bool tomada = false;
    if (!TomarFila(idVenta, sello, tomada)) return Resultado::Error;
    if (!tomada) {
      motivo_ = QStringLiteral("La cuenta ya no está disponible para cambiar de vendedor");
      return Resultado::NoCalifica;
    }
    // Compared after the claim, so a stale window is told the account is not available even when
    // it asks for the waiter already stored. The rollback leaves the stamp as it was.
    if (anterior == vendedor) return Resultado::SinCambio;
    if (!paso(Paso::Cambio)) return Resultado::Error;
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET idUsuario = ? WHERE idVenta = ?"), &n,
                              {vendedor, idVenta}, {.avisarError = false}) ||
        n != 1)
      return Resultado::Error;
    if (!Evento(kEventoVendedor, EventoVendedor(),
                QStringLiteral("Anterior: ") + anterior + QStringLiteral(", Nuevo: ") + vendedor, idVenta))
      return Resultado::Error;
    return Resultado::Hecho;
  });
}

// mesaAnterior serves only the event's text and usuario only a newly inserted claim; the ambient
// is read from the stored row.
CuentasPos03::Resultado CuentasPos03::MoverMesa(qint32 idVenta, qint64 sello, const QString& mesaAnterior,
                                                const QString& mesaNueva, const QString& usuario) {
  return Ejecutar([&]() -> Resultado {
    bool tomada = false;
    if (!TomarFila(idVenta, sello, tomada)) return Resultado::Error;
    if (!tomada) {
      motivo_ = QStringLiteral("La cuenta ya no está disponible para moverla de mesa");
      return Resultado::NoCalifica;
    }
    if (!paso(Paso::Cambio)) return Resultado::Error;
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    // A table is one of the account's ambient: the claim is keyed by both.
    QString ambiente;
    {
      clsRecordset rs;
      if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Ambiente FROM Ventas WHERE idVenta = ?"), {idVenta},
                            {.avisarError = false}))
        return Resultado::Error;
      if (!rs.Eof()) ambiente = rs.Texto(QStringLiteral("Ambiente"));
    }
    qint32 n = 0;
    // An empty table is stored as NULL, not as an empty string.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET Mesa = ? WHERE idVenta = ?"), &n,
                              {mesaNueva.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(mesaNueva),
                               idVenta},
                              {.avisarError = false}) ||
        n != 1)
      return Resultado::Error;
    // The claim moves with the account, its opening and waiter kept. A
    // claim left on the new table by a completed or annulled account holds
    // it no longer; one of another open account does, and the table's key
    // refuses a second claim.
    if (mesaNueva.isEmpty() || ambiente.isEmpty()) {
      // Without a table or an ambient there is nothing to claim, so the account just gives up the
      // claim it had.
      if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MesasOcupadas WHERE idVenta = ?"), nullptr, {idVenta},
                                {.avisarError = false}))
        return Resultado::Error;
    } else {
      // If sale 80 is completed but still listed on the new table, its claim goes here; one of
      // sale 91, still open, survives and is found by the query that follows.
      if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MesasOcupadas WHERE idAmbiente = ? AND idMesa = ? AND "
                                               "idVenta IN (SELECT idVenta FROM Ventas WHERE VentaRealizada = ") +
                                    s.sTrue() + QStringLiteral(" OR Anulado = ") + s.sTrue() + QStringLiteral(")"),
                                nullptr, {ambiente, mesaNueva}, {.avisarError = false}))
        return Resultado::Error;
      clsRecordset rs;
      if (!db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT idVenta FROM MesasOcupadas WHERE idAmbiente = ? AND idMesa = ? AND "
                                           "idVenta <> ?"),
                            {ambiente, mesaNueva, idVenta}, {.avisarError = false}))
        return Resultado::Error;
      // Returning here also undoes the new Mesa already written on the account and the old claims
      // just deleted.
      if (!rs.Eof()) return Resultado::MesaOcupada;
      rs.Close();
      // Must be reset: it still holds 1 from the update of Ventas, and the test below reads 0 as
      // "no claim to move".
      n = 0;
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MesasOcupadas SET idAmbiente = ?, idMesa = ? WHERE idVenta = ?"),
                                &n, {ambiente, mesaNueva, idVenta}, {.avisarError = false})) {
        // If the server itself undid the transaction, the failure says nothing about the table, so
        // it is reported as an error and not as an occupied table.
        if (db_.TransaccionDeshechaPorServidor()) return Resultado::Error;
        // Another station claimed it first.
        return Resultado::MesaOcupada;
      }
      // The account had no claim to move, for instance because it had no table until now, so one
      // is opened with the server's time.
      if (n == 0 &&
          !db_.EjecutarSQLParam(QStringLiteral("INSERT INTO MesasOcupadas (idAmbiente, idMesa, idVenta, idUsuario, "
                                               "FechaApertura) VALUES (?, ?, ?, ?, ") +
                                    s.AhoraServidor() + QStringLiteral(")"),
                                nullptr, {ambiente, mesaNueva, idVenta, usuario}, {.avisarError = false})) {
        if (db_.TransaccionDeshechaPorServidor()) return Resultado::Error;
        return Resultado::MesaOcupada;
      }
    }
    if (!Evento(kEventoMesa, EventoMesa(),
                QStringLiteral("Anterior: ") + mesaAnterior + QStringLiteral(", Nuevo: ") + mesaNueva, idVenta))
      return Resultado::Error;
    return Resultado::Hecho;
  });
}

CuentasPos03::Resultado CuentasPos03::CambiarClienteAlEmitir(qint32 idVenta, qint64 sello,
                                                             const QString& idCliente) {
  // TomarFila is not used because it accepts only open accounts, and this sale may already be
  // completed. The stamp is therefore compared here and increased in the same UPDATE that writes
  // the customer.
  return Ejecutar([&]() -> Resultado {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCliente, RWVS FROM Ventas WHERE idVenta = ?"), {idVenta},
                          {.avisarError = false}))
      return Resultado::Error;
    if (rs.Eof() || rs.Largo(QStringLiteral("RWVS")) != sello) {
      motivo_ = QStringLiteral("Otra estación modificó esta venta: el cliente no se cambió");
      return Resultado::NoCalifica;
    }
    const QString anterior = rs.Texto(QStringLiteral("idCliente"));
    if (anterior == idCliente) return Resultado::SinCambio;
    if (!paso(Paso::Cambio)) return Resultado::Error;
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET idCliente = ?, RWVS = RWVS + 1 WHERE idVenta = ? AND "
                                             "RWVS = ?"),
                              &n, {idCliente, idVenta, sello}, {.avisarError = false}))
      return Resultado::Error;
    // The stamp matched when read, but another station may have moved it before this UPDATE; zero
    // rows then means the same refusal as above.
    if (n != 1) {
      motivo_ = QStringLiteral("Otra estación modificó esta venta: el cliente no se cambió");
      return Resultado::NoCalifica;
    }
    if (!Evento(kEventoCliente, EventoCliente(),
                QStringLiteral("Cambio de cliente de la venta ") + QString::number(idVenta) + QStringLiteral(" de ") +
                    anterior + QStringLiteral(" a ") + idCliente,
                idVenta, idCliente))
      return Resultado::Error;
    return Resultado::Hecho;
  });
}

// The return value says whether the query ran and coincide whether the order matched, so a false
// coincide means "no match" only when the method returned true.
bool CuentasPos03::OrdenDeClientePaciente(qint32 idOrden, const QString& idCliente, const QString& idPaciente,
                                          bool& coincide) {
  coincide = false;
  clsRecordset rs;
  // An order without patient keeps NULL there; "= ''" would never find it.
  const bool sinPaciente = idPaciente.isEmpty();
  QString sql = QStringLiteral("SELECT idOrden FROM OrdenServicios WHERE idOrden = ? AND idCliente = ? AND ");
  // The values follow the order of the placeholders; the patient is appended only in the branch
  // that adds a third one.
  QVariantList valores{idOrden, idCliente};
  if (sinPaciente) {
    sql += QStringLiteral("(idPaciente IS NULL OR idPaciente = '')");
  } else {
    sql += QStringLiteral("idPaciente = ?");
    valores << idPaciente;
  }
  if (!db_.AbrirRsParam(rs, sql, valores, {.avisarError = false})) return false;
  coincide = !rs.Eof();
  return true;
}

CuentasPos03::Resultado CuentasPos03::ReemplazarPorServicio(qint32 idVenta, qint64 sello, qint32 idOrden) {
  return Ejecutar([&]() -> Resultado {
    bool tomada = false;
    if (!TomarFila(idVenta, sello, tomada)) return Resultado::Error;
    if (!tomada) {
      motivo_ = QStringLiteral("La cuenta ya no está disponible: otra estación la modificó");
      return Resultado::NoCalifica;
    }
    const int pagos = TienePagos(idVenta);
    if (pagos < 0) return Resultado::Error;
    if (pagos > 0) return Resultado::TienePagos;
    if (!paso(Paso::Cambio)) return Resultado::Error;
    // Runs before the removal because the attention is found by the account's id. One statement
    // sets the order and clears the account, so the attention never names both.
    if (!db_.EjecutarSQLParam(
            QStringLiteral("UPDATE AtencionClientePaciente SET idServicio = ?, idVenta = NULL WHERE idVenta = ?"),
            nullptr, {idOrden, idVenta}, {.avisarError = false}))
      return Resultado::Error;
    // The removal runs inside this transaction: the attention is never
    // left pointing at nothing.
    const ResultadoPasoVenta r = EliminacionVenta(db_).EliminarVenta(idVenta);
    // A refused removal rolls back the change to the attention as well, so it points at the
    // account again.
    if (!r.Ok) {
      motivo_ = r.Motivo;
      return Resultado::Error;
    }
    if (!Evento(kEventoServicio, EventoServicio(),
                QStringLiteral("Cuenta ") + QString::number(idVenta) + QStringLiteral(" reemplazada por el servicio ") +
                    QString::number(idOrden),
                idVenta))
      return Resultado::Error;
    return Resultado::Hecho;
  });
}
