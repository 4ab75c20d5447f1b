#pragma once
#include <QVariant>

#include "fichas/ui/FichaRegistro.h"
#include "precios/EstadoEdicionPrecio.h"
#include "precios/ParametrosEdicionPrecio.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class FiltroCampos;
class clsDB;

// The item price card: one stored price of an item for an inventory,
// price list, unit and lot. It shows the cost of the unit and lot with the
// department's surcharge, lets the user start from the margin, the net
// price, the price with tax or the rounding step, keeps the others in step,
// and saves the result as a fixed price of the lot it shows.
//
// Its opener passes the item, inventory, list and unit codes, separated by
// blanks, as additional information, and the key "-1" for a new price.
class frmEditarPrecio : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 16;
  static constexpr qint32 kTitulo = 25013;
  static constexpr qint32 kPermiso = 20032;
  static constexpr qint32 kFichaListas = 30;
  static constexpr qint32 kPermisoListas = 20063;  // opens the price lists' card

  // db: the application's database when none is given.
  explicit frmEditarPrecio(clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmEditarPrecio() override;

  // --- The card contract.
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override;
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return barra_; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Precios"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idPrecio"); }
  bool local_InfoAdicional(const QVariant& valor) override;

  // Saves the price; true when it was written.
  bool Local_GuardarRegistro(bool avisar);

  // The parameters of the list in force (list or department).
  bool Auto() const { return parametros_.Auto; }
  bool DesdeDep() const { return parametros_.DesdeDep; }
  const EstadoEdicionPrecio& Estado() const { return e_; }
  qint32 CampoPredeterminado() const { return campoPredeterminado_; }
  void CampoPredeterminado(qint32 campo);

  QComboBox* cmbInventario() const { return inventario_; }
  QComboBox* cmbLista() const { return lista_; }
  QComboBox* cmbUnidad() const { return unidad_; }
  QComboBox* cmbCapa() const { return capa_; }
  QComboBox* cmbModalidadGanancia() const { return modalidad_; }
  QLineEdit* txtCosto() const { return costo_; }
  QLineEdit* txtGAP() const { return gap_; }
  QLineEdit* txtCostoT() const { return costoT_; }
  QLineEdit* txtGanancia() const { return ganancia_; }
  QLineEdit* txtPrecio() const { return precio_; }
  QLineEdit* txtMasImpuesto() const { return masImpuesto_; }
  QLineEdit* txtRedondear() const { return redondear_; }
  QLineEdit* txtPrecioExt() const { return precioExt_; }
  QCheckBox* chkExento() const { return exento_; }
  QLabel* lblAlicuota() const { return alicuota_; }
  QLabel* lblGananciaNum() const { return gananciaNum_; }
  QLabel* lblParametros() const { return parametrosLbl_; }
  QPushButton* bRecalcularP() const { return recalcular_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QPushButton* bAbrirDepartamento() const { return abrirLista_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  clsDB* db() const;
  void llenarInventarios();
  void cargarParametrosLista(const QString& idLista);
  void cargarCostos();
  void llenarCapas();
  void recalcular(bool calcular, qint32 modo, bool recargarLista);
  Monto tasaImpuesto() const;
  void formatearCampos();
  void mostrar();
  bool validarGuardar();
  void alValidarMonto(QWidget* caja);
  void marcarCampoPredeterminado();

  clsDB* db_ = nullptr;
  EstadoEdicionPrecio e_;
  ParametrosEdicionPrecio parametros_;
  QString idItem_, idLista_, idUnidad_;
  QString siglas_;
  qint32 campoPredeterminado_ = 4;
  bool cargando_ = false;
  bool cargandoExento_ = false;
  bool activado_ = false;
  QWidget* modificado_ = nullptr;
  // "Cancelar" reached with Enter: asks before a price typed is dropped.
  void cerrarConEnter();

  FiltroCampos* filtro_ = nullptr;
  QComboBox* inventario_ = nullptr;
  QComboBox* lista_ = nullptr;
  QComboBox* unidad_ = nullptr;
  QComboBox* capa_ = nullptr;
  QComboBox* modalidad_ = nullptr;
  QPushButton* abrirLista_ = nullptr;
  QLineEdit* costo_ = nullptr;
  QLineEdit* gap_ = nullptr;
  QLineEdit* costoT_ = nullptr;
  QLineEdit* costoExt_ = nullptr;
  QLineEdit* gapExt_ = nullptr;
  QLineEdit* costoTExt_ = nullptr;
  QLineEdit* ganancia_ = nullptr;
  QLineEdit* precio_ = nullptr;
  QLineEdit* masImpuesto_ = nullptr;
  QLineEdit* redondear_ = nullptr;
  QLineEdit* precioExt_ = nullptr;
  QCheckBox* exento_ = nullptr;
  QLabel* alicuota_ = nullptr;
  QLabel* gananciaNum_ = nullptr;
  QLabel* masLbl_ = nullptr;
  QLabel* gapLbl_ = nullptr;
  QLabel* parametrosLbl_ = nullptr;
  QLabel* extLbl_ = nullptr;
  QLabel* localLbl_ = nullptr;
  QPushButton* recalcular_ = nullptr;
  QPushButton* opciones_ = nullptr;
  QMenu* menuLlenar_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QStatusBar* barra_ = nullptr;
};
