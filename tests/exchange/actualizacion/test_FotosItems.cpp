// The item pictures an answer of type 4 lists: which are downloaded (newer
// on the service than the stored one, the item known, the code fit for an
// address), what is taken as a picture, the rows written with the server's
// day in the answer's one transaction, and the check of the codes.
#include <QImage>
#include <QUrlQuery>

#include <functional>

#include "PruebaActualizacion.h"
#include "clsRecordset.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/FotosItemsVWEB.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/SolicitudRespuestaVWEB.h"

// Checks the item picture download from two sides: the code check on its own, and whole type 4
// answers run against a test web server. The fixture fills the item table, scripts what the server
// returns for each code and logs the requests it gets. A test builds a list, runs it through the
// synchroniser or the client's answer processor, then compares three traces: the requests made,
// the rows in Imagenes and the text of the log. Requests pile up over a whole test, so a second
// run is judged by what it adds to the earlier ones.
TEST(ValidarLetrasCodigo, SoloMayusculasDigitosGuionYSubrayado) {
  const struct {
    const char* codigo;
    bool valido;
    const char* letra;  // the last offending character
  } casos[] = {
      {"ABC-123_XYZ", true, ""},
      {"", true, ""},
      {"0987654321", true, ""},
      {"abc", false, "c"},
      {"ABc", false, "c"},
      {"A.B", false, "."},
      {"A/B", false, "/"},
      {"A B", false, " "},
      {"a.B/", false, "/"},
      {"A&B=C", false, "="},
      {"ÑANDÚ", false, "Ú"},
  };
  // Several bad characters in one code report the last: "a.B/" has a, the dot and the slash wrong
  // and gives "/", and "ÑANDÚ" gives "Ú" because accented capitals are refused too.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Declared inside the loop so that no letter is left over from the case before; a valid code
    // has to leave it empty.
    QString letra;
    EXPECT_EQ(FotosItemsVWEB::ValidarLetrasCodigo(QString::fromUtf8(c.codigo), letra), c.valido);
    EXPECT_EQ(letra, QString::fromUtf8(c.letra));
  }
}

namespace {

// Fixture for the tests that run a whole answer. The server's handler writes pedidos_ and
// enTransaccion_ while correr is at work, and the tests read them afterwards.
class FotosItems : public PruebaActualizacion {
 protected:
  void SetUp() override {
    PruebaActualizacion::SetUp();
    // The base may have skipped or failed, and the inserts and the handler below need what it sets
    // up.
    if (IsSkipped() || HasFatalFailure()) return;
    // NOEXISTE is left out on purpose, to stand for an unknown item. "A 1" is a known item, so
    // only its space can keep it from being requested.
    for (const char* i : {"I1", "I2", "I3", "HTML", "I404", "A 1"})
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'x')"), {QString::fromLatin1(i)});
    // The site serves each code's picture by the query "i=<code>&t=0".
    sitio_->atenderCon([this](const ServidorHTTPDePrueba::Peticion& p) {
      // Once true it stays true, so a single request made inside a transaction is enough to show.
      enTransaccion_ = enTransaccion_ || punto_.NivelTransaccion() > 0;
      const QUrlQuery q(QString::fromLatin1(p.consulta));
      const QString codigo = q.queryItemValue(QStringLiteral("i"), QUrl::FullyDecoded);
      // Logged before the answer is chosen, so requests that end in 404 count as well.
      pedidos_ << p.ruta + '?' + p.consulta;
      ServidorHTTPDePrueba::Respuesta r;
      if (p.ruta != "reportar/imgdb.ashx" || q.queryItemValue(QStringLiteral("t")) != QLatin1String("0") ||
          codigo == QLatin1String("I404")) {
        r.estado = 404;
        r.cuerpo = "no hay";
      } else if (codigo == QLatin1String("HTML")) {
        // Unlike I404 no error status is set here, so the body itself has to be recognised as no
        // picture.
        r.cuerpo = "<html><body>Imagen no disponible</body></html>";
      } else {
        r.tipo = "image/png";
        r.cuerpo = imagen("PNG");
      }
      return r;
    });
  }

