// Downloads of the help and program installers: the site address, the
// signature check before anything runs, and the HTTP downloader against a
// local stand-in server.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "actualizacion/ClavePublicador.h"
#include "actualizacion/DescargaAyuda.h"
#include "actualizacion/DescargadorHTTP.h"
#include "actualizacion/IDescargador.h"
#include "actualizacion/SitioDescargas.h"
#include "actualizacion/UpdateEngine.h"
#include "actualizacion/VerificadorFirma.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"

TEST(SitioDescargas, AddressesOfTheConfiguredSite) {
  struct Caso {
    const char* sitio;
    const char* esperada;  // "" invalid
  };
  const Caso casos[] = {
      {"descargas.example.com", "https://descargas.example.com/descargas/IAyudaVelmora.exe"},
      {"  descargas.example.com  ", "https://descargas.example.com/descargas/IAyudaVelmora.exe"},
      {"https://d.example.com/velmora/", "https://d.example.com/velmora/descargas/IAyudaVelmora.exe"},
      {"http://intranet.local:8080", "http://intranet.local:8080/descargas/IAyudaVelmora.exe"},
      {"", ""},
      {"ftp://d.example.com", ""},
      {"file:///etc", ""},
      {"https://usuario:clave@d.example.com", ""},
  };
  for (const Caso& c : casos) {
    const QUrl u = SitioDescargas::Url(QString::fromLatin1(c.sitio), DescargaAyuda::kRutaAyuda);
    EXPECT_EQ(u.isValid() ? u.toString() : QString(), QString::fromLatin1(c.esperada)) << c.sitio;
  }
  EXPECT_EQ(SitioDescargas::Url(QStringLiteral("d.example.com"), QStringLiteral("/descargas/x.exe")).toString(),
            QStringLiteral("https://d.example.com/descargas/x.exe"));
}

namespace {
// Serves files from a table keyed by the request path.
class DescargadorDeTabla : public IDescargador {
 public:
  explicit DescargadorDeTabla(const QString& carpeta) : carpeta_(carpeta) {}
  bool Descargar(const QUrl& url, const QString&, QString& ruta) override {
    pedidas << url.toString();
    if (!archivos.contains(url.path())) return false;
    ruta = carpeta_ + QStringLiteral("/descarga") + QString::number(++n_);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(archivos.value(url.path()));
    return true;
  }
  QHash<QString, QByteArray> archivos;
  QStringList pedidas;

 private:
  QString carpeta_;
  int n_ = 0;
};
}  // namespace

class DescargasFirmadas : public PruebaConEntorno {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VerificadorFirma::GenerarParClaves(publica, secreta));
    ASSERT_TRUE(zel.Registro_SetValor(QString(), ClavePublicador::kValorRegistro,
                                      QString::fromLatin1(publica.toBase64()), eCadena));
    QDir().mkpath(entorno.ruta(QStringLiteral("red")));
    motor.EstablecerEsperaCierre([this] { return cerrados; });
  }
  void ofrecer(const QString& ruta, const QByteArray& contenido, const QByteArray& firma) {
    descargador.archivos.insert(QLatin1Char('/') + ruta, contenido);
    if (!firma.isNull()) descargador.archivos.insert(QLatin1Char('/') + ruta + QStringLiteral(".sig"), firma);
  }
  QString destino(const QString& nombre) const { return entorno.ruta(QStringLiteral("documentos/")) + nombre; }

  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  clsZelVuzazir zel;
  clsDB db;
  UpdateEngine motor{zel, db, {1, 0, 0}};
  DescargadorDeTabla descargador{entorno.ruta(QStringLiteral("red"))};
  DescargaAyuda descargas{motor, descargador, QStringLiteral("d.example.com"), entorno.ruta(QStringLiteral("documentos"))};
  QByteArray publica, secreta;
  QByteArray ayuda = "instalador de la ayuda";
  bool cerrados = true;
};

TEST_F(DescargasFirmadas, HelpInstallerRunsOnlyWithThePublishersSignature) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  struct Caso {
    const char* nombre;
    QByteArray firma;  // null: the site has no signature file
    bool ejecutado;
  };
  const Caso casos[] = {
      {"firmado", VerificadorFirma::Firmar(ayuda, secreta).toBase64(), true},
      {"sin firma", QByteArray(), false},
      {"firma de otro", VerificadorFirma::Firmar(ayuda, otraSecreta).toBase64(), false},
      {"firma de otro archivo", VerificadorFirma::Firmar(ayuda + "!", secreta), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    descargador.archivos.clear();
    ofrecer(DescargaAyuda::kRutaAyuda, ayuda, c.firma);
    mensajes.limpiar();
    mensajes.responder(vb::Yes).responder(vb::OK);
    const size_t antes = ejecutor.llamadas().size();
    EXPECT_EQ(descargas.DescargarInstalarAyuda(), c.ejecutado);
    const QString archivo = destino(DescargaAyuda::kArchivoAyuda);
    EXPECT_EQ(QFile::exists(archivo), c.ejecutado);
    EXPECT_EQ(ejecutor.llamadas().size() > antes, c.ejecutado);
    if (c.ejecutado) {
      EXPECT_TRUE(QFileInfo(archivo).isExecutable());
      EXPECT_TRUE(ejecutor.ultima().argumentos.contains(archivo) || ejecutor.ultima().programa == archivo);
    } else {
      EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("Por razones de seguridad no se ejecutará")));
    }
  }
  EXPECT_EQ(descargador.pedidas.first(), QStringLiteral("https://d.example.com/descargas/IAyudaVelmora.exe"));
}

