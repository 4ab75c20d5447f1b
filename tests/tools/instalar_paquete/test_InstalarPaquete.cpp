// The package installer run as the updater runs it (without pkexec, into a
// temporary prefix, with stand-ins for dpkg and dpkg-deb), built with the
// test suite's publisher key.
#include <gtest/gtest.h>
#include <sodium.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "CodigosInstalador.h"
#include "TarDePrueba.h"

namespace {

// The build that obeys the VELMORA_PRUEBA variables set by Ejecutar; the installable one below
// ignores them. Both are looked up beside the test binary.
QString Ayudante() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-instalar-paquete-prueba");
}
QString AyudanteInstalable() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-instalar-paquete");
}

// The pair whose public half the test build of the helper carries.
bool ParClaves(QByteArray& publica, QByteArray& secreta, unsigned char semillaByte = 0x2A) {
  // sodium_init gives 1 when the library is already initialised, so a negative result alone is a
  // failure; this function runs many times in one process.
  if (sodium_init() < 0) return false;
  unsigned char semilla[crypto_sign_SEEDBYTES];
  // The seed is one byte repeated, so the same byte yields the same pair on every run. That is
  // what lets a build carry the public half in advance; another byte, such as 0x11, plays a
  // different publisher.
  for (unsigned char& b : semilla) b = semillaByte;
  publica.resize(crypto_sign_PUBLICKEYBYTES);
  secreta.resize(crypto_sign_SECRETKEYBYTES);
  return crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(publica.data()),
                                  reinterpret_cast<unsigned char*>(secreta.data()), semilla) == 0;
}

// Signs apart from the data and gives base64 text, since the signature travels as a command-line
// argument: 64 bytes become 88 characters.
QByteArray Firmar(const QByteArray& datos, const QByteArray& secreta) {
  QByteArray firma(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(firma.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(datos.constData()), static_cast<size_t>(datos.size()),
                       reinterpret_cast<const unsigned char*>(secreta.constData()));
  return firma.toBase64();
}

// Creates the missing folders and replaces the old content. A file that already exists keeps its
// permissions, so tests that depend on a mode set it after writing.
bool Escribir(const QString& ruta, const QByteArray& datos, bool ejecutable = false) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) return false;
  f.close();
  if (ejecutable) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return true;
}

// A missing file and an empty one both read as empty; tests that must tell them apart ask for
// existence instead.
QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The version appears twice: in share/velmora/version, and in the bytes of bin/Velmora so that a
// test can see which program was unpacked. The extra members come last, after both.
QByteArray PaqueteTar(const char* version, std::vector<MiembroTar> extra = {}) {
  std::vector<MiembroTar> m{{"./", '5'},
                            {"bin/Velmora", '0', std::string("programa ") + version, 0755},
                            {"share/velmora/version", '0', std::string("Velmora ") + version + "\n"}};
  for (auto& x : extra) m.push_back(std::move(x));
  return TarDePrueba(m);
}

// A .deb as far as the helper looks: the ar signature and its first member.
QByteArray PaqueteDeb(const QByteArray& relleno) { return QByteArray("!<arch>\ndebian-binary   ") + relleno; }

