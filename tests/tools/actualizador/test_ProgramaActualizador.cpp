// VelmoraUpdater's run against stand-ins for pkexec and the installation
// helper, on a database made from the shipped scripts and read under the
// program's daily login: each outcome as its exit status and its log lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <chrono>
#include <stdexcept>
#include <memory>
#include <optional>
#include <thread>

#include "CodigosSalidaActualizador.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MarcaDeOtroUsuario.h"
#include "PruebaConMotor.h"
#include "ProgramaActualizador.h"
#include "actualizacion/ChequearActualizacionSQLPendiente.h"
#include "actualizacion/ClavePublicador.h"
#include "actualizacion/UpdateEngine.h"
#include "actualizacion/VerificadorFirma.h"
#include "arranque/CarpetaMarcas.h"
#include "arranque/MuteX.h"
#include "cifrado/clsEncriptor.h"
#include "cifrado/clsMD5File.h"
#include "clsDB.h"
#include "clsZelVuzazir.h"
#include "sistema/BloqueoSistema.h"
#include "texto/Win1252.h"

#include <sys/stat.h>
#include <unistd.h>

namespace cs = CodigosSalidaActualizador;

namespace {
// Expected both when a program is running at the start and when the wait for a handed-over package
// runs out.
const QString kAbortoProgramas =
    QStringLiteral("Se detectó que alguno de los programas está ejecutandose. Se abortará la operación.");

// Replaces the whole content, so a second call leaves nothing of the first. It returns void
// because the ASSERT macros need that.
void escribir(const QString& ruta, const QByteArray& texto, bool ejecutable = false) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(texto);
  f.close();
  if (ejecutable) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A file that is missing or cannot be read gives the same empty bytes as an empty one, so tests
// that care about existence ask QFileInfo instead.
QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// A test puts a package in the database with publicar, runs the updater in this same process with
// ejecutar, and then judges it by its exit status, the log read by lineas and the files that the
// two scripts leave in bin. Those files are how a test knows whether the helper ran and with what.
class Actualizador : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The base may skip or fail the test, and then there is no database for the steps below.
    if (IsSkipped() || HasFatalFailure()) return;
    // Each test has its own key pair. The public half goes into the setting where the updater
    // looks for the publisher's key, so what is signed with secreta is accepted and what is signed
    // with another key is refused.
    ASSERT_TRUE(VerificadorFirma::GenerarParClaves(publica, secreta));
    ASSERT_TRUE(zel.Registro_SetValor(QString(), ClavePublicador::kValorRegistro,
                                      QString::fromLatin1(publica.toBase64()), eCadena));
    QSqlDatabase q;
    QString error;
    // A second connection, apart from db(): the tests write through db() and the updater reads
    // through this one.
    ASSERT_TRUE(estacion.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("actualizador"), q, error))
        << error.toStdString();
    dbEstacion.Conexion(q);

    bin = entorno.ruta(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // pkexec's stand-in: keeps its arguments, answers for itself when told
    // to (a refused password), else runs the helper as pkexec would.
    escribir(bin + QStringLiteral("/pkexec"),
             "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/pkexec.args\"\n"
             "if [ -f \"$d/pkexec.codigo\" ]; then exit $(cat \"$d/pkexec.codigo\"); fi\nexec \"$@\"\n",
             true);
    // The helper's: keeps its arguments, the bytes it was given and the log
    // as it stood while it ran.
    escribir(bin + QStringLiteral("/velmora-instalar-paquete"),
             "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/ayudante.args\"\n"
             "cat \"$3\" > \"$d/recibido\"\n"
             "cat \"$VELMORA_HOME/documents/Velmora_UpdaterLog.txt\" > \"$d/log.al.instalar\"\nexit $(cat \"$d/ayudante.codigo\" 2>/dev/null || echo 0)\n",
             true);

    maquina = entorno.ruta(QStringLiteral("maquina"));
    ASSERT_TRUE(QDir().mkpath(maquina));
    // Set by chmod because the mode given by mkpath depends on the umask. The leading 2 is the
    // setgid bit, which makes new files take the folder's group.
    ASSERT_EQ(::chmod(QFile::encodeName(maquina).constData(), 02770), 0);
    // Puts the machine-wide marks inside the test's own folder, with this process's user and
    // group; marcaAjena checks that its path really falls there.
    CarpetaMarcas::EstablecerCarpetaMaquina(maquina, ::geteuid(), ::getegid());
  }

  // The marks are released while the test's folder is still in force. The folder settings are
  // static and would otherwise reach the next test.
  void TearDown() override {
    MuteX::SoltarMarcas();
    CarpetaMarcas::EstablecerCarpetaMaquina(QString(), 0, 0);
    BloqueoSistema::EstablecerCarpetaGlobal(QString());
    // Set only when a test asked for a live mark. The process is waited for after the kill, so it
    // has ended before the fixture goes away.
    if (otro) {
      otro->kill();
      otro->waitForFinished();
    }
    // Copies of a QSqlDatabase share one connection, so this one is given up before estacion
    // closes it.
    dbEstacion.Conexion(QSqlDatabase());
    estacion.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // firma: nullopt stores Null; md5De: the bytes whose digest is published.
  void publicar(const VersionPrograma& v, const QByteArray& binario, const std::optional<QByteArray>& firma,
                const std::optional<QByteArray>& md5De = std::nullopt) {
    // Latin-1 turns each byte into one character, so binary content passes through the text
    // parameter unchanged. When md5De is given, the published digest belongs to other bytes than
    // the package.
    const QString md5 = clsMD5File().DigestStrToHexStr(QString::fromLatin1(md5De.value_or(binario)));
    QSqlQuery q(db());
    // Leaves one published package at a time, so publishing again replaces the earlier one.
    q.exec(QStringLiteral("DELETE FROM BinariosAct"));
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO BinariosAct (Producto, Major, Minor, Revision, MD5Hash, Firma, "
                                         "Binario) VALUES (?, ?, ?, ?, ?, ?, ?)")));
    q.addBindValue(QStringLiteral("Velmora"));
    q.addBindValue(v.Major);
    q.addBindValue(v.Minor);
    q.addBindValue(v.Revision);
    q.addBindValue(clsEncriptor().Encrypt(md5));
    q.addBindValue(firma ? QVariant(QString::fromLatin1(firma->toBase64())) : QVariant(QMetaType::fromType<QString>()));
    q.addBindValue(binario);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  // Connects the updater to the fixture instead of the real system. The callbacks read instalada,
  // abre and fallaLectura when they are called, so a test sets them before this.
  int ejecutar(const QStringList& argumentos = {}) {
    ProgramaActualizador::Entorno e;
    e.leerVersion = [this]() -> std::optional<VersionPrograma> {
      // Plays an error the updater does not expect, to see how the run ends.
      if (fallaLectura) throw std::runtime_error("lectura");
      return instalada;
    };
    // Null means that the database could not be opened. Otherwise the pointer is to the fixture's
    // own member, which the updater must not delete.
    e.abrirBaseDatos = [this](clsZelVuzazir&) -> clsDB* { return abre ? &dbEstacion : nullptr; };
    e.cerrarBaseDatos = [this] { ++cierres; };
    e.pkexec = bin + QStringLiteral("/pkexec");
    e.ayudante = bin + QStringLiteral("/velmora-instalar-paquete");
    // The wait must be longer than the 300 ms after which the hand-over test removes its mark, yet
    // short enough for the test that lets it run out.
    e.esperaProgramasMs = 1500;
    e.intervaloMs = 20;
    ProgramaActualizador p(std::move(e));
    const int codigo = p.Ejecutar(argumentos);
    // Each run is its own process in real life: its marks end with it.
    MuteX::SoltarMarcas();
    return codigo;
  }

  // The texts of the log's entries (Windows-1252, one "\r\n" before each),
  // without their date and time.
  QStringList lineas() const {
    QStringList r;
    // With a line break before each entry the first piece of the split is empty, and the check for
    // blank lines drops it.
    for (QString l : Win1252::aTexto(leer(ProgramaActualizador::RutaLog())).split(QLatin1Char('\n'))) {
      l.remove(QChar(0));
      l.remove(QLatin1Char('\r'));
      if (l.trimmed().isEmpty()) continue;
      // The text starts 4 characters after the beginning of the separator, which is its length. A
      // line without a separator is kept whole.
      const qsizetype i = l.indexOf(QStringLiteral(" -- "));
      r << (i >= 0 ? l.mid(i + 4) : l);
    }
    return r;
  }
  void borrarLog() { QFile::remove(ProgramaActualizador::RutaLog()); }

  // A mark of another user's running program (or of an ended one) in the
  // machine's folder.
  void marcaAjena(const QString& nombre, bool viva) {
    // Looked at once so that the machine folder is the one in force.
    MuteX::ExisteMutexAplicacion(QString(), true);
    const QString ruta = BloqueoSistema::rutaDe(nombre);
    ASSERT_TRUE(ruta.startsWith(maquina)) << qPrintable(ruta);
    // A mark needs a process behind it: by default one that has already ended, which makes the
    // mark stale. For a live mark the process is kept in otro, so it goes on running until
    // TearDown kills it.
    std::pair<qint64, QByteArray> p{marca_ajena::procesoTerminado(), QByteArrayLiteral("true")};
    if (viva) p = marca_ajena::procesoDeOtroUsuario(otro);
    ASSERT_GT(p.first, 0);
    ASSERT_TRUE(marca_ajena::plantar(ruta, p.first, p.second));
  }

  // A missing setting also reads as 0, so a test that wants to see it cleared has to set it to 1
  // first.
  int pendienteInstalacion() const {
    QVariant v;
    zel.Registro_GetValor(QString(), UpdateEngine::kValorPendiente, v, eNumerico, 0);
    return v.toInt();
  }

  // The path comes from the engine itself, so the tests look where the updater writes. The
  // unopened database and version 0.0.0 are there to satisfy the constructor.
  QString rutaPaquete() {
    clsDB sinUso;
    UpdateEngine m(zel, sinUso, {0, 0, 0});
    return m.RutaInstalador();
  }

  // Declared first and so destroyed last, after the members that may still use its folders.
  EntornoTemporal entorno;
  clsZelVuzazir zel;
  EstacionDiaria estacion;
  clsDB dbEstacion;
  QByteArray publica, secreta;
  QByteArray paquete = QByteArray("paquete firmado ") + QByteArray(2000, '\x5a') + "\x00\x01";
  QString bin, maquina;
  // The starting point is a station on 1.2.0 whose version can be read and whose database opens; a
  // test changes just what it needs.
  std::optional<VersionPrograma> instalada = VersionPrograma{1, 2, 0};
  bool abre = true;
  bool fallaLectura = false;
  int cierres = 0;
  std::unique_ptr<QProcess> otro;
};

