/*
 * Edits a company's value added tax settings: the tax's abbreviation, three rates, two withholding
 * percentages and two flags. Opening the card reads them from the database into a
 * DatosTasasImpuesto, which Mostrar spreads over the boxes. Saving goes the other way: Leidos
 * gathers the boxes, the store validates and writes them, and alGuardar then refreshes what the
 * running application holds in memory. The company and its country are settled in the constructor
 * before the widgets are built, because the captions depend on the country.
 */
#include "taxes/ui/frmCambioImpuesto.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "companias/ImpuestosPais.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/ImpuestoAplicacion.h"
#include "taxes/clsImpuesto.h"
#include "ui/CamposFormulario.h"

namespace {

const char* const kEtiquetasRetencion[2] = {"Porcentaje Retención 1:", "Porcentaje Retención 2:"};

// The country of the company whose taxes the card sets; empty (Venezuela's
// words) when it cannot be read.
QString paisDe(clsDB* db, const QString& compania) {
  if (!db || compania.isEmpty()) return {};
  QString pais;
  db->SentenciaReutilizable(QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"))
      .Recorrer({compania}, [&](const QSqlQuery& r) { pais = clsRecordset::TextoDe(r.value(0)); });
  return pais;
}

// The application's engine, or none (a test, a tool).
ImpuestoAplicacion* motorAplicacion() {
  Aplicacion* a = AplicacionActual::get();
  // An engine of another type gives null, just as having no application does, so callers need only
  // one check.
  return a ? dynamic_cast<ImpuestoAplicacion*>(a->clsImpuesto()) : nullptr;
}

}  // namespace

frmCambioImpuesto::frmCambioImpuesto(clsDB* db, const QString& compania, QWidget* parent)
    : FichaSinCodigo(parent), db_(db ? db : Core::BaseDatosAplicacion()), compania_(compania) {
  setObjectName(QStringLiteral("frmCambioImpuesto"));
  Ficha(kFicha);
  // An empty company means the session's. The order matters: the country is looked up by company,
  // and construir words its captions by country.
  if (compania_.isEmpty()) compania_ = Servicio<ServiciosCompania>()->DatosCompania().idCompania;
  pais_ = paisDe(db_, compania_);
  construir();
  // Without the permission the constructor stops here and alGuardar stays unset, which is why
  // saving tests it before calling it.
  if (!PrepararPermiso(kPermiso)) return;
  // The engine and the company's withholding flag were loaded earlier in the session; without this
  // step the application would go on with the values from before the save.
  alGuardar = [] {
    if (ImpuestoAplicacion* m = motorAplicacion()) m->Inicializar();
    Servicio<ServiciosCompania>()->LeerRetieneIVAAProveedores();
  };
}

void frmCambioImpuesto::construir() {
  setWindowTitle(TextosFichas::texto(kPermiso).isEmpty() ? QStringLiteral("Definir Impuesto")
                                                          : TextosFichas::texto(kPermiso));
  auto* l = new QVBoxLayout(this);
  // The country's own words: its tax's abbreviation and what it calls
  // each class.
  auto* explicacion = new QLabel(QStringLiteral("Utilice esta ventana para establecer la denominación y las tasas de "
                                                "impuesto al valor agregado (") +
                                 ImpuestosPais::Siglas(pais_) + QStringLiteral("):"));
  explicacion->setObjectName(QStringLiteral("Label1"));
  l->addWidget(explicacion);
  auto* g = new QGridLayout(CrearCampos(l));
  txtDescripcion_ = new QLineEdit;
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  txtDescripcion_->setMaxLength(12);
  // Normalises the abbreviation when the user leaves the box, and writes it back only if it
  // changed. Leidos repeats the trimming and upper case, so the saved value does not depend on
  // this having run.
  connect(txtDescripcion_, &QLineEdit::editingFinished, txtDescripcion_, [c = txtDescripcion_] {
    const QString t = c->text().trimmed().toUpper();
    if (t != c->text()) c->setText(t);
  });
  g->addWidget(new QLabel(QStringLiteral("Siglas o Denominación:")), 0, 0);
  g->addWidget(txtDescripcion_, 0, 1);
  const auto clases = ImpuestosPais::Clases(pais_);
  // Boxes 0 to 2 are the country's tax classes and the rest are the withholding percentages, so
  // box 3 takes caption 0 of kEtiquetasRetencion. Mostrar and Leidos use the same split at 3.
  for (int i = 0; i < kCajas; ++i) {
    txtAlicuota_[i] = new QLineEdit;
    txtAlicuota_[i]->setObjectName(QStringLiteral("txtAlicuota%1").arg(i));
    txtAlicuota_[i]->setAlignment(Qt::AlignRight);
    auto* etiqueta = new QLabel(i < 3 ? clases[static_cast<size_t>(i)].nombre + QLatin1Char(':')
                                      : QString::fromUtf8(kEtiquetasRetencion[i - 3]));
    etiqueta->setObjectName(QStringLiteral("lblAlic%1").arg(i));
    g->addWidget(etiqueta, 1 + i, 0);
    g->addWidget(txtAlicuota_[i], 1 + i, 1);
  }
  chkZonaLibre_ = new QCheckBox(QStringLiteral("Zona Libre de Impuestos o régimen simplificado"));
  chkZonaLibre_->setObjectName(QStringLiteral("chkZonaLibre"));
  chkRetieneIVA_ = new QCheckBox(QStringLiteral("Esta empresa es agente de retención"));
  chkRetieneIVA_->setObjectName(QStringLiteral("chkRetieneIVA"));
  g->addWidget(chkZonaLibre_, 1 + kCajas, 0, 1, 2);
  g->addWidget(chkRetieneIVA_, 2 + kCajas, 0, 1, 2);

  CrearBotones(l);
  connect(bCancelar(), &QPushButton::clicked, this, &QWidget::hide);
}

void frmCambioImpuesto::local_FocoPrimerCampo() { txtDescripcion_->setFocus(); }

// Returns false both without a database and when a reading fails, but only the failed reading sets
// ErrorAlAbrir.
bool frmCambioImpuesto::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  a.vAgregar = false;
  if (!db_) return false;
  // The rates as the database holds them now, not as an engine loaded
  // before another station saved them.
  clsImpuesto motor;
  DatosTasasImpuesto d;
  // The table has to be loaded first, because Leer receives the engine it fills; if the loading
  // fails, Leer is not called.
  if (!AlmacenImpuestos::CargarTabla(*db_, motor) || !AlmacenTasasImpuesto::Leer(*db_, motor, d)) {
    a.ErrorAlAbrir = true;
    return false;
  }
  // This flag is taken from the company service and replaces whatever the reading left in d.
  d.retieneIVA = Servicio<ServiciosCompania>()->RetieneIVAAProveedores();
  Mostrar(d);
  local_MostrarCampos(true);
  Agregar(false);
  return true;
}

