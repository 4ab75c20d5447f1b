// Backups and restores of a database in use, on both engines: what comes
// back is what was committed when the backup was made, a restore that
// cannot finish leaves the working database as it was, and archives that
// are not this product's database are refused before anything changes.
#include <gtest/gtest.h>

#include <QDateTime>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include "EstacionEnHilo.h"
#include "ArchivoZip.h"
#include "BaseRespaldable.h"
#include "ConexionDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RespaldoMariaDB.h"
#include "RespaldoSQLite.h"
#include "ServidorMariaDB.h"
#include "clsManejadorRespaldo.h"

namespace {

// Sets an environment variable for the test's lifetime.
class VariableDePrueba {
 public:
  // The destructor unsets the variable and does not put an earlier value back, so a value set
  // before the test is gone afterwards. Two objects for the same name must not overlap, since the
  // first to end would unset it for both.
  VariableDePrueba(const char* nombre, const QString& valor) : nombre_(nombre) { qputenv(nombre, valor.toUtf8()); }
  ~VariableDePrueba() { qunsetenv(nombre_); }

 private:
  // Held as a bare pointer, not a copy: the name must outlive the object. The callers here pass
  // string literals.
  const char* nombre_;
};

// Writes a shell script with the given body into the folder and returns its path, for tests that
// put it in the place of a MariaDB program through an environment variable.
QString guion(const QString& carpeta, const QString& nombre, const QString& cuerpo) {
  const QString ruta = QDir(carpeta).filePath(nombre);
  QFile f(ruta);
  f.open(QIODevice::WriteOnly);
  f.write(("#!/bin/sh\n" + cuerpo + "\n").toUtf8());
  // Closed before the path is handed out: the text is then on the file, and Linux refuses to
  // execute a file that is still open for writing.
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return ruta;
}

}  // namespace

// Fixture that runs per engine: SetUp fills a database and points the manager at it through a
// connection string, and the tests then compare fingerprints (huellaDe) of that database before
// and after what the manager does.
class RespaldoEnMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A fatal failure or a skip in the base SetUp returns from that function alone, so it must be
    // checked here before db() is used.
    if (HasFatalFailure() || IsSkipped()) return;
    // The virtual filasGrandes() is called from SetUp, not from a constructor, so a derived
    // fixture's override already applies and can ask for a bigger database.
    crearBaseRespaldable(db(), filasGrandes());
    m.DatosCompania(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"));
    m.SetPermisos(true, true);
    cadena = cadenaConexionDePrueba(motor(), db()).texto();
    ASSERT_TRUE(m.SetCadenaConexion(cadena, catalogo()));
    m.EsperaBloqueo(2);
  }
  virtual int filasGrandes() const { return 0; }
  // Empty on SQLite, where the file itself is the database. On MariaDB it is both the catalogue
  // given to the manager and the prefix that restosEnServidor() looks for.
  QString catalogo() const { return motor() == MotorPrueba::MariaDB ? db().databaseName() : QString(); }
  QString archivo(const QString& nombre) const { return entorno.ruta(nombre); }
  // Databases a restore loaded or set aside and left behind.
  QStringList restosEnServidor() {
    // On SQLite the list stays empty, so the checks that nothing was left behind carry weight on
    // MariaDB.
    QStringList r;
    if (motor() != MotorPrueba::MariaDB) return r;
    QSqlQuery q(db());
    q.exec(QStringLiteral("SHOW DATABASES"));
    // Looks for names that begin with the catalogue's own name plus "_r": for a catalogue
    // "tienda", "tienda_r1" counts and "tienda" does not. Case is ignored because a server can be
    // set to store names in lower case.
    while (q.next())
      if (q.value(0).toString().startsWith(catalogo() + QStringLiteral("_r"), Qt::CaseInsensitive)) r << q.value(0).toString();
    return r;
  }
  // An archive of the current database under another name.
  QString respaldarComo(const QString& nombre) {
    const QString ruta = archivo(nombre);
    // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void. The
    // path comes back even after a failure, which the test has then already recorded.
    EXPECT_TRUE(m.Respaldar(ruta)) << m.UltimoError().toStdString();
    return ruta;
  }

  // Members are destroyed in reverse order, so the manager goes before the scripted messages and
  // the temporary environment declared ahead of it.
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsManejadorRespaldo m;
  QString cadena;
};

