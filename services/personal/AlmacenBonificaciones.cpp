/*
 * Reads bonus concepts and records new staff bonuses, turning typed text into values fit for
 * storing on the way. LeerCantidad and NormalizarDetalles need no database and can be called
 * before anything is saved. Registrar checks the request in memory first, then confirms the person
 * and the concept inside the same transaction that inserts the row, so a refusal there leaves
 * nothing written.
 */
#include "AlmacenBonificaciones.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// Blank text is bound as a typed NULL. Other text goes through as given, outer spaces included, so
// trimming is left to the caller.
QVariant textoONulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

}  // namespace

bool AlmacenBonificaciones::LeerTipo(const QString& id, std::optional<TipoBonificacion>& tipo) {
  tipo.reset();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT id, Descripcion, MontoPredeterminado FROM TipoBonificacionPersonal "
                                       "WHERE id = ?"),
                        {id}, {.avisarError = false}))
    return false;
  // An unknown code still returns true with tipo empty; false is kept for a failed query.
  if (rs.Eof()) return true;
  TipoBonificacion t;
  t.id = rs.Texto(QStringLiteral("id"));
  t.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  t.MontoPredeterminado = rs.MontoCampo(QStringLiteral("MontoPredeterminado"));
  tipo = t;
  return true;
}

QString AlmacenBonificaciones::NormalizarDetalles(const QString& texto) { return texto.trimmed().toUpper(); }

std::optional<qint32> AlmacenBonificaciones::LeerCantidad(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // Only the digits 0 to 9 pass, so "-5", "+3" and "1.5" give no value and the result is never
  // negative.
  for (const QChar c : t)
    if (c < u'0' || c > u'9') return std::nullopt;
  // Digits alone can still overflow: "2147483648" is one past the qint32 limit, so toInt clears
  // ok.
  bool ok = false;
  const qint32 n = t.toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

AlmacenBonificaciones::Resultado AlmacenBonificaciones::Registrar(const NuevaBonificacion& b, qint32* id) {
  if (id) *id = 0;
  if (!b.Cant || *b.Cant < 0) return Resultado::SinCantidad;
  if (!b.MontoUnidad) return Resultado::SinMonto;
  if (b.idPersonal.trimmed().isEmpty()) return Resultado::SinPersonal;
  Resultado r = Resultado::Fallido;
  qint32 nuevo = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    r = Resultado::Fallido;
    nuevo = 0;
    // The person and the concept must still be there.
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT (SELECT COUNT(*) FROM Personal WHERE idPersonal = ?) AS P, "
                                         "(SELECT COUNT(*) FROM TipoBonificacionPersonal WHERE id = ?) AS T"),
                          {b.idPersonal, b.TipoBonificacion}))
      return false;
    if (rs.Eof()) return false;
    if (rs.Entero(QStringLiteral("P")) == 0) {
      r = Resultado::SinPersonal;
      return false;
    }
    if (rs.Entero(QStringLiteral("T")) == 0) {
      r = Resultado::TipoInexistente;
      return false;
    }
    rs.Close();
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(
            QStringLiteral("INSERT INTO BonificacionesPersonal (idCompania, idPersonal, Detalles, TipoBonificacion, "
                           "FechaCreacion, Cant, Monto) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            &n,
            {textoONulo(b.idCompania), b.idPersonal, textoONulo(NormalizarDetalles(b.Detalles)), b.TipoBonificacion,
             QDateTime(b.Fecha, QTime(0, 0)), *b.Cant, b.MontoUnidad->toStringFijo()}) ||
        n != 1)
      return false;
    // Taken before the UPDATE below runs another statement on the connection.
    nuevo = static_cast<qint32>(db_.UltimoIdInsertado());
    if (b.GuardarMonto &&
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE TipoBonificacionPersonal SET MontoPredeterminado = ? WHERE id = ?"),
                              nullptr, {b.MontoUnidad->toStringFijo(), b.TipoBonificacion}))
      return false;
    r = Resultado::Hecho;
    return true;
  });
  // The block may have ended with Hecho while the commit failed, and that must reach the caller as
  // Fallido. Other reasons set inside pass through unchanged.
  if (fin != clsDB::FinTransaccion::Confirmada) return r == Resultado::Hecho ? Resultado::Fallido : r;
  if (id) *id = nuevo;
  return Resultado::Hecho;
}
