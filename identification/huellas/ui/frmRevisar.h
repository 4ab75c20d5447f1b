#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

#include "huellas/AlmacenHuellas.h"

class ILectorHuellas;
class QTimer;
class clsDB;
class clsZelBioID;

// The hidden window that keeps the reader identifying while the fingerprint
// service reads: every finger laid on the reader is identified by the
// reader among the stored fingers of the module, the code found is looked
// up in the service's table, and the service reports the record. Refusals
// and errors are message boxes, after which reading goes on. It is never
// shown.
class frmRevisar : public QDialog {
  Q_OBJECT

 public:
  frmRevisar(std::unique_ptr<ILectorHuellas> lector, clsDB& db, QWidget* parent = nullptr);
  ~frmRevisar() override;

  // The reader started; the first call starts it.
  bool TodoOK();
  void Modulo(const QString& modulo) { modulo_ = modulo; }
  const QString& Modulo() const { return modulo_; }
  void SetClase(clsZelBioID* clase) { clase_ = clase; }
  // The table codes are looked up in; none: the code is only kept.
  void DatosTabla(const std::optional<AlmacenHuellas::Tabla>& tabla) { tabla_ = tabla; }

  void HabilitarLectura();
  void DeshabilitarLectura();
  // Lets the reader go.
  void CerrarDrivers();

  bool LecturaHabilitada() const { return habilitada_; }
  // The code of the last finger identified.
  const QString& UltimoCodigo() const { return ultimoCodigo_; }

  static const QString kCaption;  // "Identificación de Huellas Dactilares"

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void IniciarLector();
  // Starts identifying the next finger, unless one is being identified.
  void leerSiguiente();
  void IdentificarHuella(int codigo, const QString& clave);
  void BuscarEnTabla(const QString& codigo);
  void avisar(const QString& texto);
  void avisarConexion(bool conectado);

  std::unique_ptr<ILectorHuellas> lector_;
  AlmacenHuellas almacen_;
  QPointer<clsZelBioID> clase_;
  std::optional<AlmacenHuellas::Tabla> tabla_;
  QString modulo_;
  QString ultimoCodigo_;
  QString textoError_;
  bool iniciado_ = false;
  bool todoOK_ = false;
  bool habilitada_ = false;
  // A message box is open: nothing is read until it is closed.
  bool avisando_ = false;
  // The capture under way had a sample refused.
  bool rechazada_ = false;
  // The reader's state last told.
  bool conectado_ = false;
  // The stored fingers could not be read: tried again after a while.
  QTimer* reintento_ = nullptr;
};