TEST_P(RespaldoEnMotor, RoundTripWhileAnotherConnectionHoldsUncommittedWork) {
  // Taken before the other connection opens its transaction, so it is the committed state. Had the
  // backup picked up the pending client, the restored fingerprint would differ from this one.
  const Huella comprometida = huellaDe(db());
  // An ASSERT that fails inside the lambda leaves the lambda alone, not the whole test.
  EnConexionPropia(base(), [&](clsDB& estacion) {
    QSqlDatabase otra = estacion.Conexion();
    ASSERT_TRUE(otra.transaction());
    ASSERT_TRUE(ejecutarPrueba(otra, QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ('PEND', 'sin confirmar')")));

    // The password stays set in the manager, so the restores further down open the archives with
    // it without being told again.
    m.Password(QStringLiteral("Clave Secreta"));
    ASSERT_TRUE(m.Respaldar()) << m.UltimoError().toStdString();
    const QString hecho = m.UltimoArchivo();
    EXPECT_TRUE(QFileInfo(hecho).fileName().startsWith(
        QStringLiteral("Respaldo_Velmora_") + (motor() == MotorPrueba::SQLite ? "SQLITE_" : "MARIADB_")))
        << hecho.toStdString();
    // The open transaction has to end before the restore:
    // RestoreThatCannotGetTheDatabaseLeavesItAsItWas shows that a restore is refused while another
    // connection holds uncommitted work.
    ASSERT_TRUE(otra.rollback());

    // The archive's data is AES-256 encrypted.
    {
      int err = 0;
      zip_t* z = zip_open(QFile::encodeName(hecho).constData(), ZIP_RDONLY, &err);
      ASSERT_NE(z, nullptr);
      bool algunaAES = false;
      // The loop takes in the manifest as well as the data, and algunaAES becomes true once an
      // entry has been seen. Without it an archive with no entries would pass, as the loop would
      // check nothing.
      for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256) << st.name;
        algunaAES = true;
      }
      EXPECT_TRUE(algunaAES);
      // Closes the archive without writing anything back to it.
      zip_discard(z);
    }

    // Work after the backup, which the restore takes back.
    ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas WHERE Id = 2"));
    ejecutarPrueba(db(), QStringLiteral("UPDATE Clientes SET Nombre = 'cambiado' WHERE Codigo = 'C0'"));
    ejecutarPrueba(db(), QStringLiteral("UPDATE Valores SET ValorLargo = 121 WHERE idVariable = 'DBVERSION'"));
    const Huella cambiada = huellaDe(db());
    // Makes sure the three changes really altered the fingerprint; otherwise the comparisons after
    // the restores would prove nothing.
    ASSERT_NE(cambiada, comprometida);

    ASSERT_TRUE(m.Restaurar(hecho)) << m.UltimoError().toStdString();
    EXPECT_EQ(huellaDe(db()), comprometida);
    EXPECT_TRUE(restosEnServidor().isEmpty()) << restosEnServidor().join(u' ').toStdString();
    // The restored tables' foreign keys hold on the working database.
    {
      QSqlQuery q(db());
      // The first insert names a client that does not exist and must fail; the second differs in
      // naming an existing one and must succeed, so the refusal comes from the foreign key. SQLite
      // enforces these keys per connection, so this also shows that db() still has them switched
      // on.
      EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Ventas (Id, Cliente, Total) VALUES (99, 'NO-EXISTE', 1)")));
      EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO Ventas (Id, Cliente, Total) VALUES (99, 'C1', 1)")))
          << q.lastError().text().toStdString();
      EXPECT_TRUE(q.exec(QStringLiteral("DELETE FROM Ventas WHERE Id = 99")));
    }

    // The safety copy taken first holds the database as it was just before.
    const QString copia = m.UltimaCopiaSeguridad();
    ASSERT_TRUE(QFileInfo::exists(copia));
    EXPECT_TRUE(copia.contains(motor() == MotorPrueba::SQLite ? "_SQLITE_" : "_MARIADB_"));
    ASSERT_TRUE(m.Restaurar(copia)) << m.UltimoError().toStdString();
    EXPECT_EQ(huellaDe(db()), cambiada);
    // A new connection sees the same as the one that stayed open.
    QSqlDatabase nueva = base().abrirOtraConexion();
    EXPECT_EQ(huellaDe(nueva), cambiada);
    // Neither restore asked anything: both archives came from this same database.
    EXPECT_TRUE(mensajes.preguntas().empty());
  });
}

