// A transmission of the point to the stand-in of the cloud service over
// TLS, on each engine under the program's daily login, with an answer
// processing that reports success or failure per service function: the
// companies in the web exchange, read before any exchange; the steps in their
// order, each switched on by its capability; the step mode, confirmed or
// declined step by step; the lot closed before transmitting only when a
// batch run names the company; and the outcome, with success only when
// every step succeeded.
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "ServicioNubeDePrueba.h"
#include "b2b/basB2B.h"
#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/LoteTransporte.h"
#include "intercambio/ProcesadorRespuestaVWEB.h"
#include "intercambio/TransmisionVWEB.h"
#include "intercambio/clsConexionVWEB.h"

namespace {

// The capability columns the sequence reads.
constexpr const char* kCerrarLote = "PtoCerrarLoteSiempreAntesDeTransmitir";
constexpr const char* kSeguridad = "PtoVelmoraRecibeUnificacionSeguridad";
constexpr const char* kCodigos = "PtoVelmoraRecibeUnificacionCodigos";
constexpr const char* kReporteInventario = "PtoVelmoraEnviaReporteDiarioInventario";
constexpr const char* kReporteVentas = "PtoVelmoraEnviaReporteDiarioVentas";
constexpr const char* kOrganizacion = "PtoPerteneceAOrganizacion";
constexpr const char* kHomologado = "PtoHomologadoVelmoraCloud";
const QStringList kTodasLasCapacidades = {kCerrarLote,     kSeguridad,    kCodigos,   kReporteInventario,
                                          kReporteVentas, kOrganizacion, kHomologado};

// The service functions the sequence and its session call themselves (the
// other steps post functions of their own, or nothing, as they find).
const QStringList kFuncionesPropias = {
    QStringLiteral("ChequearVersion"),        QStringLiteral("IniciarSesion"),
    QStringLiteral("Seguridad"),              QStringLiteral("TrasladosPuntoAPuntoAprobados"),
    QStringLiteral("CambiosItemsEnServidor"), QStringLiteral("CerrarSesion")};

// Every step name of a transmission with every capability on, in order.
const QStringList kPasosCompletos = {
    QStringLiteral("Chequear Versión"),      QStringLiteral("Iniciar Sesion"),
    QStringLiteral("Vaciar Respuesta"),      QStringLiteral("Consultar Seguridad"),
    QStringLiteral("Purgar Traslados"),      QStringLiteral("Codigos Renombrados"),
    QStringLiteral("Vaciar Respuesta 2"),    QStringLiteral("Recibir Cambios Items"),
    QStringLiteral("Reportar Predata"),      QStringLiteral("Subir Lotes"),
    QStringLiteral("Vaciar Respuesta 3"),    QStringLiteral("Cerrar Sesion")};
const QStringList kPasosDeCapacidad = {QStringLiteral("Consultar Seguridad"), QStringLiteral("Codigos Renombrados"),
                                       QStringLiteral("Reportar Predata"), QStringLiteral("Subir Lotes")};
// The steps done by other members of the client (pending responses, renames,
// daily activity, lots): declined where a test looks at the outcome, so that
// the outcome is the sequence's own.
const QSet<QString> kPasosAjenos = {QStringLiteral("Vaciar Respuesta"),   QStringLiteral("Codigos Renombrados"),
                                    QStringLiteral("Vaciar Respuesta 2"), QStringLiteral("Reportar Predata"),
                                    QStringLiteral("Subir Lotes"),        QStringLiteral("Vaciar Respuesta 3")};

// What the clean-up of brands and departments says when it runs.
const QString kLimpieza = QStringLiteral("Limpiando Marcas y Departamentos que no están relacionados");

QStringList sin(QStringList pasos, const QStringList& quitar) {
  for (const QString& q : quitar) pasos.removeAll(q);
  return pasos;
}

// The answer processing as a script: every answer is one the processing
// acts upon; its transaction succeeds unless its function (or function and
// company, "Funcion@CIA") is listed to fail.
class ProcesadorGuionado : public ProcesadorRespuestaVWEB {
 public:
  explicit ProcesadorGuionado(const ServicioNubeDePrueba& s) : servicio_(s) {}
  QSet<QString> fallan;
  // Called with the function of each answer before it is reported.
  std::function<void(const QString& funcion, const QString& compania)> alProcesar;

