#include "GRFinger.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

// GLib's headers name struct members "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <fprint.h>
#pragma pop_macro("signals")

#include "PlantillaHuella.h"

// One asynchronous call to libfprint. libfprint's callbacks receive it; it
// outlives the wrapper when the wrapper ends first (dueno then becomes null
// and the callback only lets the reader go).
class GRFinger::Llamada {
 public:
  enum Tipo { eAbrir, eEnrolar, eIdentificar, eVerificar };

  Llamada(GRFinger* d, FpDevice* disp, Tipo t, QString s)
      : dueno(d), dispositivo(FP_DEVICE(g_object_ref(disp))), cancelar(g_cancellable_new()), tipo(t),
        sensor(std::move(s)) {}
  ~Llamada() {
    if (galeria) g_ptr_array_unref(galeria);
    if (plantilla) g_object_unref(plantilla);
    g_object_unref(cancelar);
    g_object_unref(dispositivo);
  }
  Llamada(const Llamada&) = delete;
  Llamada& operator=(const Llamada&) = delete;

  QPointer<GRFinger> dueno;
  FpDevice* dispositivo;
  GCancellable* cancelar;
  Tipo tipo;
  QString sensor;
  bool cancelada = false;
  // Identification: the gallery handed to libfprint and, index for index,
  // the key and finger of each of its prints.
  GPtrArray* galeria = nullptr;
  std::vector<std::pair<QString, int>> claves;
  // Verification: the stored print.
  FpPrint* plantilla = nullptr;
};

