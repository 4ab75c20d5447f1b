// The HTTP class against a loopback stand-in: what reaches the server, what
// comes back in memory or in a file, what a failure leaves, TLS that must be
// verified, and the captcha download that always cleans up its picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "CaptchaGuionado.h"
#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "RegistroServicios.h"
#include "ServidorHTTPDePrueba.h"
#include "ServiciosCaptcha.h"
#include "ConfianzaCertificados.h"
#include "ServiciosCertificado.h"
#include "MensajesGuionados.h"
#include "clsZelInternet.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/RegistroInternet.h"

namespace {

const QString kLocal = QStringLiteral("127.0.0.1");
// Compared word for word with the failure reason, the last status and the start of the question,
// so a change to the class's wording must be repeated here. Other text may stand before it, which
// is why some tests check only the ending.
const QString kNoConfiable = QStringLiteral("La entidad emisora del certificado no es válida o no es correcta.");

// Must give the same form as the stored acceptance and the text of the question: SHA-256 in
// upper-case hex with a colon between bytes, so bytes 0a ff read "0A:FF" and a whole print is 95
// characters long.
QString HuellaDe(const QSslCertificate& c) {
  return QString::fromLatin1(c.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

// A file that cannot be opened reads as empty bytes, just like an empty file, so comparing the
// result with non-empty content also proves that the file was there.
QByteArray LeerArchivo(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// A port nobody listens on: taken from a server that is closed at once.
qint32 PuertoCerrado() {
  // Port 0 lets the system pick a free port. The number has to be read before close(), because a
  // server that is not listening reports port 0.
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  const qint32 p = s.serverPort();
  s.close();
  return p;
}

// GoogleTest builds the fixture anew for each test, so requests, cookies and settings never carry
// over from one test to another. The client is declared last and so is destroyed before the server
// it talks to.
class PruebaInternet : public PruebaConEntorno {
 protected:
  ServidorHTTPDePrueba servidor;
  clsZelInternet http;
};

// Needs neither server nor fixture, since it only reads defaults and setters. ComprimirXML starts
// at 0 and reads 1 after being set to 262144, and still 1 after being set to 0: the value passed
// is not what is kept.
TEST(ZelInternetAjustes, LosAjustesRarosGuardanLoQueDiceLaClaseYNoOtraCosa) {
  clsZelInternet h;
  EXPECT_EQ(h.ComprimirXML(), 0);
  h.setComprimirXML(262144);
  EXPECT_EQ(h.ComprimirXML(), 1);
  h.setComprimirXML(0);
  EXPECT_EQ(h.ComprimirXML(), 1);
  EXPECT_TRUE(h.UsarXMLHTTPconPOST());
  EXPECT_FALSE(h.PostDataEsArchivoXML());
  EXPECT_FALSE(h.Silencioso());
  EXPECT_EQ(h.Puerto(), 80);
  h.setPuerto(8080);
  h.setHostRemoto(QStringLiteral("otro.invalid"));
  EXPECT_EQ(h.Puerto(), 8080);
  EXPECT_EQ(h.HostRemoto(), QStringLiteral("otro.invalid"));
}

// The call takes path and query as one text without a leading slash. The server splits it at the
// question mark, so the two halves are checked apart and the order of the parameters is kept.
TEST_F(PruebaInternet, UnGETLlevaRutaYConsultaYDevuelveEstadoYCuerpo) {
  servidor.responder("BuscaRif/BuscaRif.jsp", 200, "<b>hola</b>");
  // Stored port and host change nothing: the call's own arguments rule.
  http.setPuerto(1);
  http.setHostRemoto(QStringLiteral("nadie.invalid"));
  http.setEnBandeja(false);
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("BuscaRif/BuscaRif.jsp?p_rif=J123456784&codigo=ab12"),
                                servidor.puerto()));
  ASSERT_EQ(servidor.peticiones().size(), 1);
  const auto& p = servidor.peticiones().front();
  EXPECT_EQ(p.metodo, "GET");
  EXPECT_EQ(p.ruta, "BuscaRif/BuscaRif.jsp");
  EXPECT_EQ(p.consulta, "p_rif=J123456784&codigo=ab12");
  EXPECT_EQ(http.RespuestaHTTP(), QStringLiteral("200"));
  EXPECT_EQ(http.Datos(), QStringLiteral("<b>hola</b>"));
  EXPECT_TRUE(http.rutaArchivoDescargado().isEmpty());
  EXPECT_TRUE(http.Encabezado().isEmpty());
}

// The port and scheme each call asks for, seen from a proxy in the middle:
// 80 when no port is given, 443 for TLS unless a port is given.
TEST_F(PruebaInternet, ElPuertoPorOmisionYElDeTLS) {
  // One row per way of calling. For plain HTTP the proxy is sent the whole URL, while for TLS it
  // gets a CONNECT with only host and port, so the port asked for can be read in either case.
  struct Caso {
    const char* nombre;
    bool conPuerto;
    qint32 puerto;
    bool ssl;
    QByteArray metodo;
    QByteArray destino;
  };
  const Caso casos[] = {
      {"sin puerto", false, 0, false, "GET", "http://sitio.invalid/BuscaRif/Captcha.jpg"},
      {"puerto dado", true, 8080, false, "GET", "http://sitio.invalid:8080/BuscaRif/Captcha.jpg"},
      {"TLS sin puerto", false, 0, true, "CONNECT", "sitio.invalid:443"},
      {"TLS con puerto", true, 8443, true, "CONNECT", "sitio.invalid:8443"},
  };
  // The application proxy belongs to the whole process, so the former one is kept here and put
  // back after the loop. With an HTTP proxy set, the client hands over the host name unresolved,
  // which lets a name under .invalid be used.
  const QNetworkProxy antes = QNetworkProxy::applicationProxy();
  QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, kLocal, servidor.puerto()));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsZelInternet h;
    const QString sitio = QStringLiteral("sitio.invalid"), archivo = QStringLiteral("BuscaRif/Captcha.jpg");
    if (c.conPuerto) {
      h.Obtener_HTTP(sitio, archivo, c.puerto, true, c.ssl);
    } else if (c.ssl) {
      // The port comes before the TLS flag in the argument list, so 80 has to be written out to
      // reach it. The row expects 443, which means that 80 together with TLS counts as no port
      // given.
      h.Obtener_HTTP(sitio, archivo, 80, true, true);
    } else {
      h.Obtener_HTTP(sitio, archivo);
    }
    ASSERT_FALSE(servidor.peticiones().isEmpty());
    EXPECT_EQ(servidor.peticiones().last().metodo, c.metodo);
    // The server keeps path and query apart, so the target is joined again before it is compared.
    // The results of the calls are ignored, as only what the proxy was asked for matters here.
    QByteArray destino = servidor.peticiones().last().ruta;
    if (!servidor.peticiones().last().consulta.isEmpty()) destino += "?" + servidor.peticiones().last().consulta;
    EXPECT_EQ(destino, c.destino);
  }
  QNetworkProxy::setApplicationProxy(antes);
}

