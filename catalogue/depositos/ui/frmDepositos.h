#pragma once
#include <QList>

#include "depositos/DatosDeposito.h"
#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The warehouses card: the warehouses of the session's inventory (never
// the system's own), for which operations each is offered, whether it takes
// returns, and for a link warehouse the warehouse of the other database it
// stands for. A warehouse that still holds stock is not deleted.
class frmDepositos : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 6;
  static constexpr qint32 kPermiso = 20003;
  static constexpr int kBanderas = 9;

  explicit frmDepositos(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  bool ValidarDatos();
  void PredeterminadosDepositoVendedor();
  void bRefrescarInvExterno_Click();
  void bRefrescarDepExterno_Click();
  void bAbrirBDExterna_Click();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QComboBox* cmbTipoDeposito() const { return tipo_; }
  QCheckBox* chkD(int i) const { return chk_.value(i); }
  QCheckBox* chkReal() const { return real_; }
  QLineEdit* tdtDevDiasVenta() const { return dias_; }
  QComboBox* cmbDB() const { return db_; }
  QComboBox* cmbInventarioRemoto() const { return invRemoto_; }
  QComboBox* cmbDepositoRemoto() const { return depRemoto_; }
  QWidget* pbLocal() const { return local_; }
  QWidget* pbRemoto() const { return remoto_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void mostrar(const DatosDeposito& d);
  DatosDeposito datos() const;
  void mostrarPanelTipo();
  void habilitarDias();
  static QString inventario();

  QLineEdit* descripcion_ = nullptr;
  QComboBox* tipo_ = nullptr;
  QList<QCheckBox*> chk_;
  QCheckBox* real_ = nullptr;
  QLineEdit* dias_ = nullptr;
  QLabel* lblDias_ = nullptr;
  QComboBox* db_ = nullptr;
  QComboBox* invRemoto_ = nullptr;
  QComboBox* depRemoto_ = nullptr;
  QWidget* local_ = nullptr;
  QWidget* remoto_ = nullptr;
  QPushButton* abrirDB_ = nullptr;
  QPushButton* refrescarInv_ = nullptr;
  QPushButton* refrescarDep_ = nullptr;
};