// Each test works in its own temporary folder, which holds the prefix with 1.2.0 installed, the
// helper's working folder, the user's package and the dpkg scripts. The usual path is Instalar,
// which writes the package and calls Ejecutar; the exit status comes back and the messages stay in
// salida_ for the failure text.
class InstalarPaquete : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    ASSERT_TRUE(QFileInfo(Ayudante()).isExecutable()) << Ayudante().toStdString();
    ASSERT_TRUE(ParClaves(publica_, secreta_));
    prefijo_ = tmp_.filePath(QStringLiteral("prefijo"));
    trabajo_ = tmp_.filePath(QStringLiteral("trabajo"));
    paquete_ = tmp_.filePath(QStringLiteral("usuario/Velmora_Act"));
    ASSERT_TRUE(QDir().mkpath(prefijo_));
    ASSERT_TRUE(QDir().mkpath(trabajo_));
    ASSERT_TRUE(Escribir(prefijo_ + QStringLiteral("/share/velmora/version"), "Velmora 1.2.0\n"));
    // Fixes the mode at 0640 whatever the umask is. The helper refuses to install when others can
    // write this file, so a loose mode here would make unrelated tests fail.
    QFile::setPermissions(prefijo_ + QStringLiteral("/share/velmora/version"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // The stand-ins run with the helper's (empty) environment, so what
    // they need is written into them. dpkg notes its arguments, its
    // environment, the mode of the copy's folder and the bytes it got.
    const QString notas = tmp_.filePath(QStringLiteral("dpkg"));
    // The second argument is the package, as dpkg is called with -i and a path. The script copies
    // the package's bytes while it runs, because the helper has emptied its working folder by the
    // time the test can look.
    ASSERT_TRUE(Escribir(tmp_.filePath(QStringLiteral("bin/dpkg")),
                         ("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + notas + ".args'\nenv > '" + notas +
                          ".env'\nstat -c %a \"$(dirname \"$2\")\" > '" + notas + ".modo'\ncat \"$2\" > '" + notas +
                          ".datos'\nexit ${DPKG_SALIDA:-0}\n")
                             .toUtf8(),
                         true));
    // Newer than the 1.2.0 in the prefix, so a .deb installs unless the test asks for another
    // version.
    versionDeb(QStringLiteral("1.3.0-1"));
  }

  // dpkg-deb prints the given Version and, when asked, swaps the user's
  // file meanwhile.
  void versionDeb(const QString& version, const QByteArray& cambiarPor = QByteArray()) {
    QString guion = QStringLiteral("#!/bin/sh\n");
    // A null array means no swap, while an empty but non-null one would swap in an empty file.
    if (!cambiarPor.isNull()) {
      ASSERT_TRUE(Escribir(tmp_.filePath(QStringLiteral("otro")), cambiarPor));
      // The copy takes place when the helper asks for the version, which puts the change in the
      // middle of its run.
      guion += "cp '" + tmp_.filePath(QStringLiteral("otro")) + "' '" + paquete_ + "'\n";
    }
    // Answers a call of the form --field, package, Version; for other arguments it exits with 2
    // and prints no version.
    guion += "[ \"$1\" = --field ] && [ \"$3\" = Version ] || exit 2\necho '" + version + "'\n";
    ASSERT_TRUE(Escribir(tmp_.filePath(QStringLiteral("bin/dpkg-deb")), guion.toUtf8(), true));
  }
  // The failure is written into the script because a variable set by the test would not reach it.
  // It edits the file made by SetUp, and the next test's SetUp writes a fresh one.
  void dpkgFalla() {
    QByteArray g = Leer(tmp_.filePath(QStringLiteral("bin/dpkg")));
    g.replace("${DPKG_SALIDA:-0}", "1");
    ASSERT_TRUE(Escribir(tmp_.filePath(QStringLiteral("bin/dpkg")), g, true));
  }

  // Gives the exit status, or -1 if the helper does not start, crashes or takes over a minute.
  // Without archivoClave the key path names a file no test creates, so the key built into the
  // helper decides.
  int Ejecutar(const QStringList& argumentos, const QString& archivoClave = QString(),
               const QString& programa = Ayudante()) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("VELMORA_PRUEBA_PREFIJO"), prefijo_);
    e.insert(QStringLiteral("VELMORA_PRUEBA_CARPETA"), trabajo_);
    e.insert(QStringLiteral("VELMORA_PRUEBA_DPKG"), tmp_.filePath(QStringLiteral("bin/dpkg")));
    e.insert(QStringLiteral("VELMORA_PRUEBA_DPKG_DEB"), tmp_.filePath(QStringLiteral("bin/dpkg-deb")));
    e.insert(QStringLiteral("VELMORA_PRUEBA_ARCHIVO_CLAVE"),
             archivoClave.isEmpty() ? tmp_.filePath(QStringLiteral("sin-clave")) : archivoClave);
    // What the user's side may set: none of it reaches dpkg.
    e.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral("/nada.so"));
    // If this leaked through, the dpkg script would exit with 9 instead of 0, and the .deb tests
    // that expect an installation would fail.
    e.insert(QStringLiteral("DPKG_SALIDA"), QStringLiteral("9"));
    p.setProcessEnvironment(e);
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) return -1;
    salida_ = p.readAllStandardError() + p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }
  // Writes the package again on each call, so a file swapped during an earlier run does not carry
  // over. The -1 for a failed write matches no exit status of the helper.
  int Instalar(const QByteArray& datos, const QByteArray& firma) {
    if (!Escribir(paquete_, datos)) return -1;
    return Ejecutar({QStringLiteral("--firma"), QString::fromLatin1(firma), paquete_});
  }
  QByteArray Instalado(const char* nombre) const { return Leer(prefijo_ + QLatin1Char('/') + QLatin1String(nombre)); }
  // Hidden entries count too, so a leftover copy under a dot name is noticed.
  bool TrabajoVacio() const { return QDir(trabajo_).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

  QTemporaryDir tmp_;
  QByteArray publica_, secreta_;
  QString prefijo_, trabajo_, paquete_;
  QByteArray salida_;
};

