// The exchange client run away from the user's thread: its own connection
// on a thread of its own, its events and its message boxes reaching the
// calling thread, a cancellation that ends a long wait, and the run on the
// calling thread when only its connection sees the rows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QTemporaryDir>

#include "MensajesGuionados.h"
#include "../punto/PruebaPunto.h"
#include "cifrado/clsEncriptor.h"
#include "intercambio/HiloConexionVWEB.h"
#include "intercambio/clsConexionVWEB.h"

namespace {

class HiloConexion : public PruebaPunto {
 protected:
  HiloConexion() : PruebaPunto(QStringLiteral("hilo")) {}

  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString descripcion = QStringLiteral("Comercial Ñandú");
    sql(QStringLiteral("UPDATE Companias SET Descripcion = ? WHERE idCompania = 'DEF'"),
        {clsEncriptor().Encrypt(descripcion)});
    contexto_.compania = QStringLiteral("DEF");
    contexto_.sede = QStringLiteral("DEF");
    contexto_.inventario = QStringLiteral("DEF");
    contexto_.archivoLog = dir_.filePath(QStringLiteral("VelmoraCloud_Log.txt"));
  }

  QTemporaryDir dir_;
  ContextoConexionVWEB contexto_;
};

TEST_P(HiloConexion, ElClienteTrabajaEnSuHiloYSusEventosLleganAlQueLlama) {
  MensajesGuionados mensajes;
  mensajes.responder(vb::Yes);
  HiloConexionVWEB hilo(punto_, contexto_);
  QStringList eventos;
  QList<QThread*> hilos;
  QObject::connect(&hilo, &HiloConexionVWEB::NuevoEventoString, [&](const QString& t) {
    eventos << t;
    hilos << QThread::currentThread();
  });
  QStringList companias;
  QObject::connect(&hilo, &HiloConexionVWEB::CompaniaCambiada,
                   [&](const QString& c, const QString& s) { companias << c + QLatin1Char('/') + s; });
  QThread* delCliente = nullptr;
  int respuesta = 0;
  const bool ok = hilo.Ejecutar([&](clsConexionVWEB& c) {
    delCliente = QThread::currentThread();
    c.EstablecerCompaniaVWEB(QStringLiteral("DEF"), QStringLiteral("S2"), QStringLiteral("DEF"));
    c.setModoPaso(true);
    respuesta = c.ConfirmarPaso(QStringLiteral("Subir Lotes")) ? 1 : 2;
    return c.CompaniaVWEBDescripcion() == QStringLiteral("Comercial Ñandú");
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(hilo.EnSegundoPlano()) << hilo.Motivo().toStdString();
  EXPECT_NE(delCliente, QThread::currentThread());
  // The question was asked on this thread while the client waited for it.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Subir Lotes?"));
  EXPECT_EQ(respuesta, 1);
  // The client's own start, before anyone could listen, is not among them.
  EXPECT_EQ(companias, QStringList{QStringLiteral("DEF/S2")});
  ASSERT_EQ(eventos.size(), 1);
  EXPECT_EQ(eventos[0], QStringLiteral("Establecer Compañia:  DEF:S2 Comercial Ñandú"));
  for (QThread* t : hilos) EXPECT_EQ(t, QThread::currentThread());
}

TEST_P(HiloConexion, CancelarTerminaLaEsperaDeLaConexion) {
  HiloConexionVWEB hilo(punto_, contexto_);
  // The first event of the wait is the moment to give up on it.
  QObject::connect(&hilo, &HiloConexionVWEB::NuevoEventoString, [&](const QString& t) {
    if (t == QStringLiteral("Esperar por la conexión a Internet")) hilo.Cancelar();
  });
  const bool ok = hilo.Ejecutar([](clsConexionVWEB& c) {
    c.setServidor(QStringLiteral("https://127.0.0.1"));
    c.setPuerto(1);
    return c.EsperarConexion();
  });
  EXPECT_FALSE(ok);
}

TEST_P(HiloConexion, ConUnaTransaccionAbiertaCorreEnElHiloQueLlama) {
  ASSERT_TRUE(punto_.vBeginTrans());
  HiloConexionVWEB hilo(punto_, contexto_);
  QThread* delCliente = nullptr;
  EXPECT_TRUE(hilo.Ejecutar([&](clsConexionVWEB&) {
    delCliente = QThread::currentThread();
    return true;
  }));
  EXPECT_FALSE(hilo.EnSegundoPlano());
  EXPECT_EQ(delCliente, QThread::currentThread());
  punto_.vRollBackTrans();
}

VELMORA_EN_CADA_MOTOR(HiloConexion);

}  // namespace
