/*
 * Opens, transfers and closes patients' history numbers in ServiciosHistorias. Crear reads the
 * number's open row through CodigoAbierto, closes what has to be closed and inserts the new row,
 * all in one transaction; when that does not commit, it reads the number once more to tell a lost
 * race from a plain failure. Closings share the kCierre statement, which marks rows inactive and
 * does not delete them. Outputs are reset on entry and filled after success.
 */
#include "AlmacenHistorias.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// Blank text is bound as a typed SQL NULL; other text goes through untrimmed, so " ana " keeps its
// spaces.
QVariant textoONulo(const QString& t) {
  return t.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

// The caller appends the WHERE, hence the trailing space. Bound values must start with date, date,
// user, followed by those of the WHERE.
const QString kCierre =
    QStringLiteral("UPDATE ServiciosHistorias SET Activa = 0, FechaCierre = ?, ModificadoFecha = ?, ModificadoPor = ? ");

}  // namespace

bool AlmacenHistorias::Abiertas(const QString& idCliente, const QString& idPaciente, std::vector<FilaHistoria>& filas) {
  filas.clear();
  clsRecordset rs;
  // Habilitada and Activa are fixed by the WHERE, so the order comes down to FechaCreacion, with
  // CodigoHistoria deciding ties.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT CodigoHistoria, idHistoria, FechaCreacion, Habilitada, Activa FROM "
                                       "ServiciosHistorias WHERE idCliente = ? AND idPaciente = ? AND Habilitada = 1 "
                                       "AND Activa = 1 ORDER BY Habilitada DESC, Activa DESC, FechaCreacion DESC, "
                                       "CodigoHistoria DESC"),
                        {idCliente, idPaciente}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaHistoria f;
    f.CodigoHistoria = rs.Entero(QStringLiteral("CodigoHistoria"));
    f.idHistoria = rs.Texto(QStringLiteral("idHistoria"));
    f.FechaCreacion = rs.FechaHora(QStringLiteral("FechaCreacion"));
    f.Habilitada = rs.Logico(QStringLiteral("Habilitada"));
    f.Activa = rs.Logico(QStringLiteral("Activa"));
    filas.push_back(f);
  }
  return true;
}

// No value with *ok true means an empty table; with *ok false, a failed query. As text, "99" ranks
// above "100": text order matches numeric order when the numbers have equal width.
std::optional<QString> AlmacenHistorias::UltimaHistoria(bool* ok) {
  if (ok) *ok = false;
  clsRecordset rs;
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idHistoria FROM ServiciosHistorias ORDER BY idHistoria DESC"));
  if (!db_.AbrirRs(rs, sql, {.avisarError = false})) return std::nullopt;
  if (ok) *ok = true;
  if (rs.Eof()) return std::nullopt;
  return rs.Texto(QStringLiteral("idHistoria"));
}

bool AlmacenHistorias::NumeroAbierto(const QString& idHistoria, bool* ok) { return CodigoAbierto(idHistoria, ok) > 0; }

qint32 AlmacenHistorias::CodigoAbierto(const QString& idHistoria, bool* ok) {
  if (ok) *ok = false;
  clsRecordset rs;
  // MAX without GROUP BY returns one row even when nothing matches, so an empty set counts as a
  // failure here and leaves *ok false.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT MAX(CodigoHistoria) AS C FROM ServiciosHistorias WHERE idHistoria = ? "
                                       "AND Activa = 1"),
                        {idHistoria}, {.avisarError = false}) ||
      rs.Eof())
    return 0;
  if (ok) *ok = true;
  return rs.Entero(QStringLiteral("C"));
}

AlmacenHistorias::Resultado AlmacenHistorias::Crear(const QString& idHistoria, const QString& idCliente,
                                                    const QString& idPaciente, bool traspaso,
                                                    const QString& usuario, const QDateTime& ahora,
                                                    qint32& codigo) {
  codigo = 0;
  if (idHistoria.isEmpty() || idCliente.isEmpty() || idPaciente.isEmpty()) return Resultado::Fallido;
  const QVariant quien = textoONulo(usuario.toUpper());
  Resultado r = Resultado::Fallido;
  qint32 nuevo = 0;
  qint32 visto = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Reset inside the body, so a repeated run would not inherit the outcome of an earlier one.
    r = Resultado::Fallido;
    nuevo = 0;
    // Read again here: the question was asked before the transaction.
    bool ok = false;
    // visto outlives the transaction: the check after a rollback compares against it.
    visto = CodigoAbierto(idHistoria, &ok);
    if (!ok) return false;
    const bool abierto = visto > 0;
    // The lookup ignores the patient, so without traspaso a number this same patient already holds
    // open is refused too.
    if (abierto && !traspaso) {
      r = Resultado::EnUso;
      return false;
    }
    if (abierto &&
        !db_.EjecutarSQLParam(kCierre + QStringLiteral("WHERE idHistoria = ? AND Activa = 1"), nullptr,
                              {ahora, ahora, quien, idHistoria}, {.avisarError = false}))
      return false;
    if (!db_.EjecutarSQLParam(kCierre + QStringLiteral("WHERE idCliente = ? AND idPaciente = ? AND Activa = 1 AND "
                                                       "idHistoria <> ?"),
                              nullptr, {ahora, ahora, quien, idCliente, idPaciente, idHistoria},
                              {.avisarError = false}))
      return false;
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente, "
                                             "FechaCreacion, Habilitada, Activa) VALUES (?, ?, ?, ?, 1, 1)"),
                              &n, {idHistoria, idCliente, idPaciente, ahora}, {.avisarError = false}) ||
        n != 1)
      return false;
    // Must follow the INSERT directly, before another statement can change the last identity.
    nuevo = static_cast<qint32>(db_.UltimoIdInsertado());
    if (nuevo <= 0) return false;
    r = Resultado::Hecho;
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) {
    codigo = nuevo;
    return Resultado::Hecho;
  }
  if (r == Resultado::EnUso) return r;
  // A station that opened the number meanwhile wins: its row is the open
  // one now (the row this one would have closed is open again after the
  // rollback, and that is no winner).
  bool ok = false;
  const qint32 ahoraAbierto = CodigoAbierto(idHistoria, &ok);
  // With traspaso, suppose visto was 40: finding 40 again means the rollback restored it, giving
  // Fallido, while 41 means another station's row, giving EnUso. Without traspaso, an open row of
  // whatever identity is enough.
  if (ok && ahoraAbierto > 0 && (!traspaso || ahoraAbierto != visto)) return Resultado::EnUso;
  return Resultado::Fallido;
}

bool AlmacenHistorias::CerrarAbiertas(const QString& idCliente, const QString& idPaciente, const QString& usuario,
                                      const QDateTime& ahora, qint32& cerradas) {
  cerradas = 0;
  qint32 n = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    n = 0;
    return db_.EjecutarSQLParam(kCierre + QStringLiteral("WHERE idCliente = ? AND idPaciente = ? AND Activa = 1"), &n,
                                {ahora, ahora, textoONulo(usuario.toUpper()), idCliente, idPaciente},
                                {.avisarError = false});
  });
  if (fin != clsDB::FinTransaccion::Confirmada) return false;
  // Zero rows closed is still success: the patient had nothing open.
  cerradas = n;
  return true;
}