TEST_F(DescargasFirmadas, DecliningTheHelpDownloadsNothing) {
  ofrecer(DescargaAyuda::kRutaAyuda, ayuda, VerificadorFirma::Firmar(ayuda, secreta));
  mensajes.responder(vb::No);
  EXPECT_FALSE(descargas.DescargarInstalarAyuda());
  EXPECT_TRUE(descargador.pedidas.isEmpty());
  EXPECT_EQ(mensajes.ultima().estilo, vb::Question | vb::YesNo | vb::DefaultButton2);
  // Unattended: the safe answer is No.
  mensajes.limpiar();
  EXPECT_FALSE(descargas.DescargarInstalarAyuda());
  EXPECT_TRUE(descargador.pedidas.isEmpty());
}

TEST_F(DescargasFirmadas, ProgramInstallerWaitsForTheOtherProgramsToClose) {
  const QByteArray programa = "instalador del programa";
  ofrecer(DescargaAyuda::kRutaPrograma, programa, VerificadorFirma::Firmar(programa, secreta));
  cerrados = false;
  EXPECT_FALSE(descargas.DescargarActualizacionPrograma());
  EXPECT_TRUE(ejecutor.llamadas().empty());
  cerrados = true;
  EXPECT_TRUE(descargas.DescargarActualizacionPrograma());
  EXPECT_EQ(ejecutor.llamadas().size(), 1u);
  EXPECT_TRUE(QFile::exists(destino(DescargaAyuda::kArchivoPrograma)));
  EXPECT_TRUE(mensajes.preguntas().empty());
  // A failed download runs nothing and adds no message of its own.
  descargador.archivos.clear();
  EXPECT_FALSE(descargas.DescargarActualizacionPrograma());
  EXPECT_EQ(ejecutor.llamadas().size(), 1u);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

namespace {
// A one-shot HTTP server on the loopback interface.
class ServidorLocal {
 public:
  ServidorLocal(QByteArray estado, QByteArray cuerpo) : estado_(std::move(estado)), cuerpo_(std::move(cuerpo)) {
    servidor_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
      QTcpSocket* s = servidor_.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        pedido_ += s->readAll();
        if (!pedido_.contains("\r\n\r\n")) return;
        s->write("HTTP/1.1 " + estado_ + "\r\nContent-Length: " + QByteArray::number(cuerpo_.size()) +
                 "\r\nConnection: close\r\n\r\n" + cuerpo_);
        s->disconnectFromHost();
      });
    });
  }
  QUrl url(const QString& ruta) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(ruta));
  }
  const QByteArray& pedido() const { return pedido_; }

 private:
  QTcpServer servidor_;
  QByteArray estado_, cuerpo_, pedido_;
};
}  // namespace

TEST(DescargadorHTTP, WritesTheWholeResponseOrNothing) {
  MensajesGuionados mensajes;
  const QByteArray cuerpo = QByteArray(70000, 'z') + "fin";
  ServidorLocal ok("200 OK", cuerpo);
  DescargadorHTTP d(false, 5000);
  QString ruta;
  ASSERT_TRUE(d.Descargar(ok.url(QStringLiteral("/descargas/x.exe")), QStringLiteral("t"), ruta))
      << d.UltimoError().toStdString();
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), cuerpo);
  f.close();
  QFile::remove(ruta);
  EXPECT_TRUE(ok.pedido().startsWith("GET /descargas/x.exe HTTP/1.1"));
  EXPECT_TRUE(mensajes.preguntas().empty());

  ServidorLocal falta("404 Not Found", "no");
  EXPECT_FALSE(d.Descargar(falta.url(QStringLiteral("/descargas/x.exe")), QStringLiteral("t"), ruta));
  EXPECT_TRUE(ruta.isEmpty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("404")));

  DescargadorHTTP silencioso(true, 5000);
  EXPECT_FALSE(silencioso.Descargar(QUrl(QStringLiteral("file:///etc/passwd")), QStringLiteral("t"), ruta));
  EXPECT_FALSE(silencioso.Descargar(QUrl(), QStringLiteral("t"), ruta));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}
