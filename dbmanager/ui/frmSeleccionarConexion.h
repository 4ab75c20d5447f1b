#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// The chooser of the connection to work on. It cannot be cancelled: closing
// it, like Aceptar or a double click, answers the selected entry.
class ZEL_DBCNXMANAGER_EXPORT frmSeleccionarConexion : public QDialog {
  Q_OBJECT
 public:
  explicit frmSeleccionarConexion(QWidget* parent = nullptr);

  void LlenarListaConexiones(const QStringList& nombres, int seleccion = 1);
  // 1-based position of the selected entry (1 when none).
  int Seleccion() const;

  QListWidget* liConexiones() const { return liConexiones_; }
  QPushButton* bAceptar() const { return bAceptar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  QLabel* lblFavor_;
  QListWidget* liConexiones_;
  QPushButton* bAceptar_;
};
