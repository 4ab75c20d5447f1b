#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class clsEtiquetas;

// "Configurar Impresión de Etiquetas": which print modes of the labels
// this workstation offers (graphic through the printer drivers, native
// through printer-language templates) and the way to each mode's own
// configuration. The opener gives it the engine, sets the boxes, shows it
// modally and reads Aceptado and the boxes after it hid itself.
class frmDLGConfiguracionImpresionEtiquetas : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kTextoCaption = 25025;
  static constexpr int kTextoAceptar = 101;
  static constexpr int kTextoCancelar = 102;

  explicit frmDLGConfiguracionImpresionEtiquetas(QWidget* parent = nullptr);
  ~frmDLGConfiguracionImpresionEtiquetas() override;

  // The engine whose configuration windows the two buttons open.
  void SetClase(clsEtiquetas* motor) { motor_ = motor; }
  bool Aceptado() const { return aceptado_; }

  // Label1 and bConfigurarGrafico follow the first box, Label2 and
  // bConfigurarNativo the second.
  void AplicarHabilitacion();

  // The engine's configuration entry: the modes as stored, the dialog, and
  // both modes written at once when it was accepted.
  static void FormConfigurar(clsEtiquetas& motor);

  QCheckBox* chkActivarModo(int indice) const;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* bConfigurarGrafico = nullptr;
  QPushButton* bConfigurarNativo = nullptr;
  QPushButton* bAceptar = nullptr;
  QPushButton* bCancelar = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void bAceptar_Click();
  void bConfigurarGrafico_Click();
  void bConfigurarNativo_Click();

  QCheckBox* chk_[2] = {nullptr, nullptr};
  clsEtiquetas* motor_ = nullptr;
  bool aceptado_ = false;
};