  ResultadoRespuestaVWEB Procesar(const SolicitudRespuestaVWEB&) override {
    const ServicioNubeDePrueba::Recibida& r = servicio_.Recibidas().last();
    const QString funcion = r.Funcion();
    const QString compania = r.encabezado.value(QStringLiteral("cliente"));
    if (alProcesar) alProcesar(funcion, compania);
    ResultadoRespuestaVWEB resultado;
    resultado.xmlOK = true;
    resultado.resultadoTransaccion =
        !fallan.contains(funcion) && !fallan.contains(funcion + QLatin1Char('@') + compania);
    if (funcion == QLatin1String("IniciarSesion")) resultado.sesion = QStringLiteral("SESION-") + compania;
    return resultado;
  }

 private:
  const ServicioNubeDePrueba& servicio_;
};

class TransmisionVWEBPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(temporal_.isValid());
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
    procesador_ = std::make_unique<ProcesadorGuionado>(*servicio_);
    // Only the branches of the test are in the web exchange.
    sql(QStringLiteral("UPDATE CompaniasSede SET AplicaVelmoraWeb = 0"));
    sede(QStringLiteral("CIA1"), QStringLiteral("S1"), QStringLiteral("Comercial Uno"));
    sede(QStringLiteral("CIA2"), QStringLiteral("S1"), QStringLiteral("Comercial Dos"));
    ASSERT_TRUE(basB2B::EstablecerServidorB2B(db_, servicio_->Servidor()));
    ASSERT_TRUE(basB2B::EstablecerPuertoB2B(db_, servicio_->Puerto()));
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("transmision"), conexion_, error))
        << error.toStdString();
    punto_.Conexion(conexion_);
  }
  void TearDown() override {
    cliente_.reset();
    punto_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    procesador_.reset();
    confianza_.reset();
    servicio_.reset();
    PruebaConEsquema::TearDown();
  }

  // A statement of the fixture (administrator's connection), values bound.
  void sql(const QString& s, const QVariantList& p = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : p) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sede(const QString& compania, const QString& sede, const QString& descripcion) {
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES (?, ?)"),
        {compania, clsEncriptor().Encrypt(descripcion)});
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, AplicaVelmoraWeb) "
                       "VALUES (?, ?, 'DEF', 1)"),
        {compania, sede});
  }
  // The capabilities of the company's branches: these on, the rest off.
  void capacidades(const QString& compania, const QStringList& activas) {
    for (const QString& c : kTodasLasCapacidades)
      sql(QStringLiteral("UPDATE CompaniasSede SET %1 = ? WHERE idCompania = ?").arg(c),
          {activas.contains(c) ? 1 : 0, compania});
  }

  // The client of a run (the session's point is DEF), its events recorded.
  clsConexionVWEB& cliente(const QString& lote = QString()) {
    cliente_.reset();
    ContextoConexionVWEB ctx;
    ctx.compania = ctx.sede = ctx.inventario = ctx.companiaActual = QStringLiteral("DEF");
    ctx.companiaLote = lote;
    ctx.archivoLog = temporal_.filePath(QStringLiteral("VelmoraCloud_Log.txt"));
    cliente_ = std::make_unique<clsConexionVWEB>(punto_, ctx);
    cliente_->EstablecerProcesador(procesador_.get());
    QObject::connect(cliente_.get(), &clsConexionVWEB::NuevoEventoString,
                     [this](const QString& t) { eventos_ << t; });
    QObject::connect(cliente_.get(), &clsConexionVWEB::CompaniaCambiada,
                     [this](const QString& c, const QString&) { companias_ << c; });
    QObject::connect(cliente_.get(), &clsConexionVWEB::NuevaConexionIniciada,
                     [this](const QString& d) { conexiones_ << d; });
    eventos_.clear();
    companias_.clear();
    conexiones_.clear();
    return *cliente_;
  }
  // Logged in for CIA1/S1, as an earlier step of the same client.
  void sesionPrevia(clsConexionVWEB& c) {
    c.EstablecerCompaniaVWEB(QStringLiteral("CIA1"), QStringLiteral("S1"), QStringLiteral("DEF"));
    QString mensaje;
    QString sumario;
    ASSERT_TRUE(c.IniciarSesionOK(false, mensaje, sumario, false)) << eventos_.join(u'\n').toStdString();
    ASSERT_NE(c.Capacidades(), nullptr);
  }

  // The functions of kFuncionesPropias that reached the service, in order,
  // after the first `desde` requests; "Funcion@CIA" when conCompania.
  QStringList funciones(bool conCompania = false, qsizetype desde = 0) const {
    QStringList r;
    const auto& recibidas = servicio_->Recibidas();
    for (qsizetype i = desde; i < recibidas.size(); ++i) {
      const QString f = recibidas[i].Funcion();
      if (!kFuncionesPropias.contains(f)) continue;
      r << (conCompania ? f + QLatin1Char('@') + recibidas[i].encabezado.value(QStringLiteral("cliente")) : f);
    }
    return r;
  }
  // The steps the prompts were asked about, in order.
  static QStringList preguntados(const MensajesGuionados& m) {
    QStringList r;
    for (const auto& p : m.preguntas()) {
      QString t = p.texto;
      if (t.startsWith(u'¿') && t.endsWith(u'?')) t = t.mid(1, t.size() - 2);
      r << t;
    }
    return r;
  }
  // Answers for these steps in order: Yes unless declined.
  static void responder(MensajesGuionados& m, const QStringList& pasos, const QSet<QString>& declinados) {
    for (const QString& p : pasos) m.responder(declinados.contains(p) ? vb::No : vb::Yes);
  }
  // The final message of the company, or empty when none was given.
  QString mensajeFinal() const {
    for (qsizetype i = eventos_.size() - 1; i >= 0; --i)
      if (eventos_[i].startsWith(QStringLiteral("Transmisión finalizada"))) return eventos_[i];
    return QString();
  }
  static QString exito(const char* compania) {
    return QStringLiteral("Transmisión finalizada con éxito para la compañía ") + QString::fromLatin1(compania) +
           QLatin1Char('.');
  }
  static QString errores(const char* compania) {
    return QStringLiteral("Transmisión finalizada con errores para la compañía ") + QString::fromLatin1(compania) +
           QLatin1Char('.');
  }

  // The transmission mark and the client's folders are the test's own.
  EntornoTemporal entorno_;
  QTemporaryDir temporal_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
  std::unique_ptr<ProcesadorGuionado> procesador_;
  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB punto_;
  std::unique_ptr<clsConexionVWEB> cliente_;
  QStringList eventos_;
  QStringList companias_;
  QStringList conexiones_;
};

