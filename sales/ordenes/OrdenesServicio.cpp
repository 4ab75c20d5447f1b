/*
 * Saves a service order, header and lines, in one transaction and brings the caller's header in
 * step with what was written. GuardarOrdenServicio asks first (right, open mark, history, series);
 * guardarDentro then writes in a fixed order: number, day code, header, lines, footer,
 * commissions, and reads the row's stamp last. Failures gather in motivo_, and conflicto_ marks
 * the ones due to the stamp. Each update of OrdenServicios here raises that stamp, RWVS, and the
 * next save must present the value read last.
 */
#include "ordenes/OrdenesServicio.h"

#include <QMetaType>
#include <QVariant>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "numeracion/NumeroCorrelativo.h"
#include "numeracion/SeriesCorrelativo.h"
#include "ordenes/EntornoOrdenServicio.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "ordenes/IRenglonesOrdenServicio.h"
#include "texto/TablaCadenas.h"

namespace {

QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// The null keeps its type, so a NULL string is bound, not an untyped value.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
QVariant fechaONula(const QDateTime& f) {
  return f.isValid() ? QVariant(f) : QVariant(QMetaType::fromType<QDateTime>());
}
// Gives the integer 1 or 0, so flag columns are bound as numbers and not as a bool.
QVariant logico(bool v) { return v ? 1 : 0; }

// A history number is stored only when the typed text is a whole number.
QVariant historia(const QString& texto) {
  // Parsing in 64 bits lets the range test turn away what a qint32 cannot hold. Outer blanks are
  // accepted: " 45 " gives 45, while "12a" and "3000000000" give NULL.
  bool ok = false;
  const qint64 n = texto.trimmed().toLongLong(&ok);
  if (!ok || n < INT_MIN || n > INT_MAX) return QVariant(QMetaType::fromType<qint32>());
  return static_cast<qint32>(n);
}

// Both lists grow in step: value i belongs to column i. The INSERT and the UPDATE bind by
// position, so a column must be added through poner or the values after it shift.
struct Columnas {
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  QVariantList valores;
  void poner(const char* columna, const QVariant& valor) {
    columnas.append({QString::fromLatin1(columna), QStringLiteral("?")});
    valores.append(valor);
  }
};

}  // namespace

QString OrdenesServicio::TextoPreguntaAbierto() { return Cadena(90400); }
QString OrdenesServicio::TextoSinPermiso() { return Cadena(90401); }

// Announces a step of the save to the optional hook fallar; when the hook answers false the step
// fails as a real one would. With no hook set, the step passes.
bool OrdenesServicio::paso(Paso p) {
  if (fallar && !fallar(p)) return fallo(QStringLiteral("Falla simulada."));
  return true;
}

// Returns false so callers can return it directly. Since the first reason is kept, a precise
// message from deep in the save survives the general ones added further out.
bool OrdenesServicio::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

