// The exchange client itself: the server setting it reads and keeps, the
// company it works for (with or without its record), the exchange log
// written line by line with the session token masked, and the real-time
// entry that does nothing.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "PruebaCliente.h"
#include "cifrado/clsEncriptor.h"
#include "intercambio/clsConexionVWEBXML.h"

namespace {

class ObjetoCliente : public PruebaCliente {};

TEST_P(ObjetoCliente, ElServidorConfiguradoNoEsVacioNiLocalhost) {
  const struct {
    const char* valor;
    const char* guardado;
    bool configurada;
  } casos[] = {
      {"localhost", "localhost", false},
      {"LocalHost", "LocalHost", false},
      {"  LOCALHOST ", "LOCALHOST", false},
      {"", "", false},
      {"   ", "", false},
      {"https://nube.velmora.com", "https://nube.velmora.com", true},
      {" 10.0.0.7 ", "10.0.0.7", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    {
      auto k = cliente();
      k->setServidor(QString::fromUtf8(c.valor));
      k->setPuerto(8443);
      EXPECT_EQ(k->servidor(), QString::fromUtf8(c.guardado));
      EXPECT_EQ(k->ConexionConfigurada(), c.configurada);
    }
    // The next client reads the setting kept.
    auto otro = std::make_unique<clsConexionVWEB>(punto_, contexto());
    EXPECT_EQ(otro->servidor(), QString::fromUtf8(c.guardado));
    EXPECT_EQ(otro->Puerto(), 8443);
    EXPECT_EQ(otro->ConexionConfigurada(), c.configurada);
  }
}

TEST_P(ObjetoCliente, LaCompaniaSinRegistroQuedaSinDescripcionYAvisaIgual) {
  const QString cifrada = clsEncriptor().Encrypt(QStringLiteral("Comercial Ñandú"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE Companias SET Descripcion = ? WHERE idCompania = 'DEF'")));
  q.addBindValue(cifrada);
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  auto k = cliente();
  EXPECT_EQ(k->CompaniaVWEBDescripcion(), QStringLiteral("Comercial Ñandú"));
  const struct {
    const char* compania;
    const char* descripcion;
  } casos[] = {{"NOESTA", ""}, {"DEF", "Comercial Ñandú"}, {"O'Brien", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.compania);
    QSignalSpy cambio(k.get(), &clsConexionVWEB::CompaniaCambiada);
    k->setDatosMaestrosEnviados(true);
    eventos_.clear();
    k->EstablecerCompaniaVWEB(QString::fromUtf8(c.compania), QStringLiteral("S9"), QStringLiteral("I9"));
    EXPECT_EQ(k->CompaniaVWEB(), QString::fromUtf8(c.compania));
    EXPECT_EQ(k->CompaniaSedeVWEB(), QStringLiteral("S9"));
    EXPECT_EQ(k->InventarioVWEB(), QStringLiteral("I9"));
    EXPECT_EQ(k->CompaniaVWEBDescripcion(), QString::fromUtf8(c.descripcion));
    EXPECT_FALSE(k->DatosMaestrosEnviados());
    ASSERT_EQ(cambio.count(), 1);
    EXPECT_EQ(cambio[0][0].toString(), QString::fromUtf8(c.compania));
    EXPECT_EQ(cambio[0][1].toString(), QStringLiteral("S9"));
    EXPECT_EQ(eventos_, QStringList{QStringLiteral("Establecer Compañia:  ") + QString::fromUtf8(c.compania) +
                                    QStringLiteral(":S9 ") + QString::fromUtf8(c.descripcion)});
  }
}

TEST_P(ObjetoCliente, LaActividadDeCadaSolicitudLlegaAlRegistroAntesDeLaSiguiente) {
  auto k = cliente();
  clsConexionVWEBXML& primera = k->NuevaSolicitud();
  primera.AgregarDetalle(QStringLiteral("actividad de la primera"));
  EXPECT_FALSE(log().contains(QStringLiteral("actividad de la primera")));
  clsConexionVWEBXML& segunda = k->NuevaSolicitud();
  // On disk already, with the client still alive.
  EXPECT_TRUE(log().contains(QStringLiteral("actividad de la primera")));
  segunda.AgregarDetalle(QStringLiteral("actividad de la segunda"));
  EXPECT_FALSE(log().contains(QStringLiteral("actividad de la segunda")));
  k.reset();
  EXPECT_TRUE(log().contains(QStringLiteral("actividad de la segunda")));
  EXPECT_EQ(log().count(QStringLiteral("actividad de la primera")), 1);
}

TEST_P(ObjetoCliente, ElRegistroNoGuardaElTokenDeSesion) {
  const QString token = QStringLiteral("TOKEN-SECRETO-98765");
  servicio_->Encolar(200, Acuse());
  servicio_->Encolar(200, RespuestaInicioSesion(token));
  auto k = cliente();
  bool actualizacion = false;
  ASSERT_TRUE(k->ChequearVersionOK(actualizacion));
  QString mensaje, sumario;
  ASSERT_TRUE(k->IniciarSesionOK(false, mensaje, sumario, false)) << eventos_.join(u'\n').toStdString();
  EXPECT_EQ(k->TokenSesion(), token);
  k->AgregarUC(QStringLiteral("una línea con ") + token + QStringLiteral(" dentro"));
  ASSERT_TRUE(k->CerrarSesionOK());
  // The stand-in did see it: the log is what hides it.
  ASSERT_EQ(servicio_->Recibidas().size(), 3);
  EXPECT_EQ(servicio_->Recibidas()[2].encabezado.value(QStringLiteral("sesion")), token);
  k.reset();
  const QString texto = log();
  EXPECT_TRUE(texto.contains(QStringLiteral("Consultar (IniciarSesion): Verdadero"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("una línea con ")));
  EXPECT_FALSE(texto.contains(token)) << texto.toStdString();
}

TEST_P(ObjetoCliente, ComunicarTiempoRealNoHaceNada) {
  auto k = cliente();
  const QString antes = log();
  eventos_.clear();
  QSignalSpy cambios(k.get(), &clsConexionVWEB::LoteCambiado);
  for (bool mostrar : {false, true}) k->ComunicarTiempoReal(mostrar);
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
  EXPECT_TRUE(eventos_.isEmpty());
  EXPECT_EQ(cambios.count(), 0);
  EXPECT_EQ(log(), antes);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(ObjetoCliente);

}  // namespace
