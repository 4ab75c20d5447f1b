// The login of a person: made in "VENDEDORES" with no password that anything
// typed matches, an existing one bound and re-enabled (another group's only
// with the right to manage accounts), access removed only from the account
// of that id bound to that person.
#include <gtest/gtest.h>

#include "PruebaPersonal.h"
#include "clsDB.h"
#include "personal/CuentaVendedor.h"
#include "seguridad/CredencialesUsuario.h"

namespace {

// The cases compare the stored row as well as the returned Resultado, so an answer that does not
// match what was written shows up.
class CuentaDeVendedor : public PruebaPersonal {
 protected:
  // Columns come back joined by '|' in SELECT order, as in "VENDEDORES|ANA PÉREZ|1|1|ANA". An
  // account that does not exist gives an empty string, which the failed insert relies on.
  QString cuenta(const char* id) {
    return filas(QStringLiteral("SELECT idGrupo, Descripcion, PermitirAcceso, PermisosCambiados, AsignarVendedor FROM "
                                "Usuarios WHERE idUsuario = '%1'")
                     .arg(QLatin1String(id)))
        .join(QLatin1Char(' '));
  }
};

TEST_P(CuentaDeVendedor, UnaCuentaNuevaNoAbreConNingunaClave) {
  // The group has to be absent first; otherwise the later count of 1 would not show that Asignar
  // made it.
  EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM Grupos WHERE idGrupo = 'VENDEDORES'")), QStringLiteral("0"));
  CuentaVendedor c(db_);
  // Code and name go in as typed and are stored in capitals: "ana" becomes ANA and "Ana Pérez"
  // becomes ANA PÉREZ.
  EXPECT_EQ(c.Asignar(QStringLiteral("ana"), QStringLiteral("Ana Pérez")), CuentaVendedor::Resultado::Creada);
  EXPECT_EQ(cuenta("ANA"), QStringLiteral("VENDEDORES|ANA PÉREZ|1|1|ANA"));
  EXPECT_EQ(texto(QStringLiteral("SELECT Contrasena FROM Usuarios WHERE idUsuario = 'ANA'")), QStringLiteral("NULL"));
  CredencialesUsuario credenciales(db_);
  // An unset password reads back as the text NULL, so that word is tried in both cases beside the
  // empty key, a blank and the user's own code.
  for (const char* clave : {"", " ", "ANA", "null", "NULL"})
    EXPECT_NE(credenciales.ComprobarClave(QStringLiteral("ANA"), QString::fromLatin1(clave)),
              CredencialesUsuario::Comprobacion::Correcta)
        << clave;
  EXPECT_FALSE(credenciales.TieneClave(QStringLiteral("ANA")));
  // Saved again: found, bound again, no second account.
  EXPECT_EQ(c.Asignar(QStringLiteral("ANA"), QStringLiteral("OTRO")), CuentaVendedor::Resultado::Enlazada);
  // The name given the second time, OTRO, is dropped: binding an existing account leaves its
  // description alone.
  EXPECT_EQ(cuenta("ANA"), QStringLiteral("VENDEDORES|ANA PÉREZ|1|1|ANA"));
  EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM Usuarios WHERE idUsuario = 'ANA'")), QStringLiteral("1"));
  // The group made with the first account serves the next ones.
  EXPECT_EQ(c.Asignar(QStringLiteral("LUIS"), QStringLiteral("LUIS")), CuentaVendedor::Resultado::Creada);
  EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM Grupos WHERE idGrupo = 'VENDEDORES'")), QStringLiteral("1"));
}

TEST_P(CuentaDeVendedor, ElPredeterminadoNoTocaCuentas) {
  const QString antes = cuenta("DEF");
  EXPECT_EQ(CuentaVendedor(db_).Asignar(QStringLiteral("Def"), QStringLiteral("X")),
            CuentaVendedor::Resultado::SinCambio);
  EXPECT_EQ(cuenta("DEF"), antes);
  // The default code is turned away before any right is asked for, however its letters are typed.
  EXPECT_TRUE(seguridad_.pedidos.isEmpty());
}

TEST_P(CuentaDeVendedor, UnaCuentaDeOtroGrupoPideElDerechoDeCuentas) {
  // Access 0 and no bound seller at the start make both effects of a later binding visible in the
  // row.
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, PermitirAcceso, AsignarVendedor) VALUES "
                     "('ANA', 'ANA ADMIN', 'ADMIN', 0, NULL)"));
  CuentaVendedor c(db_);
  EXPECT_EQ(c.Asignar(QStringLiteral("ANA"), QStringLiteral("X")), CuentaVendedor::Resultado::SinPermiso);
  EXPECT_EQ(cuenta("ANA"), QStringLiteral("ADMIN|ANA ADMIN|0|0|NULL"));
  EXPECT_EQ(seguridad_.pedidos, QStringList{QStringLiteral("20027")});
  // The same object is asked again after the grant, so an earlier refusal must not be remembered.
  seguridad_.permisos.insert(CuentaVendedor::kPermisoCuentasUsuario);
  EXPECT_EQ(c.Asignar(QStringLiteral("ANA"), QStringLiteral("X")), CuentaVendedor::Resultado::Enlazada);
  // Group, name and credentials stay; bound and allowed in.
  EXPECT_EQ(cuenta("ANA"), QStringLiteral("ADMIN|ANA ADMIN|1|0|ANA"));
}

