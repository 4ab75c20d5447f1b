#pragma once
#include <QString>

#include <memory>

#include "fichas/ui/FichaRegistro.h"
#include "mercancia/ui/EntornoEntradaProductos.h"

class EntradaProductos;
class ILectorBarras;
class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTreeWidget;

// Card 77, "Entrada de Productos": the receiving workstation's scanner
// window. Every good read of the barcode reader is stored in the open
// batch and listed; "&Guardar Lote" closes the batch for a goods entry to
// take it. The window never shows a message about a read: every event goes
// to "Sucesos Recientes". Closing it only hides it, so the reader and the
// open batch go on.
class frmEntradaProductos : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 77;

  explicit frmEntradaProductos(EntornoEntradaProductos entorno, QWidget* parent = nullptr);
  ~frmEntradaProductos() override;

  // --- The record-card contract: nothing to load or save.
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  bool Local_GuardarRegistro() { return true; }
  void local_MostrarCampos(bool mostrar) override { CampoMostrar(mostrar); }
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool&) override {}
  void bGuardar_Click() override { cmdGuardarLote_Click(); }
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return barra_; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Items"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idItem"); }

  // --- The window's operations.
  void ProcesarCodigoLeido(const QString& codigo);
  void cmdGuardarLote_Click();
  void MostrarTotalesLote();
  // Offers to close the batches this workstation left being scanned.
  void OfrecerCerrarLotesVarados();

  EntradaProductos& Motor() { return *motor_; }
  ILectorBarras* Lector() const { return lector_.get(); }
  QTreeWidget* lvIngresoProductos() const { return lista_; }
  QListWidget* lEventos() const { return eventos_; }
  QLabel* lblIngreso() const { return lblIngreso_; }
  QPushButton* cmdGuardarLote() const { return guardar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QPushButton* Command2() const { return prueba_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void construir();
  void iniciarLector();
  void sincronizarLista();
  void lecturaOK(const QString& resultado);
  void registrar(const QString& linea);

  EntornoEntradaProductos e_;
  std::unique_ptr<EntradaProductos> motor_;
  std::unique_ptr<ILectorBarras> lector_;
  QComboBox* cmbCodigo_ = nullptr;
  QStatusBar* barra_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QListWidget* eventos_ = nullptr;
  QLabel* lblIngreso_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* prueba_ = nullptr;
  bool variosOfrecidos_ = false;
};
