#include "EsperaSentencia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "mensajes/IAvisoEspera.h"
#include "mensajes/ServicioMensajes.h"

const QString EsperaSentencia::kTextoAviso =
    QStringLiteral("Esperando a otra estación o a otro programa que está usando estos mismos datos en el servidor…");

namespace {

// The threads the statements travel on; a few are kept ready. Never
// destroyed: one may still be waiting for its server while the program
// ends.
QThreadPool& hilos() {
  static QThreadPool* p = [] {
    auto* t = new QThreadPool;
    t->setMaxThreadCount(16);
    t->setExpiryTimeout(60000);
    return t;
  }();
  return *p;
}
// The process that made them: a copy of the program made by fork() has
// none of its threads.
std::atomic<pid_t> g_procesoDeLosHilos{0};

bool hilosDeEsteProceso() {
  pid_t esperado = 0;
  const pid_t yo = ::getpid();
  return g_procesoDeLosHilos.compare_exchange_strong(esperado, yo) || esperado == yo;
}

// One at a time on each connection, by its name.
std::shared_ptr<std::mutex> candadoDe(const QString& conexion) {
  static std::mutex guarda;
  static QHash<QString, std::shared_ptr<std::mutex>> candados;
  const std::lock_guard<std::mutex> g(guarda);
  auto& c = candados[conexion];
  if (!c) c = std::make_shared<std::mutex>();
  return c;
}

struct Estado {
  std::mutex m;
  std::condition_variable cv;
  bool hecho = false;
  // The same, read without the mutex by the windows' thread while it waits
  // a moment for the statement before it sleeps.
  std::atomic<bool> listo{false};
  std::exception_ptr excepcion;

  // Most statements answer within a fraction of a millisecond: waking a
  // thread that slept costs more than that, so the windows' thread looks
  // for the answer for a short while first.
  bool esperarUnInstante() {
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    do {
      if (listo.load(std::memory_order_acquire)) return true;
      std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < hasta);
    return false;
  }

  bool esperar(std::chrono::milliseconds cuanto) {
    std::unique_lock<std::mutex> l(m);
    return cv.wait_for(l, cuanto, [this] { return hecho; });
  }
  void esperarFin() {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [this] { return hecho; });
  }
  bool terminado() {
    const std::lock_guard<std::mutex> l(m);
    return hecho;
  }
};

// The windows' thread is waiting for a statement (only that thread reads
// and writes it).
int g_esperando = 0;

bool enHiloDeVentanas() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && app->thread() == QThread::currentThread() && app->inherits("QGuiApplication") &&
         !ServicioMensajes::desatendido();
}

