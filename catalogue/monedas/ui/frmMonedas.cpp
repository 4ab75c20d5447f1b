/*
 * Edits the factor and symbol of an existing currency on top of the standard card, which supplies
 * the code box, the add mode and the permission. Loading goes through AlmacenMonedas into the two
 * boxes; saving checks the symbol, writes both values and reads the row back so the box shows what
 * was stored. Each operation fetches the application's database anew and returns false when there
 * is none. The store's errors are shown here, joined from its explanation code and its error text.
 */
#include "monedas/ui/frmMonedas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "campos/ReglasCampos.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/TeclasFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "monedas/AlmacenMonedas.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/clsDBControles.h"

namespace {
constexpr int kCaptionFactor = 35084;
constexpr int kCaptionSimbolo = 35098;
constexpr int kDebeIngresar = 10007;

FichaEstandar::Definicion definicionMonedas() {
  FichaEstandar::Definicion d;
  d.Ficha = frmMonedas::kFicha;
  d.Permiso = frmMonedas::kPermiso;
  d.Tabla = QStringLiteral("Monedas");
  d.CampoClave = QStringLiteral("idMoneda");
  d.LongitudCodigo = 12;
  return d;
}

// Only leading blanks go; blanks inside or at the end of the symbol are kept.
QString sinBlancosDelante(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace()) ++i;
  return s.mid(i);
}
}  // namespace

frmMonedas::frmMonedas(QWidget* parent) : FichaEstandar(definicionMonedas(), parent) {
  setObjectName(QStringLiteral("frmMonedas"));
  setWindowTitle(TextosFichas::texto(kPermiso));
  // The currencies come with the database and with the exchange: here they
  // are only described.
  PermitirAgregar(false);
  PermitirEliminar(false);

  auto* l = new QFormLayout(marcoCampos());
  factor_ = new QLineEdit;
  factor_->setObjectName(QStringLiteral("txtDescripcion"));
  factor_->setProperty(TeclasFicha::kPropiedadTag, kCaptionFactor);
  factor_->setStatusTip(TextosFichas::texto(kCaptionFactor));
  l->addRow(TextosFichas::texto(kCaptionFactor), factor_);
  simbolo_ = new QLineEdit;
  simbolo_->setObjectName(QStringLiteral("txtSimbolo"));
  simbolo_->setMaxLength(10);
  simbolo_->setProperty(TeclasFicha::kPropiedadTag, kCaptionSimbolo);
  simbolo_->setStatusTip(TextosFichas::texto(kCaptionSimbolo));
  l->addRow(TextosFichas::texto(kCaptionSimbolo), simbolo_);

  // The input filters are attached only for a user who has the permission.
  if (PermisoOK()) {
    filtro().moneda(factor_, kDecimalesFactor);
    filtro().resaltarAlEntrar(factor_);
    filtro().resaltarAlEntrar(simbolo_);
  }
  // Tidies the symbol when the user leaves the box. The save does it again, since text set by code
  // does not raise this signal.
  connect(simbolo_, &QLineEdit::editingFinished, simbolo_,
          [c = simbolo_] { c->setText(sinBlancosDelante(c->text())); });
  MemoriaVentana::Instalar(this);
  // The fields start off; Local_LlenarForm turns them on once a record has been read.
  local_MostrarCampos(false);
}

bool frmMonedas::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // Refilling the list can disturb the code in the box, so it is taken first and put back
  // afterwards, even when the fill failed.
  const QString texto = CodigoActual();
  const bool ok = clsDBControles(*db).LlenarComboBox_ListBox(AlmacenMonedas(*db).ConsultaCodigos(), cmbCodigo());
  CamposFormulario::ponerTexto(cmbCodigo(), texto);
  if (ok) ActualizarCantidadRegistros();
  return ok;
}

bool frmMonedas::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenMonedas::Datos d;
  const LecturaFicha r = AlmacenMonedas(*db).Leer(a.id, a.vAgregar, d);
  // Anything but a successful read stops here, before the boxes, the mode or the visible fields
  // change. The flag tells a real read error from a record that is not there.
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  // Without LlenarCampos the record is still read and the mode set, but what the boxes hold is
  // left alone.
  if (a.LlenarCampos) {
    if (a.vAgregar) {
      factor_->clear();
      simbolo_->clear();
    } else {
      CamposFormulario::Valor_CampoMoneda(factor_, d.FactorConversion);
      simbolo_->setText(d.Simbolo);
    }
  }
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmMonedas::local_FocoPrimerCampo() {
  if (factor_ && CampoMostrar()) factor_->setFocus(Qt::OtherFocusReason);
}

// The explanation and the error text go on separate lines; with only one of them there is no blank
// line, and with neither no box appears.
void frmMonedas::mostrarError(qint32 explicacion, const QString& error) {
  QString texto = TextosFichas::texto(explicacion);
  if (!error.isEmpty()) texto += (texto.isEmpty() ? QString() : QStringLiteral("\n")) + error;
  if (!texto.isEmpty()) ServicioMensajes::MsgBox(texto, vb::Exclamation, windowTitle());
}

bool frmMonedas::Local_GuardarRegistro() {
  // Trimmed before the check and before the value is taken, so what is stored matches what the box
  // shows.
  simbolo_->setText(sinBlancosDelante(simbolo_->text()));
  // A symbol of blanks alone counts as empty. This is checked before the database is asked for,
  // and the focus goes to the box the balloon points at.
  if (simbolo_->text().trimmed().isEmpty()) {
    simbolo_->setFocus(Qt::OtherFocusReason);
    QString campo = TextosFichas::texto(kCaptionSimbolo);
    // The caption serves as the field's label too, so its colon is taken out before it ends the
    // sentence.
    campo.remove(QLatin1Char(':'));
    BalonesEdicion::XP_MessageBoxBalon(simbolo_, TextosFichas::texto(kDebeIngresar) + campo, windowTitle(),
                                       vb::Exclamation);
    return false;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // An empty or unreadable factor is 0, which the save turns into 1.
  AlmacenMonedas::Datos d;
  d.FactorConversion = ReglasCampos::leerMonto(factor_->text()).value_or(Monto());
  d.Simbolo = simbolo_->text();
  AlmacenMonedas almacen(*db);
  // The same trimmed code serves the save, the read back and the notice of a new record, so all
  // three mean the same row.
  const QString codigo = CodigoActual().trimmed();
  // On failure the boxes keep what was typed, so the user can correct it and save again.
  if (!almacen.Guardar(codigo, d, Agregar())) {
    mostrarError(almacen.CodigoExplicacion(), almacen.Error());
    return false;
  }
  // What was stored, factor raised to 1 included.
  if (AlmacenMonedas(*db).Leer(codigo, false, d) == LecturaFicha::Leido)
    CamposFormulario::Valor_CampoMoneda(factor_, d.FactorConversion);
  if (Agregar()) RegistroAgregado(codigo);
  return true;
}

bool frmMonedas::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenMonedas almacen(*db);
  // The store decides whether the currency may go; a refusal is shown with its own explanation and
  // reported as false.
  if (almacen.Eliminar(CodigoActual())) return true;
  mostrarError(almacen.CodigoExplicacion(), almacen.Error());
  return false;
}
