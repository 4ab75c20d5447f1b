// The answer window over a processor fed a small answer on each engine: the
// activity text and the progress reach its controls, the end enables the
// close button and hides it, closes are refused while it is on screen, its
// first show runs the processing once, and a processor on another thread
// reaches it through queued signals only.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include "../respuestas/PruebaRespuestas.h"
#include "EstacionEnHilo.h"
#include "intercambio/ui/frmSincronizacionXML.h"
#include "registro/Fichas.h"

namespace {

// The action of an answer of type "2", whose handler each test scripts.
const QString kAccion = QStringLiteral("Recibir actualización del Menú Board");
// What the header analysis of such an answer writes before the handler.
const QString kEncabezado =
    QStringLiteral("Análisis del encabezado ...OK\nCódigo Respuesta: 1\nAcción: Recibir actualización del Menú Board");

class VentanaSincronizacion : public PruebaRespuestas {
 protected:
  // A processor of the point holding an answer whose handler is `guion`.
  std::unique_ptr<SincronizacionXML> procesadorCon(clsDB& db, SincronizacionXML::Manejador guion) {
    auto p = procesador(db);
    p->RegistrarManejador(kAccion, std::move(guion));
    Respuesta r;
    r.tipo = QStringLiteral("2");
    EXPECT_TRUE(p->XML(r.xml()));
    return p;
  }
  std::unique_ptr<SincronizacionXML> procesadorCon(SincronizacionXML::Manejador guion) {
    return procesadorCon(db_, std::move(guion));
  }

