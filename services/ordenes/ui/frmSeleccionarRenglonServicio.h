#pragma once
#include <QDialog>
#include <QtGlobal>
#include <vector>

class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;
class clsRenglonServicio;
class ModeloRenglonesServicio;

// The pick of one service line of an order, for an operation that needs
// a single line. The chosen index (in the order's line collection) is
// read after the modal show; 0 when none was chosen, the window was
// cancelled or closed from its title bar.
class frmSeleccionarRenglonServicio : public QDialog {
  Q_OBJECT
 public:
  explicit frmSeleccionarRenglonServicio(const clsRenglonServicio& renglones, QWidget* padre = nullptr);
  ~frmSeleccionarRenglonServicio() override;

  qint32 Seleccionado() const { return seleccionado_; }
  QTreeView* lvServicio() const { return lv_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  void EstablecerSeleccion(qint32 Indice);
  // The line index of a row: the number after the first character of its
  // key; 0 when that is not a number.
  qint32 IndiceDeElemento(const QModelIndex& Elemento) const;
  static qint32 IndiceDeClave(const QString& clave);

  // No service line: 0; one: that line; more: the user picks in this
  // window over padre.
  static qint32 SeleccionarIndiceRenglonServicios(const clsRenglonServicio& renglones, QWidget* padre);

  // The pick as the shared order operations ask for it (an order window's
  // EntornoServicios::SeleccionarRenglonServicio): one of `indices`, the
  // service lines of renglones; false when none was chosen.
  static bool SeleccionarRenglonServicio(const clsRenglonServicio& renglones, const std::vector<qint32>& indices,
                                         QWidget* padre, qint32& elegido);

  static QString TextoSinSeleccion();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void aceptar();
  void cancelar();

  ModeloRenglonesServicio* modelo_ = nullptr;
  QTreeView* lv_ = nullptr;
  QLabel* label1_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  qint32 seleccionado_ = 0;
};