TEST_P(Actualizador, EachOutcomeOfAStationsRun) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  // The two bad packages fail one check each: FirmaAjena has the right digest but another key's
  // signature, DigestAjeno the right signature but the digest of other bytes.
  enum class Publicado { Nada, Firmado, FirmaAjena, DigestAjeno };
  struct Caso {
    const char* nombre;
    Publicado publicado;
    VersionPrograma publicada;
    std::optional<VersionPrograma> instalada;
    bool sqlPendiente;
    bool abre;
    int codigoAyudante;
    int codigoPkexec;  // 0: it runs the helper
    int salida;
    const char* ultima;
    bool ayudante;  // the helper ran
  };
  const VersionPrograma v120{1, 2, 0}, v130{1, 3, 0};
  // Versions decide first: 1.3.0 over 1.2.0 is installed, 1.2.0 over itself is up to date, and an
  // installed 1.2.1 is newer than the published 1.2.0. The helper's 3 and 4 both count as a
  // rejection and 6 as a failed installation, while 126 and 127 are pkexec's own answers and mean
  // that the helper did not run.
  const Caso casos[] = {
      {"nada publicado", Publicado::Nada, v120, v120, false, true, 0, 0, cs::kAlDia,
       "ActualizarVersionDistribucion: Verdadero", false},
      {"misma version", Publicado::Firmado, v120, v120, false, true, 0, 0, cs::kAlDia,
       "ActualizarVersionDistribucion: Verdadero", false},
      {"programa mas reciente", Publicado::Firmado, v120, VersionPrograma{1, 2, 1}, false, true, 0, 0,
       cs::kProgramaMasReciente, "Version Velmora Actual: 1.2.1", false},
      {"nueva, instalada", Publicado::Firmado, v130, v120, false, true, 0, 0, cs::kInstalado,
       "Instalación terminada con código 0", true},
      {"digest distinto", Publicado::DigestAjeno, v130, v120, false, true, 0, 0, cs::kPaqueteRechazado,
       "Cerrar Objetos", false},
      {"firma de otra clave", Publicado::FirmaAjena, v130, v120, false, true, 0, 0, cs::kPaqueteRechazado,
       "Cerrar Objetos", false},
      {"el ayudante rechaza la firma", Publicado::Firmado, v130, v120, false, true, 3, 0, cs::kInstalacionRechazada,
       "Instalación terminada con código 3", true},
      {"el ayudante la ve no mas nueva", Publicado::Firmado, v130, v120, false, true, 4, 0,
       cs::kInstalacionRechazada, "Instalación terminada con código 4", true},
      {"la instalacion falla", Publicado::Firmado, v130, v120, false, true, 6, 0, cs::kInstalacionFallida,
       "Instalación terminada con código 6", true},
      {"contrasena cancelada", Publicado::Firmado, v130, v120, false, true, 0, 126, cs::kAutorizacionDenegada,
       "Instalación no autorizada (pkexec 126)", false},
      {"sin autorizacion", Publicado::Firmado, v130, v120, false, true, 0, 127, cs::kAutorizacionDenegada,
       "Instalación no autorizada (pkexec 127)", false},
      {"actualizacion SQL pendiente", Publicado::Firmado, v130, v120, true, true, 0, 0,
       cs::kActualizacionSQLPendiente, "Se detecto una actualizacion de base de datos pendiente, cerrar programa",
       false},
      {"sin version instalada", Publicado::Firmado, v130, std::nullopt, false, true, 0, 0, cs::kSinVersionInstalada,
       "Objetos Abiertos", false},
      {"la base de datos no abre", Publicado::Firmado, v130, v120, false, false, 0, 0, cs::kSinBaseDeDatos,
       "Instanciando SQL", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    borrarLog();
    // A file left by the previous row would lie about this one: an old ayudante.args would look
    // like a helper that ran, and an old pkexec.codigo would refuse again.
    for (const char* f : {"ayudante.args", "pkexec.args", "recibido", "pkexec.codigo", "ayudante.codigo"})
      QFile::remove(bin + QLatin1Char('/') + QLatin1String(f));
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM BinariosAct"));
    switch (c.publicado) {
      case Publicado::Nada:
        break;
      case Publicado::Firmado:
        publicar(c.publicada, paquete, VerificadorFirma::Firmar(paquete, secreta));
        break;
      case Publicado::FirmaAjena:
        publicar(c.publicada, paquete, VerificadorFirma::Firmar(paquete, otraSecreta));
        break;
      case Publicado::DigestAjeno:
        publicar(c.publicada, paquete, VerificadorFirma::Firmar(paquete, secreta), QByteArray("otro"));
        break;
    }
    // A 0 needs no file: the helper ends with 0 by default, and pkexec without its file goes on to
    // the helper.
    if (c.codigoAyudante) escribir(bin + QStringLiteral("/ayudante.codigo"), QByteArray::number(c.codigoAyudante));
    if (c.codigoPkexec) escribir(bin + QStringLiteral("/pkexec.codigo"), QByteArray::number(c.codigoPkexec));
    // Written in every row, even when empty, because the setting outlives the row and a pending
    // script would stop the next one.
    ASSERT_TRUE(zel.Registro_SetValor(QString(), ChequearActualizacionSQLPendiente::kValorRegistro,
                                      c.sqlPendiente ? QStringLiteral("/tmp/script.sql") : QString(), eCadena));
    // Starts at 1 so that the 0 expected after an up-to-date run proves that the run cleared it.
    ASSERT_TRUE(zel.Registro_SetValor(QString(), UpdateEngine::kValorPendiente, 1, eNumerico));
    instalada = c.instalada;
    abre = c.abre;

    // Arguments that do not ask for a hand-over leave the station's run as it is.
    EXPECT_EQ(ejecutar({QStringLiteral("/cualquier"), QStringLiteral("cosa")}), c.salida);
    const QStringList l = lineas();
    // Stops here if the log is too short, since the checks below take its first three lines and
    // its last.
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l.mid(0, 3), (QStringList{QStringLiteral("Iniciando VelmoraUpdater"), QStringLiteral("Log Preparado"),
                                        QStringLiteral("Mutex Creado")}));
    EXPECT_EQ(l.last(), QString::fromUtf8(c.ultima)) << qPrintable(l.join(u'|'));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("Usuario"))) << "no account is ever logged";
    EXPECT_EQ(QFileInfo::exists(bin + QStringLiteral("/ayudante.args")), c.ayudante);
    if (c.ayudante) {
      // The fixed argument list, and the very bytes that were published.
      const QStringList a = QString::fromUtf8(leer(bin + QStringLiteral("/pkexec.args"))).trimmed().split(u'\n');
      ASSERT_EQ(a.size(), 4);
      EXPECT_EQ(a[0], bin + QStringLiteral("/velmora-instalar-paquete"));
      EXPECT_EQ(a[1], QStringLiteral("--firma"));
      // Signing again must give the same bytes for this comparison to hold, so it relies on a
      // signature that depends only on the content and the key.
      EXPECT_EQ(QByteArray::fromBase64(a[2].toLatin1()), VerificadorFirma::Firmar(paquete, secreta));
      EXPECT_EQ(a[3], rutaPaquete());
      EXPECT_EQ(leer(bin + QStringLiteral("/recibido")), paquete);
      // The lines were on disk before the installation began.
      EXPECT_TRUE(Win1252::aTexto(leer(bin + QStringLiteral("/log.al.instalar"))).contains(QStringLiteral("Ejecutar Archivo: ")));
      EXPECT_TRUE(l.contains(QStringLiteral("Ejecutar Archivo: ") + rutaPaquete() + QStringLiteral(", ") + bin +
                             QStringLiteral("/velmora-instalar-paquete, ") + QFileInfo(rutaPaquete()).absolutePath()));
      EXPECT_TRUE(l.indexOf(QStringLiteral("Cerrar Objetos")) < l.indexOf(QRegularExpression(QStringLiteral("Ejecutar Archivo: .*"))));
    }
    // Once the helper had its copy, or once it was refused, nothing
    // verified stays in the data folder.
    if (c.ayudante || c.publicado == Publicado::FirmaAjena || c.publicado == Publicado::DigestAjeno) {
      EXPECT_FALSE(QFileInfo::exists(rutaPaquete()));
      EXPECT_FALSE(QFileInfo::exists(UpdateEngine::RutaFirma(rutaPaquete())));
    }
    if (c.salida == cs::kAlDia) {
      EXPECT_EQ(pendienteInstalacion(), 0);
    }
    // The database was let go whenever it had been opened.
    EXPECT_EQ(cierres, c.abre ? 1 : 0);
    // The rows share one fixture, so without this the count would add up from row to row.
    cierres = 0;
  }
}