  // Shows the window and lets its first activation run.
  static void mostrar(frmSincronizacionXML& v) {
    v.show();
    QCoreApplication::processEvents();
  }
};

TEST_P(VentanaSincronizacion, LaActividadLlegaALaCajaComoLaEscribeElProcesador) {
  const QString largo(30000, QLatin1Char('x'));
  const struct {
    const char* caso;
    std::vector<std::pair<QString, bool>> lineas;
    QString esperado;
  } casos[] = {
      {"lines and continuations",
       {{QStringLiteral("Paso uno"), true}, {QStringLiteral(" ...OK"), false}, {QStringLiteral("Paso dos"), true}},
       kEncabezado + QStringLiteral("\nPaso uno ...OK\nPaso dos")},
      {"a continuation of the header's last line",
       {{QStringLiteral(" (sigue)"), false}},
       kEncabezado + QStringLiteral(" (sigue)")},
      {"nothing of its own", {}, kEncabezado},
      {"a box grown too long starts again",
       {{largo, true}, {largo, true}, {QStringLiteral("fin"), true}},
       QStringLiteral("fin")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto p = procesadorCon([&c](SincronizacionXML& s) {
      for (const auto& [texto, nueva] : c.lineas) s.AgregarLineaProceso(texto, nueva);
      return true;
    });
    frmSincronizacionXML v(p.get());
    mostrar(v);
    ASSERT_TRUE(p->Activado());
    const QString caja = v.txtProceso()->toPlainText();
    EXPECT_EQ(caja, p->TextoProceso());
    EXPECT_EQ(caja, c.esperado);
    EXPECT_TRUE(v.txtProceso()->isReadOnly());
  }
}

TEST_P(VentanaSincronizacion, LaBarraSeAcotaYSinBarraElPanelSeOculta) {
  const struct {
    const char* caso;
    int minimo, maximo;
    bool sinBarra;
    std::vector<std::pair<int, bool>> avances;  // value, increment
    bool panel;
    int barraMin, barraMax, barraValor;
  } casos[] = {
      {"a bar from 1 to 1 runs to 2", 1, 1, false, {}, true, 1, 2, 1},
      {"steps forward", 1, 10, false, {{1, true}, {1, true}, {1, true}}, true, 1, 10, 4},
      {"set past the end stays at the end", 1, 3, false, {{10, false}}, true, 1, 3, 3},
      {"steps past the end stay at the end", 1, 2, false, {{1, true}, {1, true}, {1, true}}, true, 1, 2, 2},
      {"set below the start stays at the start", 5, 9, false, {{0, false}}, true, 5, 9, 5},
      {"a maximum below the minimum", 4, 2, false, {}, true, 4, 5, 4},
      {"a maximum of 0 from -3", -3, 0, false, {}, true, -3, 1, -3},
      {"no bar hides the panel", 1, 100, true, {{50, false}}, false, 0, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto p = procesadorCon([&c](SincronizacionXML& s) {
      int maximo = c.maximo;
      s.IniciarProgreso(c.minimo, maximo, c.sinBarra);
      for (const auto& [valor, incremento] : c.avances) s.AvanzarProgreso(valor, incremento);
      return true;
    });
    frmSincronizacionXML v(p.get());
    EXPECT_TRUE(v.Picture1()->isHidden()) << "no panel before the processing";
    mostrar(v);
    ASSERT_TRUE(v.Finalizada());
    EXPECT_EQ(!v.Picture1()->isHidden(), c.panel);
    if (!c.panel) continue;
    EXPECT_EQ(v.pBar01()->parentWidget(), v.Picture1());
    EXPECT_EQ(v.pBar01()->minimum(), c.barraMin);
    EXPECT_EQ(v.pBar01()->maximum(), c.barraMax);
    EXPECT_EQ(v.pBar01()->value(), c.barraValor);
  }
}

TEST_P(VentanaSincronizacion, AlTerminarSeHabilitaCerrarYLaVentanaSeOculta) {
  const struct {
    const char* caso;
    const char* tipo;
    std::function<bool(SincronizacionXML&)> guion;
    bool finalizada, cerrar, visible;
  } casos[] = {
      {"a handler that applies", "2", [](SincronizacionXML&) { return true; }, true, true, false},
      {"a handler that fails keeps the window", "2", [](SincronizacionXML&) { return false; }, false, false, true},
      {"asked to stay", "2",
       [](SincronizacionXML& s) {
         s.FinalizarRespuesta(true);
         return false;
       },
       true, true, true},
      {"an answer without a handler", "12", nullptr, true, true, false},
      {"an incomplete header", "", nullptr, true, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto p = procesador();
    if (c.guion) p->RegistrarManejador(kAccion, c.guion);
    Respuesta r;
    r.tipo = QString::fromLatin1(c.tipo);
    if (r.tipo.isEmpty()) r.respuesta = QString();
    ASSERT_TRUE(p->XML(r.xml()));
    frmSincronizacionXML v(p.get());
    EXPECT_FALSE(v.bCerrar()->isEnabled());
    mostrar(v);
    EXPECT_EQ(v.Finalizada(), c.finalizada);
    EXPECT_EQ(v.bCerrar()->isEnabled(), c.cerrar);
    EXPECT_EQ(v.isVisible(), c.visible);
    if (v.isVisible() && v.bCerrar()->isEnabled()) {
      EXPECT_TRUE(v.bCerrar()->hasFocus() || !QGuiApplication::focusWindow());
      QTest::mouseClick(v.bCerrar(), Qt::LeftButton);
      EXPECT_FALSE(v.isVisible()) << "the close button hides";
    }
  }
}

TEST_P(VentanaSincronizacion, ElCierreSeRechazaMientrasSeVe) {
  enum Cierre { CajaDeCierre, DelDueno, FinDeSesion };
  const struct {
    const char* caso;
    Cierre cierre;
    bool visibleAntes;
    bool aceptado, visibleDespues;
  } casos[] = {
      {"the close box hides instead", CajaDeCierre, true, false, false},
      {"the owner's close is refused on screen", DelDueno, true, false, true},
      {"the owner's close of a hidden window goes", DelDueno, false, true, false},
      {"the session's end hides it first", FinDeSesion, true, false, false},
      {"the session's end closes a hidden window", FinDeSesion, false, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A processing that failed: the window stays on screen.
    auto p = procesadorCon([](SincronizacionXML&) { return false; });
    frmSincronizacionXML v(p.get());
    mostrar(v);
    ASSERT_TRUE(v.isVisible());
    if (!c.visibleAntes) v.hide();
    if (c.cierre == FinDeSesion) Fichas::AplicacionSaliendo(true);
    bool aceptado;
    if (c.cierre == CajaDeCierre) {
      // What the window system sends for the close box.
      QCloseEvent e;
      QCoreApplication::sendEvent(v.windowHandle(), &e);
      aceptado = e.isAccepted();
    } else {
      aceptado = v.close();
    }
    Fichas::AplicacionSaliendo(false);
    EXPECT_EQ(aceptado, c.aceptado);
    EXPECT_EQ(v.isVisible(), c.visibleDespues);
    if (c.cierre == FinDeSesion && c.visibleAntes) {
      Fichas::AplicacionSaliendo(true);
      EXPECT_TRUE(v.close()) << "the next close of the ending session goes";
      Fichas::AplicacionSaliendo(false);
    }
  }
}

TEST_P(VentanaSincronizacion, LaPrimeraActivacionCorreElDespachoUnaVez) {
  int corridas = 0;
  auto p = procesadorCon([&corridas](SincronizacionXML&) {
    ++corridas;
    return false;
  });
  frmSincronizacionXML v(p.get());
  QCoreApplication::processEvents();
  EXPECT_EQ(corridas, 0) << "nothing runs before the window shows";
  for (int vez = 0; vez < 3; ++vez) {
    v.hide();
    mostrar(v);
    v.activateWindow();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(corridas, 1);
  EXPECT_TRUE(p->Activado());
  // Another processor presented afterwards runs on its own first show.
  int otras = 0;
  auto q = procesadorCon([&otras](SincronizacionXML&) {
    ++otras;
    return true;
  });
  v.Presentar(q.get());
  QCoreApplication::processEvents();
  EXPECT_EQ(otras, 1);
  EXPECT_EQ(corridas, 1);
  EXPECT_EQ(v.txtProceso()->toPlainText(), q->TextoProceso());
  EXPECT_FALSE(v.isVisible());
}

TEST_P(VentanaSincronizacion, MostrarEsModalHastaElFinDelProceso) {
  bool modal = false;
  auto p = procesadorCon([&modal](SincronizacionXML& s) {
    modal = QApplication::activeModalWidget() != nullptr;
    s.AgregarLineaProceso(QStringLiteral("aplicado"), true);
    return true;
  });
  QWidget propietario;
  propietario.show();
  EXPECT_TRUE(frmSincronizacionXML::Mostrar(*p, &propietario));
  EXPECT_TRUE(modal);
  EXPECT_TRUE(p->ResultadoTransaccion);
  EXPECT_TRUE(p->TextoProceso().endsWith(QStringLiteral("\naplicado")));
}

TEST_P(VentanaSincronizacion, UnPaqueteFueraDeLineaSeAplicaEnLaVentanaSoloSiSeAbre) {
  const QString aplicado = QStringLiteral(
      "Este archivo de transporte fue aplicado a este sistema en una ocasión anterior y no se puede repetir el proceso");
  Respuesta paquete;
  paquete.tipo = QStringLiteral("2");
  paquete.punto = punto(QStringLiteral("{V1}"));
  const struct {
    const char* caso;
    QByteArray contenido;
    bool mostrada, aplicada;
    QString aviso;
  } casos[] = {
      {"nothing unpacked", QByteArray(), false, false, QString()},
      {"not an answer", QByteArrayLiteral("<reportevelmora><meta>"), false, false, QString()},
      {"the first time", paquete.xml(), true, true, QString()},
      {"the second time", paquete.xml(), true, false, aplicado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    entorno_.paquete = c.contenido;
    QString ventanaModal;
    auto p = procesadorCon([&ventanaModal](SincronizacionXML&) {
      if (QWidget* w = QApplication::activeModalWidget()) ventanaModal = w->windowTitle();
      return true;
    });
    EXPECT_EQ(frmSincronizacionXML::AbrirArchivoFueraDeLinea(*p, nullptr), c.mostrada);
    EXPECT_EQ(p->Activado(), c.mostrada);
    EXPECT_TRUE(p->ModoExpreso);
    EXPECT_EQ(p->ResultadoTransaccion, c.aplicada);
    EXPECT_EQ(ventanaModal, c.aplicada ? QStringLiteral("Procesamiento de archivo de transporte") : QString());
    EXPECT_EQ(registrados(), c.mostrada ? 1 : 0);
    if (c.aviso.isEmpty()) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, c.aviso);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_P(VentanaSincronizacion, UnProcesadorEnOtroHiloLlegaPorSenalesEnCola) {
  std::promise<SincronizacionXML*> creado;
  std::promise<void> seguir;
  std::atomic<int> corridas{0};
  std::atomic<QThread*> hiloManejador{nullptr};
  QString textoProcesador;
  EstadoProgreso progresoProcesador;
  bool resultado = false;
  frmSincronizacionXML v;

  std::thread trabajador([&] {
    const bool abierta = EnConexionPropia(
        [this](QSqlDatabase& c) {
          QString nombre, error;
          return estacion_.Conectar(c, nombre, error);
        },
        [&](clsDB& db) {
          auto p = procesadorCon(db, [&](SincronizacionXML& s) {
            ++corridas;
            hiloManejador = QThread::currentThread();
            s.AgregarLineaProceso(QStringLiteral("En el hilo"), true);
            int maximo = 4;
            s.IniciarProgreso(1, maximo, false);
            s.AvanzarProgreso(2, true);
            return true;
          });
          creado.set_value(p.get());
          seguir.get_future().wait();
          p->Activar();
          textoProcesador = p->TextoProceso();
          progresoProcesador = p->Progreso();
          resultado = p->ResultadoTransaccion;
        });
    if (!abierta) creado.set_value(nullptr);
  });

  SincronizacionXML* p = creado.get_future().get();
  if (!p) {
    seguir.set_value();
    trabajador.join();
    FAIL() << "the worker's connection did not open";
  }
  v.Presentar(p);
  mostrar(v);
  EXPECT_EQ(corridas.load(), 0) << "the window never runs a processor of another thread";
  seguir.set_value();
  trabajador.join();

  EXPECT_EQ(corridas.load(), 1);
  EXPECT_NE(hiloManejador.load(), QThread::currentThread());
  EXPECT_TRUE(resultado);
  // Nothing reached the widgets from the worker: it all waits in the queue.
  EXPECT_TRUE(v.txtProceso()->toPlainText().isEmpty());
  EXPECT_FALSE(v.bCerrar()->isEnabled());
  EXPECT_TRUE(v.isVisible());

  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(v.txtProceso()->toPlainText(), textoProcesador);
  EXPECT_TRUE(textoProcesador.endsWith(QStringLiteral("\nEn el hilo")));
  EXPECT_FALSE(v.Picture1()->isHidden());
  EXPECT_EQ(v.pBar01()->minimum(), progresoProcesador.minimo);
  EXPECT_EQ(v.pBar01()->maximum(), 4);
  EXPECT_EQ(v.pBar01()->value(), 3);
  EXPECT_TRUE(v.Finalizada());
  EXPECT_TRUE(v.bCerrar()->isEnabled());
  EXPECT_FALSE(v.isVisible());
}

TEST_P(VentanaSincronizacion, LosTextosDeLaVentana) {
  frmSincronizacionXML v;
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Procesamiento de archivo de transporte"));
  EXPECT_EQ(v.bCerrar()->text(), QStringLiteral("&Cerrar"));
  EXPECT_FALSE(v.windowIcon().isNull());
  for (const char* nombre : {"txtProceso", "lblProceso", "pBar01", "Picture1", "bCerrar", "Label1"})
    EXPECT_NE(v.findChild<QWidget*>(QString::fromLatin1(nombre)), nullptr) << nombre;
  // Shown without a processor: nothing to run, nothing to close with.
  mostrar(v);
  EXPECT_TRUE(v.isVisible());
  EXPECT_FALSE(v.bCerrar()->isEnabled());
}

VELMORA_EN_CADA_MOTOR(VentanaSincronizacion);

}  // namespace
