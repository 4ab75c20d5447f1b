// A request posted to the stand-in of the cloud service over TLS: the
// document it receives (zipped in its envelope, the header in its order,
// the check value), the status of every kind of answer and failure as the
// request reports it and logs it, the answer handed to the processing and
// its results read back, the warnings of answers that cannot be used, the
// certificate checked, http only as typed, masked diagnostic copies, and no
// window at any time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "RegistroServicios.h"
#include "ServicioNubeDePrueba.h"
#include "ServiciosCertificado.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ProcesadorRespuestaVWEB.h"
#include "intercambio/clsConexionVWEBXML.h"

namespace {

// The answer processing as a script: it records what it was handed and
// reports the result it is told.
class ProcesadorGuionado : public ProcesadorRespuestaVWEB {
 public:
  // Handed back unchanged by Procesar until a test assigns another, so one test can script several
  // posts by changing it between them.
  ResultadoRespuestaVWEB resultado;
  QList<SolicitudRespuestaVWEB> recibidas;
  QList<qint64> codigos;
  ResultadoRespuestaVWEB Procesar(const SolicitudRespuestaVWEB& s) override {
    recibidas << s;
    // The code is read while the call runs and kept on its own, so a test need not follow the
    // respuesta pointer of a stored request once the post is over.
    codigos << s.respuesta->CodigoRespuesta();
    return resultado;
  }
};

class EnvioVWEB : public ::testing::Test {
 protected:
  void SetUp() override {
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, since the trust was built on the service. A test may
    // already have reset it, and a second reset does nothing.
    confianza_.reset();
    servicio_.reset();
  }
  // A request of the point CLI/SEDE1/INV1 to the stand-in.
  std::unique_ptr<clsConexionVWEBXML> solicitud(const QString& funcion = QStringLiteral("RecibirVentas")) {
    auto s = std::make_unique<clsConexionVWEBXML>();
    s->CompaniaVWEB = QStringLiteral("CLI");
    s->CompaniaVWEBDescripcion = QStringLiteral("Comercial Ñandú");
    s->SedeVWEB = QStringLiteral("SEDE1");
    s->InventarioVWEB = QStringLiteral("INV1");
    // A recognisable value, because later tests search the log and the diagnostic copies for this
    // exact text to prove that it is absent.
    s->TokenSesion = QStringLiteral("SESION-ANTERIOR-77");
    s->servidor = servicio_->Servidor();
    s->Puerto = servicio_->Puerto();
    s->DBVersion = 66;
    s->InstanciaDB = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    s->CompaniaActual = QStringLiteral("DEF");
    s->Major = 3;
    s->Minor = 2;
    s->Revision = 115;
    // Amounts are given in ten-thousandths: 1600 is 0.16, and the 12345 written below as total is
    // 1.2345.
    s->IVA = Monto::desdeDiezmilesimas(1600);
    s->EstablecerProcesador(&procesador_);
    QObject::connect(s.get(), &clsConexionVWEBXML::EstadoDescargaCambiado,
                     [this](const QString& e) { estados_ << e; });
    // The fields of the header are set before the document is started. A test that changes one of
    // them, such as TokenSesion, has to start the document again, whereas servidor and Puerto can
    // still be changed afterwards, up to the post.
    s->IniciarDocumento(funcion, QDate(2024, 3, 5), 12, QStringLiteral("ART-9"));
    s->XMLAgregarNodo(s->NodoContenido(), QStringLiteral("total"), Monto::desdeDiezmilesimas(12345));
    return s;
  }
  // The arguments that ProcesarConsulta takes by reference, preset to values no scripted answer
  // gives except hayMas. A failed post that must leave them alone is told by "sin tocar" and -5
  // still being there.
  struct Post {
    bool resultado = false;
    bool hayMas = true;
    QDate fecha = QDate(2000, 1, 1);
    QString estado = QStringLiteral("sin tocar");
    QString codigo = QStringLiteral("sin tocar");
    qint32 restantes = -5;
  };
  static Post procesar(clsConexionVWEBXML& s) {
    Post p;
    p.resultado = s.ProcesarConsulta(p.hayMas, p.fecha, p.estado, p.codigo, p.restantes);
    return p;
  }

