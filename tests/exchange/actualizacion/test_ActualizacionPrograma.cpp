// The program update a session answer orders: downloaded with its detached
// signature from the loopback site, checked (signature first, then the
// answer's digest) and published, or refused with "RBDE", the files deleted
// and nothing published; only from an answer that came online over TLS; in
// a background run after the wait for the connection, which a stand-in
// drives and a cancellation ends.
#include <QFile>

#include <functional>

#include "PruebaActualizacion.h"
#include "actualizacion/ClavePublicador.h"
#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "actualizacion/VerificadorFirma.h"
#include "cifrado/clsEncriptor.h"
#include "cifrado/clsMD5File.h"
#include "clsZelVuzazir.h"
#include "intercambio/ActualizacionProgramaVWEB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/SolicitudRespuestaVWEB.h"

namespace {

// Stands in for the connection manager's run: keeps what it was handed
// and, when told, publishes the version as the real one would.
class PublicadorDePrueba : public IActualizadorBaseDeDatos {
 public:
  bool ActualizarDB(const QString& archivo, const VersionPrograma& v) override {
    ++corridas;
    ruta = archivo;
    version = v;
    QFile f(archivo);
    if (f.open(QIODevice::ReadOnly)) contenido = f.readAll();
    firma = VerificadorFirma::LeerArchivoFirma(archivo + QStringLiteral(".sig"));
    if (publicar) publicar(v);
    return true;
  }
  std::function<void(const VersionPrograma&)> publicar;
  int corridas = 0;
  QString ruta;
  VersionPrograma version;
  QByteArray contenido;
  QByteArray firma;
};

class ActualizacionPrograma : public PruebaActualizacion {
 protected:
  void SetUp() override {
    PruebaActualizacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(VerificadorFirma::GenerarParClaves(publica_, secreta_));
    clsZelVuzazir zel;
    ASSERT_TRUE(zel.Registro_SetValor(QString(), ClavePublicador::kValorRegistro,
                                      QString::fromLatin1(publica_.toBase64()), eCadena));
    producto_ = zel.NombreProducto();
    publicador_.publicar = [this](const VersionPrograma& v) {
      sql(QStringLiteral("DELETE FROM BinariosAct"));
      sql(QStringLiteral("INSERT INTO BinariosAct (Producto, Major, Minor, Revision, MD5Hash, Binario) VALUES (?, ?, ?, "
                         "?, ?, ?)"),
          {producto_, v.Major, v.Minor, v.Revision, QStringLiteral("x"), publicador_.contenido});
    };
  }

  // The answer ordering version 2.0.0 (the program runs 1.2.3) from the
  // site, the installer at `ruta`.
  QByteArray respuesta(const QString& md5Cifrado, const QString& ruta = QStringLiteral("descargas/velmora.exe"),
                       const QString& privado = QString()) const {
    return (QStringLiteral("<?xml version=\"1.0\"?><respuestavelmora><meta><respuesta>1</respuesta><tipo>99</tipo>"
                           "<Major>2</Major><Minor>0</Minor><Revision>0</Revision><Ruta>") +
            ruta + QStringLiteral("</Ruta><Servidor>") + Sitio() + QStringLiteral("</Servidor><MD5Hash>") + md5Cifrado +
            QStringLiteral("</MD5Hash>") + privado + QStringLiteral("</meta><contenido/></respuestavelmora>"))
        .toUtf8();
  }
  QString md5Cifrado(const QByteArray& datos) const {
    return clsEncriptor().Encrypt(clsMD5File().DigestStrToHexStr(QString::fromLatin1(datos)));
  }

