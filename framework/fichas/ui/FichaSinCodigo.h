#pragma once
#include "fichas/ui/FichaRegistro.h"

class QPushButton;
class QVBoxLayout;
class QWidget;

// A card without a code box that always shows the one set of values it
// edits (the tax rates, a document's numbering...): a frame of fields the
// card fills, enabled while the values are shown, then Guardar and
// Cancelar, and a status bar kept out of sight. What Cancelar does is the
// card's own.
class FichaSinCodigo : public FichaRegistro {
  Q_OBJECT

 public:
  explicit FichaSinCodigo(QWidget* parent = nullptr);

  bool LlenarCodigo() override { return true; }
  void local_MostrarCampos(bool mostrar) override;
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  // The card has no code box.
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return status_; }

  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  // The frame of fields, added to `l`.
  QWidget* CrearCampos(QVBoxLayout* l);
  // Once built: the window's icon, its right (`permiso` opens, edits and
  // deletes; nothing is added), and, with the right, the fields disabled and
  // the window's size and place remembered. Whether the user has the right.
  bool PrepararPermiso(qint32 permiso);
  // Guardar (wired to bGuardar_Click) and Cancelar at the right, then the
  // hidden status bar, added to `l`.
  void CrearBotones(QVBoxLayout* l);

 private:
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QWidget* campos_ = nullptr;
  QStatusBar* status_ = nullptr;
};