// Each restore keeps a safety copy first; the folder keeps only as many as
// the settings say (3 unless told), the oldest going first, and never
// touches a backup that is no safety copy.
TEST_P(RespaldoEnMotor, OnlyTheNewestSafetyCopiesAreKept) {
  const QString hecho = respaldarComo(QStringLiteral("propio.zip"));
  // respaldarComo() wrote to the test's own folder, so the manager's backup folder may not exist
  // yet and is created here before files are put into it.
  const QDir carpeta(m.RutaRespaldo());
  ASSERT_TRUE(carpeta.mkpath(QStringLiteral(".")));
  // An ordinary backup in the same folder, older by its name than the safety copies. It lacks the
  // "_previo" ending that the names below carry, which is what must keep it from being counted or
  // removed.
  const QString respaldo = carpeta.filePath(QStringLiteral("Respaldo_Velmora_SQLITE_2020_01_01_000000.zip"));
  ASSERT_TRUE(QFile::copy(hecho, respaldo));
  // Four older copies, a day apart.
  QStringList viejas;
  for (int i = 0; i < 4; ++i) {
    const QString ruta = carpeta.filePath(QStringLiteral("Respaldo_Velmora_SQLITE_2020_01_0%1_000000_previo.zip").arg(i + 1));
    ASSERT_TRUE(QFile::copy(hecho, ruta));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The times are set by hand because files copied in a row would have nearly the same one. With
    // i from 0 to 3 they lie 10, 9, 8 and 7 days back, so viejas[0] is the oldest and viejas[3]
    // the newest. The file must be open for setFileTime to work.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(i - 10), QFileDevice::FileModificationTime));
    viejas << ruta;
  }
  EXPECT_EQ(clsManejadorRespaldo::CopiasPreviasAConservar(), 3);
  ASSERT_TRUE(m.Restaurar(hecho)) << m.UltimoError().toStdString();
  const QString nueva = QFileInfo(m.UltimaCopiaSeguridad()).absoluteFilePath();
  // The restore adds a fifth copy and the limit is 3, so the new one, viejas[3] and viejas[2] stay
  // and the two oldest go. The list is expected newest first.
  EXPECT_EQ(clsManejadorRespaldo::CopiasPrevias(carpeta.path()),
            (QStringList{nueva, QFileInfo(viejas[3]).absoluteFilePath(), QFileInfo(viejas[2]).absoluteFilePath()}));
  EXPECT_TRUE(QFileInfo::exists(respaldo)) << "a backup is no safety copy";
  EXPECT_TRUE(QFileInfo::exists(hecho));

  // One kept: only the copy of this restore stays.
  clsManejadorRespaldo::CopiasPreviasAConservar(1);
  // This restore adds a copy to the three that were kept, and with a limit of 1 those three must
  // go.
  ASSERT_TRUE(m.Restaurar(hecho)) << m.UltimoError().toStdString();
  EXPECT_EQ(clsManejadorRespaldo::CopiasPrevias(carpeta.path()),
            QStringList{QFileInfo(m.UltimaCopiaSeguridad()).absoluteFilePath()});
  EXPECT_TRUE(QFileInfo::exists(respaldo));
}

// An archive of another database (another company, or the same name on
// another installation) is told before anything changes, naming both sides'
// companies, and restored only when the person says Yes. The archive's
// manifest says which database it holds.
TEST_P(RespaldoEnMotor, AnotherDatabasesArchiveIsToldAndRestoredOnlyWhenConfirmed) {
  // The identity and company tables are filled before the first backup, because its manifest is
  // expected to carry their values.
  ejecutarPrueba(db(), QStringLiteral("CREATE TABLE InstanciaDB (InstanciaDB VARCHAR(38) NOT NULL PRIMARY KEY)"));
  ejecutarPrueba(db(), QStringLiteral("CREATE TABLE Companias (idCompania VARCHAR(12) NOT NULL PRIMARY KEY, "
                                      "Descripcion VARCHAR(250) NULL)"));
  ejecutarPrueba(db(), QStringLiteral("INSERT INTO InstanciaDB (InstanciaDB) VALUES ('{AAAA}')"));
  ejecutarPrueba(db(), QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('01', 'Ferretería Norte')"));
  const QString ajeno = respaldarComo(QStringLiteral("ajeno.zip"));
  {
    ArchivoZip z;
    QByteArray manifiesto;
    ASSERT_EQ(z.Leer(ajeno, QStringLiteral("Respaldo.ini"), manifiesto, 65536), ArchivoZip::kExito);
    EXPECT_TRUE(manifiesto.contains("IdBaseDatos={AAAA}\n")) << manifiesto.toStdString();
    EXPECT_TRUE(manifiesto.contains(QStringLiteral("Companias=Ferretería Norte\n").toUtf8())) << manifiesto.toStdString();
  }
  // This computer works with another database.
  ejecutarPrueba(db(), QStringLiteral("UPDATE InstanciaDB SET InstanciaDB = '{BBBB}'"));
  ejecutarPrueba(db(), QStringLiteral("UPDATE Companias SET Descripcion = 'Panadería Sur'"));
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas WHERE Id = 2"));
  const Huella propia = huellaDe(db());
  // Made after the identity became {BBBB}, so it matches the working database, while ajeno still
  // says {AAAA}.
  const QString propio = respaldarComo(QStringLiteral("propio.zip"));

  mensajes.responder(vb::No);
  EXPECT_FALSE(m.Restaurar(ajeno));
  // ASSERT, because ultima() below needs a question to have been recorded.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  const auto& q = mensajes.ultima();
  EXPECT_TRUE(q.estilo & vb::YesNo);
  // In a Yes/No question the second button is No, so pressing Enter without reading does not start
  // the restore.
  EXPECT_TRUE(q.estilo & vb::DefaultButton2) << "No is the default";
  EXPECT_TRUE(q.texto.contains(QStringLiteral("Ferretería Norte"))) << q.texto.toStdString();
  EXPECT_TRUE(q.texto.contains(QStringLiteral("Panadería Sur"))) << q.texto.toStdString();
  EXPECT_EQ(huellaDe(db()), propia);
  // Up to here the manager has made backups but no restore has gone ahead, so an empty path shows
  // that the question comes before the safety copy is taken.
  EXPECT_TRUE(m.UltimaCopiaSeguridad().isEmpty()) << "nothing was done before the question";
  EXPECT_TRUE(restosEnServidor().isEmpty());

  // Its own archive asks nothing.
  mensajes.limpiar();
  // Besides asking nothing, this leaves the database as {BBBB}, so ajeno is still another
  // database's archive when it is tried again below.
  ASSERT_TRUE(m.Restaurar(propio)) << m.UltimoError().toStdString();
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Yes restores the other one.
  mensajes.responder(vb::Yes);
  ASSERT_TRUE(m.Restaurar(ajeno)) << m.UltimoError().toStdString();
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  QSqlQuery v(db());
  ASSERT_TRUE(v.exec(QStringLiteral("SELECT InstanciaDB FROM InstanciaDB")) && v.next());
  // The identity is part of the restored data: from now on the working database carries the
  // archive's {AAAA}.
  EXPECT_EQ(v.value(0).toString(), QStringLiteral("{AAAA}"));
}

// The archive announces the version of the database it holds, read from
// the catalogue that was backed up.
TEST_P(RespaldoEnMotor, ArchiveAnnouncesTheDatabaseVersion) {
  const QString hecho = respaldarComo(QStringLiteral("version.zip"));
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(hecho).constData(), ZIP_RDONLY, &err);
  ASSERT_NE(z, nullptr);
  QByteArray manifiesto;
  // No password was set in this test, so the entry can be opened directly with libzip.
  if (zip_file_t* f = zip_fopen(z, "Respaldo.ini", 0)) {
    char b[512];
    // zip_fread gives 0 at the end of the entry and -1 on an error; both end the loop, and a
    // manifest cut short would then fail the check below.
    for (zip_int64_t n; (n = zip_fread(f, b, sizeof b)) > 0;) manifiesto.append(b, qsizetype(n));
    zip_fclose(f);
  }
  zip_discard(z);
  // Compares whole lines, so a longer value such as DBVERSION=1201 would not pass.
  EXPECT_TRUE(manifiesto.split('\n').contains("DBVERSION=120")) << manifiesto.toStdString();
}

