#pragma once
#include "ILectorHuellas.h"

#include <QPointer>

class QTimer;

typedef struct _FpContext FpContext;
typedef struct _FpDevice FpDevice;
typedef struct _GCancellable GCancellable;

// The fingerprint reader on libfprint: the first reader libfprint's
// enumeration finds (or the first plugged later) is opened and used until
// it is lost; enrolment, identification and verification are libfprint's
// asynchronous calls, whose callbacks run on the thread's GLib main context,
// which Qt's event loop iterates. Templates are fp_print_serialize bytes.
class GRFinger : public ILectorHuellas {
  Q_OBJECT

 public:
  explicit GRFinger(QObject* parent = nullptr);
  ~GRFinger() override;

  int Initialize() override;
  void Finalize() override;
  bool IsInitialized() const override;
  bool IsSensorPlugged() const override;
  QString SensorActual() const override;
  int MuestrasRequeridas() const override;
  bool Ocupado() const override;

  int Enrolar(int dedo) override;
  int Match(const QVector<PlantillaGaleria>& galeria) override;
  int Verificar(const QByteArray& plantilla) override;
  void Cancelar() override;

  // libfprint's finger for one of ours (1 to 10), 0 for any other number.
  static int DedoLibfprint(int dedo);
  // Ours for one of libfprint's, 0 for an unknown one.
  static int DedoPropio(int dedoLibfprint);

 private:
  class Llamada;
  friend class Llamada;

  void AbrirPrimero();
  void Abrir(FpDevice* dispositivo);
  void Perdido(FpDevice* dispositivo);
  void Terminar(Llamada* llamada);
  int Empezar(int tipo);

  FpContext* contexto_ = nullptr;
  FpDevice* dispositivo_ = nullptr;  // the reader in use (open or opening)
  bool abierto_ = false;
  QString sensor_;
  Llamada* enCurso_ = nullptr;       // the running operation, if any
  QTimer* bomba_ = nullptr;          // iterates GLib where Qt's loop does not
  unsigned long senalAgregado_ = 0;
  unsigned long senalQuitado_ = 0;
  unsigned long senalDedo_ = 0;
};
