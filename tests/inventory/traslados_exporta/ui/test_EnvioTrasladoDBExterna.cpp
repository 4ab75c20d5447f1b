// A transfer window's send with the synchronisation window installed (a
// stand-in that records the process it is given and answers as a body
// would), on each engine: the price options are asked first and reach
// process 6 with the transfer, its external database, the title and the
// owner; the process's outcome becomes the send's answer and its message,
// a transfer another station delivered meanwhile included; nothing is sent
// here directly then. Transfers that wait for nothing, or whose lines do
// not go together, never reach the process.
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include "AyudaModal.h"
#include "PruebaExportacion.h"
#include "ServiciosSincronizacion.h"
#include "traslados/ui/EnvioTrasladoDBExterna.h"
#include "traslados/ui/frmDlgOpcionesTraslado.h"

namespace {

using Resultado = ExportacionTraslado::Resultado;

// The synchronisation window as a stand-in: what it was given, whether the
// options dialog had been answered by then, and the answer it gives.
class MarcoAnotado : public ServiciosSincronizacion {
 public:
  bool EjecutarProceso(const Proceso& proceso, bool* disponible) override {
    procesos << proceso;
    dialogosAlLlamar << *dialogos;
    if (disponible) *disponible = true;
    if (proceso.desenlace) *proceso.desenlace = desenlace;
    return hecho;
  }
  QList<Proceso> procesos;
  QList<int> dialogosAlLlamar;
  const int* dialogos = nullptr;
  Desenlace desenlace;
  bool hecho = true;
};

class EnvioPorElMarco : public PruebaExportacion {
 protected:
  void SetUp() override {
    PruebaExportacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    marco_.dialogos = &dialogos_;
    PrestarServicio<ServiciosSincronizacion>(&marco_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosSincronizacion>(nullptr);
    PruebaExportacion::TearDown();
  }
  // Sends transfer id from `ventana`, the options dialog answered with the
  // boxes given (or cancelled).
  bool enviar(qint32 id, QWidget* ventana, bool precios = true, bool eliminar = false, bool aceptar = true) {
    auto buscar = alAbrir<frmDlgOpcionesTraslado>([&](frmDlgOpcionesTraslado* d) {
      ++dialogos_;
      d->chk(0)->setChecked(precios);
      d->chk(1)->setChecked(eliminar);
      if (aceptar)
        d->bAceptar_Click();
      else
        d->bCancelar_Click();
    });
    return EnvioTrasladoDBExterna::ExportarTrasladoDBExterna(db_, id, ventana);
  }
  MarcoAnotado marco_;
  int dialogos_ = 0;
};

TEST_P(EnvioPorElMarco, ElProcesoSeisRecibeElTrasladoConLasOpcionesYaRespondidas) {
  const struct {
    const char* caso;
    bool precios, eliminar;
    bool transferir, borrar;
  } casos[] = {
      {"prices", true, false, true, false},
      {"prices, theirs deleted", true, true, true, true},
      {"no prices: nothing deleted", false, true, false, false},
  };
  QWidget ventana;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    marco_.procesos.clear();
    marco_.dialogosAlLlamar.clear();
    dialogos_ = 0;
    marco_.desenlace = {true, static_cast<qint32>(Resultado::Exportado), {}};
    const qint32 id = traslado({{"EXTERNO", "2"}});
    EXPECT_TRUE(enviar(id, &ventana, c.precios, c.eliminar));
    ASSERT_EQ(marco_.procesos.size(), 1);
    const ServiciosSincronizacion::Proceso& p = marco_.procesos.front();
    EXPECT_EQ(p.codigo, 6);
    EXPECT_EQ(p.titulo, QStringLiteral("Sincronizando Items a trasladar..."));
    EXPECT_TRUE(p.modoExpreso);
    EXPECT_EQ(p.idDBExterna, QStringLiteral("SUR"));
    EXPECT_EQ(p.idDocumento, id);
    EXPECT_EQ(p.transferirPrecios, c.transferir);
    EXPECT_EQ(p.transferirPreciosBorrarExistente, c.borrar);
    EXPECT_EQ(p.propietario, &ventana);
    EXPECT_FALSE(p.desatendido);
    EXPECT_NE(p.desenlace, nullptr);
    // The question came before the window opened.
    EXPECT_EQ(marco_.dialogosAlLlamar, QList<int>{1});
    // Nothing was sent here besides the process.
    EXPECT_EQ(entradas(id), 0);
    EXPECT_EQ(entregado(id), 0);
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
}

TEST_P(EnvioPorElMarco, ElDesenlaceDelProcesoEsLaRespuestaYSuMensaje) {
  const qint32 id = traslado({{"EXTERNO", "2"}});
  const QString numero = QString::number(id);
  const QString anulado = QString::fromUtf8("El traslado está anulado.");
  const QString noRegistrado =
      QStringLiteral("No se pudo registrar el traslado ") + numero + QStringLiteral(" en la base de datos externa SUR.");
  const struct {
    const char* caso;
    bool hecho;
    ServiciosSincronizacion::Desenlace desenlace;
    bool respuesta;
    QString mensaje;  // empty: none shown
    bool eventoError;
  } casos[] = {
      {"exported", true, {true, static_cast<qint32>(Resultado::Exportado), {}}, true, {}, false},
      {"delivered by another station meanwhile", true, {true, static_cast<qint32>(Resultado::YaEntregado), {}}, true,
       {}, false},
      {"nothing to send after all", true, {true, static_cast<qint32>(Resultado::NadaQueExportar), {}}, true, {}, false},
      {"a body that names no outcome", true, {true, 0, {}}, true, {}, false},
      {"failed, with its reason", false, {true, static_cast<qint32>(Resultado::Fallido), anulado},
       false, anulado, false},
      {"failed without a reason", false, {true, 0, {}}, false,
       noRegistrado, false},
      {"an outcome that contradicts the failed run", false, {true, static_cast<qint32>(Resultado::Exportado), {}},
       false, noRegistrado, false},
      {"the destination did not open", false, {false, 0, {}}, false,
       QStringLiteral("No se pudo conectar con la base de datos externa SUR."), true},
  };
  QWidget ventana;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    eventos_.limpiar();
    marco_.procesos.clear();
    marco_.hecho = c.hecho;
    marco_.desenlace = c.desenlace;
    if (!c.mensaje.isEmpty()) mensajes_.responder(vb::OK);
    EXPECT_EQ(enviar(id, &ventana), c.respuesta);
    EXPECT_EQ(marco_.procesos.size(), 1);
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, c.mensaje);
    }
    // The failure that never reached the export is noted as its own would
    // be; the others were noted by the process.
    EXPECT_EQ(eventos_.lista(), c.eventoError ? QStringList{error(id)} : QStringList{});
    EXPECT_EQ(entradas(id), 0);
    EXPECT_TRUE(ExportacionTraslado::PendienteDeExportar(db_, id));
  }
}

