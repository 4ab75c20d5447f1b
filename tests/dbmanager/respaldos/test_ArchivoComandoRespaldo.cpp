// Backup command files: what they name, how files of earlier versions are
// read, who may restore through one, and that a restore asks first.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "ArchivoComandoRespaldo.h"
#include "BaseRespaldable.h"
#include "ConexionDePrueba.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "cifrado/clsEncriptor.h"
#include "clsManejadorRespaldo.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Checks backup command files from text form to execution. The first tests compose, interpret,
// write and read them, and look their connection up in reordered lists. The engine tests write a
// command file with comando and run it through Ejecutar against a real database, using the shared
// connection list in EstadoDBCnxManager, which has to be filled beforehand and is emptied
// afterwards. One backup is made first, and the restore cases then work from its archive.
typeConexion conexion(const QString& nombre, const QString& cadena, const QString& catalogo) {
  typeConexion c;
  c.Nombre = nombre;
  c.Valida = true;
  c.CadenaConexion = cadena;
  c.Catalogo = catalogo;
  return c;
}

// A file as the earlier version wrote it: seven fields, the connection by
// its position.
QString archivoAntiguo(int tipo, const QString& zip, int posicion) {
  const clsEncriptor e;
  // Type and path are encrypted on their own, joined by spaces with the remaining five fields, and
  // the whole line is encrypted again.
  return e.Encrypt(QStringList{e.Encrypt(QString::number(tipo)), e.Encrypt(zip), QString::number(posicion),
                               QStringLiteral("ana"), QStringLiteral("clave"), QStringLiteral("1"), QStringLiteral("0")}
                       .join(u' '));
}

}  // namespace

class ComandoRespaldo : public PruebaConEntorno {
 protected:
  // The list belongs to state shared by the whole process, so entries left in it would reach later
  // tests.
  void TearDown() override { EstadoDBCnxManager::actual().Conexiones.Lista.clear(); }
};

TEST_F(ComandoRespaldo, NamesItsConnectionByNameAndCatalogueAndReadsOldFilesByPosition) {
  ListaConexiones lista;
  // Two connections share a name and differ only in catalogue, so a lookup by name alone could not
  // tell them apart.
  lista.Lista = {conexion(QStringLiteral("Tienda"), QString(), QStringLiteral("tienda_a")),
                 conexion(QStringLiteral("Tienda"), QString(), QStringLiteral("tienda_b")),
                 conexion(QStringLiteral("Oficina"), QString(), QStringLiteral("oficina"))};
  ArchivoComandoRespaldo nuevo;
  nuevo.tipo = 1;
  nuevo.archivo = QStringLiteral("/srv/respaldos/r 1.zip");
  // Positions count from 1, so this is the second entry, the one with catalogue tienda_b.
  nuevo.posicion = 2;
  nuevo.nombreConexion = QStringLiteral("Tienda");
  nuevo.catalogo = QStringLiteral("tienda_b");
  nuevo.usuario = QStringLiteral("Ana");
  nuevo.password = QStringLiteral("Cla ve");
  nuevo.avisarOK = false;
  const auto leido = ArchivoComandoRespaldo::Interpretar(nuevo.Componer());
  ASSERT_TRUE(leido);
  EXPECT_FALSE(leido->formatoAntiguo);
  EXPECT_EQ(leido->tipo, 1);
  EXPECT_EQ(leido->archivo, nuevo.archivo);
  // User name and password are joined, put in lower case and stripped of the space: Ana and Cla ve
  // give anaclave.
  EXPECT_EQ(leido->PasswordArchivo(), QStringLiteral("anaclave"));
  EXPECT_FALSE(leido->avisarOK);
  EXPECT_TRUE(leido->avisarError);

  struct Caso {
    const char* nombre;
    QList<int> orden;  // positions of the list above, in their new order
    int esperada;
  };
  // The target is tienda_b. Order 2, 1, 0 leaves it second, and order 1, 0, 2 puts it first. With
  // 0, 2 it is gone, and the answer is 0 although another Tienda remains, so a command does not
  // fall back to a different catalogue.
  for (const Caso& c : {Caso{"as written", {0, 1, 2}, 2}, Caso{"renumbered by the wizard", {2, 1, 0}, 2},
                        Caso{"the same name, the other catalogue first", {1, 0, 2}, 1},
                        Caso{"its connection removed", {0, 2}, 0}}) {
    SCOPED_TRACE(c.nombre);
    ListaConexiones otra;
    for (int i : c.orden) otra.Lista << lista.Lista.at(i);
    EXPECT_EQ(leido->PosicionEn(otra), c.esperada);
  }

  const auto antiguo = ArchivoComandoRespaldo::Interpretar(archivoAntiguo(0, QStringLiteral("/x.zip"), 3));
  ASSERT_TRUE(antiguo);
  EXPECT_TRUE(antiguo->formatoAntiguo);
  // An old file carries no name, so its number is taken as it stands.
  EXPECT_EQ(antiguo->PosicionEn(lista), 3);
  EXPECT_EQ(antiguo->PasswordArchivo(), QStringLiteral("anaclave"));
  // Position 4 in a list of three yields no connection, though the file itself is still readable.
  EXPECT_FALSE(ArchivoComandoRespaldo::Interpretar(archivoAntiguo(0, QStringLiteral("/x.zip"), 4))->PosicionEn(lista));

  // In turn: nothing at all, text that is not a command file, an encrypted line with too few
  // fields, and a well-formed old file whose type is neither 0 nor 1.
  for (const QString& malo : {QString(), QStringLiteral("0123abcd"), clsEncriptor().Encrypt(QStringLiteral("1 2 3")),
                              archivoAntiguo(2, QStringLiteral("/x.zip"), 1)})
    EXPECT_FALSE(ArchivoComandoRespaldo::Interpretar(malo)) << malo.toStdString();
}