// Where the answer ends up, by status, size and the forced file.
TEST_F(PruebaInternet, LaRespuestaVaAMemoriaOAArchivoSegunTamanoYPedido) {
  struct Caso {
    const char* nombre;
    int estado;
    QByteArray cuerpo;
    bool forzar;
    bool enArchivo;
  };
  // 102400 bytes are enough for the answer to go to a file without being forced, while the five
  // bytes of "corto" stay in memory. The rows do not pin down the exact limit between the two.
  const QByteArray grande(100 * 1024, 'x');
  const Caso casos[] = {
      {"pequena", 200, "corto", false, false},
      {"no encontrada", 404, "falta", false, false},
      {"error del servidor", 500, "roto", false, false},
      {"grande", 200, grande, false, true},
      {"pequena forzada", 200, "corto", true, true},
      {"vacia forzada", 200, "", true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    servidor.responder("pagina", c.estado, c.cuerpo);
    // The whole answer arrived: true whatever the status.
    ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("pagina"), servidor.puerto(), true, false, c.forzar));
    EXPECT_EQ(http.RespuestaHTTP(), QString::number(c.estado));
    // File and memory exclude each other: when a path is set Datos() is empty, and the other way
    // round. A forced empty answer still yields a path, so an empty path means that the body was
    // not put in a file.
    if (c.enArchivo) {
      ASSERT_FALSE(http.rutaArchivoDescargado().isEmpty());
      EXPECT_TRUE(http.Datos().isEmpty());
      EXPECT_EQ(LeerArchivo(http.rutaArchivoDescargado()), c.cuerpo);
      // A file reported by the class stays on disk after the path has been read, so the test
      // removes it itself before the next row.
      QFile::remove(http.rutaArchivoDescargado());
    } else {
      EXPECT_TRUE(http.rutaArchivoDescargado().isEmpty());
      EXPECT_EQ(http.Datos(), QString::fromUtf8(c.cuerpo));
    }
  }
}

// The byte cap: an answer at most that large arrives as always; one that
// announces more, or sends more without announcing its length, is given up
// and leaves nothing behind, in memory or on disk. 0 takes any size.
TEST_F(PruebaInternet, UnaRespuestaMayorQueElTopeSeAbandona) {
  struct Caso {
    const char* nombre;
    qint64 tope;
    bool troceado;
    int trozos;
    bool forzar;
    bool llega;
  };
  const QByteArray cuerpo(200 * 1024, 'z');
  const qint64 n = cuerpo.size();
  // The body is 204800 bytes, so a cap of 204800 lets it through and one of 204799 refuses it: the
  // limit is inclusive. The rows cross this with an announced or unannounced length, and with the
  // excess showing up late over five pieces or at once in a single one.
  const Caso casos[] = {
      {"sin tope", 0, false, 1, false, true},
      {"anunciada, justo el tope", n, false, 1, false, true},
      {"anunciada, de mas, en archivo", n - 1, false, 1, true, false},
      {"anunciada, de mas, en memoria", 1024, false, 1, false, false},
      {"sin largo, justo el tope", n, true, 5, false, true},
      {"sin largo, de mas, por partes", n - 1, true, 5, true, false},
      {"sin largo, de mas, de una vez", 10, true, 1, false, false},
  };
  QTemporaryDir temporal;
  const QByteArray tmp = qgetenv("TMPDIR");
  // Qt takes its temporary directory from TMPDIR on Unix, so pointing it at a fresh, empty
  // directory makes every file left behind by a row visible. The former value is put back after
  // the loop.
  qputenv("TMPDIR", temporal.path().toLocal8Bit());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ServidorHTTPDePrueba::Respuesta r;
    r.cuerpo = cuerpo;
    r.troceado = c.troceado;
    r.trozos = c.trozos;
    // The pause keeps the five pieces from arriving as one, so that the cap is passed in the
    // middle of the transfer. A single piece has nothing to wait for.
    r.pausaMs = c.trozos > 1 ? 10 : 0;
    servidor.responder("grande", r);
    http.setMaximoBytes(c.tope);
    // Made anew for each row, so that the last status read below comes from this call and not from
    // an earlier row.
    QSignalSpy estados(&http, &clsZelInternet::EstadoDescargaCambiado);
    EXPECT_EQ(http.Obtener_HTTP(kLocal, QStringLiteral("grande"), servidor.puerto(), true, false, c.forzar), c.llega);
    if (c.llega) {
      EXPECT_EQ(http.RespuestaHTTP(), QStringLiteral("200"));
      // TomarPagina gives the body from memory or from its file and deletes that file. A row that
      // succeeds therefore also leaves the temporary directory empty for the check at the end of
      // the loop.
      EXPECT_EQ(http.TomarPagina(), cuerpo);
    } else {
      EXPECT_TRUE(http.RespuestaHTTP().isEmpty());
      EXPECT_TRUE(http.Datos().isEmpty());
      EXPECT_TRUE(http.rutaArchivoDescargado().isEmpty());
      ASSERT_FALSE(estados.isEmpty());
      EXPECT_TRUE(estados.last().at(0).toString().endsWith(QStringLiteral("tamaño máximo permitido")))
          << estados.last().at(0).toString().toStdString();
    }
    EXPECT_TRUE(QDir(temporal.path()).isEmpty(QDir::Files | QDir::NoDotAndDotDot));
  }
  qputenv("TMPDIR", tmp);
  // The cap stays for the next call; a negative one is none.
  http.setMaximoBytes(-5);
  EXPECT_EQ(http.MaximoBytes(), 0);
}