TEST_F(InstalarPaquete, SignedNewerTarballIsUnpackedIntoThePrefix) {
  const QByteArray p = PaqueteTar("1.3.0");
  ASSERT_EQ(Instalar(p, Firmar(p, secreta_)), CodigosInstalador::kInstalado) << salida_.toStdString();
  EXPECT_EQ(Instalado("bin/Velmora"), "programa 1.3.0");
  EXPECT_EQ(Instalado("share/velmora/version"), "Velmora 1.3.0\n");
  EXPECT_TRUE(QFileInfo(prefijo_ + QStringLiteral("/bin/Velmora")).isExecutable());
  // The suffixed name must be gone once the installation ends, leaving just the final file.
  EXPECT_FALSE(QFileInfo::exists(prefijo_ + QStringLiteral("/bin/Velmora.velmora-nuevo")));
  EXPECT_TRUE(TrabajoVacio());
}

TEST_F(InstalarPaquete, SetIdBitsOfTheArchiveAreDropped) {
  const QByteArray p = PaqueteTar("1.3.0", {{"bin/raiz", '0', "x", 04755}});
  ASSERT_EQ(Instalar(p, Firmar(p, secreta_)), CodigosInstalador::kInstalado) << salida_.toStdString();
  struct stat st {};
  ASSERT_EQ(stat((prefijo_ + QStringLiteral("/bin/raiz")).toLocal8Bit().constData(), &st), 0);
  // The mask 07777 keeps the set-id and sticky bits along with the permissions: 04755 in the
  // archive has to arrive as exactly 0755. QFileInfo does not report those bits, hence the plain
  // stat.
  EXPECT_EQ(st.st_mode & 07777, 0755u);
}

TEST_F(InstalarPaquete, WhatIsNotSignedByThePublisherIsNotInstalled) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(ParClaves(otraPublica, otraSecreta, 0x11));
  const QByteArray p = PaqueteTar("1.3.0");
  QByteArray alterado = p;
  // The "./" member has no data, so the header of bin/Velmora starts at 512 and byte 600 is its
  // byte 88, in the zero filling after the name. The unpacked files would be the same; the
  // signature still has to fail.
  alterado[600] = alterado[600] ^ 1;  // a byte of bin/Velmora, after signing
  struct Caso {
    const char* nombre;
    QByteArray datos;
    QByteArray firma;
  };
  // The cases part the ways a signature can be bad: well formed but from another key, right key
  // over other bytes, too short (40 base64 characters decode to 30 bytes, not 64), not decodable,
  // and absent. All end in the same status.
  const Caso casos[] = {
      {"otra clave", p, Firmar(p, otraSecreta)},
      {"byte alterado", alterado, Firmar(p, secreta_)},
      {"firma truncada", p, Firmar(p, secreta_).left(40)},
      {"no es base64", p, "%%%%"},
      {"vacia", p, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Instalar(c.datos, c.firma), CodigosInstalador::kFirmaInvalida);
    // The status alone would not show a partial installation, so the prefix and the working folder
    // are checked as well.
    EXPECT_EQ(Instalado("share/velmora/version"), "Velmora 1.2.0\n");
    EXPECT_FALSE(QFileInfo::exists(prefijo_ + QStringLiteral("/bin/Velmora")));
    EXPECT_TRUE(TrabajoVacio());
  }
}

