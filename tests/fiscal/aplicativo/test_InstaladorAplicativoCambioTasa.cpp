// The rate-change tool: fetched over HTTPS from loopback sites with a test
// certificate, accepted only with the configured MD5 and the publisher's
// signature, and started through a fake pkexec that runs the real helper,
// which checks the signature again and runs a copy of its own.
#include <gtest/gtest.h>
#include <sodium.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

#include "CertificadoDePrueba.h"
#include "MensajesGuionados.h"
#include "ServidorHTTPDePrueba.h"
#include "actualizacion/ClavePublicador.h"
#include "actualizacion/VerificadorFirma.h"
#include "aplicativo/InstaladorAplicativoCambioTasa.h"
#include "impresora/TiposImpresoraFiscal.h"

namespace {

const QString kNoValido = QStringLiteral("El archivo descargado no es válido");
const QString kSinUbicacion = QStringLiteral(
    "No se puede descargar el aplicativo desde ninguna de las ubicaciones "
    "disponibles.");
const QString kSinInformacion = QStringLiteral(
    "No se tiene información para descargar automáticamente el "
    "aplicativo para este tipo de impresora, favor consulte con el "
    "vendedor de la misma.");

// The helper as the test suite builds it, with the public half of the key
// made from this seed compiled in; the installed one is the other.
QString Ayudante() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-aplicativo-tasa-prueba");
}
QString AyudanteInstalable() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-aplicativo-tasa");
}

bool ParClavesDePrueba(QByteArray& publica, QByteArray& secreta) {
  if (sodium_init() < 0) return false;
  unsigned char semilla[crypto_sign_SEEDBYTES];
  for (unsigned char& b : semilla) b = 0x2A;
  publica.resize(crypto_sign_PUBLICKEYBYTES);
  secreta.resize(crypto_sign_SECRETKEYBYTES);
  return crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(publica.data()),
                                  reinterpret_cast<unsigned char*>(secreta.data()), semilla) == 0;
}

bool Escribir(const QString& ruta, const QByteArray& datos, bool ejecutable = false) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) return false;
  f.close();
  if (ejecutable) f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return true;
}