// The page is handed over whole, as bytes or as text, from memory or from
// its file, and the file does not outlive the reading.
TEST_F(PruebaInternet, TomarPaginaOTextoDaElCuerpoDondeEstuvieraYBorraElArchivo) {
  for (const bool forzar : {false, true}) {
    for (const bool comoTexto : {false, true}) {
      SCOPED_TRACE(forzar ? "en archivo" : "en memoria");
      SCOPED_TRACE(comoTexto ? "texto" : "bytes");
      servidor.responder("pagina", 200, "<p>hola</p>");
      ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("pagina"), servidor.puerto(), true, false, forzar));
      // Kept before the page is taken, because taking it clears the path in the object and the
      // test still has to look for the file on disk.
      const QString ruta = http.rutaArchivoDescargado();
      EXPECT_EQ(ruta.isEmpty(), !forzar);
      if (comoTexto)
        EXPECT_EQ(http.TomarTexto(), QStringLiteral("<p>hola</p>"));
      else
        EXPECT_EQ(http.TomarPagina(), QByteArray("<p>hola</p>"));
      EXPECT_TRUE(http.rutaArchivoDescargado().isEmpty());
      if (forzar) EXPECT_FALSE(QFile::exists(ruta));
    }
  }
}

// In ISO-8859-1 each accented letter is a single byte, ó being F3, and these bytes are not valid
// UTF-8 here. The text can only come out right if the charset named in the Content-Type header is
// used for decoding.
TEST_F(PruebaInternet, ElTextoSeLeeEnElJuegoDeCaracteresDelServidor) {
  ServidorHTTPDePrueba::Respuesta r;
  r.cuerpo = QStringLiteral("Razón Social Compañía").toLatin1();
  r.tipo = "text/html; charset=ISO-8859-1";
  servidor.responder("latin", r);
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("latin"), servidor.puerto()));
  EXPECT_EQ(http.Datos(), QStringLiteral("Razón Social Compañía"));
}

// Post data serves one exchange. The first call sends it and empties it, so the second, with
// nothing set in between, goes out as a GET without a body. The MIME text is sent exactly as
// given, its charset included.
TEST_F(PruebaInternet, PostDataSeEnviaUnaVezYLaSiguienteLlamadaEsGET) {
  servidor.responder("enviar", 200, "ok");
  // Form data goes through the plain path, as the web shop sends it.
  http.setUsarXMLHTTPconPOST(false);
  http.setPostData(QStringLiteral("a=1&b=dos"));
  http.setPostDataMIME(QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("enviar"), servidor.puerto()));
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("enviar"), servidor.puerto()));
  ASSERT_EQ(servidor.peticiones().size(), 2);
  EXPECT_EQ(servidor.peticiones()[0].metodo, "POST");
  EXPECT_EQ(servidor.peticiones()[0].cuerpo, "a=1&b=dos");
  EXPECT_EQ(servidor.peticiones()[0].encabezados.value("content-type"),
            "application/x-www-form-urlencoded; charset=utf-8");
  EXPECT_EQ(servidor.peticiones()[1].metodo, "GET");
  EXPECT_TRUE(servidor.peticiones()[1].cuerpo.isEmpty());
}

TEST_F(PruebaInternet, PostDataSeVaciaAunqueLaConexionFalle) {
  // POSTs take the XML path unless told otherwise, and that path refuses malformed data before
  // connecting. The data is well formed so that the call gets as far as the closed port.
  http.setPostData(QStringLiteral("<dato/>"));
  // Had the failed call kept its data, the next one would go out as an unexpected POST. The method
  // seen by the server afterwards is what proves that it was dropped.
  EXPECT_FALSE(http.Obtener_HTTP(kLocal, QStringLiteral("x"), PuertoCerrado()));
  servidor.responder("x", 200, "ok");
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("x"), servidor.puerto()));
  ASSERT_EQ(servidor.peticiones().size(), 1);
  EXPECT_EQ(servidor.peticiones()[0].metodo, "GET");
}

// HostNoEncontrado tells a name that cannot be resolved from a refused connection and from an
// answer with an error status. All rows share one object and the unresolvable name goes first, so
// the later rows also prove that the flag is reset by each call.
TEST_F(PruebaInternet, SoloUnNombreQueNoSeResuelveSeDiceHostNoEncontrado) {
  const struct {
    const char* caso;
    QString servidor;
    qint32 puerto;
    bool noEncontrado;
  } casos[] = {
      {"unresolvable name", QStringLiteral("servicio.velmora.invalid"), 80, true},
      {"nobody listening", kLocal, PuertoCerrado(), false},
      {"an answer", kLocal, servidor.puerto(), false},
  };
  servidor.responder("x", 404, "no");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    http.Obtener_HTTP(c.servidor, QStringLiteral("x"), c.puerto);
    EXPECT_EQ(http.HostNoEncontrado(), c.noEncontrado);
    if (c.noEncontrado) {
      EXPECT_TRUE(http.RespuestaHTTP().isEmpty());
    }
  }
}

// With PostDataEsArchivoXML set, the post data is a path and the content of that file becomes the
// body. Without the flag the path itself would be the data.
TEST_F(PruebaInternet, UnArchivoXMLSeEnviaConSuContenido) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("doc.xml"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<doc>uno</doc>");
  // Closing flushes what was written. The client opens the file by its path, and could otherwise
  // find it still empty.
  f.close();
  servidor.responder("xml", 200, "<ok/>");
  http.setPostData(ruta);
  http.setPostDataEsArchivoXML(true);
  http.setPostDataMIME(QStringLiteral("text/xml"));
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("xml"), servidor.puerto(), true, false, true));
  ASSERT_EQ(servidor.peticiones().size(), 1);
  EXPECT_EQ(servidor.peticiones()[0].cuerpo, "<doc>uno</doc>");
  EXPECT_EQ(servidor.peticiones()[0].encabezados.value("content-type"), "text/xml");
  EXPECT_EQ(LeerArchivo(http.rutaArchivoDescargado()), "<ok/>");
  QFile::remove(http.rutaArchivoDescargado());
}

