/*
 * Runs a query on the source connection and writes each row it gives into a table of the target.
 * Copiar first reads the target's columns, then takes the rows one at a time: it looks for a match
 * by the key columns and inserts, updates or skips accordingly. Forced values replace the source's
 * both in the key and in the written columns. It stops at the first error, leaving earlier rows
 * written, so undoing them is up to the caller's transaction.
 */
#include "CopiaRegistros.h"

#include <QSqlRecord>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

const QString kSello = QStringLiteral("RWVS");

// An empty text is forced as Null, not as an empty string.
QVariant valorForzado(const QVariant& v) {
  if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) return QVariant();
  return v;
}

}  // namespace

// Names are kept in lower case, so lookups must lower theirs too. An empty set means the table
// does not exist.
QSet<QString> CopiaRegistros::columnasDestino(const QString& tabla) {
  QSet<QString> columnas;
  const QSqlRecord r = destino_.Conexion().record(tabla);
  for (int i = 0; i < r.count(); ++i) columnas.insert(r.fieldName(i).toLower());
  return columnas;
}

// Without match columns every row is inserted. soloInsertar leaves matching rows as they are and
// takes precedence over borrarAntes. The row counters are not reset here, so they add up over
// calls on the same object.
bool CopiaRegistros::Copiar(const QString& consulta, const QVariantList& parametros, const QString& tabla,
                            const QStringList& coincidencia, const QList<Forzada>& forzadas, bool soloInsertar,
                            const QString& identidad, bool borrarAntes) {
  error_.clear();
  const QSet<QString> destino = columnasDestino(tabla);
  if (destino.isEmpty()) {
    error_ = QStringLiteral("La tabla %1 no existe en la base de datos destino").arg(tabla);
    return false;
  }
  clsRecordset rs;
  if (!origen_.AbrirRsParam(rs, consulta, parametros, {.soloAvance = true, .avisarError = false})) {
    error_ = origen_.UltimoError().text();
    return false;
  }
  const clsSQLSyntaxEngine& s = destino_.Sintaxis();
  auto forzadaDe = [&](const QString& columna) -> const Forzada* {
    for (const Forzada& f : forzadas)
      if (f.columna.compare(columna, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
  };
  auto esCoincidencia = [&](const QString& columna) {
    return coincidencia.contains(columna, Qt::CaseInsensitive);
  };

  // The columns written, fixed by the first row: the source's that the
  // target has, then forced ones the source lacks.
  QStringList columnas;
  QList<int> indices;  // source index, -1 for a forced column only
  bool preparadas = false;
  // The match condition: each column equal to its value, or both Null (a
  // key may hold a Null, and Null = Null is never true). Each value is bound
  // twice.
  QString donde;
  {
    QStringList condiciones;
    for (const QString& c : coincidencia)
      condiciones << QStringLiteral("(") + s.nC(c) + QStringLiteral(" = ? OR (") + s.nC(c) +
                         QStringLiteral(" IS NULL AND ? IS NULL))");
    donde = condiciones.join(QStringLiteral(" AND "));
  }
  const QString sqlBuscar = QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla + QStringLiteral(" WHERE ") + donde;
  // Doubles the key to fit the two marks per column in donde: (A, B) becomes A, A, B, B.
  auto dosVeces = [](const QVariantList& clave) {
    QVariantList l;
    for (const QVariant& v : clave) l << v << v;
    return l;
  };

  for (; !rs.Eof(); rs.MoveNext()) {
    if (!preparadas) {
      for (int i = 0; i < rs.NumeroCampos(); ++i) {
        const QString nombre = rs.NombreCampo(i);
        if (nombre.compare(kSello, Qt::CaseInsensitive) == 0) continue;
        if (!identidad.isEmpty() && nombre.compare(identidad, Qt::CaseInsensitive) == 0) continue;
        // A source column unknown to the target is dropped without error, so the two tables may
        // differ in columns.
        if (!destino.contains(nombre.toLower())) continue;
        columnas << nombre;
        indices << i;
      }
      for (const Forzada& f : forzadas) {
        if (columnas.contains(f.columna, Qt::CaseInsensitive) || !destino.contains(f.columna.toLower())) continue;
        columnas << f.columna;
        indices << -1;
      }
      preparadas = true;
    }
    // A column with index -1 exists only because it is forced, so it returns its forced value and
    // never reaches rs.Valor with -1.
    auto valor = [&](int k) -> QVariant {
      if (const Forzada* f = forzadaDe(columnas[k])) return valorForzado(f->valor);
      return rs.Valor(indices[k]);
    };
    auto valorDe = [&](const QString& columna) -> QVariant {
      if (const Forzada* f = forzadaDe(columna)) return valorForzado(f->valor);
      return rs.Valor(columna);
    };

    QVariantList clave;
    // The key takes forced values too, so the search is for the row as it will be written, not as
    // it was read.
    for (const QString& c : coincidencia) clave << valorDe(c);
    bool hay = false;
    if (!coincidencia.isEmpty()) {
      // After the delete hay stays false, and the row goes on to the insert below.
      if (borrarAntes && !soloInsertar) {
        if (!destino_.EjecutarSQLParam(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE ") + donde,
                                       nullptr, dosVeces(clave), {.avisarError = false})) {
          error_ = destino_.UltimoError().text();
          return false;
        }
      } else {
        clsRecordset existe;
        // COUNT(*) gives one row even when nothing matches, so an empty result here is treated as
        // a failure.
        if (!destino_.AbrirRsParam(existe, sqlBuscar, dosVeces(clave), {.soloAvance = true, .avisarError = false}) ||
            existe.Eof()) {
          error_ = destino_.UltimoError().text();
          return false;
        }
        hay = existe.Largo(QStringLiteral("N")) > 0;
        existe.Close();
      }
    }

    QList<clsSQLSyntaxEngine::ColumnaValor> valores;
    QVariantList enlazados;
    if (!hay) {
      for (int k = 0; k < columnas.size(); ++k) {
        valores.append({columnas[k], QStringLiteral("?")});
        enlazados << valor(k);
      }
      if (!destino_.EjecutarSQLParam(s.SentenciaInsertar(tabla, valores), nullptr, enlazados,
                                     {.avisarError = false})) {
        error_ = destino_.UltimoError().text();
        return false;
      }
      ++insertadas_;
      if (!identidad.isEmpty()) ultimaIdentidad_ = destino_.UltimoIdInsertado();
      continue;
    }
    if (soloInsertar) continue;
    for (int k = 0; k < columnas.size(); ++k) {
      // Key columns already hold these values in the matched row.
      if (esCoincidencia(columnas[k])) continue;
      valores.append({columnas[k], QStringLiteral("?")});
      enlazados << valor(k);
    }
    // A table made only of key columns has nothing to update; the row is not counted as updated.
    if (valores.isEmpty()) continue;
    QStringList asignaciones;
    for (const auto& v : valores) asignaciones << s.nC(v.columna) + QStringLiteral(" = ?");
    // The key goes after the new values because WHERE follows SET in the statement. For two
    // assignments and one key column the binding is v1, v2, k, k.
    enlazados << dosVeces(clave);
    if (!destino_.EjecutarSQLParam(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") +
                                       asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + donde,
                                   nullptr, enlazados, {.avisarError = false})) {
      error_ = destino_.UltimoError().text();
      return false;
    }
    ++actualizadas_;
  }
  return true;
}
