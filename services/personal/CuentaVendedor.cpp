/*
 * Gives a person a login in Usuarios, or takes its access away. Asignar looks the account up by
 * the person's code and then either creates it, with the sellers' group if that is missing, or
 * binds and re-enables it after checking its group. QuitarAcceso touches just the account that is
 * bound to the same code.
 */
#include "personal/CuentaVendedor.h"

#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "personal/AlmacenPersonal.h"

const QString CuentaVendedor::kGrupoVendedores = QStringLiteral("VENDEDORES");

CuentaVendedor::Resultado CuentaVendedor::Asignar(const QString& codigo, const QString& nombre) {
  error_.clear();
  const QString c = AlmacenPersonal::NormalizarCodigo(codigo);
  // An empty code fails with no text in error_.
  if (c.isEmpty()) return Resultado::Fallida;
  if (c.compare(AlmacenPersonal::kPredeterminado, Qt::CaseInsensitive) == 0) return Resultado::SinCambio;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idGrupo FROM Usuarios WHERE idUsuario = ?"), {c})) {
    error_ = db_.UltimoError().text();
    return Resultado::Fallida;
  }
  qint32 filas = 0;
  if (rs.Eof()) {
    const QString n = nombre.trimmed().toUpper();
    // The sellers' group is made with its first account.
    const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
      filas = 0;
      // The one-row subquery lets the INSERT carry a WHERE, so the group is added only when
      // absent, in a single statement. The && runs the account's INSERT only after that one
      // succeeded.
      const bool ok =
          db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) SELECT ?, ? FROM (SELECT 1 "
                                              "AS Uno) U WHERE NOT EXISTS (SELECT idGrupo FROM Grupos WHERE idGrupo "
                                              "= ?)"),
                               nullptr, {kGrupoVendedores, kGrupoVendedores, kGrupoVendedores}) &&
          db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, Contrasena, "
                                              "PermitirAcceso, PermisosCambiados, AsignarVendedor) VALUES (?, ?, ?, "
                                              "NULL, ") +
                                   s.sTrue() + QStringLiteral(", ") + s.sTrue() + QStringLiteral(", ?)"),
                               &filas,
                               {c, n.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(n),
                                kGrupoVendedores, c});
      if (!ok) error_ = db_.UltimoError().text();
      // The account's row must really have been added; otherwise the transaction, a newly made
      // group included, is not confirmed.
      return ok && filas == 1;
    });
    return fin == clsDB::FinTransaccion::Confirmada ? Resultado::Creada : Resultado::Fallida;
  }
  const QString grupo = rs.Texto(QStringLiteral("idGrupo")).trimmed();
  const bool deVendedores = grupo.compare(kGrupoVendedores, Qt::CaseInsensitive) == 0;
  // The permission is asked only for an account outside the sellers' group, and before the UPDATE,
  // so a refusal leaves the account untouched.
  if (!deVendedores &&
      !Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoCuentasUsuario, QString(), QString(), false, true))
    return Resultado::SinPermiso;
  // The group read is part of the condition: an account moved to another
  // group meanwhile is not bound on the strength of the old one.
  QString sql = QStringLiteral("UPDATE Usuarios SET AsignarVendedor = ?, PermitirAcceso = ") + s.sTrue() +
                QStringLiteral(" WHERE idUsuario = ?");
  QVariantList valores{c, c};
  // For another group the permission already covers the change, so the group is left out of the
  // condition.
  if (deVendedores) {
    sql += QStringLiteral(" AND idGrupo = ?");
    valores << kGrupoVendedores;
  }
  if (!db_.EjecutarSQLParam(sql, &filas, valores)) {
    error_ = db_.UltimoError().text();
    return Resultado::Fallida;
  }
  // No row changed, for instance because the account left the group after the read, counts as
  // Fallida with error_ empty.
  return filas == 1 ? Resultado::Enlazada : Resultado::Fallida;
}

bool CuentaVendedor::QuitarAcceso(const QString& codigo) {
  error_.clear();
  const QString c = AlmacenPersonal::NormalizarCodigo(codigo);
  if (c.isEmpty()) return false;
  // Both conditions take the same code: an account with this id that is bound to somebody else
  // keeps its access.
  const bool ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE Usuarios SET PermitirAcceso = ") +
                                           db_.Sintaxis().sFalse() +
                                           QStringLiteral(" WHERE idUsuario = ? AND AsignarVendedor = ?"),
                                       nullptr, {c, c});
  if (!ok) error_ = db_.UltimoError().text();
  return ok;
}
