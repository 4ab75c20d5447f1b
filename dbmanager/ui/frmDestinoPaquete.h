#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

// "Generar el archivo de transporte": where a freshly made transport file
// goes, saved to disk (the folder of the last one is remembered) or sent by
// e-mail (a path in a new temporary folder). It only chooses the path; its
// caller packs and sends.
class ZEL_DBCNXMANAGER_EXPORT frmDestinoPaquete : public QDialog {
  Q_OBJECT
 public:
  static const QString kSeccion;  // "MRU"
  static const QString kValor;    // "Ruta Archivos Transporte"

  explicit frmDestinoPaquete(QWidget* parent = nullptr);

  QString RutaArchivo() const { return ruta_; }
  int Opcion() const { return opcion_; }

  // The save dialog: the folder it starts in, the chosen file (empty when
  // cancelled). Tests replace it.
  std::function<QString(const QString& carpetaInicial)> DialogoGuardar;

  QRadioButton* Op(int i) const { return i == 1 ? op1_ : op2_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  // The folder the save dialog starts in.
  static QString CarpetaInicial();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  QString rutaParaOpcion();

  QRadioButton* op1_;
  QRadioButton* op2_;
  QLabel* pLlave_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
  QString ruta_;
  int opcion_ = 1;
};