// A POST through the XML path only succeeds on "200" with a body; through
// the plain path any whole answer does.
TEST_F(PruebaInternet, ElCaminoXMLSoloAceptaUn200ConCuerpo) {
  // The same answers give different results by path. A 500 with "<error/>" fails through the XML
  // path and succeeds through the plain one, and so does a 200 with an empty body.
  struct Caso {
    bool caminoXML;
    int estado;
    QByteArray cuerpo;
    bool exito;
  };
  const Caso casos[] = {
      {true, 200, "<ok/>", true}, {true, 500, "<error/>", false}, {true, 200, "", false},
      {false, 500, "<error/>", true}, {false, 200, "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.caminoXML << " " << c.estado << " " << c.cuerpo.constData());
    servidor.responder("ws", c.estado, c.cuerpo);
    http.setUsarXMLHTTPconPOST(c.caminoXML);
    // Set again for every row, because each call uses up the post data and a row without it would
    // go out as a GET, where the XML path plays no part.
    http.setPostData(QStringLiteral("<pedido/>"));
    EXPECT_EQ(http.Obtener_HTTP(kLocal, QStringLiteral("ws"), servidor.puerto()), c.exito);
    // The status survives a refused answer: the XML path returns false for a 500 and still reports
    // "500". An empty status therefore means that no whole answer came, not merely that the call
    // failed.
    EXPECT_EQ(http.RespuestaHTTP(), QString::number(c.estado));
  }
}

// Through the XML path an answer that says it is XML is checked and goes to
// a file; one that does not say so (the letters in upper case included)
// comes as text.
TEST_F(PruebaInternet, ElCaminoXMLGuardaLasRespuestasXMLEnArchivo) {
  struct Caso {
    const char* nombre;
    QByteArray tipo;
    QByteArray cuerpo;
    bool exito;
    bool enArchivo;
  };
  // The literals are split after \xf1 because a hex escape takes every hex digit that follows it,
  // and the "a" of the name would be read as part of the number.
  const Caso casos[] = {
      {"xml", "text/xml; charset=utf-8", "<r><a>1</a></r>", true, true},
      {"xml de aplicacion", "application/xml", "<?xml version=\"1.0\"?><r/>", true, true},
      {"xml mal formado", "text/xml", "<r><a>1</r>", false, false},
      // "Peña" in the old code page, the encoding not named.
      {"xml en windows-1252", "text/xml", "<r><n>Pe\xf1" "a</n></r>", true, true},
      {"windows-1252 mal formado", "text/xml", "<r><n>Pe\xf1" "a</r>", false, false},
      {"letras mayusculas", "TEXT/XML", "<r/>", true, false},
      {"texto plano", "text/plain", "hola", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ServidorHTTPDePrueba::Respuesta r;
    r.tipo = c.tipo;
    r.cuerpo = c.cuerpo;
    servidor.responder("ws", r);
    http.setPostData(QStringLiteral("<pedido/>"));
    http.setPostDataMIME(QStringLiteral("text/xml"));
    // The status is "200" in every row, so a false result here comes from the body alone: a
    // malformed document is refused even though the exchange went well.
    EXPECT_EQ(http.Obtener_HTTP(kLocal, QStringLiteral("ws"), servidor.puerto()), c.exito);
    EXPECT_EQ(http.RespuestaHTTP(), QStringLiteral("200"));
    EXPECT_EQ(!http.rutaArchivoDescargado().isEmpty(), c.enArchivo);
    if (c.enArchivo) {
      // The file holds the bytes as they were sent. The windows-1252 row keeps its single F1 byte,
      // so being accepted as XML does not mean being converted to UTF-8.
      EXPECT_EQ(LeerArchivo(http.rutaArchivoDescargado()), c.cuerpo);
      EXPECT_TRUE(http.Datos().isEmpty());
      QFile::remove(http.rutaArchivoDescargado());
    } else if (c.exito) {
      EXPECT_EQ(http.Datos(), QString::fromUtf8(c.cuerpo));
    }
  }
}

// The inner element is never closed, so the XML path refuses the data before connecting. The
// server sees no request, and the reason can only be learnt from the last status announced.
TEST_F(PruebaInternet, ElCaminoXMLNoEnviaDatosMalFormados) {
  servidor.responder("ws", 200, "<ok/>");
  http.setPostData(QStringLiteral("<pedido><sin-cierre></pedido>"));
  QSignalSpy estados(&http, &clsZelInternet::EstadoDescargaCambiado);
  EXPECT_FALSE(http.Obtener_HTTP(kLocal, QStringLiteral("ws"), servidor.puerto()));
  EXPECT_TRUE(servidor.peticiones().isEmpty());
  ASSERT_FALSE(estados.isEmpty());
  EXPECT_EQ(estados.last().at(0).toString(), QStringLiteral("Datos mal formados"));
  // Through the plain path the same text is only data.
  http.setUsarXMLHTTPconPOST(false);
  http.setPostData(QStringLiteral("<pedido><sin-cierre></pedido>"));
  EXPECT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("ws"), servidor.puerto()));
  // One request in all, after two calls: only the one through the plain path reached the server.
  ASSERT_EQ(servidor.peticiones().size(), 1);
}

