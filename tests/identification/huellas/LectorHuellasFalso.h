#pragma once
// A fingerprint reader the test plays: it is plugged and unplugged, fingers
// are laid on it one sample at a time, and an identification compares the
// finger laid with the gallery it was given, in the gallery's order, as the
// real reader does. Its reports are raised at once; the windows take them
// queued.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

#include "huellas/ILectorHuellas.h"

class LectorHuellasFalso : public ILectorHuellas {
 public:
  // What the test sees of each reader it handed out, after the window
  // that owned the reader let it go.
  struct Estado {
    int iniciar = 0;          // Initialize's code
    bool conectado = true;    // a reader is plugged
    int requeridas = 4;       // samples per finger
    int enrolamientos = 0;    // Enrolar calls started
    int identificaciones = 0; // Match calls started
    int cancelados = 0;
    int finalizados = 0;
    bool vivo = false;
    QVector<PlantillaGaleria> ultimaGaleria;
  };

  explicit LectorHuellasFalso(std::shared_ptr<Estado> estado) : estado_(std::move(estado)) { estado_->vivo = true; }
  ~LectorHuellasFalso() override { estado_->vivo = false; }

  int Initialize() override {
    if (iniciado_) return 0;
    if (estado_->iniciar < 0) return estado_->iniciar;
    iniciado_ = true;
    return 0;
  }
  void Finalize() override {
    Cancelar();
    iniciado_ = false;
    ++estado_->finalizados;
  }
  bool IsInitialized() const override { return iniciado_; }
  bool IsSensorPlugged() const override { return iniciado_ && estado_->conectado; }
  QString SensorActual() const override { return IsSensorPlugged() ? QStringLiteral("virtual") : QString(); }
  int MuestrasRequeridas() const override { return IsSensorPlugged() ? estado_->requeridas : 0; }
  bool Ocupado() const override { return operacion_ != Operacion::Ninguna; }

  int Enrolar(int dedo) override {
    if (const int c = disponible()) return c;
    if (dedo < 1 || dedo > 10) return kFueraDeRango;
    operacion_ = Operacion::Enrolar;
    dedo_ = dedo;
    leidas_ = 0;
    ++estado_->enrolamientos;
    return 0;
  }
  int Match(const QVector<PlantillaGaleria>& galeria) override {
    if (const int c = disponible()) return c;
    operacion_ = Operacion::Identificar;
    estado_->ultimaGaleria = galeria;
    ++estado_->identificaciones;
    return 0;
  }
  int Verificar(const QByteArray&) override { return kSensorInvalido; }
  void Cancelar() override {
    if (operacion_ == Operacion::Ninguna) return;
    operacion_ = Operacion::Ninguna;
    ++estado_->cancelados;
  }

  // --- What the test does at the reader.
  void conectar() {
    estado_->conectado = true;
    emit SensorPlugged(QStringLiteral("virtual"));
  }
  void desconectar() {
    estado_->conectado = false;
    emit SensorUnPlugged(QStringLiteral("virtual"));
    terminarCon(kSensorNoCaptura);
  }
  // A good sample of the finger whose template is `plantilla`; the last
  // one needed ends the enrolment with it. An identification ends with the
  // first gallery entry holding it.
  void poner(const QByteArray& plantilla) {
    emit FingerDown(QStringLiteral("virtual"));
    emit FingerUp(QStringLiteral("virtual"));
    if (operacion_ == Operacion::Enrolar) {
      ++leidas_;
      if (leidas_ < estado_->requeridas) {
        emit MuestraLeida(QStringLiteral("virtual"), leidas_, estado_->requeridas);
        return;
      }
      operacion_ = Operacion::Ninguna;
      emit EnrolamientoTerminado(QStringLiteral("virtual"), 0, plantilla);
    } else if (operacion_ == Operacion::Identificar) {
      operacion_ = Operacion::Ninguna;
      for (const PlantillaGaleria& p : estado_->ultimaGaleria)
        if (p.plantilla == plantilla) {
          emit IdentificacionTerminada(QStringLiteral("virtual"), 1, p.clave, p.dedo);
          return;
        }
      emit IdentificacionTerminada(QStringLiteral("virtual"), 0, QString(), 0);
    }
  }
  void rechazar(int reintento) { emit MuestraRechazada(QStringLiteral("virtual"), reintento); }
  // The running operation ends with an error.
  void terminarCon(int codigo) {
    const Operacion o = operacion_;
    operacion_ = Operacion::Ninguna;
    if (o == Operacion::Enrolar) emit EnrolamientoTerminado(QStringLiteral("virtual"), codigo, QByteArray());
    if (o == Operacion::Identificar) emit IdentificacionTerminada(QStringLiteral("virtual"), codigo, QString(), 0);
  }
  int dedo() const { return dedo_; }
  bool enrolando() const { return operacion_ == Operacion::Enrolar; }
  bool identificando() const { return operacion_ == Operacion::Identificar; }

 private:
  enum class Operacion { Ninguna, Enrolar, Identificar };
  int disponible() const {
    if (!iniciado_) return kNoIniciado;
    if (!estado_->conectado) return kSensorNoCaptura;
    if (operacion_ != Operacion::Ninguna) return kNoAhora;
    return 0;
  }

  std::shared_ptr<Estado> estado_;
  bool iniciado_ = false;
  Operacion operacion_ = Operacion::Ninguna;
  int dedo_ = 0;
  int leidas_ = 0;
};
