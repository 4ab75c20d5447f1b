#pragma once
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "numeros/Monto.h"
#include "precios/PreciosItem.h"
#include "stock/ui/FichaPorItem.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ModeloReport;
class ReportGrid;

// The item prices card: every stored price of one item (inventory, list,
// presentation and lot) with the unit's cost, the price with tax and the
// margin. Prices are written by the item price card, which this card opens
// for a new or a selected price; here a price is deleted, and on the
// web-exchange server the minimum base price is set. It works on existing
// items only and saves nothing of its own.
class frmPrecios : public FichaPorItem {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 15;
  static constexpr qint32 kFichaPrecio = 16;

  enum Columna { kInventario = 0, kLista, kPresentacion, kCapa, kCosto, kPrecio, kConImpuesto, kMargen,
                 kPorcentaje, kFinanciamiento };

  // Asks the amount of the minimum base price; nothing when cancelled.
  using PedirMonto = std::function<std::optional<Monto>(const QString& pregunta)>;

  explicit frmPrecios(QWidget* parent = nullptr);
  ~frmPrecios() override;

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // Fills the grid with the item's prices; false when they could not be read.
  bool LlenarListaPrecios(const QString& item);
  // The margin column's text.
  static QString PorcentajeMargen(const Monto& costo, const Monto& precio);

  void bNuevo_Click();
  void ModificarPrecio();
  void bElim_Click();
  bool FijarPrecioMinimoBase();
  // The minimum base price, then the web points and the menu boards.
  void bBase_Click();
  // The window of one price across inventories.
  void bEstablecerPrecioLote_Click();
  // The financing template of the selected price; the list is read again
  // after the window was shown.
  void bFinanciamiento_Click();
  // The price test's answer.
  static QString TextoPrecioProbado(const QString& tipo, const QString& siglas, const Monto& precio,
                                    const QString& lista);
  void bProbarPrecios_Click() { probarPrecios(); }
  void EstablecerPedirMonto(PedirMonto p) { pedirMonto_ = std::move(p); }

  QLineEdit* txtDescripcion() const { return descripcion_; }
  ModeloReport* Modelo() const { return modelo_; }
  ReportGrid* rpPrecios() const { return grid_; }
  QLabel* lblTotal() const { return total_; }
  QPushButton* bNuevo() const { return nuevo_; }
  QPushButton* bModificar() const { return modificar_; }
  QPushButton* bElim() const { return elim_; }
  QPushButton* bFinanciamiento() const { return financiamiento_; }
  QPushButton* bProbarPrecios() const { return probar_; }
  QPushButton* bBase() const { return base_; }
  QPushButton* bEstablecerPrecioLote() const { return lote_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  bool event(QEvent* e) override;

 private:
  void PrepararListaPrecios();
  // The selected price, warning when none is.
  const FilaPrecioItem* seleccionado();
  void probarPrecios();
  QString siglas() const;

  QString item_;
  std::vector<FilaPrecioItem> filas_;
  bool permisoNuevo_ = false;
  bool primeraActivacion_ = true;
  PedirMonto pedirMonto_;

  QLineEdit* descripcion_ = nullptr;
  ModeloReport* modelo_ = nullptr;
  ReportGrid* grid_ = nullptr;
  QLabel* encabezado_ = nullptr;
  QLabel* total_ = nullptr;
  QPushButton* nuevo_ = nullptr;
  QPushButton* modificar_ = nullptr;
  QPushButton* elim_ = nullptr;
  QPushButton* financiamiento_ = nullptr;
  QPushButton* probar_ = nullptr;
  QPushButton* base_ = nullptr;
  QPushButton* lote_ = nullptr;
};
