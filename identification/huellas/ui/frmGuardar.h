#pragma once
#include <QDialog>
#include <QString>

#include <array>
#include <memory>

#include "huellas/AlmacenHuellas.h"

class ILectorHuellas;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class clsDB;

// The modal window in which one person's fingers are captured and stored.
// The user picks a finger; the reader then takes as many samples of it as
// it needs, the progress bar and the status text following them; a finger
// completed moves the choice to the next offered finger still missing.
// Accepting stores every registered finger under the person's code in one
// transaction; a finger that must be registered and is not keeps the window
// open.
class frmGuardar : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDedos = 10;

  frmGuardar(std::unique_ptr<ILectorHuellas> lector, clsDB& db, QWidget* parent = nullptr);
  ~frmGuardar() override;

  // The reader started; the first call starts it.
  bool TodoOK();
  bool SeAcepto() const { return seAcepto_; }
  void Modulo(const QString& modulo) { modulo_ = modulo; }
  const QString& Modulo() const { return modulo_; }

  void CargarDedosPermitidos(const std::array<bool, kDedos>& valores);
  void CargarDedosRequeridos(const std::array<bool, kDedos>& valores);
  // The person's code; a non-empty one loads the fingers stored for it.
  // False when they could not be read (the error has been shown).
  bool HuellaID(const QString& codigo);
  const QString& HuellaID() const { return huellaID_; }

  void TextoEstado(const QString& texto);
  // Every required finger is registered; otherwise says which are missing.
  bool Verificar();
  // Stores the fingers; on success the code (a new one when there was none)
  // becomes HuellaID.
  bool Guardar();

  int DedoSeleccionado() const { return seleccionado_; }
  bool Registrado(int dedo) const;
  int MuestrasLeidas() const { return leidas_; }
  int MuestrasRequeridas() const { return requeridas_; }

  // "Meñique Izquierdo" ... "Pulgar Derecho".
  static QString NombreDedo(int dedo);
  // "Favor toque el lector de huellas con el dedo:  <name>...".
  static QString TextoSolicitudDedo(int dedo);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void IniciarLector();
  void SeleccionarDedo(int dedo);
  void SeleccionarSiguienteDedo();
  void MuestrasLeidas(int leidas);
  void MostrarHuellaDedo(int dedo);
  void empezarEnrolamiento();
  void detener();
  void aceptar();

  void alConectar(const QString& sensor);
  void alDesconectar(const QString& sensor);
  void alPisar(const QString& sensor);
  void alRetirar(const QString& sensor);
  void alLeerMuestra(const QString& sensor, int leidas, int requeridas);
  void alRechazarMuestra(const QString& sensor, int reintento);
  void alTerminar(const QString& sensor, int codigo, const QByteArray& plantilla);

  std::unique_ptr<ILectorHuellas> lector_;
  AlmacenHuellas almacen_;
  bool iniciado_ = false;
  bool todoOK_ = false;
  bool seAcepto_ = false;
  QString modulo_;
  QString huellaID_;
  QString textoError_;
  int seleccionado_ = 0;
  std::array<bool, kDedos> permitidos_{};
  std::array<bool, kDedos> requeridos_{};
  AlmacenHuellas::Dedos registrados_;
  int requeridas_ = 1;
  int leidas_ = 0;
  QString solicitudPendiente_;

  std::array<QRadioButton*, kDedos> opDedo_{};
  QLabel* pbHuella_ = nullptr;
  QProgressBar* pbMuestras_ = nullptr;
  QLabel* lblDedoSeleccionado_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