TEST_F(InstalarPaquete, ArgumentsAndUnreadablePackages) {
  const QByteArray p = PaqueteTar("1.3.0");
  const QString firma = QString::fromLatin1(Firmar(p, secreta_));
  ASSERT_TRUE(Escribir(paquete_, p));
  // The accepted form is exactly --firma, signature and package. Each call breaks it in one way:
  // nothing given, no option, another option name, one argument too many.
  EXPECT_EQ(Ejecutar({}), CodigosInstalador::kArgumentos);
  EXPECT_EQ(Ejecutar({paquete_}), CodigosInstalador::kArgumentos);
  EXPECT_EQ(Ejecutar({QStringLiteral("--clave"), firma, paquete_}), CodigosInstalador::kArgumentos);
  EXPECT_EQ(Ejecutar({QStringLiteral("--firma"), firma, paquete_, QStringLiteral("extra")}),
            CodigosInstalador::kArgumentos);

  // Opening a pipe for reading waits for a writer, and none comes here. A helper that blocked on
  // it would run into Ejecutar's time limit and give -1.
  const QString fifo = tmp_.filePath(QStringLiteral("tubo"));
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  // The link leads to a correctly signed package, so what is refused is the link itself and not
  // its content.
  const QString enlace = tmp_.filePath(QStringLiteral("enlace"));
  ASSERT_TRUE(QFile::link(paquete_, enlace));
  ASSERT_TRUE(Escribir(tmp_.filePath(QStringLiteral("vacio")), QByteArray()));
  // The signature does not belong to the empty file, yet the answer is kIlegible and not
  // kFirmaInvalida: whether the file can be used is settled before its signature. A folder and a
  // missing path end the same way.
  for (const QString& ruta : {tmp_.filePath(QStringLiteral("no-existe")), fifo, tmp_.path(), enlace,
                              tmp_.filePath(QStringLiteral("vacio"))}) {
    SCOPED_TRACE(ruta.toStdString());
    EXPECT_EQ(Ejecutar({QStringLiteral("--firma"), firma, ruta}), CodigosInstalador::kIlegible);
  }
  EXPECT_FALSE(QFileInfo::exists(prefijo_ + QStringLiteral("/bin/Velmora")));
}

TEST_F(InstalarPaquete, OnlyANewerVersionIsInstalled) {
  struct Caso {
    const char* version;
    int salida;
  };
  // Numbers are compared from left to right: 0.99.99 is older than 1.2.0 because 0 is below 1,
  // however large the rest is. An equal version is refused too. The installing case has to stay
  // last, since the bin/Velmora it leaves would upset the check that a refusal installed nothing.
  const Caso casos[] = {{"1.1.9", CodigosInstalador::kNoMasReciente},
                        {"1.2.0", CodigosInstalador::kNoMasReciente},
                        {"0.99.99", CodigosInstalador::kNoMasReciente},
                        {"1.2.1", CodigosInstalador::kInstalado}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.version);
    ASSERT_TRUE(Escribir(prefijo_ + QStringLiteral("/share/velmora/version"), "Velmora 1.2.0\n"));
    const QByteArray p = PaqueteTar(c.version);
    EXPECT_EQ(Instalar(p, Firmar(p, secreta_)), c.salida) << salida_.toStdString();
    // Both sides are true for a refusal (no program in the prefix) and false for an installation.
    EXPECT_EQ(Instalado("bin/Velmora").isEmpty(), c.salida != CodigosInstalador::kInstalado);
  }
  // A package that does not say its version is not installed either.
  const QByteArray sinVersion = TarDePrueba({{"bin/Velmora", '0', "x", 0755}});
  EXPECT_EQ(Instalar(sinVersion, Firmar(sinVersion, secreta_)), CodigosInstalador::kNoMasReciente);
}

TEST_F(InstalarPaquete, InstalledVersionFileOthersCanWriteDecidesNothing) {
  const QString archivo = prefijo_ + QStringLiteral("/share/velmora/version");
  // If this 0.0.1 were believed, 1.3.0 would count as newer and be installed. The refusal below
  // therefore comes from the file's mode, and shows that such a file is not treated like a missing
  // one, which lets the package in.
  ASSERT_TRUE(Escribir(archivo, "Velmora 0.0.1\n"));
  ASSERT_EQ(chmod(archivo.toLocal8Bit().constData(), 0666), 0);
  const QByteArray p = PaqueteTar("1.3.0");
  EXPECT_EQ(Instalar(p, Firmar(p, secreta_)), CodigosInstalador::kNoMasReciente);
  // A first installation has no version file at all.
  ASSERT_TRUE(QFile::remove(archivo));
  EXPECT_EQ(Instalar(p, Firmar(p, secreta_)), CodigosInstalador::kInstalado);
}

