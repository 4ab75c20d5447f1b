#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class clsDB;

// The option groups of composite items: a group is named, filled with
// articles and the caption each gets at sale time, and chosen for the
// component line the opener attaches it to. Choosing needs no right; every
// change needs PermitirEdicion.
class frmOpcionesCompuesto : public QDialog {
  Q_OBJECT

 public:
  explicit frmOpcionesCompuesto(clsDB& db, QWidget* parent = nullptr);

  bool PermitirEdicion = false;
  bool SeAcepto = false;

  // The existing groups in the name box, its text and the list empty.
  void PrepararForm();
  // The name box's text as stored: proper-cased.
  QString NombreCombinacion() const;

  QComboBox* cmbNombreCombinacion() const { return nombre_; }
  QTreeWidget* lvCombinacion() const { return lista_; }
  QComboBox* cmbItem() const { return item_; }
  QLineEdit* txtDescripcion() const { return texto_; }
  QPushButton* bAgregar() const { return agregar_; }
  QPushButton* bQuitar() const { return quitar_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  void CargarLista();
  void ValidarItem();
  void Agregar();
  void Quitar();
  void Aceptar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void aviso(const QString& texto);
  void buscarItem();

  clsDB& db_;
  QComboBox* nombre_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QComboBox* item_ = nullptr;
  QLineEdit* texto_ = nullptr;
  QPushButton* agregar_ = nullptr;
  QPushButton* quitar_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
