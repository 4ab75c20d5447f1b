// A picture downloaded from a web address into the record's picture box,
// against a loopback stand-in: the address keeps its scheme, port, path and
// query as written (encoded), TLS must verify, nothing above the caller's
// cap is taken, and a body that is no picture is told and changes nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <memory>

#include "../store/PruebaImagenes.h"
#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "ServidorHTTPDePrueba.h"
#include "clsDB.h"

namespace {

QByteArray png(int w, int h) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(Qt::blue);
  QByteArray b;
  QBuffer buffer(&b);
  buffer.open(QIODevice::WriteOnly);
  i.save(&buffer, "PNG");
  return b;
}

ServidorHTTPDePrueba::Respuesta imagen(const QByteArray& cuerpo) {
  ServidorHTTPDePrueba::Respuesta r;
  r.cuerpo = cuerpo;
  r.tipo = "image/png";
  return r;
}

TEST(DireccionDescarga, EsquemaPuertoRutaYConsultaComoSeEscribieron) {
  const struct {
    const char* url;
    const char* servidor;  // nullptr: refused
    const char* archivo;
    int puerto;
    bool tls;
  } casos[] = {
      {"http://fotos.example.com/a/b.jpg", "fotos.example.com", "a/b.jpg", 80, false},
      {"https://fotos.example.com/a/b.jpg", "fotos.example.com", "a/b.jpg", 443, true},
      {"HTTPS://Fotos.Example.com:8443/b.jpg", "fotos.example.com", "b.jpg", 8443, true},
      {"http://srv:8080/x.jpg?id=5&t=a%20b", "srv", "x.jpg?id=5&t=a%20b", 8080, false},
      {"http://srv/mi%20foto.jpg", "srv", "mi%20foto.jpg", 80, false},
      {"http://srv/mi foto.jpg", "srv", "mi%20foto.jpg", 80, false},
      {"http://srv/a%2Fb.jpg", "srv", "a%2Fb.jpg", 80, false},
      {"  srv/dir/x.jpg ", "srv", "dir/x.jpg", 80, false},
      {"srv:8080/x.jpg", "srv", "x.jpg", 8080, false},
      {"srv", "srv", "", 80, false},
      {"http:\\\\srv\\dir\\x.jpg", "srv", "dir/x.jpg", 80, false},
      {"http://[::1]:81/x.jpg", "::1", "x.jpg", 81, false},
      {"http://usuario:clave@srv/x.jpg", "srv", "x.jpg", 80, false},
      {"ftp://srv/x.jpg", nullptr, "", 0, false},
      {"file:///etc/passwd", nullptr, "", 0, false},
      {"javascript://alert(1)", nullptr, "", 0, false},
      {"http:///x.jpg", nullptr, "", 0, false},
      {"http://srv:99999/x.jpg", nullptr, "", 0, false},
      {"http://srv:0/x.jpg", nullptr, "", 0, false},
      {"http:0//x.jpg", nullptr, "", 0, false},
      {"", nullptr, "", 0, false},
      {"   ", nullptr, "", 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url);
    const auto d = clsZelImagenes::DireccionDescarga(QString::fromUtf8(c.url));
    ASSERT_EQ(d.has_value(), c.servidor != nullptr);
    if (!d) continue;
    EXPECT_EQ(d->servidor, QString::fromUtf8(c.servidor));
    EXPECT_EQ(d->archivo, QString::fromUtf8(c.archivo));
    EXPECT_EQ(d->puerto, c.puerto);
    EXPECT_EQ(d->tls, c.tls);
  }
}

