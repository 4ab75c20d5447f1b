#pragma once
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "cfdi/IMotorTimbrado.h"
#include "cfdi/ProveedoresTimbradoCompania.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

// The stamping providers (PAC) the company contracted, for its current
// branch: which of the catalogue it uses, in which order of preference,
// and with which credentials. A stored password is never shown; it is
// replaced only when a new one is typed in both boxes.
class frmCFDIOpcionesPAC : public QDialog {
  Q_OBJECT

 public:
  frmCFDIOpcionesPAC(std::unique_ptr<IMotorTimbrado> motor, std::unique_ptr<ProveedoresTimbradoCompania> datos,
                     QWidget* parent = nullptr);
  ~frmCFDIOpcionesPAC() override;

  // Loads the catalogue and the stored rows; false (with the reason shown)
  // when the window must not be shown.
  bool Local_PrepararForm();

  // The provider shown, from 1 (0 for none).
  void MostrarPAC(qint32 numero);
  qint32 PACMostrado() const { return mostrado_; }

  QListWidget* liPAC = nullptr;
  QLabel* lblDescripcion = nullptr;
  QWidget* pbDatos = nullptr;
  std::array<QLineEdit*, 5> txtDatos{};
  std::array<QLabel*, 5> lblDatos{};
  QComboBox* cmbPreferencia = nullptr;
  QCheckBox* chkUsar = nullptr;
  QPushButton* bGuardar = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Construir();
  void LlenarLista();
  void TextoCambiado(int indice, const QString& texto);
  void Guardar();
  ProveedoresTimbradoCompania::Entrada* Actual();

  std::unique_ptr<IMotorTimbrado> motor_;
  std::unique_ptr<ProveedoresTimbradoCompania> datos_;
  qint32 mostrado_ = 0;
  bool cargando_ = false;
  bool guardaMarcas_ = false;
};
