#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

#include "fichas/ui/FichaRegistro.h"
#include "pos/PuntoDeVenta.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class IVentanaRanuraPos;
class clsDB;

// The point-of-sale hub: four sale slots, each holding the sale window it
// opened (keyboard or touch, as the workstation's layout says) for as long
// as its sale is on hold, the F11 and F12 task buttons, the drawer and the
// cash register buttons and the last sales made at points of sale. It is
// created once and hides instead of closing.
class frmPuntoDeVenta : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = PuntoDeVenta::kFicha;
  static constexpr qint32 kPermiso = PuntoDeVenta::kPermiso;

  // Makes the sale window of a slot (the hub owns it); nullptr when that
  // kind of window is not available here.
  using FabricaRanura = std::function<IVentanaRanuraPos*(int ranura, bool touch, QWidget* parent)>;
  // Starts the program again with the arguments, not waiting for it.
  using Lanzador = std::function<bool(const QStringList& argumentos)>;

  explicit frmPuntoDeVenta(FabricaRanura fabrica = {}, clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmPuntoDeVenta() override;

  // The factory the hubs of the program use; until the keyboard point of
  // sale is installed every slot says it is not available.
  static void InstalarFabricaRanuras(FabricaRanura fabrica);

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

  // Opens sale slot 1 to 4; true when a new window was shown.
  bool mMostrarFicha(int ranura);
  // Shows a window the hub keeps (the price checker); false after a beep
  // for any other card.
  bool MostrarFichaPOS(qint32 ficha);
  // Refills the recent sales; true when the query ran.
  bool LlenarLista();
  // Frees the slots whose window has gone, repaints their labels, refills
  // the list.
  void RefrescarEstado();
  // The slots whose window holds a sale on hold stored nowhere yet.
  qint32 VentasEnEspera() const;
  // The main window keeps its hub (and the sales on hold) while it is
  // hidden; a hub opened as a card (a start screen) goes when it closes,
  // so it asks first when that would lose sales on hold.
  void EstablecerConservado(bool conservado) { conservado_ = conservado; }
  // Hides the hub unless the user keeps it open rather than lose its sales
  // on hold; true when it was hidden.
  bool Cerrar();
  void EjecutarTarea(int boton);
  void AbrirGaveta();
  void AbrirCaja();
  void ReportarServidor();
  void ActualizarMenuBoard();

  // Seams for the tests: the beep, the background start, and the choice
  // among options (1 to n, 0 for none).
  void EstablecerPitido(std::function<void()> pitido) { pitido_ = std::move(pitido); }
  void EstablecerLanzador(Lanzador lanzador) { lanzador_ = std::move(lanzador); }
  void EstablecerPromptOpciones(std::function<qint32(int n, const QString& titulo, const QStringList&)> p) {
    prompt_ = std::move(p);
  }

  // The station the hub stands for (the fiscal documents it completes);
  // this workstation unless set.
  void EstablecerEstacion(const QString& estacion) { estacion_ = estacion; }
  const PuntoDeVenta::Disposiciones& Disposiciones() const { return disposiciones_; }
  IVentanaRanuraPos* VentanaRanura(int ranura) const;
  QPushButton* cmbPos(int ranura) const { return pos_[static_cast<size_t>(ranura - 1)]; }
  QLabel* lblEstado(int ranura) const { return estado_[static_cast<size_t>(ranura - 1)]; }
  QPushButton* bTarea(int i) const { return tarea_[static_cast<size_t>(i)]; }
  QPushButton* bCerrar() const { return cerrar_; }
  QTreeWidget* rpVenta() const { return lista_; }
  QLabel* lblListaVacia() const { return vacia_; }
  bool PermisoLista() const { return permisoLista_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  void changeEvent(QEvent* e) override;

 private:
  bool tecla(QKeyEvent* e);
  void pitido();
  void liberar(int ranura);
  void pintarEstado(int ranura);
  void mostrarSinAcceso(const QString& titulo);
  bool abrirFicha(qint32 ficha, bool infoAdic01, bool conPadre);
  bool lanzar(bool mostrarVentana, const QString& interruptor);
  qint32 prompt(int n, const QString& titulo, const QStringList& opciones);
  clsDB* db() const;
  QString estacion() const;

  FabricaRanura fabrica_;
  clsDB* db_ = nullptr;
  PuntoDeVenta::Disposiciones disposiciones_;
  std::array<IVentanaRanuraPos*, PuntoDeVenta::kRanuras> ventanas_{};
  QPointer<FichaRegistro> precios_;
  bool permisoLista_ = false;
  bool permiso411_ = false;
  std::function<void()> pitido_;
  Lanzador lanzador_;
  std::function<qint32(int, const QString&, const QStringList&)> prompt_;
  std::optional<QString> estacion_;
  bool conservado_ = false;
  bool emisionesRevisadas_ = false;

  std::array<QPushButton*, PuntoDeVenta::kRanuras> pos_{};
  std::array<QLabel*, PuntoDeVenta::kRanuras> estado_{};
  std::array<QPushButton*, 4> tarea_{};
  QPushButton* cerrar_ = nullptr;
  QLabel* etiqueta_ = nullptr;
  QLabel* vacia_ = nullptr;
  QTreeWidget* lista_ = nullptr;
};
