#include "enlinea/DestinatarioCorreo.h"

#include <QStringList>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

QVariant TextoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

}  // namespace

bool DestinatarioCorreo::LeerRegistro(clsDB& db, qint32 tipo, const QString& clave, Registro& r) {
  r = Registro();
  QString sql;
  if (tipo == kCliente)
    sql = QStringLiteral("SELECT idCliente Codigo, Descripcion Nombre, email FROM Clientes WHERE idCliente = ?");
  else if (tipo == kProveedor)
    sql = QStringLiteral(
        "SELECT idProveedor Codigo, Descripcion Nombre, email FROM Proveedores WHERE idProveedor = ?");
  else
    return true;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, {TextoONulo(clave)})) return false;
  if (rs.Eof()) return true;
  r.codigo = rs.Texto(QStringLiteral("Codigo"));
  r.nombre = rs.Texto(QStringLiteral("Nombre"));
  r.email = rs.Texto(QStringLiteral("email"));
  return true;
}

QString DestinatarioCorreo::Explicacion(qint32 tipo, const Registro& r) {
  QString inicio;
  if (tipo == kCliente)
    inicio = QStringLiteral("Favor confirme la dirección email registrada al cliente ");
  else if (tipo == kProveedor)
    inicio = QStringLiteral("Favor confirme la dirección email registrada al proveedor ");
  else
    return {};
  return inicio + r.nombre + QStringLiteral(" (") + r.codigo + QStringLiteral(").");
}

bool DestinatarioCorreo::LeerUsuarios(clsDB& db, bool reporteGerencial, ListasUsuarios& listas) {
  listas = ListasUsuarios();
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT Descripcion, email, RecibeCopiaDeEmailEnviados, RecibeEmailGerencial FROM "
                                 "Usuarios WHERE email IS NOT NULL"),
                  {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const Usuario u{rs.Texto(QStringLiteral("Descripcion")), rs.Texto(QStringLiteral("email"))};
    const bool copia = !rs.EsNulo(QStringLiteral("RecibeCopiaDeEmailEnviados")) &&
                       rs.Logico(QStringLiteral("RecibeCopiaDeEmailEnviados"));
    const bool gerencial =
        !rs.EsNulo(QStringLiteral("RecibeEmailGerencial")) && rs.Logico(QStringLiteral("RecibeEmailGerencial"));
    if ((gerencial && reporteGerencial) || copia)
      listas.fijados.append(u);
    else
      listas.otros.append(u);
  }
  return true;
}

bool DestinatarioCorreo::HayFijados(clsDB& db, bool reporteGerencial) {
  ListasUsuarios listas;
  if (!LeerUsuarios(db, reporteGerencial, listas)) return false;
  for (const Usuario& u : std::as_const(listas.fijados))
    if (!u.email.trimmed().isEmpty()) return true;
  return false;
}

bool DestinatarioCorreo::ActualizarEmailRegistrado(clsDB& db, qint32 tipo, const QString& clave,
                                                   const QString& direccion) {
  QString sql;
  if (tipo == kCliente)
    sql = QStringLiteral(
        "UPDATE Clientes SET email = ? WHERE idCliente = ? AND (email <> ? OR email IS NULL)");
  else if (tipo == kProveedor)
    sql = QStringLiteral(
        "UPDATE Proveedores SET email = ? WHERE idProveedor = ? AND (email <> ? OR email IS NULL)");
  else
    return true;
  return db.EjecutarSQLParam(sql, nullptr, {TextoONulo(direccion), TextoONulo(clave), TextoONulo(direccion)});
}

QString DestinatarioCorreo::Unir(const QStringList& fijados, const QStringList& otros) {
  const QString a = fijados.join(QStringLiteral("; "));
  const QString b = otros.join(QStringLiteral("; "));
  if (!a.isEmpty() && !b.isEmpty()) return (a + QStringLiteral("; ") + b).trimmed();
  return (a + b).trimmed();
}
