#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "fichas/ui/FichaRegistro.h"
#include "restaurante/CombinacionCuentas.h"
#include "restaurante/CuentaTouchRestaurant.h"
#include "restaurante/ui/VistaCuentasAbiertas.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;
class QTimer;
class QToolButton;
class ModeloCuentasAbiertas;
class VistaMapaMesas;
class clsTouchViewPort;
class clsDB;

// The front window of restaurant service (and of a clinic's units): the
// ambients the user may work in as tabs, for the chosen one its table map
// or the list of its open accounts, and the actions that open, create and
// combine accounts. Every account is edited in the touch point of sale,
// shown over the whole application. The list refreshes on request, or
// every 10 seconds when the user asks for it, never while an action, a
// table click or an account opening is under way.
class frmPuntoDeVentaRestaurant : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 74;
  static constexpr qint32 kPermisoRestaurant = 26120;
  static constexpr qint32 kPermisoClinica = 26166;
  static constexpr qint32 kPermisoOrganizarMesas = 26119;
  static constexpr qint32 kPermisoCaja = 20045;
  static constexpr qint32 kPermisoConsultar = 624;
  static constexpr qint32 kPermisoMeseroDEF = 533;
  // The exchange of goods at the point of sale.
  static constexpr qint32 kPermisoCambioArticulo = 264;
  static constexpr std::array<qint32, 6> kPermisosTipo{497, 498, 499, 500, 501, 621};
  static constexpr int kIntervaloRefresco = 10000;
  enum Accion { NuevaCuenta_, Combinar, Caja, CambioArticulo, Consultar, Reportes, Cerrar, kAcciones };
  enum Vista : qint16 { VistaMapa = 0, VistaListado = 1 };

  // Who works at the window and where; the program's own unless a test
  // gives its own.
  struct Entorno {
    std::function<bool(qint32)> Permiso;  // silent check of the session user
    QString Usuario;
    QString Mesero;  // the user's waiter code; empty: no waiter login
    QString Estacion;
    qint32 ModoArea = 0;  // 0 restaurant, 1 clinic
    qint32 TamanoMesa = 0;
  };
  static Entorno EntornoAplicacion();

  explicit frmPuntoDeVentaRestaurant(clsDB* db = nullptr, Entorno entorno = EntornoAplicacion(),
                                     QWidget* parent = nullptr);
  ~frmPuntoDeVentaRestaurant() override;

  // --- The card contract: no code box, no table, no save.
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool&) override {}
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }

  // --- The window's operations.
  QString AmbienteSeleccionado(bool avisar) const;
  qint32 TipoAmbienteSeleccionado() const;
  bool AmbienteSeleccionadoConMesas() const { return TipoAmbienteSeleccionado() == 2; }
  QString UsuarioFiltro() const;
  void MostrarVista(Vista v);
  void RefrescarVista();
  // Skipped while anything is under way.
  void RefrescarTodo();
  bool EditandoMesa() const { return editandoMesa_; }
  void EditandoMesa(bool v);
  // Turns the refresh every 10 seconds on or off.
  void RefrescoAutomatico(bool v);
  bool Ocupado() const { return ocupadoRefrescando_ || ocupadoMesa_ || ocupadoCuenta_ || ocupadoAccion_; }

  // Opening and creating accounts.
  void NuevaCuenta();
  bool CrearCuentaNueva(bool pruebaSeca);
  void AbrirMesa(const QString& mesa);
  void AbrirCuenta(qint32 numero, qint32 modo);
  void AbrirCuentaPorNumero(qint32 numero);
  void AbrirFilaSeleccionada();
  void CambiarArticulo();
  // Combines the marked accounts into the first one marked, after asking.
  void CombinarCuentas();
  // The marked accounts in list order, with the stamps they were listed with.
  std::vector<CombinacionCuentas::Cuenta> CuentasMarcadas() const;
  bool AmbienteRequiereMesa(bool avisar);
  bool AmbientePermitido(const QString& ambiente, bool avisar);

  // Seams for the tests: the touch point of sale, the choice among a
  // table's accounts, the choice of a waiter.
  using MostrarTouch = std::function<bool(const CuentaTouchRestaurant&, QString& razon)>;
  void EstablecerPuntoDeVenta(MostrarTouch f) { mostrarTouch_ = std::move(f); }
  void EstablecerEleccionCuenta(std::function<bool(const QString& sql, QString& clave)> f) {
    elegirCuenta_ = std::move(f);
  }
  void EstablecerEleccionMesero(std::function<QString()> f) { elegirMesero_ = std::move(f); }
  // The customer of a new credit account (an ambient of kind 4).
  void EstablecerEleccionCliente(std::function<bool(QString& cliente)> f) { elegirCliente_ = std::move(f); }

  // --- Controls, for the tests.
  QTabBar* tabAmbiente() const { return tabAmbiente_; }
  VistaCuentasAbiertas* rpCuentasAbiertas() const { return lista_; }
  ModeloCuentasAbiertas* Modelo() const { return modelo_; }
  VistaMapaMesas* Mapa() const { return mapa_; }
  QWidget* pbViewPort() const { return visor_; }
  clsTouchViewPort* VisorMapa() const { return visorMapa_; }
  QPushButton* bAccion(int i) const { return bAccion_[static_cast<size_t>(i)]; }
  QPushButton* cmdMostrar(int i) const { return cmdMostrar_[static_cast<size_t>(i)]; }
  QPushButton* cmdOrganizarMesas() const { return cmdOrganizarMesas_; }
  QPushButton* bRestablecerMesas() const { return bRestablecerMesas_; }
  QComboBox* cmbVendedor() const { return cmbVendedor_; }
  QLineEdit* txtNumeroDeOrden() const { return txtNumeroDeOrden_; }
  QAction* mnuRefrescarR(int i) const { return i == 0 ? mnuManual_ : mnuAutomatico_; }
  QTimer* Timer1() const { return timer_; }
  QLabel* Label1() const { return label1_; }
  int NumeroAmbientes() const { return numeroAmbientes_; }
  Vista VistaActual() const { return vista_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  // The first showing may begin an account at once (CuentaAutomaticaAlActivar).
  void showEvent(QShowEvent* e) override;

 private:
  void cuentaAutomaticaAlActivar();
  clsDB* db() const;
  bool permiso(qint32 n) const { return entorno_.Permiso && entorno_.Permiso(n); }
  void cargarPermisos();
  void acomodarBotones();
  void cargarAmbientes();
  void llenarFiltroUsuarios(bool mantener);
  void llenarFiltroCon(QStringList usuarios, bool mantener);
  void accion(int i);
  void validarNumeroOrden();
  bool mostrarPuntoDeVenta(qint32 modo, qint32 numero, const QString& mesa, bool cambio, qint32* existente);
  qint32 cuentaAbiertaCliente(const QString& cliente, const QString& ambiente);
  void avisar(const QString& texto) const;
  void cerrarTrasUso();

  clsDB* db_;
  Entorno entorno_;
  std::array<bool, 6> permisoTipo_{};
  bool permisoOrganizarMesas_ = false;
  bool p476_ = false, p477_ = false, p480_ = false, p481_ = false, p483_ = false, p484_ = false, p486_ = false,
       p615_ = false;
  std::vector<qint32> tiposAmbiente_;
  int numeroAmbientes_ = 0;
  Vista vista_ = VistaListado;
  bool editandoMesa_ = false;
  bool llenandoFiltro_ = false;
  bool ocupadoRefrescando_ = false, ocupadoMesa_ = false, ocupadoCuenta_ = false, ocupadoAccion_ = false;
  bool cerrando_ = false;
  bool activada_ = false;

  MostrarTouch mostrarTouch_;
  std::function<bool(const QString&, QString&)> elegirCuenta_;
  std::function<QString()> elegirMesero_;
  std::function<bool(QString&)> elegirCliente_;

  QTabBar* tabAmbiente_;
  VistaCuentasAbiertas* lista_;
  ModeloCuentasAbiertas* modelo_;
  VistaMapaMesas* mapa_;
  QWidget* visor_;
  QWidget* contenedor_;
  clsTouchViewPort* visorMapa_;
  QWidget* pbEncabezadoLista_;
  QToolButton* bRefrescarListado_;
  QAction* mnuManual_;
  QAction* mnuAutomatico_;
  QComboBox* cmbVendedor_;
  QLabel* lblOrden_;
  QLineEdit* txtNumeroDeOrden_;
  QLabel* lblTituloListado_;
  QLabel* lAcciones_;
  QWidget* pbBotones_;
  std::array<QPushButton*, 2> cmdMostrar_{};
  QPushButton* cmdOrganizarMesas_;
  QPushButton* bRestablecerMesas_;
  std::array<QPushButton*, kAcciones> bAccion_{};
  QTimer* timer_;
  QLabel* label1_;
};
