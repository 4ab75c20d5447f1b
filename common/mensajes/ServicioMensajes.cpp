#include "mensajes/ServicioMensajes.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <atomic>

IServicioMensajes::~IServicioMensajes() = default;

namespace {
std::atomic<IServicioMensajes*> g_servicio{nullptr};
std::atomic<bool> g_desatendido{false};
std::atomic<ServicioMensajes::Fabrica> g_fabrica{nullptr};
std::atomic<ServicioMensajes::Revisor> g_revisor{nullptr};

bool hayAplicacionConVentanas() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && app->inherits("QApplication");
}
}  // namespace

IServicioMensajes& ServicioMensajes::actual() {
  if (IServicioMensajes* s = g_servicio.load()) return *s;
  static MensajesDesatendidos desatendidos;
  if (!g_desatendido.load() && hayAplicacionConVentanas()) {
    if (Fabrica f = g_fabrica.load()) {
      static IServicioMensajes* interactivo = f();
      if (interactivo) return *interactivo;
    }
  }
  return desatendidos;
}

void ServicioMensajes::establecer(IServicioMensajes* servicio) { g_servicio.store(servicio); }
IServicioMensajes* ServicioMensajes::establecido() { return g_servicio.load(); }
void ServicioMensajes::establecerDesatendido(bool d) { g_desatendido.store(d); }
bool ServicioMensajes::desatendido() { return g_desatendido.load(); }
void ServicioMensajes::registrarInteractivo(Fabrica f) { g_fabrica.store(f); }

int ServicioMensajes::respuestaSegura(int estilo) {
  switch (estilo & 0x0F) {
    case vb::OKOnly: return vb::OK;
    case vb::AbortRetryIgnore: return vb::Abort;
    case vb::YesNo: return vb::No;
    case vb::OKCancel:
    case vb::YesNoCancel:
    case vb::RetryCancel:
    default: return vb::Cancel;
  }
}

void ServicioMensajes::establecerRevisor(Revisor revisor) { g_revisor.store(revisor); }

QString ServicioMensajes::revisar(const QString& texto) {
  const Revisor r = g_revisor.load();
  return r ? r(texto) : texto;
}

int ServicioMensajes::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  return actual().MsgBox(revisar(texto), estilo, titulo);
}

int MensajesDesatendidos::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  const int r = ServicioMensajes::respuestaSegura(estilo);
  qWarning().noquote() << "[sin atención]" << titulo << ":" << texto << "->" << r;
  return r;
}

bool MensajesDesatendidos::InputBox(const QString& texto, const QString& titulo, QString& valor) {
  qWarning().noquote() << "[sin atención]" << titulo << ":" << texto << "-> cancelado";
  return false;
}
