#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class AlmacenParametrosServicio;
class FiltroCampos;
class clsDB;
struct ParametrosServicio;

// The service parameters of one item: either it follows its department's
// (Op(0)) or it keeps its own (Op(1), the panel of parameters). The opener
// sets idItem, PermitirEdicion and idDepartamento, calls CargarFicha and
// shows the window modally; the window saves on its own and hides itself.
class frmDLGParametrosServicioItem : public QDialog {
  Q_OBJECT
 public:
  explicit frmDLGParametrosServicioItem(clsDB& db, QWidget* padre = nullptr);
  ~frmDLGParametrosServicioItem() override;

  void setIdItem(const QString& codigo);
  QString idItem() const { return idItem_; }
  void setIdDepartamento(const QString& codigo);
  QString idDepartamento() const { return idDepartamento_; }
  bool PermitirEdicion = false;

  // Loads the item's own row (Op(1)) or else its department's (Op(0)).
  void CargarFicha();
  // "&Guardar": true when the parameters were stored and the window hid.
  bool Guardar();

  // What a saved mask no longer among the masks shows beside its code.
  static QString TextoNoEncontrada();

  AlmacenParametrosServicio& Almacen() { return *almacen_; }
  QLabel* lbTitulo() const { return titulo_; }
  QRadioButton* Op(int i) const { return op_[i]; }
  QWidget* pbOpcionesServicio() const { return panel_; }
  QLineEdit* txtMonto(int i) const { return monto_[i]; }
  QComboBox* cmbModoServicio() const { return modo_; }
  QLineEdit* txtServidores() const { return servidores_; }
  QCheckBox* chk(int i) const;
  QComboBox* cmbPlantillaServicio() const { return mascara_; }
  QComboBox* cmbServicioServidor(int i) const { return i == 0 ? servidor_ : rol_; }
  QPushButton* bGuardar() const { return guardar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool CargarParametros(bool delItem);
  void llenarListas();
  void mostrar(const ParametrosServicio& p);
  bool leerPanel(ParametrosServicio& p);
  void cmbModoServicio_Click();
  void aplicarVisibilidad();

  clsDB& db_;
  std::unique_ptr<AlmacenParametrosServicio> almacen_;
  FiltroCampos* filtro_ = nullptr;
  QString idItem_, idDepartamento_;
  QLabel* titulo_ = nullptr;
  QRadioButton* op_[2] = {};
  QWidget* panel_ = nullptr;
  QLineEdit* monto_[2] = {};
  QComboBox* modo_ = nullptr;
  QLineEdit* servidores_ = nullptr;
  QCheckBox* chk4_ = nullptr;
  QCheckBox* chk5_ = nullptr;
  QCheckBox* chk8_ = nullptr;
  QCheckBox* chk9_ = nullptr;
  QCheckBox* chk10_ = nullptr;
  QCheckBox* chk14_ = nullptr;
  QCheckBox* chk16_ = nullptr;
  QComboBox* mascara_ = nullptr;
  QComboBox* servidor_ = nullptr;
  QComboBox* rol_ = nullptr;
  QList<QWidget*> servidorRol_;
  QPushButton* guardar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
