/*
 * Edits a table that is identified by its code together with its ambient. Cargar remembers in
 * ambienteCargado_ the ambient the row was read with, while the combo holds the one now picked;
 * saving passes both on, and deleting uses the remembered one. Validar must accept the seats
 * before TextoGuardar can give any SQL. After a confirmed save DespuesDeConfirmar brings the
 * remembered ambient up to date, so the next save or delete starts from the right row.
 */
#include "tablas/ui/PanelMesas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "clsDB.h"
#include "listas/ui/CombosFicha.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "tablas/ReglasMesas.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/BalonesEdicion.h"
#include "ui/FiltroCampos.h"
#include "ui/clsDBControles.h"

PanelMesas::PanelMesas(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo6"));
  using C = CajasPanelTipo2;
  auto* g = new QGridLayout(this);
  descripcion_ = C::Caja(this, QStringLiteral("txtD6"), C::Salida::RecortarMayusculas);
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lbl11"), QStringLiteral("Descripción:"), 35016), descripcion_);
  ambiente_ = new QComboBox(this);
  ambiente_->setObjectName(QStringLiteral("cmbC08"));
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lblC06"), QStringLiteral("Ambiente:")), ambiente_);
  puestos_ = new QLineEdit(this);
  puestos_->setObjectName(QStringLiteral("txtD5"));
  filtro_ = new FiltroCampos(this);
  // The filter belongs to the seats box while typing; Validar still parses the text, since an
  // entry can be left empty or incomplete.
  filtro_->numero(puestos_);
  filtro_->resaltarAlEntrar(puestos_);
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lbl10"), QStringLiteral("Puestos:")), puestos_);
  activa_ = C::Casilla(this, QStringLiteral("chkC09"), QStringLiteral("Mesa Activa"));
  C::Fila(g, nullptr, activa_);
  auto* nota = new QLabel(QString::fromUtf8(ReglasMesas::kNota), this);
  nota->setObjectName(QStringLiteral("Label4"));
  nota->setWordWrap(true);
  g->addWidget(nota, g->rowCount(), 0, 1, 2);
  g->setColumnStretch(1, 1);
  g->setRowStretch(g->rowCount(), 1);
}

ConfiguracionFichaTipo2 PanelMesas::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = ReglasMesas::kFicha;
  c.Tabla = QStringLiteral("Mesas");
  c.CampoClave = QStringLiteral("idMesa");
  // Table codes repeat across ambients: each ambient's table is its own entry.
  c.CampoAmbito = QStringLiteral("idAmbiente");
  c.TituloCadena = 26118;
  c.TituloFijo = QStringLiteral("Mesas");
  return c;
}

// The ambient list is filled again on each load, before the selection, so that the record's
// ambient is looked up among the current ones.
void PanelMesas::Cargar(clsRecordset& rs, bool nuevo) {
  clsDB& db = ficha()->db();
  clsDBControles controles(db);
  controles.EnlazarCampo_TextBox(descripcion_, rs, QStringLiteral("Descripcion"), nuevo);
  controles.EnlazarCampo_TextBox_Numero(puestos_, rs, QStringLiteral("NumeroPuestos"), nuevo);
  CajasPanelTipo2::EnlazarCasilla(activa_, rs, QStringLiteral("Activa"), nuevo, true);
  CombosFicha::LlenarComboCodigo(ambiente_, QStringLiteral("SELECT idAmbiente FROM Ambientes"),
                                 QStringLiteral("idAmbiente"), true, false, 0, false, false, &db);
  // A new table, or one stored without an ambient, starts on "DEF". For a new one the test on
  // nuevo comes first, so the row it does not have is not read.
  const QString ambiente = nuevo || rs.EsNulo(QStringLiteral("idAmbiente"))
                               ? QString::fromLatin1(kAmbientePredeterminado)
                               : rs.Texto(QStringLiteral("idAmbiente"));
  ZelC_FuncionesControles::SeleccionarTextoCombo(ambiente_, ambiente, true, true);
  // Keeps what was read, not what was preselected: for a new table this is empty although the
  // combo stands on "DEF".
  ambienteCargado_ = nuevo ? QString() : rs.Texto(QStringLiteral("idAmbiente"));
}

bool PanelMesas::Validar(bool nuevo) {
  Q_UNUSED(nuevo);
  CajasPanelTipo2::AplicarSalida(descripcion_);
  const auto puestos = ReglasMesas::Puestos(puestos_->text());
  if (!puestos) {
    BalonesEdicion::XP_MessageBoxBalon(puestos_, QString::fromUtf8(ReglasMesas::kDebeSerNumerico), QString(), 48);
    return false;
  }
  // The parsed number replaces the typed text, so the box shows the value that TextoGuardar will
  // parse and store.
  puestos_->setText(QString::number(*puestos));
  return true;
}

QString PanelMesas::TextoGuardar(const QString& codigo, bool nuevo) {
  const auto puestos = ReglasMesas::Puestos(puestos_->text());
  // Without a valid number of seats there is no SQL, even if this is reached without Validar.
  if (!puestos) return {};
  DatosMesa d;
  d.Codigo = codigo;
  // Only a real selection counts; with none the ambient goes out empty, whatever text the combo
  // shows.
  d.idAmbiente = ZelC_FuncionesControles::IndiceSeleccionado(ambiente_) >= 0 ? ambiente_->currentText() : QString();
  d.Descripcion = descripcion_->text();
  d.NumeroPuestos = *puestos;
  d.Activa = activa_->isChecked();
  // A table read in "DEF" and moved to another ambient carries both values, so the row can be
  // found under its old key while the new one is written.
  d.AmbienteCargado = nuevo ? QString() : ambienteCargado_;
  return ReglasMesas::TextoGuardar(ficha()->db().Sintaxis(), d, nuevo);
}

// Without this step, a table just moved out of "DEF" would still be deleted or saved again as if
// it stood in "DEF".
void PanelMesas::DespuesDeConfirmar(const QString& codigo, bool nuevo) {
  Q_UNUSED(codigo);
  Q_UNUSED(nuevo);
  // The table now stands in the ambient it was saved with.
  if (ZelC_FuncionesControles::IndiceSeleccionado(ambiente_) >= 0) ambienteCargado_ = ambiente_->currentText();
}

// Setting manejado keeps the card from running its own deletion, which knows the code but not
// which ambient is meant. The ambient used is the one loaded, because the user may have picked
// another in the combo without saving. A database failure is returned in error instead of being
// shown at once.
bool PanelMesas::Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) {
  // Only this ambient's table of that code goes.
  manejado = true;
  clsDB& db = ficha()->db();
  eliminado = db.EjecutarSQL(ReglasMesas::TextoEliminar(db.Sintaxis(), codigo, ambienteCargado_), nullptr,
                             {.avisarError = false});
  if (!eliminado) error = db.UltimoError().text();
  return eliminado;
}

// Falls back on the loaded ambient when the combo has no selection, so an existing table keeps its
// second key.
QString PanelMesas::AmbitoActual() const {
  return ZelC_FuncionesControles::IndiceSeleccionado(ambiente_) >= 0 ? ambiente_->currentText() : ambienteCargado_;
}
