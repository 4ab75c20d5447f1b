#pragma once
#include <QStringList>
#include <QWidget>

#include <functional>

#include "mercancia/PasoImportacion.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "stock/ui/EntornoCostosImportacion.h"
#include "typeCostoImportacion.h"

class clsDB;
class clsRenglonESInventario;
class FiltroCampos;
class QComboBox;
class QLabel;
class QLineEdit;
struct DocumentoEntradaSalida;

// What the import panel takes from the rest of the program; DeLaAplicacion
// fills it from the program's database and import-cost window, tests build
// their own. Unset parts count as not there (no foreign currencies, no
// import-cost window).
struct EntornoPanelImportacion {
  // The codes of the currencies that are not the local one, the foreign
  // currency of reference first.
  std::function<QStringList()> monedas;
  // A currency's conversion factor (0 read as 1) and symbol; false for a
  // code without a row.
  std::function<bool(const QString& codigo, TasaImpuesto& factor, QString& simbolo)> factorMoneda;
  // The import-cost window, shown modally. Unset with ventanaCostos: the
  // panel opens the purchases' import-cost window (frmCostosImportacion)
  // with what `costos` gives, the rates of the lines' tax engine.
  PasoImportacion::PedirCostos pedirCostos;
  bool ventanaCostos = false;
  EntornoCostosImportacion costos;

  // Currencies and factors from that database; no import-cost window.
  static EntornoPanelImportacion DeBaseDeDatos(clsDB& db);
  // That database (the program's when null) and the import-cost window.
  static EntornoPanelImportacion DeLaAplicacion(clsDB* db = nullptr);
};

// The import header of the goods entry window: the origin list
// ("Procedencia:" "Nacional" / "Importación") and, in import mode, the
// currency panel ("Divisa:", "Cambio:", "Planilla:"). It keeps the
// document's mode, currency, conversion factor and rate, switches the line
// collection between the modes, gives line entry the import record of each
// new line, and runs the import step of saving (before the posting's
// transaction). The window places the panel, paints its own captions from
// Rotulos() when rotulosCambiados comes, and moves the focus when
// siguienteCampo comes.
class PanelImportacionMercancia : public QWidget {
  Q_OBJECT
 public:
  explicit PanelImportacionMercancia(EntornoPanelImportacion entorno = EntornoPanelImportacion::DeLaAplicacion(),
                                     QWidget* parent = nullptr);
  ~PanelImportacionMercancia() override;

  // The captions that follow the mode: the three totals, the line-entry
  // cost, and the grid's unit-cost and amount columns.
  struct Rotulos {
    QString Total1;
    QString Total2;
    QString Total3;
    QString CostoUnitario;
    QString ColumnaCosto;
    QString ColumnaImporte;
  };

  // The lines of the document; the panel switches their mode and clears
  // the document's charges when import mode begins. Null: none.
  void EstablecerColeccion(clsRenglonESInventario* coleccion);
  // The window is adding a new document (mode, currency and rate can only
  // change then).
  void EstablecerAgregando(bool agregando);
  bool Agregando() const { return agregando_; }

  // Once, when the window is set up: national mode, factor 1, the
  // currency list filled.
  void InicializarCamposImportacion();
  // Switches the mode: the collection's mode, the captions and, entering
  // import mode, the document's charges and discount to 0 and the
  // currency chosen again.
  void EstablecerModoImportado(bool importado);
  bool EsModoImportado() const { return importado_; }
  // Mode, currency and rate may change only while adding and `permitir`
  // (the window gives whether the document has no lines).
  void BloquearCamposDivisa(bool permitir);
  void MostrarCamposDivisa(bool visible);
  // A stored document put into the window.
  void CargarDocumento(bool importado, const QString& moneda);
  // A new document is being set up for adding.
  void PrepararDocumentoNuevo();

  // The rate typed; 1 when the text is not an amount.
  TasaImpuesto TasaCambioImportacion() const;
  TasaImpuesto FactorConversion() const { return factor_; }
  QString Simbolo() const { return simbolo_; }
  QString Moneda() const;
  QString NumeroPlanilla() const;
  void EstablecerNumeroPlanilla(const QString& numero);
  Rotulos RotulosActuales() const { return rotulos_; }
  // "Total CIF:" shows the amount and the currency's symbol.
  QString TextoTotalCIF(const Monto& cif) const;

  // A new line's import record in import mode: the document's currency,
  // rate and conversion factor, marked imported. Nothing in national mode.
  void PrepararCostoLinea(typeCostoImportacion& costo) const;

  // The import step of saving, to run before the posting's transaction:
  // false stops the save (the reason was shown, or the user closed the
  // import-cost window). The accepted settlement number goes back into
  // "Planilla:" and the lines carry their landed costs.
  bool ValidarImportacion();
  const PasoImportacion::Resultado& UltimoPaso() const { return paso_; }
  // The posting header of the document saved (PasoImportacion::CompletarEncabezado).
  void CompletarEncabezado(DocumentoEntradaSalida& d) const;

  QComboBox* ListaProcedencia() const { return cmbMostrar_; }
  QComboBox* ListaDivisas() const { return cmbDivisa_; }
  QLineEdit* CampoTasa() const { return txtTasaImp_; }
  QLineEdit* CampoPlanilla() const { return txtPlanillaImp_; }
  QWidget* PanelDivisa() const { return pCamposDivisa_; }

 signals:
  // The mode changed: the window zeroes its charge and discount fields and
  // repaints its totals.
  void modoCambiado(bool importado);
  void rotulosCambiados(const PanelImportacionMercancia::Rotulos& rotulos);
  // Enter left the panel's last field: the window moves on to the item.
  void siguienteCampo();
  // The import step spread the settlement over the lines: the window
  // repaints the line list and the totals.
  void costosRepartidos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void alElegirProcedencia(int indice);
  void alElegirDivisa();
  void aplicarDivisa();
  void pintarRotulos();
  bool validarTasa();

  EntornoPanelImportacion entorno_;
  clsRenglonESInventario* coleccion_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
  bool agregando_ = false;
  bool importado_ = false;
  bool bloqueado_ = true;
  bool llenando_ = false;
  TasaImpuesto factor_ = TasaImpuesto::desdeEntero(1);
  // The rate as the currency gave it, with its eight decimals, while the
  // text shown is still that rate.
  TasaImpuesto tasaExacta_ = TasaImpuesto::desdeEntero(1);
  QString textoTasaExacta_;
  QString simbolo_;
  Rotulos rotulos_;
  PasoImportacion::Resultado paso_;

  QLabel* lblProcedencia_ = nullptr;
  QComboBox* cmbMostrar_ = nullptr;
  QWidget* pCamposDivisa_ = nullptr;
  QLabel* lblDivisa_ = nullptr;
  QComboBox* cmbDivisa_ = nullptr;
  QLabel* lblCambio_ = nullptr;
  QLineEdit* txtTasaImp_ = nullptr;
  QLabel* lblPlanilla_ = nullptr;
  QLineEdit* txtPlanillaImp_ = nullptr;
};
