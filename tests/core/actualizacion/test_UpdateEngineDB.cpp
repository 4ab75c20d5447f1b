// The "/actualizarlan" run with a stand-in for its services, and the backup
// notice on every engine.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "cifrado/clsMD5File.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "actualizacion/IServiciosActualizacionLAN.h"
#include "actualizacion/UpdateEngineDB.h"
#include "actualizacion/VerificadorFirma.h"
#include "clsDB.h"

namespace {
// The answers are plain fields that a test sets before the run, and the calls leave their trace in
// descargas, rutaPedida and eventos. Nothing is reset between two runs of the engine, so a test
// that runs it more than once must clear what it wants to count afresh.
class ServiciosGrabados : public IServiciosActualizacionLAN {
 public:
  // Fills both outputs even when lecturaOk is false, so a test can tell whether the engine goes by
  // the returned value or by what was left in v.
  bool LeerVersionPublicada(const VersionPrograma&, VersionPrograma& v, QString& d) override {
    v = publicada;
    d = digest;
    return lecturaOk;
  }
  // The installer and its signature file, each into its own local file.
  bool Descargar(const QString&, const QString& ruta, const QString&, QString& archivo) override {
    const bool esFirma = ruta == UpdateEngineDB::kRutaFirmaInstalador;
    // Fails before a file is made and before the counter, so descargas counts installers only.
    if (esFirma && firma.isEmpty()) return false;
    if (!esFirma) {
      ++descargas;
      rutaPedida = ruta;
    }
    // The two files need different names, since under a shared one the second download would
    // overwrite the first.
    archivo = esFirma ? archivoLocal + QStringLiteral(".descargada") : archivoLocal;
    // f closes on leaving the method, so the bytes are on disk before the engine opens the file.
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(esFirma ? firma : contenido);
    return true;
  }
  // Joins number and code with nothing between them: type 13 with code RBDO is kept as 13RBDO.
  void RegistrarEvento(int tipo, const QString& codigo, const QString&) override {
    eventos.push_back(QString::number(tipo) + codigo);
  }
  bool EsSQLAzure() override { return false; }

  bool lecturaOk = true;
  // Newer than the 1.9.9 of the fixture's engine, so a run finds an update unless the test changes
  // this.
  VersionPrograma publicada{2, 0, 0};
  QString digest;
  // SetUp takes both the digest and the signature from these bytes; a test that changes them later
  // must renew the two as well.
  QByteArray contenido = "instalador";
  QByteArray firma;  // empty: the site offers no signature file
  QString archivoLocal;
  int descargas = 0;
  QString rutaPedida;
  QStringList eventos;
};

// Reports success without touching a database, so corridas stays 0 for as long as the engine
// refuses the file.
class ActualizadorGrabado : public IActualizadorBaseDeDatos {
 public:
  bool ActualizarDB(const QString&, const VersionPrograma& v) override {
    ++corridas;
    version = v;
    return true;
  }
  int corridas = 0;
  VersionPrograma version;
};
}  // namespace

// Prepares a run in which everything succeeds: a newer version, a digest that matches and a
// signature made with the key the engine was given. A test then spoils one of these and looks at
// what still happens.
class ActualizacionLAN : public PruebaConEntorno {
 protected:
  void SetUp() override {
    servicios.archivoLocal = entorno.ruta(QStringLiteral("descarga.exe"));
    servicios.digest = clsMD5File().DigestStrToHexStr(QString::fromLatin1(servicios.contenido));
    // When this fails, googletest skips the test body, so no test goes on with empty keys.
    ASSERT_TRUE(VerificadorFirma::GenerarParClaves(clavePublica, claveSecreta));
    motor.EstablecerClavePublica(clavePublica);
    servicios.firma = VerificadorFirma::Firmar(servicios.contenido, claveSecreta).toBase64();
  }
  QByteArray clavePublica, claveSecreta;
  clsDB db;
  MensajesGuionados mensajes;
  ServiciosGrabados servicios;
  ActualizadorGrabado actualizador;
  // Declared last because it is handed db, servicios and actualizador; members are built in the
  // order of their declaration.
  UpdateEngineDB motor{db, servicios, actualizador, {1, 9, 9}, QStringLiteral("Velmora"),
                       QStringLiteral("descargas.example")};
};