// The first answer sets a session cookie and the next request of the same object returns it,
// without its Path attribute. A second object asking the same server sends none, so a picture and
// the form that belongs to it must be fetched with one object.
TEST_F(PruebaInternet, CadaObjetoGuardaSusPropiasCookies) {
  ServidorHTTPDePrueba::Respuesta r;
  r.cuerpo = "img";
  r.encabezados = {"Set-Cookie: JSESSIONID=abc123; Path=/"};
  servidor.responder("Captcha.jpg", r);
  servidor.responder("Buscar.jsp", 200, "pagina");
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("Captcha.jpg"), servidor.puerto()));
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("Buscar.jsp"), servidor.puerto()));
  clsZelInternet otro;
  ASSERT_TRUE(otro.Obtener_HTTP(kLocal, QStringLiteral("Buscar.jsp"), servidor.puerto()));
  ASSERT_EQ(servidor.peticiones().size(), 3);
  EXPECT_EQ(servidor.peticiones()[1].encabezados.value("cookie"), "JSESSIONID=abc123");
  EXPECT_FALSE(servidor.peticiones()[2].encabezados.contains("cookie"));
}

// The failed call follows a good one on the same object. Status, text and file path must all be
// empty afterwards, or a caller could take the earlier answer for the new one.
TEST_F(PruebaInternet, UnaFallaNoDejaNadaDeLaLlamadaAnterior) {
  servidor.responder("p", 200, "primera");
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("p"), servidor.puerto()));
  EXPECT_FALSE(http.Obtener_HTTP(kLocal, QStringLiteral("p"), PuertoCerrado()));
  EXPECT_TRUE(http.RespuestaHTTP().isEmpty());
  EXPECT_TRUE(http.Datos().isEmpty());
  EXPECT_TRUE(http.rutaArchivoDescargado().isEmpty());
}

TEST_F(PruebaInternet, UnServidorQueNoContestaAgotaElTiempoDeEspera) {
  ServidorHTTPDePrueba::Respuesta r;
  r.mudo = true;
  servidor.responder("lento", r);
  // The wait is given in seconds. The server takes the request and never answers, so only this
  // limit ends the call.
  http.setTiempoEspera(1);
  QSignalSpy estados(&http, &clsZelInternet::EstadoDescargaCambiado);
  EXPECT_FALSE(http.Obtener_HTTP(kLocal, QStringLiteral("lento"), servidor.puerto(), true, false, true));
  EXPECT_TRUE(http.RespuestaHTTP().isEmpty());
  EXPECT_TRUE(http.rutaArchivoDescargado().isEmpty());
  ASSERT_FALSE(estados.isEmpty());
  EXPECT_TRUE(estados.last().at(0).toString().contains(QStringLiteral("Tiempo de espera")));
}

TEST_F(PruebaInternet, UnaDescargaQueSigueLlegandoNoSeCortaPorElTiempoDeEspera) {
  ServidorHTTPDePrueba::Respuesta r;
  r.cuerpo = QByteArray(4000, 'q');
  r.trozos = 4;
  r.pausaMs = 450;  // 1.8 s in all, never a second of silence
  servidor.responder("lenta", r);
  // The limit of one second is shorter than the 1.8 seconds the transfer takes. It passes because
  // the wait measures silence: each piece comes 450 ms after the one before and starts the count
  // again.
  http.setTiempoEspera(1);
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("lenta"), servidor.puerto()));
  EXPECT_EQ(http.Datos().size(), 4000);
}

TEST_F(PruebaInternet, UnaSegundaLlamadaDuranteElIntercambioSeRechaza) {
  ServidorHTTPDePrueba::Respuesta r;
  r.cuerpo = "primera";
  r.trozos = 2;
  r.pausaMs = 100;
  servidor.responder("a", r);
  servidor.responder("b", 200, "segunda");
  // Another window's handler, run while the first exchange waits.
  bool segunda = true;
  // Obtener_HTTP blocks its caller but goes on handling events while it waits, so this can fire
  // inside the first call. At 50 ms the first answer is still open, as its two pieces are sent 100
  // ms apart.
  QTimer::singleShot(50, &http, [&]() { segunda = http.Obtener_HTTP(kLocal, QStringLiteral("b"), servidor.puerto()); });
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("a"), servidor.puerto()));
  EXPECT_FALSE(segunda);
  EXPECT_EQ(http.Datos(), QStringLiteral("primera"));
  // The refused call neither reached the server nor touched the result of the first, whose text is
  // still in the object.
  ASSERT_EQ(servidor.peticiones().size(), 1);
  EXPECT_EQ(servidor.peticiones()[0].ruta, "a");
}

TEST_F(PruebaInternet, ElPorcentajeVaDeCeroACienYElEstadoSeAnuncia) {
  servidor.responder("archivo", 200, QByteArray(200 * 1024, 'z'));
  QSignalSpy porcentajes(&http, &clsZelInternet::PorcentajeDescargadoCambiado);
  QSignalSpy estados(&http, &clsZelInternet::EstadoDescargaCambiado);
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("archivo"), servidor.puerto()));
  // A body of 200 KiB goes to a file without being forced, and this test has no use for it, so it
  // is removed at once.
  QFile::remove(http.rutaArchivoDescargado());
  ASSERT_FALSE(porcentajes.isEmpty());
  EXPECT_EQ(porcentajes.first().at(0).toInt(), 0);
  EXPECT_EQ(porcentajes.last().at(0).toInt(), 100);
  int anterior = 0;
  for (const auto& a : porcentajes) {
    // The percentage may repeat but never go back, so a progress bar can be fed from the signal
    // directly.
    EXPECT_GE(a.at(0).toInt(), anterior);
    EXPECT_LE(a.at(0).toInt(), 100);
    anterior = a.at(0).toInt();
  }
  EXPECT_FALSE(estados.isEmpty());
}

