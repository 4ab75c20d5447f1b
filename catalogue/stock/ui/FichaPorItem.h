#pragma once
#include "fichas/ui/FichaEstandar.h"

class QLabel;
class QPlainTextEdit;

// A card over one item at a time (its stock, presentations, prices...):
// the code box lists the items and searches with the item card's look-up,
// takes only existing codes and never offers to add one; the status bar
// counts the codes. Each card adds what it shows of the item.
class FichaPorItem : public FichaEstandar {
  Q_OBJECT

 public:
  // The item card, whose look-up the code box uses.
  static constexpr qint32 kFichaItems = 2;

  // `permiso` opens the window and names it.
  explicit FichaPorItem(qint32 permiso, QWidget* parent = nullptr);

  // Every item, in code order; false when none could be listed.
  bool LlenarCodigo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void ActualizarCantidadRegistros() override;

  QLabel* lblRegistros() const { return registros_; }

 protected:
  // Fills the code box with `sql`'s codes, keeping the code typed; false
  // when there is no database or the list could not be read.
  bool LlenarCodigoItems(const QString& sql);
  // The count of codes, put in the status bar.
  void CrearContadorRegistros();
  // The item's description, only shown, in a box of a few lines; its
  // caption is given back in `etiqueta`.
  QPlainTextEdit* CrearDescripcion(QLabel*& etiqueta);

 private:
  QLabel* registros_ = nullptr;
};
