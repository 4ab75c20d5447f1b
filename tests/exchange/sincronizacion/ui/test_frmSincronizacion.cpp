// The synchronisation window: what it does after each kind of process,
// the close box during a run, "&Cerrar" enabled by the end, a process that
// runs once however often the window is activated, and the trace file that
// keeps every line of a long run, announced only outside express mode.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaSincronizacion.h"
#include "clsDB.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/TrazaSincronizacion.h"
#include "sincronizacion/ui/frmSincronizacion.h"
#include "texto/FuncionesTexto.h"

namespace {

class VentanaSincronizacion : public ::testing::Test {
 protected:
  // Shown without a modal loop, until the process has ended.
  static void mostrar(frmSincronizacion& v) {
    v.show();
    ASSERT_TRUE(QTest::qWaitFor([&v] { return v.Finalizado(); }, 5000));
  }
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsDB local_;
};

TEST_F(VentanaSincronizacion, TrasCadaProcesoSeQuedaOSeOcultaConCerrarHabilitado) {
  struct Caso {
    qint32 codigo;
    bool conCuerpo;
    bool resultado;
    bool visible;
  } casos[] = {
      {7, false, false, true},
      {CodigoProceso::SincronizarCantidad, true, true, true},
      {CodigoProceso::SincronizarCantidad2, true, true, false},
      {CodigoProceso::SincronizarCantidad3, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    std::unique_ptr<CuerpoPrestado> cuerpo;
    frmSincronizacion v(&local_);
    bool cerrarDuranteLaCorrida = true;
    if (c.conCuerpo)
      cuerpo = std::make_unique<CuerpoPrestado>(c.codigo, [&](ContextoProceso& ctx, const ArgumentosProceso&) {
        cerrarDuranteLaCorrida = v.bCerrar()->isEnabled();
        ctx.Progreso.AgregarLog(QStringLiteral("Paso 1"));
        ctx.Progreso.LogOK(true);
        return c.resultado;
      });
    else
      CuerposSincronizacion::Registrar(c.codigo, nullptr);
    v.Proceso().ProcesarCodigo(c.codigo);
    EXPECT_FALSE(v.bCerrar()->isEnabled());
    mostrar(v);
    if (c.conCuerpo) EXPECT_FALSE(cerrarDuranteLaCorrida);
    EXPECT_TRUE(v.bCerrar()->isEnabled());
    EXPECT_EQ(v.ResultadoTransaccion(), c.resultado);
    EXPECT_EQ(v.isVisible(), c.visible);
    if (c.conCuerpo) EXPECT_EQ(v.txtProceso()->toPlainText(), QStringLiteral("Paso 1. ...OK"));
    if (v.isVisible()) {
      QTest::mouseClick(v.bCerrar(), Qt::LeftButton);
      EXPECT_FALSE(v.isVisible()) << "\"&Cerrar\" hides";
    }
  }
}

TEST_F(VentanaSincronizacion, LosTextosDeLaVentana) {
  frmSincronizacion v(&local_);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Progreso de la Sincronización"));
  EXPECT_EQ(v.Label1()->text(), QStringLiteral("Progreso de la Operación Actual:"));
  EXPECT_EQ(v.bCerrar()->text(), QStringLiteral("&Cerrar"));
  // A process may give the window a caption of its own; empty keeps it.
  v.CaptionVentana(QString());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Progreso de la Sincronización"));
  v.CaptionVentana(QStringLiteral("Guardar Inventario"));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Guardar Inventario"));
  // The bar's panel only comes with a bar.
  v.show();
  EXPECT_FALSE(v.Picture1()->isVisible());
  v.IniciarProgreso(10);
  EXPECT_TRUE(v.Picture1()->isVisible());
  EXPECT_EQ(v.ProgressBar1()->maximum(), 10);
  EXPECT_EQ(v.ProgressBar1()->value(), 1);
  v.AvanzarProgreso(4);
  v.AvanzarProgreso(30);
  EXPECT_EQ(v.ProgressBar1()->value(), 10) << "capped at the bar's limit";
  // A new bar keeps the running counter.
  v.IniciarProgreso(100);
  v.AvanzarProgreso(1);
  EXPECT_EQ(v.ProgressBar1()->value(), 35);
  v.IniciarProgreso(0, true);
  EXPECT_FALSE(v.Picture1()->isVisible());
  v.hide();
}

// The close box, or the owner's close, during a run hides the window; the
// process goes on to its end, and the modal call returns only then.
TEST_F(VentanaSincronizacion, CerrarDuranteLaCorridaOcultaSinDetenerla) {
  for (const bool cajaDeCierre : {true, false}) {
    SCOPED_TRACE(cajaDeCierre ? "the close box" : "the owner's close");
    frmSincronizacion v(&local_);
    bool ocultaTrasCerrar = false;
    bool terminado = false;
    CuerpoPrestado cuerpo(CodigoProceso::SincronizarCantidad2, [&](ContextoProceso& ctx, const ArgumentosProceso&) {
      ctx.Progreso.AgregarLog(QStringLiteral("Antes"));
      bool aceptado = true;
      if (cajaDeCierre) {
        // What the window system sends for the close box.
        QCloseEvent e;
        QCoreApplication::sendEvent(v.windowHandle(), &e);
        aceptado = e.isAccepted();
      } else {
        aceptado = v.close();
      }
      ocultaTrasCerrar = !v.isVisible() && !aceptado;
      ctx.Progreso.AgregarLog(QStringLiteral("Después"));
      terminado = true;
      return true;
    });
    v.Proceso().ProcesarMantenimiento_SincronizarCantidad2(nullptr);
    v.exec();
    const bool terminadoAlVolver = terminado;
    EXPECT_TRUE(ocultaTrasCerrar);
    EXPECT_TRUE(terminadoAlVolver);
    EXPECT_TRUE(v.ResultadoTransaccion());
    EXPECT_TRUE(v.bCerrar()->isEnabled());
    EXPECT_EQ(v.Texto(), QStringLiteral("Antes.\nDespués."));
    // Hidden, it closes.
    EXPECT_TRUE(v.close());
  }
}

// Shown again (after a message box of the body, say), the window does not
// run its process a second time.
TEST_F(VentanaSincronizacion, OtraActivacionNoVuelveACorrer) {
  int corridas = 0;
  CuerpoPrestado cuerpo(CodigoProceso::SincronizarCantidad, [&](ContextoProceso&, const ArgumentosProceso&) {
    ++corridas;
    return true;
  });
  frmSincronizacion v(&local_);
  v.Proceso().ProcesarMantenimiento_SincronizarCantidad(nullptr);
  mostrar(v);
  v.hide();
  v.show();
  QTest::qWait(50);
  v.activateWindow();
  QTest::qWait(50);
  EXPECT_EQ(corridas, 1);
  v.hide();
}

// A run past the box's limit: the box starts again, the trace keeps every
// line; the file replaces the one before; only outside express mode a
// message tells where it is.
TEST_F(VentanaSincronizacion, LaTrazaGuardaCadaLineaYSoloFueraDelModoExpresoLoDice) {
  constexpr int kLineas = 3000;
  const auto linea = [](int i) { return QStringLiteral("Item %1 revisado contra sus seriales").arg(i, 5, 10, QLatin1Char('0')); };
  QFile previo(TrazaSincronizacion::Ruta());
  for (const bool expreso : {true, false}) {
    SCOPED_TRACE(expreso ? "express" : "not express");
    mensajes_.limpiar();
    {
      QFile f(TrazaSincronizacion::Ruta());
      (void)f.remove();
    }
    TrazaSincronizacion::Guardar(QStringLiteral("una traza anterior\nmucho más larga que la nueva, que debe desaparecer\n").repeated(4000));
    CuerpoPrestado cuerpo(CodigoProceso::SincronizarCantidad2, [&](ContextoProceso& ctx, const ArgumentosProceso&) {
      ctx.Progreso.SolicitarTraza();
      for (int i = 0; i < kLineas; ++i) {
        ctx.Progreso.AgregarLog(linea(i));
        ctx.Progreso.LogOK(i % 7 != 0);
      }
      return true;
    });
    QString enCaja;
    {
      frmSincronizacion v(&local_);
      v.ModoExpreso(expreso);
      v.Proceso().ProcesarMantenimiento_SincronizarCantidad2(nullptr);
      mostrar(v);
      enCaja = v.txtProceso()->toPlainText();
      EXPECT_TRUE(mensajes_.preguntas().empty()) << "nothing said before the window goes";
    }
    EXPECT_LE(enCaja.size(), FuncionesTexto::kMaxCaracteresCajaLog + 100) << "the box itself stays bounded";
    QFile f(TrazaSincronizacion::Ruta());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_EQ(lineas.size(), kLineas);
    for (int i = 0; i < kLineas; i += 499)
      EXPECT_EQ(lineas.at(i), linea(i) + u'.' + (i % 7 != 0 ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR")));
    EXPECT_EQ(lineas.last(), linea(kLineas - 1) + QStringLiteral(". ...OK"));
    if (expreso) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto,
                QStringLiteral("Los detalles de esta operación han sido guardados en el siguiente archivo \n\n") +
                    TrazaSincronizacion::Ruta());
    }
  }
}

// Without the request there is no trace.
TEST_F(VentanaSincronizacion, SinPedirlaNoHayTraza) {
  CuerpoPrestado cuerpo(CodigoProceso::SincronizarCantidad2, [&](ContextoProceso& ctx, const ArgumentosProceso&) {
    ctx.Progreso.AgregarLog(QStringLiteral("algo"));
    return true;
  });
  {
    frmSincronizacion v(&local_);
    v.Proceso().ProcesarMantenimiento_SincronizarCantidad2(nullptr);
    mostrar(v);
  }
  EXPECT_FALSE(QFile::exists(TrazaSincronizacion::Ruta()));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

}  // namespace
