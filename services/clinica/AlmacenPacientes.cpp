/*
 * Looks up customers and their patients, and saves a patient's row. Guardar first picks the
 * columns and values that fit the kind of patient, then opens a transaction in which Existe
 * decides between an UPDATE and an INSERT built from those same two lists. If the transaction does
 * not commit and rewriting was not allowed, Existe is asked again to see whether the key has
 * appeared meanwhile. A failed query is reported apart from an empty result, through a false
 * return or *ok.
 */
#include "AlmacenPacientes.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// Blank input becomes a typed NULL; other text keeps its surrounding spaces.
QVariant textoONulo(const QString& t) {
  return t.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

}  // namespace

std::optional<ClientePaciente> AlmacenPacientes::Cliente(const QString& idCliente, bool* ok) {
  if (ok) *ok = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCliente, Descripcion, RIF, PersoneriaCliente FROM Clientes "
                                       "WHERE idCliente = ?"),
                        {idCliente}, {.avisarError = false}))
    return std::nullopt;
  if (ok) *ok = true;
  // *ok is already true: the query worked and there is no such customer.
  if (rs.Eof()) return std::nullopt;
  ClientePaciente c;
  c.idCliente = rs.Texto(QStringLiteral("idCliente"));
  c.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  c.RIF = rs.Texto(QStringLiteral("RIF"));
  c.PersoneriaCliente = rs.Entero(QStringLiteral("PersoneriaCliente"));
  return c;
}

bool AlmacenPacientes::Pacientes(const QString& idCliente, QStringList& claves) {
  claves.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idPaciente FROM ClientesPacientes WHERE idCliente = ? ORDER BY "
                                       "idPaciente"),
                        {idCliente}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) claves << rs.Texto(QStringLiteral("idPaciente"));
  return true;
}

bool AlmacenPacientes::Existe(const QString& idCliente, const QString& idPaciente, bool* ok) {
  if (ok) *ok = false;
  clsRecordset rs;
  // COUNT gives a row even for no match, so an empty set is taken as a failed query.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT COUNT(*) AS N FROM ClientesPacientes WHERE idCliente = ? AND "
                                       "idPaciente = ?"),
                        {idCliente, idPaciente}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  if (ok) *ok = true;
  return rs.Entero(QStringLiteral("N")) > 0;
}

AlmacenPacientes::Resultado AlmacenPacientes::Guardar(const QString& idCliente, const QString& clave,
                                                      const DatosPaciente& datos, bool reescribir,
                                                      const QString& usuario, const QDateTime& ahora) {
  if (idCliente.trimmed().isEmpty() || clave.trimmed().isEmpty()) return Resultado::Fallido;
  // The kind's own columns, as the card shows them.
  QStringList columnas;
  QVariantList valores;
  // columnas and valores run in parallel, index by index, so their order must match. Another
  // TipoActor leaves both empty: an insert then writes just the two keys, and a rewrite just the
  // stamp.
  if (datos.TipoActor == DatosPaciente::Persona) {
    columnas << QStringLiteral("Identificador") << QStringLiteral("FechaNacimiento") << QStringLiteral("Sexo");
    // The birth date is stored at midnight, and an invalid date as NULL.
    valores << textoONulo(datos.Identificador)
            << (datos.FechaNacimiento.isValid() ? QVariant(QDateTime(datos.FechaNacimiento, QTime(0, 0)))
                                                : QVariant(QMetaType::fromType<QDateTime>()))
            << (datos.Masculino ? 1 : 0);
  } else if (datos.TipoActor == DatosPaciente::Equipo) {
    columnas << QStringLiteral("Identificador");
    // Equipment shares the Identificador column, filled here with TipoEquipo.
    valores << textoONulo(datos.TipoEquipo);
  }

  Resultado r = Resultado::Fallido;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    r = Resultado::Fallido;
    bool ok = false;
    const bool existe = Existe(idCliente, clave, &ok);
    if (!ok) return false;
    qint32 n = 0;
    if (existe) {
      if (!reescribir) {
        r = Resultado::YaExiste;
        return false;
      }
      QString sql = QStringLiteral("UPDATE ClientesPacientes SET ");
      QVariantList p;
      // Each column brings its own trailing comma; the stamp that follows closes the list, so it
      // works for no columns too. For Equipo: SET Identificador = ?, ModificadoPor = ?,
      // ModificadoFecha = ?
      for (qsizetype i = 0; i < columnas.size(); ++i) {
        sql += columnas[i] + QStringLiteral(" = ?, ");
        p << valores[i];
      }
      sql += QStringLiteral("ModificadoPor = ?, ModificadoFecha = ? WHERE idCliente = ? AND idPaciente = ?");
      p << textoONulo(usuario.toUpper()) << ahora << idCliente << clave;
      if (!db_.EjecutarSQLParam(sql, &n, p, {.avisarError = false}) || n != 1) return false;
      r = Resultado::Reescrito;
      return true;
    }
    QString sql = QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente");
    QString marcas = QStringLiteral("?, ?");
    QVariantList p{idCliente, clave};
    // Columns and marks grow together; for Equipo the result is (idCliente, idPaciente,
    // Identificador) VALUES (?, ?, ?).
    for (qsizetype i = 0; i < columnas.size(); ++i) {
      sql += QStringLiteral(", ") + columnas[i];
      marcas += QStringLiteral(", ?");
      p << valores[i];
    }
    sql += QStringLiteral(") VALUES (") + marcas + u')';
    if (!db_.EjecutarSQLParam(sql, &n, p, {.avisarError = false}) || n != 1) return false;
    r = Resultado::Agregado;
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return r;
  if (r == Resultado::YaExiste) return r;
  // Another station may have added the key meanwhile: its insert won and
  // this one was refused by the key.
  bool ok = false;
  if (!reescribir && Existe(idCliente, clave, &ok) && ok) return Resultado::YaExiste;
  // With reescribir, a key that is now present is no conflict to report, so the failure stands.
  return Resultado::Fallido;
}
