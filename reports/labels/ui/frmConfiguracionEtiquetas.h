#pragma once
#include <QDialog>
#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>

#include <array>
#include <functional>

#include "labels/typeModoImpresionEtiquetas.h"

class DiagramaMedidasEtiquetas;
class FiltroCampos;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsEtiquetas;

// The graphic page definition of label printing: how many labels across
// and down, the margins and sizes A to F in millimetres (kept in hundredths
// of a millimetre), the printer and its paper size, and whether each page
// is a print job of its own. "Ajustar..." computes the sizes from the
// paper's printable area. Aceptar stores the definition through the engine
// that opened the window; a store that fails keeps the window open.
//
// Like every dialog of the report library it keeps a public Aceptado flag,
// hides itself on Aceptar, Cancelar and the close box, and is read and
// unloaded by its opener.
class frmConfiguracionEtiquetas : public QDialog {
  Q_OBJECT
 public:
  // What the window asks of the system's printers. Each member left empty
  // is Qt's own (QPrinterInfo, QPrinter, a printer choice followed by
  // QPageSetupDialog); tests put their own printers in place.
  struct Impresoras {
    // The installed printers' names.
    std::function<QStringList()> instaladas;
    // The system's default printer.
    std::function<QString()> predeterminada;
    // The paper sizes a printer offers.
    std::function<QList<QPageSize>(const QString& impresora)> tamanos;
    // A printer's own paper size (its Windows code).
    std::function<qint32(const QString& impresora)> tamanoPredeterminado;
    // The printable width and height, in millimetres, of a printer with a
    // paper size (its Windows code); an empty size when it cannot be read.
    std::function<QSizeF(const QString& impresora, qint32 papel)> areaImprimible;
    // The print setup starting on a printer, its paper size and bin (a
    // QPrinter::PaperSource number); true and the choice written back when
    // accepted.
    std::function<bool(QWidget* dueno, QString& impresora, qint32& papel, qint32& bandeja)> configurar;
  };
  static void EstablecerImpresoras(Impresoras impresoras);

  explicit frmConfiguracionEtiquetas(QWidget* padre = nullptr);
  ~frmConfiguracionEtiquetas() override;

  bool Aceptado = false;

  // The engine that opened the window: the definition is loaded from and
  // stored through it.
  void ClasePadre(clsEtiquetas* motor) { clasePadre_ = motor; }
  // Fills the window: with Cargar the stored definition first (when it
  // cannot be read the working one stays); with AplicarImpresora the
  // definition's printer and its paper sizes.
  void CargarOpciones(bool Cargar, bool AplicarImpresora);

  // The working definition.
  const typeModoImpresionEtiquetas& Definicion() const { return definicion_; }
  void Definicion(const typeModoImpresionEtiquetas& t) { definicion_ = t; }

  // The controls, by the names of the window.
  QLineEdit* txtDisp(int i) const { return txtDisp_.at(static_cast<size_t>(i)); }
  QLineEdit* txtMedida(int i) const { return txtMedida_.at(static_cast<size_t>(i)); }
  QComboBox* cmbTamano() const { return cmbTamano_; }
  QCheckBox* chkPaginasSeparadas() const { return chkPaginasSeparadas_; }
  QPushButton* bImpresora() const { return bImpresora_; }
  QPushButton* bCargar() const { return bCargar_; }
  QPushButton* bRestablecer() const { return bRestablecer_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  // The status bar's text.
  QString TextoEstado() const;

  // Milimetres to twips, as graphic printing converts them.
  static constexpr double kTwipsPorMilimetro = 56.7;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  bool ValidarOpciones();
  bool GuardarOpciones();
  void MostrarImpresora();
  void LlenarTamanosPapel();
  // The printer the window works on: the definition's when installed,
  // otherwise the system's default one.
  QString ImpresoraActual() const;
  qint32 PapelSeleccionado() const;
  void MostrarMedida(int indice, double centesimas);

  void bImpresora_Click();
  void bCargar_Click();
  void bRestablecer_Click();
  void bAceptar_Click();
  void bCancelar_Click();

  clsEtiquetas* clasePadre_ = nullptr;
  typeModoImpresionEtiquetas definicion_;
  FiltroCampos* filtro_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  std::array<QLineEdit*, 2> txtDisp_{};
  std::array<QLineEdit*, 6> txtMedida_{};
  DiagramaMedidasEtiquetas* image1_ = nullptr;
  QLabel* label1_ = nullptr;
  QComboBox* cmbTamano_ = nullptr;
  QCheckBox* chkPaginasSeparadas_ = nullptr;
  QPushButton* bImpresora_ = nullptr;
  QPushButton* bCargar_ = nullptr;
  QPushButton* bRestablecer_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QLabel* statusBar1_ = nullptr;
};