TEST_F(InstalarPaquete, UnsafeTarballsChangeNothing) {
  // Sits beside the prefix, exactly where the climbing names lead: both prefijo/../fuera and
  // prefijo/bin/../../fuera resolve to it. Its absence afterwards shows that nothing was written
  // outside.
  const QString fuera = tmp_.filePath(QStringLiteral("fuera"));
  struct Caso {
    const char* nombre;
    MiembroTar miembro;
  };
  // Links are refused by type and not by target: the hard link points to a file inside the prefix
  // and is turned down like the symbolic one that points out of it. Devices and pipes are refused
  // under harmless names.
  const Caso casos[] = {
      {"../", {"../fuera", '0', "x"}},
      {"bin/../../", {"bin/../../fuera", '0', "x"}},
      {"absoluto", {fuera.toStdString(), '0', "x"}},
      {"enlace simbolico", {"bin/enlace", '2', "", 0777, fuera.toStdString()}},
      {"enlace duro", {"bin/duro", '1', "", 0644, "share/velmora/version"}},
      {"dispositivo", {"dev/consola", '3'}},
      {"fifo", {"tubo", '6'}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The bad member last: nothing before it is unpacked either.
    const QByteArray p = PaqueteTar("1.3.0", {c.miembro});
    // Every archive here is correctly signed and newer than 1.2.0, so neither the signature nor
    // the version can be the cause of the refusal.
    EXPECT_EQ(Instalar(p, Firmar(p, secreta_)), CodigosInstalador::kArchivoInseguro);
    EXPECT_FALSE(QFileInfo::exists(fuera));
    EXPECT_FALSE(QFileInfo::exists(prefijo_ + QStringLiteral("/bin/Velmora")));
    EXPECT_EQ(Instalado("share/velmora/version"), "Velmora 1.2.0\n");
    EXPECT_TRUE(TrabajoVacio());
  }
  // Signed as well, but neither an ar signature nor a tar header, so the helper has no way to
  // unpack it.
  const QByteArray basura = "ni deb ni tar";
  EXPECT_EQ(Instalar(basura, Firmar(basura, secreta_)), CodigosInstalador::kArchivoInseguro);
}

TEST_F(InstalarPaquete, DebIsInstalledByDpkgFromTheHelpersOwnCopy) {
  const QByteArray p = PaqueteDeb(QByteArray(5000, 'd'));
  // The user's file is replaced while the helper runs (by the dpkg-deb
  // stand-in, after the helper read it): the signed bytes still are what
  // dpkg installs.
  versionDeb(QStringLiteral("1.3.0-1"), PaqueteDeb("cambiado"));
  ASSERT_EQ(Instalar(p, Firmar(p, secreta_)), CodigosInstalador::kInstalado) << salida_.toStdString();
  // Proves that the swap did take place; without it the next check would pass even if the helper
  // read the user's file twice.
  EXPECT_EQ(Leer(paquete_), PaqueteDeb("cambiado"));
  EXPECT_EQ(Leer(tmp_.filePath(QStringLiteral("dpkg.datos"))), p);
  const QList<QByteArray> args = Leer(tmp_.filePath(QStringLiteral("dpkg.args"))).trimmed().split('\n');
  // Stops the test here on a wrong count, because the lines below index the list.
  ASSERT_EQ(args.size(), 2);
  EXPECT_EQ(args[0], "-i");
  EXPECT_NE(args[1], paquete_.toLocal8Bit());
  EXPECT_TRUE(args[1].startsWith(trabajo_.toLocal8Bit() + "/velmora-instalar-"));
  // With mode 700 other accounts cannot enter the folder, so they cannot replace the copy between
  // the signature check and dpkg's reading of it.
  EXPECT_EQ(Leer(tmp_.filePath(QStringLiteral("dpkg.modo"))).trimmed(), "700");
  // Nothing of the caller's environment: PATH of its own, and the shell's
  // own few variables.
  const QByteArray entorno = Leer(tmp_.filePath(QStringLiteral("dpkg.env")));
  EXPECT_TRUE(entorno.contains("PATH=/usr/sbin:/usr/bin:/sbin:/bin"));
  EXPECT_FALSE(entorno.contains("LD_PRELOAD"));
  EXPECT_FALSE(entorno.contains("DPKG_SALIDA"));
  EXPECT_FALSE(entorno.contains("VELMORA_PRUEBA"));
  EXPECT_TRUE(TrabajoVacio());
}

TEST_F(InstalarPaquete, DebVersionAndDpkgFailure) {
  const QByteArray p = PaqueteDeb(QByteArray(100, 'd'));
  struct Caso {
    const char* version;
    int salida;
  };
  // The Debian revision does not make a version newer: 1.2.0-3 counts as 1.2.0. A version with an
  // epoch, 1:9.0.0, is refused despite its 9, and 1.2.1~rc1 is accepted over 1.2.0. The dpkg
  // script leaves the prefix alone, so 1.2.0 stays installed and the order of the cases is free.
  const Caso casos[] = {{"1.2.0-3", CodigosInstalador::kNoMasReciente},
                        {"1.1.0", CodigosInstalador::kNoMasReciente},
                        {"1:9.0.0", CodigosInstalador::kNoMasReciente},
                        {"1.2.1~rc1", CodigosInstalador::kInstalado}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.version);
    // Cleared each round, so that finding the file afterwards means dpkg ran for this case and not
    // for an earlier one.
    QFile::remove(tmp_.filePath(QStringLiteral("dpkg.datos")));
    versionDeb(QString::fromLatin1(c.version));
    EXPECT_EQ(Instalar(p, Firmar(p, secreta_)), c.salida) << salida_.toStdString();
    EXPECT_EQ(QFileInfo::exists(tmp_.filePath(QStringLiteral("dpkg.datos"))), c.salida == CodigosInstalador::kInstalado);
  }
  versionDeb(QStringLiteral("1.3.0"));
  // The version is acceptable, so dpkg is reached and its failure is what sets the status. The
  // helper's copy has to be removed on this path too.
  dpkgFalla();
  EXPECT_EQ(Instalar(p, Firmar(p, secreta_)), CodigosInstalador::kFallida);
  EXPECT_TRUE(TrabajoVacio());
}

