// The transfer's process (code 6) in the synchronisation frame on each
// engine, on workstations' own connections: the entry made there once and
// the transfer marked here, with its outcome for the caller; a second
// station finds it delivered; two stations at once make one entry; what
// cannot be sent gives its reason; and a transfer window's send through the
// real window, also when another station delivered the transfer between
// the window's look and the process.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <thread>

#include "AyudaModal.h"
#include "EstacionEnHilo.h"
#include "PruebaSincronizacion.h"
#include "PruebaTrasladoSincronizacion.h"
#include "nucleo/Core.h"
#include "sincronizacion/ProcesoSincronizacion.h"
#include "sincronizacion/ui/ServiciosSincronizacionVentana.h"
#include "traslados/ui/EnvioTrasladoDBExterna.h"
#include "traslados/ui/frmDlgOpcionesTraslado.h"

namespace {

using Desenlace = ServiciosSincronizacion::Desenlace;
using Resultado = ExportacionTraslado::Resultado;

constexpr qint32 codigoDe(Resultado r) { return static_cast<qint32>(r); }

class TrasladoEnMarco : public PruebaTrasladoSincronizacion {
 protected:
  // Process 6 for transfer id on station `db`, as the window runs it (the
  // destination opened from DBExterna); its outcome, with whether it
  // succeeded and its log.
  static Desenlace enviar(clsDB& db, qint32 id, bool& hecho, ProgresoGrabado& progreso,
                          const QString& destino = QStringLiteral("SUR")) {
    ServiciosSincronizacion::Proceso p;
    p.codigo = ServiciosSincronizacion::kTrasladoIngreso;
    p.modoExpreso = true;
    p.idDBExterna = destino;
    p.idDocumento = id;
    p.transferirPrecios = true;
    Desenlace d;
    p.desenlace = &d;
    ProcesoSincronizacion proceso(db);
    hecho = proceso.Preparar(p) && proceso.Ejecutar(progreso);
    return d;
  }
  // The same on another station's connection of its own.
  Desenlace enviarDesdeOtra(qint32 id, bool& hecho) {
    Desenlace d;
    hecho = false;
    EnConexionPropia([this](QSqlDatabase& c) { return otraEstacion(c); },
                     [&](clsDB& db) {
                       ProgresoGrabado p;
                       d = enviar(db, id, hecho, p);
                     });
    return d;
  }
};

TEST_P(TrasladoEnMarco, UnaEstacionLoEnviaYOtraLoEncuentraEntregado) {
  const qint32 id = traslado({{"EXTERNO", "3"}});
  bool hecho = false;
  ProgresoGrabado progreso;
  const Desenlace primera = enviar(local_, id, hecho, progreso);
  EXPECT_TRUE(hecho);
  EXPECT_TRUE(primera.ejecutado);
  EXPECT_EQ(primera.codigo, codigoDe(Resultado::Exportado)) << primera.motivo.toStdString();
  EXPECT_TRUE(primera.motivo.isEmpty());
  EXPECT_EQ(progreso.lineas, QStringList{QStringLiteral("Generando el ingreso del traslado %1 en la base de datos "
                                                        "destino... ...OK")
                                             .arg(id)});
  EXPECT_EQ(entradas(id), 1);
  EXPECT_EQ(recibido(), Mx("3").toString());
  EXPECT_EQ(entregado(id), 1);
  EXPECT_EQ(eventos_.lista(), QStringList{ok(id)});

  // The second station is told it was delivered: a success, no second
  // entry, nothing to tell the user.
  const Desenlace segunda = enviarDesdeOtra(id, hecho);
  EXPECT_TRUE(hecho);
  EXPECT_EQ(segunda.codigo, codigoDe(Resultado::YaEntregado));
  QString motivo;
  EXPECT_EQ(EnvioTrasladoDBExterna::ResultadoDelProceso(hecho, segunda, id, QStringLiteral("SUR"), motivo),
            Resultado::YaEntregado);
  EXPECT_TRUE(motivo.isEmpty());
  EXPECT_EQ(entradas(id), 1);
  EXPECT_EQ(recibido(), Mx("3").toString());
  EXPECT_EQ(eventos_.lista(), QStringList{ok(id)});
}

TEST_P(TrasladoEnMarco, LoQueNoSePuedeEnviarDiceSuMotivo) {
  const struct {
    const char* caso;
    bool anulado;
    bool local;         // its lines go to a warehouse of this database
    const char* destino;
    bool hecho;
    bool ejecutado;
    Resultado resultado;
    const char* motivo;  // part of the reason told
  } casos[] = {
      {"annulled", true, false, "SUR", false, true, Resultado::Fallido, "anulado"},
      {"nothing there", false, true, "SUR", true, true, Resultado::NadaQueExportar, ""},
      {"a destination that does not open", false, false, "NORTE", false, false, Resultado::Fallido,
       "No se pudo conectar con la base de datos externa NORTE"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    eventos_.limpiar();
    const qint32 id = c.local ? traslado({{"TIENDA", "1"}}, nullptr) : traslado({{"EXTERNO", "1"}});
    if (c.anulado) sql(QStringLiteral("UPDATE TrasladoMercancia SET Anulado = 1 WHERE idTraslado = %1").arg(id));
    bool hecho = !c.hecho;
    ProgresoGrabado progreso;
    const Desenlace d = enviar(local_, id, hecho, progreso, QString::fromLatin1(c.destino));
    EXPECT_EQ(hecho, c.hecho);
    EXPECT_EQ(d.ejecutado, c.ejecutado);
    QString motivo;
    EXPECT_EQ(EnvioTrasladoDBExterna::ResultadoDelProceso(hecho, d, id, QString::fromLatin1(c.destino), motivo),
              c.resultado);
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << motivo.toStdString();
    EXPECT_EQ(motivo.isEmpty(), !*c.motivo);
    // A failure the body met is in its log too.
    if (c.ejecutado && !c.hecho) {
      EXPECT_TRUE(progreso.Texto().contains(QString::fromUtf8(c.motivo))) << progreso.Texto().toStdString();
    }
    EXPECT_EQ(entradas(id), 0);
    EXPECT_EQ(entregado(id), 0);
  }
}

TEST_P(TrasladoEnMarco, DosEstacionesALaVezHacenUnaEntrada) {
  const qint32 id = traslado({{"EXTERNO", "4"}});
  std::array<Desenlace, 2> d;
  std::array<bool, 2> hecho{};
  std::thread estaciones[2];
  for (int e = 0; e < 2; ++e)
    estaciones[e] = std::thread([&, e] {
      EnConexionPropia([this](QSqlDatabase& c) { return otraEstacion(c); },
                       [&](clsDB& db) {
                         db.ErroresSinMostrar(true);
                         ProgresoGrabado p;
                         d[static_cast<size_t>(e)] = enviar(db, id, hecho[static_cast<size_t>(e)], p);
                       });
    });
  for (auto& t : estaciones) t.join();
  int exportados = 0;
  for (size_t e = 0; e < 2; ++e) {
    SCOPED_TRACE(e);
    EXPECT_TRUE(d[e].ejecutado);
    exportados += d[e].codigo == codigoDe(Resultado::Exportado);
    // The other one is told it was delivered, or fails with its reason
    // and finds it delivered when it sends again.
    EXPECT_TRUE(d[e].codigo == codigoDe(Resultado::Exportado) || d[e].codigo == codigoDe(Resultado::YaEntregado) ||
                (d[e].codigo == codigoDe(Resultado::Fallido) && !hecho[e] && !d[e].motivo.isEmpty()))
        << d[e].codigo << " " << d[e].motivo.toStdString();
  }
  EXPECT_EQ(exportados, 1);
  EXPECT_EQ(entradas(id), 1);
  EXPECT_EQ(recibido(), Mx("4").toString());
  EXPECT_EQ(entregado(id), 1);
  EXPECT_EQ(eventos_.lista().count(ok(id)), 1);
  bool otra = false;
  EXPECT_EQ(enviarDesdeOtra(id, otra).codigo, codigoDe(Resultado::YaEntregado));
  EXPECT_TRUE(otra);
}

// The synchronisation window as installed, with a hook that runs before
// the process (another station at work meanwhile).
class MarcoConAntes : public ServiciosSincronizacionVentana {
 public:
  MarcoConAntes() : ServiciosSincronizacionVentana(nullptr) {}
  bool EjecutarProceso(const Proceso& proceso, bool* disponible) override {
    ++llamadas;
    if (antes) antes();
    bool hay = false;
    const bool hecho = ServiciosSincronizacionVentana::EjecutarProceso(proceso, &hay);
    instalado = hay;
    if (disponible) *disponible = hay;
    return hecho;
  }
  std::function<void()> antes;
  int llamadas = 0;
  // The process's body answered it.
  bool instalado = false;
};

class EnvioEnVentana : public TrasladoEnMarco {
 protected:
  void SetUp() override {
    TrasladoEnMarco::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&local_, nullptr);
    PrestarServicio<ServiciosSincronizacion>(&marco_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosSincronizacion>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    TrasladoEnMarco::TearDown();
  }
  // The send of a transfer window, its options accepted as stored.
  bool enviarDesdeVentana(qint32 id) {
    auto buscar = alAbrir<frmDlgOpcionesTraslado>([](frmDlgOpcionesTraslado* d) { d->bAceptar_Click(); });
    return EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(local_, id, &ventana_);
  }
  MarcoConAntes marco_;
  QWidget ventana_;
};

TEST_P(EnvioEnVentana, LaVentanaDeProcesosEnviaElTrasladoYDiceLoQuePaso) {
  const struct {
    const char* caso;
    bool otraPrimero;    // another station delivers it meanwhile
    bool sinDestino;     // SUR's row is gone
    bool respuesta;
    const char* mensaje;  // empty: none shown
  } casos[] = {
      {"sent", false, false, true, ""},
      {"delivered by another station meanwhile", true, false, true, ""},
      {"a destination that does not open", false, true, false, "No se pudo conectar con la base de datos externa SUR"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    eventos_.limpiar();
    marco_.llamadas = 0;
    const qint32 id = traslado({{"EXTERNO", "2"}});
    marco_.antes = [&] {
      if (!c.otraPrimero) return;
      bool hecho = false;
      EXPECT_EQ(enviarDesdeOtra(id, hecho).codigo, codigoDe(Resultado::Exportado));
    };
    if (c.sinDestino) {
      sql(QStringLiteral("UPDATE DBExterna SET idDBExterna = 'APARTE' WHERE idDBExterna = 'SUR'"));
      mensajes_.responder(vb::OK);
    }
    EXPECT_EQ(enviarDesdeVentana(id), c.respuesta);
    if (c.sinDestino) sql(QStringLiteral("UPDATE DBExterna SET idDBExterna = 'SUR' WHERE idDBExterna = 'APARTE'"));
    EXPECT_EQ(marco_.llamadas, 1);
    EXPECT_TRUE(marco_.instalado);
    if (*c.mensaje) {
      ASSERT_FALSE(mensajes_.preguntas().empty());
      EXPECT_TRUE(mensajes_.ultima().texto.contains(QString::fromUtf8(c.mensaje)))
          << mensajes_.ultima().texto.toStdString();
      EXPECT_EQ(eventos_.lista(), QStringList{error(id)});
      EXPECT_EQ(entradas(id), 0);
      EXPECT_TRUE(ExportacionTraslado::PendienteDeExportar(local_, id));
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
      // One entry, one claim: by whichever station got there first.
      EXPECT_EQ(entradas(id), 1);
      EXPECT_EQ(entregado(id), 1);
      EXPECT_EQ(eventos_.lista(), QStringList{ok(id)});
    }
  }
}

VELMORA_EN_CADA_MOTOR(TrasladoEnMarco);
VELMORA_EN_CADA_MOTOR(EnvioEnVentana);

}  // namespace
