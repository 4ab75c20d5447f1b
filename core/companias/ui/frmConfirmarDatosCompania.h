#pragma once
#include <QDialog>

#include <array>

#include "typeDatosCompania.h"

class QCheckBox;
class QPushButton;
class QWidget;
class FiltroCampos;

// The current company's data printed on withholding documents, for the
// user to confirm and, for the moment, correct: registered name, tax id,
// address and a dealer code. Nothing is saved; the owning window keeps one
// instance while it is open and reads the boxes after Confirmar. Every
// showing must end in Confirmar for the owner to go on; Cancelar, Escape and
// the close box only hide it.
class frmConfirmarDatosCompania : public QDialog {
  Q_OBJECT
 public:
  // The record of the current company (ServiciosCompania::DatosCompania).
  explicit frmConfirmarDatosCompania(const typeDatosCompania& compania, QWidget* parent = nullptr);
  ~frmConfirmarDatosCompania() override;

  // What the owner runs before producing its output: goes on without
  // showing the window when it was confirmed with "No volver a mostrar
  // durante esta sesión." checked, else shows it; true when confirmed.
  bool Confirmar();

  bool SeAcepto() const { return seAcepto_; }
  bool NoVolverAMostrar() const;
  // Box 0 name, 1 tax id, 2 address, 3 dealer.
  QString Texto(int indice) const;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void confirmar();
  void alSalir(int indice);

  typeDatosCompania compania_;
  bool seAcepto_ = false;
  FiltroCampos* filtro_;
  std::array<QWidget*, 4> txt_{};
  QCheckBox* Check1_;
  QPushButton* bGuardar_;
  QPushButton* bCancelar_;
};
