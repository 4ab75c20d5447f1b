// Storing groups from the groups card: the row, its start screen of the main
// module only, one transaction, and the administrators' group kept.
#include <gtest/gtest.h>

#include "PruebaSeguridad.h"
#include "seguridad/AlmacenGrupos.h"

namespace {

// Group CAJA starts with a screen and a grant in each of two modules, VELMORA and OTRO. The rows
// of OTRO act as witnesses: a save or a delete that reaches too far changes their count.
class AlmacenGruposPrueba : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the inserts below would run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("CAJA"));
    sql(QStringLiteral("INSERT INTO Pantallas (idModulo, idPantalla) VALUES ('VELMORA', 'frmPOS'), "
                       "('VELMORA', 'frmCaja'), ('OTRO', 'frmOtra')"));
    sql(QStringLiteral("INSERT INTO GruposPantallas (idGrupo, idModulo, idPantalla) VALUES ('CAJA', 'VELMORA', "
                       "'frmCaja'), ('CAJA', 'OTRO', 'frmOtra')"));
    conceder(QStringLiteral("CAJA"), 100, QStringLiteral("VELMORA"));
    conceder(QStringLiteral("CAJA"), 200, QStringLiteral("OTRO"));
  }
  // Every call builds a new store, so what a test reads back comes from the database and not from
  // values kept since the save.
  AlmacenGrupos almacen() { return AlmacenGrupos(db_); }
  QString texto(const QString& consulta) { return valor(consulta).toString(); }
};

TEST_P(AlmacenGruposPrueba, GuardarYReleerUnGrupoNuevoYUnoExistente) {
  // Code and description are given untidy on purpose. The group is then found as "BAR", and its
  // description comes back trimmed and in capitals, while the screen name keeps its mixed case.
  DatosGrupoFicha n{QStringLiteral("bar"), QStringLiteral("  barra del local "), QStringLiteral("frmPOS")};
  ASSERT_TRUE(almacen().Guardar(n, true));
  DatosGrupoFicha d;
  ASSERT_EQ(almacen().Leer(QStringLiteral("BAR"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.Descripcion, QStringLiteral("BARRA DEL LOCAL"));
  EXPECT_EQ(d.idPantalla, QStringLiteral("frmPOS"));

  ASSERT_EQ(almacen().Leer(QStringLiteral("CAJA"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.idPantalla, QStringLiteral("frmCaja"));
  // CAJA already has a screen in this module, so the save must replace that row, where the new
  // group above needed one added.
  d.idPantalla = QStringLiteral("frmPOS");
  ASSERT_TRUE(almacen().Guardar(d, false));
  EXPECT_EQ(texto("SELECT idPantalla FROM GruposPantallas WHERE idGrupo='CAJA' AND idModulo='VELMORA'"),
            QStringLiteral("frmPOS"));
  EXPECT_EQ(almacen().Leer(QStringLiteral("NADA"), false, d), LecturaFicha::NoExiste);
}

TEST_P(AlmacenGruposPrueba, SinLimiteSeQuitaSoloLaPantallaDelModuloPrincipal) {
  DatosGrupoFicha d;
  ASSERT_EQ(almacen().Leer(QStringLiteral("CAJA"), false, d), LecturaFicha::Leido);
  // An empty screen means no limit: the row is removed, not stored with an empty name.
  d.idPantalla.clear();
  ASSERT_TRUE(almacen().Guardar(d, false));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM GruposPantallas WHERE idGrupo='CAJA' AND idModulo='VELMORA'"), 0);
  EXPECT_EQ(entero("SELECT COUNT(*) FROM GruposPantallas WHERE idGrupo='CAJA' AND idModulo='OTRO'"), 1);
  // Saving a group never touches its grants.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Permisos WHERE idGrupo='CAJA'"), 2);
}

TEST_P(AlmacenGruposPrueba, UnaDescripcionQueNoSeGuardaDejaLaPantallaIntacta) {
  // An empty description is refused before anything is written.
  DatosGrupoFicha d{QStringLiteral("CAJA"), QStringLiteral("   "), QString()};
  EXPECT_FALSE(almacen().Guardar(d, false));
  // A start screen that cannot be written takes the description back with it.
  d = DatosGrupoFicha{QStringLiteral("CAJA"), QStringLiteral("otra"), QStringLiteral("frmPOS")};
  sql(QStringLiteral("DROP TABLE GruposPantallas"));
  EXPECT_FALSE(almacen().Guardar(d, false));
  // The failed save must also end its transaction, or the check below would read from inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // This is the description the fixture gave the group, so the new text was undone together with
  // the screen.
  EXPECT_EQ(texto("SELECT Descripcion FROM Grupos WHERE idGrupo='CAJA'"), QStringLiteral("GRUPO CAJA"));
}

TEST_P(AlmacenGruposPrueba, EliminarQuitaElGrupoYNuncaAdministradores) {
  // The three spellings show that the check ignores case and surrounding spaces.
  for (const char* c : {"ADMIN", "admin", " Admin "}) EXPECT_FALSE(almacen().Eliminar(QString::fromLatin1(c))) << c;
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Grupos WHERE idGrupo='ADMIN'"), 1);
  grupo(QStringLiteral("BAR"));
  conceder(QStringLiteral("BAR"), 100);
  // BAR has a grant but no users, so the grant alone does not block its removal.
  ASSERT_TRUE(almacen().Eliminar(QStringLiteral("bar")));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Grupos WHERE idGrupo='BAR'"), 0);
  // Only the deleted group's own rows go; other groups keep every grant.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Permisos WHERE idGrupo='CAJA'"), 2);
  EXPECT_EQ(entero("SELECT COUNT(*) FROM GruposPantallas WHERE idGrupo='CAJA'"), 2);
}

TEST_P(AlmacenGruposPrueba, UnGrupoConUsuariosNoSeElimina) {
  usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"));
  // One user is enough to refuse the removal. The group stays, and the user is neither moved nor
  // left without one.
  EXPECT_FALSE(almacen().Eliminar(QStringLiteral("CAJA")));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Grupos WHERE idGrupo='CAJA'"), 1);
  EXPECT_EQ(texto("SELECT idGrupo FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("CAJA"));
}

TEST_P(AlmacenGruposPrueba, LasPantallasOfrecidasSonLasDelModuloPrincipal) {
  QStringList p;
  ASSERT_TRUE(almacen().LeerPantallas(p));
  EXPECT_TRUE(p.contains(QStringLiteral("frmCaja")));
  EXPECT_TRUE(p.contains(QStringLiteral("frmPOS")));
  // frmOtra is registered under OTRO only. The checks use contains, so other screens in the table
  // do not disturb them.
  EXPECT_FALSE(p.contains(QStringLiteral("frmOtra")));
}

// Runs the tests above on each engine; without an instantiation they would have no parameter to
// run with.
VELMORA_EN_CADA_MOTOR(AlmacenGruposPrueba);

}  // namespace
