#pragma once
#include <QDialog>

#include "tags/EnlaceTags.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class clsDB;

// The tag editor ("Definir Tags") of one record: the tags it may take and
// those it has, a new tag word, and in description mode a description of
// each assigned tag. Every change is written at once; nothing waits for a
// save. Changing needs the right to change the tagged records.
class frmTag : public QDialog {
  Q_OBJECT

 public:
  explicit frmTag(clsDB& db, QWidget* parent = nullptr);
  ~frmTag() override;

  // False when the record's link table or key cannot be written to.
  bool PrepararDatos(const QString& NombreCCOrigen, const QString& CodigoOrigen, const QString& TablaEnlace,
                     bool ClaveNumerica);
  // The opener's fixed columns (comma-separated names and SQL literals);
  // false, none kept, when they do not read as plain names and literals.
  bool AgregarCamposAdicionales(const QString& NombreCampos, const QString& ValoresCampos);
  void ModoDescripcion(bool v);
  void Refrescar();
  bool PuedeEscribir() const { return escribir_; }

  QListWidget* ListaDisponibles() const { return disponibles_; }
  QListWidget* ListaAsignados() const { return asignados_; }
  QLineEdit* txtNuevoTag() const { return nuevo_; }
  QPushButton* bAgregarTag() const { return agregarTag_; }
  QPlainTextEdit* txtDescripcion() const { return descripcion_; }
  QPushButton* bGuardarDescripcion() const { return guardarDescripcion_; }

  void AsignarTag();
  void QuitarTag();
  void QuitarTodosLosTags();
  void EliminarTag();
  void AgregarTag();
  void MostrarDescripcion();
  void GuardarDescripcion();
  // The new-tag box's text cleaned (and capitalised outside description mode).
  void ValidarNuevoTag();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void seleccionar(QListWidget* lista, const QString& tag);
  QString seleccionado(QListWidget* lista) const;
  void aplicarDerechos();

  clsDB& db_;
  EnlaceTags enlace_;
  bool modoDescripcion_ = false;
  bool escribir_ = false;
  QListWidget* disponibles_ = nullptr;
  QListWidget* asignados_ = nullptr;
  QLineEdit* nuevo_ = nullptr;
  QPushButton* agregarTag_ = nullptr;
  QPushButton* asignar_ = nullptr;
  QPushButton* quitar_ = nullptr;
  QPushButton* quitarTodos_ = nullptr;
  QLabel* etiquetaDescripcion_ = nullptr;
  QPlainTextEdit* descripcion_ = nullptr;
  QPushButton* guardarDescripcion_ = nullptr;
};
