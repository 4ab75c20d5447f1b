/*
 * Reads and writes the table of cash operation kinds, keeping to rows whose Usuario is true except
 * in EsDelSistema, which looks for the opposite. Codes pass through Codigo before they reach a
 * statement, so reading, saving and deleting agree on one spelling. Guardar and Eliminar judge
 * success by the number of rows touched as well as by the statement itself.
 */
#include "operaciones/AlmacenOperacionesCaja.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
// Gives the form in which codes are stored and searched: " gas " becomes "GAS".
QString Codigo(const QString& c) { return c.trimmed().toUpper(); }
}  // namespace

bool AlmacenOperacionesCaja::EsPredeterminado(const QString& codigo) {
  // Trims and ignores case by itself, so callers can pass a code as typed: " def " matches.
  return codigo.trimmed().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0;
}

bool AlmacenOperacionesCaja::Codigos(QStringList& codigos) {
  // Emptied before the query, so a failed read leaves no codes from an earlier call.
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idOperacionCaja FROM OperacionCaja WHERE Usuario = ") +
                           db_.Sintaxis().Logico(true) + QStringLiteral(" ORDER BY idOperacionCaja")))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idOperacionCaja"));
  return true;
}

LecturaFicha AlmacenOperacionesCaja::Leer(const QString& codigo, bool agregar, DatosOperacionCaja& datos) {
  // Reset first, so a new kind, an unknown code or a failed read leaves the caller with the
  // defaults and not with the previous record.
  datos = DatosOperacionCaja{};
  if (agregar) return LecturaFicha::Leido;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM OperacionCaja WHERE idOperacionCaja = ") +
                           db_.Sintaxis().Strg(Codigo(codigo), false) + QStringLiteral(" AND Usuario = ") +
                           db_.Sintaxis().Logico(true)))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  // Any nonzero number counts as true, so a database that stores true as -1 reads the same as one
  // that stores 1.
  const auto si = [&rs](const char* campo) { return rs.Valor(QString::fromLatin1(campo)).toInt() != 0; };
  datos.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  datos.Entrada = si("Entrada");
  datos.RequiereBeneficiario = si("RequiereBeneficiario");
  datos.RequiereProveedor = si("RequiereProveedor");
  datos.RequiereInfo = si("RequiereInfo");
  datos.RequiereDocumento = si("RequiereDocumento");
  return LecturaFicha::Leido;
}

std::optional<bool> AlmacenOperacionesCaja::EsDelSistema(const QString& codigo) {
  const QString c = Codigo(codigo);
  // An empty code belongs to nobody, so it is answered without a query.
  if (c.isEmpty()) return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idOperacionCaja FROM OperacionCaja WHERE idOperacionCaja = ? AND "
                                       "Usuario = ") +
                            db_.Sintaxis().Logico(false),
                        {c}, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  // A row found with Usuario false means a system kind. An unknown code and a user's kind both
  // give false, so false does not prove that the code is free.
  return !rs.Eof();
}

bool AlmacenOperacionesCaja::Guardar(const QString& codigo, const DatosOperacionCaja& datos, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString c = Codigo(codigo);
  const QString d = datos.Descripcion.trimmed().toUpper();
  // Checked after trimming, so a code or description made only of spaces is refused before any
  // statement runs.
  if (c.isEmpty() || d.isEmpty()) return false;
  QString sql;
  if (nuevo) {
    // Usuario is written as true and Sistema as false, whatever the caller holds; without the
    // first, the new row would be invisible to Codigos and Leer.
    sql = QStringLiteral(
              "INSERT INTO OperacionCaja ( idOperacionCaja, Descripcion, Entrada, RequiereBeneficiario, "
              "RequiereProveedor, RequiereInfo, RequiereDocumento, Usuario, Sistema ) VALUES (") +
          s.Strg(c, false) + s.Sep() + s.Strg(d) + s.Sep() + s.Logico(datos.Entrada) + s.Sep() +
          s.Logico(datos.RequiereBeneficiario) + s.Sep() + s.Logico(datos.RequiereProveedor) + s.Sep() +
          s.Logico(datos.RequiereInfo) + s.Sep() + s.Logico(datos.RequiereDocumento) + s.Sep() + s.Logico(true) +
          s.Sep() + s.Logico(false) + QLatin1Char(')');
  } else {
    // Usuario and Sistema stay as they were; a system kind is never the
    // row changed.
    sql = QStringLiteral("UPDATE OperacionCaja SET Descripcion=") + s.Strg(d) + s.Sep() +
          QStringLiteral("Entrada=") + s.Logico(datos.Entrada) + s.Sep() + QStringLiteral("RequiereBeneficiario=") +
          s.Logico(datos.RequiereBeneficiario) + s.Sep() + QStringLiteral("RequiereProveedor=") +
          s.Logico(datos.RequiereProveedor) + s.Sep() + QStringLiteral("RequiereInfo=") +
          s.Logico(datos.RequiereInfo) + s.Sep() + QStringLiteral("RequiereDocumento=") +
          s.Logico(datos.RequiereDocumento) + QStringLiteral(" WHERE idOperacionCaja = ") + s.Strg(c, false) +
          QStringLiteral(" AND Usuario = ") + s.Logico(true);
  }
  qint32 filas = 0;
  // An update whose WHERE finds no row still runs without error, so the count is what reveals an
  // unknown code or a system kind.
  return db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = nuevo ? 15002 : 15003}) && filas == 1;
}

bool AlmacenOperacionesCaja::Eliminar(const QString& codigo) {
  const QString c = Codigo(codigo);
  // The default kind is stopped here by its code, because the WHERE below would not spare it if
  // its row were marked as a user's.
  if (c.isEmpty() || EsPredeterminado(c)) return false;
  qint32 filas = 0;
  // The count is read only after the statement succeeds; deleting a code that is not there leaves
  // it at 0 and gives false.
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM OperacionCaja WHERE idOperacionCaja = ") +
                             db_.Sintaxis().Strg(c, false) + QStringLiteral(" AND Usuario = ") +
                             db_.Sintaxis().Logico(true),
                         &filas, {.codigoExplicacionError = 15001}) &&
         filas > 0;
}
