#pragma once
#include <QDialog>

#include <functional>
#include <memory>

#include "servidorweb/PedidosVWEB.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;
class GeneracionVentaPedidoVWEB;
class ModeloContenidoPedidoVWEB;
class ModeloPagosPedidoVWEB;
class ModeloPedidosVWEB;
class ModeloVentasPedidoVWEB;
class clsDB;

// "Monitorear Pedidos VelmoraWeb": the open web-shop orders with their
// point, and for the selected one its priced content, the payments its
// customer reported and the sales made from it. An order becomes a waiting
// sale of the back office (the sale, the order's mark and the link stored
// together), a reported payment a credit on the account of the customer
// behind the order's point (the credit and the payment's mark stored
// together). Every question comes before the database is written, every
// message after.
class frmPedidoVWEB : public QDialog {
  Q_OBJECT

 public:
  // Confirming a payment ("Pagos a cuenta por B2B").
  static constexpr qint32 kPermisoConfirmarPago = 26067;
  static constexpr qint32 kFichaEstadoCuenta = 34;
  static constexpr qint32 kFichaVentas = 32;

  // How the window gets the engine that composes and saves a sale from an
  // order on its connection; unset: the installed sale environment and the
  // program's price locator.
  using FabricaGeneracion = std::function<std::unique_ptr<GeneracionVentaPedidoVWEB>(clsDB& db)>;

  explicit frmPedidoVWEB(clsDB& db, QWidget* parent = nullptr, FabricaGeneracion fabrica = {});
  ~frmPedidoVWEB() override;

  // The window shown modally over the owner on the application's database.
  static void Mostrar(QWidget* dueno);

  // Selects an order (0: none): a non-zero one loads its content, payments
  // and sales; the lower lists, their titles and the order's buttons show
  // only while an order is selected.
  void PedidoActual(qint32 idPedido);
  qint32 PedidoActual() const { return pedido_; }

  QLabel* Label1() const { return Label1_; }
  // Where the listed orders come from.
  QLabel* lblOrigen() const { return lblOrigen_; }
  QLabel* Label2() const { return Label2_; }
  QLabel* Label3() const { return Label3_; }
  QLabel* Label4() const { return Label4_; }
  QTreeView* lvPedidos() const { return lvPedidos_; }
  QTreeView* lvContenidoPedido() const { return lvContenidoPedido_; }
  QTreeView* lvPagosVWEB() const { return lvPagosVWEB_; }
  QTreeView* lvVentaPVWEB() const { return lvVentaPVWEB_; }
  QCheckBox* chkFiltro(int i) const { return chkFiltro_[i]; }
  QComboBox* cmbFiltroPuntos() const { return cmbFiltroPuntos_; }
  QPushButton* bRefrescar() const { return bRefrescar_; }
  QPushButton* bGenerar() const { return bGenerar_; }
  QPushButton* cmdPagoConfirmar() const { return cmdPagoConfirmar_; }
  QPushButton* cmdEstadoCuenta() const { return cmdEstadoCuenta_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* Command2() const { return Command2_; }

 protected:
  void done(int r) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void LlenarFiltroPuntos();
  void CargarPedidos();
  void MostrarContenidoPedido(qint32 idPedido);
  void MostrarPagosPedido();
  void MostrarVentasPedido();
  void ConfirmarPago(qint32 idPago);
  // Generates the waiting sale of the selected order; true when one was
  // saved.
  bool GenerarVentaDesdePedido();

  void lvPedidos_ItemClick();
  void bGenerar_Click();
  void cmdPagoConfirmar_Click();
  void cmdEstadoCuenta_Click();
  void Command1_Click();

  clsDB& db_;
  FabricaGeneracion fabrica_;
  qint32 pedido_ = 0;
  bool cargando_ = false;
  bool guardado_ = false;
  QLabel* Label1_ = nullptr;
  QLabel* lblOrigen_ = nullptr;
  QLabel* Label2_ = nullptr;
  QLabel* Label3_ = nullptr;
  QLabel* Label4_ = nullptr;
  QTreeView* lvPedidos_ = nullptr;
  QTreeView* lvContenidoPedido_ = nullptr;
  QTreeView* lvPagosVWEB_ = nullptr;
  QTreeView* lvVentaPVWEB_ = nullptr;
  QCheckBox* chkFiltro_[2] = {nullptr, nullptr};
  QComboBox* cmbFiltroPuntos_ = nullptr;
  QPushButton* bRefrescar_ = nullptr;
  QPushButton* bGenerar_ = nullptr;
  QPushButton* cmdPagoConfirmar_ = nullptr;
  QPushButton* cmdEstadoCuenta_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QWidget* inferior_ = nullptr;
  ModeloPedidosVWEB* modeloPedidos_ = nullptr;
  ModeloContenidoPedidoVWEB* modeloContenido_ = nullptr;
  ModeloPagosPedidoVWEB* modeloPagos_ = nullptr;
  ModeloVentasPedidoVWEB* modeloVentas_ = nullptr;
};
