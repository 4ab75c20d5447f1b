#pragma once
#include <QDialog>

#include <array>

#include "traslados/ExportacionTraslado.h"

class QCheckBox;
class QCloseEvent;
class QPushButton;
class clsDB;

// "Opciones de traslado electrónico": how the prices go with the items a
// transfer copies into an external database. The boxes start as the
// database remembers them; accepting stores both (for the whole database)
// and hides the dialog, cancelling hides it and stores nothing. Deleting
// the other point's prices is offered only while the prices go along. The
// close box does not close it: its buttons do.
class frmDlgOpcionesTraslado : public QDialog {
  Q_OBJECT

 public:
  enum Casilla { kIncluirPrecios = 0, kEliminarPrecios = 1 };

  explicit frmDlgOpcionesTraslado(clsDB& db, QWidget* parent = nullptr);
  ~frmDlgOpcionesTraslado() override;

  bool SeAcepto() const { return seAcepto_; }
  QCheckBox* chk(int i) const { return chk_[static_cast<size_t>(i)]; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  // The boxes as shown, and what the export does with them.
  ExportacionTraslado::CasillasPrecio Casillas() const;
  ExportacionTraslado::OpcionesPrecio Precios() const {
    return ExportacionTraslado::PreciosDeCasillas(Casillas());
  }

  // Shows the dialog modally over `ventana`; true, with the options, when
  // the user accepted.
  static bool Pedir(clsDB& db, QWidget* ventana, ExportacionTraslado::OpcionesPrecio& precios);

 public slots:
  void bAceptar_Click();
  void bCancelar_Click();
  void reject() override { bCancelar_Click(); }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void LeerVariablesPrecio();
  bool GuardarVariablesPrecio();
  void habilitarEliminar();

  clsDB& db_;
  bool seAcepto_ = false;
  std::array<QCheckBox*, 2> chk_{};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
