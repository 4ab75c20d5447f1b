#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

#include <array>

// Page 3 "Punto de Venta": confirmations, default warehouse, automatic
// invoice, the layout of the point-of-sale buttons and the button sizes of
// the menu board.
class PaginaPuntoDeVenta : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 3;
  // The slots of the layout, in the order they are read and written.
  static constexpr std::array<int, 6> kSlots = {1, 2, 3, 4, 10, 11};
  // Button size defaults: 1800 and 1500 twips at 15 twips a pixel.
  static constexpr int kAnchoPredeterminado = 1800 / 15;
  static constexpr int kAltoPredeterminado = 1500 / 15;
  static constexpr int kTextoPredeterminado = 9;
  static constexpr int kTextoFueraDeRango = 8;

  explicit PaginaPuntoDeVenta(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Validar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  // Fills the warehouse list from the database; false when it could not be read.
  bool LlenarDepositos(const ContextoOpciones& c);
  // The default of a layout slot when its value is missing or not valid.
  static int DisposicionPredeterminada(int slot);
  // A stored text size outside 8 to 100 becomes 8.
  static qint32 TamanoTextoValido(qint32 t) { return t < 8 || t > 100 ? kTextoFueraDeRango : t; }

  QCheckBox* chk3;
  QComboBox* cmbDeposito;
  QCheckBox* chk4;
  QCheckBox* chk5;
  QCheckBox* chk6;
  QCheckBox* chk7;
  QCheckBox* chk9;
  QCheckBox* chk10;
  QCheckBox* chk31;
  QCheckBox* chk22;
  QCheckBox* chk24;
  // Indexed by slot number: 1 to 4, 10 and 11; the others stay null.
  std::array<QComboBox*, 12> cmbDisp{};
  QCheckBox* chk27;
  // Width, height, text size, maximum columns.
  std::array<QLineEdit*, 4> txtTamanoBotonesMB{};
  QComboBox* cmbTamanoMesaRest;
  // Tax units up to which the counter customer's invoice names no buyer.
  QLineEdit* txtUTConsumidorFinal;

 private:
  void LlenarListasDisposicion();
  void CargarDisposicionPos(const ContextoOpciones& c);
  bool GuardarDisposicionPos(const ContextoOpciones& c);
  void CargarBotonesMenuBoard(const ContextoOpciones& c);
  bool GuardarBotonesMenuBoard(const ContextoOpciones& c);
  void HabilitarTamanoBotones();
  // Every number box the save will convert holds a number.
  bool numerosValidos(const ContextoOpciones& c);

  std::array<QLabel*, 4> etiquetasTamano_{};
  QLabel* pixels_ = nullptr;
  bool depositosLeidos_ = false;
};