// TLS: a certificate nobody trusts fails the exchange before any request is
// sent; the same server trusted answers; and a secure page never sends the
// client on to a plain one.
class PruebaInternetTLS : public PruebaInternet {
 protected:
  // One certificate serves the whole suite, created once before its first test and released after
  // the last. The tests only read it; one that needs a different certificate creates its own.
  static void SetUpTestSuite() { cert_ = std::make_unique<CertificadoDePrueba>(CertificadoDePrueba::Crear()); }
  static void TearDownTestSuite() { cert_.reset(); }
  // The program's own question (RegistrarInternet), answered by a script.
  void SetUp() override {
    // Confiar() changes the default TLS configuration of the whole process. Keeping the original
    // here and restoring it in TearDown stops a trusted certificate from leaking into tests that
    // expect it to be refused.
    original_ = QSslConfiguration::defaultConfiguration();
    RegistrarInternet();
  }
  void TearDown() override {
    QSslConfiguration::setDefaultConfiguration(original_);
    RegistroServicios::Retirar<ServiciosCertificado>();
    RegistroServicios::Retirar<ServiciosCaptcha>();
  }
  // The default configuration is handed out as a copy, so it has to be changed and then set back.
  // Call this before the exchange, since connections take the default as it stands when they are
  // made.
  void Confiar() {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.addCaCertificate(cert_->certificado);
    QSslConfiguration::setDefaultConfiguration(c);
  }
  static std::unique_ptr<CertificadoDePrueba> cert_;
  QSslConfiguration original_;
};
std::unique_ptr<CertificadoDePrueba> PruebaInternetTLS::cert_;

// A certificate this computer does not trust: the exchange fails before
// any request is sent, saying so in the error's own words (in its status
// and its reason, never the network's fault), and the person is shown the
// certificate and asked; declined, nothing is kept.
TEST_F(PruebaInternetTLS, UnCertificadoSinConfianzaSeNombraYSeOfreceAceptarlo) {
  ServidorHTTPDePrueba seguro(cert_->certificado, cert_->clave);
  seguro.responder("BuscaRif/Captcha.jpg", 200, "img");
  MensajesGuionados mensajes;
  // Answers are scripted ahead of the call, because the question is asked from inside Obtener_HTTP
  // and has to be answered before that returns.
  mensajes.responder(vb::No);
  clsZelInternet h;
  QStringList estados;
  QObject::connect(&h, &clsZelInternet::EstadoDescargaCambiado, [&](const QString& e) { estados << e; });
  EXPECT_FALSE(h.Obtener_HTTP(kLocal, QStringLiteral("BuscaRif/Captcha.jpg"), seguro.puerto(), true, true));
  EXPECT_TRUE(h.RespuestaHTTP().isEmpty());
  EXPECT_TRUE(h.Datos().isEmpty());
  EXPECT_TRUE(seguro.peticiones().isEmpty());
  EXPECT_TRUE(h.CertificadoNoConfiable());
  EXPECT_EQ(h.MotivoFallo(), kNoConfiable);
  ASSERT_FALSE(estados.isEmpty());
  EXPECT_TRUE(estados.last().endsWith(kNoConfiable)) << estados.last().toStdString();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  const auto& p = mensajes.ultima();
  EXPECT_TRUE(p.texto.startsWith(kNoConfiable)) << p.texto.toStdString();
  EXPECT_TRUE(p.texto.contains(HuellaDe(cert_->certificado))) << p.texto.toStdString();
  EXPECT_TRUE(p.texto.contains(QStringLiteral("127.0.0.1:%1").arg(seguro.puerto()))) << p.texto.toStdString();
  // The second button is the default, which in a Yes/No box is No: pressing Enter without reading
  // does not accept the certificate.
  EXPECT_EQ(p.estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  // Acceptances are looked up by "host:port". An empty print means that nothing is stored for that
  // server, as must be the case after a No.
  EXPECT_TRUE(ConfianzaCertificados::HuellaAceptada(QStringLiteral("127.0.0.1:%1").arg(seguro.puerto())).isEmpty());
}

// Accepted, the page comes at once, and that certificate is taken from
// that server from then on without a question; another server is asked
// for its own.
TEST_F(PruebaInternetTLS, UnCertificadoAceptadoQuedaParaEseServidorSolo) {
  ServidorHTTPDePrueba seguro(cert_->certificado, cert_->clave);
  seguro.responder("pagina", 200, "segura");
  MensajesGuionados mensajes;
  mensajes.responder(vb::Yes);
  {
    clsZelInternet h;
    // A POST is used on purpose. Its first attempt ends in the TLS handshake, and the one made
    // after the Yes must still carry the body, although post data is otherwise emptied by the
    // call.
    h.setUsarXMLHTTPconPOST(false);
    h.setPostData(QStringLiteral("a=1"));
    ASSERT_TRUE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina"), seguro.puerto(), true, true));
    EXPECT_EQ(h.Datos(), QStringLiteral("segura"));
    EXPECT_TRUE(h.MotivoFallo().isEmpty());
  }
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  ASSERT_EQ(seguro.peticiones().size(), 1);
  EXPECT_EQ(seguro.peticiones()[0].cuerpo, "a=1") << "the request sent again is the one asked for";
  EXPECT_EQ(ConfianzaCertificados::HuellaAceptada(QStringLiteral("127.0.0.1:%1").arg(seguro.puerto())),
            HuellaDe(cert_->certificado));
  {
    // A new object, the first having been destroyed with its block. That it is not asked proves
    // that the acceptance is kept outside the client.
    clsZelInternet h;
    ASSERT_TRUE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina"), seguro.puerto(), true, true));
    EXPECT_EQ(h.Datos(), QStringLiteral("segura"));
  }
  EXPECT_EQ(mensajes.preguntas().size(), 1u) << "asked once";
  // The same certificate on another port. The question comes again because the acceptance belongs
  // to the host and port, not to the certificate alone.
  ServidorHTTPDePrueba otro(cert_->certificado, cert_->clave);
  otro.responder("pagina", 200, "otra");
  mensajes.responder(vb::No);
  clsZelInternet h;
  EXPECT_FALSE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina"), otro.puerto(), true, true));
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_TRUE(otro.peticiones().isEmpty());
}

// The checks stay on: a server that later presents another certificate is
// refused and told so, whatever was accepted; a certificate made out for
// another name is refused without being offered; unattended, nobody is
// asked.
TEST_F(PruebaInternetTLS, OtroCertificadoDelMismoServidorOtroNombreODesatendidoSeRechazan) {
  MensajesGuionados mensajes;
  // Outlives the block below, whose end closes the first server and frees the port for the one
  // that takes its place.
  qint32 puerto = 0;
  {
    ServidorHTTPDePrueba seguro(cert_->certificado, cert_->clave);
    seguro.responder("pagina", 200, "segura");
    puerto = seguro.puerto();
    mensajes.responder(vb::Yes);
    clsZelInternet h;
    ASSERT_TRUE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina"), puerto, true, true));
  }
  const QString servidor = QStringLiteral("127.0.0.1:%1").arg(puerto);
  const CertificadoDePrueba otroCert = CertificadoDePrueba::Crear();
  ServidorHTTPDePrueba cambiado(otroCert.certificado, otroCert.clave, static_cast<quint16>(puerto));
  // The acceptance is tied to the port, so the second server must really have got the same one. On
  // another port the client would see an unknown server instead of a changed certificate.
  ASSERT_EQ(cambiado.puerto(), puerto);
  cambiado.responder("pagina", 200, "de otro");
  mensajes.responder(vb::No);
  clsZelInternet h;
  EXPECT_FALSE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina"), puerto, true, true));
  EXPECT_TRUE(cambiado.peticiones().isEmpty());
  EXPECT_TRUE(h.MotivoFallo().contains(QStringLiteral("no es el que se aceptó"))) << h.MotivoFallo().toStdString();
  EXPECT_TRUE(h.MotivoFallo().endsWith(kNoConfiable));
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(HuellaDe(otroCert.certificado)));
  // Declining the new certificate leaves the earlier acceptance as it was: the stored print is
  // still that of the first certificate.
  EXPECT_EQ(ConfianzaCertificados::HuellaAceptada(servidor), HuellaDe(cert_->certificado));

  const CertificadoDePrueba ajeno = CertificadoDePrueba::Crear("DNS:otro.invalid");
  ServidorHTTPDePrueba otroNombre(ajeno.certificado, ajeno.clave);
  otroNombre.responder("pagina", 200, "ajena");
  EXPECT_FALSE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina"), otroNombre.puerto(), true, true));
  // A wrong name is kept apart from a lack of trust. The flag stays false, and so the certificate
  // is not offered for acceptance.
  EXPECT_FALSE(h.CertificadoNoConfiable());
  EXPECT_EQ(mensajes.preguntas().size(), 2u) << "a name that does not match is never offered";

  // The setting is shared by the whole program, so it is switched back right after the call. The
  // exchange still fails for lack of trust, but the count of questions stays at two.
  ServicioMensajes::establecerDesatendido(true);
  EXPECT_FALSE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina"), puerto, true, true));
  ServicioMensajes::establecerDesatendido(false);
  EXPECT_TRUE(h.CertificadoNoConfiable());
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  // Where no window offers the question, it is refused and told alone.
  RegistroServicios::Retirar<ServiciosCertificado>();
  EXPECT_FALSE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina"), puerto, true, true));
  EXPECT_TRUE(h.MotivoFallo().endsWith(kNoConfiable));
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
}

