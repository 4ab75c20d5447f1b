// Storing users from the users card: what a save writes, that it goes in
// whole or not at all, and that an administrator stays one.
#include <gtest/gtest.h>

#include "ServicioPrestado.h"
#include "PruebaSeguridad.h"
#include "seguridad/AlmacenUsuarios.h"
#include "seguridad/BioHuellas.h"

namespace {

// Every test starts from a database with the groups CAJA and VENTAS, company C2 with its branch
// S1, and the points P1 and P2. Tests save through AlmacenUsuarios and then mostly look at the
// rows with plain SQL, so a mistake made alike in Leer and Guardar would still show.
class AlmacenUsuariosPrueba : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    // A skip or fatal failure in the base set-up only leaves that function, not this one. Without
    // this check the lines below would go on with a database or service that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_->Instalar();
    grupo(QStringLiteral("CAJA"));
    grupo(QStringLiteral("VENTAS"));
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('C2', 'SEGUNDA')"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Descripcion, Inv) VALUES ('C2', 'S1', 'NORTE', 'DEF')"));
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion) VALUES ('P1', 'CENTRO'), ('P2', 'ESTE')"));
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the security service leaves the registry while the
    // base fixture is still whole.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaSeguridad::TearDown();
  }

  // Starts from what Leer gives for a new code, so the lists of branches and points are there to
  // be ticked, and then fills in what Guardar demands of a new user: name, group and first
  // password. The name has blanks at its ends and small letters on purpose, to show how it is
  // normalised.
  DatosUsuarioFicha nuevo(const QString& codigo) {
    DatosUsuarioFicha d;
    EXPECT_EQ(almacen().Leer(codigo, true, d), LecturaFicha::Leido);
    d.Descripcion = QStringLiteral("  ana pérez ");
    d.idGrupo = QStringLiteral("CAJA");
    d.claveInicial = QStringLiteral("Primera1");
    return d;
  }
  // Ticks each entry that has the given text as any part of its key, so "S1" finds the branch
  // whose key is C2, S1. A text that matches nothing changes nothing and raises no error.
  static void marcar(QList<EntradaMarcable>& lista, const QString& clave) {
    for (EntradaMarcable& e : lista)
      if (e.claves.contains(clave)) e.marcada = true;
  }
  // A fresh store for each call: whatever a test reads back must have come from the database, not
  // from an object that remembers the save.
  AlmacenUsuarios almacen() { return AlmacenUsuarios(db_); }
  QString texto(const QString& consulta) { return valor(consulta).toString(); }
  bool nulo(const QString& consulta) { return valor(consulta).isNull(); }
};

