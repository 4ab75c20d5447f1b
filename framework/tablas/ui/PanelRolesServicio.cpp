/*
 * Lets the user edit one service role through a small form and turns the result into save text.
 * Cargar fills the controls from the record, Validar tidies the description and corrects the
 * amounts on screen, and TextoGuardar reads the controls again into a fresh DatosRolServicio. No
 * copy of the record is kept between these calls, so the controls themselves are the only state.
 * Both Validar and TextoGuardar pass the data through ReglasRolServicio::Corregir, so the limits
 * live there and not in the form.
 */
#include "tablas/ui/PanelRolesServicio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "clsDB.h"
#include "clsRecordset.h"
#include "tablas/AlmacenRolesServicio.h"
#include "tablas/DatosRolServicio.h"
#include "tablas/ReglasRolServicio.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {
// Text that Monto::leer cannot turn into an amount counts as a default Monto, so the callers have
// no missing value to handle.
Monto montoDe(QWidget* caja) { return Monto::leer(CamposFormulario::textoDe(caja)).value_or(Monto()); }
}  // namespace

PanelRolesServicio::PanelRolesServicio(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo2"));
  filtro_ = new FiltroCampos(this);
  auto* g = new QGridLayout(this);

  g->addWidget(new QLabel(QStringLiteral("Descripción:"), this), 0, 0);
  txtD0_ = new QLineEdit(this);
  txtD0_->setObjectName(QStringLiteral("txtD0"));
  g->addWidget(txtD0_, 0, 1);

  auto* encabezado = new QLabel(QStringLiteral("Parámetros de Comisiones que aplican a este Rol:"), this);
  encabezado->setObjectName(QStringLiteral("Label1"));
  g->addWidget(encabezado, 1, 0, 1, 2);

  g->addWidget(new QLabel(QStringLiteral("Participación:"), this), 2, 0);
  cmbC0_4_ = new QComboBox(this);
  cmbC0_4_->setObjectName(QStringLiteral("cmbC04"));
  // The order of the two entries matters: Cargar uses the stored ModoParticipacion directly as the
  // index, so a stored 1 selects Porcentaje. Inserting or swapping entries would change what
  // existing records show.
  cmbC0_4_->addItem(QStringLiteral("Monto Fijo"));
  cmbC0_4_->addItem(QStringLiteral("Porcentaje"));
  g->addWidget(cmbC0_4_, 2, 1);

  g->addWidget(new QLabel(QStringLiteral("Valor Participación:"), this), 3, 0);
  txtCO3_ = new QLineEdit(this);
  txtCO3_->setObjectName(QStringLiteral("txtCO3"));
  g->addWidget(txtCO3_, 3, 1);

  g->addWidget(new QLabel(QStringLiteral("% Deducir pago TDC:"), this), 4, 0);
  txtCO2_ = new QLineEdit(this);
  txtCO2_->setObjectName(QStringLiteral("txtCO2"));
  g->addWidget(txtCO2_, 4, 1);

  chkC0_7_ = new QCheckBox(QStringLiteral("Rol activo"), this);
  chkC0_7_->setObjectName(QStringLiteral("chkC07"));
  g->addWidget(chkC0_7_, 5, 1);

  auto* nota = new QLabel(QString::fromUtf8(kNota), this);
  nota->setObjectName(QStringLiteral("Label2"));
  nota->setWordWrap(true);
  g->addWidget(nota, 6, 0, 1, 2);
  g->setColumnStretch(1, 1);
  // Rows 0 to 6 hold the controls; the empty row 7 takes the spare height and keeps them together
  // at the top.
  g->setRowStretch(7, 1);

  filtro_->resaltarAlEntrar(txtD0_);
  // Leaving the box only rewrites its text; the cancel flag is not touched, so an empty
  // description is refused in Validar and not here.
  filtro_->alValidar(txtD0_, [](QWidget* caja, bool&) {
    CamposFormulario::ponerTexto(caja, CamposFormulario::textoDe(caja).trimmed().toUpper());
  });
  filtro_->moneda(txtCO3_);
  filtro_->moneda(txtCO2_);
  filtro_->resaltarAlEntrar(txtCO3_);
  filtro_->resaltarAlEntrar(txtCO2_);
}

