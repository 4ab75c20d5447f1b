#pragma once
#include <QList>
#include <QString>

#include "presentaciones/FilaPresentacion.h"
#include "presentaciones/Presentaciones.h"
#include "stock/ui/FichaPorItem.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The presentations card of an item: its presentations in the current
// inventory with their simple units, cost, availability and which one is
// principal; a new one, a change and a delete through the presentation
// dialog, and the measure that names the principal one. Every change is
// stored as it is made, each in one transaction, so there is nothing left
// to save. It works on existing items only.
class frmUnidadesItems : public FichaPorItem {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 70;
  static constexpr qint32 kFichaUnidades = 57;
  static constexpr qint32 kPermiso = 26110;

  enum Columna { kCodigo = 0, kDescripcion, kUnid, kCosto, kDisp, kPpal };

  explicit frmUnidadesItems(QWidget* parent = nullptr);
  ~frmUnidadesItems() override;

  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // Lists the item's presentations again, keeping the selected one; false
  // when they could not be read.
  bool CargarPresentaciones(const QString& idItem);
  void bAgregar_Click();
  void bElim_Click();
  void bCambiarPrincipal_Click();
  void EditarPresentacion(const QString& idUnidad);

  QPlainTextEdit* txtDescripcion() const { return descripcion_; }
  QTreeWidget* lvRenglones() const { return lista_; }
  QLabel* lblTotal() const { return total_; }
  QPushButton* bAgregar() const { return agregar_; }
  QPushButton* bElim() const { return elim_; }
  QPushButton* bCambiarPrincipal() const { return principal_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }

 private:
  bool ItemAdmitePresentaciones();
  QString unidadSeleccionada(bool avisar) const;
  // Tells the user of a fault; false when there was one.
  bool mostrarFalla(Presentaciones::Falla falla, const QString& unidad, const QString& titulo);

  QString item_;
  QList<FilaPresentacion> filas_;
  QPlainTextEdit* descripcion_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* total_ = nullptr;
  QPushButton* agregar_ = nullptr;
  QPushButton* elim_ = nullptr;
  QPushButton* principal_ = nullptr;
};
