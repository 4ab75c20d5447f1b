#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "fichas/ui/FichaEstandar.h"
#include "numeros/Monto.h"
#include "precios/ConsultaPrecios.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class BusquedaItemsPrecio;
class IImagenesOpciones;
class IServicioReportes;

// The price checker: a read-only window where a user at the counter or in
// the office looks an item up and sees its brand and description, its
// picture, its price in every price list (net and with tax), the selected
// price with a fixed 10 % discount, and its stock per warehouse; from it a
// request ticket for a quantity is printed and the item card opened. It
// writes nothing. Closing it only hides it, so that the point of sale can
// show the same window again with its last item.
class frmMostrarPrecio : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 25;
  static constexpr qint32 kFichaItems = 2;
  static constexpr qint32 kPermiso = 20053;  // the next number edits
  static constexpr int kIntervaloBusqueda = 800;  // ms after the last keystroke

  // Columns of the price list.
  enum Columna { kLista = 0, kUnidad, kPrecio, kConImpuesto };

  explicit frmMostrarPrecio(QWidget* parent = nullptr);
  ~frmMostrarPrecio() override;

  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void ActualizarCantidadRegistros() override {}
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Items"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idItem"); }

  // The price rows of the item; false when there are none to read (no
  // general tax, a query that failed).
  bool LlenarPrecios(const QString& codigo);
  // The stock rows and the warehouse box.
  void Local_LlenarCantidad(const QString& codigo);
  // The discount boxes for the selected row; emptied when none is.
  void lvCantidad_ItemClick();
  // The stock text of the warehouse chosen.
  void cmbDeposito_Click();
  // One tick of the search timer: searches when the text changed and the
  // user is still in the search box.
  void timerFTS_Timer();
  // A result chosen: its item is shown.
  void lbResultado_Click();
  void cmdFTS_Click();
  void bSolicitar_Click();
  void bItem_Click();

  // True from creation until the window is destroyed; the point of sale
  // keeps its instance while it holds. Descargar is the point of sale's
  // own mark, not read here.
  bool Cargado() const { return cargado_; }
  bool Descargar() const { return descargar_; }
  void Descargar(bool v) { descargar_ = v; }

  // The report service the ticket is printed through; null: the process's.
  void ServicioReportes(std::shared_ptr<IServicioReportes> s) { reportes_ = std::move(s); }

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QTreeWidget* lvCantidad() const { return precios_; }
  QLabel* lblTotal() const { return total_; }
  QLineEdit* txtDescuentoPorcentaje() const { return descuentoPorcentaje_; }
  QLineEdit* txtDescuentoMonto() const { return descuentoMonto_; }
  QComboBox* cmbDeposito() const { return deposito_; }
  QPlainTextEdit* txtTalla() const { return talla_; }
  QLineEdit* txtBuscar() const { return buscar_; }
  QListWidget* lbResultado() const { return resultados_; }
  QPushButton* cmdFTS() const { return todos_; }
  QPushButton* bSolicitar() const { return solicitar_; }
  QPushButton* bItem() const { return item_; }
  QTimer* timerFTS() const { return timer_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }

 private:
  void construir();
  void limpiarPrecios();
  void mostrarItem(const QString& codigo);
  QTreeWidgetItem* filaSeleccionada() const;
  static QString formato(const Monto& m);

  ConsultaPrecios::Item itemActual_;
  Monto alicuota_;
  QList<ConsultaPrecios::FilaPrecio> filas_;  // kept with their rows by index
  QList<ConsultaPrecios::Existencia> existencias_;
  bool busquedaPendiente_ = false;
  bool suprimirBusqueda_ = false;
  bool cargado_ = true;
  bool descargar_ = true;
  std::unique_ptr<IImagenesOpciones> imagen_;
  std::unique_ptr<BusquedaItemsPrecio> busqueda_;
  std::shared_ptr<IServicioReportes> reportes_;

  QLineEdit* descripcion_ = nullptr;
  QPushButton* item_ = nullptr;
  QTreeWidget* precios_ = nullptr;
  QLabel* total_ = nullptr;
  QLineEdit* descuentoPorcentaje_ = nullptr;
  QLineEdit* descuentoMonto_ = nullptr;
  QComboBox* deposito_ = nullptr;
  QPlainTextEdit* talla_ = nullptr;
  QLabel* foto_ = nullptr;
  QPushButton* solicitar_ = nullptr;
  QLineEdit* buscar_ = nullptr;
  QListWidget* resultados_ = nullptr;
  QPushButton* todos_ = nullptr;
  QTimer* timer_ = nullptr;
};
