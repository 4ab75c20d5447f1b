/*
 * Saves a change to a stored sale under optimistic locking. A bad id, an unchanged value or a
 * refused right ends the call before any transaction starts. The transaction body then moves the
 * stamp, runs the given statements in order, reads the stamp back and records the event, reporting
 * through captured locals. The caller's stamp and callback are touched just once the commit is
 * confirmed.
 */
#include "backoffice/CorreccionVentaGuardada.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// The negative constants are tested first; other values need the exact count, so 0 demands that no
// row was touched.
bool FilasEsperadas(qint32 esperadas, qint32 afectadas) {
  if (esperadas == CorreccionVentaGuardada::kCualquiera) return true;
  if (esperadas == CorreccionVentaGuardada::kAlMenosUna) return afectadas >= 1;
  return afectadas == esperadas;
}

}  // namespace

QString CorreccionVentaGuardada::TituloConflicto() { return clsRegTS::TituloConflicto(); }

QString CorreccionVentaGuardada::TextoConflicto() {
  return QStringLiteral(
      "Esta ventana se cerrará para mantener en orden la base de datos. Puede abrirla nuevamente y reintentar la "
      "operación");
}

QString CorreccionVentaGuardada::Descripcion(const Cambio& c) {
  if (!c.descripcion.isEmpty()) return c.descripcion.left(kLargoDescripcion);
  const auto texto = [&](const QString& anterior, const QString& nuevo) {
    return QStringLiteral("Venta: ") + QString::number(c.idVenta) + QStringLiteral(", ") + c.campo +
           QStringLiteral(": ") + anterior + QStringLiteral(" -> ") + nuevo;
  };
  const QString entero = texto(c.anterior, c.nuevo);
  if (entero.size() <= kLargoDescripcion) return entero;
  // The log keeps 255 characters: long values (a note) keep their start.
  const qsizetype cabe = qMax<qsizetype>(0, (kLargoDescripcion - texto({}, {}).size()) / 2 - 3);
  // For sale 12 and field Notas the fixed text takes 22 characters, so each value may keep (255 -
  // 22) / 2 - 3 = 113. Two long notes then give 22 + 116 + 116 = 254.
  const auto corto = [cabe](const QString& v) { return v.size() <= cabe ? v : v.left(cabe) + QStringLiteral("..."); };
  return texto(corto(c.anterior), corto(c.nuevo)).left(kLargoDescripcion);
}

CorreccionVentaGuardada::Resultado CorreccionVentaGuardada::Aplicar(const Cambio& c, qint64& selloNuevo,
                                                                    const std::function<void()>& alConfirmar) {
  motivo_.clear();
  if (c.idVenta <= 0) {
    motivo_ = TextoConflicto();
    return Resultado::Conflicto;
  }
  // Compared as text before the right is asked, so an unchanged value prompts nobody; a null and
  // an empty QString count as equal.
  if (c.anterior == c.nuevo) return Resultado::SinCambio;
  // The right is asked before the transaction: it may wait on a supervisor.
  QString autorizadoPor;
  if (!permiso_ || !permiso_(autorizadoPor)) return Resultado::SinPermiso;

  Resultado r = Resultado::Fallido;
  QString motivo;
  qint64 sello = 0;
  const auto cuerpo = [&]() -> bool {
    // Cleared on entry, so a repeated run of the body would not inherit an earlier outcome.
    r = Resultado::Fallido;
    motivo.clear();
    qint32 filas = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ? AND RWVS = ?"),
                              &filas, {c.idVenta, c.sello}, {.avisarError = false})) {
      motivo = db_.UltimoError().text();
      return false;
    }
    if (filas != 1) {
      r = Resultado::Conflicto;
      return false;
    }
    for (const Sentencia& s : c.sentencias) {
      filas = 0;
      if (!db_.EjecutarSQLParam(s.sql, &filas, s.valores, {.avisarError = false})) {
        motivo = db_.UltimoError().text();
        return false;
      }
      if (!FilasEsperadas(s.filas, filas)) {
        r = Resultado::Rechazado;
        motivo = s.motivo;
        return false;
      }
    }
    // The row's own rule moves the stamp on once more when the change
    // writes the sale's row too: the stamp kept is the one the row holds.
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = ?"), {c.idVenta},
                          {.avisarError = false}) ||
        rs.Eof()) {
      motivo = db_.UltimoError().text();
      return false;
    }
    sello = rs.Valor(QStringLiteral("RWVS")).toLongLong();
    // The event goes through the same db_, and its failure makes the body return false: a
    // correction is not confirmed without its log entry.
    if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(c.tipoEvento, c.nombreEvento, Descripcion(c), c.idVenta,
                                                         c.campo, c.peligrosidad, &db_, autorizadoPor)) {
      motivo = QStringLiteral("No se pudo registrar el evento de la corrección");
      return false;
    }
    r = Resultado::Guardado;
    return true;
  };
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion(cuerpo);
  if (fin != clsDB::FinTransaccion::Confirmada) {
    // The body can end well and the commit still fail; r would then claim a save that was not
    // kept.
    if (r == Resultado::Guardado) r = Resultado::Fallido;
    if (r == Resultado::Conflicto) motivo = TextoConflicto();
    // The error text can be empty, for instance when the stamp query ran but found no row.
    if (r == Resultado::Fallido && motivo.isEmpty())
      motivo = QStringLiteral("No se pudo guardar la corrección de la venta");
    motivo_ = motivo;
    return r;
  }
  selloNuevo = sello;
  if (alConfirmar) alConfirmar();
  return Resultado::Guardado;
}
