/*
 * Writes a change-log row to CambiosDB, by running a reusable prepared insert or by giving the
 * same insert as text. Both read the user from UsuarioActual at the moment of the call and turn it
 * to upper case, so the log-in has to come first. The two column lists and the order of their
 * values must stay in step.
 */
#include "cambios/TraqueoCambios.h"

#include <QStringList>

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {
// Zero means no key here: 0 becomes the word NULL, while 15 is written as 15.
QString numeroONulo(qint32 n) { return n == 0 ? QStringLiteral("NULL") : QString::number(n); }
}  // namespace

QString TraqueoCambios::SentenciaCambio(clsDB& db, const QString& Tabla, qint32 Operacion, bool Sistema,
                                        const QString& Clave1String, const QString& Clave2String,
                                        const QString& Clave3String, qint32 Clave1Int, qint32 Clave2Int,
                                        qint32 Clave3Int) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The ten values follow the column list below by position; moving one without its column would
  // put it in the wrong field.
  const QStringList valores{s.Strg(UsuarioActual::nombre().toUpper(), true),
                            s.Logico(Sistema),
                            QString::number(Operacion),
                            s.Strg(Tabla, true),
                            s.Strg(Clave1String, true),
                            s.Strg(Clave2String, true),
                            s.Strg(Clave3String, true),
                            numeroONulo(Clave1Int),
                            numeroONulo(Clave2Int),
                            numeroONulo(Clave3Int)};
  return QStringLiteral(
             "INSERT INTO CambiosDB ( Usuario, Sistema, Operacion, Tabla, Clave1String, Clave2String, "
             "Clave3String, Clave1Int, Clave2Int, Clave3Int ) VALUES (") +
         valores.join(s.Sep()) + u')';
}

bool TraqueoCambios::RegistrarCambio(clsDB& db, const QString& Tabla, qint32 Operacion, bool Sistema,
                                     const QString& Clave1String, const QString& Clave2String,
                                     const QString& Clave3String, qint32 Clave1Int, qint32 Clave2Int,
                                     qint32 Clave3Int) {
  // Every save of a tracked card leaves a row: the statement is prepared
  // once for each connection, with the same values SentenciaCambio writes
  // as text bound instead.
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // An absent number is bound as a NULL that still has the integer type, so the parameter keeps
  // one type from row to row.
  const auto numero = [](qint32 n) { return n == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(n); };
  // Sistema is written into the text, not bound, so the statement has a text for each of its two
  // values; the nine bound values fill the nine question marks in order.
  return db
      .SentenciaReutilizable(QStringLiteral("INSERT INTO CambiosDB ( Usuario, Sistema, Operacion, Tabla, "
                                            "Clave1String, Clave2String, Clave3String, Clave1Int, Clave2Int, "
                                            "Clave3Int ) VALUES (?, ") +
                             s.Logico(Sistema) + QStringLiteral(", ?, ?, ?, ?, ?, ?, ?, ?)"))
      .Ejecutar({s.ValorStrg(UsuarioActual::nombre().toUpper(), true), Operacion, s.ValorStrg(Tabla, true),
                 s.ValorStrg(Clave1String, true), s.ValorStrg(Clave2String, true), s.ValorStrg(Clave3String, true),
                 numero(Clave1Int), numero(Clave2Int), numero(Clave3Int)});
}

bool TraqueoCambios::RegistrarCambioRegistro(clsDB& db, const QString& Tabla, bool Agregado, const QString& Clave) {
  return RegistrarCambio(db, Tabla, Agregado ? opAgregado : opCambiado, false, Clave, QString(), QString(), 0, 0, 0);
}