TEST_F(PruebaInternetTLS, ConElCertificadoDeConfianzaLaPaginaLlega) {
  Confiar();
  ServidorHTTPDePrueba seguro(cert_->certificado, cert_->clave);
  seguro.responder("pagina", 200, "segura");
  clsZelInternet h;
  ASSERT_TRUE(h.Obtener_HTTP(kLocal, QStringLiteral("pagina?x=1"), seguro.puerto(), true, true));
  EXPECT_EQ(h.RespuestaHTTP(), QStringLiteral("200"));
  EXPECT_EQ(h.Datos(), QStringLiteral("segura"));
  ASSERT_EQ(seguro.peticiones().size(), 1);
  EXPECT_EQ(seguro.peticiones()[0].consulta, "x=1");
}

// The plain server is up and would answer, so the empty list of requests shows that the redirect
// was not followed, rather than followed and lost. The call fails and leaves no text.
TEST_F(PruebaInternetTLS, NuncaSigueUnaRedireccionAHTTPPlano) {
  Confiar();
  ServidorHTTPDePrueba seguro(cert_->certificado, cert_->clave);
  ServidorHTTPDePrueba::Respuesta r;
  r.estado = 302;
  r.encabezados = {"Location: http://127.0.0.1:" + QByteArray::number(servidor.puerto()) + "/plano"};
  seguro.responder("inicio", r);
  servidor.responder("plano", 200, "sin cifrar");
  clsZelInternet h;
  EXPECT_FALSE(h.Obtener_HTTP(kLocal, QStringLiteral("inicio"), seguro.puerto(), true, true));
  EXPECT_TRUE(h.Datos().isEmpty());
  EXPECT_TRUE(servidor.peticiones().isEmpty());
}

class PruebaCaptcha : public PruebaInternet {
 protected:
  void SetUp() override {
    // The registry and the fixture share this one object, so a test can script the answer
    // beforehand and afterwards read what the dialog was shown.
    dialogo = std::make_shared<CaptchaGuionado>();
    RegistroServicios::Instalar<ServiciosCaptcha>(dialogo);
  }
  void TearDown() override { RegistroServicios::Retirar<ServiciosCaptcha>(); }
  std::shared_ptr<CaptchaGuionado> dialogo;
};

TEST_F(PruebaCaptcha, ElUsuarioAceptaYElTextoVuelveTalCualSinDejarLaImagen) {
  servidor.responder("BuscaRif/Captcha.jpg", 200, "JPEGDATA");
  // The spaces are there to show that the text is returned as typed, neither trimmed nor joined.
  // The old value in the result proves that it is overwritten.
  dialogo->texto = QStringLiteral(" ab 12 ");
  QString resultado = QStringLiteral("viejo");
  // A CerrarAlTerminar of false changes nothing.
  ASSERT_TRUE(http.LeerCaptcha(kLocal, QStringLiteral("BuscaRif/Captcha.jpg"), resultado, servidor.puerto(), false));
  EXPECT_EQ(resultado, QStringLiteral(" ab 12 "));
  EXPECT_EQ(dialogo->imagen, "JPEGDATA");
  // The dialog notes the path and the bytes while it is open. By the time the call returns the
  // picture is gone, so a dialog has to load it before it closes.
  EXPECT_FALSE(QFile::exists(dialogo->ruta));
  EXPECT_TRUE(http.Datos().isEmpty());
}