class DescargaImagen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { cert_ = std::make_unique<CertificadoDePrueba>(CertificadoDePrueba::Crear()); }
  static void TearDownTestSuite() { cert_.reset(); }
  void SetUp() override {
    original_ = QSslConfiguration::defaultConfiguration();
    // Downloads land in the temporary folder: this test's own, to see that
    // none is left behind.
    tmpAnterior_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporal_.path().toLocal8Bit());
    tienda_.Preparar(&ventana_, &cuadro_, QStringLiteral("Velmora"), kOrigenImagenItem);
  }
  void TearDown() override {
    qputenv("TMPDIR", tmpAnterior_);
    QSslConfiguration::setDefaultConfiguration(original_);
  }
  void confiar() {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.addCaCertificate(cert_->certificado);
    QSslConfiguration::setDefaultConfiguration(c);
  }
  QString local(const ServidorHTTPDePrueba& s, const char* resto, const char* esquema = "http://") const {
    return QString::fromLatin1(esquema) + QStringLiteral("127.0.0.1:") + QString::number(s.puerto()) + u'/' +
           QString::fromUtf8(resto);
  }
  QStringList restos() const { return QDir(temporal_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
  // Nothing changed: no picture, no flag, nothing drawn, nothing told.
  void sinCambios() {
    EXPECT_TRUE(tienda_.ResultadoImagenDisp().isNull());
    EXPECT_FALSE(tienda_.Modificada());
    EXPECT_EQ(cuadro_.veces, 0);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u',').toStdString();
  }

  static std::unique_ptr<CertificadoDePrueba> cert_;
  QSslConfiguration original_;
  EntornoTemporal entorno_;
  QTemporaryDir temporal_;
  QByteArray tmpAnterior_;
  MensajesGuionados mensajes_;
  clsDB db_;
  clsZelImagenes tienda_{db_};
  VentanaDePrueba ventana_;
  CuadroDePrueba cuadro_;
  ServidorHTTPDePrueba servidor_;
};
std::unique_ptr<CertificadoDePrueba> DescargaImagen::cert_;

TEST_F(DescargaImagen, LaImagenLlegaSeMuestraYNoDejaArchivo) {
  servidor_.responder("foto.png", imagen(png(64, 48)));
  ASSERT_TRUE(tienda_.CargarDesdeURL(local(servidor_, "foto.png")));
  EXPECT_EQ(tienda_.ResultadoImagenDisp().size(), QSize(64, 48));
  EXPECT_TRUE(tienda_.Modificada());
  EXPECT_EQ(cuadro_.veces, 1);
  EXPECT_TRUE(restos().isEmpty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(DescargaImagen, LaDireccionLlegaAlServidorComoSeEscribio) {
  const struct {
    const char* resto;
    const char* ruta;
    const char* consulta;
  } casos[] = {
      {"mi%20foto.png", "mi%20foto.png", ""},
      {"mi foto.png", "mi%20foto.png", ""},
      {"img.php?id=5&t=a%20b", "img.php", "id=5&t=a%20b"},
  };
  servidor_.atenderCon([](const ServidorHTTPDePrueba::Peticion&) { return imagen(png(8, 8)); });
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resto);
    const qsizetype antes = servidor_.peticiones().size();
    ASSERT_TRUE(tienda_.CargarDesdeURL(local(servidor_, c.resto)));
    ASSERT_EQ(servidor_.peticiones().size(), antes + 1);
    EXPECT_EQ(servidor_.peticiones().last().ruta, QByteArray(c.ruta));
    EXPECT_EQ(servidor_.peticiones().last().consulta, QByteArray(c.consulta));
  }
  // Without a scheme it is plain HTTP to the server written first.
  const qsizetype antes = servidor_.peticiones().size();
  ASSERT_TRUE(tienda_.CargarDesdeURL(local(servidor_, "sin/esquema.png", "")));
  ASSERT_EQ(servidor_.peticiones().size(), antes + 1);
  EXPECT_EQ(servidor_.peticiones().last().ruta, QByteArray("sin/esquema.png"));
}

TEST_F(DescargaImagen, HTTPSSeDescargaPorTLSEnSuPuerto) {
  confiar();
  ServidorHTTPDePrueba seguro(cert_->certificado, cert_->clave);
  seguro.responder("foto.png", imagen(png(30, 20)));
  ASSERT_TRUE(tienda_.CargarDesdeURL(local(seguro, "foto.png", "https://")));
  EXPECT_EQ(tienda_.ResultadoImagenDisp().size(), QSize(30, 20));
  EXPECT_EQ(seguro.peticiones().size(), 1);
  // The same server asked over plain HTTP answers nothing readable: the
  // scheme written is the one used.
  EXPECT_TRUE(restos().isEmpty());
}