TEST_P(AlmacenUsuariosPrueba, UnUsuarioNuevoSeGuardaConSuClaveInicialYSeReleeIgual) {
  // The code is typed in small letters, yet every query below finds the row as ANA: the code is
  // put in capitals on the way in.
  DatosUsuarioFicha d = nuevo(QStringLiteral("ana"));
  d.email = QStringLiteral("ana@example.com");
  d.RecibeEmailGerencial = true;
  marcar(d.sucursales, QStringLiteral("S1"));
  ASSERT_TRUE(almacen().Guardar(d, true));

  // "  ana pérez " loses its outer blanks and goes to capitals, the accented letter included, so a
  // conversion limited to ASCII would fail here.
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='ANA'"), QStringLiteral("ANA PÉREZ"));
  EXPECT_EQ(entero("SELECT CambiarPWD FROM Usuarios WHERE idUsuario='ANA'"), 1);
  EXPECT_EQ(entero("SELECT PermisosCambiados FROM Usuarios WHERE idUsuario='ANA'"), 1);
  // A value the card never set is stored as NULL, not as an empty text.
  EXPECT_TRUE(nulo("SELECT MSRID FROM Usuarios WHERE idUsuario='ANA'"));
  // The password is the one given, kept as a hash; the code opens nothing.
  EXPECT_TRUE(seguridad_->ComprobarClaveUsuario(QStringLiteral("ANA"), QStringLiteral("primera1")));
  // The check above passes with "primera1" although "Primera1" was saved, so case does not count
  // in the comparison. This one makes sure that the user's own code was not taken as the password.
  EXPECT_FALSE(seguridad_->ComprobarClaveUsuario(QStringLiteral("ANA"), QStringLiteral("ANA")));
  EXPECT_FALSE(texto("SELECT Contrasena FROM Usuarios WHERE idUsuario='ANA'").contains(QStringLiteral("Primera1")));
  EXPECT_TRUE(BioHuellas::DescifrarHuella(QStringLiteral("ANA"),
                                          texto("SELECT BioHuella FROM Usuarios WHERE idUsuario='ANA'"))
                  .isEmpty());
  // One row in the change log for the whole save, however many columns and lists it wrote.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM CambiosDB WHERE Tabla='Usuarios' AND Clave1String='ANA'"), 1);

  DatosUsuarioFicha leido;
  ASSERT_EQ(almacen().Leer(QStringLiteral("ANA"), false, leido), LecturaFicha::Leido);
  EXPECT_EQ(leido.idGrupo, QStringLiteral("CAJA"));
  EXPECT_EQ(leido.email, QStringLiteral("ana@example.com"));
  EXPECT_TRUE(leido.RecibeEmailGerencial);
  // Only the other mail option was set. Were the two columns swapped in the save or in the read,
  // this line and the one before would fail.
  EXPECT_FALSE(leido.RecibeCopiaDeEmailEnviados);
  // The loop checks only ticked entries and would pass with none at all, so the count is what
  // proves that S1 came back ticked and that nothing else did.
  int marcadas = 0;
  for (const EntradaMarcable& e : leido.sucursales) {
    if (!e.marcada) continue;
    ++marcadas;
    // The key's order is company, then branch, while the text shown joins the two descriptions as
    // "company (branch)".
    EXPECT_EQ(e.claves, (QStringList{QStringLiteral("C2"), QStringLiteral("S1")}));
    EXPECT_EQ(e.texto, QStringLiteral("SEGUNDA (NORTE)"));
  }
  EXPECT_EQ(marcadas, 1);
}

// For a new code, Leer takes some defaults from the first stored user. Clearing the access flag in
// every row shows that it is really copied, not a fixed value, while the group has to stay empty:
// copying it would offer ADMIN for the new user.
TEST_P(AlmacenUsuariosPrueba, AlAgregarSeTomaElAccesoDelPrimerUsuarioPeroNuncaSuGrupoAdministrador) {
  // The first stored user is DEF, an administrator.
  sql(QStringLiteral("UPDATE Usuarios SET PermitirAcceso = 0"));
  DatosUsuarioFicha d;
  ASSERT_EQ(almacen().Leer(QStringLiteral("NUEVO"), true, d), LecturaFicha::Leido);
  EXPECT_FALSE(d.PermitirAcceso);
  EXPECT_TRUE(d.idGrupo.isEmpty());
  EXPECT_TRUE(d.Descripcion.isEmpty());
  // The same unknown code that is fine for a new user is an error when an existing one is asked
  // for.
  EXPECT_EQ(almacen().Leer(QStringLiteral("NADIE"), false, d), LecturaFicha::NoExiste);
}

TEST_P(AlmacenUsuariosPrueba, UnAdministradorSigueSiendoloAlEditarlo) {
  usuario(QStringLiteral("JEFE"), QStringLiteral("ADMIN"));
  DatosUsuarioFicha d;
  ASSERT_EQ(almacen().Leer(QStringLiteral("JEFE"), false, d), LecturaFicha::Leido);
  EXPECT_EQ(d.idGrupo, QStringLiteral("ADMIN"));
  d.Descripcion = QStringLiteral("Jefe");
  // Whatever the group box happened to show.
  d.idGrupo = QStringLiteral("CAJA");
  // The save is accepted, not refused: the stored group wins over the CAJA in the card, and the
  // remaining data is written, as the changed name shows.
  ASSERT_TRUE(almacen().Guardar(d, false));
  EXPECT_EQ(texto("SELECT idGrupo FROM Usuarios WHERE idUsuario='JEFE'"), QStringLiteral("ADMIN"));
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='JEFE'"), QStringLiteral("JEFE"));
}