TEST_P(Actualizador, AnUnexpectedErrorOrAPackageThatCannotBeWrittenEndsTheRun) {
  // A newer package with a good signature is waiting, so what ends each run is the obstacle the
  // test puts in its way.
  publicar({1, 3, 0}, paquete, VerificadorFirma::Firmar(paquete, secreta));
  fallaLectura = true;
  // The exception does not leave Ejecutar: it becomes an exit status and a log line, and the
  // database is still closed once.
  EXPECT_EQ(ejecutar(), cs::kErrorInesperado);
  EXPECT_EQ(lineas().last(), QStringLiteral("Error en el procedimiento inicial del sistema. Cerrar Objetos"));
  EXPECT_EQ(cierres, 1);

  // The package's place is held by something that cannot be removed (a
  // running installer's file, here a folder): nothing is run.
  fallaLectura = false;
  borrarLog();
  // The package's path becomes a folder with another folder inside it, so neither removing a file
  // nor removing an empty folder can free the place.
  ASSERT_TRUE(QDir().mkpath(rutaPaquete() + QStringLiteral("/ocupado")));
  EXPECT_EQ(ejecutar(), cs::kSinPaquete);
  EXPECT_EQ(lineas().last(), QStringLiteral("Cerrar Objetos"));
  EXPECT_FALSE(QFileInfo::exists(bin + QStringLiteral("/ayudante.args")));
}

