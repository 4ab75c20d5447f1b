#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include "ajustes/LineaAjuste.h"
#include "ajustes/ResumenConstruccionAjuste.h"
#include "ajustes/ui/ContextoEditorAjuste.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class clsRenglonAjuste;
class IVentanaEditorAjuste;

// "Agregar/Editar línea de ajuste": the small window in which the lines of
// an inventory adjustment are entered and corrected one at a time, and
// which brings whole sets of lines in, without showing itself, from the
// counts of every counting area or from the negative stock rows.
//
// The adjustment window creates one, gives it its line collection and
// itself, fills its lists, and then opens it modally to add lines
// (AgregarLineas) or to correct the line chosen in its grid (EditarLinea),
// or asks it to bring lines in (AgregarDesdeToma). The editor writes
// nothing to the database but the unit and lot rows a line needs.
//
// Quantities are fixed-point amounts as the collection keeps them (a count
// of 2.5 stays 2.5); only size cells are whole.
class frmEditarAjuste : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kModoNuevo = 1;
  static constexpr int kModoExistente = 2;

  frmEditarAjuste(clsRenglonAjuste& renglones, ContextoEditorAjuste contexto, QWidget* padre = nullptr);
  ~frmEditarAjuste() override;

  // The window that owns the editor (grid, selected line); may be null.
  void SetPadre(IVentanaEditorAjuste* ventana) { ventana_ = ventana; }

  // Fills the item list (simple stocked items without serials) and the
  // warehouse list (those of the user open to adjustments, "DEF"
  // preselected). True when both were filled.
  bool LlenarCodigo();

  bool PermitirAgregar() const { return permitirAgregar_; }
  // Also enables the new-line button.
  void SetPermitirAgregar(bool permitir);
  bool PermitirEdicion() const { return permitirEdicion_; }
  void SetPermitirEdicion(bool permitir);

  // 1 prepares a new line, 2 marks the shown line as an existing one (item
  // and warehouse locked).
  void SetEstadoEdicion(qint32 modo);
  qint32 ModoEdicion() const { return modo_; }

  // Loads the window's current line; false when none is chosen or it does
  // not exist.
  bool CargarLineaActual();

  // ---- the modal entries
  // A new line, then the next one, until the user closes the editor.
  void AgregarLineas();
  // Corrects line `id` (the window has selected it); false when it could
  // not be loaded. Moving to another line stores the shown one.
  bool EditarLinea(qint32 id);

  // ---- builders
  // Brings lines in from the counts of every area of the current inventory,
  // or with negativos from its negative stock rows, brought to zero, into
  // the collection (merged with equal lines). The editor stays hidden; the
  // window is told CargaMasiva(true) first and CargaMasiva(false) and a
  // full repaint at the end; the user is told one summary. Returns it.
  // The rows are read and merged on a thread of their own while this
  // thread's event loop keeps turning (the reading panel is painted, timers
  // fire; the user's input waits); the lines reach the collection in one
  // step at the end, and a failed read leaves it as it was.
  ResumenConstruccionAjuste AgregarDesdeToma(bool negativos);
  bool EnCargaMasiva() const { return cargaMasiva_; }

  // ---- what the editor holds (also for tests)
  const LineaAjuste& LineaEnEdicion() const { return linea_; }
  bool LineaPendiente() const { return pendiente_; }
  // Fills the editor for the item typed or chosen, in the selected
  // warehouse; false (with its message when the item is refused) when it
  // could not. The held unit and lot, when set, are taken without asking.
  bool LlenarItem(const QString& item);
  // Stores the shown line (as a new or an existing one) and moves: index 0
  // previous, 1 next.
  void Moverse(int indice);

  QComboBox* cmbCodigo() const { return cmbCodigo_; }
  QComboBox* cmbDeposito() const { return cmbDeposito_; }
  QLineEdit* txtExistenciaActual() const { return txtExistenciaActual_; }
  QLineEdit* txtExistenciaAnterior() const { return txtExistenciaAnterior_; }
  QLineEdit* txtExistenciaDiferencia() const { return txtExistenciaDiferencia_; }
  QLineEdit* txtCostoActual() const { return txtCostoActual_; }
  QLineEdit* txtCostoTotal() const { return txtCostoTotal_; }
  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QLineEdit* txtUnidad() const { return txtUnidad_; }
  QLineEdit* txtCapa() const { return txtCapa_; }
  QLineEdit* txtDesgloseCantidad() const { return txtDesgloseCantidad_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QPushButton* bAnterior() const { return bAnterior_; }
  QPushButton* bSiguiente() const { return bSiguiente_; }

  static QString Titulo() { return QStringLiteral("Agregar/Editar línea de ajuste"); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void construir();
  bool validarCodigo();
  bool validarCantidad();
  void mostrarCantidades(bool conContado);
  bool guardarLineaNueva();
  bool guardarLineaEditada();
  // The line on screen holds something not yet in the collection.
  bool cambiosSinGuardar() const;
  // Stores the line on screen when it holds something new; false when it
  // could not be stored and the editor stays on it.
  bool guardarPendiente();
  // Asks about a line not yet stored; false keeps the editor open.
  bool puedeCerrar();
  bool pasoPatron();
  LineaAjuste valores() const;
  QString elegirUnidad(const QString& item);
  QString elegirCapa(const QString& item, const QString& unidad);
  bool asegurar(const QString& item, const QString& unidad, const QString& capa);
  void seleccionarDeposito(const QString& deposito);
  void llenarDepositos(const QString& seleccion);
  void abrirDepositos();
  bool buscarItem();
  void avisar(const QString& texto, const QString& titulo = {});

  clsRenglonAjuste& renglones_;
  ContextoEditorAjuste contexto_;
  IVentanaEditorAjuste* ventana_ = nullptr;
  bool permitirAgregar_ = true;
  bool permitirEdicion_ = true;
  bool agregar_ = false;
  bool pendiente_ = false;
  bool cargaMasiva_ = false;
  bool validando_ = false;
  qint32 modo_ = 0;
  QString unidadRetenida_;
  QString capaRetenida_;
  LineaAjuste linea_;

  QComboBox* cmbCodigo_ = nullptr;
  QComboBox* cmbDeposito_ = nullptr;
  QPushButton* bAbrirDepartamento_ = nullptr;
  QLineEdit* txtDescripcion_ = nullptr;
  QLineEdit* txtUnidad_ = nullptr;
  QLineEdit* txtCapa_ = nullptr;
  QLineEdit* txtExistenciaAnterior_ = nullptr;
  QLineEdit* txtExistenciaActual_ = nullptr;
  QLineEdit* txtExistenciaDiferencia_ = nullptr;
  QLineEdit* txtCostoActual_ = nullptr;
  QLineEdit* txtCostoTotal_ = nullptr;
  QLineEdit* txtDesgloseCantidad_ = nullptr;
  QPushButton* bAnterior_ = nullptr;
  QPushButton* bSiguiente_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