  struct Corrida {
    ResultadoRespuestaVWEB r;
    QStringList estados;
    QList<qint32> porcentajes;
  };
  // Applies the answer as the exchange client does; `servidor` is where
  // the answer came from.
  Corrida procesar(const QByteArray& xml, const QString& servidor = QStringLiteral("https://nube.example"),
                   bool ventana = true, std::function<bool()> cancelacion = {}, bool propias = true) {
    ContextoConexionVWEB c;
    c.compania = c.sede = c.inventario = c.companiaActual = QStringLiteral("DEF");
    c.major = 1;
    c.minor = 2;
    c.revision = 3;
    ProcesadorRespuestaCliente p(punto_, c);
    Corrida corrida;
    p.EstablecerAlPreparar([&](SincronizacionXML& x) {
      if (propias) ActualizacionProgramaVWEB::Registrar(x, piezas_);
      x.Cancelacion = cancelacion;
      QObject::connect(&x, &SincronizacionXML::EstadoDescargaCambiado,
                       [&corrida](const QString& e) { corrida.estados << e; });
      QObject::connect(&x, &SincronizacionXML::PorcentajeDescargadoCambiado,
                       [&corrida](qint32 v) { corrida.porcentajes << v; });
    });
    DocumentoRespuesta d;
    EXPECT_TRUE(d.Cargar(xml));
    SolicitudRespuestaVWEB s;
    s.respuesta = &d;
    s.compania = s.sede = s.inventario = QStringLiteral("DEF");
    s.servidor = servidor;
    s.puerto = 443;
    s.mostrarVentanas = ventana;
    corrida.r = p.Procesar(s);
    EXPECT_EQ(punto_.NivelTransaccion(), 0);
    return corrida;
  }
  qint64 publicados() { return valor(QStringLiteral("SELECT COUNT(*) FROM BinariosAct")).toLongLong(); }
  QStringList rutasPedidas() const {
    QStringList r;
    for (const auto& p : sitio_->peticiones()) r << QString::fromLatin1(p.ruta);
    return r;
  }

