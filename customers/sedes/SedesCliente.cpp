#include "sedes/SedesCliente.h"

#include <algorithm>
#include <vector>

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
                   {.soloAvance = true, .avisarError = false})) {
    error_ = db_.UltimoError();
    return {};
  }
  // Codes compare without regard to case, as the key does. Only codes of
  // the running form count towards the gap; six digits keep the marks
  // under a million.
  bool principal = false;
  std::vector<char> usado(64, 0);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString id = clsRecordset::TextoDe(rs.Valor(0));
    const QStringView v = QStringView(id).trimmed();
    if (v.compare(Principal(), Qt::CaseInsensitive) == 0) {
      principal = true;
      continue;
    }
    if (v.size() != 7 || (v[6] != u'S' && v[6] != u's')) continue;
    int n = 0;
    for (int i = 0; i < 6 && n >= 0; ++i) n = v[i].isDigit() && v[i].unicode() < 128 ? n * 10 + (v[i].unicode() - '0') : -1;
    if (n <= 0) continue;
    if (static_cast<size_t>(n) >= usado.size()) usado.resize(std::max(usado.size() * 2, static_cast<size_t>(n) + 1), 0);
    usado[static_cast<size_t>(n)] = 1;
  }
  if (!principal) return Principal();
  size_t n = 1;
  while (n < usado.size() && usado[n]) ++n;
  return codigoSede(static_cast<int>(n));
}