TEST_P(Actualizador, AnotherUsersRunningProgramStopsTheRunAStaleMarkDoesNot) {
  const ParNombresMutex programa = MuteX::NombresMutex(QString());
  // The process behind this mark has ended, so the run goes on to the end and, with nothing
  // published, finds the station up to date.
  marcaAjena(programa.global, false);
  EXPECT_EQ(ejecutar(), cs::kAlDia);
  EXPECT_EQ(lineas().last(), QStringLiteral("ActualizarVersionDistribucion: Verdadero"));

  borrarLog();
  marcaAjena(programa.global, true);
  // With a package ready to install, the live mark is the one thing that can stop this run.
  publicar({1, 3, 0}, paquete, VerificadorFirma::Firmar(paquete, secreta));
  EXPECT_EQ(ejecutar(), cs::kProgramaEnEjecucion);
  // The run ends before the line Mutex Creado, so the check for running programs comes ahead of
  // the updater's own mark.
  EXPECT_EQ(lineas(), (QStringList{QStringLiteral("Iniciando VelmoraUpdater"), QStringLiteral("Log Preparado"),
                                   kAbortoProgramas}));
  EXPECT_FALSE(QFileInfo::exists(bin + QStringLiteral("/ayudante.args")));
}

// The mark carries the updater's suffix and not the program's name, so it stands for another
// updater at work. The run ends with its own status and adds no line to explain it.
TEST_P(Actualizador, ASecondUpdaterEndsWithoutALine) {
  marcaAjena(MuteX::NombresMutex(ProgramaActualizador::kSufijoMarca).global, true);
  EXPECT_EQ(ejecutar(), cs::kOtroActualizador);
  EXPECT_EQ(lineas(), (QStringList{QStringLiteral("Iniciando VelmoraUpdater"), QStringLiteral("Log Preparado")}));
  borrarLog();
  // The mark is still in place. Neither of these files exists and the status is the same, so the
  // other updater is noticed before the package is looked at.
  EXPECT_EQ(ejecutar({QStringLiteral("--instalar"), QStringLiteral("/x"), QStringLiteral("--firma"),
                      QStringLiteral("/x.sig")}),
            cs::kOtroActualizador);
}

