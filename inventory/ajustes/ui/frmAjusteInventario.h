#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "EntornoAjuste.h"
#include "ajustes/AjustesGuardados.h"
#include "ajustes/clsRenglonAjuste.h"
#include "ajustes/ui/IVentanaEditorAjuste.h"
#include "fichas/ui/FichaRegistro.h"
#include "mensajes/ServicioMensajes.h"

class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class frmEditarAjuste;

// Card 26: the inventory adjustment window. The user starts an adjustment
// from the code box, builds its lines (by hand in the line editor, from the
// physical counts or from the stock below zero) and validates it, which
// sets every adjusted stock row to its counted quantity in one
// transaction. Posted adjustments are reviewed and printed, never changed.
// The author of an adjustment is always the logged-in user. Every question
// is asked before anything is written, every message after the commit or
// the rollback; after the commit the window tells which lines' stock had
// moved since they were counted.
class frmAjusteInventario : public FichaRegistro, public IVentanaEditorAjuste {
  Q_OBJECT

 public:
  static constexpr qint32 kPermisoAjuste = 20057;
  static constexpr qint16 kReporteAjuste = 12;
  // The review list reads this many adjustments at a time.
  static constexpr int kFilasPagina = 200;

  explicit frmAjusteInventario(EntornoAjuste entorno, QWidget* parent = nullptr);
  ~frmAjusteInventario() override;