TEST_F(ActualizacionLAN, FailedReadOfThePublishedVersionIsNoUpdate) {
  servicios.lecturaOk = false;
  // 9.9.9 would count as newer, so only the failed read can be what stops the download.
  servicios.publicada = {9, 9, 9};
  motor.DescargarActualizacionLAN(false);
  EXPECT_EQ(servicios.descargas, 0);
  EXPECT_EQ(actualizador.corridas, 0);
  EXPECT_TRUE(servicios.eventos.isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(ActualizacionLAN, OnlyAStrictlyNewerVersionWithADigestIsDownloaded) {
  struct Caso {
    VersionPrograma publicada;
    bool conDigest;
    int descargas;
  };
  // The engine is 1.9.9: the same version and 1.9.8 download nothing, and 1.10.0 does so only with
  // a digest. As text "1.10.0" would sort before "1.9.9", so the last case also shows that the
  // parts are compared as numbers.
  const Caso casos[] = {{{1, 9, 9}, true, 0}, {{1, 9, 8}, true, 0}, {{1, 10, 0}, false, 0}, {{1, 10, 0}, true, 1}};
  // Kept aside because the third case empties servicios.digest and the fourth needs it back.
  const QString digest = servicios.digest;
  for (const auto& c : casos) {
    servicios.descargas = 0;
    servicios.publicada = c.publicada;
    servicios.digest = c.conDigest ? digest : QString();
    motor.DescargarActualizacionLAN(true);
    EXPECT_EQ(servicios.descargas, c.descargas) << c.publicada.Minor << c.conDigest;
  }
  EXPECT_EQ(servicios.rutaPedida, UpdateEngineDB::kRutaInstalador);
  // The loop does not clear the events, so this single entry speaks for all four cases: the three
  // without a download left none.
  EXPECT_EQ(servicios.eventos, QStringList{QStringLiteral("13RBDO")});
  EXPECT_EQ(actualizador.version.Minor, 10);
  EXPECT_FALSE(QFile::exists(servicios.archivoLocal));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(ActualizacionLAN, FileNotMatchingTheDigestIsDeletedAndNeverPublished) {
  // A digest is present, so the engine does download and can refuse only once it compares the file
  // with it.
  servicios.digest = QStringLiteral("00000000000000000000000000000000");
  motor.DescargarActualizacionLAN(false);
  EXPECT_EQ(servicios.descargas, 1);
  EXPECT_EQ(actualizador.corridas, 0);
  EXPECT_EQ(servicios.eventos, QStringList{QStringLiteral("14RBDE")});
  EXPECT_FALSE(QFile::exists(servicios.archivoLocal));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(ActualizacionLAN, InstallerWithoutAValidSignatureIsNeverPublished) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  // No signature file, another publisher's signature, and the right key over other bytes. The
  // digest matches in all three, so only the signature check can refuse.
  const QByteArray firmas[] = {QByteArray(),
                               VerificadorFirma::Firmar(servicios.contenido, otraSecreta).toBase64(),
                               VerificadorFirma::Firmar(servicios.contenido + "x", claveSecreta).toBase64()};
  for (const QByteArray& f : firmas) {
    servicios.eventos.clear();
    servicios.firma = f;
    motor.DescargarActualizacionLAN(false);
    EXPECT_EQ(actualizador.corridas, 0) << f.toStdString();
    EXPECT_EQ(servicios.eventos, QStringList{QStringLiteral("14RBDE")});
    EXPECT_FALSE(QFile::exists(servicios.archivoLocal));
    EXPECT_FALSE(QFile::exists(servicios.archivoLocal + QStringLiteral(".sig")));
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(ActualizacionLAN, PublicationFindsTheSignatureBesideTheInstaller) {
  // Looks at the disk during the publication itself, because the .sig file is gone once the run
  // ends.
  class ActualizadorQueMiraFirma : public IActualizadorBaseDeDatos {
   public:
    bool ActualizarDB(const QString& archivo, const VersionPrograma&) override {
      firma = VerificadorFirma::LeerArchivoFirma(archivo + QStringLiteral(".sig"));
      return true;
    }
    QByteArray firma;
  } publicador;
  // The fixture's engine is tied to actualizador, so publicador needs an engine of its own, which
  // must be given the key again.
  UpdateEngineDB u{db, servicios, publicador, {1, 9, 9}, QStringLiteral("Velmora"), QStringLiteral("d.example")};
  u.EstablecerClavePublica(clavePublica);
  u.DescargarActualizacionLAN(true);
  // Both sides are decoded, so the comparison holds whichever form the .sig file was written in.
  EXPECT_EQ(publicador.firma, VerificadorFirma::LeerFirma(servicios.firma));
  EXPECT_FALSE(QFile::exists(servicios.archivoLocal + QStringLiteral(".sig")));
}

TEST_F(ActualizacionLAN, NotSilentPublishedDownloadTellsTheUser) {
  motor.DescargarActualizacionLAN(false);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Se ha descargado una actualización de Velmora. Favor reinicie Velmora para instalarla."));
}

TEST(AvisoRespaldo, TextForTheBackupAge) {
  struct Caso {
    const char* dias;
    bool fecha;
    bool aviso;
  };
  // The warning starts above 15 days: 15 gives the date alone, 16 the date and the warning. N/A is
  // no number and warns without a date.
  const Caso casos[] = {{"        15", true, false}, {"        16", true, true}, {"         0", true, false},
                        {"N/A", false, true}};
  for (const auto& c : casos) {
    const QString t = UpdateEngineDB::TextoAvisoRespaldo(QString::fromLatin1(c.dias), QStringLiteral("01/02/2024"),
                                                         false);
    EXPECT_EQ(t.contains(QStringLiteral("01/02/2024")), c.fecha) << c.dias;
    EXPECT_EQ(t.contains(QStringLiteral("Advertencia")), c.aviso) << c.dias;
    if (c.fecha) {
      EXPECT_TRUE(t.contains(QString::fromLatin1(c.dias) + QStringLiteral("."))) << c.dias;
    }
  }
  const QString xml = UpdateEngineDB::TextoAvisoRespaldo(QStringLiteral("N/A"), QStringLiteral("(Nunca)"), true);
  // A literal CR LF would reach the reader of the XML as a bare LF, since parsers normalise line
  // ends; the character references survive.
  EXPECT_EQ(xml.count(QStringLiteral("&#13;&#10;")), 2);
  EXPECT_FALSE(xml.contains(QLatin1Char('\r')));
}

// Adds nothing to its base, but TEST_P and the instantiation at the end need a suite name of their
// own.
class AvisoRespaldoMotor : public PruebaConEsquema {
 protected:
};

TEST_P(AvisoRespaldoMotor, EnginesWithoutBackupHistoryGiveNoText) {
  MensajesGuionados mensajes;
  auto servicios = IServiciosActualizacionLAN::NoDisponibles();
  auto actualizador = IActualizadorBaseDeDatos::NoDisponible();
  UpdateEngineDB u(db_, *servicios, *actualizador, {1, 0, 0}, QStringLiteral("Velmora"), QString());
  EXPECT_TRUE(u.AvisoRespaldo(false).isEmpty());
  EXPECT_TRUE(u.AvisoRespaldo(true).isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Nothing installed: the run reads no version and downloads nothing.
  u.DescargarActualizacionLAN(false);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(AvisoRespaldoMotor);