// Each case has one defect and Guardar has to refuse it by itself, as the cards are built by hand
// without Leer. "admin" and "def" are in small letters so that a comparison that minds case would
// let them through.
TEST_P(AlmacenUsuariosPrueba, NadieSeVuelveAdministradorNiSeGuardaSinNombreOGrupoNiDEF) {
  usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"));
  struct Caso {
    const char* nombre;
    QString codigo;
    bool esNuevo;
    QString grupo;
    QString descripcion;
    // A valid password by default, so that a case about the group or the name can't be refused for
    // lack of a password instead. The last two cases replace it: one with none, the other with one
    // letter more than the limit.
    QString clave = QStringLiteral("Primera1");
  } casos[] = {
      {"nuevo administrador", QStringLiteral("OTRO"), true, QStringLiteral("ADMIN"), QStringLiteral("X")},
      {"ascenso a administrador", QStringLiteral("LUIS"), false, QStringLiteral("admin"), QStringLiteral("X")},
      {"sin grupo", QStringLiteral("OTRO"), true, QString(), QStringLiteral("X")},
      {"sin nombre", QStringLiteral("OTRO"), true, QStringLiteral("CAJA"), QStringLiteral("   ")},
      {"DEF", QStringLiteral("def"), false, QStringLiteral("CAJA"), QStringLiteral("X")},
      {"nuevo que ya existe", QStringLiteral("LUIS"), true, QStringLiteral("CAJA"), QStringLiteral("X")},
      {"nuevo sin contraseña", QStringLiteral("OTRO"), true, QStringLiteral("CAJA"), QStringLiteral("X"), QString()},
      {"nuevo con una contraseña más larga que la que acepta el inicio de sesión", QStringLiteral("OTRO"), true,
       QStringLiteral("CAJA"), QStringLiteral("X"), QString(CredencialesUsuario::kLongitudMaximaClave + 1, u'a')},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosUsuarioFicha d;
    d.idUsuario = c.codigo;
    d.idGrupo = c.grupo;
    d.Descripcion = c.descripcion;
    d.claveInicial = c.clave;
    EXPECT_FALSE(almacen().Guardar(d, c.esNuevo));
    // A refused save must leave no transaction open, or the next case would run inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // The new users that were refused all share the code OTRO, so one count covers them. LUIS is the
  // existing user, and neither the promotion nor the attempt to add him again may touch his row.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Usuarios WHERE idUsuario='OTRO'"), 0);
  EXPECT_EQ(texto("SELECT idGrupo FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("CAJA"));
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("USUARIO LUIS"));
}

TEST_P(AlmacenUsuariosPrueba, UnPasoFallidoDeshaceTodoElGuardado) {
  usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"));
  // LUIS begins with one branch, so there is something to lose if only part of the save is undone.
  sql(QStringLiteral("INSERT INTO CompaniasUsuarios (idUsuario, idCompania, idSedeCompania) VALUES ('LUIS', 'C2', 'S1')"));

  // A branch that no longer exists makes its row fail after the user row.
  DatosUsuarioFicha d;
  ASSERT_EQ(almacen().Leer(QStringLiteral("LUIS"), false, d), LecturaFicha::Leido);
  d.Descripcion = QStringLiteral("cambiado");
  // Appended last and ticked, with a company and branch that have no rows. The card's other data
  // is valid, so the save gets as far as writing before it fails.
  d.sucursales.append(EntradaMarcable{QStringLiteral("BORRADA"), {QStringLiteral("C9"), QStringLiteral("S9")}, true});
  EXPECT_FALSE(almacen().Guardar(d, false));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("USUARIO LUIS"));
  // The branch row from the start of the test has to be still there, and alone.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM CompaniasUsuarios WHERE idUsuario='LUIS'"), 1);

  // The same for a new user: neither the row nor its password stay.
  DatosUsuarioFicha n = nuevo(QStringLiteral("MIA"));
  // Takes over the list with the missing branch, so that a new user fails at the same step as the
  // edited one.
  n.sucursales = d.sucursales;
  EXPECT_FALSE(almacen().Guardar(n, true));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Usuarios WHERE idUsuario='MIA'"), 0);
  // The change log belongs to the same transaction: an entry left here would announce a user who
  // was never stored.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM CambiosDB WHERE Clave1String='MIA'"), 0);
}

// Two columns come from the box and the list of points. The first is 1 when no point is ticked;
// the second is 1 when the box or some point is ticked. One point without the box therefore gives
// 0 and 1, and nothing at all gives 1 and 0.
TEST_P(AlmacenUsuariosPrueba, LosPuntosDecidenLasMarcasDeVelmoraWebYElVendedor) {
  struct Caso {
    const char* nombre;
    bool casilla;
    bool conPunto;
    int todos;
    int enPuntos;
  } casos[] = {
      {"sin puntos ni casilla", false, false, 1, 0},
      {"casilla sin puntos", true, false, 1, 1},
      {"un punto sin casilla", false, true, 0, 1},
  };
  usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"));
  // The same user goes through all the cases, so each save must also replace what the one before
  // left.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosUsuarioFicha d;
    ASSERT_EQ(almacen().Leer(QStringLiteral("LUIS"), false, d), LecturaFicha::Leido);
    // Sets every mark, on or off, so none stays from what was read: only P2 is ticked, and only in
    // the last case.
    for (EntradaMarcable& p : d.puntos) p.marcada = c.conPunto && p.claves.contains(QStringLiteral("P2"));
    d.FijarEnPuntosVelmoraWEB = c.casilla;
    // The salesperson is given in every case but dropped only when the box itself is ticked. In
    // the last case the derived column is 1 as well, yet V1 is kept.
    d.AsignarVendedor = QStringLiteral("V1");
    ASSERT_TRUE(almacen().Guardar(d, false));
    EXPECT_EQ(entero("SELECT FijarEnTodosLosPuntosVWEB FROM Usuarios WHERE idUsuario='LUIS'"), c.todos);
    EXPECT_EQ(entero("SELECT FijarEnPuntosVelmoraWEB FROM Usuarios WHERE idUsuario='LUIS'"), c.enPuntos);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM UsuariosPuntos WHERE idUsuario='LUIS'"), c.conPunto ? 1 : 0);
    // Listed in the points means never limited to a salesperson.
    EXPECT_EQ(nulo("SELECT AsignarVendedor FROM Usuarios WHERE idUsuario='LUIS'"), c.casilla);
    EXPECT_TRUE(nulo("SELECT email FROM Usuarios WHERE idUsuario='LUIS'"));
  }
}