TEST_F(PruebaCaptcha, CancelarDejaElTextoVacioYBorraLaImagen) {
  servidor.responder("BuscaRif/Captcha.jpg", 200, "JPEGDATA");
  dialogo->aceptar = false;
  QString resultado = QStringLiteral("viejo");
  EXPECT_FALSE(http.LeerCaptcha(kLocal, QStringLiteral("BuscaRif/Captcha.jpg"), resultado, servidor.puerto()));
  EXPECT_TRUE(resultado.isEmpty());
  EXPECT_EQ(dialogo->veces, 1);
  EXPECT_FALSE(QFile::exists(dialogo->ruta));
}

// When the download fails the dialog is not opened, and the caller's old text is still cleared, so
// a stale code cannot be mistaken for a new one.
TEST_F(PruebaCaptcha, SinImagenNoSePreguntaNada) {
  QString resultado = QStringLiteral("viejo");
  EXPECT_FALSE(http.LeerCaptcha(kLocal, QStringLiteral("BuscaRif/Captcha.jpg"), resultado, PuertoCerrado()));
  EXPECT_TRUE(resultado.isEmpty());
  EXPECT_EQ(dialogo->veces, 0);
  EXPECT_TRUE(http.rutaArchivoDescargado().isEmpty());
}

// A plain test without the captcha fixture, so no dialog is registered. The picture can be
// downloaded, yet the call fails with an empty text instead of waiting for an answer nobody can
// give.
TEST(ZelInternetCaptchaSinDialogo, SinDialogoInstaladoNoHayCaptcha) {
  ServidorHTTPDePrueba servidor;
  servidor.responder("c.jpg", 200, "JPEGDATA");
  clsZelInternet h;
  QString resultado;
  EXPECT_FALSE(h.LeerCaptcha(kLocal, QStringLiteral("c.jpg"), resultado, servidor.puerto()));
  EXPECT_TRUE(resultado.isEmpty());
}

}  // namespace

namespace {

// A form post as the tax authorities' look-ups send it: the headers set
// for the look-up ride on every request until taken off, the session
// cookie of the first answer goes back, a redirect after the post is
// followed with the cookie.
TEST_F(PruebaInternet, UnFormularioConEncabezadosCookiesYRedireccion) {
  ServidorHTTPDePrueba::Respuesta pagina;
  pagina.cuerpo = "<form></form>";
  pagina.encabezados = {"Set-Cookie: SESION=s1; Path=/"};
  servidor.responder("pagina", pagina);
  ServidorHTTPDePrueba::Respuesta movida;
  movida.estado = 302;
  movida.encabezados = {"Location: /respuesta"};
  servidor.responder("enviar", movida);
  servidor.responder("respuesta", 200, "listo");

  http.setEncabezado("Referer", "http://127.0.0.1/pagina");
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("pagina"), servidor.puerto()));
  http.setUsarXMLHTTPconPOST(false);
  // Already percent-encoded by the caller and sent as it is. Encoding it a second time would turn
  // %2B into %252B, which the check of the body would catch.
  http.setPostData(QStringLiteral("a=%2B%2F%3D%26&b=1"));
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("enviar"), servidor.puerto()));
  EXPECT_EQ(http.Datos(), QStringLiteral("listo"));
  // An empty value takes the header off. Until then it goes with every request of this object,
  // unlike post data, which serves a single call.
  http.setEncabezado("Referer", QByteArray());
  ASSERT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("respuesta"), servidor.puerto()));

  // Three calls make four requests: the page, the POST, the redirect followed within that same
  // call, and the last GET. The indexes below rely on this order.
  ASSERT_EQ(servidor.peticiones().size(), 4);
  const auto& post = servidor.peticiones().at(1);
  EXPECT_EQ(post.metodo, "POST");
  EXPECT_EQ(post.cuerpo, "a=%2B%2F%3D%26&b=1");
  // No MIME was set on this object, so this is the type the plain path gives to a form by default.
  EXPECT_EQ(post.encabezados.value("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(post.encabezados.value("referer"), "http://127.0.0.1/pagina");
  EXPECT_EQ(post.encabezados.value("cookie"), "SESION=s1");
  EXPECT_EQ(servidor.peticiones().at(2).ruta, "respuesta");
  EXPECT_EQ(servidor.peticiones().at(2).encabezados.value("cookie"), "SESION=s1");
  EXPECT_FALSE(servidor.peticiones().at(3).encabezados.contains("referer"));
}

// Cancel ends a hanging exchange at once, with no status; the object is
// fit for the next exchange, which Cancel no longer touches.
TEST_F(PruebaInternet, CancelarTerminaLaEsperaYNoLaSiguiente) {
  ServidorHTTPDePrueba::Respuesta mudo;
  mudo.mudo = true;
  servidor.responder("cuelga", mudo);
  servidor.responder("bien", 200, "ok");
  http.Cancelar();  // nothing under way: nothing to do
  QTimer::singleShot(100, &http, [this]() { http.Cancelar(); });
  QElapsedTimer reloj;
  reloj.start();
  EXPECT_FALSE(http.Obtener_HTTP(kLocal, QStringLiteral("cuelga"), servidor.puerto()));
  // A bound far above the 100 ms at which the cancel comes, so a slow machine does not fail the
  // test while a call that ignores the cancel is still noticed.
  EXPECT_LT(reloj.elapsed(), 10000);
  EXPECT_TRUE(http.Cancelado());
  EXPECT_TRUE(http.RespuestaHTTP().isEmpty());
  EXPECT_TRUE(http.Obtener_HTTP(kLocal, QStringLiteral("bien"), servidor.puerto()));
  EXPECT_EQ(http.Datos(), QStringLiteral("ok"));
}

}  // namespace
