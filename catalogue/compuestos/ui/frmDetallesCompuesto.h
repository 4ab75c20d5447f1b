#pragma once
#include <functional>

#include "compuestos/ListaCompuesto.h"
#include "fichas/ui/FichaEstandar.h"
#include "numeros/Monto.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class clsDB;

// The composite item card: the components of an existing item with their
// quantities, measure labels, line types and option groups, the sum of
// their costs and the item's own cost. Every addition, removal and option
// change is stored at once; there is nothing to save. Refusals and errors
// are shown once the change's transaction has ended.
class frmDetallesCompuesto : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 49;
  static constexpr qint32 kFichaItems = 2;
  static constexpr qint32 kFichaPrecios = 15;
  static constexpr qint32 kPermiso = 26059;
  static constexpr qint32 kPermisoEditar = 26060;

  enum Columna { kCodigo = 0, kDescripcion, kCant, kUnitario, kTotal, kTipo, kAlternativas, kSurtido };

  // The content re-expression of a quantity: true when accepted, with the
  // factor and its label. Until the measures install theirs, the button
  // says that it is not available.
  using Reexpresion = std::function<bool(QWidget* dueno, const QString& idItem, Monto& factor, QString& etiqueta)>;
  static void EstablecerReexpresion(Reexpresion r);

  explicit frmDetallesCompuesto(QWidget* parent = nullptr);
  ~frmDetallesCompuesto() override;

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void ActualizarCantidadRegistros() override {}

  // The list and the sum of costs; the row of seleccionar is selected.
  bool CargarRenglones(const QString& k, const QString& seleccionar = QString());
  // Fills the list and the sum from lista_, selecting that line if given.
  void mostrarRenglones(const QString& seleccionar);
  void ValidarComponente();
  void AgregarRenglon();
  void QuitarRenglon();
  void OpcionesRenglon();
  void SincronizarCosto();
  void ReExpresar();
  void Emitir(bool todos);

  const ListaCompuesto& Lista() const { return lista_; }
  Monto vSumaCostos() const { return lista_.SumaCostos; }
  QString vDescripcionMedida() const { return medida_; }
  QString vSQLCandidatoItems() const { return candidatos_; }

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtCosto(int i) const { return i == 0 ? suma_ : costo_; }
  QWidget* pbPanelIngresar() const { return panel_; }
  QComboBox* cmbItem() const { return item_; }
  QLineEdit* txtCantidad() const { return cantidad_; }
  QComboBox* cmbTipo() const { return tipo_; }
  QPushButton* bAgregar() const { return agregar_; }
  QPushButton* bQuitar() const { return quitar_; }
  QPushButton* bAlternativa() const { return alternativa_; }
  QPushButton* bReExpresar() const { return reexpresar_; }
  QPushButton* bSincronizarCosto() const { return sincronizar_; }
  QPushButton* bEstablecerPrecio() const { return precio_; }
  QPushButton* bEmitir() const { return emitir_; }
  QMenu* mnuEmitir() const { return menuEmitir_; }
  QTreeWidget* lvCompuestoItems() const { return lista_w_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  clsDB* db() const;
  void avisar(const QString& texto);
  void buscarComponente();
  void abrirComponente();
  QString seleccionado(bool avisar) const;

  QString item_k_;
  ListaCompuesto lista_;
  QString medida_;
  QString candidatos_;

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* suma_ = nullptr;
  QLineEdit* costo_ = nullptr;
  QWidget* panel_ = nullptr;
  QComboBox* item_ = nullptr;
  QLineEdit* cantidad_ = nullptr;
  QComboBox* tipo_ = nullptr;
  QPushButton* agregar_ = nullptr;
  QPushButton* quitar_ = nullptr;
  QPushButton* alternativa_ = nullptr;
  QPushButton* reexpresar_ = nullptr;
  QPushButton* sincronizar_ = nullptr;
  QPushButton* precio_ = nullptr;
  QPushButton* emitir_ = nullptr;
  QMenu* menuEmitir_ = nullptr;
  QTreeWidget* lista_w_ = nullptr;
  QList<QWidget*> campos_;
};