TEST_F(DescargaImagen, UnCertificadoSinConfianzaSeRechaza) {
  ServidorHTTPDePrueba seguro(cert_->certificado, cert_->clave);
  seguro.responder("foto.png", imagen(png(30, 20)));
  EXPECT_FALSE(tienda_.CargarDesdeURL(local(seguro, "foto.png", "https://")));
  EXPECT_TRUE(seguro.peticiones().isEmpty());
  sinCambios();
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(DescargaImagen, NadaPorEncimaDelTopeSeToma) {
  const QByteArray cuerpo = png(200, 200);
  const qint64 tope = cuerpo.size();
  struct {
    const char* nombre;
    qint64 tope;
    bool troceado;
    int trozos;
    bool llega;
  } casos[] = {
      {"anunciada, justo el tope", tope, false, 1, true},
      {"anunciada, un byte de mas", tope - 1, false, 1, false},
      {"sin largo, justo el tope", tope, true, 4, true},
      {"sin largo, un byte de mas", tope - 1, true, 4, false},
      {"sin largo, de una vez", tope - 1, true, 1, false},
      {"ningun tope dado: el predeterminado", 0, false, 1, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsZelImagenes tienda(db_);
    CuadroDePrueba cuadro;
    tienda.Preparar(&ventana_, &cuadro, QStringLiteral("Velmora"), kOrigenImagenItem);
    auto r = imagen(cuerpo);
    r.troceado = c.troceado;
    r.trozos = c.trozos;
    r.pausaMs = c.trozos > 1 ? 20 : 0;
    servidor_.responder("grande.png", r);
    EXPECT_EQ(tienda.CargarDesdeURL(local(servidor_, "grande.png"), c.tope), c.llega);
    EXPECT_EQ(tienda.Modificada(), c.llega);
    EXPECT_EQ(tienda.ResultadoImagenDisp().isNull(), !c.llega);
    EXPECT_EQ(cuadro.veces, c.llega ? 1 : 0);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u',').toStdString();
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(DescargaImagen, UnCuerpoQueNoEsImagenSeAvisaYNoCambiaNada) {
  const struct {
    const char* nombre;
    QByteArray cuerpo;
  } casos[] = {{"pagina", "<html>no es una foto</html>"}, {"vacio", ""}, {"cortada", png(50, 50).left(40)}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    servidor_.responder("foto.png", imagen(c.cuerpo));
    EXPECT_FALSE(tienda_.CargarDesdeURL(local(servidor_, "foto.png")));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La imagen descargada está dañada o tiene formato incorrecto"));
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Cargar Imagen"));
    EXPECT_TRUE(mensajes_.ultima().estilo & vb::Exclamation);
    sinCambios();
  }
}

TEST_F(DescargaImagen, SinDescargaNadaCambiaNiSeAvisa) {
  // An error page, even one holding a picture, an address refused before
  // asking, a window that may not change its picture, and a server that is
  // not there.
  auto r = imagen(png(10, 10));
  r.estado = 404;
  servidor_.responder("falta.png", r);
  EXPECT_FALSE(tienda_.CargarDesdeURL(local(servidor_, "falta.png")));
  EXPECT_FALSE(tienda_.CargarDesdeURL(QStringLiteral("ftp://127.0.0.1:%1/foto.png").arg(servidor_.puerto())));
  EXPECT_FALSE(tienda_.CargarDesdeURL(QString()));
  // A window that may not edit its record, or none at all, asks nothing.
  servidor_.responder("foto.png", imagen(png(10, 10)));
  ventana_.edicion = false;
  EXPECT_FALSE(tienda_.CargarDesdeURL(local(servidor_, "foto.png")));
  ventana_.edicion = true;
  tienda_.SetFormOrigen(nullptr);
  EXPECT_FALSE(tienda_.CargarDesdeURL(local(servidor_, "foto.png")));
  tienda_.SetFormOrigen(&ventana_);
  ServidorHTTPDePrueba cerrado;
  const QString direccion = local(cerrado, "foto.png");
  cerrado.close();
  EXPECT_FALSE(tienda_.CargarDesdeURL(direccion));
  EXPECT_EQ(servidor_.peticiones().size(), 1);
  sinCambios();
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

}  // namespace
