#pragma once
#include <QString>

#include <array>
#include <functional>

#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class clsDB;

// The installation templates card ("Servicios Compuestos Personalizables"):
// the categories of a service item with their quantity modes and flags, and
// the articles each category offers. Every change is stored at once, one
// statement each; there is nothing to save. Whoever lacks the card's right
// only looks: every add and remove checks it again, not only the panels it
// hides.
class frmDefinicionInstalaciones : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 84;
  static constexpr qint32 kFichaItems = 2;
  static constexpr qint32 kPermiso = 26144;

  // Picks the article to add as a candidate: true with its code. The
  // touch search window over the articles until a caller sets another.
  using SelectorCandidato = std::function<bool(QWidget* dueno, QString& idItem)>;
  void EstablecerSelectorCandidato(SelectorCandidato s) { selector_ = std::move(s); }

  explicit frmDefinicionInstalaciones(QWidget* parent = nullptr);
  ~frmDefinicionInstalaciones() override;

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void ActualizarCantidadRegistros() override {}

  // -1 prepares the edit area for a new category; n loads category n.
  void OrdenSeleccionado(qint32 n);
  qint32 OrdenSeleccionado() const { return seleccionada_; }
  qint32 CategoriaAncla() const { return ancla_; }
  qint32 ModalidadSeleccionada() const;
  void ModalidadSeleccionada(qint32 modo);

  // The buttons' work.
  void GuardarCategoria();
  void NuevaCategoria();
  void QuitarCategoria();
  void AgregarCandidato();
  void QuitarCandidato();
  void Imprimir();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QTreeWidget* lvCat() const { return categorias_; }
  QTreeWidget* lvDetalleCategoria() const { return candidatos_; }
  QWidget* pbPanelIngresar() const { return panel_; }
  QWidget* pbItem() const { return panelItem_; }
  QLabel* lblEdicion() const { return captionEdicion_; }
  QLineEdit* txtEtiqueta() const { return etiqueta_; }
  QRadioButton* OpModoCantidad(int i) const { return modos_.at(static_cast<size_t>(i)); }
  QCheckBox* chkRequerido() const { return requerido_; }
  QCheckBox* chkPresupuesto() const { return presupuesto_; }
  QPushButton* bAgregar() const { return agregar_; }
  QPushButton* bModificar() const { return modificar_; }
  QPushButton* bQuitar() const { return quitar_; }
  QPushButton* bAgregarItem() const { return agregarItem_; }
  QPushButton* bQuitarItem() const { return quitarItem_; }
  QPushButton* bEmitir() const { return emitir_; }
  QPushButton* cmdItems() const { return items_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  clsDB* db() const;
  bool CargarCategorias(const QString& seleccionar);
  bool CargarItemsCategoria(qint32 orden);
  void clickCategoria(qint32 orden);
  void RefrescarItemsCategoria(const QString& idItem);
  // Editing is refused, with a message, without the card's right.
  bool puedeEditar();
  void avisar(const QString& texto, const QString& titulo = QString());

  QString servicio_;
  qint32 seleccionada_ = -1;
  qint32 ancla_ = 0;
  qint32 modo_ = 0;
  SelectorCandidato selector_;

  QLineEdit* descripcion_ = nullptr;
  QTreeWidget* categorias_ = nullptr;
  QTreeWidget* candidatos_ = nullptr;
  QWidget* panel_ = nullptr;
  QWidget* panelItem_ = nullptr;
  QLabel* captionEdicion_ = nullptr;
  QLineEdit* etiqueta_ = nullptr;
  std::array<QRadioButton*, 5> modos_{};
  QCheckBox* requerido_ = nullptr;
  QCheckBox* presupuesto_ = nullptr;
  QPushButton* agregar_ = nullptr;
  QPushButton* modificar_ = nullptr;
  QPushButton* quitar_ = nullptr;
  QPushButton* agregarItem_ = nullptr;
  QPushButton* quitarItem_ = nullptr;
  QPushButton* emitir_ = nullptr;
  QPushButton* items_ = nullptr;
  QList<QWidget*> campos_;
};