  // --- The record-card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override { ValidarAjuste(true); }
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return statusBar_; }
  std::optional<QString> vNombreTabla() const override { return QString(); }
  std::optional<QString> vNombreCC() const override { return QString(); }
  // Adjustments are stored only by validation.
  bool Local_GuardarRegistro() { return true; }

  bool Descargar() const { return descargar_; }
  void Descargar(bool v) { descargar_ = v; }
  bool Cargado() const { return cargado_; }

  // --- What the line editor uses.
  clsRenglonAjuste& RenglonesF() { return renglones_; }
  // Repaints the grid: every line with borrar, line id in place, or (id 0)
  // the last line appended; then Quitar and Validar follow whether there are
  // lines.
  void ActualizarLV(qint32 id, bool borrar) override;
  // The line selected in the grid (from 1); 0 when not exactly one is.
  qint32 ClaveLineaActual() const override;
  // Selects line puntero (from 1) and scrolls it into view.
  void ResaltarLineaAjuste(qint32 puntero) override;
  QTreeWidget* rpAjuste() const { return rejilla_; }
  QFrame* lbTomaFisica() const { return lectura_; }
  QProgressBar* ProgressBar1() const { return progreso_; }
  // While lines are brought in the grid gives way to the reading panel and
  // the commands are disabled; back, the whole grid is painted once.
  void CargaMasiva(bool activa) override;
  // The line editor the window made itself; null when it was given one.
  frmEditarAjuste* Editor() const { return editorPropio_; }

  // --- Operations.
  // Validates and posts the adjustment being composed; preguntar asks first.
  bool ValidarAjuste(bool preguntar);
  // Shows adjustment id (0: the one the user picks from the review list).
  // True when one was shown.
  bool AbrirAjuste(qint32 id = 0);
  void ConstruirDesdeTomas(bool negativos);
  void AbrirTomas();
  void EliminarTomas();
  void MenuConteo();
  void Emitir();
  void AgregarLineas();
  void EditarLineaSeleccionada();
  void QuitarLinea();
  // The close button: boton, clicked; otherwise Escape.
  void bCancelar_Click(bool boton);
  // The review list's choice; unset: the review dialog.
  std::function<qint32(frmAjusteInventario& ventana)> elegirRevision;

  // The number of the adjustment shown, posted or reviewed; 0 while composing.
  qint32 NumeroAjuste() const { return idAjuste_; }
  // The adjustment on screen was built from the counts.
  bool DesdeTomas() const { return desdeTomas_; }
  // The lines whose stock had moved, of the last validation.
  const std::vector<AjustesGuardados::LibroMovido>& LibrosMovidos() const { return movidos_; }

  // --- Controls, for the tests.
  QDateTimeEdit* dtFecha() const { return dtFecha_; }
  QLineEdit* txtObservaciones() const { return txtObservaciones_; }
  QLabel* lbIntro() const { return intro_; }
  QGroupBox* fTotal() const { return fTotal_; }
  QLabel* lblCReal() const { return lblCReal_; }
  QLabel* LblCInventario() const { return lblCInventario_; }
  QLabel* lblCDiferencia() const { return lblCDiferencia_; }
  QLabel* lblBSReal() const { return lblBSReal_; }
  QLabel* lblBSInventario() const { return lblBSInventario_; }
  QLabel* lblBSDiferencia() const { return lblBSDiferencia_; }
  QPushButton* bNegativos() const { return bNegativos_; }
  QPushButton* bConteo() const { return bConteo_; }
  QPushButton* bEmitir() const { return bEmitir_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bValidar() const { return bValidar_; }
  QPushButton* bAbrir() const { return bAbrir_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  // Texts the user sees.
  static QString TextoAbandonar() { return QStringLiteral("¿Seguro desea abandonar esta operación?"); }
  static QString TextoExito() { return QStringLiteral("Transacción realizada con éxito"); }
  static QString TextoPreguntaValidar();
  static QString TextoSeleccioneElemento() { return QStringLiteral("Seleccione primero un elemento de la lista"); }
  static QString TextoPreguntaNegativos() { return QStringLiteral("¿Seguro desea llevar los items en negativo a cero?"); }
  static QString TextoPreguntaTomas() {
    return QStringLiteral("¿Seguro desea construir el ajuste a partir de las tomas parciales?");
  }
  static QString TextoEliminarTomas() { return QStringLiteral("¿Desea eliminar las tomas parciales?"); }
  static QString TituloMenuConteo() { return QStringLiteral("¿Qué desea hacer?"); }
  static QStringList OpcionesMenuConteo();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void conectar();
  void MostrarTotales();
  void HabilitarControles();
  void ReiniciarAjuste();
  void ValidarUsuario(bool& Cancel);
  void ConfirmarCierre(bool boton);
  qint32 LineaSeleccionada(bool avisar);
  // Whether a composed document may be left: asked when there is one.
  bool abandonarDocumento();
  void cerrar();
  void avisar(const QString& texto, int icono = vb::Exclamation);
  bool componiendo() const { return CampoMostrar() && Agregar(); }
  void editorListo();

  EntornoAjuste e_;
  EntornoAjuste::Editor editor_;
  frmEditarAjuste* editorPropio_ = nullptr;
  clsRenglonAjuste renglones_;
  bool descargar_ = true;
  bool cargado_ = false;
  bool cerrando_ = false;
  bool cargaMasiva_ = false;
  bool desdeTomas_ = false;
  qint32 idAjuste_ = 0;
  std::vector<AjustesGuardados::LibroMovido> movidos_;

  QLabel* lblCodigo_ = nullptr;
  QComboBox* cmbCodigo_ = nullptr;
  QLabel* intro_ = nullptr;
  QList<QLabel*> lbl_;
  QDateTimeEdit* dtFecha_ = nullptr;
  QLineEdit* txtObservaciones_ = nullptr;
  QTreeWidget* rejilla_ = nullptr;
  QFrame* lectura_ = nullptr;
  QProgressBar* progreso_ = nullptr;
  QGroupBox* fTotal_ = nullptr;
  QLabel* lblCReal_ = nullptr;
  QLabel* lblCInventario_ = nullptr;
  QLabel* lblCDiferencia_ = nullptr;
  QLabel* lblBSReal_ = nullptr;
  QLabel* lblBSInventario_ = nullptr;
  QLabel* lblBSDiferencia_ = nullptr;
  QPushButton* bNegativos_ = nullptr;
  QPushButton* bConteo_ = nullptr;
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bAbrir_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
};
