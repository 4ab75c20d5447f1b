#pragma once
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "cfdi/RevisionCFDI.h"
#include "reportes/ModeloReport.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class ReportGrid;
class clsDB;

// "Comprobantes Fiscales Digitales por Internet": the electronic invoices
// of the current company and branch, issued in a date range, of one
// customer or all and of the states the boxes leave ticked, with the ones
// not yet stamped, sent and cancelled told apart. For the selected one:
// stamping, printing or e-mailing, saving its XML; and the list exported.
// Every refill leaves nothing selected, so no command acts on a row the
// user did not pick again.
class frmCFDI : public QDialog {
  Q_OBJECT
 public:
  static const QString kTitulo;
  // Smallest size: 12165 x 4920 twips.
  static constexpr int kAnchoMinimo = 12165 / 15;
  static constexpr int kAltoMinimo = 4920 / 15;
  // Positions of the boxes.
  enum Casilla { kTimbrados = 0, kSinTimbrar, kEnviados, kPorEnviar, kCancelados, kVigentes };
  // Grid columns.
  enum Columna {
    kCodigo = 0, kFecha, kRFCReceptor, kReceptor, kMonto, kFechaTimbrado, kFolioFiscal, kEnviado, kE, kEstado
  };

  // Asks the customer: the chosen code, empty when nothing was chosen.
  using BuscarCliente = std::function<QString(QWidget* dueno)>;
  // Asks where to save: the chosen path, empty when cancelled.
  using ElegirArchivo =
      std::function<QString(QWidget* dueno, const QString& titulo, const QString& propuesto, const QString& filtro)>;

  // db null: the application's database; the company and branch are the
  // current ones.
  explicit frmCFDI(clsDB* db = nullptr, QWidget* parent = nullptr);
  frmCFDI(clsDB& db, const QString& compania, const QString& sede, const QString& rfcCompania,
          QWidget* parent = nullptr);
  ~frmCFDI() override;

  // Opens the review modally over dueno when the user has its right.
  static void Mostrar(QWidget* dueno);
  // Asks the right and, granted, resets the filters and fills the list;
  // false (nothing read) without it.
  bool Abrir();

  // --- What the controls do.
  void AplicarFiltro();
  void Restablecer();
  void EstablecerCliente(const QString& codigo);
  void LlenarLista();
  void SeleccionarDocumento(qint32 n);
  void GuardarXML();
  void bBuscar_Click();
  void bTimbrar_Click();
  void bImprimirEnviar_Click();
  void bExportarExcel_Click();

  void setBuscarCliente(BuscarCliente f) { buscarCliente_ = std::move(f); }
  void setElegirArchivo(ElegirArchivo f) { elegirArchivo_ = std::move(f); }

  // --- State and controls, for the window's own tests.
  qint32 DocumentoSeleccionado() const { return seleccion_.documento; }
  QString ClienteFiltro() const { return cliente_; }
  ModeloReport& Grid() { return grid_; }
  ReportGrid* rpCFDI() const { return rpCFDI_; }
  QDateEdit* dFecha(int i) const { return dFecha_[static_cast<size_t>(i)]; }
  QCheckBox* chk(int i) const { return chk_[static_cast<size_t>(i)]; }
  QLabel* txtNombreCliente() const { return txtNombreCliente_; }
  QPushButton* bBuscar() const { return bBuscar_; }
  QPushButton* bRestablecer() const { return bRestablecer_; }
  QPushButton* bAplicarFiltro() const { return bAplicarFiltro_; }
  QPushButton* bExportarExcel() const { return bExportarExcel_; }
  QPushButton* bGuardarXML() const { return bGuardarXML_; }
  QPushButton* bTimbrar() const { return bTimbrar_; }
  QPushButton* bImprimirEnviar() const { return bImprimirEnviar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 public slots:
  // Every way out (Salir, Escape, the close box) saves the layout.
  void done(int r) override;

 private:
  void construir();
  void prepararColumnas();
  void aplicarSeleccion(const RevisionCFDI::Seleccion& s);
  void filaEnfocada();
  FiltroRevisionCFDI filtro() const;

  std::unique_ptr<RevisionCFDI> revision_;
  QString rfcCompania_;
  QString cliente_;
  qint32 reenfocar_ = 0;
  RevisionCFDI::Seleccion seleccion_;
  bool llenando_ = false;
  BuscarCliente buscarCliente_;
  ElegirArchivo elegirArchivo_;

  ModeloReport grid_;
  ReportGrid* rpCFDI_ = nullptr;
  std::array<QDateEdit*, 2> dFecha_{};
  std::array<QCheckBox*, 6> chk_{};
  QLabel* txtNombreCliente_ = nullptr;
  QPushButton* bBuscar_ = nullptr;
  QPushButton* bRestablecer_ = nullptr;
  QPushButton* bAplicarFiltro_ = nullptr;
  QWidget* pBotonera_ = nullptr;
  QPushButton* bExportarExcel_ = nullptr;
  QPushButton* bGuardarXML_ = nullptr;
  QPushButton* bTimbrar_ = nullptr;
  QPushButton* bImprimirEnviar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
