// The session protocol against the stand-in of the service, with the
// client's own answer processing: the texts of every HTTP status, the
// version check, the login that keeps its token and the point's columns,
// refused logins, paged functions whose later page fails, the connection
// test and its box, the connectivity wait, and the logout that follows a
// failed read of the point's capabilities.
#include <gtest/gtest.h>

#include "PruebaCliente.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"

namespace {

const QString kIniciada = QStringLiteral("Sesión iniciada con éxito en servidor VelmoraWeb");
const QString kRechazada = QStringLiteral(
    "No se pudo iniciar sesión en VelmoraWeb, posiblemente ya hay una sesión activa desde otro equipo. Favor espere "
    "unos minutos a que se libere la otra sesión e intente de nuevo.");

class SesionVWEB : public PruebaCliente {
 protected:
  QString prefijo(const clsConexionVWEB& k) const {
    return QStringLiteral("Servidor VelmoraWeb ") + k.servidor() + QLatin1Char(':') + QString::number(k.Puerto());
  }
};

TEST_P(SesionVWEB, CadaEstadoHTTPDaSuTexto) {
  const struct {
    const char* caso;
    int estado;  // 0: nobody answers
    bool inexistente;  // a host name that never resolves
    bool resultado;
    const char* texto;  // after the "Servidor VelmoraWeb host:port" prefix, unless it starts with "Error"
  } casos[] = {
      {"ok", 200, false, true, ""},
      {"server trouble", 500, false, false, " reporta que actualmente tiene problemas para procesar las conexiones."},
      {"maintenance", 503, false, false,
       " reporta que actualmente se encuentra en mantenimiento. Favor intente mas tarde."},
      {"session elsewhere", 409, false, false,
       " reporta que ya se encuentra una sesión activa desde otro equipo. Favor espere a que termine esa sesión."},
      {"not authorised", 403, false, false,
       " reporta que esta base de datos NO está autorizada. Notifique al personal técnico para autorizar la misma."},
      {"bad request", 400, false, false,
       " reporta que no puede procesar esta conexión porque la solicitud tiene errores de sintaxis."},
      {"any other", 418, false, false, "Error HTTP: 418"},
      {"no answer", 0, false, false, "Error HTTP: No se pudo realizar la conexión al servidor."},
      {"unresolvable host", 0, true, false, "12007"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto k = cliente();
    if (c.inexistente) k->setServidor(ServicioNubeDePrueba::ServidorInexistente());
    if (c.estado == 0 && !c.inexistente) k->setPuerto(ServicioNubeDePrueba::PuertoCerrado());
    if (c.estado != 0) servicio_->Encolar(c.estado, c.estado == 200 ? Acuse() : Rechazo());
    eventos_.clear();
    bool actualizacion = true;
    EXPECT_EQ(k->ConsultarFuncion(QStringLiteral("ChequearVersion"), false, actualizacion), c.resultado);
    EXPECT_FALSE(actualizacion);
    QString esperado = QString::fromUtf8(c.texto);
    if (c.inexistente)
      esperado = QStringLiteral("Error HTTP: No se pudo conectar al ") + prefijo(*k) +
                 QStringLiteral(" verifique la conexión a Internet.");
    else if (!esperado.isEmpty() && !esperado.startsWith(QStringLiteral("Error")))
      esperado = prefijo(*k) + esperado;
    EXPECT_EQ(k->UltimoError(), esperado);
    if (esperado.isEmpty()) {
      EXPECT_EQ(k->UltimoEstadoHTTP(), QStringLiteral("200"));
    } else {
      EXPECT_TRUE(eventos_.contains(esperado)) << eventos_.join(u'\n').toStdString();
    }
    EXPECT_TRUE(log().contains(QStringLiteral("Consultar (ChequearVersion): ") +
                               (c.resultado ? QStringLiteral("Verdadero") : QStringLiteral("Falso"))));
  }
}

// A certificate this computer does not trust is told as the certificate's
// fault, in the error's own words: not a connection that failed, nor a
// network to check.
TEST_P(SesionVWEB, UnCertificadoSinConfianzaNoCulpaALaRed) {
  confianza_.reset();
  auto k = cliente();
  eventos_.clear();
  bool actualizacion = true;
  EXPECT_FALSE(k->ConsultarFuncion(QStringLiteral("ChequearVersion"), false, actualizacion));
  EXPECT_EQ(k->UltimoEstadoHTTP(), QStringLiteral("12045"));
  EXPECT_EQ(k->UltimoError(), QStringLiteral("Error HTTP: El ") + prefijo(*k) +
                                  QStringLiteral(" presentó un certificado que no se aceptó. La entidad emisora del "
                                                 "certificado no es válida o no es correcta."));
  EXPECT_FALSE(k->UltimoError().contains(QStringLiteral("Internet")));
  EXPECT_TRUE(eventos_.contains(k->UltimoError())) << eventos_.join(u'\n').toStdString();
}

// The connection test's first request meets a certificate nobody trusts
// yet and the person accepts it: the request sent again is one a service
// that reads before it answers takes, so the test ends in a session, not in
// a false order to update the program.
TEST_P(SesionVWEB, UnCertificadoAceptadoEnLaPruebaDeConexionNoPideActualizar) {
  confianza_.reset();
  servicio_->estricto = true;
  servicio_->Encolar(200, Acuse());
  servicio_->Encolar(200, RespuestaInicioSesion(QStringLiteral("P1")));
  const auto pregunta = std::make_shared<AceptaCertificados>();
  RegistroServicios::Instalar<ServiciosCertificado>(pregunta);
  auto k = cliente();
  mensajes_.limpiar();
  EXPECT_TRUE(k->ProbarInicioSesion(true, false, false));
  RegistroServicios::Retirar<ServiciosCertificado>();
  EXPECT_EQ(pregunta->vistas.size(), 1);
  EXPECT_EQ(funciones(), (QStringList{QStringLiteral("ChequearVersion"), QStringLiteral("IniciarSesion"),
                                      QStringLiteral("CerrarSesion")}));
  for (const auto& x : servicio_->Recibidas()) EXPECT_FALSE(x.rechazada) << x.error.toStdString();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(kIniciada)) << mensajes_.ultima().texto.toStdString();
  EXPECT_FALSE(mensajes_.ultima().texto.contains(QStringLiteral("actualice")));
}

TEST_P(SesionVWEB, ElInicioDeSesionGuardaElTokenYLasCapacidadesDelPunto) {
  servicio_->Encolar(200, RespuestaInicioSesion(QStringLiteral("T-98"),
                                                "<PtoNombre>Punto Uno</PtoNombre><PtoVelmoraEnviaInfoItems>1"
                                                "</PtoVelmoraEnviaInfoItems>"));
  auto k = cliente();
  EXPECT_EQ(k->Capacidades(), nullptr);
  QString mensaje = QStringLiteral("x"), sumario = QStringLiteral("x");
  ASSERT_TRUE(k->IniciarSesionOK(true, mensaje, sumario, false)) << eventos_.join(u'\n').toStdString();
  EXPECT_EQ(mensaje, kIniciada);
  EXPECT_TRUE(eventos_.contains(kIniciada));
  EXPECT_EQ(k->TokenSesion(), QStringLiteral("T-98"));
  EXPECT_EQ(valor("SELECT PtoNombre FROM CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'").toString(),
            QStringLiteral("Punto Uno"));
  ASSERT_NE(k->Capacidades(), nullptr);
  EXPECT_TRUE(k->Capacidades()->PtoVelmoraEnviaInfoItems());
  EXPECT_TRUE(sumario.contains(QStringLiteral("Conexión asignada al punto: Punto Uno"))) << sumario.toStdString();
  // Every later request of the client carries the token.
  ASSERT_TRUE(k->CerrarSesionOK());
  EXPECT_TRUE(eventos_.contains(QStringLiteral("Sesión Finiquitada")));
  EXPECT_EQ(funciones(), (QStringList{QStringLiteral("IniciarSesion"), QStringLiteral("CerrarSesion")}));
  EXPECT_EQ(servicio_->Recibidas()[1].encabezado.value(QStringLiteral("sesion")), QStringLiteral("T-98"));
  EXPECT_TRUE(servicio_->Recibidas()[1].claveOK) << servicio_->Recibidas()[1].error.toStdString();

  // A new login reads the capabilities anew.
  servicio_->Encolar(200, RespuestaInicioSesion(QStringLiteral("T-99"),
                                                "<PtoVelmoraEnviaInfoItems>0</PtoVelmoraEnviaInfoItems>"));
  ASSERT_TRUE(k->IniciarSesionOK(true, mensaje, sumario, false));
  EXPECT_FALSE(k->Capacidades()->PtoVelmoraEnviaInfoItems());
  EXPECT_EQ(k->TokenSesion(), QStringLiteral("T-99"));
}

TEST_P(SesionVWEB, UnInicioRechazadoDaSuMensajeSoloSiElServicioRespondio) {
  const struct {
    const char* caso;
    int estado;
    bool homologar;
    const char* mensaje;
  } casos[] = {
      {"refused with 200", 200, false, "rechazo"},
      {"refused with 200, homologation", 200, true, "rechazo"},
      {"session elsewhere", 409, false, ""},
      {"server trouble", 500, false, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto k = cliente();
    servicio_->Encolar(c.estado, Rechazo());
    eventos_.clear();
    QString mensaje = QStringLiteral("x"), sumario = QStringLiteral("x");
    EXPECT_FALSE(k->IniciarSesionOK(false, mensaje, sumario, c.homologar));
    const QString esperado = *c.mensaje ? kRechazada : QString();
    EXPECT_EQ(mensaje, esperado);
    EXPECT_TRUE(sumario.isEmpty());
    EXPECT_EQ(eventos_.contains(kRechazada), !esperado.isEmpty());
    EXPECT_EQ(k->UltimoError().isEmpty(), c.estado == 200);
    if (c.estado == 409) {
      EXPECT_TRUE(eventos_.contains(k->UltimoError()));
    }
    // Nothing to close when nothing was opened.
    EXPECT_FALSE(funciones().contains(QStringLiteral("CerrarSesion")));
    EXPECT_EQ(k->Capacidades(), nullptr);
  }
}

TEST_P(SesionVWEB, UnaFuncionPaginadaCuyaSegundaPaginaFallaDaFalso) {
  auto pagina = [](const char* dia) {
    QByteArray b = ServicioNubeDePrueba::Respuesta(1, QStringLiteral("10"));
    return b.replace("</meta>", QByteArray("</meta><mas>1</mas><DiaPendiente>") + dia + "</DiaPendiente>");
  };
  QByteArray ultima = ServicioNubeDePrueba::Respuesta(1, QStringLiteral("10"));
  const struct {
    const char* caso;
    QList<ServicioNubeDePrueba::Guion> guion;
    bool resultado;
    int paginas;
  } casos[] = {
      {"second page fails", {{200, pagina("20240306")}, {500, Rechazo()}}, false, 2},
      {"second page refused", {{200, pagina("20240306")}, {200, Rechazo()}}, false, 2},
      {"third page fails", {{200, pagina("20240306")}, {200, pagina("20240307")}, {503, Rechazo()}}, false, 3},
      {"two good pages", {{200, pagina("20240306")}, {200, ultima}}, true, 2},
      {"one page", {{200, ultima}}, true, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto k = cliente();
    const qsizetype antes = servicio_->Recibidas().size();
    for (const auto& g : c.guion) servicio_->Encolar(g);
    bool actualizacion = false;
    EXPECT_EQ(k->ConsultarFuncion(QStringLiteral("SubirPredata"), true, actualizacion), c.resultado);
    QStringList fechas;
    for (qsizetype i = antes; i < servicio_->Recibidas().size(); ++i)
      if (servicio_->Recibidas()[i].Funcion() == QStringLiteral("SubirPredata"))
        fechas << servicio_->Recibidas()[i].encabezado.value(QStringLiteral("fecha"));
    ASSERT_EQ(fechas.size(), c.paginas);
    // Each later page is dated with the day the service asked for.
    if (c.paginas > 1) {
      EXPECT_EQ(fechas[1], QStringLiteral("20240306"));
    }
    if (c.paginas > 2) {
      EXPECT_EQ(fechas[2], QStringLiteral("20240307"));
    }
    EXPECT_EQ(servicio_->Pendientes(), 0);
  }
}

TEST_P(SesionVWEB, LaPruebaDeConexionMuestraSuCajaSalvoAlHomologar) {
  const QString sinRespuesta = QStringLiteral("El servidor VelmoraWeb requiere que primero se actualice esta versión "
                                              "de Velmora. Favor realice primero la actualización e intente de nuevo");
  const struct {
    const char* caso;
    bool homologar;
    QList<ServicioNubeDePrueba::Guion> guion;
    bool resultado;
    QStringList funciones;
    const char* caja;  // "": no box; "ok": the login message and summary; else the text's start
  } casos[] = {
      {"homologation reported",
       true,
       {{200, Acuse()}, {200, RespuestaInicioSesion(QStringLiteral("H1"))}, {200, Acuse()}, {200, Acuse()}},
       true,
       {"ChequearVersion", "IniciarSesion", "ReportarHomologacion", "CerrarSesion"},
       ""},
      {"homologation refused",
       true,
       {{200, Acuse()}, {200, RespuestaInicioSesion(QStringLiteral("H2"))}, {200, Rechazo()}, {200, Acuse()}},
       false,
       {"ChequearVersion", "IniciarSesion", "ReportarHomologacion", "CerrarSesion"},
       ""},
      {"login test",
       false,
       {{200, Acuse()}, {200, RespuestaInicioSesion(QStringLiteral("P1"))}, {200, Acuse()}},
       true,
       {"ChequearVersion", "IniciarSesion", "CerrarSesion"},
       "ok"},
      {"login refused",
       false,
       {{200, Acuse()}, {200, Rechazo()}},
       false,
       {"ChequearVersion", "IniciarSesion"},
       "No se pudo iniciar sesión en VelmoraWeb"},
      {"login after 409",
       false,
       {{200, Acuse()}, {409, Rechazo()}},
       false,
       {"ChequearVersion", "IniciarSesion"},
       "Hubo un error de conexión: \n\nServidor VelmoraWeb"},
      {"version refused", false, {{200, Rechazo()}}, false, {"ChequearVersion"}, ""},
      {"version after 503", false, {{503, Rechazo()}}, false, {"ChequearVersion"}, "Servidor VelmoraWeb "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    NuevoServicio();
    servicio_->predeterminada = ServicioNubeDePrueba::Guion{500, Rechazo()};
    for (const auto& g : c.guion) servicio_->Encolar(g);
    auto k = cliente();
    mensajes_.limpiar();
    EXPECT_EQ(k->ProbarInicioSesion(true, false, c.homologar), c.resultado);
    EXPECT_TRUE(k->MostrarVentanas);
    EXPECT_EQ(funciones(), c.funciones);
    if (c.homologar) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
      continue;
    }
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    const auto& caja = mensajes_.ultima();
    EXPECT_EQ(caja.titulo, QStringLiteral("Prueba de Conexión al Servidor VelmoraWeb"));
    EXPECT_TRUE(caja.estilo & vb::Information);
    const QString inicio = QString::fromUtf8(c.caja);
    if (inicio == QLatin1String("ok")) {
      EXPECT_TRUE(caja.texto.startsWith(kIniciada + QStringLiteral("\n\nConexión asignada al punto: ")))
          << caja.texto.toStdString();
    } else if (inicio.isEmpty()) {
      EXPECT_EQ(caja.texto, sinRespuesta);
    } else {
      EXPECT_TRUE(caja.texto.startsWith(inicio)) << caja.texto.toStdString();
    }
    if (QString::fromUtf8(c.caso) == QLatin1String("version after 503")) {
      EXPECT_TRUE(caja.texto.endsWith(QStringLiteral("\n\nFavor compruebe la conexión a Internet y que el servidor "
                                                     "VelmoraWeb ") +
                                      k->servidor() + QLatin1Char(':') + QString::number(k->Puerto()) +
                                      QStringLiteral(" esté en linea")))
          << caja.texto.toStdString();
    }
  }
}

TEST_P(SesionVWEB, LaEsperaDeConexionNoPruebaConVentanas) {
  const struct {
    const char* caso;
    bool mostrar;
    bool cancelado;
    bool cerrado;  // nobody listens on the port
    bool resultado;
  } casos[] = {
      // A test would fail here: with windows none is made.
      {"windows, closed port, cancelled", true, true, true, true},
      {"windows, closed port", true, false, true, true},
      {"unattended, cancelled", false, true, false, false},
      {"unattended, reachable", false, false, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto k = cliente();
    k->MostrarVentanas = c.mostrar;
    if (c.cerrado) k->setPuerto(ServicioNubeDePrueba::PuertoCerrado());
    if (c.cancelado) k->Cancelar();
    eventos_.clear();
    EXPECT_EQ(k->EsperarConexion(), c.resultado);
    EXPECT_EQ(eventos_.value(0), QStringLiteral("Esperar por la conexión a Internet"));
    EXPECT_EQ(eventos_.contains(QStringLiteral("No se detectó una conexión a Internet activa en el equipo, favor "
                                               "verifique la conexión a Internet e intente de nuevo.")),
              !c.resultado);
  }
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
}

TEST_P(SesionVWEB, UnaLecturaFallidaDeLasCapacidadesCierraLaSesion) {
  const struct {
    const char* caso;
    const char* sede;
    bool sinColumna;
  } casos[] = {
      {"branch without its row", "ZZ", false},
      {"column missing", "DEF", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.sinColumna) sql(QStringLiteral("ALTER TABLE CompaniasSede DROP COLUMN PtoVelmoraEsLegacy"));
    const qsizetype antes = servicio_->Recibidas().size();
    servicio_->Encolar(200, RespuestaInicioSesion(QStringLiteral("T-CAP")));
    servicio_->Encolar(200, Acuse());
    auto k = cliente(contexto(QString::fromUtf8(c.sede)));
    QString mensaje, sumario;
    EXPECT_FALSE(k->IniciarSesionOK(false, mensaje, sumario, false));
    EXPECT_TRUE(sumario.isEmpty());
    QStringList despues;
    for (qsizetype i = antes; i < servicio_->Recibidas().size(); ++i) despues << servicio_->Recibidas()[i].Funcion();
    EXPECT_EQ(despues, (QStringList{QStringLiteral("IniciarSesion"), QStringLiteral("CerrarSesion")}));
    EXPECT_EQ(servicio_->Recibidas().last().encabezado.value(QStringLiteral("sesion")), QStringLiteral("T-CAP"));
    // What is left allows nothing.
    ASSERT_NE(k->Capacidades(), nullptr);
    EXPECT_FALSE(k->Capacidades()->PtoVelmoraEnviaInfoItems());
    EXPECT_TRUE(k->Capacidades()->NombreCompania().isEmpty());
    EXPECT_FALSE(mensaje.isEmpty());
    EXPECT_NE(mensaje, kIniciada);
  }
}

TEST_P(SesionVWEB, PrepararSesionSeDetieneEnElPrimerPasoQueFalla) {
  const struct {
    const char* caso;
    QList<ServicioNubeDePrueba::Guion> guion;
    bool resultado;
    QStringList funciones;
  } casos[] = {
      {"all good", {{200, Acuse()}, {200, RespuestaInicioSesion(QStringLiteral("S1"))}}, true,
       {"ChequearVersion", "IniciarSesion"}},
      {"version refused", {{200, Rechazo()}}, false, {"ChequearVersion"}},
      {"login refused", {{200, Acuse()}, {200, Rechazo()}}, false, {"ChequearVersion", "IniciarSesion"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    NuevoServicio();
    servicio_->predeterminada = ServicioNubeDePrueba::Guion{500, Rechazo()};
    for (const auto& g : c.guion) servicio_->Encolar(g);
    auto k = cliente();
    EXPECT_EQ(k->PrepararSesion(false), c.resultado);
    EXPECT_EQ(funciones(), c.funciones);
    // It takes no reservation.
    EXPECT_FALSE(k->TransmisionReservada());
  }
}

VELMORA_EN_CADA_MOTOR(SesionVWEB);

}  // namespace