TEST_P(TransmisionVWEBPrueba, SinCompaniasQueTransmitirNadaSeIntercambia) {
  const struct {
    const char* caso;
    bool ninguna;  // no branch in the web exchange
    const char* lote;
  } casos[] = {
      {"no branch in the web exchange", true, ""},
      {"a batch code that matches no branch", false, "CIA9"},
      {"a batch code of a branch outside the web exchange", false, "DEF"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.ninguna) sql(QStringLiteral("UPDATE CompaniasSede SET AplicaVelmoraWeb = 0"));
    MensajesGuionados m;
    clsConexionVWEB& cli = cliente(QString::fromLatin1(c.lote));
    EXPECT_FALSE(cli.ComunicarTodo(false, false));
    EXPECT_TRUE(servicio_->Recibidas().isEmpty());
    EXPECT_TRUE(companias_.isEmpty());
    EXPECT_TRUE(m.preguntas().empty());
    ASSERT_FALSE(eventos_.isEmpty());
    EXPECT_EQ(eventos_.first(), QStringLiteral("Creando lista de Compañías"));
    EXPECT_TRUE(mensajeFinal().isEmpty());
  }
}

TEST_P(TransmisionVWEBPrueba, LasCompaniasSeLeenEnterasAntesDeTransmitirYElCodigoDeLoteSinMayusculas) {
  // The branches change while the first company transmits: the run keeps
  // the list it read.
  procesador_->alProcesar = [this](const QString& funcion, const QString& compania) {
    if (funcion != QLatin1String("IniciarSesion") || compania != QLatin1String("CIA1")) return;
    sql(QStringLiteral("UPDATE CompaniasSede SET AplicaVelmoraWeb = 0 WHERE idCompania = 'CIA2'"));
    sede(QStringLiteral("CIA0"), QStringLiteral("S1"), QStringLiteral("Comercial Cero"));
  };
  const QStringList pasos = sin(kPasosCompletos, kPasosDeCapacidad);
  const struct {
    const char* caso;
    const char* lote;
    QStringList transmitidas;
  } casos[] = {
      {"every branch", "", {"CIA1", "CIA2"}},
      {"the batch company, in another case", "cia2", {"CIA2"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    MensajesGuionados m;
    for (qsizetype i = 0; i < c.transmitidas.size(); ++i) responder(m, pasos, kPasosAjenos);
    clsConexionVWEB& cli = cliente(QString::fromLatin1(c.lote));
    const qsizetype antes = servicio_->Recibidas().size();
    EXPECT_TRUE(cli.ComunicarTodo(false, true)) << eventos_.join(u'\n').toStdString();
    EXPECT_EQ(companias_, c.transmitidas);
    QStringList cierres;
    for (const QString& f : funciones(true, antes))
      if (f.startsWith(QStringLiteral("CerrarSesion@"))) cierres << f.mid(13);
    EXPECT_EQ(cierres, c.transmitidas);
    sql(QStringLiteral("DELETE FROM CompaniasSede WHERE idCompania = 'CIA0'"));
    sql(QStringLiteral("DELETE FROM Companias WHERE idCompania = 'CIA0'"));
    sql(QStringLiteral("UPDATE CompaniasSede SET AplicaVelmoraWeb = 1 WHERE idCompania = 'CIA2'"));
  }
}

TEST_P(TransmisionVWEBPrueba, UnaCompaniaQueFallaDetieneLasSiguientes) {
  const QStringList pasos = sin(kPasosCompletos, kPasosDeCapacidad);
  const struct {
    const char* caso;
    QSet<QString> fallan;
    QStringList conexiones;  // companies whose transmission began
    QStringList funciones;
    bool resultado;
    const char* finalCia1;  // "" none, "+" success, "-" errors
  } casos[] = {
      {"both accepted",
       {},
       {"Comercial Uno", "Comercial Dos"},
       {"ChequearVersion@CIA1", "IniciarSesion@CIA1", "TrasladosPuntoAPuntoAprobados@CIA1",
        "CambiosItemsEnServidor@CIA1", "CerrarSesion@CIA1", "ChequearVersion@CIA2", "IniciarSesion@CIA2",
        "TrasladosPuntoAPuntoAprobados@CIA2", "CambiosItemsEnServidor@CIA2", "CerrarSesion@CIA2"},
       true,
       "+"},
      {"the first refused at login",
       {"IniciarSesion@CIA1"},
       {"Comercial Uno"},
       {"ChequearVersion@CIA1", "IniciarSesion@CIA1"},
       false,
       ""},
      {"the first refused at the version check",
       {"ChequearVersion@CIA1"},
       {"Comercial Uno"},
       {"ChequearVersion@CIA1"},
       false,
       ""},
      // A company that ends with errors stops the run as well.
      {"the first ending with errors",
       {"TrasladosPuntoAPuntoAprobados@CIA1"},
       {"Comercial Uno"},
       {"ChequearVersion@CIA1", "IniciarSesion@CIA1", "TrasladosPuntoAPuntoAprobados@CIA1",
        "CambiosItemsEnServidor@CIA1", "CerrarSesion@CIA1"},
       false,
       "-"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    procesador_->fallan = c.fallan;
    const qsizetype antes = servicio_->Recibidas().size();
    MensajesGuionados m;
    responder(m, pasos, kPasosAjenos);
    responder(m, pasos, kPasosAjenos);
    clsConexionVWEB& cli = cliente();
    EXPECT_EQ(cli.ComunicarTodo(false, true), c.resultado);
    EXPECT_EQ(conexiones_, c.conexiones);
    EXPECT_EQ(funciones(true, antes), c.funciones);
    EXPECT_EQ(eventos_.contains(exito("CIA1")), *c.finalCia1 == '+');
    EXPECT_EQ(eventos_.contains(errores("CIA1")), *c.finalCia1 == '-');
    EXPECT_EQ(eventos_.contains(exito("CIA2")), c.resultado);
  }
}

TEST_P(TransmisionVWEBPrueba, LaReservaSeSueltaAlTerminarComoSeaQueTermine) {
  const QStringList pasos = sin(kPasosCompletos, kPasosDeCapacidad);
  const struct {
    const char* caso;
    const char* falla;
    bool resultado;
  } casos[] = {
      {"every company transmitted", "", true},
      {"a company refused at login", "IniciarSesion@CIA1", false},
      {"a company ending with errors", "CambiosItemsEnServidor@CIA2", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    procesador_->fallan.clear();
    if (*c.falla) procesador_->fallan << QString::fromLatin1(c.falla);
    ContextoConexionVWEB otro;
    otro.compania = otro.sede = otro.inventario = otro.companiaActual = QStringLiteral("DEF");
    otro.archivoLog = temporal_.filePath(QStringLiteral("otro.txt"));
    clsConexionVWEB segundo(punto_, otro);
    // While the run transmits, another client of the computer is refused.
    QList<bool> durante;
    procesador_->alProcesar = [&](const QString& funcion, const QString&) {
      if (funcion != QLatin1String("TrasladosPuntoAPuntoAprobados")) return;
      durante << segundo.ComprobarOtrasTransmisiones();
      if (durante.last()) segundo.LiberarTransmision();
    };
    MensajesGuionados m;
    responder(m, pasos, kPasosAjenos);
    responder(m, pasos, kPasosAjenos);
    clsConexionVWEB& cli = cliente();
    // The sequence itself lets it go (not only the client's entry point).
    EXPECT_EQ(TransmisionVWEB(cli).ComunicarTodo(false, true), c.resultado);
    for (bool d : durante) EXPECT_FALSE(d);
    EXPECT_FALSE(cli.TransmisionReservada());
    EXPECT_TRUE(segundo.ComprobarOtrasTransmisiones());
    segundo.LiberarTransmision();
    procesador_->alProcesar = nullptr;
  }
}

TEST_P(TransmisionVWEBPrueba, CadaPasoEnSuOrdenYSoloConSuCapacidad) {
  const struct {
    const char* caso;
    QStringList activas;
    QStringList ausentes;  // steps of kPasosCompletos not asked
  } casos[] = {
      {"every capability", kTodasLasCapacidades, {}},
      {"none", {}, kPasosDeCapacidad},
      {"security", {kSeguridad}, {"Codigos Renombrados", "Reportar Predata", "Subir Lotes"}},
      {"code renames", {kCodigos}, {"Consultar Seguridad", "Reportar Predata", "Subir Lotes"}},
      {"daily stock report", {kReporteInventario}, {"Consultar Seguridad", "Codigos Renombrados", "Subir Lotes"}},
      {"daily sales report", {kReporteVentas}, {"Consultar Seguridad", "Codigos Renombrados", "Subir Lotes"}},
      {"organisation, not homologated", {kOrganizacion}, kPasosDeCapacidad},
      {"homologated, no organisation", {kHomologado}, kPasosDeCapacidad},
      {"organisation and homologated",
       {kOrganizacion, kHomologado},
       {"Consultar Seguridad", "Codigos Renombrados", "Reportar Predata"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    capacidades(QStringLiteral("CIA1"), c.activas);
    const QStringList pasos = sin(kPasosCompletos, c.ausentes);
    MensajesGuionados m;
    // Every step confirmed but the first flush of pending responses, which
    // would end the transmission if it failed.
    responder(m, pasos, {QStringLiteral("Vaciar Respuesta")});
    const qsizetype antes = servicio_->Recibidas().size();
    clsConexionVWEB& cli = cliente(QStringLiteral("CIA1"));
    cli.ComunicarTodo(false, true);
    EXPECT_EQ(preguntados(m), pasos);
    for (const auto& p : m.preguntas()) {
      EXPECT_EQ(p.estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
      EXPECT_EQ(p.titulo, QStringLiteral("Velmora"));
    }
    QStringList esperadas = kFuncionesPropias;
    if (!c.activas.contains(QString::fromLatin1(kSeguridad))) esperadas.removeAll(QStringLiteral("Seguridad"));
    EXPECT_EQ(funciones(false, antes), esperadas);
    EXPECT_EQ(conexiones_, QStringList{QStringLiteral("Comercial Uno")});
    // Each download says what it fetches before it asks the service.
    EXPECT_TRUE(eventos_.contains(QStringLiteral("Consultando autorizaciones de traslados aprobadas")));
    EXPECT_TRUE(eventos_.contains(QStringLiteral("Consultando cambios de Items realizados en servidor")));
    EXPECT_EQ(eventos_.contains(QStringLiteral("Descargar información de seguridad")),
              c.activas.contains(QString::fromLatin1(kSeguridad)));
  }
}

TEST_P(TransmisionVWEBPrueba, UnaTransmisionCompletaConCadaCapacidad) {
  capacidades(QStringLiteral("CIA1"), kTodasLasCapacidades);
  MensajesGuionados m;
  clsConexionVWEB& cli = cliente(QStringLiteral("CIA1"));
  cli.ComunicarTodo(false, false);
  EXPECT_TRUE(m.preguntas().empty());
  EXPECT_EQ(funciones(), kFuncionesPropias);
  // Whatever the other steps post goes inside the session.
  const auto& recibidas = servicio_->Recibidas();
  ASSERT_GE(recibidas.size(), 3);
  EXPECT_EQ(recibidas[0].Funcion(), QStringLiteral("ChequearVersion"));
  EXPECT_EQ(recibidas[1].Funcion(), QStringLiteral("IniciarSesion"));
  EXPECT_EQ(recibidas.last().Funcion(), QStringLiteral("CerrarSesion"));
  for (const auto& r : recibidas) {
    EXPECT_EQ(r.encabezado.value(QStringLiteral("cliente")), QStringLiteral("CIA1"));
    EXPECT_TRUE(r.claveOK) << r.error.toStdString();
    if (r.Funcion() != QLatin1String("ChequearVersion") && r.Funcion() != QLatin1String("IniciarSesion")) {
      EXPECT_EQ(r.encabezado.value(QStringLiteral("sesion")), QStringLiteral("SESION-CIA1")) << r.Funcion().toStdString();
    }
  }
  EXPECT_EQ(conexiones_, QStringList{QStringLiteral("Comercial Uno")});
  // The progress of the sequence's own steps, in order.
  const QStringList propios = {QStringLiteral("Creando lista de Compañías"),
                               QStringLiteral("Cerrar lote abierto"),
                               QStringLiteral("Descargar información de seguridad"),
                               QStringLiteral("Consultando autorizaciones de traslados aprobadas"),
                               QStringLiteral("Consultando cambios de Items realizados en servidor"), kLimpieza};
  QStringList vistos;
  for (const QString& e : eventos_)
    if (propios.contains(e) && !vistos.contains(e)) vistos << e;
  EXPECT_EQ(vistos, propios);
  EXPECT_FALSE(mensajeFinal().isEmpty());
  EXPECT_EQ(eventos_.last(), mensajeFinal());
}

TEST_P(TransmisionVWEBPrueba, ElResultadoEsExitoSoloCuandoCadaPasoLoFue) {
  capacidades(QStringLiteral("CIA1"), {kSeguridad});
  const QStringList pasos = sin(kPasosCompletos, {"Codigos Renombrados", "Reportar Predata", "Subir Lotes"});
  const QStringList completas = kFuncionesPropias;
  const struct {
    const char* caso;
    const char* falla;
    bool resultado;
    const char* final;  // "" none, "+" success, "-" errors
    QStringList funciones;
  } casos[] = {
      {"every step", "", true, "+", completas},
      // A failed download does not stop the next steps, but the
      // transmission did not end well.
      {"the security download fails", "Seguridad", false, "-", completas},
      {"the transfers download fails", "TrasladosPuntoAPuntoAprobados", false, "-", completas},
      {"the item changes download fails", "CambiosItemsEnServidor", false, "-", completas},
      {"the logout fails", "CerrarSesion", false, "-", completas},
      {"the login is refused", "IniciarSesion", false, "", {"ChequearVersion", "IniciarSesion"}},
      {"the version check fails", "ChequearVersion", false, "", {"ChequearVersion"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    procesador_->fallan.clear();
    if (*c.falla) procesador_->fallan << QString::fromLatin1(c.falla);
    MensajesGuionados m;
    responder(m, pasos, kPasosAjenos);
    const qsizetype antes = servicio_->Recibidas().size();
    clsConexionVWEB& cli = cliente();
    cli.EstablecerCompaniaVWEB(QStringLiteral("CIA1"), QStringLiteral("S1"), QStringLiteral("DEF"));
    EXPECT_EQ(cli.TransmitirCompania(false, true), c.resultado);
    EXPECT_EQ(funciones(false, antes), c.funciones);
    const QString esperado = *c.final == '+' ? exito("CIA1") : *c.final == '-' ? errores("CIA1") : QString();
    EXPECT_EQ(mensajeFinal(), esperado);
  }
}

TEST_P(TransmisionVWEBPrueba, ElPrimerVaciadoFallidoOLaConexionPerdidaVanAlCierre) {
  capacidades(QStringLiteral("CIA1"), {kSeguridad});
  // A pending response the service does not acknowledge: the first flush
  // fails, nothing is downloaded, the session is closed.
  sql(QStringLiteral("INSERT INTO ecRespuestaTransaccion (idRespuesta, Tipo, Resultado, Fecha) VALUES "
                     "('{R-1}', 'Traslado', 1, ?)"),
      {QDateTime(QDate(2024, 3, 5), QTime(10, 0))});
  procesador_->fallan = {QStringLiteral("respuestatransaccion")};
  {
    MensajesGuionados m;
    clsConexionVWEB& cli = cliente();
    cli.EstablecerCompaniaVWEB(QStringLiteral("CIA1"), QStringLiteral("S1"), QStringLiteral("DEF"));
    EXPECT_FALSE(cli.TransmitirCompania(false, false));
    EXPECT_EQ(funciones(), QStringList({"ChequearVersion", "IniciarSesion", "CerrarSesion"}));
    EXPECT_FALSE(eventos_.contains(kLimpieza));
    EXPECT_EQ(mensajeFinal(), errores("CIA1"));
    EXPECT_TRUE(m.preguntas().empty());
  }
  sql(QStringLiteral("DELETE FROM ecRespuestaTransaccion"));
  procesador_->fallan.clear();

  // The connection lost after the security download: the wait before the
  // next step fails and ends the transmission with errors.
  const QStringList pasos = sin(kPasosCompletos, {"Codigos Renombrados", "Reportar Predata", "Subir Lotes"});
  MensajesGuionados m;
  responder(m, pasos, kPasosAjenos);
  clsConexionVWEB& cli = cliente();
  procesador_->alProcesar = [&cli](const QString& funcion, const QString&) {
    if (funcion == QLatin1String("Seguridad")) cli.Cancelar();
  };
  cli.EstablecerCompaniaVWEB(QStringLiteral("CIA1"), QStringLiteral("S1"), QStringLiteral("DEF"));
  const qsizetype antes = servicio_->Recibidas().size();
  EXPECT_FALSE(cli.TransmitirCompania(false, true));
  const QStringList llegadas = funciones(false, antes);
  EXPECT_TRUE(llegadas.contains(QStringLiteral("Seguridad")));
  EXPECT_FALSE(llegadas.contains(QStringLiteral("TrasladosPuntoAPuntoAprobados")));
  EXPECT_FALSE(llegadas.contains(QStringLiteral("CambiosItemsEnServidor")));
  EXPECT_FALSE(preguntados(m).contains(QStringLiteral("Purgar Traslados")));
  EXPECT_TRUE(eventos_.contains(QStringLiteral("No se detectó una conexión a Internet activa en el equipo, favor "
                                               "verifique la conexión a Internet e intente de nuevo.")));
  EXPECT_EQ(mensajeFinal(), errores("CIA1"));
}

TEST_P(TransmisionVWEBPrueba, EnModoPasoTodoDeclinadoNadaLlegaAlServicio) {
  capacidades(QStringLiteral("CIA1"), {kSeguridad, kCodigos, kReporteVentas, kOrganizacion, kHomologado});
  capacidades(QStringLiteral("CIA2"), {kSeguridad, kCodigos, kReporteVentas, kOrganizacion, kHomologado});
  const struct {
    const char* caso;
    bool sesionPrevia;  // an earlier login of the client, for CIA1
    const char* compania;  // the company transmitted
    QStringList pasos;
  } casos[] = {
      {"after an earlier login of the client", true, "CIA1", sin(kPasosCompletos, {})},
      // No capabilities were read for the branch: every step of a
      // capability is left out.
      {"without any login of the client", false, "CIA1", sin(kPasosCompletos, kPasosDeCapacidad)},
      {"after an earlier login for another company", true, "CIA2", sin(kPasosCompletos, kPasosDeCapacidad)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    clsConexionVWEB& cli = cliente();
    if (c.sesionPrevia) sesionPrevia(cli);
    if (HasFatalFailure()) return;
    cli.EstablecerCompaniaVWEB(QString::fromLatin1(c.compania), QStringLiteral("S1"), QStringLiteral("DEF"));
    const qsizetype antes = servicio_->Recibidas().size();
    MensajesGuionados m;  // nothing scripted: every step declined
    eventos_.clear();
    EXPECT_TRUE(cli.TransmitirCompania(false, true));
    EXPECT_EQ(servicio_->Recibidas().size(), antes);
    EXPECT_EQ(preguntados(m), c.pasos);
    EXPECT_EQ(m.sinGuion(), c.pasos.size());
    // The clean-up has no step to decline.
    EXPECT_TRUE(eventos_.contains(kLimpieza));
    EXPECT_EQ(mensajeFinal(), exito(c.compania));
    EXPECT_TRUE(cli.ModoPaso());
  }
}

TEST_P(TransmisionVWEBPrueba, ElLoteAbiertoSeCierraSoloSiElLoteDeComandoNombraLaCompania) {
  const struct {
    const char* caso;
    bool capacidad;
    const char* lote;
    bool login;  // the login step confirmed
    bool intenta;  // the close is attempted
    bool falla;  // the next lot cannot be inserted
  } casos[] = {
      {"batch run for the company, other case", true, "cia1", true, true, false},
      {"batch run for the company", true, "CIA1", true, true, false},
      {"no company code", true, "", true, false, false},
      {"batch run for another company", true, "CIA2", true, false, false},
      {"capability off", false, "CIA1", true, false, false},
      {"login declined, no capabilities read", true, "CIA1", false, false, false},
      // Nothing changes, and the transmission did not end well.
      {"the close fails", true, "CIA1", true, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    capacidades(QStringLiteral("CIA1"), c.capacidad ? QStringList{kCerrarLote} : QStringList{});
    clsConexionVWEB& cli = cliente(QString::fromLatin1(c.lote));
    const qint32 abierto =
        LoteTransporte::ObtenerLoteAbierto(punto_, punto_.Sintaxis(), QStringLiteral("CIA1"), QStringLiteral("S1"));
    ASSERT_GT(abierto, 0);
    if (c.falla) {
      sql(motor() == MotorPrueba::MariaDB
              ? QStringLiteral("CREATE TRIGGER SinLotesNuevos BEFORE INSERT ON LoteTransporteSubida FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'sin lotes nuevos'")
              : QStringLiteral("CREATE TRIGGER SinLotesNuevos BEFORE INSERT ON LoteTransporteSubida BEGIN "
                               "SELECT RAISE(ABORT, 'sin lotes nuevos'); END"));
    }
    MensajesGuionados m;
    m.responder(vb::Yes).responder(c.login ? vb::Yes : vb::No);  // version, login; the rest declined
    cli.EstablecerCompaniaVWEB(QStringLiteral("CIA1"), QStringLiteral("S1"), QStringLiteral("DEF"));
    EXPECT_EQ(cli.TransmitirCompania(false, true), !c.falla);
    EXPECT_EQ(mensajeFinal(), c.falla ? errores("CIA1") : exito("CIA1"));
    const bool cierra = c.intenta && !c.falla;
    const qint32 ahora =
        LoteTransporte::LeerLoteAbierto(punto_, punto_.Sintaxis(), QStringLiteral("CIA1"), QStringLiteral("S1"));
    EXPECT_EQ(eventos_.contains(QStringLiteral("Cerrar lote abierto")), c.intenta);
    if (cierra) {
      EXPECT_GT(ahora, abierto);
    } else {
      EXPECT_EQ(ahora, abierto);
    }
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("SELECT Cerrado FROM LoteTransporteSubida WHERE idLoteTransporte = ?")));
    q.addBindValue(abierto);
    ASSERT_TRUE(q.exec() && q.next());
    EXPECT_EQ(q.value(0).toInt() != 0, cierra);
    // Another branch's lot is never touched.
    EXPECT_EQ(LoteTransporte::LeerLoteAbierto(punto_, punto_.Sintaxis(), QStringLiteral("CIA2"), QStringLiteral("S1")),
              0);
    if (c.falla) sql(QStringLiteral("DROP TRIGGER SinLotesNuevos"));
  }
}

VELMORA_EN_CADA_MOTOR(TransmisionVWEBPrueba);

}  // namespace