  // Declared before confianza_, so that even without TearDown the trust would be destroyed first,
  // as members go in reverse order.
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
  ProcesadorGuionado procesador_;
  // Gathers the states of all the requests made in one test, in the order they were emitted; it is
  // not emptied between the rows of a table.
  QStringList estados_;
};

TEST_F(EnvioVWEB, ElServicioRecibeElDocumentoEnSuSobreConSuEncabezadoYClave) {
  const struct {
    const char* funcion;
    const char* sesion;
  } casos[] = {{"ChequearVersion", ""}, {"IniciarSesion", ""}, {"RecibirVentas", "TOK-1234-ABCD"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.funcion);
    auto s = solicitud();
    s->TokenSesion = QString::fromLatin1(c.sesion);
    // Starts the document again after the token is changed, this time for the function of the row;
    // the RecibirVentas document begun in solicitud() is not the one posted.
    s->IniciarDocumento(QString::fromLatin1(c.funcion), QDate(2024, 3, 5), -1);
    // Taken before the post, so the comparison below shows that the envelope carried exactly this
    // text, with nothing rewritten on the way.
    const QByteArray enviado = s->Documento().Texto();
    procesar(*s);
    // Stops the test here if nothing arrived, because last() on an empty list is not allowed.
    ASSERT_FALSE(servicio_->Recibidas().isEmpty());
    const auto& r = servicio_->Recibidas().last();
    EXPECT_EQ(r.metodo, QByteArray("POST"));
    EXPECT_EQ(r.ruta, QByteArray("reportar/velmora.aspx"));
    EXPECT_TRUE(r.tipoContenido.startsWith("text/xml")) << r.tipoContenido.toStdString();
    EXPECT_TRUE(r.enSobre);
    EXPECT_EQ(r.xml, enviado);
    EXPECT_TRUE(r.documentoOK) << r.error.toStdString();
    EXPECT_TRUE(r.claveOK) << r.error.toStdString();
    EXPECT_EQ(r.Funcion(), QString::fromLatin1(c.funcion));
    EXPECT_EQ(r.encabezado.value(QStringLiteral("sesion")), QString::fromLatin1(c.sesion));
    EXPECT_EQ(r.encabezado.value(QStringLiteral("cliente")), QStringLiteral("CLI"));
    EXPECT_EQ(r.encabezado.value(QStringLiteral("descripcioncliente")), QStringLiteral("Comercial Ñandú"));
    EXPECT_EQ(r.ordenEncabezado.size(), 18);
  }
  // A check value made with another selected company does not pass.
  servicio_->companiaEsperada = QStringLiteral("OTRA");
  auto s = solicitud();
  procesar(*s);
  EXPECT_FALSE(servicio_->Recibidas().last().claveOK);
}

TEST_F(EnvioVWEB, CadaEstadoDelServicioComoLoReportaYRegistraLaSolicitud) {
  // With both flags true the processing accepts whatever it is handed, so a false result in the
  // table can only come from the status or from the connection.
  procesador_.resultado.xmlOK = true;
  procesador_.resultado.resultadoTransaccion = true;
  const struct {
    const char* caso;
    int estado;  // 0: no server listening
    const char* servidor;  // empty: the stand-in
    // The status as the caller reads it: the HTTP code if an answer came, a number for a host that
    // cannot be resolved, and empty if nothing listens at the port.
    const char* esperado;
    bool resultado;
  } casos[] = {
      {"ok", 200, "", "200", true},
      {"server trouble", 500, "", "500", false},
      {"maintenance", 503, "", "503", false},
      {"session elsewhere", 409, "", "409", false},
      {"not authorised", 403, "", "403", false},
      {"bad request", 400, "", "400", false},
      {"any other", 418, "", "418", false},
      {"no answer", 0, "", "", false},
      {"unresolvable host", 0, "https://servicio.velmora.invalid", "12007", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto s = solicitud();
    if (c.estado == 0) s->Puerto = ServicioNubeDePrueba::PuertoCerrado();
    if (*c.servidor) s->servidor = QString::fromLatin1(c.servidor);
    if (c.estado != 0)
      servicio_->Encolar(c.estado, ServicioNubeDePrueba::Respuesta(c.estado == 200 ? 1 : 0, QStringLiteral("0")));
    const Post p = procesar(*s);
    EXPECT_EQ(p.estado, QString::fromLatin1(c.esperado));
    EXPECT_EQ(p.resultado, c.resultado);
    // For the row without an answer the expected text ends right after "ERROR: ", so there the
    // check covers the prefix alone.
    const QString linea = c.resultado ? QStringLiteral("Envio de datos OK")
                                      : QStringLiteral("Envio de datos ERROR: ") + QString::fromLatin1(c.esperado);
    EXPECT_TRUE(s->UC().contains(linea)) << s->UC().toStdString() << " / " << estados_.join(u';').toStdString();
    if (!c.resultado) {
      EXPECT_EQ(s->UltimoAviso(), QStringLiteral("Error en la carga de información de VelmoraWeb"));
      // Nothing came to page by: the caller's values stay.
      EXPECT_TRUE(p.hayMas);
      EXPECT_EQ(p.codigo, QStringLiteral("sin tocar"));
      EXPECT_EQ(p.restantes, -5);
    }
    // The queued answer was used up by this row, so the next one starts with an empty queue.
    EXPECT_EQ(servicio_->Pendientes(), 0);
  }
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// A service behind a certificate this computer does not trust: the request
// reports it by the error's own number, its log and its status name the
// certificate in the error's own words (not the network), and the person
// is shown it and asked; declined, nothing reached the service.
TEST_F(EnvioVWEB, UnCertificadoSinConfianzaSeNombraEnElRegistroDeLaSolicitud) {
  confianza_.reset();
  // The question, declined.
  struct Pregunta : ServiciosCertificado {
    QStringList vistas;
    // Keeps server and fingerprint joined by a space, which the check at the end relies on, and
    // returns false to decline. The last argument plays no part here.
    bool AceptarCertificado(const QString& servidor, const ConfianzaCertificados::Datos& d, bool) override {
      vistas << servidor + u' ' + d.huella;
      return false;
    }
  };
  const auto pregunta = std::make_shared<Pregunta>();
  // The registry outlives this test, so the service installed here would answer the requests of
  // later tests if it were not withdrawn.
  RegistroServicios::Instalar<ServiciosCertificado>(pregunta);
  auto s = solicitud();
  const Post p = procesar(*s);
  EXPECT_FALSE(p.resultado);
  EXPECT_EQ(p.estado, clsConexionVWEBXML::EstadoCertificadoNoConfiable());
  const QString texto = QStringLiteral("La entidad emisora del certificado no es válida o no es correcta.");
  EXPECT_TRUE(s->UC().contains(QStringLiteral("Envio de datos ERROR: 12045 ") + texto)) << s->UC().toStdString();
  EXPECT_TRUE(estados_.join(u';').contains(texto)) << estados_.join(u';').toStdString();
  // Withdrawn before the first ASSERT, which would leave the function at once and keep the
  // question installed.
  RegistroServicios::Retirar<ServiciosCertificado>();
  ASSERT_EQ(pregunta->vistas.size(), 1);
  // The space after the port is part of the pattern: without it port 4433 would also match a text
  // that names 44331.
  EXPECT_TRUE(pregunta->vistas[0].startsWith(QStringLiteral("127.0.0.1:%1 ").arg(servicio_->Puerto())))
      << pregunta->vistas[0].toStdString();
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(EnvioVWEB, LaRespuestaVaAlProcesamientoYSusResultadosVuelven) {
  procesador_.resultado.xmlOK = true;
  procesador_.resultado.resultadoTransaccion = true;
  procesador_.resultado.hayMas = true;
  // This date, the code and the 250 differ from the presets of Post, so finding them in the
  // caller's variables proves they were read back. hayMas is preset to true and proves less.
  procesador_.resultado.diaHayMas = QDate(2024, 3, 4);
  procesador_.resultado.hayMasCodigo = QStringLiteral("ART-10");
  procesador_.resultado.elementosRestantes = 250;
  procesador_.resultado.actualizacionOrdenada = true;
  procesador_.resultado.mensajesError = QStringLiteral("aviso del servicio");
  procesador_.resultado.sesion = QStringLiteral("SESION-NUEVA-991");
  // Names both the new and the previous token on purpose, so the log has to drop the two of them
  // and not just the one in use.
  procesador_.resultado.actividad = QStringLiteral("Sesion SESION-NUEVA-991 iniciada; antes SESION-ANTERIOR-77");
  servicio_->Encolar(200, ServicioNubeDePrueba::Respuesta(1, QStringLiteral("5"), QStringLiteral("SESION-NUEVA-991")));
  auto s = solicitud();
  s->MostrarVentanas = false;
  const Post p = procesar(*s);
  EXPECT_TRUE(p.resultado);
  EXPECT_EQ(p.estado, QStringLiteral("200"));
  EXPECT_TRUE(p.hayMas);
  EXPECT_EQ(p.fecha, QDate(2024, 3, 4));
  EXPECT_EQ(p.codigo, QStringLiteral("ART-10"));
  EXPECT_EQ(p.restantes, 250);
  EXPECT_TRUE(s->ActualizacionOrdenada());
  EXPECT_EQ(s->MensajesError(), QStringLiteral("aviso del servicio"));
  // The session reported by the processing replaces the token the request was made with.
  EXPECT_EQ(s->TokenSesion, QStringLiteral("SESION-NUEVA-991"));
  ASSERT_EQ(procesador_.recibidas.size(), 1);
  // A reference into the list of the script, to be used only before the next post, which may
  // append to that list and move its elements.
  const SolicitudRespuestaVWEB& r = procesador_.recibidas[0];
  EXPECT_EQ(procesador_.codigos[0], 1);
  EXPECT_EQ(r.compania, QStringLiteral("CLI"));
  EXPECT_EQ(r.sede, QStringLiteral("SEDE1"));
  EXPECT_EQ(r.inventario, QStringLiteral("INV1"));
  EXPECT_EQ(r.puerto, servicio_->Puerto());
  EXPECT_FALSE(r.mostrarVentanas);
  // The log tells the activity without either token.
  EXPECT_TRUE(s->UC().contains(QStringLiteral("Detalle Actividad: \n"))) << s->UC().toStdString();
  EXPECT_FALSE(s->UC().contains(QStringLiteral("SESION-NUEVA-991")));
  EXPECT_FALSE(s->UC().contains(QStringLiteral("SESION-ANTERIOR-77")));
  // Only the first post of a request may show the tip.
  EXPECT_FALSE(s->MostrarTip);

  // An answer the processing cannot act upon: nothing read back.
  procesador_.resultado = ResultadoRespuestaVWEB{};
  // Set alone on a default result, so the value is there to be read by mistake; the caller must
  // still find "sin tocar".
  procesador_.resultado.hayMasCodigo = QStringLiteral("no debe leerse");
  auto otra = solicitud();
  const Post q = procesar(*otra);
  EXPECT_FALSE(q.resultado);
  EXPECT_EQ(q.codigo, QStringLiteral("sin tocar"));
  EXPECT_EQ(otra->TokenSesion, QStringLiteral("SESION-ANTERIOR-77"));
}

TEST_F(EnvioVWEB, UnaRespuestaQueNoSePuedeUsarQuedaEnElRegistroDeEventos) {
  procesador_.resultado.xmlOK = true;
  const struct {
    const char* caso;
    QByteArray cuerpo;
    // The declared type decides the warning: a broken body told as text/xml gives the one about
    // loading, while a body told as text/plain gives the one about parsing.
    QByteArray tipo;
    const char* aviso;
  } casos[] = {
      {"not XML, told as text", "esto no es XML", "text/plain", "Error en el parsing de información de VelmoraWeb"},
      {"not XML, told as XML", "<a><b></a>", "text/xml", "Error en la carga de información de VelmoraWeb"},
      {"a DTD", "<!DOCTYPE r [<!ENTITY x \"y\">]><r>&x;</r>", "text/plain",
       "Error en el parsing de información de VelmoraWeb"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    servicio_->Encolar(ServicioNubeDePrueba::Guion{200, c.cuerpo, c.tipo});
    auto s = solicitud();
    EXPECT_FALSE(procesar(*s).resultado);
    EXPECT_EQ(s->UltimoAviso(), QString::fromUtf8(c.aviso));
  }
  // The three bodies were turned down before the processing, although its script would have
  // reported xmlOK.
  EXPECT_TRUE(procesador_.recibidas.isEmpty());

  // No server: nothing posted, nothing said about a post.
  const qsizetype antes = servicio_->Recibidas().size();
  auto s = solicitud();
  s->servidor.clear();
  const Post p = procesar(*s);
  EXPECT_FALSE(p.resultado);
  // The status is emptied, not left alone: "sin tocar" is gone although nothing was posted.
  EXPECT_EQ(p.estado, QString());
  EXPECT_EQ(s->UltimoAviso(), QStringLiteral("Error en la carga de información de VelmoraWeb"));
  EXPECT_FALSE(s->UC().contains(QStringLiteral("Envio de datos")));
  EXPECT_EQ(servicio_->Recibidas().size(), antes);
}

TEST_F(EnvioVWEB, UnCertificadoNoConfiableNoRecibeNadaYHttpSoloComoSeEscribe) {
  confianza_.reset();
  auto s = solicitud();
  const Post p = procesar(*s);
  EXPECT_FALSE(p.resultado);
  EXPECT_EQ(p.estado, clsConexionVWEBXML::EstadoCertificadoNoConfiable());
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());

  // http only as typed: a plain server answers the address that says http;
  // an address without a scheme, or with https, never falls back to it (a
  // server that drops every connection shows the attempt failing at once).
  ServidorHTTPDePrueba plano;
  ServidorHTTPDePrueba::Respuesta respuestaPlana;
  respuestaPlana.cuerpo = ServicioNubeDePrueba::Respuesta(1, QStringLiteral("0"));
  respuestaPlana.tipo = "text/xml";
  plano.responder("reportar/velmora.aspx", respuestaPlana);
  QTcpServer cortante;
  // Port 0 lets the system pick a free one, read back later with serverPort().
  ASSERT_TRUE(cortante.listen(QHostAddress::LocalHost, 0));
  int intentos = 0;
  QObject::connect(&cortante, &QTcpServer::newConnection, [&]() {
    // One signal may stand for several waiting connections, so the queue is emptied; otherwise an
    // attempt could go uncounted and stay open.
    while (QTcpSocket* k = cortante.nextPendingConnection()) {
      ++intentos;
      // Cuts the connection without a TLS reply, so the client fails at once and does not wait for
      // a timeout. The socket is deleted later, from the event loop, as its signals may still be
      // in progress.
      k->abort();
      k->deleteLater();
    }
  });
  procesador_.resultado.xmlOK = true;
  procesador_.resultado.resultadoTransaccion = true;
  const struct {
    const char* servidor;
    bool plano;
  } casos[] = {{"127.0.0.1", false}, {"https://127.0.0.1", false}, {"http://127.0.0.1", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.servidor);
    auto t = solicitud();
    t->servidor = QString::fromLatin1(c.servidor);
    t->Puerto = c.plano ? plano.puerto() : cortante.serverPort();
    // The counter runs on through the table, so a row compares with its own starting value.
    const int antes = intentos;
    const Post r = procesar(*t);
    EXPECT_EQ(r.resultado, c.plano);
    if (c.plano) {
      EXPECT_EQ(r.estado, QStringLiteral("200"));
      ASSERT_EQ(plano.peticiones().size(), 1);
    } else {
      EXPECT_EQ(r.estado, QString());
      // Exactly one more connection: a second one would mean that the request had tried again, for
      // instance over http.
      EXPECT_EQ(intentos, antes + 1);
    }
  }
}

TEST_F(EnvioVWEB, LasCopiasDeDiagnosticoLlevanLosSecretosEnmascarados) {
  QTemporaryDir t;
  procesador_.resultado.xmlOK = true;
  // A folder that does not exist yet, so its mere presence tells whether the request wrote
  // anything.
  const QString carpeta = t.filePath(QStringLiteral("XMLVWEB"));
  {
    // Off by default: nothing written.
    auto s = solicitud();
    s->Copias().EstablecerCarpeta(carpeta);
    procesar(*s);
    EXPECT_FALSE(QFileInfo::exists(carpeta));
  }
  auto s = solicitud();
  s->Copias().EstablecerCarpeta(carpeta);
  s->Copias().EstablecerActivas(true);
  s->XMLAgregarNodo(s->NodoContenido(), QStringLiteral("Password"), QStringLiteral("s3creta"));
  servicio_->Encolar(200, ServicioNubeDePrueba::Respuesta(1, QStringLiteral("5"), QStringLiteral("SESION-NUEVA-991")));
  procesar(*s);
  const QStringList c = QDir(carpeta).entryList({QStringLiteral("C *.xml")}, QDir::Files);
  const QStringList r = QDir(carpeta).entryList({QStringLiteral("R *.xml")}, QDir::Files);
  ASSERT_EQ(c.size(), 1);
  ASSERT_EQ(r.size(), 1);
  // A file that cannot be opened reads as empty, which would satisfy the checks for absent
  // secrets; the checks for expected elements make such a case fail.
  const auto leer = [&](const QString& n) {
    QFile f(QDir(carpeta).filePath(n));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray copia = leer(c[0]);
  const QByteArray respuesta = leer(r[0]);
  EXPECT_TRUE(copia.contains("<cliente>CLI</cliente>"));
  EXPECT_TRUE(copia.contains("<sesion>********</sesion>"));
  EXPECT_TRUE(copia.contains("<clave>********</clave>"));
  EXPECT_TRUE(copia.contains("<Password>********</Password>"));
  EXPECT_FALSE(copia.contains("SESION-ANTERIOR-77"));
  EXPECT_FALSE(copia.contains("s3creta"));
  EXPECT_TRUE(respuesta.contains("<respuesta>1</respuesta>"));
  EXPECT_FALSE(respuesta.contains("SESION-NUEVA-991"));
  // The document posted is whole all the same.
  EXPECT_TRUE(servicio_->Recibidas().last().xml.contains("s3creta"));
  // A second request within the same second leaves a copy of its own.
  auto otra = solicitud();
  otra->Copias().EstablecerCarpeta(carpeta);
  otra->Copias().EstablecerActivas(true);
  procesar(*otra);
  procesar(*otra);
  // One copy from the first request and two from the posts of otra make three; names that clashed
  // within the second would leave fewer.
  EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("C *.xml")}, QDir::Files).size(), 3);
}

}  // namespace