namespace {

// Closes a reader no wrapper uses any more and lets it go. The close waits
// for the next turn of the loop: a reader closed from inside its own
// removal notice trips over the action it is still finishing.
void CerrarSuelto(FpDevice* dispositivo) {
  g_idle_add(
      [](gpointer datos) -> gboolean {
        auto* d = FP_DEVICE(datos);
        if (!fp_device_is_open(d)) {
          g_object_unref(d);
          return G_SOURCE_REMOVE;
        }
        fp_device_close(
            d, nullptr,
            [](GObject* origen, GAsyncResult* res, gpointer) {
              GError* error = nullptr;
              fp_device_close_finish(FP_DEVICE(origen), res, &error);
              if (error) g_error_free(error);
              g_object_unref(origen);
            },
            nullptr);
        return G_SOURCE_REMOVE;
      },
      dispositivo);
}

QString IdentificadorSensor(FpDevice* dispositivo) {
  return QString::fromUtf8(fp_device_get_driver(dispositivo)) + QLatin1Char(':') +
         QString::fromUtf8(fp_device_get_device_id(dispositivo));
}

// The code of ours for an error of libfprint.
int CodigoError(const GError* error, bool abriendo) {
  if (!error) return ILectorHuellas::kExcepcion;
  if (error->domain == FP_DEVICE_RETRY) return ILectorHuellas::kExtraccionFallida;
  if (abriendo) return ILectorHuellas::kErrorConectar;
  if (error->domain == FP_DEVICE_ERROR) {
    switch (error->code) {
      case FP_DEVICE_ERROR_NOT_SUPPORTED:
        return ILectorHuellas::kSensorInvalido;
      case FP_DEVICE_ERROR_NOT_OPEN:
      case FP_DEVICE_ERROR_REMOVED:
        return ILectorHuellas::kSensorNoCaptura;
      case FP_DEVICE_ERROR_BUSY:
        return ILectorHuellas::kNoAhora;
      case FP_DEVICE_ERROR_DATA_INVALID:
        return ILectorHuellas::kPlantillaInvalida;
      default:
        return ILectorHuellas::kErrorSensor;
    }
  }
  return ILectorHuellas::kErrorCaptura;
}

int CodigoReintento(const GError* error) {
  switch (error->code) {
    case FP_DEVICE_RETRY_TOO_SHORT:
      return ILectorHuellas::eReintentoCorto;
    case FP_DEVICE_RETRY_CENTER_FINGER:
      return ILectorHuellas::eReintentoCentrar;
    case FP_DEVICE_RETRY_REMOVE_FINGER:
      return ILectorHuellas::eReintentoRetirar;
    default:
      return ILectorHuellas::eReintentoGeneral;
  }
}

bool EsPerdida(const GError* error) {
  return error && error->domain == FP_DEVICE_ERROR && error->code == FP_DEVICE_ERROR_REMOVED;
}

bool EsCancelacion(const GError* error) {
  return error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

// Qt iterates GLib's default main context only with its GLib dispatcher
// (the default on Linux unless QT_NO_GLIB is set).
bool QtIteraGLib() {
  QAbstractEventDispatcher* despachador = QAbstractEventDispatcher::instance();
  return despachador && despachador->inherits("QEventDispatcherGlib");
}

}  // namespace

GRFinger::GRFinger(QObject* parent) : ILectorHuellas(parent) {}

GRFinger::~GRFinger() { Finalize(); }

int GRFinger::DedoLibfprint(int dedo) {
  // Ours count each hand from the little finger, libfprint's from the thumb.
  if (dedo >= 1 && dedo <= 5) return FP_FINGER_LEFT_THUMB + (5 - dedo);
  if (dedo >= 6 && dedo <= 10) return FP_FINGER_RIGHT_THUMB + (10 - dedo);
  return FP_FINGER_UNKNOWN;
}

int GRFinger::DedoPropio(int dedoLibfprint) {
  if (dedoLibfprint >= FP_FINGER_LEFT_THUMB && dedoLibfprint <= FP_FINGER_LEFT_LITTLE)
    return 5 - (dedoLibfprint - FP_FINGER_LEFT_THUMB);
  if (dedoLibfprint >= FP_FINGER_RIGHT_THUMB && dedoLibfprint <= FP_FINGER_RIGHT_LITTLE)
    return 10 - (dedoLibfprint - FP_FINGER_RIGHT_THUMB);
  return 0;
}

int GRFinger::Initialize() {
  if (contexto_) return 0;
  if (!bomba_ && !QtIteraGLib() && QCoreApplication::instance() &&
      QThread::currentThread() == QCoreApplication::instance()->thread()) {
    // Without Qt's GLib dispatcher libfprint's callbacks would never run:
    // iterate the default context from Qt's loop.
    bomba_ = new QTimer(this);
    bomba_->setInterval(10);
    connect(bomba_, &QTimer::timeout, this, [] {
      while (g_main_context_iteration(nullptr, FALSE)) {
      }
    });
    bomba_->start();
  }
  contexto_ = fp_context_new();
  if (!contexto_) return kErrorIniciar;
  senalAgregado_ = g_signal_connect(contexto_, "device-added", G_CALLBACK(+[](FpContext*, FpDevice* d, gpointer yo) {
                                      auto* self = static_cast<GRFinger*>(yo);
                                      if (!self->dispositivo_) self->Abrir(d);
                                    }),
                                    this);
  senalQuitado_ = g_signal_connect(contexto_, "device-removed", G_CALLBACK(+[](FpContext*, FpDevice* d, gpointer yo) {
                                     static_cast<GRFinger*>(yo)->Perdido(d);
                                   }),
                                   this);
  // The readers present now; later ones arrive as device-added.
  fp_context_enumerate(contexto_);
  AbrirPrimero();
  return 0;
}

void GRFinger::AbrirPrimero() {
  if (!contexto_ || dispositivo_) return;
  GPtrArray* dispositivos = fp_context_get_devices(contexto_);
  for (guint i = 0; dispositivos && i < dispositivos->len; ++i) {
    auto* d = FP_DEVICE(g_ptr_array_index(dispositivos, i));
    if (d == perdido_) continue;
    Abrir(d);
    return;
  }
}

void GRFinger::Abrir(FpDevice* dispositivo) {
  dispositivo_ = FP_DEVICE(g_object_ref(dispositivo));
  abierto_ = false;
  dedoPuesto_ = false;
  sensor_ = IdentificadorSensor(dispositivo);
  senalRetirado_ = g_signal_connect(dispositivo_, "removed", G_CALLBACK(+[](FpDevice* d, gpointer yo) {
                                      static_cast<GRFinger*>(yo)->Perdido(d);
                                    }),
                                    this);
  senalDedo_ = g_signal_connect(dispositivo_, "notify::finger-status",
                                G_CALLBACK(+[](GObject* d, gpointer, gpointer yo) {
                                  auto* self = static_cast<GRFinger*>(yo);
                                  const bool puesto =
                                      fp_device_get_finger_status(FP_DEVICE(d)) & FP_FINGER_STATUS_PRESENT;
                                  if (puesto == self->dedoPuesto_) return;
                                  self->dedoPuesto_ = puesto;
                                  if (puesto)
                                    emit self->FingerDown(self->sensor_);
                                  else
                                    emit self->FingerUp(self->sensor_);
                                }),
                                this);
  auto* llamada = new Llamada(this, dispositivo_, Llamada::eAbrir, sensor_);
  abriendo_ = llamada;
  fp_device_open(
      dispositivo_, llamada->cancelar,
      [](GObject* origen, GAsyncResult* res, gpointer datos) {
        auto* curso = static_cast<Llamada*>(datos);
        GError* error = nullptr;
        const bool abierto = fp_device_open_finish(FP_DEVICE(origen), res, &error);
        GRFinger* self = curso->dueno.data();
        if (!self || self->abriendo_ != curso) {
          // Finalized or lost meanwhile: only let the reader go.
          if (abierto) CerrarSuelto(FP_DEVICE(g_object_ref(origen)));
        } else {
          self->abriendo_ = nullptr;
          if (abierto) {
            self->abierto_ = true;
            emit self->SensorPlugged(self->sensor_);
          } else {
            const QString sensor = self->sensor_;
            self->Soltar();
            if (!EsCancelacion(error)) emit self->ErrorLector(sensor, CodigoError(error, true));
          }
        }
        if (error) g_error_free(error);
        delete curso;
      },
      llamada);
}

void GRFinger::Soltar() {
  pendiente_ = nullptr;
  if (!dispositivo_) return;
  if (senalRetirado_) g_signal_handler_disconnect(dispositivo_, senalRetirado_);
  if (senalDedo_) g_signal_handler_disconnect(dispositivo_, senalDedo_);
  senalRetirado_ = senalDedo_ = 0;
  if (abriendo_) {
    abriendo_->dueno = nullptr;
    g_cancellable_cancel(abriendo_->cancelar);
    abriendo_ = nullptr;
  }
  FpDevice* d = dispositivo_;
  dispositivo_ = nullptr;
  abierto_ = false;
  dedoPuesto_ = false;
  sensor_.clear();
  if (enCurso_) {
    // The running call closes the reader when libfprint ends it.
    enCurso_->dueno = nullptr;
    g_cancellable_cancel(enCurso_->cancelar);
    enCurso_ = nullptr;
    g_object_unref(d);
  } else {
    CerrarSuelto(d);
  }
}

void GRFinger::Perdido(FpDevice* dispositivo) {
  if (!dispositivo_ || dispositivo != dispositivo_) return;
  QPointer<GRFinger> guardia(this);
  const QString sensor = sensor_;
  const bool estabaAbierto = abierto_;
  const int tipo = enCurso_ && !enCurso_->cancelada ? enCurso_->tipo : -1;
  const int tipoPendiente = pendiente_ ? pendienteTipo_ : -1;
  perdido_ = dispositivo;
  Soltar();
  // The reader is gone: say so, then end what ran on it, or was to run
  // once a cancelled call stopped.
  if (estabaAbierto) emit SensorUnPlugged(sensor);
  if (!guardia) return;
  if (tipo >= 0) Notificar(tipo, sensor, kSensorNoCaptura);
  if (!guardia) return;
  if (tipoPendiente >= 0) Notificar(tipoPendiente, sensor, kSensorNoCaptura);
  if (!guardia) return;
  AbrirPrimero();
}

void GRFinger::Notificar(int tipo, const QString& sensor, int codigo) {
  switch (tipo) {
    case Llamada::eEnrolar:
      emit EnrolamientoTerminado(sensor, codigo, QByteArray());
      break;
    case Llamada::eIdentificar:
      emit IdentificacionTerminada(sensor, codigo, QString(), 0);
      break;
    case Llamada::eVerificar:
      emit VerificacionTerminada(sensor, codigo);
      break;
    default:
      break;
  }
}

void GRFinger::Finalize() {
  const QString sensor = sensor_;
  const bool estabaAbierto = abierto_;
  Soltar();
  perdido_ = nullptr;
  if (contexto_) {
    if (senalAgregado_) g_signal_handler_disconnect(contexto_, senalAgregado_);
    if (senalQuitado_) g_signal_handler_disconnect(contexto_, senalQuitado_);
    senalAgregado_ = senalQuitado_ = 0;
    g_object_unref(contexto_);
    contexto_ = nullptr;
  }
  if (bomba_) {
    bomba_->stop();
    delete bomba_;
    bomba_ = nullptr;
  }
  if (estabaAbierto) emit SensorUnPlugged(sensor);
}

bool GRFinger::IsInitialized() const { return contexto_ != nullptr; }

bool GRFinger::IsSensorPlugged() const { return abierto_; }

QString GRFinger::SensorActual() const { return abierto_ ? sensor_ : QString(); }

int GRFinger::MuestrasRequeridas() const {
  return abierto_ ? fp_device_get_nr_enroll_stages(dispositivo_) : 0;
}

bool GRFinger::Ocupado() const { return enCurso_ != nullptr && !enCurso_->cancelada; }

int GRFinger::Disponible() const {
  if (!contexto_) return kNoIniciado;
  if (!abierto_) return kSensorNoCaptura;
  if (Ocupado()) return kNoAhora;
  return 0;
}

void GRFinger::Lanzar(int tipo, std::function<void()> empezar) {
  if (enCurso_) {
    // A cancelled call is still stopping: start once it has.
    pendiente_ = std::move(empezar);
    pendienteTipo_ = tipo;
    return;
  }
  empezar();
}

int GRFinger::Enrolar(int dedo) {
  if (const int codigo = Disponible(); codigo < 0) return codigo;
  if (DedoLibfprint(dedo) == FP_FINGER_UNKNOWN) return kFueraDeRango;
  Lanzar(Llamada::eEnrolar, [this, dedo] {
    auto* llamada = new Llamada(this, dispositivo_, Llamada::eEnrolar, sensor_);
    enCurso_ = llamada;
    FpPrint* modelo = fp_print_new(dispositivo_);
    fp_print_set_finger(modelo, static_cast<FpFinger>(DedoLibfprint(dedo)));
    fp_device_enroll(
        dispositivo_, modelo, llamada->cancelar,
        [](FpDevice* d, gint etapas, FpPrint*, gpointer datos, GError* error) {
          auto* curso = static_cast<Llamada*>(datos);
          GRFinger* self = curso->dueno.data();
          if (!self || curso->cancelada) return;
          if (error)
            emit self->MuestraRechazada(curso->sensor, CodigoReintento(error));
          else
            emit self->MuestraLeida(curso->sensor, etapas, fp_device_get_nr_enroll_stages(d));
        },
        llamada, nullptr,
        [](GObject* origen, GAsyncResult* res, gpointer datos) {
          auto* curso = static_cast<Llamada*>(datos);
          GError* error = nullptr;
          FpPrint* huella = fp_device_enroll_finish(FP_DEVICE(origen), res, &error);
          QByteArray bytes;
          int codigo = 0;
          if (huella) {
            if (!PlantillaHuella::Serializar(huella, bytes)) codigo = kExcepcion;
            g_object_unref(huella);
          } else {
            codigo = CodigoError(error, false);
          }
          Terminar(curso, error, [&](GRFinger* self) {
            emit self->EnrolamientoTerminado(curso->sensor, codigo, codigo == 0 ? bytes : QByteArray());
          });
        },
        llamada);
  });
  return 0;
}

int GRFinger::Match(const QVector<PlantillaGaleria>& galeria) {
  if (const int codigo = Disponible(); codigo < 0) return codigo;
  if (!fp_device_has_feature(dispositivo_, FP_DEVICE_FEATURE_IDENTIFY)) return kSensorInvalido;
  // The gallery in the order of key and finger, whatever order it came in.
  QVector<PlantillaGaleria> ordenada = galeria;
  std::stable_sort(ordenada.begin(), ordenada.end(), [](const PlantillaGaleria& a, const PlantillaGaleria& b) {
    return a.clave != b.clave ? a.clave < b.clave : a.dedo < b.dedo;
  });
  Lanzar(Llamada::eIdentificar, [this, ordenada = std::move(ordenada)] {
    auto* llamada = new Llamada(this, dispositivo_, Llamada::eIdentificar, sensor_);
    llamada->galeria = g_ptr_array_new_with_free_func(g_object_unref);
    // Templates that do not read, or are of another kind of reader, can
    // match nobody and stay out.
    for (const PlantillaGaleria& p : ordenada) {
      FpPrint* huella = PlantillaHuella::Leer(p.plantilla);
      if (!huella) continue;
      if (p.clave.isEmpty() || !fp_print_compatible(huella, dispositivo_)) {
        g_object_unref(huella);
        continue;
      }
      g_ptr_array_add(llamada->galeria, huella);
      llamada->claves.emplace_back(p.clave, p.dedo);
    }
    enCurso_ = llamada;
    fp_device_identify(
        dispositivo_, llamada->galeria, llamada->cancelar, nullptr, nullptr, nullptr,
        [](GObject* origen, GAsyncResult* res, gpointer datos) {
          auto* curso = static_cast<Llamada*>(datos);
          GError* error = nullptr;
          FpPrint* coincide = nullptr;
          const bool bien = fp_device_identify_finish(FP_DEVICE(origen), res, &coincide, nullptr, &error);
          int codigo = 0;
          QString clave;
          int dedo = 0;
          if (!bien) {
            codigo = CodigoError(error, false);
          } else if (coincide) {
            for (guint i = 0; i < curso->galeria->len; ++i) {
              if (g_ptr_array_index(curso->galeria, i) == coincide) {
                clave = curso->claves[i].first;
                dedo = curso->claves[i].second;
                codigo = 1;
                break;
              }
            }
          }
          if (coincide) g_object_unref(coincide);
          const int reintento = error && error->domain == FP_DEVICE_RETRY ? CodigoReintento(error) : -1;
          Terminar(curso, error, [&](GRFinger* self) {
            QPointer<GRFinger> guardia(self);
            if (reintento >= 0) emit self->MuestraRechazada(curso->sensor, reintento);
            if (guardia) emit self->IdentificacionTerminada(curso->sensor, codigo, clave, dedo);
          });
        },
        llamada);
  });
  return 0;
}

int GRFinger::Verificar(const QByteArray& plantilla) {
  if (const int codigo = Disponible(); codigo < 0) return codigo;
  if (plantilla.isEmpty()) return kParametroNulo;
  std::shared_ptr<FpPrint> huella(PlantillaHuella::Leer(plantilla), [](FpPrint* p) {
    if (p) g_object_unref(p);
  });
  if (!huella || !fp_print_compatible(huella.get(), dispositivo_)) return kPlantillaInvalida;
  Lanzar(Llamada::eVerificar, [this, huella] {
    auto* llamada = new Llamada(this, dispositivo_, Llamada::eVerificar, sensor_);
    llamada->plantilla = FP_PRINT(g_object_ref(huella.get()));
    enCurso_ = llamada;
    fp_device_verify(
        dispositivo_, llamada->plantilla, llamada->cancelar, nullptr, nullptr, nullptr,
        [](GObject* origen, GAsyncResult* res, gpointer datos) {
          auto* curso = static_cast<Llamada*>(datos);
          GError* error = nullptr;
          gboolean coincide = FALSE;
          const bool bien = fp_device_verify_finish(FP_DEVICE(origen), res, &coincide, nullptr, &error);
          const int codigo = bien ? (coincide ? 1 : 0) : CodigoError(error, false);
          const int reintento = error && error->domain == FP_DEVICE_RETRY ? CodigoReintento(error) : -1;
          Terminar(curso, error, [&](GRFinger* self) {
            QPointer<GRFinger> guardia(self);
            if (reintento >= 0) emit self->MuestraRechazada(curso->sensor, reintento);
            if (guardia) emit self->VerificacionTerminada(curso->sensor, codigo);
          });
        },
        llamada);
  });
  return 0;
}

void GRFinger::Terminar(Llamada* llamada, GError* error, const std::function<void(GRFinger*)>& avisar) {
  QPointer<GRFinger> self = llamada->dueno.data();
  if (self && EsPerdida(error)) {
    // The reader went away under the call: Perdido tells both, and hands
    // the reader to this call to close.
    self->Perdido(llamada->dispositivo);
    self = nullptr;
  }
  if (!self) {
    // The wrapper let this reader go while the call ran: close it now.
    CerrarSuelto(FP_DEVICE(g_object_ref(llamada->dispositivo)));
  } else {
    self->enCurso_ = nullptr;
    if (!llamada->cancelada) avisar(self.data());
    if (self && !self->enCurso_ && self->pendiente_) {
      auto empezar = std::move(self->pendiente_);
      self->pendiente_ = nullptr;
      if (self->abierto_) empezar();
    }
  }
  if (error) g_error_free(error);
  delete llamada;
}

void GRFinger::Cancelar() {
  pendiente_ = nullptr;
  if (!enCurso_ || enCurso_->cancelada) return;
  enCurso_->cancelada = true;
  g_cancellable_cancel(enCurso_->cancelar);
}
