#pragma once
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>

#include "fichas/ui/FichaRegistro.h"
#include "personal/ui/ListaPagoComision.h"

class EntornoServicios;
class OrigenPagosComisiones;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
struct BonificacionPagoComision;
struct LineaPagoComision;

// "Pagos de Comisiones" (card 83): for one server, the generated and unpaid
// commissions of the service instalments, those still waiting for their
// commission (with its estimate) and the unpaid bonuses. The user ticks
// the lines and bonuses to pay and validates a new payment, recalculates
// ticked lines, moves a line to another server, adds and removes bonuses,
// opens the order behind a line and reviews saved payments with their
// receipt. A key made of a blank and a payment number opens that payment
// alone. Marks are kept by the row's id, whatever order the user sorted a
// list in. Closing hides the window; whoever opened it deletes it.
class frmPagoComisiones : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 83;
  static constexpr qint32 kPermiso = 26134;
  static constexpr qint32 kFichaOrden = 63;
  static constexpr qint32 kFichaTiposBonificacion = 86;
  // The lists: generated commissions, bonuses, commissions still pending.
  enum Lista { kComisiones = 0, kBonificaciones = 1, kPendientes = 2 };
  // Columns of the service lists and of the bonus list.
  enum ColumnaServicio { sFecha, sServicio, sConcepto, sPaciente, sRol, sCuota, sMontoCuota, sInsumos, sLab, sTDC,
                         sBase, sPorcentaje, sComision, kColumnasServicio };
  enum ColumnaBono { bCodigo, bCreado, bConcepto, bDetalles, bMonto, bCant, bTotal, kColumnasBono };

  // Without an origin the program's payment store; without an environment
  // the program's own pick lists for a new server and role.
  explicit frmPagoComisiones(std::shared_ptr<OrigenPagosComisiones> origen = {},
                             std::shared_ptr<EntornoServicios> entorno = {}, QWidget* parent = nullptr);
  ~frmPagoComisiones() override;

  // --- Record card.
  bool LlenarCodigo() override;
  // " 15" opens payment 15 alone; any other key prepares a new payment for
  // the staff code in the box.
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("Personal"); }
  bool Agregar() const { return FichaRegistro::Agregar(); }
  // Applies the layout of a new payment (true) or of a saved one.
  void Agregar(bool valor);

  // --- The window's own operations.
  void MostrarPersonal(const QString& codigo);
  bool CargarListas(qint32 idPago);
  void MarcarTodos(int lista, bool marcado);
  void CalcularTotalSeleccionado();
  bool HayRenglonesMarcados(bool incluirPendientes, bool incluirBonificaciones);
  Monto TotalPago() const;
  // An amount in the default money mask, as the totals show it.
  static QString Dinero(const Monto& m);
  Monto TotalSeleccionado() const;
  bool AbrirPago(qint32 idPago);
  void BuscarPago(bool porServicio);
  void AgregarBonificacion();
  void QuitarBonificacion();
  void AbrirServicioRenglon(int lista);
  void LimpiarForm();
  void ReiniciarConsulta();
  qint32 NumeroCC() const { return numeroCC_; }
  const ListaPagoComision& ListaPago(int lista) const { return listas_[lista]; }

  // --- Commands.
  void bValidar_Click();
  void bEmitirRecibo_Click();
  void bRecalcular_Click();
  // "Asignar a otro servidor" on the selected line of a service list.
  void CambiarServidor(int lista);
  // The pop-up menu a right click on that item opens; null when none opens.
  QMenu* MenuRenglon(int lista, QTreeWidgetItem* item);
  // The close button (porBoton) or Escape.
  void bCerrar_Click(bool porBoton);

  // The whole-number prompt of the search by service; false when cancelled.
  std::function<bool(const QString& prompt, qint32& numero)> PedirNumeroEntero;

  // The money and short-date masks, read once a load, and the cell texts
  // of the amounts and rates already formatted in it.
  struct Mascaras {
    QString moneda, fecha;
    mutable QHash<qint64, QString> montos, porcentajes, fechas;
    QString Fecha(const QDateTime& f) const;
  };

  // --- Controls.
  QLineEdit* txtNombrePersonal() const { return txtNombre_; }
  QLabel* lblCodigoServicio() const { return lblCodigoServicio_; }
  QLabel* lblIntro() const { return lblIntro_; }
  QWidget* pbCuerpo() const { return pbCuerpo_; }
  QTabBar* tabComi() const { return tabComi_; }
  QWidget* pbConcepto(int i) const { return pbConcepto_[i]; }
  // kComisiones, kBonificaciones or kPendientes.
  QTreeWidget* lista(int i) const { return lv_[i]; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label5() const { return label5_; }
  // 0 commissions, 1 bonuses, 2 estimated commissions.
  QLabel* lblTotal(int i) const { return lblTotal_[i]; }
  // 0 services rendered, 1 services pending.
  QLabel* lblTotalServicio(int i) const { return lblTotalServicio_[i]; }
  QLineEdit* txtTotalAPagar() const { return txtTotal_; }
  QPushButton* bValidar() const { return bValidar_; }
  QPushButton* bRecalcular() const { return bRecalcular_; }
  QPushButton* bEmitirRecibo() const { return bEmitirRecibo_; }
  QPushButton* Revisar() const { return bRevisar_; }
  QPushButton* bBuscarServicio() const { return bBuscarServicio_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QPushButton* bMarcar(int i) const { return bMarcar_[i]; }
  QPushButton* bDesmarcar(int i) const { return bDesmarcar_[i]; }
  QPushButton* bAgregarModificacion() const { return bAgregarBono_; }
  QPushButton* bQuitarBonificacion() const { return bQuitarBono_; }
  QPushButton* bConfigurarBonificacion() const { return bConfigurarBono_; }
  QPushButton* bVerInsumosPendientes() const { return bInsumos_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  QTreeWidget* crearLista(const char* nombre, bool servicios);
  void construirMenus();
  void AplicarCampoMostrar(bool valor);
  void prepararNuevoPago();
  bool CargarComisionesServicios(qint32 idPago);
  bool CargarBonificaciones(qint32 idPago);
  static Mascaras mascaras();
  QTreeWidgetItem* llenarServicio(ListaPagoComision& l, const LineaPagoComision& r, bool estimado, const Mascaras& m,
                                  Monto& totalComision, Monto& totalPrecio);
  QTreeWidgetItem* llenarBono(const BonificacionPagoComision& b, const Mascaras& m, Monto& total);
  void casilla(QTreeWidgetItem* it) const;
  static void reordenar(QTreeWidget* l);
  void MarcarLista(int lista, bool marcado);
  void RegistrarMarca(int lista, QTreeWidgetItem* item);
  void mostrarCasillas(bool mostrar);
  void TabClick(int tab);
  QList<qint32> marcadosEnPantalla(int lista) const;
  QString CodigoPersonal() const;
  void avisar(const QString& texto, int icono) const;

  std::shared_ptr<OrigenPagosComisiones> origen_;
  std::shared_ptr<EntornoServicios> entorno_;
  std::array<ListaPagoComision, 3> listas_;
  qint32 numeroCC_ = 0;
  // The staff code of the payment shown alone, which the opener's key
  // must not replace in the code box.
  QString personalPago_;
  bool cargando_ = false;

  QComboBox* cmbCodigo_ = nullptr;
  QLineEdit* txtNombre_ = nullptr;
  QLabel* lblCodigoServicio_ = nullptr;
  QLabel* lblIntro_ = nullptr;
  QWidget* pbCuerpo_ = nullptr;
  QLabel* tituloListado_ = nullptr;
  QTabBar* tabComi_ = nullptr;
  std::array<QWidget*, 2> pbConcepto_{};
  std::array<QTreeWidget*, 3> lv_{};
  QLabel* label1_ = nullptr;
  QLabel* label5_ = nullptr;
  QList<QWidget*> pendientes_;  // the pending list with its captions and totals
  QWidget* relleno_ = nullptr;
  std::array<QLabel*, 3> lblTotal_{};
  std::array<QLabel*, 2> lblTotalServicio_{};
  QLineEdit* txtTotal_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bRecalcular_ = nullptr;
  QPushButton* bEmitirRecibo_ = nullptr;
  QPushButton* bRevisar_ = nullptr;
  QPushButton* bBuscarServicio_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  std::array<QPushButton*, 2> bMarcar_{};
  std::array<QPushButton*, 2> bDesmarcar_{};
  QPushButton* bAgregarBono_ = nullptr;
  QPushButton* bQuitarBono_ = nullptr;
  QPushButton* bConfigurarBono_ = nullptr;
  QPushButton* bInsumos_ = nullptr;
  QMenu* mnuCambiarServidor0_ = nullptr;
  QMenu* mnuCambiarServidor1_ = nullptr;
  std::array<QAction*, 2> mnuMarcarPendientes_{};
};