TEST_P(CuentaDeVendedor, QuitarAccesoSoloALaCuentaDeEseCodigoEnlazadaAEl) {
  // Of the three accounts only ANA meets both conditions. ANA2 is bound to ANA under another id,
  // and LUIS has the right id but is bound to OTRO.
  sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('VENDEDORES', 'VENDEDORES')"));
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, PermitirAcceso, AsignarVendedor) VALUES "
                     "('ANA', 'ANA', 'VENDEDORES', 1, 'ANA')"));
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, PermitirAcceso, AsignarVendedor) VALUES "
                     "('ANA2', 'ANA', 'VENDEDORES', 1, 'ANA')"));
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, PermitirAcceso, AsignarVendedor) VALUES "
                     "('LUIS', 'LUIS', 'VENDEDORES', 1, 'OTRO')"));
  CuentaVendedor c(db_);
  EXPECT_TRUE(c.QuitarAcceso(QStringLiteral("ANA")));
  // True means that nothing failed, not that an account was closed: LUIS stays open and NADIE does
  // not exist.
  EXPECT_TRUE(c.QuitarAcceso(QStringLiteral("LUIS")));
  EXPECT_TRUE(c.QuitarAcceso(QStringLiteral("NADIE")));
  EXPECT_EQ(cuenta("ANA"), QStringLiteral("VENDEDORES|ANA|0|0|ANA"));
  EXPECT_EQ(cuenta("ANA2"), QStringLiteral("VENDEDORES|ANA|1|0|ANA"));
  EXPECT_EQ(cuenta("LUIS"), QStringLiteral("VENDEDORES|LUIS|1|0|OTRO"));
  // Ticked again: the same account comes back.
  EXPECT_EQ(c.Asignar(QStringLiteral("ANA"), QStringLiteral("ANA")), CuentaVendedor::Resultado::Enlazada);
  EXPECT_EQ(cuenta("ANA"), QStringLiteral("VENDEDORES|ANA|1|0|ANA"));
}

TEST_P(CuentaDeVendedor, UnaSentenciaFallidaSeDice) {
  // The refused insert is the account's, so the group count below shows that a group made for it
  // does not outlive it.
  fallarEn("INSERT", "Usuarios");
  EXPECT_EQ(CuentaVendedor(db_).Asignar(QStringLiteral("ANA"), QStringLiteral("ANA")),
            CuentaVendedor::Resultado::Fallida);
  EXPECT_EQ(cuenta("ANA"), QString());
  // Nor is the group left behind.
  EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM Grupos WHERE idGrupo = 'VENDEDORES'")), QStringLiteral("0"));
}

VELMORA_EN_CADA_MOTOR(CuentaDeVendedor);

}  // namespace
