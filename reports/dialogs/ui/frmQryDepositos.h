#pragma once
#include <QDialog>
#include <QString>

#include "dialogs/FiltroItems.h"

class CompletadorRangoItems;
class ModeloListaPerezosa;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class clsDB;

// "Seleccionar opciones:" of the stock and item reports: warehouse or
// group, brand, class, department, supplier, stock condition, inventory
// membership, code range, cut-off date, order and listing boxes. The code
// range is never read whole: both boxes show one list of the codes, counted
// once and read a page at a time as it is shown, and typing in a box offers
// the codes that begin with the text. The close box is a cancel.
class frmQryDepositos : public QDialog {
  Q_OBJECT
 public:
  frmQryDepositos(clsDB& db, const QString& inventario, QWidget* padre = nullptr);
  ~frmQryDepositos() override;

  // Fills every list. False, after saying so, when a list or the code
  // range cannot be read.
  bool Local_PrepararForm(bool IncluirGruposDepositos = false);

  bool Aceptar() const { return aceptar_; }
  bool HabilitarBotonSeriales() const { return habilitarBotonSeriales_; }
  void HabilitarBotonSeriales(bool v) { habilitarBotonSeriales_ = v; }

  bool EsGrupoDeposito(QString& NombreGrupo) const;
  bool ReporteLibre() const { return Filtro().ReporteLibre(); }
  QString CondicionFiltro(const QString& Separador, const QString& Sufijo) const {
    return Filtro().Descriptor(Separador, Sufijo);
  }
  void HabilitarCampoFechaCorte(const QDate& hoy);
  void chkAgruparPorDepositos_Click();

  // What the controls hold now.
  FiltroItems Filtro() const;
  // Enables the lists and boxes and sets the boxes as formQryItems is asked.
  void Aplicar(const FiltroItems::Peticion& p);

  // The question as formQryItems asks it: true with the answers when
  // accepted. In express runs no window is made: the lists are still read
  // (a list that cannot be read is a false) and the answers are the
  // defaults with the caller's boxes. Without a screen it declines.
  static bool Pedir(clsDB& db, const QString& inventario, bool expreso, const FiltroItems::Peticion& p,
                    FiltroItems::Respuesta& r, QWidget* padre = nullptr);

  // Refills the code range for the chosen class, department and brand;
  // false when it cannot be counted (the range is then empty).
  bool LlenarRangoItems(bool Forzar);
  // Swaps the codes when the from-code sorts after the to-code and selects
  // the entries that match them.
  void OrdenarRangoCodigos();
  // modo 0 is the user's close box (hides, a cancel); any other while
  // shown is refused with a warning. True when it may be unloaded.
  bool SolicitarCierre(qint32 modoCierre);

  // The list both range boxes show (null before preparing).
  ModeloListaPerezosa* ModeloRango() const { return modeloRango_; }
  CompletadorRangoItems* Completador(int i) const { return completador_[i]; }

  QDateEdit* dtFechaCorte() const { return dtFechaCorte_; }
  QLabel* lbFechaCorte() const { return lbFechaCorte_; }
  QComboBox* cmbDeposito() const { return cmb_[kDeposito]; }
  QComboBox* cmbMarca() const { return cmb_[kMarca]; }
  QComboBox* cmbClase() const { return cmb_[kClase]; }
  QComboBox* cmbDepartamento() const { return cmb_[kDepartamento]; }
  QComboBox* cmbProveedor() const { return cmb_[kProveedor]; }
  QComboBox* cmbExistencia() const { return cmb_[kExistencia]; }
  QComboBox* cmbInventariar() const { return cmb_[kInventariar]; }
  QComboBox* cmbOrdenar() const { return cmb_[kOrdenar]; }
  QComboBox* cmbDesdeHasta(int i) const { return cmb_[i == 0 ? kDesde : kHasta]; }
  QLabel* Etiqueta(QComboBox* combo) const;
  QCheckBox* chkMostrarCantidad() const { return chk_[0]; }
  QCheckBox* chkAgruparPorDepositos() const { return chk_[1]; }
  QCheckBox* chkIncluirCantidadCero() const { return chk_[2]; }
  QCheckBox* chkSolamenteItemsActivos() const { return chk_[3]; }
  QCheckBox* chkMostrarSoloExento() const { return chk_[4]; }
  QCheckBox* chkMostrarSeriales() const { return chk_[5]; }
  QCheckBox* chkSoloSerializados() const { return chk_[6]; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  enum Combo { kDeposito, kMarca, kClase, kDepartamento, kProveedor, kExistencia, kInventariar, kOrdenar, kDesde,
               kHasta, kNumeroCombos };
  void chkMostrarSeriales_Click();
  void bAceptar_Click();
  static FiltroItems::Eleccion eleccion(const QComboBox* c);
  bool esExtremo(const QComboBox* c, bool primero) const;

  clsDB& db_;
  QString inventario_;
  QDateEdit* dtFechaCorte_ = nullptr;
  QLabel* lbFechaCorte_ = nullptr;
  QComboBox* cmb_[kNumeroCombos] = {};
  QLabel* lbl_[kNumeroCombos] = {};
  QCheckBox* chk_[7] = {};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  ModeloListaPerezosa* modeloRango_ = nullptr;
  CompletadorRangoItems* completador_[2] = {};
  bool aceptar_ = false;
  bool habilitarBotonSeriales_ = false;
  bool preparando_ = false;
};