PanelRolesServicio::~PanelRolesServicio() = default;

ConfiguracionFichaTipo2 PanelRolesServicio::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = kFicha;
  c.Tabla = QStringLiteral("RolesServicio");
  c.CampoClave = QStringLiteral("idRol");
  c.TituloCadena = 26088;
  c.EtiquetaCodigo = QStringLiteral("Código de Rol:");
  return c;
}

void PanelRolesServicio::Cargar(clsRecordset& rs, bool nuevo) {
  cmbC0_4_->setCurrentIndex(DatosRolServicio::MontoFijo);
  // A new role, or a stored one whose Activo is null, starts ticked; only a stored value can
  // untick it.
  chkC0_7_->setChecked(nuevo || rs.EsNulo(QStringLiteral("Activo")) ? true : rs.Logico(QStringLiteral("Activo")));
  const int largo = rs.DefinedSize(QStringLiteral("Descripcion"));
  // The limit follows the column's size and is set before the text, since QLineEdit cuts its text
  // to the limit. A size of zero or less falls back to 32767, the default limit of a QLineEdit.
  txtD0_->setMaxLength(largo > 0 ? largo : 32767);
  txtD0_->setText(nuevo ? QString() : rs.Texto(QStringLiteral("Descripcion")));
  if (!nuevo && !rs.EsNulo(QStringLiteral("ModoParticipacion"))) {
    const int modo = rs.Entero(QStringLiteral("ModoParticipacion"));
    // With two entries only 0 and 1 are accepted; a stored 2 or -1 leaves the MontoFijo chosen at
    // the top of the method.
    if (modo >= 0 && modo < cmbC0_4_->count()) cmbC0_4_->setCurrentIndex(modo);
  }
  // Read after the combo has its final index, because the amount below is bound according to the
  // mode of this record.
  const bool porcentaje = cmbC0_4_->currentIndex() == DatosRolServicio::Porcentaje;
  CamposFichaTipo2::EnlazarMonto(txtCO3_, rs, QStringLiteral("Monto"), nuevo, Monto(), porcentaje);
  CamposFichaTipo2::EnlazarMonto(txtCO2_, rs, QStringLiteral("DeducirTDC"), nuevo, Monto(), true);
}

bool PanelRolesServicio::Validar(bool) {
  // A save from the keyboard leaves the box without its leaving check.
  CamposFormulario::ponerTexto(txtD0_, CamposFormulario::textoDe(txtD0_).trimmed().toUpper());
  if (!CamposFichaTipo2::Requerido(txtD0_, QStringLiteral("Descripción:"))) return false;
  // The amounts are checked in a temporary copy, and the boxes are rewritten only when Corregir
  // reports a change; otherwise they keep the text as the user typed it.
  DatosRolServicio d;
  d.ModoParticipacion = cmbC0_4_->currentIndex();
  d.ValorParticipacion = montoDe(txtCO3_);
  d.DeducirTDC = montoDe(txtCO2_);
  // Out-of-range values are put right without a word, and the save goes on.
  if (ReglasRolServicio::Corregir(d)) {
    CamposFormulario::Valor_CampoMoneda(txtCO3_, d.ValorParticipacion);
    CamposFormulario::Valor_CampoMoneda(txtCO2_, d.DeducirTDC);
  }
  return true;
}

QString PanelRolesServicio::TextoGuardar(const QString& codigo, bool nuevo) {
  if (!ficha()) return {};
  DatosRolServicio d;
  d.Descripcion = txtD0_->text();
  d.Activo = chkC0_7_->isChecked();
  // Anything other than Porcentaje, including a combo with no selection (index -1), is saved as
  // MontoFijo.
  d.ModoParticipacion =
      cmbC0_4_->currentIndex() == DatosRolServicio::Porcentaje ? DatosRolServicio::Porcentaje : DatosRolServicio::MontoFijo;
  d.ValorParticipacion = montoDe(txtCO3_);
  d.DeducirTDC = montoDe(txtCO2_);
  // A save that skipped the checks still never stores an out-of-range value.
  ReglasRolServicio::Corregir(d);
  return AlmacenRolesServicio::TextoGuardar(ficha()->db().Sintaxis(), codigo, d, nuevo);
}