// Rates are written in the user's locale, the one Leidos reads them back with, so an untouched box
// is understood again.
void frmCambioImpuesto::Mostrar(const DatosTasasImpuesto& d) {
  const QLocale l;
  txtDescripcion_->setText(d.siglas);
  for (int i = 0; i < 3; ++i) txtAlicuota_[i]->setText(d.alicuotas[i].textoPorcentaje(l));
  for (int j = 0; j < 2; ++j) txtAlicuota_[3 + j]->setText(d.retenciones[j].textoPorcentaje(l));
  chkZonaLibre_->setChecked(d.zonaLibre);
  chkRetieneIVA_->setChecked(d.retieneIVA);
}

// Builds the record from the boxes, or returns nothing at the first percentage that cannot be
// read, with that box focused and its text selected.
std::optional<DatosTasasImpuesto> frmCambioImpuesto::Leidos() {
  DatosTasasImpuesto d;
  d.siglas = txtDescripcion_->text().trimmed().toUpper();
  for (int i = 0; i < kCajas; ++i) {
    const QString t = txtAlicuota_[i]->text().trimmed();
    // An empty box means 0 %, not an error.
    const auto p = t.isEmpty() ? std::optional<TasaImpuesto>(TasaImpuesto()) : TasaImpuesto::leerPorcentaje(t, QLocale());
    if (!p) {
      txtAlicuota_[i]->setFocus();
      txtAlicuota_[i]->selectAll();
      CamposFormulario::mostrarGlobo(txtAlicuota_[i], QStringLiteral("Escriba un porcentaje entre 0 y 100."));
      return std::nullopt;
    }
    (i < 3 ? d.alicuotas[i] : d.retenciones[i - 3]) = *p;
  }
  d.zonaLibre = chkZonaLibre_->isChecked();
  d.retieneIVA = chkRetieneIVA_->isChecked();
  // Not a choice on the card: it follows from the country, so it is set here for the store.
  d.terceraDesglosada = ImpuestosPais::TerceraClaseDesglosada(pais_);
  return d;
}

// Returns true only once the data is written. With avisar false the message boxes are left out,
// but the balloons on a wrong box still appear.
bool frmCambioImpuesto::Local_GuardarRegistro(bool avisar) {
  if (!db_) return false;
  const auto d = Leidos();
  if (!d) return false;
  if (const auto r = AlmacenTasasImpuesto::Validar(*d)) {
    // The box to point at is deduced from the wording of the reason: one that mentions "siglas"
    // goes to the abbreviation, and others to the first rate, even if another rate caused it.
    // Rewording the reasons in Validar can move the focus.
    QWidget* caja = d->siglas.isEmpty() || r->contains(QStringLiteral("siglas"), Qt::CaseInsensitive)
                        ? static_cast<QWidget*>(txtDescripcion_)
                        : txtAlicuota_[0];
    caja->setFocus();
    CamposFormulario::mostrarGlobo(caja, *r);
    return false;
  }
  QString motivo;
  if (!almacen_.Guardar(*db_, *d, compania_, motivo)) {
    // The transaction is rolled back by now: the message may wait for the user.
    if (avisar) ServicioMensajes::MsgBox(motivo, vb::Exclamation, windowTitle());
    return false;
  }
  // Runs after a successful write only, and before the notice, so the application already works
  // with the new rates while the message waits.
  if (alGuardar) alGuardar();
  if (avisar) ServicioMensajes::MsgBox(QStringLiteral("Cambios guardados con éxito"), vb::Information, windowTitle());
  return true;
}

// Enter moves to the next field, as Tab does, and is not passed on to the base class.
void frmCambioImpuesto::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  FichaRegistro::keyPressEvent(e);
}

void frmCambioImpuesto::closeEvent(QCloseEvent* e) {
  // The title-bar close hides the card like Cancel; the framework unloads it.
  e->ignore();
  hide();
}

void frmCambioImpuesto::bGuardar_Click() {
  // The card hides only after a successful save; otherwise it stays open with what was typed,
  // ready to be corrected.
  if (!PermitirEdicion()) return;
  if (Local_GuardarRegistro(true)) hide();
}