TEST_F(InstalarPaquete, ConfiguredKeyFileReplacesTheShippedKeyOnlyWhenOthersCannotWriteIt) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(ParClaves(otraPublica, otraSecreta, 0x11));
  const QString archivo = tmp_.filePath(QStringLiteral("clave-publicador"));
  ASSERT_TRUE(Escribir(archivo, otraPublica.toBase64() + "\n"));
  // Sets the mode outright, since a umask of 002 would leave the new file writable by its group
  // and so ignored.
  ASSERT_EQ(chmod(archivo.toLocal8Bit().constData(), 0644), 0);
  const QByteArray p = PaqueteTar("1.3.0");
  ASSERT_TRUE(Escribir(paquete_, p));
  // Runs on the package already written, with the configured key file in place of the missing one.
  const auto con = [&](const QByteArray& firma) {
    return Ejecutar({QStringLiteral("--firma"), QString::fromLatin1(firma), paquete_}, archivo);
  };
  // An accepted key file replaces the built-in key and is not added to it: the signature that
  // passes in the other tests fails here. With mode 0664 the file is ignored and the other
  // publisher's signature fails in turn. The run that installs comes last, while 1.2.0 is still
  // the installed version.
  EXPECT_EQ(con(Firmar(p, secreta_)), CodigosInstalador::kFirmaInvalida);
  ASSERT_EQ(chmod(archivo.toLocal8Bit().constData(), 0664), 0);
  EXPECT_EQ(con(Firmar(p, otraSecreta)), CodigosInstalador::kFirmaInvalida);
  ASSERT_EQ(chmod(archivo.toLocal8Bit().constData(), 0644), 0);
  EXPECT_EQ(con(Firmar(p, otraSecreta)), CodigosInstalador::kInstalado) << salida_.toStdString();
}

