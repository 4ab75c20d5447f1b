#pragma once
#include "fichas/ui/FichaEstandar.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// The users' warehouses card: one user at a time, with the warehouses of
// the session's inventory the user is bound to. Each add and each removal
// is stored at once. Removing the user's last right lets the user use every
// warehouse again, so the card asks first.
class frmDepositosUsuarios : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 52;
  static constexpr qint32 kPermiso = 26063;
  static constexpr qint32 kFichaDepositos = 6;

  explicit frmDepositosUsuarios(QWidget* parent = nullptr);

  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void ActualizarCantidadRegistros() override {}

  bool LlenarListaDepositosUsuario(const QString& usuario, const QString& seleccionar);
  bool ValidarDepositoNormal();
  void bAgregar_Click();
  void bQuitar_Click();
  void bDepositos_Click();
  void BuscarDeposito();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QTreeWidget* lvDepositosUsuarios() const { return lista_; }
  QComboBox* cmbDeposito() const { return deposito_; }
  QAbstractButton* bAgregar() const;
  QAbstractButton* bQuitar() const;
  QWidget* pbPanelIngresar() const { return panel_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  static QString inventario();
  QString usuario() const;
  void abrirDeposito(const QString& codigo, bool refrescar);

  QLineEdit* descripcion_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QWidget* panel_ = nullptr;
  QComboBox* deposito_ = nullptr;
  QPushButton* agregar_ = nullptr;
  QPushButton* quitar_ = nullptr;
  QPushButton* depositos_ = nullptr;
};
