#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

// Asks for the name of the server database to use: one of the server's, or
// a new one typed in. Only a plain name (letters, digits, "_", "$") is
// accepted; anything else leaves the dialog open with the reason shown.
class ZEL_DBCNXMANAGER_EXPORT frmBaseDeDatosSQL : public QDialog {
  Q_OBJECT
 public:
  explicit frmBaseDeDatosSQL(QWidget* parent = nullptr);

  void LlenarListaBasesDeDatos(const QStringList& bases, const QString& propuesto);
  bool Aceptado() const { return aceptado_; }
  // The typed or chosen name, trimmed.
  QString NombreBaseDeDatos() const;

  QComboBox* cmbBaseDeDatos() const { return cmbBaseDeDatos_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QLabel* lblAviso() const { return lblAviso_; }

 protected:
  void reject() override;

 private:
  bool DatosValidos();

  QComboBox* cmbBaseDeDatos_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
  QLabel* lblAviso_;
  bool aceptado_ = false;
};