// Refusals met before the transaction are only recorded in motivo_; those coming out of
// EjecutarTransaccion are also shown to the user. Cancelling the open question leaves motivo_
// empty, which tells it from a failure.
bool OrdenesServicio::GuardarOrdenServicio(DatosOrdenServicio& orden, IRenglonesOrdenServicio& renglones,
                                           bool conTransaccion, bool preguntarAbierto, bool /*omitirPermiso*/) {
  motivo_.clear();
  conflicto_ = false;
  const bool nueva = orden.idOrden == 0;
  // Nothing is asked inside a transaction: a save within the caller's one
  // takes the workstation's choices and tells nothing itself.
  const bool puedePreguntar = db_.NivelTransaccion() == 0;
  if (!entorno_.Permiso(kPermisoGuardar, puedePreguntar)) return fallo(TextoSinPermiso());

  // The working copy: the caller's header changes only once the save is
  // committed, so a failed save can be tried again as it was.
  DatosOrdenServicio copia = orden;
  bool marcaAbierto = entorno_.SrvMarcarNuevoAbierto();
  if (preguntarAbierto && puedePreguntar) {
    switch (
        ServicioMensajes::MsgBox(TextoPreguntaAbierto(), vb::YesNoCancel | vb::Question, entorno_.NombreProducto())) {
      case vb::Yes:
        // Only the answer Yes leads to the history check, which may fill history and patient in
        // the working copy. When it fails, nothing has been written and the caller's header is
        // unchanged.
        marcaAbierto = true;
        if (!HistoriaPacienteOK(copia, true, true)) return false;
        break;
      case vb::No:
        marcaAbierto = false;
        break;
      default:
        return false;
    }
  }
  // Uses the mark after the user's answer: a new order to be opened is put on the agenda at the
  // server's present time, unless the agenda is kept by hand. Stored orders keep their agenda.
  if (!entorno_.ServicioAgendaManual() && marcaAbierto && nueva) {
    copia.Agenda = true;
    copia.AgendaFecha = entorno_.FechaHoraServidor();
  }

  // A new order's series is chosen (and a typed number asked) now; the
  // number itself is taken inside the transaction, so an order that is not
  // saved uses none.
  PedidoCorrelativo pedido;
  pedido.idDocumento = kTipoDocumento;
  pedido.SinControl = true;
  pedido.idCompania = entorno_.Compania();
  pedido.idSedeCompania = entorno_.Sede();
  // A stored order keeps the number it has, so no series is prepared for it and pedido goes
  // unused.
  if (nueva) {
    SeriesCorrelativo series(db_);
    QString motivo;
    if (!series.PrepararCorrelativo(pedido, motivo)) return fallo(motivo);
  }

  // A save asked to run in its caller's transaction when none is open
  // still runs in one: header and lines never commit apart.
  if (!conTransaccion && !puedePreguntar) {
    // The commit belongs to the caller here, so RenglonesConfirmados is not called: it is due only
    // after that commit. No message is shown either; the reason stays in motivo_.
    qint64 sello = 0;
    if (!guardarDentro(copia, renglones, nueva, marcaAbierto, pedido, sello)) return false;
    copia.Sello.AdoptarSello(QVariant(sello));
    orden = copia;
    return true;
  }

  DatosOrdenServicio trabajo;
  qint64 sello = 0;
  // A save the server undid (a deadlock) runs again from the copies, a few
  // times; a stamp conflict is no deadlock and is not repeated.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion(
      [&] {
        // An attempt leaves its row key, number and day code in trabajo. Starting over from copia
        // drops those of an undone attempt, while nueva and pedido stay fixed, so the repeat
        // inserts again and asks nothing.
        trabajo = copia;
        motivo_.clear();
        conflicto_ = false;
        return guardarDentro(trabajo, renglones, nueva, marcaAbierto, pedido, sello) && paso(Paso::Confirmar);
      },
      kIntentos);
  if (fin == clsDB::FinTransaccion::Confirmada) {
    // The stamp goes in before the header is handed back, so the next save of orden presents the
    // value committed here.
    trabajo.Sello.AdoptarSello(QVariant(sello));
    orden = trabajo;
    renglones.RenglonesConfirmados();
    return true;
  }
  // These general texts take effect only when the attempt recorded no reason of its own, because
  // fallo keeps the first.
  if (fin == clsDB::FinTransaccion::NoIniciada)
    fallo(QStringLiteral("No se pudo iniciar la transacción de la orden de servicio."));
  else if (fin == clsDB::FinTransaccion::NoConfirmada)
    fallo(QStringLiteral("No se pudo confirmar la orden de servicio."));
  // Told only now, with the transaction rolled back.
  if (conflicto_)
    orden.Sello.MensajeNoSeGuardaranCambios(motivo_);
  else if (!motivo_.isEmpty())
    ServicioMensajes::MsgBox(motivo_, vb::Exclamation, entorno_.NombreProducto());
  return false;
}