  // A stored picture of the item, dated `fecha`, with bytes of its own.
  void almacenada(const QString& codigo, const QDate& fecha) {
    // The stored bytes are not a decodable image, which lets a test tell a kept row from a
    // replaced one.
    sql(QStringLiteral("INSERT INTO Imagenes (Modulo, Origen, idOrigen, idOrigenN, Imagen, Comprimida, Fecha) VALUES "
                       "('VELMORA', 1, ?, 0, ?, 1, ?)"),
        {codigo, QByteArray("anterior"), fecha.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")});
  }

  // The answer's list: code and the service's date of each.
  static QString lista(const QList<QPair<QString, QString>>& elementos) {
    QString l = QStringLiteral("<Imagenes>");
    for (const auto& [codigo, fecha] : elementos) {
      l += QStringLiteral("<Imagen>");
      // A null code or date leaves its element out altogether, while an empty string that is not
      // null would still write an empty element. Values go in unescaped, so they must hold no XML
      // markup characters.
      if (!codigo.isNull()) l += QStringLiteral("<idOrigen>") + codigo + QStringLiteral("</idOrigen>");
      if (!fecha.isNull()) l += QStringLiteral("<Fecha>") + fecha + QStringLiteral("T00:00:00</Fecha>");
      l += QStringLiteral("</Imagen>");
    }
    return l + QStringLiteral("</Imagenes>");
  }

  struct Corrida {
    bool procesada;
    QString registro;
  };
  // Runs one answer through a new synchroniser, so two runs in a test share only the database and
  // the request log. The picture handler is registered and the server address set before Activar
  // does the work.
  Corrida correr(const QString& cuerpo, std::function<bool()> cancelacion = {}) {
    SincronizacionXML x(punto_, entorno_);
    FotosItemsVWEB::Registrar(x);
    x.Cancelacion = std::move(cancelacion);
    x.CompaniaPunto = x.SedePunto = QStringLiteral("DEF");
    x.servidor = QStringLiteral("https://127.0.0.1");
    x.Puerto = sitio_->puerto();
    Respuesta r;
    r.tipo = QStringLiteral("4");
    r.cuerpo = cuerpo;
    EXPECT_TRUE(x.XML(r.xml()));
    x.Activar();
    // Holds for cancelled and refused answers too: no run may leave a transaction open.
    EXPECT_EQ(punto_.NivelTransaccion(), 0);
    return {x.ResultadoTransaccion, x.TextoProceso()};
  }
  QStringList codigosPedidos() const {
    QStringList r;
    // Takes the part after the question mark and reads its "i": "reportar/imgdb.ashx?i=I1&t=0"
    // gives I1.
    for (const QByteArray& p : pedidos_)
      r << QUrlQuery(QString::fromLatin1(p.mid(p.indexOf('?') + 1))).queryItemValue(QStringLiteral("i"));
    return r;
  }
  // Drops the time, so the tests compare days only.
  QDate fechaDe(const QString& codigo) {
    return clsRecordset::FechaHoraDe(valor(
                                         QStringLiteral("SELECT Fecha FROM Imagenes WHERE Origen = 1 AND Modulo = "
                                                        "'VELMORA' AND idOrigen = ?"),
                                         {codigo}))
        .date();
  }
  QByteArray bytesDe(const QString& codigo) {
    return valor(QStringLiteral("SELECT Imagen FROM Imagenes WHERE Origen = 1 AND Modulo = 'VELMORA' AND idOrigen = ?"),
                 {codigo})
        .toByteArray();
  }
  qint64 filas() { return valor(QStringLiteral("SELECT COUNT(*) FROM Imagenes")).toLongLong(); }

  QList<QByteArray> pedidos_;
  bool enTransaccion_ = false;
};

TEST_P(FotosItems, SeDescarganLasMasRecientesYSeGuardanConElDiaDelServidor) {
  const QDate ayer = kHoyServidor.addDays(-1);
  almacenada(QStringLiteral("I2"), kHoyServidor);
  almacenada(QStringLiteral("I3"), ayer);
  const QString hoy = kHoyServidor.toString(Qt::ISODate);
  // I1 has no stored picture, so even a date of 2020 gets it downloaded; I3 is stored with
  // yesterday's date and is older than the list's. I2 already has today's. The second I1, without
  // a date, and the entry without a code lead to no request.
  const Corrida c = correr(lista({{QStringLiteral("I1"), QStringLiteral("2020-01-01")},
                                  {QStringLiteral("NOEXISTE"), hoy},
                                  {QStringLiteral("I2"), hoy},
                                  {QStringLiteral("HTML"), hoy},
                                  {QStringLiteral("I3"), hoy},
                                  {QStringLiteral("A 1"), hoy},
                                  {QStringLiteral("I404"), hoy},
                                  {QStringLiteral("I1"), QString()},
                                  {QString(), hoy}}));
  EXPECT_TRUE(c.procesada);
  EXPECT_FALSE(enTransaccion_) << "downloads run outside the answer's transaction";
  // Unknown items, pictures stored on or after the service's day and
  // codes unfit for an address are not asked for.
  EXPECT_EQ(codigosPedidos(),
            (QStringList{QStringLiteral("I1"), QStringLiteral("HTML"), QStringLiteral("I3"), QStringLiteral("I404")}));
  for (const QByteArray& p : pedidos_) EXPECT_TRUE(p.endsWith("&t=0")) << p.toStdString();

  // New and newer pictures stored, dated with the server's day.
  for (const char* i : {"I1", "I3"}) {
    SCOPED_TRACE(i);
    // For I1 the list said 2020-01-01, so this date can't have come from the list.
    EXPECT_EQ(fechaDe(QString::fromLatin1(i)), kHoyServidor);
    // For I3 this also shows that the old bytes, which do not decode, were replaced.
    EXPECT_FALSE(QImage::fromData(bytesDe(QString::fromLatin1(i))).isNull());
  }
  EXPECT_EQ(bytesDe(QStringLiteral("I2")), QByteArray("anterior"));
  EXPECT_EQ(fechaDe(QStringLiteral("I2")), kHoyServidor);
  // The three are I1, I2 and I3; HTML and I404 were requested but left no row.
  EXPECT_EQ(filas(), 3) << "an error page is no picture";
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Imagenes WHERE idOrigen = 'I3'")).toInt(), 1);

  // The count takes in all nine entries, even the repeated one and the one without a code.
  EXPECT_TRUE(c.registro.contains(QStringLiteral("Cargar Imágenes (9)")));
  EXPECT_TRUE(c.registro.contains(QStringLiteral("Imagen de I1 actualizada: True")));
  EXPECT_TRUE(c.registro.contains(QStringLiteral("Imagen de I3 actualizada: True")));
  EXPECT_TRUE(c.registro.contains(QStringLiteral("Imagen de HTML actualizada: False")));
  EXPECT_TRUE(c.registro.contains(QStringLiteral("Imagen de I404 actualizada: False")));
  EXPECT_TRUE(c.registro.contains(QStringLiteral("Actualizar Imagen: Caracter no permitido \" \" en código A 1. no se "
                                                 "descargará imagen.")));
  EXPECT_FALSE(c.registro.contains(QStringLiteral("Imagen de A 1")));
  // A picture that is already up to date is passed over without a log line of this kind.
  EXPECT_FALSE(c.registro.contains(QStringLiteral("Imagen de I2")));
  EXPECT_EQ(restos(), QStringList());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(FotosItems, UnaImagenDelDiaNoSeDescargaOtraVezElMismoDia) {
  const QString hoy = kHoyServidor.toString(Qt::ISODate);
  EXPECT_TRUE(correr(lista({{QStringLiteral("I1"), hoy}})).procesada);
  EXPECT_EQ(codigosPedidos(), QStringList{QStringLiteral("I1")});
  // The row is dated with its download: the same answer again asks nothing.
  EXPECT_TRUE(correr(lista({{QStringLiteral("I1"), hoy}})).procesada);
  // Still one entry after two runs, so the second made no request: the stored day equals the
  // listed day, and only a later one counts as newer.
  EXPECT_EQ(codigosPedidos(), QStringList{QStringLiteral("I1")});
  // A later picture of the service is fetched again, into the same row.
  EXPECT_TRUE(correr(lista({{QStringLiteral("I1"), kHoyServidor.addDays(1).toString(Qt::ISODate)}})).procesada);
  EXPECT_EQ(codigosPedidos(), (QStringList{QStringLiteral("I1"), QStringLiteral("I1")}));
  EXPECT_EQ(filas(), 1);
}

TEST_P(FotosItems, SinListaNoSeAplicaYUnaFilaQueNoSeGuardaSoloSeRegistra) {
  // An answer without the Imagenes element is reported as not processed, and nothing is requested.
  const Corrida sin = correr(QStringLiteral("<Otra/>"));
  EXPECT_FALSE(sin.procesada);
  EXPECT_TRUE(pedidos_.isEmpty());

  // A picture that cannot be stored is logged False and the list goes on,
  // without asking anybody inside the transaction.
  if (motor() == MotorPrueba::SQLite)
    sql(QStringLiteral("CREATE TRIGGER falla_imagenes BEFORE INSERT ON Imagenes WHEN NEW.idOrigen = 'I3' BEGIN SELECT "
                       "RAISE(ABORT, 'falla'); END"));
  else
    sql(QStringLiteral("CREATE TRIGGER falla_imagenes BEFORE INSERT ON Imagenes FOR EACH ROW BEGIN IF NEW.idOrigen = "
                       "'I3' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; END"));
  const QString hoy = kHoyServidor.toString(Qt::ISODate);
  const Corrida c = correr(lista({{QStringLiteral("I1"), hoy}, {QStringLiteral("I3"), hoy}}));
  sql(QStringLiteral("DROP TRIGGER falla_imagenes"));
  EXPECT_TRUE(c.procesada);
  // I3 was downloaded, so its False in the log comes from the trigger that rejects the insert and
  // not from the server.
  EXPECT_EQ(codigosPedidos(), (QStringList{QStringLiteral("I1"), QStringLiteral("I3")}));
  // The row of I1 survives the failed insert of I3 in the same answer.
  EXPECT_EQ(filas(), 1);
  EXPECT_EQ(fechaDe(QStringLiteral("I1")), kHoyServidor);
  EXPECT_TRUE(c.registro.contains(QStringLiteral("Imagen de I1 actualizada: True")));
  EXPECT_TRUE(c.registro.contains(QStringLiteral("Imagen de I3 actualizada: False")));
  EXPECT_EQ(restos(), QStringList());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(FotosItems, CancelarCortaLaListaYNoAplicaNada) {
  const QString hoy = kHoyServidor.toString(Qt::ISODate);
  // Cancellation turns true as soon as one request is logged, so I1 is fetched and I3 is never
  // asked for.
  const Corrida c = correr(lista({{QStringLiteral("I1"), hoy}, {QStringLiteral("I3"), hoy}}),
                           [this] { return !pedidos_.isEmpty(); });
  EXPECT_FALSE(c.procesada);
  EXPECT_EQ(codigosPedidos(), QStringList{QStringLiteral("I1")});
  // The picture of I1 had already been requested, yet cancelling leaves no row for it either.
  EXPECT_EQ(filas(), 0);
  EXPECT_EQ(restos(), QStringList());
}

// Takes the client's path instead of correr. The test never calls FotosItemsVWEB::Registrar, so
// the processor has to handle the pictures without that step.
TEST_P(FotosItems, ElClienteRecibeLasFotosSinMasRegistro) {
  ContextoConexionVWEB contexto;
  contexto.compania = contexto.sede = contexto.inventario = contexto.companiaActual = QStringLiteral("DEF");
  ProcesadorRespuestaCliente p(punto_, contexto);
  Respuesta r;
  r.tipo = QStringLiteral("4");
  r.cuerpo = lista({{QStringLiteral("I1"), kHoyServidor.toString(Qt::ISODate)}});
  DocumentoRespuesta d;
  ASSERT_TRUE(d.Cargar(r.xml()));
  SolicitudRespuestaVWEB s;
  // The request holds a pointer to the document, which must stay alive until Procesar returns.
  s.respuesta = &d;
  s.compania = s.sede = s.inventario = QStringLiteral("DEF");
  s.servidor = QStringLiteral("https://127.0.0.1");
  s.puerto = sitio_->puerto();
  EXPECT_TRUE(p.Procesar(s).resultadoTransaccion);
  EXPECT_EQ(codigosPedidos(), QStringList{QStringLiteral("I1")});
  EXPECT_EQ(fechaDe(QStringLiteral("I1")), kHoyServidor);
}

// TEST_P cases run only once their suite is instantiated; the trigger test above picks its SQL by
// the engine given here.
VELMORA_EN_CADA_MOTOR(FotosItems);

}  // namespace