TEST_P(Actualizador, AHandedOverPackageWaitsForTheProgramsToEnd) {
  const QString ruta = entorno.ruta(QStringLiteral("Velmora_Act.exe"));
  const QStringList argumentos{QStringLiteral("--instalar"), ruta, QStringLiteral("--firma"),
                               UpdateEngine::RutaFirma(ruta)};
  // Run before each part, because a successful installation deletes the package and its signature
  // file, and the traces of the previous run would confuse the checks.
  auto preparar = [&] {
    escribir(ruta, paquete);
    ASSERT_TRUE(VerificadorFirma::EscribirArchivoFirma(UpdateEngine::RutaFirma(ruta),
                                                       VerificadorFirma::Firmar(paquete, secreta)));
    QFile::remove(bin + QStringLiteral("/ayudante.args"));
    borrarLog();
  };
  const ParNombresMutex programa = MuteX::NombresMutex(QString());

  // A program that does not end within the wait.
  preparar();
  marcaAjena(programa.global, true);
  // The mark stays for the whole wait of 1500 ms, so the run gives up.
  EXPECT_EQ(ejecutar(argumentos), cs::kProgramaEnEjecucion);
  EXPECT_EQ(lineas().last(), kAbortoProgramas);
  EXPECT_FALSE(QFileInfo::exists(bin + QStringLiteral("/ayudante.args")));
  // The package is kept when the wait runs out; it is removed after an installation.
  EXPECT_TRUE(QFileInfo::exists(ruta));

  // One that ends (its mark goes) while the updater waits.
  preparar();
  // The mark goes after 300 ms, well within the wait of 1500 ms, so the updater sees the program
  // end and carries on.
  std::thread fin([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QFile::remove(BloqueoSistema::rutaDe(programa.global));
  });
  const int codigo = ejecutar(argumentos);
  // Joined before the first ASSERT: returning early with a thread still joinable would end the
  // whole test program.
  fin.join();
  EXPECT_EQ(codigo, cs::kInstalado);
  const QStringList l = lineas();
  EXPECT_EQ(l.last(), QStringLiteral("Instalación terminada con código 0"));
  EXPECT_FALSE(l.contains(kAbortoProgramas));
  EXPECT_EQ(leer(bin + QStringLiteral("/recibido")), paquete);
  const QStringList a = QString::fromUtf8(leer(bin + QStringLiteral("/ayudante.args"))).trimmed().split(u'\n');
  // One less than pkexec receives, because the first of its four arguments is the helper's own
  // path.
  ASSERT_EQ(a.size(), 3);
  EXPECT_EQ(a[0], QStringLiteral("--firma"));
  EXPECT_EQ(QByteArray::fromBase64(a[1].toLatin1()), VerificadorFirma::Firmar(paquete, secreta));
  EXPECT_EQ(a[2], ruta);
  EXPECT_FALSE(QFileInfo::exists(ruta));
  EXPECT_FALSE(QFileInfo::exists(UpdateEngine::RutaFirma(ruta)));

  // A package whose signature file is gone never reaches the helper.
  preparar();
  // The thread has already removed the program's mark, so this run is stopped by the missing
  // signature and not by a wait.
  QFile::remove(UpdateEngine::RutaFirma(ruta));
  EXPECT_EQ(ejecutar(argumentos), cs::kPaqueteRechazado);
  EXPECT_FALSE(QFileInfo::exists(bin + QStringLiteral("/ayudante.args")));
}

