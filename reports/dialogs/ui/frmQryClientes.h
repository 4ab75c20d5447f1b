#pragma once
#include <QDialog>
#include <QList>

#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroClientes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class clsDB;

// The customers filter of the customer reports: order, sales zone, default
// seller, credit situation and whether addresses are shown. The close box
// only hides it, as a cancel.
class frmQryClientes : public QDialog {
  Q_OBJECT
 public:
  explicit frmQryClientes(clsDB& db, QWidget* padre = nullptr);

  bool Aceptar() const { return aceptar_; }
  void Aceptar(bool v) { aceptar_ = v; }
  // True once both code lists were filled.
  bool Preparado() const { return preparado_; }
  // The condition over the customers (alias tabla) and balances (alias
  // saldos); it also makes the descriptor.
  QString CondicionSQL(const QString& tabla, const QString& saldos);
  QString Descriptor() const { return descriptor_; }
  FiltroClientes Filtro() const;

  QComboBox* cmbFiltro(int i) const { return i >= 0 && i < 4 ? cmb_[i] : nullptr; }
  QLabel* lblOrdenar(int i) const { return i >= 0 && i < 4 ? lbl_[i] : nullptr; }
  QCheckBox* chk0() const { return chk_; }
  QPushButton* bAceptar() const { return aceptarBtn_; }
  QPushButton* bCancelar() const { return cancelarBtn_; }

  // The whole question as the report service asks it: true when accepted,
  // with the condition (customers under tabla, balances under "S"), the
  // descriptor and checks = {address shown 1/0, order index}. checks is
  // always made anew; the other outputs change only when accepted. In
  // express runs and without a screen nothing is shown and the question is
  // declined (logged): it has no answer to give without the user.
  static bool Pedir(clsDB& db, const QString& tabla, QString& condicion, QString& descriptor, QList<qint16>& checks,
                    bool expreso = false, QWidget* padre = nullptr);

  // modo 0 is the user's close box (hides, a cancel); any other while
  // shown is refused with a warning. True when it may be unloaded.
  bool SolicitarCierre(qint32 modoCierre);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void PrepararForm(clsDB& db);

  QComboBox* cmb_[4] = {};
  QLabel* lbl_[4] = {};
  QCheckBox* chk_ = nullptr;
  QPushButton* aceptarBtn_ = nullptr;
  QPushButton* cancelarBtn_ = nullptr;
  bool aceptar_ = false;
  bool preparado_ = false;
  clsSQLSyntaxEngine sql_;
  QString descriptor_;
};
