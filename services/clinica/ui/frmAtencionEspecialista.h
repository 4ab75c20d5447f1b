#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "clinica/AreaAtencion.h"
#include "fichas/ui/FichaRegistro.h"

class EntornoAtencion;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class clsDB;

// The staff member's view of the attention area (card 90): the patients in
// the area, only the staff member's own when the user is tied to one.
// Activating a patient (double click or Enter) re-reads the attention and,
// when it is still the staff member's and unpaid, opens the patient's service
// history; what it billed is recorded, and the staff member may then refer the
// patient to another staff member, after which the window hides. It needs its
// own right, kPermiso.
class frmAtencionEspecialista : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 90;
  static constexpr qint32 kPermiso = 26196;
  enum Columna { cCodigo, cPaciente, cCita, cHistoria, cHora, cActividad, cUnidad, cProfesional };
  static constexpr int kRolClave = Qt::UserRole;

  // Without db the program's database, without entorno its dialogs, and the
  // staff member of the user who logged in unless one is given.
  explicit frmAtencionEspecialista(clsDB* db = nullptr, std::shared_ptr<EntornoAtencion> entorno = nullptr,
                                   QWidget* parent = nullptr, const QString* personal = nullptr);
  ~frmAtencionEspecialista() override;

  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool mostrar) override { CampoMostrar(mostrar); }
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return status_; }

  void LlenarLista();
  void MostrarProfesional();
  qint32 AtencionSeleccionada() const;
  void AtenderSeleccionado();
  void PreguntarRemision(qint32 idAtencion);

  QTreeWidget* lvAtencion() const { return lista_; }
  QLabel* lEtiqueta(int i) const { return i == 0 ? etiqueta0_ : etiqueta1_; }
  QLabel* lbl1() const { return contador_; }
  QPushButton* bRefrescar() const { return refrescar_; }
  QPushButton* bCitas() const { return citas_; }
  QPushButton* bConsultarPaciente() const { return consultar_; }

 protected:
  // However it goes (Salir, Esc, the close box), the list layout is kept.
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void construir();
  void avisar(const QString& texto);
  void ConsultarPaciente();

  clsDB* db_ = nullptr;
  std::shared_ptr<EntornoAtencion> entorno_;
  std::unique_ptr<AreaAtencion> area_;
  QTreeWidget* lista_ = nullptr;
  QLabel* etiqueta0_ = nullptr;
  QLabel* etiqueta1_ = nullptr;
  QLabel* contador_ = nullptr;
  QLabel* logo_ = nullptr;
  QPushButton* refrescar_ = nullptr;
  QPushButton* citas_ = nullptr;
  QPushButton* consultar_ = nullptr;
  QStatusBar* status_ = nullptr;
  bool activada_ = false;
};
