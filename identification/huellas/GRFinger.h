#pragma once
#include "ILectorHuellas.h"

#include <functional>

class QTimer;

typedef struct _FpContext FpContext;
typedef struct _FpDevice FpDevice;
typedef struct _GError GError;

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

  void AbrirPrimero();
  void Abrir(FpDevice* dispositivo);
  // Lets the reader in use go: its signals, its running call (which closes
  // it when it ends) or the reader itself (closed now).
  void Soltar();
  void Perdido(FpDevice* dispositivo);
  void Notificar(int tipo, const QString& sensor, int codigo);
  // 0 when an operation may start now, else the refusal's code.
  int Disponible() const;
  // Starts an operation now, or once a cancelled one has stopped.
  void Lanzar(int tipo, std::function<void()> empezar);
  static void Terminar(Llamada* llamada, GError* error, const std::function<void(GRFinger*)>& avisar);

  FpContext* contexto_ = nullptr;
  FpDevice* dispositivo_ = nullptr;  // the reader in use (open or opening)
  FpDevice* perdido_ = nullptr;      // the last reader lost, never taken again
  bool abierto_ = false;
  bool dedoPuesto_ = false;
  QString sensor_;
  Llamada* abriendo_ = nullptr;      // the open call under way
  Llamada* enCurso_ = nullptr;       // the running operation, if any
  std::function<void()> pendiente_;  // the operation to start once enCurso_ stops
  int pendienteTipo_ = 0;
  QTimer* bomba_ = nullptr;          // iterates GLib where Qt's loop does not
  unsigned long senalAgregado_ = 0;
  unsigned long senalQuitado_ = 0;
  unsigned long senalRetirado_ = 0;
  unsigned long senalDedo_ = 0;
};
