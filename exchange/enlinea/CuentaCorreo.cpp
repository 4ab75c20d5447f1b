#include "enlinea/CuentaCorreo.h"

#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "clsDB.h"

namespace {

struct Lectura {
  QString texto;
  qint32 largo = 0;
};

Lectura leer(clsDB& db, const QString& id) {
  qint32 tipo = 0;
  Lectura l;
  if (!db.Get_Variable(id, tipo, l.texto, l.largo)) return {};
  return l;
}

}  // namespace

const QStringList& CuentaCorreo::Variables() {
  static const QStringList v = {QStringLiteral("EEMPLAT"), QStringLiteral("EEMLDIR"), QStringLiteral("EEMLSRV"),
                                QStringLiteral("EEMLPRT"), QStringLiteral("EEMLUSU"), QStringLiteral("EEMLCL"),
                                QStringLiteral("EEMLSSL")};
  return v;
}

QString CuentaCorreo::SellarClave(const QString& clave) { return SecretosInstalacion::sellar(clave); }

QString CuentaCorreo::AbrirClave(const QString& almacenada, bool& antigua) {
  antigua = false;
  if (almacenada.isEmpty()) return {};
  if (SecretosInstalacion::esSellado(almacenada)) return SecretosInstalacion::abrir(almacenada).value_or(QString());
  // The old cipher: whatever it yields goes into the password box.
  antigua = true;
  QString copia = almacenada;
  bool exito = false;
  return clsEncriptor().Decrypt(copia, exito);
}

CuentaCorreo CuentaCorreo::Leer(clsDB& db) {
  CuentaCorreo c;
  c.plataforma = leer(db, QStringLiteral("EEMPLAT")).largo;
  if (c.plataforma < 1) return c;
  c.direccion = leer(db, QStringLiteral("EEMLDIR")).texto;
  c.servidor = leer(db, QStringLiteral("EEMLSRV")).texto;
  c.puerto = leer(db, QStringLiteral("EEMLPRT")).largo;
  c.usuario = leer(db, QStringLiteral("EEMLUSU")).texto;
  c.clave = AbrirClave(leer(db, QStringLiteral("EEMLCL")).texto, c.claveAntigua);
  c.ssl = leer(db, QStringLiteral("EEMLSSL")).largo == 1;
  return c;
}

bool CuentaCorreo::Completa() const {
  if (plataforma < 1 || direccion.trimmed().isEmpty() || servidor.trimmed().isEmpty() || puerto <= 0) return false;
  return usuario.trimmed().isEmpty() || !clave.isEmpty();
}

bool CuentaCorreo::Guardar(clsDB& db) const {
  // Sealed before the transaction: nothing slow or failing inside it.
  const QString sellada = SellarClave(clave);
  const auto fin = db.EjecutarTransaccion([&] {
    if (!db.Set_Variable(QStringLiteral("EEMPLAT"), 1, QString(), plataforma)) return false;
    if (plataforma <= 0) return true;
    return db.Set_Variable(QStringLiteral("EEMLDIR"), 0, direccion, 0) &&
           db.Set_Variable(QStringLiteral("EEMLSRV"), 0, servidor, 0) &&
           db.Set_Variable(QStringLiteral("EEMLPRT"), 1, QString(), puerto) &&
           db.Set_Variable(QStringLiteral("EEMLUSU"), 0, usuario, 0) &&
           db.Set_Variable(QStringLiteral("EEMLCL"), 0, sellada, 0) &&
           db.Set_Variable(QStringLiteral("EEMLSSL"), 1, QString(), ssl ? 1 : 0);
  });
  return fin == clsDB::FinTransaccion::Confirmada;
}