// Runs within an open transaction and leaves commit and rollback to the caller. The order of steps
// matters: the header's insert gives the idOrden the lines need, the footer is built from the
// stored lines, and the stamp is read after the last update of the row. On success copia holds the
// stored key and sello the stamp; on false, copia may be half changed.
bool OrdenesServicio::guardarDentro(DatosOrdenServicio& copia, IRenglonesOrdenServicio& renglones, bool nueva,
                                    bool marcaAbierto, const PedidoCorrelativo& pedido, qint64& sello) {
  QString numero;
  if (nueva) {
    SeriesCorrelativo series(db_);
    NumeroCorrelativo n;
    QString motivo;
    if (!series.ObtenerCorrelativo(pedido, n, motivo)) return fallo(motivo);
    numero = n.ConPrefijo();
    if (numero.trimmed().isEmpty()) return fallo(QStringLiteral("La orden de servicio no recibió número."));
  }
  // A new order that asks for a day code takes the next one of the day
  // here, under the lock of this transaction: what the window showed was
  // only a preview, and two stations saving at once get two codes.
  QDateTime dia;
  if (nueva && copia.CodigoDia > 0) {
    // The server's date at midnight gives all stations the same day. The same value is stored in
    // DiaCreacion, where the next search for the highest code finds it.
    dia = QDateTime(entorno_.FechaHoraServidor().date(), QTime(0, 0));
    const QString bloqueo =
        db_.Sintaxis().SintaxisSQL() == esSQL_MySQL ? QStringLiteral(" FOR UPDATE") : QString();
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT MAX(CodigoDia) AS Ultimo FROM OrdenServicios WHERE DiaCreacion = ? "
                                         "AND CodigoDia > 0") +
                              bloqueo,
                          {dia}, {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo tomar el código del día: ") + db_.UltimoError().text());
    // The code in the header only signals that one is wanted: with 3 shown in the window and 5 the
    // highest stored today, the order gets 6.
    copia.CodigoDia = (rs.Eof() ? 0 : rs.Entero(QStringLiteral("Ultimo"))) + 1;
  }
  if (!paso(Paso::Encabezado) ||
      !escribirEncabezado(copia, nueva, marcaAbierto, numero, renglones.HayFinanciamiento(), dia))
    return false;
  QString razon;
  if (!paso(Paso::Renglones)) return false;
  if (!renglones.AgregarRenglones(db_, copia.idOrden, 0, copia.idPaciente, razon))
    return fallo(razon.isEmpty() ? QStringLiteral("No se pudieron guardar los renglones de la orden de servicio.")
                                 : razon);
  // The footer is built only when the order is first stored; later saves write the one carried in
  // the header.
  if (nueva) {
    if (!paso(Paso::Pie)) return false;
    QString pie;
    if (!ArmarPieDocumentoServicio(copia.idOrden, &pie))
      return fallo(QStringLiteral("No se pudo armar el pie de la orden de servicio."));
    // With no department text, the footer that came with the header stays.
    if (!pie.isEmpty()) copia.PieDocumento = pie;
  }
  if (!paso(Paso::Comisiones) || !EstimarComisionesOrdenServicio(copia, renglones, true)) return false;
  // The stamp the row holds now, read under this transaction's lock, is the
  // one the header carries once committed.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = ?"), {copia.idOrden},
                        {.avisarError = false}) ||
      rs.Eof())
    return fallo(QStringLiteral("No se pudo leer la orden de servicio guardada."));
  // Building the footer may have raised RWVS after the insert, so a stamp taken earlier could make
  // the next save look like a conflict.
  sello = rs.Largo(QStringLiteral("RWVS"));
  return true;
}

