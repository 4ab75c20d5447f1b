#pragma once
#include <QList>
#include <QString>

#include "fichas/ui/FichaRegistro.h"
#include "personal/CalculoMensualListado.h"

class QComboBox;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class clsDB;

// "Calcular Comisiones" (card 39): the monthly commissions by item tag. The
// beneficiary kind, the base, the month and the year are chosen in four
// lists; "&Generar" computes the month for the current company (only
// customers on the sales amount of tagged items are computed) and the list
// below shows the stored runs of every company for the kind and base,
// newest month first, one entry per run and concept. "&Eliminar" deletes
// the rows of the entry selected and "&Emitir" prints its detailed listing
// for a staff member. The card has no code box and a single right, which
// opens it, computes and deletes.
class frmCalculosComisiones : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 39;
  static constexpr qint32 kPermiso = 20090;
  // Texts of the string table.
  static constexpr int kTituloListado = 20092;
  static constexpr int kTituloPersonal = 36767;
  static constexpr int kSinMovimientos = 37196;
  static constexpr int kCalculadas = 37197;
  static constexpr int kNoSePermiteEliminar = 10011;
  static constexpr int kSeguroEliminar = 10013;
  static constexpr int kSeleccionePrimero = 10016;
  enum Lista { cmbBeneficiario = 0, cmbSobre = 1, cmbMes = 2, cmbAnno = 3 };
  enum Columna { cAnno, cMes, cConcepto, cGeneradoPor, cFecha };

  static const QString kNoImplementado;
  static const QString kSobreescribir;

  // Without a database the application's is used; without a company the
  // current one.
  explicit frmCalculosComisiones(clsDB* db = nullptr, const QString& compania = {}, QWidget* parent = nullptr);

  // --- Card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return status_; }
  std::optional<QString> vNombreTabla() const override { return QString(); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("CalculoComisiones"); }

  // --- The card's own operations.
  QString CombinacionParametros() const;
  // Whether the run may go on; sobrescribir: the user agreed to replace the
  // stored rows of the month. Asked before anything is written.
  bool ConfirmarSobreescritura(qint16 tipoBeneficiario, qint16 sobre, qint32 mes, qint32 anno, bool& sobrescribir);
  void GenerarCalculo(qint16 tipoBeneficiario, qint16 sobre);
  bool LlenarListaCalculos();

  void bGenerar_Click();
  void bElim_Click();
  void bEmitir_Click();

  // The entry of the selected list item, or none.
  const CalculoMensualListado* Seleccionado() const;

  QComboBox* cmb(int i) const { return cmb_[i]; }
  QPushButton* bGenerar() const { return bGenerar_; }
  QTreeWidget* lvComisiones() const { return lv_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bEmitir() const { return bEmitir_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void avisar(const QString& texto, int estilo, const QString& titulo = QString());

  clsDB* db_;
  QString compania_;
  QList<CalculoMensualListado> listados_;
  QComboBox* cmb_[4] = {};
  QPushButton* bGenerar_ = nullptr;
  QTreeWidget* lv_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QStatusBar* status_ = nullptr;
};