// The tool runs on by itself once the helper has started it.
bool Esperar(const std::function<bool()>& condicion) {
  for (int i = 0; i < 200; ++i) {
    if (condicion()) return true;
    QCoreApplication::processEvents();
    QThread::msleep(50);
  }
  return condicion();
}

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PruebaAplicativo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cert_ = std::make_unique<CertificadoDePrueba>(CertificadoDePrueba::Crear()); }
  static void TearDownTestSuite() { cert_.reset(); }

  void SetUp() override {
    original_ = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = original_;
    c.addCaCertificate(cert_->certificado);
    QSslConfiguration::setDefaultConfiguration(c);
    ASSERT_TRUE(tmp_.isValid());
    ASSERT_TRUE(ParClavesDePrueba(publica_, secreta_));
    marca_ = tmp_.filePath(QStringLiteral("ejecutado"));
    registro_ = tmp_.filePath(QStringLiteral("pkexec.txt"));
    // The tool writes where it runs from: the helper's copy, not ours.
    herramienta_ = "#!/bin/sh\nprintf '%s' \"$0\" > \"$VELMORA_PRUEBA_MARCA\"\n";
    // The stand-in for pkexec notes its arguments, one a line, and runs
    // them as pkexec would (without the elevation).
    ASSERT_TRUE(Escribir(tmp_.filePath(QStringLiteral("pkexec")),
                         "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$VELMORA_PRUEBA_REGISTRO\"\n"
                         "echo '--' >> \"$VELMORA_PRUEBA_REGISTRO\"\nexec \"$@\"\n",
                         true));
    qputenv("VELMORA_PRUEBA_MARCA", marca_.toLocal8Bit());
    qputenv("VELMORA_PRUEBA_REGISTRO", registro_.toLocal8Bit());
    qputenv("TMPDIR", tmp_.path().toLocal8Bit());
  }
  void TearDown() override {
    QSslConfiguration::setDefaultConfiguration(original_);
    for (const char* v : {"VELMORA_PRUEBA_MARCA", "VELMORA_PRUEBA_REGISTRO", "TMPDIR"}) qunsetenv(v);
  }

  static QByteArray Md5(const QByteArray& datos) {
    return QCryptographicHash::hash(datos, QCryptographicHash::Md5).toHex().toUpper();
  }

  // What a site serves at the tool's path: the tool and its signature.
  void Servir(ServidorHTTPDePrueba& s, const QByteArray& ruta, const QByteArray& datos, const QByteArray& firma) {
    s.responder(ruta, 200, datos);
    if (!firma.isNull()) s.responder(ruta + ".sig", 200, firma.toBase64());
  }

  std::unique_ptr<InstaladorAplicativoCambioTasa> Instalador(qint32 tipo, const QStringList& sitios) {
    auto i = std::make_unique<InstaladorAplicativoCambioTasa>(tipo);
    i->Tabla.Sitios = sitios;
    i->Tabla.Epson = {QStringLiteral("descargas/linux/CIVAEP"), QString::fromLatin1(Md5(herramienta_))};
    i->Tabla.Bixolon = {QStringLiteral("descargas/linux/TasasBixolon2"), QString::fromLatin1(Md5(herramienta_))};
    i->Tabla.BMC = {QStringLiteral("descargas/linux/TasasBMC"), QString::fromLatin1(Md5(herramienta_))};
    i->ClavePublica = publica_;
    i->CarpetaDocumentos = tmp_.filePath(QStringLiteral("Documentos"));
    i->RutaPkexec = tmp_.filePath(QStringLiteral("pkexec"));
    i->RutaAyudante = Ayudante();
    // The helper of the build tree is the test user's; installed, it is
    // root's (checked apart below).
    i->AyudanteConfiable = [](const QString&) { return true; };
    return i;
  }

  static QString Sitio(const ServidorHTTPDePrueba& s) { return QStringLiteral("https://127.0.0.1:%1").arg(s.puerto()); }

  // The pkexec runs, each the list of its arguments.
  QList<QStringList> LlamadasPkexec() const {
    QList<QStringList> r;
    QStringList actual;
    for (const QString& l : QString::fromLocal8Bit(Leer(registro_)).split(QLatin1Char('\n'))) {
      if (l == QLatin1String("--")) {
        r << actual;
        actual.clear();
      } else if (!l.isEmpty()) {
        actual << l;
      }
    }
    return r;
  }

  QStringList Mensajes(const MensajesGuionados& m) const {
    QStringList r;
    for (const auto& p : m.preguntas()) r << p.texto;
    return r;
  }

  static std::unique_ptr<CertificadoDePrueba> cert_;
  QSslConfiguration original_;
  QTemporaryDir tmp_;
  QByteArray publica_, secreta_;
  QByteArray herramienta_;
  QString marca_, registro_;
};
std::unique_ptr<CertificadoDePrueba> PruebaAplicativo::cert_;

