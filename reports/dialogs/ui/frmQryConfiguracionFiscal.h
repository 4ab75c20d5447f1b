#pragma once
#include <QDialog>

#include "dialogs/FiltroImpresorasFiscales.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;

// Which documents of a period a fiscal book covers: those without a fiscal
// printer, those of the printers ticked, or both; and, when offered,
// whether notes go to the end. It shows a prepared filter and gives back
// the user's. Its close box is a cancel.
class frmQryConfiguracionFiscal : public QDialog {
  Q_OBJECT
 public:
  frmQryConfiguracionFiscal(const FiltroImpresorasFiscales& filtro, bool ofrecerNotas, QWidget* padre = nullptr);

  bool Aceptar() const { return aceptar_; }
  void Aceptar(bool v) { aceptar_ = v; }
  bool TieneImpresorasFiscales() const;
  // The filter as the window shows it.
  FiltroImpresorasFiscales Filtro() const;

  QCheckBox* chk(int i) const { return i >= 0 && i < 3 ? chk_[i] : nullptr; }
  QTreeWidget* lvImpresoras() const { return lista_; }
  QPushButton* bAceptar() const { return aceptarBtn_; }
  QPushButton* bCancelar() const { return cancelarBtn_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void Mostrar(const FiltroImpresorasFiscales& filtro);

  QCheckBox* chk_[3] = {};
  QTreeWidget* lista_ = nullptr;
  QPushButton* aceptarBtn_ = nullptr;
  QPushButton* cancelarBtn_ = nullptr;
  bool aceptar_ = false;
};
