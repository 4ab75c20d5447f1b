/*
 * Reads, stores and deletes rows of table Monedas through the database object it is given. Guardar
 * and Eliminar clear the last error first and send database failures to fallar, which records the
 * explanation code and the sentence and rolls back an open transaction. Input they refuse returns
 * false before any SQL runs, with the error left empty.
 */
#include "monedas/AlmacenMonedas.h"

#include "cambios/TraqueoCambios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "RestriccionesSQL.h"

namespace {
const QString kTabla = QStringLiteral("Monedas");
constexpr qint32 kErrorEliminar = 15001;
constexpr qint32 kErrorAgregar = 15002;
constexpr qint32 kErrorActualizar = 15003;

QString sinBlancosDelante(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  return s.mid(i);
}
}  // namespace

const QString AlmacenMonedas::kPredeterminada = QStringLiteral("DEF");

// A row whose MonedaLocal is null is left out as well, since in SQL a comparison with null is not
// true.
QString AlmacenMonedas::ConsultaCodigos() const {
  return QStringLiteral("SELECT idMoneda FROM Monedas WHERE MonedaLocal <> ") + db_.Sintaxis().sTrue() +
         QStringLiteral(" ORDER BY idMoneda");
}

LecturaFicha AlmacenMonedas::Leer(const QString& codigo, bool agregar, Datos& datos) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  datos = {};
  const QString columnas = QStringLiteral("SELECT idMoneda, FactorConversion, Simbolo FROM Monedas");
  // When adding there is no row to look for: at most one is asked for, to find out whether the
  // table can be read, and datos stays empty.
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, columnas)
                              : columnas + QStringLiteral(" WHERE idMoneda = ") + s.Strg(codigo, false) +
                                    QStringLiteral(" AND MonedaLocal <> ") + s.sTrue();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  if (agregar) return LecturaFicha::Leido;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  datos.FactorConversion = rs.MontoCampo(QStringLiteral("FactorConversion"));
  datos.Simbolo = rs.Texto(QStringLiteral("Simbolo"));
  return LecturaFicha::Leido;
}

bool AlmacenMonedas::fallar(qint32 explicacion) {
  // Taken before the rollback, which could replace the last error.
  const QSqlError e = db_.UltimoError();
  explicacion_ = explicacion;
  error_ = RestriccionesSQL::Texto(RestriccionesSQL::Clasificar(e, db_.Sintaxis().SintaxisSQL() == esSQL_MySQL));
  if (error_.isEmpty()) error_ = e.text();
  // Eliminar opens no transaction and a failed begin may leave none, so the level is checked
  // first.
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

bool AlmacenMonedas::Guardar(const QString& codigo, const Datos& datos, bool nuevo) {
  error_.clear();
  explicacion_ = 0;
  const QString c = codigo.trimmed();
  const QString simbolo = sinBlancosDelante(datos.Simbolo);
  if (c.isEmpty() || simbolo.trimmed().isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  using CV = clsSQLSyntaxEngine::ColumnaValor;
  const CV factor{QStringLiteral("FactorConversion"), s.CampoMonedaMoneda(datos.FactorConversion.diezmilesimas())};
  const CV simboloCV{QStringLiteral("Simbolo"), s.Strg(simbolo)};
  const CV clave{QStringLiteral("idMoneda"), s.Strg(c, false)};
  const qint32 explicacion = nuevo ? kErrorAgregar : kErrorActualizar;
  QString sql;
  if (nuevo) {
    sql = s.SentenciaInsertar(kTabla, {clave, factor, simboloCV});
  } else {
    // The local currency is not this card's: an update never reaches it.
    sql = s.SentenciaActualizar(kTabla, {factor, simboloCV}, {clave}) + QStringLiteral(" AND MonedaLocal <> ") +
          s.sTrue();
  }
  if (!db_.vBeginTrans()) return fallar(explicacion);
  qint32 filas = 0;
  // An update that finds no such code, or finds the local currency, affects no row and fails here
  // instead of passing as stored.
  if (!db_.EjecutarSQL(sql, &filas, {.avisarError = false}) || filas != 1) return fallar(explicacion);
  // A factor of 0 or less would turn every foreign amount into nothing.
  if (!db_.EjecutarSQL(QStringLiteral("UPDATE Monedas SET FactorConversion = 1 WHERE idMoneda = ") + s.Strg(c, false) +
                           QStringLiteral(" AND FactorConversion <= 0"),
                       nullptr, {.avisarError = false}))
    return fallar(explicacion);
  // Recorded inside the same transaction, so the row and its change are stored together or not at
  // all.
  if (!TraqueoCambios::RegistrarCambioRegistro(db_, kTabla, nuevo, c)) return fallar(explicacion);
  if (!db_.vCommitTrans(false)) return fallar(explicacion);
  return true;
}

// False also means that no row matched: an unknown code or the local currency. CodigoExplicacion()
// is then still 0, whereas a failed statement sets kErrorEliminar.
bool AlmacenMonedas::Eliminar(const QString& codigo) {
  error_.clear();
  explicacion_ = 0;
  const QString c = codigo.trimmed();
  // The code is trimmed before the comparison, so " def " is refused too.
  if (c.isEmpty() || c.compare(kPredeterminada, Qt::CaseInsensitive) == 0) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 filas = 0;
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Monedas WHERE idMoneda = ") + s.Strg(c, false) +
                           QStringLiteral(" AND MonedaLocal <> ") + s.sTrue(),
                       &filas, {.avisarError = false}))
    return fallar(kErrorEliminar);
  return filas > 0;
}