TEST_F(ComandoRespaldo, FileIsTheOwnersAloneAndReplacedWhole) {
  const QString ruta = entorno.ruta(QStringLiteral("icono.velcmd"));
  {
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    // The old file is longer than the new one and readable by others, so leftover bytes or
    // inherited permissions would show up below.
    f.write(QByteArray(5000, 'z'));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  }
  ArchivoComandoRespaldo a;
  a.archivo = QStringLiteral("/r.zip");
  a.nombreConexion = QStringLiteral("Tienda");
  ASSERT_TRUE(a.Escribir(ruta));
  // Owner, group and others: read and write for the owner, nothing else.
  EXPECT_EQ(QFileInfo(ruta).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
  const auto leido = ArchivoComandoRespaldo::Leer(ruta);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->nombreConexion, QStringLiteral("Tienda"));
}

class ComandoEnMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    crearBaseRespaldable(db());
    auto& estado = EstadoDBCnxManager::actual();
    estado.NombreProducto = QStringLiteral("Velmora");
    // The first entry points to a database that is not there. The command file carries the stale
    // position 1, so running it by position would end here and fail.
    estado.Conexiones.Lista = {conexion(QStringLiteral("Otra"), QStringLiteral("Provider=QSQLITE;Data Source=/nada"), QString()),
                               conexion(QStringLiteral("Tienda"), cadenaConexionDePrueba(motor(), db()).texto(),
                                        motor() == MotorPrueba::MariaDB ? db().databaseName() : QString())};
  }
  void TearDown() override {
    // Emptied before the base class tears down, since the entries describe a connection to the
    // database this test was using.
    EstadoDBCnxManager::actual().Conexiones.Lista.clear();
    PruebaConMotor::TearDown();
  }
  QString comando(int tipo, const QString& nombre) {
    ArchivoComandoRespaldo a;
    a.tipo = tipo;
    a.archivo = zip;
    a.posicion = 1;  // stale: the connection is the second one now
    a.nombreConexion = QStringLiteral("Tienda");
    a.catalogo = EstadoDBCnxManager::actual().Conexiones.Lista.at(1).Catalogo;
    a.usuario = QStringLiteral("ana");
    a.password = QStringLiteral("clave");
    // Both notices are off, so the only messages recorded are the questions that a restore asks.
    a.avisarOK = false;
    a.avisarError = false;
    const QString ruta = entorno.ruta(nombre);
    EXPECT_TRUE(a.Escribir(ruta));
    return ruta;
  }
  // Returns -1 when the query fails, which keeps an error apart from an empty table.
  int ventas() {
    QSqlQuery q(db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM Ventas")) && q.next() ? q.value(0).toInt() : -1;
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  // Has to stay below entorno, because members are initialised in declaration order and this one
  // calls it.
  QString zip = entorno.ruta(QStringLiteral("icono.zip"));
};

TEST_P(ComandoEnMotor, RestoreNeedsTheRightAndAYes) {
  QString error;
  // Type 0 makes the backup. The restore right is passed as false, and the backup still has to
  // succeed without it.
  ASSERT_TRUE(ArchivoComandoRespaldo::Ejecutar(comando(0, QStringLiteral("r.velcmd")), true, false, &error))
      << error.toStdString();
  ASSERT_TRUE(QFileInfo::exists(zip));
  {
    // The archive is protected with the user name and password together.
    clsManejadorRespaldo m;
    m.SetPermisos(true, true);
    ASSERT_TRUE(m.SetCadenaConexion(EstadoDBCnxManager::actual().Conexiones.Lista.at(1).CadenaConexion,
                                    EstadoDBCnxManager::actual().Conexiones.Lista.at(1).Catalogo));
    // Refused with no password set, then accepted with the capitals of ANACLAVE, so the check
    // ignores case.
    EXPECT_FALSE(m.ComprobarArchivo(zip));
    m.Password(QStringLiteral("ANACLAVE"));
    EXPECT_TRUE(m.ComprobarArchivo(zip));
  }
  // With Ventas empty, finding its 2 rows again means that the archive was really restored.
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas"));
  const QString restaurar = comando(1, QStringLiteral("s.velcmd"));
  EXPECT_TRUE(mensajes.preguntas().empty());

  struct Caso {
    const char* nombre;
    bool derecho;
    int respuesta;  // 0: no answer scripted (unattended)
    bool desatendido;
    bool restaurado;
  };
  // The case that restores must come last: it refills Ventas, while the three refusals before it
  // expect 0 rows.
  for (const Caso& c : {Caso{"without the restore right", false, 0, false, false},
                        Caso{"answered No", true, vb::No, false, false},
                        Caso{"unattended", true, 0, true, false},
                        Caso{"answered Yes", true, vb::Yes, false, true}}) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    if (c.respuesta) mensajes.responder(c.respuesta);
    ServicioMensajes::establecerDesatendido(c.desatendido);
    EXPECT_EQ(ArchivoComandoRespaldo::Ejecutar(restaurar, true, c.derecho, &error), c.restaurado) << error.toStdString();
    // Switched back at once because the setting is static and would otherwise carry over into
    // later tests.
    ServicioMensajes::establecerDesatendido(false);
    EXPECT_EQ(ventas(), c.restaurado ? 2 : 0);
    // Without the right the restore is refused before any question. An unattended run still
    // records its question but gets no yes, so nothing is restored.
    EXPECT_EQ(mensajes.preguntas().size(), c.derecho ? 1u : 0u);
    if (!mensajes.preguntas().empty()) EXPECT_TRUE(mensajes.ultima().estilo & vb::DefaultButton2);
  }
}

VELMORA_EN_CADA_MOTOR(ComandoEnMotor);