TEST_P(Actualizador, AHandOverNeedsItsPackageAndSignatureFile) {
  const QString p = QStringLiteral("/tmp/p");
  // Each list breaks the form in one way: no path, no option, no signature file, an option with
  // the wrong name, and an empty path.
  const QStringList malos[] = {
      {QStringLiteral("--instalar")},
      {QStringLiteral("--instalar"), p},
      {QStringLiteral("--instalar"), p, QStringLiteral("--firma")},
      {QStringLiteral("--instalar"), p, QStringLiteral("--sig"), QStringLiteral("/tmp/f")},
      {QStringLiteral("--instalar"), QString(), QStringLiteral("--firma"), QStringLiteral("/tmp/f")},
  };
  for (const QStringList& a : malos) {
    SCOPED_TRACE(qPrintable(a.join(u' ')));
    borrarLog();
    EXPECT_EQ(ejecutar(a), cs::kArgumentosInvalidos);
    // Just the beginning is compared, so the rest of the line may change freely.
    EXPECT_TRUE(lineas().last().startsWith(QStringLiteral("Argumentos no válidos")));
  }
  // The helper that is not there is told, nothing is run.
  borrarLog();
  const QString ruta = entorno.ruta(QStringLiteral("Velmora_Act.exe"));
  escribir(ruta, paquete);
  // No signature file was written in this test either, yet the status is that of the missing
  // helper, so the helper is looked for before the signature is read.
  ASSERT_TRUE(QFile::remove(bin + QStringLiteral("/velmora-instalar-paquete")));
  EXPECT_EQ(ejecutar({QStringLiteral("--instalar"), ruta, QStringLiteral("--firma"), UpdateEngine::RutaFirma(ruta)}),
            cs::kAyudanteNoDisponible);
  EXPECT_TRUE(lineas().last().startsWith(QStringLiteral("No se encontró el programa de instalación")));
}

// Instantiates the parameterized tests above for the database engines; a TEST_P without an
// instantiation does not run.
VELMORA_EN_CADA_MOTOR(Actualizador);