// Normalises the header in place, then inserts it or updates it under its stamp. Because c is
// changed, the caller ends up with the values as written, defaults and cuts included.
bool OrdenesServicio::escribirEncabezado(DatosOrdenServicio& c, bool nueva, bool marcaAbierto, const QString& numero,
                                         bool tieneCuotas, const QDateTime& dia) {
  c.Cerrado = false;
  if (c.idPersonal.isEmpty()) c.idPersonal = QStringLiteral("DEF");
  // A fraction outside the range falls back to the whole total: 0 and 1.5 both become 1, while 0.3
  // stays.
  if (c.PctAbono <= Monto() || c.PctAbono > Monto(1)) c.PctAbono = Monto(1);
  // A patient takes the place of any typed reference, cut to 25 characters.
  if (!c.idPaciente.isEmpty()) c.Referencia = c.idPaciente.left(25);
  c.TiempoDeEntrega = c.TiempoDeEntrega.left(255);
  c.PieDocumento = c.PieDocumento.left(255);
  if (nueva) {
    // Cutting from the left keeps the end of the number, where its digits are; a long prefix loses
    // its start.
    c.Correlativo = numero.right(30).trimmed();
    // Written with its lines in the same transaction, a new order is valid
    // and carries its open mark from its first row on.
    c.Valido = true;
    c.Abierto = marcaAbierto;
  }

  Columnas k;
  k.poner("PctAbono", QVariant::fromValue(c.PctAbono));
  k.poner("idCliente", c.idCliente);
  k.poner("FechaCreacion", fechaONula(c.FechaCreacion));
  k.poner("Valido", logico(c.Valido));
  k.poner("Abierto", logico(c.Abierto));
  k.poner("Referencia", textoONulo(c.Referencia));
  k.poner("idPersonal", c.idPersonal);
  k.poner("EsGarantia", logico(c.EsGarantia));
  if (!c.NumeroGarantia.isEmpty() && c.EsGarantia) k.poner("NumeroGarantia", c.NumeroGarantia);
  // Notes are written as they stand, so clearing them is saved too.
  k.poner("Observaciones", textoONulo(c.Observaciones));
  // Left out when empty, so an update keeps the stored description.
  if (!c.Descripcion.isEmpty()) k.poner("Descripcion", c.Descripcion);
  k.poner("Historia", historia(c.Historia));
  k.poner("idPaciente", textoONulo(c.idPaciente));
  k.poner("FacturarSimple", logico(c.FacturarSimple));
  k.poner("Agenda", logico(c.Agenda));
  // The date is written only with its flag set; otherwise NULL clears an earlier one.
  // AgendaFinFecha follows the same rule.
  k.poner("AgendaFecha", c.Agenda ? fechaONula(c.AgendaFecha) : fechaONula({}));
  k.poner("TiempoDeEntrega", textoONulo(c.TiempoDeEntrega));
  k.poner("PieDocumento", textoONulo(c.PieDocumento));
  k.poner("AgendaFin", logico(c.AgendaFin));
  k.poner("AgendaFinFecha", c.AgendaFin ? fechaONula(c.AgendaFinFecha) : fechaONula({}));
  k.poner("TieneVariasCuotas", logico(tieneCuotas));
  k.poner("ADomicilio", c.ADomicilio);
  if (c.ADomicilio != 0) {
    k.poner("FechaVisitaADomicilio", fechaONula(c.FechaVisitaADomicilio));
    if (!c.ServidorAsignadoVisitaDomicilio.isEmpty())
      k.poner("ServidorAsignadoVisitaDomicilio", c.ServidorAsignadoVisitaDomicilio);
  }

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (nueva) {
    // These three columns belong to the insert alone, so an update never renumbers an order or
    // moves it to another day. Without a day code dia is invalid and DiaCreacion is NULL.
    k.poner("Correlativo", c.Correlativo);
    k.poner("CodigoDia", c.CodigoDia);
    k.poner("DiaCreacion", fechaONula(dia));
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(s.SentenciaInsertar(QStringLiteral("OrdenServicios"), k.columnas), &n, k.valores,
                              {.avisarError = false}) ||
        n != 1)
      return fallo(QStringLiteral("No se pudo guardar la orden de servicio: ") + db_.UltimoError().text());
    // Must be read before another insert runs on this connection, or it would give the key of a
    // different row.
    c.idOrden = static_cast<qint32>(db_.UltimoIdInsertado());
    if (c.idOrden <= 0) return fallo(QStringLiteral("La orden de servicio guardada no devolvió su número interno."));
    return true;
  }

  // A stored order is written only while its row still carries the stamp
  // it was read with; one never read with a stamp is not vouched for.
  qint64 anterior = 0;
  bool conSello = c.Sello.Capturado();
  // A stamp that does not convert to a whole number counts as none, and the save is refused before
  // any statement runs.
  if (conSello) {
    bool ok = false;
    anterior = c.Sello.Sello().toLongLong(&ok);
    conSello = ok;
  }
  if (!conSello) {
    conflicto_ = true;
    return fallo(Cadena(90402));
  }
  QString sql = QStringLiteral("UPDATE OrdenServicios SET ");
  // Placeholders follow the order of k.columnas, so the key and the old stamp must be appended
  // last, in that order, to match the WHERE.
  for (qsizetype i = 0; i < k.columnas.size(); ++i) sql += k.columnas[i].columna + QStringLiteral(" = ?, ");
  sql += QStringLiteral("RWVS = RWVS + 1 WHERE idOrden = ? AND RWVS = ?");
  QVariantList valores = k.valores;
  valores << c.idOrden << anterior;
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo guardar la orden de servicio: ") + db_.UltimoError().text());
  // With stamp 7 read and 7 in the row, one row changes and the stamp becomes 8. If another save
  // already made it 8, the WHERE finds nothing, n is 0 and this is a conflict.
  if (n != 1) {
    conflicto_ = true;
    return fallo(Cadena(90402));
  }
  return true;
}

