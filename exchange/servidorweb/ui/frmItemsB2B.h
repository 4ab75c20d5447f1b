#pragma once
#include <array>

#include "fichas/ui/FichaEstandar.h"
#include "servidorweb/CatalogoB2BItem.h"

class QComboBox;
class QCompleter;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;

// "Datos Item para Catálogo B2B" (card 56): what the web catalogue shows of
// an existing item: sixteen label/value rows, the summary kept in the item
// and the web content text. Opened with right 26071, edited with 26072
// (without it the rows are seen, not changed). It never adds nor deletes
// items. The code box completes from the items as the user types, a few at
// a time, instead of holding the whole item table. Rows an item holds past
// the sixteen shown are kept by every save.
class frmItemsB2B : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 56;
  static constexpr qint32 kPermiso = 26071;
  static constexpr int kFilas = CatalogoB2BItem::kFilasEnFicha;

  explicit frmItemsB2B(QWidget* parent = nullptr);
  ~frmItemsB2B() override;

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void ActualizarCantidadRegistros() override {}

  // Another item's rows, summary and content under the current code.
  void bCopiarDesde_Click();
  // The item chosen for bCopiarDesde; the touch search by default.
  std::function<bool(QString& idItem)> ElegirItem;

  QComboBox* cmbEtiqueta(int i) const { return etiquetas_[static_cast<size_t>(i)]; }
  QLineEdit* lblEtiqueta(int i) const { return valores_[static_cast<size_t>(i)]; }
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtAvance() const { return avance_; }
  QPlainTextEdit* txtContenido() const { return contenido_; }
  QWidget* pbCuerpo() const { return cuerpo_; }
  QPushButton* bCopiarDesde() const { return copiar_; }
  QCompleter* completador() const { return completador_; }

  // The codes the completer offers for what was typed (at most a list's
  // worth), read when the text changes.
  void CompletarCodigo(const QString& texto);

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override { return false; }

 private:
  bool LeerDatosB2B(const CatalogoB2BItem::Datos& d, const QStringList& listaEtiquetas);

  std::array<QComboBox*, kFilas> etiquetas_{};
  std::array<QLineEdit*, kFilas> valores_{};
  QLineEdit* descripcion_ = nullptr;
  QLineEdit* avance_ = nullptr;
  QPlainTextEdit* contenido_ = nullptr;
  QWidget* cuerpo_ = nullptr;
  QPushButton* copiar_ = nullptr;
  QCompleter* completador_ = nullptr;
  QStringListModel* modeloCodigos_ = nullptr;
  QString ultimoPrefijo_;
  // The rows read past the sixteen shown, written back after them.
  QList<CatalogoB2BItem::Atributo> filasExtra_;
};