TEST_P(EnvioPorElMarco, LoQueNoEsperaNadaOSeCancelaONoVaJuntoNoLlegaAlProceso) {
  const qint32 local = traslado({{"TIENDA", "1"}}, nullptr);
  const qint32 externo = traslado({{"EXTERNO", "1"}});
  const qint32 mezclado = traslado({{"EXTERNO", "1"}, {"TIENDA", "1"}});
  QWidget ventana;
  EXPECT_TRUE(enviar(local, &ventana));
  EXPECT_FALSE(enviar(externo, &ventana, true, false, false));
  EXPECT_EQ(dialogos_, 1);
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(enviar(mezclado, &ventana));
  EXPECT_EQ(dialogos_, 1);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("a la vez"))) << mensajes_.ultima().texto.toStdString();
  EXPECT_TRUE(marco_.procesos.isEmpty());
  // A delivered transfer waits for nothing.
  sql(QStringLiteral("UPDATE TrasladoMercancia SET Entregado = 1 WHERE idTraslado = %1").arg(externo));
  EXPECT_TRUE(enviar(externo, &ventana));
  EXPECT_EQ(dialogos_, 1);
  EXPECT_TRUE(marco_.procesos.isEmpty());
}

VELMORA_EN_CADA_MOTOR(EnvioPorElMarco);

}  // namespace