// Gathers the footer texts of the departments whose items appear on the order, and stores them in
// its header. It reads the stored lines, so they must be written first. EXISTS yields each
// department once, however many lines it has, and the sort keeps the text's order stable.
bool OrdenesServicio::ArmarPieDocumentoServicio(qint32 idOrden, QString* pie) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT D.ServicioPieDocumento AS Texto FROM Departamentos D WHERE "
                                       "D.ServicioPieDocumento IS NOT NULL AND EXISTS (SELECT 1 FROM Items I INNER "
                                       "JOIN OrdenServiciosDetalle OD ON (I.idItem = OD.idItem AND OD.idOrden = ?) "
                                       "WHERE I.idDepartamento = D.idDepartamento) ORDER BY D.idDepartamento"),
                        {idOrden}, {.avisarError = false}))
    return false;
  QString texto;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString t = rs.Texto(QStringLiteral("Texto"));
    if (t.isEmpty()) continue;
    // The blank line goes only between texts: "A" and "B" give A, an empty line, B.
    if (!texto.isEmpty()) texto += QStringLiteral("\r\n\r\n");
    texto += t;
  }
  if (pie) *pie = texto;
  // No text is a success: the row and its stamp stay as they were, and pie is empty.
  if (texto.isEmpty()) return true;
  qint32 n = 0;
  return db_.EjecutarSQLParam(
             QStringLiteral("UPDATE OrdenServicios SET PieDocumento = ?, RWVS = RWVS + 1 WHERE idOrden = ?"), &n,
             {texto, idOrden}, {.avisarError = false}) &&
         n == 1;
}

// Asks for a history only when the workstation demands one and the order has none; otherwise it
// answers true at once. An accepted history also brings its patient into the order, and a refused
// one changes nothing.
bool OrdenesServicio::HistoriaPacienteOK(DatosOrdenServicio& orden, bool avisar, bool puedeCambiarPaciente) {
  bool resultado = true;
  if (entorno_.CapHistoria() && orden.Historia.isEmpty()) {
    bool ok = false;
    const IHistoriaPaciente::Historia h =
        SolicitarHistoriaPaciente(orden.idCliente, orden.idPaciente, ok, puedeCambiarPaciente, false);
    if (ok) {
      orden.Historia = h.NumeroHistoria;
      orden.idPaciente = h.idPaciente;
    }
    resultado = ok;
  }
  if (!resultado && avisar)
    ServicioMensajes::MsgBox(Cadena(90403).arg(entorno_.ActorServicioSinDosPuntos()), vb::Exclamation,
                             entorno_.NombreProducto());
  return resultado;
}

