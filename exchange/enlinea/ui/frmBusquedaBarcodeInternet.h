#pragma once
#include <QDialog>
#include <QImage>
#include <QString>

#include <vector>

#include "enlinea/BusquedaBarcodeInternet.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// "Buscar código de barras en Internet": the user types or scans a GTIN,
// the window turns it into a UPC or an EAN, asks the item look-up service
// (BusquedaBarcodeInternet) and lists what it knows for that code; clicking
// an entry shows its code and picture and may open its web page;
// "&Seleccionar" hands the chosen item back to the caller. The caller fills
// the code box, may hold the window to that code, calls bBuscar_Click, shows
// the window modally and reads SeAcepto and the chosen row afterwards.
class frmBusquedaBarcodeInternet : public QDialog {
 public:
  explicit frmBusquedaBarcodeInternet(QWidget* parent = nullptr);
  ~frmBusquedaBarcodeInternet() override;

  // Only the code given by the caller can be looked up.
  void setSoloUnicoCodigo(bool v);
  void setCodigo(const QString& codigo);
  // Runs the look-up of the code in the code box.
  void bBuscar_Click();

  bool SeAcepto() const { return seAcepto_; }
  QString DescripcionSeleccionada() const;
  QString RutaImagenSeleccionada() const;
  QString MarcaSeleccionada() const;
  // The caption of the code label: the chosen row's code.
  QString CodigoSeleccionado() const;

  // What the tests and the screen check look at.
  QLineEdit* cajaCodigo() const { return txtCodigo_; }
  QPushButton* botonBuscar() const { return bBuscar_; }
  QTreeWidget* lista() const { return lista_; }
  QWidget* areaResultados() const { return areaResultados_; }
  QLabel* totalResultados() const { return lblTotal_; }
  QWidget* areaSeleccionado() const { return areaSeleccionado_; }
  QWidget* instrucciones() const { return instrucciones_; }
  QLabel* imagen() const { return imagen_; }
  QPushButton* botonSitioWeb() const { return bSitioWeb_; }
  QPushButton* botonSeleccionar() const { return bSeleccionar_; }
  QPushButton* botonCancelar() const { return bCancelar_; }
  // Clicking entry `i` of the list.
  void SeleccionarEntrada(int i);

 protected:
  void done(int r) override;

 private:
  void LimpiarBusqueda();
  bool ValidarCodigo(const QString& codigo);
  void ConsultarServicio(const QString& codigo);
  void CargarResultados(std::vector<BusquedaBarcodeInternet::Resultado> filas);
  void LlenarLista();
  void MostrarTotalResultados();
  void SeleccionarResultado(int fila);
  void MostrarResultado();
  void MostrarImagen(const QString& direccion);
  void IrASitioWeb();
  void Seleccionar();
  void Cancelar();

  QLineEdit* txtCodigo_ = nullptr;
  QPushButton* bBuscar_ = nullptr;
  QLabel* lblCodigoBuscar_ = nullptr;
  QWidget* areaResultados_ = nullptr;
  QLabel* lblTotal_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QWidget* areaSeleccionado_ = nullptr;
  QLabel* lblCodigo_ = nullptr;
  QLabel* imagen_ = nullptr;
  QPushButton* bSitioWeb_ = nullptr;
  QWidget* instrucciones_ = nullptr;
  QPushButton* bSeleccionar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;

  // The code in UPC or EAN form, its kind, and whether the conversion worked.
  QString codigoUPCEAN_;
  QString tipoCodigo_;
  bool conversionOK_ = false;
  // Row 0 is the empty row that stands for no selection.
  std::vector<BusquedaBarcodeInternet::Resultado> filas_;
  std::vector<int> filaDeEntrada_;
  int seleccionada_ = 0;
  bool seAcepto_ = false;
};
