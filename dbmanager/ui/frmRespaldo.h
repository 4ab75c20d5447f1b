#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class clsManejadorRespaldo;

// The backup window of one connection (the embedded database or a server
// database; the manager does the work): the folder of the backups, its
// archives, and the new-backup and restore buttons the user's rights
// allow. A restore always asks first; it says what will be replaced and
// that a safety copy of the current database is made before. The safety
// copies restores took are listed apart from the backups: one of them can
// be chosen to undo a restore, and none is taken for a backup.
class ZEL_DBCNXMANAGER_EXPORT frmRespaldo : public QDialog {
  Q_OBJECT
 public:
  explicit frmRespaldo(clsManejadorRespaldo& manejador, QWidget* parent = nullptr);
  ~frmRespaldo() override;

  QString RutaRespaldo() const { return ruta_; }
  void RutaRespaldo(const QString& carpeta);
  void RefrescarLista(const QString& carpeta);
  // The buttons' actions; true when done.
  bool Respaldar();
  bool Restaurar(bool confirmado = false);
  // Something was backed up or restored while the window was open.
  bool HuboOperacion() const { return hubo_; }

  QListWidget* FlBRespaldos() const { return lista_; }
  QListWidget* FlBCopiasPrevias() const { return copias_; }
  QPushButton* bNuevo() const { return bNuevo_; }
  QPushButton* bRestaurar() const { return bRestaurar_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QPushButton* bAbrirCarpeta() const { return bAbrirCarpeta_; }

 protected:
  // Neither Escape nor the close box end the window during an operation.
  void reject() override;

 private:
  // `texto`: what the window says while it works.
  void ocupado(bool si, int texto);
  // The archive chosen in either list, or null.
  QListWidgetItem* elegido() const;

  clsManejadorRespaldo& m_;
  QString ruta_;
  QLineEdit* txtCarpetaRespaldo_ = nullptr;
  QListWidget* lista_ = nullptr;
  QLabel* lblCopias_ = nullptr;
  QListWidget* copias_ = nullptr;
  QLabel* lblNoInsertado_ = nullptr;
  QLabel* lblProgreso_ = nullptr;
  QPushButton* bAbrirCarpeta_ = nullptr;
  QPushButton* bActualizar_ = nullptr;
  QPushButton* bNuevo_ = nullptr;
  QPushButton* bRestaurar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  bool hubo_ = false;
  bool trabajando_ = false;
};
