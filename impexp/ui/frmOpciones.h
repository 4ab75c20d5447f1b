#pragma once
#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimeEdit;
class QTreeWidget;
class QTreeWidgetItem;
class clsCallBackProgreso;
class clsImpExp;

namespace impexp {

// The main program's own options window is called frmOpciones too: this one
// lives in the utility's namespace so the two never meet in one program.
//
// The import and export options window: the categories in a tree on the
// left, the selected category's panel on the right, and Aceptar, which saves
// the Ferrow settings and runs the selected category.
//
// Each file panel (the taxpayer register, the operator list, the workbook)
// keeps the file chosen on it, so a file chosen for one import never feeds
// another.
class frmOpciones : public QDialog {
  Q_OBJECT

 public:
  // The outcome of running a category: an error text on failure.
  struct Resultado {
    bool exito = false;
    QString error;
    // The user gave up a choice the procedure needed: nothing to tell.
    bool cancelado = false;
  };
  // What a category runs. The window installs the ones of this build;
  // a category whose procedure is not part of it fails with that reason.
  using Procedimiento = std::function<Resultado(frmOpciones& ventana, bool interactivo)>;
  // The folder chooser (title, start folder; empty when cancelled) and the
  // file chooser (filter, title; empty when cancelled): dialogs by default.
  using ElegirCarpeta = std::function<QString(const QString& titulo, const QString& inicio)>;
  using ElegirArchivo = std::function<QString(const QString& filtro, const QString& titulo)>;
  // Where a new transport package goes (the prefix of its name); empty
  // when cancelled. The save dialog by default.
  using ElegirDestino = std::function<QString(const QString& prefijo)>;

  explicit frmOpciones(clsImpExp& impexp, QWidget* parent = nullptr);
  ~frmOpciones() override;

  // Shows this window modally for the utility (clsImpExp::EstablecerVentana).
  static void Instalar();

  qint16 CategoriaActual() const { return categoriaActual_; }
  void setCategoriaActual(qint16 categoria);

  // Loads every category's stored settings into the controls.
  void Cargar();
  // Saves the Ferrow settings, then runs the selected category.
  void bGuardar_Click();
  // Runs the selected category and tells the outcome (a message box when
  // interactive, nothing otherwise: the caller reports it).
  Resultado ImpExp(bool Interactivo);
  // The Ferrow sales file for the report date just saved (category 1);
  // the reasons of a failure are appended to `error`.
  void Exp_Micros_01(bool Interactivo, QString& error, bool& exito);

  void EstablecerProcedimiento(int categoria, Procedimiento p) { procedimientos_[categoria] = std::move(p); }
  void EstablecerElegirCarpeta(ElegirCarpeta f) { elegirCarpeta_ = std::move(f); }
  void EstablecerElegirArchivo(ElegirArchivo f) { elegirArchivo_ = std::move(f); }
  void EstablecerElegirDestino(ElegirDestino f) { elegirDestino_ = std::move(f); }
  // What the workbook panel's template button does; without one it says
  // the template is missing.
  using MostrarPlantilla = std::function<void(frmOpciones& ventana)>;
  void EstablecerMostrarPlantilla(MostrarPlantilla f) { mostrarPlantilla_ = std::move(f); }

  // The file chosen on a category's panel (3, 5 or 6); empty when none.
  QString ArchivoSeleccionado(int categoria) const { return archivos_.value(categoria); }
  QString CarpetaDestino() const { return carpetaDestino_; }
  // Panel 4's purpose: counts by area (true) or goods receipt.
  bool ConteoPorAreas() const;

  // The button that chooses the file of a category's panel.
  void bAbrirArchivo_Click(int categoria);
  void bC1_AbrirCarpeta_Click();
  // Panel 4's own button: writes the collector item file.
  Resultado cmdDCExportarItems_Click();
  // Asks for the package's path and writes the collector item package of
  // the purpose chosen on panel 4.
  Resultado ExportarColector();

  // Whether the taxpayer register import is running (the window then takes
  // no other command and does not close).
  bool Importando() const { return importando_; }
  // Closing (Cancelar, Escape, the close box) waits for the import's end.
  void reject() override;

  // A forced file name made valid: blanks to "_", dots kept; a lone "_" is
  // no name.
  static QString NombreArchivoForzado(const QString& texto);

 private:
  void crearPanel0();
  void crearPanel1();
  void crearPanelArchivo(int categoria, const QString& explicacion, const QString& rotulo);
  void crearPanel4();
  void alElegirNodo(QTreeWidgetItem* nodo);
  bool GuardarOpcionesFerrow();
  Resultado ImportarArchivo(int categoria);
  void mostrarRuta(QLabel* etiqueta, const QString& ruta);
  // Category 6: the taxpayer register into the customers table, on a
  // worker thread while this window shows its progress.
  Resultado ImportarRNC();

  clsImpExp& impexp_;
  qint16 categoriaActual_ = 0;
  QString carpetaDestino_;
  QMap<int, QString> archivos_;
  QMap<int, Procedimiento> procedimientos_;
  QMap<int, QLabel*> lblArchivo_;
  QMap<int, int> paginas_;  // category to the stack's page
  ElegirCarpeta elegirCarpeta_;
  ElegirArchivo elegirArchivo_;
  ElegirDestino elegirDestino_;
  MostrarPlantilla mostrarPlantilla_;

  QTreeWidget* tvOpciones_ = nullptr;
  QLabel* lblTituloCategoria_ = nullptr;
  QStackedWidget* pbO_ = nullptr;
  QLabel* lblExpl_ = nullptr;
  QLineEdit* txtC1_CodigoTienda_ = nullptr;
  QDateEdit* dC1_FechaMovimiento_ = nullptr;
  QTimeEdit* dtC1_HoraFinJornada_ = nullptr;
  QLabel* txtC1_CarpetaDestino_ = nullptr;
  QPushButton* bC1_AbrirCarpeta_ = nullptr;
  QCheckBox* chk1_ = nullptr;
  QLineEdit* txtC1_Email_ = nullptr;
  QLineEdit* txtC1_NombreArchivo_ = nullptr;
  QRadioButton* opProposito_[2] = {nullptr, nullptr};
  QPushButton* cmdDCExportarItems_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QWidget* pbProgreso_ = nullptr;
  QProgressBar* pb01_ = nullptr;
  QLabel* lbProgreso_ = nullptr;
  std::unique_ptr<clsCallBackProgreso> progreso_;
  bool importando_ = false;
};

}  // namespace impexp