// A key file that is not root's own alone is no key, and no reason to
// refuse a package either: the helper says which file and why, and the
// key it ships with decides.
TEST_F(InstalarPaquete, UnsafeKeyFileIsIgnoredWithItsReasonAndTheShippedKeyDecides) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(ParClaves(otraPublica, otraSecreta, 0x11));
  const QByteArray p = PaqueteTar("1.3.0");
  // motivo is the text expected after the file's path. For 0666 both the group and others can
  // write, and the reason about others is the one given.
  const struct {
    const char* nombre;
    const char* tipo;  // "archivo", "enlace" or "carpeta"
    mode_t modo;
    const char* motivo;
  } casos[] = {
      {"group can write it", "archivo", 0664, "su grupo puede escribirlo"},
      {"others can write it", "archivo", 0646, "otros usuarios pueden escribirlo"},
      {"everybody can write it", "archivo", 0666, "otros usuarios pueden escribirlo"},
      {"a symbolic link to a good key", "enlace", 0644, "es un enlace simbólico"},
      {"a folder", "carpeta", 0755, "no es un archivo normal"},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new number per case keeps a file, link or folder of an earlier round from being reused.
    const QString archivo = tmp_.filePath(QStringLiteral("clave-%1").arg(++n));
    const QString destino = tmp_.filePath(QStringLiteral("clave-buena-%1").arg(n));
    const QByteArray tipo(c.tipo);
    if (tipo == "carpeta") {
      ASSERT_TRUE(QDir().mkpath(archivo));
    } else if (tipo == "enlace") {
      ASSERT_TRUE(Escribir(destino, otraPublica.toBase64() + "\n"));
      ASSERT_EQ(chmod(destino.toLocal8Bit().constData(), 0644), 0);
      ASSERT_TRUE(QFile::link(destino, archivo));
    } else {
      ASSERT_TRUE(Escribir(archivo, otraPublica.toBase64() + "\n"));
    }
    // chmod follows the link, so in that case it sets the mode of the good key behind it. Key and
    // mode are then acceptable, and the link is the sole reason to ignore it.
    ASSERT_EQ(chmod(archivo.toLocal8Bit().constData(), c.modo), 0);
    const QString motivo = archivo + QStringLiteral(": ") + QString::fromUtf8(c.motivo);
    // The previous case ended by installing 1.3.0. Without going back to 1.2.0 the same package
    // would be refused as not newer.
    ASSERT_TRUE(Escribir(prefijo_ + QStringLiteral("/share/velmora/version"), "Velmora 1.2.0\n"));
    QFile::setPermissions(prefijo_ + QStringLiteral("/share/velmora/version"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(Escribir(paquete_, p));
    // The key in the ignored file would accept this signature, so its failure shows that the file
    // had no say. The run with the built-in key follows, because it installs and raises the
    // version. The reason must appear in both runs, whatever the outcome.
    EXPECT_EQ(Ejecutar({QStringLiteral("--firma"), QString::fromLatin1(Firmar(p, otraSecreta)), paquete_}, archivo),
              CodigosInstalador::kFirmaInvalida);
    EXPECT_TRUE(QString::fromUtf8(salida_).contains(motivo)) << salida_.toStdString();
    EXPECT_EQ(Ejecutar({QStringLiteral("--firma"), QString::fromLatin1(Firmar(p, secreta_)), paquete_}, archivo),
              CodigosInstalador::kInstalado)
        << salida_.toStdString();
    EXPECT_TRUE(QString::fromUtf8(salida_).contains(motivo)) << salida_.toStdString();
    EXPECT_EQ(Instalado("bin/Velmora"), QByteArray("programa 1.3.0"));
  }
  // A missing file is no message: the shipped key, silently.
  ASSERT_TRUE(Escribir(prefijo_ + QStringLiteral("/share/velmora/version"), "Velmora 1.2.0\n"));
  QFile::setPermissions(prefijo_ + QStringLiteral("/share/velmora/version"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  EXPECT_EQ(Instalar(p, Firmar(p, secreta_)), CodigosInstalador::kInstalado);
  EXPECT_FALSE(salida_.contains("Se ignora")) << salida_.toStdString();
}

TEST_F(InstalarPaquete, InstalledBuildTakesNothingFromTheEnvironment) {
  // The same environment the test build obeys: the installable helper
  // keeps its own key, prefix and dpkg, so the test key's signature fails
  // before anything is read into any prefix.
  ASSERT_TRUE(QFileInfo(AyudanteInstalable()).isExecutable());
  const QByteArray p = PaqueteTar("1.3.0");
  ASSERT_TRUE(Escribir(paquete_, p));
  // The test build would install this very package with this signature and these variables, so the
  // refusal is what tells the two builds apart.
  EXPECT_EQ(Ejecutar({QStringLiteral("--firma"), QString::fromLatin1(Firmar(p, secreta_)), paquete_}, QString(),
                     AyudanteInstalable()),
            CodigosInstalador::kFirmaInvalida);
  EXPECT_FALSE(QFileInfo::exists(prefijo_ + QStringLiteral("/bin/Velmora")));
  EXPECT_TRUE(TrabajoVacio());
}

}  // namespace