IHistoriaPaciente::Historia OrdenesServicio::SolicitarHistoriaPaciente(const QString& idCliente,
                                                                       const QString& idPaciente, bool& ok,
                                                                       bool puedeCambiarPaciente,
                                                                       bool mostrarCerrarHistoria) {
  // This is also the answer when nothing is chosen: the customer and patient given, with no
  // history number.
  IHistoriaPaciente::Historia h{QString(), idCliente, idPaciente};
  if (!entorno_.CapHistoria()) {
    ok = true;
    return h;
  }
  // The window works on a copy, so whatever it changed before being cancelled does not reach the
  // caller.
  IHistoriaPaciente::Historia elegida = h;
  ok = Servicio<IHistoriaPaciente>()->Solicitar(elegida, puedeCambiarPaciente, mostrarCerrarHistoria);
  return ok ? elegida : h;
}

// Recomputes the paid amounts of one line when its key is 1 or more, otherwise of all the order's
// lines. It opens no transaction, so a caller that needs both columns to change together must hold
// one.
bool OrdenesServicio::ActualizarMontosPagadosServicio(qint32 idOrdenServicioDetalle, qint32 idOrden) {
  const bool porLinea = idOrdenServicioDetalle >= 1;
  const QString filtro = porLinea ? QStringLiteral("idOrdenServicioDetalle = ?") : QStringLiteral("idOrden = ?");
  const QVariant clave = porLinea ? idOrdenServicioDetalle : idOrden;
  // Sums the instalments whose pagadaPor column is filled: 100 and 50 with an idVenta and 30
  // without give 150. The EXISTS limits the update to lines with such an instalment, since the sum
  // over none would write NULL.
  auto actualizar = [&](const char* columna, const char* pagadaPor) {
    const QString condicion = QString::fromLatin1(pagadaPor) + QStringLiteral(" IS NOT NULL");
    const QString sql =
        QStringLiteral("UPDATE OrdenServiciosDetalle SET ") + QString::fromLatin1(columna) +
        QStringLiteral(
            " = (SELECT SUM(OC.MontoCuotaMasImpuesto) FROM OrdenServiciosDetalleCuotas OC WHERE "
            "OC.idOrdenServicioDetalle = OrdenServiciosDetalle.idOrdenServicioDetalle AND OC.") +
        condicion + QStringLiteral(") WHERE ") + filtro +
        QStringLiteral(
            " AND EXISTS (SELECT 1 FROM OrdenServiciosDetalleCuotas OC WHERE OC.idOrdenServicioDetalle = "
            "OrdenServiciosDetalle.idOrdenServicioDetalle AND OC.") +
        condicion + u')';
    return db_.EjecutarSQLParam(sql, nullptr, {clave});
  };
  // Both results are taken before they are combined, so the second update runs even if the first
  // failed.
  const bool facturas = actualizar("MontoPagadoFactura", "idVenta");
  const bool adelantos = actualizar("MontoPagadoAdelanto", "idMovimientoCuenta");
  return facturas && adelantos;
}

// Stops at the first line refused, which makes the save fail. It comes after the header and lines
// are written, so orden already has its key. An order with no service lines passes without calling
// the engine.
bool OrdenesServicio::EstimarComisionesOrdenServicio(const DatosOrdenServicio& orden,
                                                     const IRenglonesOrdenServicio& renglones, bool soloEstimar) {
  auto comisiones = Servicio<IEstimacionComisionServicio>();
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    // Supplies, elements and consumables earn no commission.
    if (renglones.TipoRenglon(i) != 0) continue;
    QString razon;
    if (!comisiones->EstimarRenglon(db_, orden, renglones, i, soloEstimar, razon))
      return fallo(razon.isEmpty() ? QStringLiteral("No se pudo estimar la comisión del renglón %1.").arg(i) : razon);
  }
  return true;
}