TEST_P(AlmacenUsuariosPrueba, EliminarQuitaAlUsuarioPeroNuncaADEF) {
  usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"));
  // The codes are given in small letters: DEF must be recognised as protected, and LUIS found,
  // whatever the case.
  EXPECT_FALSE(almacen().Eliminar(QStringLiteral("def")));
  EXPECT_TRUE(almacen().Eliminar(QStringLiteral("luis")));
  // A second delete finds no row and reports failure, so true means that a user was really
  // removed.
  EXPECT_FALSE(almacen().Eliminar(QStringLiteral("LUIS")));
  // The one user left is DEF.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Usuarios"), 1);
  DatosUsuarioFicha d;
  EXPECT_EQ(almacen().Leer(QStringLiteral("LUIS"), false, d), LecturaFicha::NoExiste);
}

TEST_P(AlmacenUsuariosPrueba, LosGruposOfrecidosNoIncluyenAdministradores) {
  QStringList grupos;
  ASSERT_TRUE(almacen().LeerGrupos(grupos));
  // The group ADMIN exists in this database too, and is the one left out. The comparison also
  // fixes the order.
  EXPECT_EQ(grupos, (QStringList{QStringLiteral("CAJA"), QStringLiteral("VENTAS")}));
  // A new database has the default seller only.
  QStringList vendedores;
  EXPECT_TRUE(almacen().LeerVendedores(vendedores));
  EXPECT_EQ(vendedores, (QStringList{QStringLiteral("DEF")}));
  tablaPersonal();
  // Reads into the list already filled above. DEF has to appear once, so the list is replaced and
  // not added to.
  ASSERT_TRUE(almacen().LeerVendedores(vendedores));
  EXPECT_EQ(vendedores, (QStringList{QStringLiteral("DEF"), QStringLiteral("V1"), QStringLiteral("V2")}));
}

// A TEST_P body runs only once its fixture is instantiated; this line does that for each engine.
VELMORA_EN_CADA_MOTOR(AlmacenUsuariosPrueba);

}  // namespace