// The right tool: pkexec called once, with the helper, the signature and
// the copy as separate arguments; the helper ran a copy of its own.
TEST_F(PruebaAplicativo, UnAplicativoValidoSeEjecutaPorElAyudante) {
  ServidorHTTPDePrueba sitio(cert_->certificado, cert_->clave);
  const QByteArray firma = VerificadorFirma::Firmar(herramienta_, secreta_);
  Servir(sitio, "descargas/linux/CIVAEP", herramienta_, firma);
  MensajesGuionados mensajes;
  mensajes.responder(vb::Yes);
  auto i = Instalador(TipoImpresoraFiscal::kEpson, {Sitio(sitio), QStringLiteral("https://127.0.0.1:1")});
  EXPECT_EQ(i->Instalar(), InstaladorAplicativoCambioTasa::Resultado::Iniciado);

  EXPECT_EQ(Mensajes(mensajes).size(), 1);
  EXPECT_TRUE(mensajes.preguntas()[0].texto.endsWith(QStringLiteral("¿Seguro desea continuar?")));
  EXPECT_EQ(mensajes.preguntas()[0].estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  const QList<QStringList> llamadas = LlamadasPkexec();
  ASSERT_EQ(llamadas.size(), 1);
  EXPECT_EQ(llamadas[0], (QStringList{Ayudante(), QStringLiteral("--firma"), QString::fromLatin1(firma.toBase64()),
                                      i->RutaCopiaLocal()}));
  EXPECT_TRUE(i->RutaCopiaLocal().endsWith(QStringLiteral("/Documentos/Velmora_AplicativoCambioTasaFiscal")));
  EXPECT_EQ(Leer(i->RutaCopiaLocal()), herramienta_);
  ASSERT_TRUE(Esperar([&] { return !Leer(marca_).isEmpty(); }));
  const QString corrida = QString::fromLocal8Bit(Leer(marca_));
  EXPECT_TRUE(corrida.contains(QStringLiteral("/velmora-aplicativo-"))) << corrida.toStdString();
  EXPECT_TRUE(corrida.endsWith(QStringLiteral("/aplicativo"))) << corrida.toStdString();
  // The helper's copy goes once the tool ends.
  EXPECT_TRUE(Esperar([&] { return !QFile::exists(corrida); }));
}

// Whatever fails a check is deleted and never run; the second site is
// tried after the first.
TEST_F(PruebaAplicativo, UnArchivoInvalidoSeBorraYNoSeEjecuta) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  const QByteArray buena = VerificadorFirma::Firmar(herramienta_, secreta_);
  const QByteArray alterada = herramienta_ + "rm -rf \"$HOME\"\n";
  struct Servido {
    QByteArray datos;
    QByteArray firma;  // null: no signature on the site
    int estado = 200;
  };
  struct Caso {
    const char* nombre;
    Servido primero, segundo;
    InstaladorAplicativoCambioTasa::Resultado resultado;
    int invalidos;
    bool ejecutado;
  };
  using R = InstaladorAplicativoCambioTasa::Resultado;
  const std::vector<Caso> casos{
      {"firma de otra clave",
       {herramienta_, VerificadorFirma::Firmar(herramienta_, otraSecreta)},
       {herramienta_, VerificadorFirma::Firmar(herramienta_, otraSecreta)},
       R::SinUbicacion,
       2,
       false},
      {"MD5 distinto con firma buena",
       {alterada, VerificadorFirma::Firmar(alterada, secreta_)},
       {alterada, VerificadorFirma::Firmar(alterada, secreta_)},
       R::SinUbicacion,
       2,
       false},
      {"sin firma", {herramienta_, QByteArray()}, {herramienta_, QByteArray()}, R::SinUbicacion, 2, false},
      {"el primero alterado, el segundo bueno", {alterada, buena}, {herramienta_, buena}, R::Iniciado, 1, true},
      {"el primero no lo tiene", {"no hay", QByteArray(), 404}, {herramienta_, buena}, R::Iniciado, 0, true},
      {"ninguno lo tiene", {"no hay", QByteArray(), 404}, {"error", QByteArray(), 500}, R::SinUbicacion, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QFile::remove(registro_);
    QFile::remove(marca_);
    QDir(tmp_.filePath(QStringLiteral("Documentos"))).removeRecursively();
    ServidorHTTPDePrueba uno(cert_->certificado, cert_->clave), dos(cert_->certificado, cert_->clave);
    uno.responder("descargas/linux/CIVAEP", c.primero.estado, c.primero.datos);
    if (!c.primero.firma.isNull()) uno.responder("descargas/linux/CIVAEP.sig", 200, c.primero.firma.toBase64());
    dos.responder("descargas/linux/CIVAEP", c.segundo.estado, c.segundo.datos);
    if (!c.segundo.firma.isNull()) dos.responder("descargas/linux/CIVAEP.sig", 200, c.segundo.firma.toBase64());
    MensajesGuionados mensajes;
    mensajes.responder(vb::Yes);
    auto i = Instalador(TipoImpresoraFiscal::kEpson, {Sitio(uno), Sitio(dos)});
    EXPECT_EQ(i->Instalar(), c.resultado);
    const QStringList vistos = Mensajes(mensajes);
    EXPECT_EQ(vistos.count(kNoValido), c.invalidos);
    EXPECT_EQ(vistos.last().startsWith(kSinUbicacion), c.resultado == R::SinUbicacion);
    EXPECT_EQ(LlamadasPkexec().size(), c.ejecutado ? 1 : 0);
    if (c.ejecutado) EXPECT_TRUE(Esperar([&] { return QFile::exists(marca_); }));
    EXPECT_EQ(QFile::exists(marca_), c.ejecutado);
    // Only an accepted tool stays in the documents folder.
    EXPECT_EQ(QFile::exists(i->RutaCopiaLocal()), c.ejecutado);
    EXPECT_EQ(uno.peticiones().value(0).ruta, QByteArray("descargas/linux/CIVAEP"));
  }
}

// Printers without a known tool, and a cancelled brand question, fetch
// nothing; the brand picks the interface family's tool.
TEST_F(PruebaAplicativo, QueAplicativoCorrespondeALaImpresora) {
  ServidorHTTPDePrueba sitio(cert_->certificado, cert_->clave);
  for (qint32 tipo : {TipoImpresoraFiscal::kNPF542, TipoImpresoraFiscal::kBematech, TipoImpresoraFiscal::kVMAX,
                      TipoImpresoraFiscal::kFacturaElectronica, TipoImpresoraFiscal::kNinguna}) {
    SCOPED_TRACE(tipo);
    MensajesGuionados mensajes;
    mensajes.responder(vb::Yes);
    auto i = Instalador(tipo, {Sitio(sitio)});
    EXPECT_EQ(i->Instalar(), InstaladorAplicativoCambioTasa::Resultado::SinInformacion);
    EXPECT_EQ(Mensajes(mensajes).last(), kSinInformacion);
  }
  struct Marca {
    qint32 eleccion;
    QByteArray ruta;
  };
  for (const Marca& m :
       {Marca{0, ""}, Marca{1, "descargas/linux/TasasBixolon2"}, Marca{2, "descargas/linux/TasasBMC"}}) {
    SCOPED_TRACE(m.eleccion);
    ServidorHTTPDePrueba s(cert_->certificado, cert_->clave);
    MensajesGuionados mensajes;
    mensajes.responder(vb::Yes);
    auto i = Instalador(TipoImpresoraFiscal::kBMC, {Sitio(s)});
    i->ElegirMarca = [&] { return m.eleccion; };
    i->Instalar();
    if (m.eleccion == 0) {
      EXPECT_EQ(Mensajes(mensajes).last(), kSinInformacion);
      EXPECT_TRUE(s.peticiones().isEmpty());
    } else {
      ASSERT_FALSE(s.peticiones().isEmpty());
      EXPECT_EQ(s.peticiones()[0].ruta, m.ruta);
    }
  }
  EXPECT_TRUE(sitio.peticiones().isEmpty());
}

TEST_F(PruebaAplicativo, NoAlaPreguntaNoDescargaNada) {
  ServidorHTTPDePrueba sitio(cert_->certificado, cert_->clave);
  MensajesGuionados mensajes;
  mensajes.responder(vb::No);
  auto i = Instalador(TipoImpresoraFiscal::kEpson, {Sitio(sitio)});
  EXPECT_EQ(i->Instalar(), InstaladorAplicativoCambioTasa::Resultado::Cancelado);
  EXPECT_TRUE(sitio.peticiones().isEmpty());
}

// A certificate nobody trusts is never accepted; plain http only where the
// address says so.
TEST_F(PruebaAplicativo, CertificadoYEsquema) {
  const QByteArray firma = VerificadorFirma::Firmar(herramienta_, secreta_);
  QSslConfiguration::setDefaultConfiguration(original_);
  {
    ServidorHTTPDePrueba sitio(cert_->certificado, cert_->clave);
    Servir(sitio, "descargas/linux/CIVAEP", herramienta_, firma);
    MensajesGuionados mensajes;
    mensajes.responder(vb::Yes);
    auto i = Instalador(TipoImpresoraFiscal::kEpson, {Sitio(sitio)});
    EXPECT_EQ(i->Instalar(), InstaladorAplicativoCambioTasa::Resultado::SinUbicacion);
    EXPECT_TRUE(LlamadasPkexec().isEmpty());
  }
  ServidorHTTPDePrueba plano;
  Servir(plano, "base/descargas/linux/CIVAEP", herramienta_, firma);
  MensajesGuionados mensajes;
  mensajes.responder(vb::Yes);
  auto i = Instalador(TipoImpresoraFiscal::kEpson, {QStringLiteral("http://127.0.0.1:%1/base/").arg(plano.puerto())});
  EXPECT_EQ(i->Instalar(), InstaladorAplicativoCambioTasa::Resultado::Iniciado);
  EXPECT_EQ(LlamadasPkexec().size(), 1);
}

TEST_F(PruebaAplicativo, UbicacionDeUnSitio) {
  struct Caso {
    QString sitio;
    bool valida;
    QString servidor, archivo;
    qint32 puerto;
    bool ssl;
  };
  const QString a = QStringLiteral("descargas/linux/TasasBMC");
  for (const Caso& c : std::vector<Caso>{
           {"descargas.ejemplo.com", true, "descargas.ejemplo.com", a, 443, true},
           {"https://descargas.ejemplo.com:8443", true, "descargas.ejemplo.com", a, 8443, true},
           {"http://espejo.ejemplo.com/velmora/", true, "espejo.ejemplo.com", "velmora/" + a, 80, false},
           {"ftp://espejo.ejemplo.com", false, "", "", 0, false},
           {"", false, "", "", 0, false},
       }) {
    SCOPED_TRACE(c.sitio.toStdString());
    const auto u = TablaAplicativosCambioTasa::UbicacionEn(c.sitio, a);
    ASSERT_EQ(u.has_value(), c.valida);
    if (!u) continue;
    EXPECT_EQ(u->Servidor, c.servidor);
    EXPECT_EQ(u->Archivo, c.archivo);
    EXPECT_EQ(u->Puerto, c.puerto);
    EXPECT_EQ(u->UsarSSL, c.ssl);
  }
}

// The documents folder refuses the copy: the error, and no second site.
TEST_F(PruebaAplicativo, SinCopiaEnDocumentosTermina) {
  ServidorHTTPDePrueba uno(cert_->certificado, cert_->clave), dos(cert_->certificado, cert_->clave);
  const QByteArray firma = VerificadorFirma::Firmar(herramienta_, secreta_);
  Servir(uno, "descargas/linux/CIVAEP", herramienta_, firma);
  Servir(dos, "descargas/linux/CIVAEP", herramienta_, firma);
  MensajesGuionados mensajes;
  mensajes.responder(vb::Yes);
  auto i = Instalador(TipoImpresoraFiscal::kEpson, {Sitio(uno), Sitio(dos)});
  ASSERT_TRUE(Escribir(tmp_.filePath(QStringLiteral("NoEsCarpeta")), "x"));
  i->CarpetaDocumentos = tmp_.filePath(QStringLiteral("NoEsCarpeta"));
  EXPECT_EQ(i->Instalar(), InstaladorAplicativoCambioTasa::Resultado::ErrorCopia);
  EXPECT_TRUE(
      mensajes.ultima().texto.startsWith(QStringLiteral("Error al intentar mover archivo descargado a la ruta ")));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Mover archivo descargado"));
  EXPECT_TRUE(dos.peticiones().isEmpty());
  EXPECT_TRUE(LlamadasPkexec().isEmpty());
}

// The helper runs only an installed, root-owned copy of itself.
TEST_F(PruebaAplicativo, ElAyudanteDebeSerDeRoot) {
  const QString abierto = tmp_.filePath(QStringLiteral("abierto"));
  ASSERT_TRUE(Escribir(abierto, "#!/bin/sh\n", true));
  QFile(abierto).setPermissions(QFile(abierto).permissions() | QFileDevice::WriteOther | QFileDevice::ExeOther);
  EXPECT_FALSE(InstaladorAplicativoCambioTasa::ArchivoDeRoot(abierto));
  EXPECT_FALSE(InstaladorAplicativoCambioTasa::ArchivoDeRoot(tmp_.filePath(QStringLiteral("no-existe"))));
  EXPECT_TRUE(InstaladorAplicativoCambioTasa::ArchivoDeRoot(QStringLiteral("/usr/bin/env")));

  ServidorHTTPDePrueba sitio(cert_->certificado, cert_->clave);
  Servir(sitio, "descargas/linux/CIVAEP", herramienta_, VerificadorFirma::Firmar(herramienta_, secreta_));
  MensajesGuionados mensajes;
  mensajes.responder(vb::Yes);
  auto i = Instalador(TipoImpresoraFiscal::kEpson, {Sitio(sitio)});
  i->AyudanteConfiable = &InstaladorAplicativoCambioTasa::ArchivoDeRoot;
  i->RutaAyudante = abierto;
  EXPECT_EQ(i->Instalar(), InstaladorAplicativoCambioTasa::Resultado::NoIniciado);
  EXPECT_TRUE(LlamadasPkexec().isEmpty());
  EXPECT_FALSE(QFile::exists(marca_));
}

// The system refused (or the person dismissed) the password request: the
// valid tool is not tried again and the user is told.
TEST_F(PruebaAplicativo, ElevacionNegada) {
  ServidorHTTPDePrueba uno(cert_->certificado, cert_->clave), dos(cert_->certificado, cert_->clave);
  const QByteArray firma = VerificadorFirma::Firmar(herramienta_, secreta_);
  Servir(uno, "descargas/linux/CIVAEP", herramienta_, firma);
  Servir(dos, "descargas/linux/CIVAEP", herramienta_, firma);
  const QString negado = tmp_.filePath(QStringLiteral("pkexec-negado"));
  ASSERT_TRUE(Escribir(negado, "#!/bin/sh\nexit 126\n", true));
  MensajesGuionados mensajes;
  mensajes.responder(vb::Yes);
  auto i = Instalador(TipoImpresoraFiscal::kEpson, {Sitio(uno), Sitio(dos)});
  i->RutaPkexec = negado;
  EXPECT_EQ(i->Instalar(), InstaladorAplicativoCambioTasa::Resultado::NoIniciado);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("No se pudo ejecutar el archivo descargado.")));
  EXPECT_TRUE(dos.peticiones().isEmpty());
  EXPECT_FALSE(QFile::exists(marca_));
}

