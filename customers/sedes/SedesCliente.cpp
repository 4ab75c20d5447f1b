#include "sedes/SedesCliente.h"

#include <QSet>

#include "RestriccionesSQL.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"

namespace {

QString codigoSede(int n) { return QStringLiteral("%1S").arg(n, 6, 10, QLatin1Char('0')); }

}  // namespace

bool SedesCliente::fallar(bool avisarError) {
  if (error_.type() == QSqlError::NoError) error_ = db_.UltimoError();
  db_.vRollBackTrans();
  if (avisarError && db_.NivelTransaccion() == 0) {
    QString texto = RestriccionesSQL::Texto(
        RestriccionesSQL::Clasificar(error_, db_.Sintaxis().SintaxisSQL() == esSQL_MySQL));
    if (texto.isEmpty()) texto = error_.text();
    ServicioMensajes::MsgBox(texto, vb::Exclamation);
  }
  return false;
}

bool SedesCliente::AsegurarSedePrincipalCliente(const QString& idCliente, bool reactivar, bool avisarError) {
  error_ = {};
  const QString codigo = idCliente.trimmed();
  if (codigo.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString c = s.Strg(codigo, false);
  const QString principal = s.Strg(Principal(), false);
  // Inserts the row only where it is missing, and only for a customer that
  // exists; naming the code keeps the statement from hanging on the
  // column default.
  const QString insertar = QStringLiteral("INSERT INTO ClientesSedes ( idCliente, idSede, EsPrincipal ) SELECT "
                                          "idCliente, ") +
                           principal + QStringLiteral(", ") + s.sTrue() +
                           QStringLiteral(" FROM Clientes WHERE idCliente = ") + c +
                           QStringLiteral(" AND NOT EXISTS ( SELECT idSede FROM ClientesSedes WHERE idCliente = ") +
                           c + QStringLiteral(" AND idSede = ") + principal + QStringLiteral(" )");
  const bool propia = db_.NivelTransaccion() == 0;
  // Two stations adding the row at the same moment: the one that loses
  // the race is refused (duplicate key or deadlock). In a transaction of
  // its own it tries once more and then sees the other station's row.
  for (int intento = 0;; ++intento) {
    error_ = {};
    if (!db_.vBeginTrans()) return fallar(avisarError);
    if (!db_.EjecutarSQL(insertar, nullptr, {.avisarError = false})) {
      error_ = db_.UltimoError();
      if (propia && intento == 0) {
        db_.vRollBackTrans();
        continue;
      }
      return fallar(avisarError);
    }
    break;
  }
  bool leido = false;
  const bool existe = db_.HayRegistrosSQL(QStringLiteral("SELECT idSede FROM ClientesSedes WHERE idCliente = ") + c +
                                              QStringLiteral(" AND idSede = ") + principal,
                                          &leido);
  if (!leido) return fallar(avisarError);
  if (!existe) {
    // No such customer: nothing was written.
    db_.vRollBackTrans();
    return false;
  }
  if (reactivar &&
      !db_.EjecutarSQL(QStringLiteral("UPDATE Clientes SET Activo = ") + s.sTrue() +
                           QStringLiteral(" WHERE idCliente = ") + c + QStringLiteral(" AND Activo = ") + s.sFalse(),
                       nullptr, {.avisarError = false}))
    return fallar(avisarError);
  if (!db_.vCommitTrans(false)) {
    error_ = db_.UltimoError();
    return fallar(avisarError);
  }
  return true;
}

QString SedesCliente::NuevoCodigoSedeCliente(const QString& idCliente) {
  error_ = {};
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT idSede FROM ClientesSedes WHERE idCliente = ") +
                       db_.Sintaxis().Strg(idCliente.trimmed(), false),
                   {.avisarError = false})) {
    error_ = db_.UltimoError();
    return {};
  }
  // Codes compare without regard to case, as the key does. Only the codes
  // of the running form count towards the gap.
  bool principal = false;
  QSet<int> usados;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString id = clsRecordset::TextoDe(rs.Valor(0)).trimmed().toUpper();
    if (id == Principal()) {
      principal = true;
      continue;
    }
    if (id.size() == 7 && id.endsWith(u'S')) {
      bool ok = false;
      const int n = QStringView(id).left(6).toInt(&ok);
      if (ok && n > 0) usados.insert(n);
    }
  }
  if (!principal) return Principal();
  int n = 1;
  while (usados.contains(n)) ++n;
  return codigoSede(n);
}