  QByteArray publica_, secreta_;
  QString producto_;
  PublicadorDePrueba publicador_;
  ActualizacionProgramaVWEB::Piezas piezas_{&publicador_, {}, {}};
  QByteArray paquete_ = QByteArray("instalador firmado ") + QByteArray(70000, '\x5a') + "\x00\x01\x02";
};

TEST_P(ActualizacionPrograma, SoloLoFirmadoYConDigestCorrectoSePublica) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  const QByteArray buena = VerificadorFirma::Firmar(paquete_, secreta_).toBase64();
  const struct Caso {
    const char* nombre;
    QByteArray firma;  // empty: the site has no signature file
    QString md5;
    bool publica;      // the connection manager's run leaves the version published
    bool publicado;
    int corridas;
  } casos[] = {
      {"firmado y con su digest", buena, md5Cifrado(paquete_), true, true, 1},
      {"firma en bytes", VerificadorFirma::Firmar(paquete_, secreta_), md5Cifrado(paquete_), true, true, 1},
      {"firmado con otra clave", VerificadorFirma::Firmar(paquete_, otraSecreta).toBase64(), md5Cifrado(paquete_), true,
       false, 0},
      {"firma de otro paquete", VerificadorFirma::Firmar(paquete_ + "x", secreta_).toBase64(), md5Cifrado(paquete_),
       true, false, 0},
      {"sin firma", QByteArray(), md5Cifrado(paquete_), true, false, 0},
      {"digest de otro paquete", buena, md5Cifrado(paquete_ + "x"), true, false, 0},
      {"sin digest", buena, QString(), true, false, 0},
      {"digest sin cifrar", buena, clsMD5File().DigestStrToHexStr(QString::fromLatin1(paquete_)), true, false, 0},
      {"la corrida no lo publicó", buena, md5Cifrado(paquete_), false, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM BinariosAct"));
    eventos_.limpiar();
    publicador_ = PublicadorDePrueba{};
    if (c.publica)
      publicador_.publicar = [this](const VersionPrograma& v) {
        sql(QStringLiteral("INSERT INTO BinariosAct (Producto, Major, Minor, Revision, MD5Hash, Binario) VALUES (?, ?, "
                           "?, ?, ?, ?)"),
            {producto_, v.Major, v.Minor, v.Revision, QStringLiteral("x"), publicador_.contenido});
      };
    ServidorHTTPDePrueba::Respuesta instalador;
    instalador.cuerpo = paquete_;
    instalador.tipo = "application/octet-stream";
    sitio_->responder("descargas/velmora.exe", instalador);
    if (c.firma.isEmpty())
      sitio_->responder("descargas/velmora.exe.sig", 404, "no hay");
    else
      sitio_->responder("descargas/velmora.exe.sig", 200, c.firma);

    const Corrida corrida = procesar(respuesta(c.md5));
    EXPECT_EQ(corrida.r.actualizacionOrdenada, c.publicado);
    EXPECT_FALSE(corrida.r.resultadoTransaccion) << "an update order never counts as the exchange's result";
    EXPECT_EQ(publicador_.corridas, c.corridas);
    EXPECT_EQ(publicados(), c.publicado ? 1 : 0);
    ASSERT_EQ(eventos_.codigos.size(), 1);
    if (c.publicado) {
      EXPECT_EQ(eventos_.codigos.first(), QStringLiteral("RBDO"));
      EXPECT_EQ(eventos_.tipos.first(), 13);
      EXPECT_EQ(eventos_.descripciones.first(),
                QStringLiteral("Archivo de actualización descargado, se actualizará al reiniciar ") + producto_);
    } else {
      EXPECT_EQ(eventos_.codigos.first(), QStringLiteral("RBDE"));
      EXPECT_EQ(eventos_.tipos.first(), 14);
      EXPECT_EQ(eventos_.descripciones.first(),
                QStringLiteral("Error al descargar actualización, se reintentará en la próxima conexión"));
      EXPECT_TRUE(corrida.r.actividad.contains(
          QStringLiteral("Error al descargar actualización, se reintentará en la próxima conexión")));
    }
    if (c.corridas) {
      // The publication got the installer whole, an installer's name and
      // its signature beside it.
      EXPECT_EQ(publicador_.contenido, paquete_);
      EXPECT_TRUE(publicador_.ruta.endsWith(QStringLiteral(".exe")));
      EXPECT_EQ(publicador_.firma, VerificadorFirma::Firmar(paquete_, secreta_));
      EXPECT_EQ(publicador_.version.Major, 2);
      EXPECT_EQ(publicador_.version.Minor, 0);
      EXPECT_FALSE(QFile::exists(publicador_.ruta));
    }
    EXPECT_EQ(restos(), QStringList()) << "the downloaded files are deleted";
    EXPECT_TRUE(corrida.estados.contains(QStringLiteral("Descarga finalizada")));
    EXPECT_TRUE(corrida.porcentajes.contains(100));
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
}

TEST_P(ActualizacionPrograma, ElServidorPrivadoUsaSuPaginaYNoLaRutaDeLaRespuesta) {
  // The private server over plain HTTP, as its address says.
  ServidorHTTPDePrueba privado;
  ServidorHTTPDePrueba::Respuesta instalador;
  instalador.cuerpo = paquete_;
  privado.responder("reportar/actualizacion.aspx", instalador);
  privado.responder("reportar/actualizacion.aspx.sig", 200, VerificadorFirma::Firmar(paquete_, secreta_).toBase64());
  const QString elemento = QStringLiteral("<ServidorPrivado>http://127.0.0.1</ServidorPrivado><PuertoPrivado>") +
                           QString::number(privado.puerto()) + QStringLiteral("</PuertoPrivado>");
  const Corrida corrida = procesar(respuesta(md5Cifrado(paquete_), QStringLiteral("otra/ruta.exe"), elemento));
  EXPECT_TRUE(corrida.r.actualizacionOrdenada);
  EXPECT_EQ(publicador_.corridas, 1);
  EXPECT_TRUE(sitio_->peticiones().isEmpty()) << "the answer's own server is not asked";
  QStringList rutas;
  for (const auto& p : privado.peticiones()) rutas << QString::fromLatin1(p.ruta);
  EXPECT_EQ(rutas, (QStringList{QStringLiteral("reportar/actualizacion.aspx"),
                                QStringLiteral("reportar/actualizacion.aspx.sig")}));
  EXPECT_EQ(eventos_.codigos, QStringList{QStringLiteral("RBDO")});
}

TEST_P(ActualizacionPrograma, SoloUnaRespuestaEnLineaPorTLSOrdenaLaDescarga) {
  ServidorHTTPDePrueba::Respuesta instalador;
  instalador.cuerpo = paquete_;
  sitio_->responder("descargas/velmora.exe", instalador);
  sitio_->responder("descargas/velmora.exe.sig", 200, VerificadorFirma::Firmar(paquete_, secreta_).toBase64());
  for (const char* origen : {"http://nube.example", ""}) {
    SCOPED_TRACE(origen);
    const Corrida corrida = procesar(respuesta(md5Cifrado(paquete_)), QString::fromLatin1(origen));
    EXPECT_FALSE(corrida.r.actualizacionOrdenada);
    EXPECT_TRUE(sitio_->peticiones().isEmpty());
    EXPECT_EQ(publicador_.corridas, 0);
    EXPECT_TRUE(eventos_.codigos.isEmpty());
    EXPECT_TRUE(corrida.r.actividad.contains(QStringLiteral("solo se recibe en línea")));
  }
  // The same answer over TLS downloads it.
  EXPECT_TRUE(procesar(respuesta(md5Cifrado(paquete_))).r.actualizacionOrdenada);
  EXPECT_EQ(rutasPedidas(), (QStringList{QStringLiteral("descargas/velmora.exe"),
                                         QStringLiteral("descargas/velmora.exe.sig")}));
}

TEST_P(ActualizacionPrograma, EnSegundoPlanEsperaLaConexionYSePuedeCancelar) {
  ServidorHTTPDePrueba::Respuesta instalador;
  instalador.cuerpo = paquete_;
  sitio_->responder("descargas/velmora.exe", instalador);
  sitio_->responder("descargas/velmora.exe.sig", 200, VerificadorFirma::Firmar(paquete_, secreta_).toBase64());
  const struct Caso {
    const char* nombre;
    bool ventana;
    int fallas;          // tests that fail before one succeeds; -1: none ever does
    int cancelarTras;    // pauses before the cancellation; -1: never
    int pruebas;
    int pausas;
    bool descargado;
  } casos[] = {
      {"con la ventana a la vista no se espera", true, -1, -1, 0, 0, true},
      {"conectado a la primera", false, 0, -1, 1, 0, true},
      {"tras tres fallas", false, 3, -1, 4, 3, true},
      {"nunca conecta", false, -1, -1, 8641, 8640, false},
      {"cancelado durante la espera", false, -1, 2, 2, 2, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM BinariosAct"));
    eventos_.limpiar();
    const qsizetype pedidas = sitio_->peticiones().size();
    int pruebas = 0, pausas = 0;  // calls of the stand-ins
    QList<qint32> esperas;
    QUrl probada;
    bool enTransaccion = false;
    piezas_.probarConexion = [&](const QUrl& u) {
      probada = u;
      enTransaccion = enTransaccion || punto_.NivelTransaccion() > 0;
      ++pruebas;
      return c.fallas >= 0 && pruebas > c.fallas;
    };
    piezas_.pausar = [&](qint32 ms) {
      ++pausas;
      esperas << ms;
    };
    const Corrida corrida =
        procesar(respuesta(md5Cifrado(paquete_)), QStringLiteral("https://nube.example"), c.ventana,
                 [&] { return c.cancelarTras >= 0 && pausas >= c.cancelarTras; });
    EXPECT_EQ(pruebas, c.pruebas);
    EXPECT_EQ(pausas, c.pausas);
    EXPECT_FALSE(enTransaccion) << "the wait holds no transaction";
    for (qint32 ms : esperas) EXPECT_EQ(ms, 5000);
    if (c.pruebas > 0) {
      EXPECT_EQ(probada.host(), QStringLiteral("127.0.0.1"));
      EXPECT_EQ(probada.port(), sitio_->puerto());
    }
    EXPECT_EQ(corrida.r.actualizacionOrdenada, c.descargado);
    EXPECT_EQ(sitio_->peticiones().size() - pedidas, c.descargado ? 2 : 0);
    EXPECT_EQ(publicados(), c.descargado ? 1 : 0);
    // Given up: nothing downloaded, nothing recorded.
    if (!c.descargado) {
      EXPECT_TRUE(eventos_.codigos.isEmpty());
    }
    EXPECT_EQ(restos(), QStringList());
  }
}

TEST_P(ActualizacionPrograma, ElDigestDeLaRespuestaSeComparaDescifrado) {
  QFile f(temporales_.filePath(QStringLiteral("paquete.exe")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(paquete_);
  f.close();
  const struct {
    const char* nombre;
    QString md5;
    bool ok;
  } casos[] = {
      {"el suyo", md5Cifrado(paquete_), true},
      {"otro", md5Cifrado("otro"), false},
      {"vacío", QString(), false},
      {"sin cifrar", clsMD5File().DigestStrToHexStr(QString::fromLatin1(paquete_)), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    SincronizacionXML x(punto_, entorno_);
    ASSERT_TRUE(x.XML(respuesta(c.md5)));
    QString accion;
    x.AnalizarEncabezado(accion);
    EXPECT_EQ(ActualizacionProgramaVWEB(x).MD5OK(f.fileName()), c.ok);
  }
}

TEST_P(ActualizacionPrograma, LaDireccionDelInstaladorSaleDelEncabezado) {
  const struct {
    const char* nombre;
    QString servidor, ruta, privado, puerto;
    QString direccion;  // empty: none
  } casos[] = {
      {"servidor y ruta", QStringLiteral("descargas.example"), QStringLiteral("/bin/v.exe"), QString(), QString(),
       QStringLiteral("https://descargas.example/bin/v.exe")},
      {"http cuando lo dice", QStringLiteral("http://descargas.example"), QStringLiteral("v.exe?n=2"), QString(),
       QString(), QStringLiteral("http://descargas.example/v.exe?n=2")},
      {"privado con puerto", QStringLiteral("descargas.example"), QStringLiteral("v.exe"),
       QStringLiteral("http://10.0.0.5"), QStringLiteral("8080"),
       QStringLiteral("http://10.0.0.5:8080/reportar/actualizacion.aspx")},
      {"privado sin puerto", QStringLiteral("descargas.example"), QStringLiteral("v.exe"),
       QStringLiteral("interno.example"), QString(), QStringLiteral("https://interno.example/reportar/actualizacion.aspx")},
      {"sin servidor", QString(), QStringLiteral("v.exe"), QString(), QString(), QString()},
      {"puerto cero", QStringLiteral("descargas.example:0"), QStringLiteral("v.exe"), QString(), QString(), QString()},
      {"sin ruta", QStringLiteral("descargas.example"), QString(), QString(), QString(), QString()},
      {"servidor con ruta propia", QStringLiteral("https://x.example/otra"), QStringLiteral("v.exe"), QString(),
       QString(), QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString meta = QStringLiteral("<respuesta>1</respuesta><tipo>99</tipo><Major>2</Major><Minor>0</Minor><Revision>0"
                                  "</Revision><Ruta>") +
                   c.ruta + QStringLiteral("</Ruta><Servidor>") + c.servidor +
                   QStringLiteral("</Servidor><MD5Hash></MD5Hash>");
    if (!c.privado.isEmpty())
      meta += QStringLiteral("<ServidorPrivado>") + c.privado + QStringLiteral("</ServidorPrivado><PuertoPrivado>") +
              c.puerto + QStringLiteral("</PuertoPrivado>");
    SincronizacionXML x(punto_, entorno_);
    ASSERT_TRUE(x.XML(QStringLiteral("<respuestavelmora><meta>%1</meta></respuestavelmora>").arg(meta).toUtf8()));
    QString accion;
    x.AnalizarEncabezado(accion);
    const QUrl u = ActualizacionProgramaVWEB(x).DireccionInstalador();
    EXPECT_EQ(u.isValid() ? u.toString() : QString(), c.direccion);
  }
}

TEST_P(ActualizacionPrograma, ElClienteLaDescargaSinMasRegistro) {
  // The client's own registration, with the connection manager's real
  // publication: a package signed with another key never gets that far.
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  ServidorHTTPDePrueba::Respuesta instalador;
  instalador.cuerpo = paquete_;
  sitio_->responder("descargas/velmora.exe", instalador);
  sitio_->responder("descargas/velmora.exe.sig", 200, VerificadorFirma::Firmar(paquete_, otraSecreta).toBase64());
  const Corrida corrida = procesar(respuesta(md5Cifrado(paquete_)), QStringLiteral("https://nube.example"), true, {},
                                   false);
  EXPECT_FALSE(corrida.r.actualizacionOrdenada);
  EXPECT_EQ(rutasPedidas(), (QStringList{QStringLiteral("descargas/velmora.exe"),
                                         QStringLiteral("descargas/velmora.exe.sig")}));
  EXPECT_EQ(eventos_.codigos, QStringList{QStringLiteral("RBDE")});
  EXPECT_EQ(publicados(), 0);
  EXPECT_EQ(restos(), QStringList());
}

VELMORA_EN_CADA_MOTOR(ActualizacionPrograma);

}  // namespace