// While a statement waits: the windows paint, nothing else of the program
// runs. What may run is what Qt itself does to show and lay out windows.
class FiltroDuranteEspera : public QObject {
 public:
  explicit FiltroDuranteEspera(Estado& e) : e_(e) {}

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    // Once the statement has ended everything runs as always (a box shown
    // by what waited for it takes the person's answer).
    if (e_.terminado()) return false;
    switch (ev->type()) {
      // The person's input is dropped: a key or a click meant for a window
      // that seems frozen must not land on it once the wait ends.
      case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride: case QEvent::Shortcut:
      case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: case QEvent::Wheel: case QEvent::ContextMenu: case QEvent::TouchBegin:
      case QEvent::TouchUpdate: case QEvent::TouchEnd: case QEvent::TouchCancel: case QEvent::TabletPress:
      case QEvent::TabletRelease: case QEvent::TabletMove: case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease: case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::NonClientAreaMouseMove: case QEvent::DragEnter: case QEvent::DragMove: case QEvent::Drop:
      case QEvent::InputMethod: case QEvent::Gesture: case QEvent::NativeGesture:
        return true;
      // Nor does a window close half-way through its work.
      case QEvent::Close:
        if (ev->spontaneous()) {
          ev->ignore();
          return true;
        }
        return false;
      // The timers of windows themselves (a repaint, a blinking cursor)
      // go on; the program's own fire at their next turn.
      case QEvent::Timer:
        return !(obj->isWidgetType() || obj->isWindowType());
      // A socket with data (the desktop's message bus, the program's own
      // connections) keeps it for the next turn, when it is told again.
      case QEvent::SockAct: case QEvent::SockClose:
        return true;
      // An object let go of (a dialog just closed) goes once the wait is
      // over: its destructor is the program's own code.
      case QEvent::DeferredDelete:
        porBorrar_.push_back(QPointer<QObject>(obj));
        return true;
      // A queued call to a window is the window's own work (a line edit
      // or a view finishing what it began); one to anything else may be
      // the program's, and waits for the statement.
      case QEvent::MetaCall:
        if (obj->isWidgetType() || obj->isWindowType()) return false;
        break;
      // What else runs the program's own code: an event of its own.
      case QEvent::Quit: case QEvent::Clipboard:
        break;
      default:
        // Showing, painting, laying out and activating windows go on.
        if (ev->type() < QEvent::User) return false;
        break;
    }
    // Anything else (a queued call) runs as it would have: after the
    // statement.
    e_.esperarFin();
    return false;
  }

 public:
  // What was let go of during the wait, let go of again for the next turn.
  ~FiltroDuranteEspera() override {
    for (const QPointer<QObject>& o : porBorrar_)
      if (o) o->deleteLater();
  }

 private:
  Estado& e_;
  std::vector<QPointer<QObject>> porBorrar_;
};

// The windows' thread turns its events, as the filter lets them, until the
// statement ends.
void pintarHasta(Estado& e) {
  FiltroDuranteEspera filtro(e);
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(&filtro);
  ++g_esperando;
  IAvisoEspera* aviso = nullptr;
  bool avisado = false;
  QElapsedTimer reloj;
  reloj.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (e.esperar(std::chrono::milliseconds(25))) break;
    if (!avisado && reloj.elapsed() >= EsperaSentencia::kAvisoMs - EsperaSentencia::kMomentoMs) {
      avisado = true;
      aviso = dynamic_cast<IAvisoEspera*>(&ServicioMensajes::actual());
      if (aviso) aviso->MostrarAvisoEspera(EsperaSentencia::kTextoAviso, QString());
    }
  }
  if (aviso) aviso->QuitarAvisoEspera();
  --g_esperando;
  app->removeEventFilter(&filtro);
}

}  // namespace

bool EsperaSentencia::EnEspera() { return g_esperando > 0 && enHiloDeVentanas(); }

void EsperaSentencia::Ejecutar(const QString& conexion, bool servidor, const std::function<void()>& trabajo) {
  if (!servidor || !enHiloDeVentanas() || !hilosDeEsteProceso()) {
    trabajo();
    return;
  }
  auto estado = std::make_shared<Estado>();
  const std::shared_ptr<std::mutex> candado = candadoDe(conexion);
  // `trabajo` outlives the thread's use of it: this returns only once it
  // has run.
  hilos().start([estado, candado, &trabajo] {
    {
      const std::lock_guard<std::mutex> g(*candado);
      try {
        trabajo();
      } catch (...) {
        estado->excepcion = std::current_exception();
      }
    }
    {
      const std::lock_guard<std::mutex> g(estado->m);
      estado->hecho = true;
    }
    estado->listo.store(true, std::memory_order_release);
    estado->cv.notify_all();
  });
  if (!estado->esperarUnInstante() && !estado->esperar(std::chrono::milliseconds(kMomentoMs))) {
    // A statement asked for while the windows already wait for another
    // one (a window painted meanwhile that reads something) waits without
    // turning the events a second level deep.
    if (g_esperando > 0)
      estado->esperarFin();
    else
      pintarHasta(*estado);
  }
  if (estado->excepcion) std::rethrow_exception(estado->excepcion);
}