// The comment says who made the backup, and the manifest keeps it: the
// author given, else the user and workstation at the program, and
// "(Automatico)" for an unattended run.
TEST_P(RespaldoEnMotor, TheArchiveSaysWhoMadeIt) {
  // Set on the class and not on this manager, so it outlives the test's object; the last line of
  // the test clears it for the tests that follow.
  clsManejadorRespaldo::AutorPredeterminado([] { return QStringLiteral("ANA (CAJA1)"); });
  const struct {
    const char* caso;
    QString autor;
    bool automatico;
    QString esperado;
  } casos[] = {
      {"the user at the program", {}, false, QStringLiteral("ANA (CAJA1)")},
      {"an author given", QStringLiteral("Soporte"), false, QStringLiteral("Soporte")},
      {"unattended", {}, true, QStringLiteral("(Automatico)")},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Set on each turn, even when empty: without this the unattended case would still carry
    // "Soporte" from the case before it.
    m.Autor(c.autor);
    const QString nombre = QStringLiteral("autor%1.zip").arg(++n);
    QString hecho = archivo(nombre);
    if (c.automatico) {
      // An unattended run is described by a file and an operation, and VentanaRespaldoDB then
      // carries it out. The path is emptied afterwards so that the manager does not keep it.
      m.ArchivoRespaldoAutomatico(hecho);
      m.TipoRespaldoAutomatico(clsManejadorRespaldo::tRespaldo);
      EXPECT_TRUE(m.VentanaRespaldoDB(QStringLiteral("x")));
      m.ArchivoRespaldoAutomatico(QString());
    } else {
      hecho = respaldarComo(nombre);
    }
    QString comentario;
    ArchivoZip zip;
    // The comment belongs to the zip as a whole and not to an entry, so it can be read without a
    // password and this check covers the sealed archive too.
    ASSERT_EQ(zip.Examinar(hecho, nullptr, &comentario), ArchivoZip::kExito);
    EXPECT_TRUE(comentario.contains(QStringLiteral("Archivo realizado por: ") + c.esperado + QStringLiteral("\r\n")))
        << comentario.toStdString();
    // An unattended archive is sealed with the installation's password.
    if (c.automatico) continue;
    QByteArray manifiesto;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(hecho).constData(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    if (zip_file_t* f = zip_fopen(z, "Respaldo.ini", 0)) {
      char b[512];
      for (zip_int64_t k; (k = zip_fread(f, b, sizeof b)) > 0;) manifiesto.append(b, qsizetype(k));
      zip_fclose(f);
    }
    zip_discard(z);
    // The whole line must match, so an author with something added to the name would not pass.
    EXPECT_TRUE(manifiesto.split('\n').contains("Autor=" + c.esperado.toUtf8())) << manifiesto.toStdString();
  }
  // Takes the default author away again, as it is shared by the whole process.
  clsManejadorRespaldo::AutorPredeterminado({});
}

TEST_P(RespaldoEnMotor, RestoreThatCannotGetTheDatabaseLeavesItAsItWas) {
  const QString hecho = respaldarComo(QStringLiteral("r.zip"));
  // Makes the database differ from the archive, so a restore that went through by mistake would
  // bring the sale back and show in the fingerprint.
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas WHERE Id = 2"));
  const Huella antes = huellaDe(db());

  EnConexionPropia(base(), [&](clsDB& estacion) {
    QSqlDatabase otra = estacion.Conexion();
    ASSERT_TRUE(otra.transaction());
    ASSERT_TRUE(ejecutarPrueba(otra, QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ('PEND', 'pendiente')")));
    EXPECT_FALSE(m.Restaurar(hecho));
    EXPECT_FALSE(m.UltimoError().isEmpty());
    // The other station's work goes on and commits.
    ASSERT_TRUE(otra.commit()) << otra.lastError().text().toStdString();
    Huella esperada = antes;
    Huella ahora = huellaDe(db());
    // One more client than before is the other station's committed row. That table is then taken
    // out of both fingerprints, because it changed rightly, and the remaining ones must be equal.
    EXPECT_EQ(ahora[QStringLiteral("clientes")].filas, antes[QStringLiteral("clientes")].filas + 1);
    ahora.remove(QStringLiteral("clientes"));
    esperada.remove(QStringLiteral("clientes"));
    EXPECT_EQ(ahora, esperada);
    EXPECT_TRUE(restosEnServidor().isEmpty()) << restosEnServidor().join(u' ').toStdString();
  });
}

TEST_P(RespaldoEnMotor, ArchivesThatAreNotThisDatabaseAreRefused) {
  const QString bueno = respaldarComo(QStringLiteral("bueno.zip"));
  const QString motorPropio = motor() == MotorPrueba::SQLite ? QStringLiteral("SQLITE") : QStringLiteral("MARIADB");
  const QString motorAjeno = motor() == MotorPrueba::SQLite ? QStringLiteral("MARIADB") : QStringLiteral("SQLITE");
  // The data entry is named after the database file on SQLite and has a fixed name on MariaDB. The
  // handmade archives must use the same name, or they would be refused for that and not for the
  // reason under test.
  const QString entradaDatos = motor() == MotorPrueba::SQLite ? QFileInfo(db().databaseName()).fileName()
                                                              : QStringLiteral("RespaldoDB.sql");

  // Archives written by hand: a manifest and one entry of data.
  auto armar = [&](const QString& nombre, const QString& producto, const QString& motorArchivo,
                   const QString& entrada, const QByteArray& datos) {
    const QString ruta = archivo(nombre);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // Entrada names the normal data entry even when the entry added below is called something
    // else, as in the case of the path that leaves its folder.
    const QByteArray manifiesto = QStringLiteral("Producto=%1\nMotor=%2\nEntrada=%3\n")
                                      .arg(producto, motorArchivo, entradaDatos).toUtf8();
    // libzip frees the buffers it is given with free(): they come from malloc.
    auto copiar = [](const QByteArray& b) {
      char* c = static_cast<char*>(malloc(size_t(b.size())));
      memcpy(c, b.constData(), size_t(b.size()));
      return c;
    };
    // The final 1 hands the buffer over to libzip, so it must not be freed here. The data is read
    // when zip_close writes the archive, not at this call.
    zip_file_add(z, "Respaldo.ini", zip_source_buffer(z, copiar(manifiesto), manifiesto.size(), 1), 0);
    zip_file_add(z, entrada.toUtf8().constData(), zip_source_buffer(z, copiar(datos), datos.size(), 1), 0);
    zip_close(z);
    return ruta;
  };
  QByteArray contenidoBueno;
  {
    ArchivoZip zip;
    // Real data from a good archive, so that the cases of another product and another engine can
    // fail on the manifest alone.
    ASSERT_EQ(zip.Leer(bueno, entradaDatos, contenidoBueno, 1 << 26), ArchivoZip::kExito);
  }
  // A database that is not one of this system's.
  QByteArray ajena;
  if (motor() == MotorPrueba::SQLite) {
    const QString otra = archivo(QStringLiteral("ajena.db"));
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ajena"));
    d.setDatabaseName(otra);
    d.open();
    QSqlQuery(d).exec(QStringLiteral("CREATE TABLE Otra (a INT)"));
    d.close();
    // Qt wants no QSqlDatabase object still using a connection when it is removed, so the local
    // handle is emptied first. The file was closed before that and is complete when it is read
    // below.
    d = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("ajena"));
    QFile f(otra);
    f.open(QIODevice::ReadOnly);
    ajena = f.readAll();
  } else {
    ajena = "CREATE TABLE Otra (a INT);\nINSERT INTO Otra VALUES (1);\n";
  }
  QByteArray danado;
  {
    QFile f(bueno);
    f.open(QIODevice::ReadOnly);
    danado = f.readAll();
    // Flips bits in 64 bytes from the middle on: in an archive of 1000 bytes, 500 to 563. XOR with
    // a value other than zero changes each of them, and the size stays the same.
    for (qsizetype i = danado.size() / 2; i < danado.size() / 2 + 64; ++i) danado[i] = char(danado[i] ^ 0x5a);
  }
  auto escribir = [&](const QString& nombre, const QByteArray& datos) {
    QFile f(archivo(nombre));
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    return archivo(nombre);
  };
  // Where "../fuera.txt" would end up if it were unpacked from a folder directly below the test's
  // own. The loop checks that it does not appear.
  const QString fuera = entorno.ruta(QStringLiteral("fuera.txt"));

  struct Caso {
    const char* nombre;
    QString ruta;
  };
  // The handmade archives are built while this list is filled, before the database is changed
  // below.
  const QList<Caso> casos{
      {"de otro producto", armar(QStringLiteral("p.zip"), QStringLiteral("OtroProducto"), motorPropio, entradaDatos, contenidoBueno)},
      {"de otro motor", armar(QStringLiteral("m.zip"), QStringLiteral("Velmora"), motorAjeno, entradaDatos, contenidoBueno)},
      {"con una base que no es del sistema", armar(QStringLiteral("a.zip"), QStringLiteral("Velmora"), motorPropio, entradaDatos, ajena)},
      {"con una entrada que sale de su carpeta",
       armar(QStringLiteral("s.zip"), QStringLiteral("Velmora"), motorPropio, QStringLiteral("../fuera.txt"), contenidoBueno)},
      {"dañado", escribir(QStringLiteral("d.zip"), danado)},
      {"que no es un zip", escribir(QStringLiteral("n.zip"), QByteArray(4096, 'z'))},
      {"que no existe", archivo(QStringLiteral("no-existe.zip"))},
  };
  // Done after the good archive was made, so a case that did restore something would bring this
  // sale back and break the comparison with antes.
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas WHERE Id = 2"));
  const Huella antes = huellaDe(db());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_FALSE(m.Restaurar(c.ruta));
    EXPECT_FALSE(m.UltimoError().isEmpty());
    EXPECT_EQ(huellaDe(db()), antes);
    EXPECT_FALSE(QFileInfo::exists(fuera));
    EXPECT_TRUE(restosEnServidor().isEmpty()) << restosEnServidor().join(u' ').toStdString();
  }
  // And the archive made here still restores.
  EXPECT_TRUE(m.Restaurar(bueno)) << m.UltimoError().toStdString();
  // The deleted sale is back. This also shows that the equalities in the loop could have failed,
  // since a real restore does change the fingerprint.
  EXPECT_NE(huellaDe(db()), antes);
}

TEST_P(RespaldoEnMotor, WrongPasswordRefusesTheRestore) {
  m.Password(QStringLiteral("una"));
  const QString hecho = respaldarComo(QStringLiteral("c.zip"));
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas WHERE Id = 2"));
  const Huella antes = huellaDe(db());
  // The archive was sealed with "una"; the manager now offers another password, and the same
  // archive opens again once the first is given in capitals.
  m.Password(QStringLiteral("otra"));
  EXPECT_FALSE(m.Restaurar(hecho));
  EXPECT_EQ(huellaDe(db()), antes);
  // Passwords are used in lower case, whatever case they were typed in.
  m.Password(QStringLiteral("UNA"));
  EXPECT_TRUE(m.Restaurar(hecho)) << m.UltimoError().toStdString();
}

TEST_P(RespaldoEnMotor, UnattendedRunsAskNothingAndAnswerTheRealOutcome) {
  // The test does not create the folder "auto", so the backup has to do it for the file to exist.
  m.ArchivoRespaldoAutomatico(archivo(QStringLiteral("auto/desatendido.zip")));
  m.TipoRespaldoAutomatico(7);  // not an operation: stays a backup
  EXPECT_TRUE(m.VentanaRespaldoDB(QStringLiteral("x")));
  EXPECT_TRUE(QFileInfo::exists(archivo(QStringLiteral("auto/desatendido.zip"))));
  {
    QString comentario;
    ArchivoZip zip;
    ASSERT_EQ(zip.Examinar(archivo(QStringLiteral("auto/desatendido.zip")), nullptr, &comentario), ArchivoZip::kExito);
    EXPECT_TRUE(comentario.contains(QStringLiteral("(Automatico)"))) << comentario.toStdString();
  }
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas WHERE Id = 2"));
  m.TipoRespaldoAutomatico(clsManejadorRespaldo::tRestauracion);
  // A restore from a file that does not exist must answer false: with nobody at the screen, the
  // returned value is how a failure becomes known.
  m.ArchivoRespaldoAutomatico(archivo(QStringLiteral("no-hay.zip")));
  EXPECT_FALSE(m.VentanaRespaldoDB(QStringLiteral("x")));
  m.ArchivoRespaldoAutomatico(archivo(QStringLiteral("auto/desatendido.zip")));
  EXPECT_TRUE(m.VentanaRespaldoDB(QStringLiteral("x"))) << m.UltimoError().toStdString();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Ventas")) && q.next());
  // The delete above took one sale away after the backup, so 2 shows that the unattended restore
  // really ran.
  EXPECT_EQ(q.value(0).toInt(), 2);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(RespaldoEnMotor, RightsAreNeededForEachOperation) {
  // Made while SetUp's permissions still allow both operations; the cases below take them away one
  // by one and then together.
  const QString hecho = respaldarComo(QStringLiteral("r.zip"));
  struct Caso {
    bool respaldo, restauracion;
  };
  for (const Caso c : {Caso{false, true}, Caso{true, false}, Caso{false, false}}) {
    SCOPED_TRACE(testing::Message() << c.respaldo << c.restauracion);
    m.SetPermisos(c.respaldo, c.restauracion);
    // The expected outcome is the right itself: with it the backup succeeds and the file exists,
    // without it there is neither.
    EXPECT_EQ(m.Respaldar(archivo(QStringLiteral("nuevo.zip"))), c.respaldo);
    EXPECT_EQ(QFileInfo::exists(archivo(QStringLiteral("nuevo.zip"))), c.respaldo);
    // Removed so that the next case starts clean: the second case creates this file, and the
    // third, which may not make backups, would otherwise find it there.
    QFile::remove(archivo(QStringLiteral("nuevo.zip")));
    EXPECT_EQ(m.Restaurar(hecho), c.restauracion) << m.UltimoError().toStdString();
  }
}

VELMORA_EN_CADA_MOTOR(RespaldoEnMotor);

TEST(ConexionSinRespaldo, UnusableConnectionsSayWhyAndCreateNothing) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  struct Caso {
    const char* nombre;
    QString cadena;
  };
  // SQLite normally creates a missing file when it opens one, so the last check of the loop makes
  // sure that trying this connection did not leave an empty database behind.
  const QString falta = entorno.ruta(QStringLiteral("no-existe.db"));
  for (const Caso& c : {Caso{"a missing embedded file", QStringLiteral("Provider=QSQLITE;Data Source=") + falta},
                        Caso{"an unknown driver", QStringLiteral("Provider=QODBC;Data Source=x")},
                        Caso{"a server that is not there", QStringLiteral("Provider=QMYSQL;Server=127.0.0.1;Port=1;User ID=x")}}) {
    SCOPED_TRACE(c.nombre);
    // Cleared so that the single message counted below belongs to this case.
    mensajes.limpiar();
    clsManejadorRespaldo m;
    // Both rights are given, so the refused backup further down is due to the connection and not
    // to permissions.
    m.SetPermisos(true, true);
    EXPECT_FALSE(m.SetCadenaConexion(c.cadena, QString()));
    EXPECT_TRUE(m.RequiereReiniciarParaBackup());
    EXPECT_FALSE(m.Implementado());
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_FALSE(m.Respaldar(entorno.ruta(QStringLiteral("x.zip"))));
    EXPECT_FALSE(QFileInfo::exists(entorno.ruta(QStringLiteral("x.zip"))));
    EXPECT_FALSE(QFileInfo::exists(falta));
  }
}

// --- A restore killed half-way.

class RestauracionMatada : public RespaldoEnMotor {
 protected:
  // SetUp passes this to crearBaseRespaldable(). The dump must be longer than the 200000 bytes
  // that the killed client lets through, or the server would receive it whole and nothing would be
  // cut half-way.
  int filasGrandes() const override { return 40; }
};

TEST_P(RestauracionMatada, LeavesTheOldDatabaseWorking) {
  const QString hecho = respaldarComo(QStringLiteral("r.zip"));
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas WHERE Id < 100"));
  ejecutarPrueba(db(), QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ('NUEVO', 'después')"));
  const Huella antes = huellaDe(db());

  if (motor() == MotorPrueba::MariaDB) {
    // The client dies by SIGKILL after part of the dump reached the server.
    const QString cliente = QStandardPaths::findExecutable(QStringLiteral("mariadb"));
    ASSERT_FALSE(cliente.isEmpty());
    // The script feeds the first 200000 bytes to the real client with the arguments it was given,
    // then kills its own shell. The manager thus sees a program ended by a signal, not one that
    // returned an error code.
    const QString matado = guion(entorno.ruta(), QStringLiteral("cliente-matado"),
                                 QStringLiteral("head -c 200000 | \"%1\" \"$@\"\nkill -9 $$").arg(cliente));
    // Lives until the end of this block, so the restore at the end of the test uses the real
    // client again.
    VariableDePrueba v("VELMORA_MARIADB_CLIENTE", matado);
    EXPECT_FALSE(m.Restaurar(hecho));
    EXPECT_TRUE(m.UltimoError().contains(QStringLiteral("anormal"))) << m.UltimoError().toStdString();
  } else {
    // The process putting the copy in place dies by SIGKILL between steps.
    const QString copia = archivo(QStringLiteral("copia.db"));
    // Made while the database is in the state antes; it is what the last step of this branch puts
    // back.
    ASSERT_TRUE(RespaldoSQLite::Copiar(db().databaseName(), copia));
    ASSERT_TRUE(RespaldoSQLite::Comprobar(copia));
    // Emptied after the copy was made, so the database and the copy differ and any part of the
    // copy that slipped in would show against vaciada.
    ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas"));
    const Huella vaciada = huellaDe(db());
    // Lets the child say that it has reached the callback, so the kill comes at a known point and
    // does not depend on timing.
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      // The callback runs in the child while the replacement is under way. It sends one byte and
      // then sleeps for good, which holds the replacement unfinished until the signal arrives.
      RespaldoSQLite::Reemplazar(copia, db().databaseName(), nullptr, 30000, [&](int, int) {
        const char c = 'x';
        (void)!write(tubo[1], &c, 1);
        for (;;) pause();
      });
      // Reached if Reemplazar returns after all. _exit ends the child without running the test's
      // destructors or going back into gtest, which belong to the parent.
      _exit(0);
    }
    char c = 0;
    // Blocks until the child's byte arrives, so the kill below does not come before the callback
    // has been entered.
    ASSERT_EQ(read(tubo[0], &c, 1), 1);
    kill(hijo, SIGKILL);
    int estado = 0;
    // Waits until the child is really gone, so the checks below do not run beside it. A status
    // that says it ended by a signal rules out the _exit(0) above.
    waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFSIGNALED(estado));
    close(tubo[0]);
    close(tubo[1]);
    EXPECT_EQ(huellaDe(db()), vaciada);
    QSqlDatabase nueva = base().abrirOtraConexion();
    EXPECT_EQ(huellaDe(nueva), vaciada);
    QSqlQuery q(nueva);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
    // The copy, put back without being killed, is the state before.
    ASSERT_TRUE(RespaldoSQLite::Reemplazar(copia, db().databaseName()));
  }
  // Both engines must be at antes here: MariaDB because the failed restore changed nothing, SQLite
  // because the copy was just put back.
  EXPECT_EQ(huellaDe(db()), antes);
  EXPECT_TRUE(ejecutarPrueba(db(), QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ('OTRO', 'sigue')")));
  EXPECT_TRUE(restosEnServidor().isEmpty()) << restosEnServidor().join(u' ').toStdString();
  // The next restore works.
  ASSERT_TRUE(m.Restaurar(hecho)) << m.UltimoError().toStdString();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE Codigo IN ('NUEVO', 'OTRO')")) && q.next());
  // Both clients were added after the archive was made, so a complete restore leaves neither.
  EXPECT_EQ(q.value(0).toInt(), 0);
}

// Tests written with TEST_P run when their own fixture is instantiated; the line for
// RespaldoEnMotor does not cover this derived one.
VELMORA_EN_CADA_MOTOR(RestauracionMatada);

// --- The server programs' login.

class LoginDeLosProgramas : public PruebaConEntorno {};

TEST_F(LoginDeLosProgramas, PasswordTravelsInAPrivateOptionFileOnly) {
  // A stand-in for mariadb-dump that records how it was called and fails.
  const QString registro = entorno.ruta(QStringLiteral("llamada.txt"));
  // The script writes its arguments on the first line, then the file mode and the contents of the
  // option file, and last how many environment lines mention MYSQL_PWD. It takes the path from its
  // first argument, which is where MariaDB programs require --defaults-extra-file. stat -L follows
  // the link to report the file itself.
  const QString volcado = guion(entorno.ruta(), QStringLiteral("volcado"),
                                QStringLiteral("r=\"%1\"\necho \"$@\" > \"$r\"\nf=\"${1#--defaults-extra-file=}\"\n"
                                               "stat -L -c %a \"$f\" >> \"$r\"\ncat \"$f\" >> \"$r\"\n"
                                               "echo \"pwd-en-entorno=$(env | grep -c MYSQL_PWD)\" >> \"$r\"\nexit 2")
                                    .arg(registro));
  VariableDePrueba v("VELMORA_MARIADB_DUMP", volcado);
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  c.establecer(QStringLiteral("Server"), QStringLiteral("db1"));
  c.establecer(QStringLiteral("User ID"), QStringLiteral("caja"));
  // A password that would add an option line if written as it is.
  c.establecer(QStringLiteral("Password"), QStringLiteral("Se\"c\\reto\nhost=otro"));
  RespaldoMariaDB r(c.texto(), QStringLiteral("tienda"));
  ASSERT_TRUE(r.IniciarVolcado()) << r.UltimoError().toStdString();
  char b[64];
  // The script sends nothing to its standard output and ends with code 2, so the read must answer
  // with an error and not with 0, which would look like the end of an empty dump.
  EXPECT_EQ(r.LeerVolcado(b, sizeof b), -1);
  // Checked before the record is opened, so the script has ended and its lines are complete.
  EXPECT_FALSE(r.TerminarVolcado());
  EXPECT_FALSE(r.UltimoError().isEmpty());

  QFile f(registro);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString llamada = QString::fromUtf8(f.readAll());
  const QStringList lineas = llamada.split(u'\n');
  ASSERT_GE(lineas.size(), 3) << llamada.toStdString();
  // A file in memory, which no folder holds: nothing is left on a disk.
  EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("--defaults-extra-file=/dev/fd/"))) << llamada.toStdString();
  EXPECT_TRUE(lineas[0].contains(QStringLiteral("--single-transaction")));
  // The lone "--" ends the options, so a database name that began with a dash would still be taken
  // as a name.
  EXPECT_TRUE(lineas[0].endsWith(QStringLiteral("-- tienda"))) << lineas[0].toStdString();
  // A piece of the password that escaping does not alter, so it would be found here if the
  // password were on the command line in either form.
  EXPECT_FALSE(lineas[0].contains(QStringLiteral("reto")));
  // Read and write for the owner, nothing for anyone else.
  EXPECT_EQ(lineas[1], QStringLiteral("600"));
  EXPECT_TRUE(lineas.contains(QStringLiteral("password=\"Se\\\"c\\\\reto\\nhost=otro\""))) << llamada.toStdString();
  // The one line is the server's, db1. A line break written as it is would have started a second
  // host line from inside the password.
  EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^host="))).size(), 1) << llamada.toStdString();
  EXPECT_TRUE(lineas.contains(QStringLiteral("pwd-en-entorno=0")));
}
