#pragma once
#include <functional>

#include <QDialog>
#include <QStringList>

#include "engine/typeConfiguracionReporte.h"

class clsZelReportes;
class FiltroCampos;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

// "Preferencias de reportes": report by report, the stored print
// configuration of the library — the allowed modes and, per mode, printer,
// template, copies and collation; the quality of graphic mode and the
// emulation and page of text mode. "Asignar Tickera" and "Restablecer
// Predeterminados" act on every report. The report shown is edited in a
// working copy that goes into the configuration collection when another
// report is chosen or the window is closed with "&Cerrar".
class frmOpcionReporte : public QDialog {
  Q_OBJECT
 public:
  explicit frmOpcionReporte(QWidget* padre = nullptr);
  ~frmOpcionReporte() override;

  void ClasePadre(clsZelReportes* reportes) { clase_ = reportes; }
  // The list, the key table, the emulations and the qualities.
  bool Local_PrepararForm();
  // Shows the selected report (storing the one shown before).
  void liInformes_Click();
  // Selects the entry of that key (exact); unknown keys change nothing.
  void UbicarFichaReportes(const QString& clave);
  // 1 the graphic tab, 2 the text tab; anything else leaves the first.
  void SeleccionarPestana(int pestana);
  void SeleccionarPrimero();

  // The template's open-file dialog: the file chosen, empty when cancelled.
  // Tests put their own answer in its place; empty goes back to the dialog.
  using ElegirArchivo = std::function<QString(QWidget* dueno, const QString& titulo, const QString& inicial,
                                              const QString& filtro)>;
  static void EstablecerDialogoArchivo(ElegirArchivo elegir);

  const typeConfiguracionReporte& CopiaTrabajo() const { return copia_; }
  QString ClaveMostrada() const { return copia_.Clave; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void GuardarConfiguracionActual();
  void LimpiarControles();
  void MostrarControlesModo(int modo, bool soportado);
  void CargarControles();
  void llenarEmulaciones();
  void seleccionarEmulacion(int id);
  void modoCambiado(int modo);
  void abrirImpresora(int modo);
  void impresoraDefecto(int modo);
  void abrirPlantilla(int modo);
  void abrirEmulacion();
  void configurarTickera();
  void resetear();
  void cerrar();
  void validarNumero(QWidget* caja, bool& cancelar);
  qint32 typeConfiguracionReporte::*campoDe(QWidget* caja) const;
  QString titulo() const { return windowTitle(); }

  clsZelReportes* clase_ = nullptr;
  typeConfiguracionReporte copia_;
  QStringList claves_;
  bool cargado_ = false;
  bool cargando_ = false;

  QListWidget* liInformes_ = nullptr;
  QTabWidget* tab_ = nullptr;
  QCheckBox* chk_[2] = {};
  QLabel* lblNoWindows_ = nullptr;
  QLabel* lblNoDOS_ = nullptr;
  QLabel* lblImpresora_[3] = {};
  QLineEdit* txtImpresora_[2] = {};
  QToolButton* bAbrirImpresora_[2] = {};
  QToolButton* bImpresoraDefecto_[2] = {};
  QLabel* lblPlantilla_[3] = {};
  QLineEdit* txtPlantilla_[2] = {};
  QToolButton* bAbrirPlantilla_[2] = {};
  QCheckBox* chkPedirImpresora_[2] = {};
  QComboBox* cmbCalidad_ = nullptr;
  QLabel* lblNumeroCopias_[2] = {};
  QLineEdit* txtNumeroCopias_[2] = {};
  QCheckBox* chkIntercalarCopias_[2] = {};
  QComboBox* cmbEmulacion_ = nullptr;
  QToolButton* bAbrirEmulacion_ = nullptr;
  QCheckBox* chkImprimirContinuo_ = nullptr;
  QCheckBox* chkPausaPaginas_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QLineEdit* txtMargenDOS_[6] = {};
  QPushButton* bConfigurarTickera_ = nullptr;
  QPushButton* bResetear_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
};
