#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Crear icono de respaldo a base de datos": writes a backup command file
// (ArchivoComandoRespaldo) for one connection of the library's list, which
// backs it up into (or restores it from) one archive when opened with the
// program.
class ZEL_DBCNXMANAGER_EXPORT frmIconoRespaldo : public QDialog {
  Q_OBJECT
 public:
  // Asks for a path to save to (title, folder, filter); empty when cancelled.
  using DialogoGuardar = std::function<QString(const QString& titulo, const QString& inicial, const QString& filtro)>;

  explicit frmIconoRespaldo(QWidget* parent = nullptr);
  ~frmIconoRespaldo() override;

  void EstablecerDialogoGuardar(DialogoGuardar d) { dialogo_ = std::move(d); }
  QString ArchivoRespaldo() const { return archivo_; }

  QListWidget* liConexiones() const { return liConexiones_; }
  QComboBox* cmbTipoIcono() const { return cmbTipoIcono_; }
  QLineEdit* txtUserName() const { return txtUserName_; }
  QLineEdit* txtPassword(int i) const { return txtPassword_[i]; }
  QCheckBox* chk(int i) const { return chk_[i]; }
  QPushButton* bAbrirArchivo() const { return bAbrirArchivo_; }
  QPushButton* bAceptar() const { return bAceptar_; }

  // The accept button's work; true when the file was written.
  bool Aceptar();
  void ElegirArchivo();

 private:
  QString guardar(const QString& titulo, const QString& inicial, const QString& filtro);
  void mostrarArchivo();

  DialogoGuardar dialogo_;
  QString archivo_;
  QListWidget* liConexiones_ = nullptr;
  QComboBox* cmbTipoIcono_ = nullptr;
  QLineEdit* txtGuardarEnArchivo_ = nullptr;
  QLineEdit* txtUserName_ = nullptr;
  QLineEdit* txtPassword_[2] = {nullptr, nullptr};
  QCheckBox* chk_[2] = {nullptr, nullptr};
  QPushButton* bAbrirArchivo_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