// The helper itself checks the signature over the bytes it runs, whatever
// the program said, and ships the program's publisher key.
TEST_F(PruebaAplicativo, ElAyudanteVuelveAVerificar) {
  const QString herramienta = tmp_.filePath(QStringLiteral("aplicativo"));
  ASSERT_TRUE(Escribir(herramienta, herramienta_, true));
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  struct Caso {
    const char* nombre;
    QStringList argumentos;
    int salida;
  };
  const QString buena = QString::fromLatin1(VerificadorFirma::Firmar(herramienta_, secreta_).toBase64());
  for (const Caso& c : std::vector<Caso>{
           {"otra clave",
            {"--firma", QString::fromLatin1(VerificadorFirma::Firmar(herramienta_, otraSecreta).toBase64()),
             herramienta},
            65},
           {"firma rota", {"--firma", "no-es-base64", herramienta}, 65},
           {"sin aplicativo", {"--firma", buena, tmp_.filePath(QStringLiteral("no-existe"))}, 66},
           {"argumentos de mas", {"--firma", buena, herramienta, "-x"}, 64},
           {"buena", {"--firma", buena, herramienta}, 0},
       }) {
    SCOPED_TRACE(c.nombre);
    QFile::remove(marca_);
    QProcess p;
    p.start(Ayudante(), c.argumentos);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), c.salida);
    EXPECT_EQ(QFile::exists(marca_), c.salida == 0);
    EXPECT_EQ(p.readAllStandardOutput().contains("VELMORA-APLICATIVO-INICIADO"), c.salida == 0);
  }
  QProcess p;
  p.start(AyudanteInstalable(), {QStringLiteral("--clave")});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), ClavePublicador::PredeterminadaBase64());
}

}  // namespace
