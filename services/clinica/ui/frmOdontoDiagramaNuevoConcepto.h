#pragma once
#include <QDialog>
#include <memory>

class EntornoClinica;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class clsDB;
class clsSelectorColores;

// "Establecer nuevo estado": adds a state with a name and a colour of the
// catalogue to the dental chart's states. The chart reloads its states
// afterwards; the dialog changes no tooth.
class frmOdontoDiagramaNuevoConcepto : public QDialog {
  Q_OBJECT

 public:
  explicit frmOdontoDiagramaNuevoConcepto(clsDB& db, std::shared_ptr<EntornoClinica> entorno = nullptr,
                                          QWidget* parent = nullptr);
  ~frmOdontoDiagramaNuevoConcepto() override;

  QLineEdit* txtNuevoEstado() const { return nombre_; }
  QComboBox* cmbColor() const { return color_; }
  QToolButton* bAbrirColor() const { return abrirColor_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  bool SeAgrego() const { return agregado_; }

  // The checks of Aceptar, each refusal told; true when the state may be
  // written.
  bool ValidarDatos();
  void bAceptar_Click();
  void bAbrirColor_Click();
  // Trims the name and puts it in proper case (on leaving the box).
  void AcomodarNombre();
  // After the catalogue's colours, the proposed ones it lacks; the first
  // colour a state may take is selected.
  void AgregarColoresPropuestos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  clsDB& db_;
  std::shared_ptr<EntornoClinica> entorno_;
  std::unique_ptr<clsSelectorColores> selector_;
  QLineEdit* nombre_ = nullptr;
  QComboBox* color_ = nullptr;
  QToolButton* abrirColor_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  bool agregado_ = false;
};
