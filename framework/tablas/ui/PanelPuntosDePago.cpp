/*
 * Shows one payment point in a form and turns the edited fields into the SQL text that stores it.
 * The constructor builds the widgets and connects the rules that react to typing, Cargar fills the
 * fields from a record, Validar tidies and checks them, and TextoGuardar reads them back into a
 * Datos for ReglasPuntosDePago. No statement is run here to save the record. Cargar and
 * TextoGuardar use ficha() without a null test, so the card must be attached before they run.
 * Whether the card-brand list is enabled is shared state: reglaFormaDePago sets it and
 * TextoGuardar reads it.
 */
#include "tablas/ui/PanelPuntosDePago.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "clsDB.h"
#include "clsRecordset.h"
#include "companias/ImpuestosPais.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "tablas/ReglasPuntosDePago.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/EnlaceListaCodigos.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/clsDBControles.h"
#include "ServiciosSeguridad.h"

namespace {
// These texts serve as row labels and again in Validar's messages, so the user sees the same field
// name in both places.
const QString kDispositivo = QStringLiteral("Dispositivo:");
const QString kComision = QStringLiteral("Comisión (%):");
const QString kDisponibilidad = QStringLiteral("Disponibilidad:");
}  // namespace

PanelPuntosDePago::PanelPuntosDePago(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("PanelPuntosDePago"));
  auto* l = new QFormLayout(this);
  dispositivo_ = new QLineEdit(this);
  dispositivo_->setObjectName(QStringLiteral("txtCO0"));
  forma_ = new QComboBox(this);
  forma_->setObjectName(QStringLiteral("cmbC00"));
  lblTarjeta_ = new QLabel(QStringLiteral("Tarjeta:"), this);
  lblTarjeta_->setObjectName(QStringLiteral("lblC01"));
  tarjeta_ = new QComboBox(this);
  tarjeta_->setObjectName(QStringLiteral("cmbC01"));
  cuenta_ = new QComboBox(this);
  cuenta_->setObjectName(QStringLiteral("cmbC02"));
  horas_ = new QComboBox(this);
  horas_->setObjectName(QStringLiteral("cmbC03"));
  // The second value goes in as item data because Cargar selects an entry by that number and
  // TextoGuardar reads it back with currentData().
  for (const auto& h : ReglasPuntosDePago::Disponibilidades()) horas_->addItem(h.first, h.second);
  comision_ = new QLineEdit(this);
  comision_->setObjectName(QStringLiteral("txtCO1"));
  retencion_ = new QCheckBox(
      QStringLiteral("Aplica Retención ") + ImpuestosPais::SiglasRenta(QString()) + QStringLiteral(" por pagos TDC"), this);
  retencion_->setObjectName(QStringLiteral("chkC013"));
  activo_ = new QCheckBox(QStringLiteral("Activo"), this);
  activo_->setObjectName(QStringLiteral("chkC00"));
  l->addRow(kDispositivo, dispositivo_);
  l->addRow(QStringLiteral("Modo de Pago:"), forma_);
  l->addRow(lblTarjeta_, tarjeta_);
  l->addRow(QStringLiteral("Cuenta Destino:"), cuenta_);
  l->addRow(kDisponibilidad, horas_);
  l->addRow(kComision, comision_);
  l->addRow(retencion_);
  l->addRow(activo_);

  filtro_ = new FiltroCampos(this);
  filtro_->moneda(comision_, 2);
  // A commission of nothing or less is refused when the box is left.
  filtro_->limitesMoneda(comision_, true, Monto());
  connect(dispositivo_, &QLineEdit::editingFinished, dispositivo_,
          [c = dispositivo_] { c->setText(c->text().trimmed().toUpper()); });
  // The signal reports only later changes of the selection, hence the direct call that follows to
  // set the starting state.
  connect(forma_, &QComboBox::currentIndexChanged, this, [this] { reglaFormaDePago(); });
  reglaFormaDePago();
}

ConfiguracionFichaTipo2 PanelPuntosDePago::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = kFicha;
  c.Tabla = QStringLiteral("PuntosDePago");
  c.CampoClave = QStringLiteral("idPunto");
  IFichaTipo2* f = ficha();
  // Works without an attached card: the table test is then skipped, hayCuentas is false and a
  // default syntax engine builds the code query.
  const bool hayCuentas = f && f->db().ExisteTabla(QStringLiteral("CuentasBancos"));
  c.ConsultaCodigos = ReglasPuntosDePago::ConsultaCodigos(f ? f->db().Sintaxis() : clsSQLSyntaxEngine(),
                                                          Servicio<ServiciosSeguridad>()->CodigoCompania(), hayCuentas);
  c.CodigoLibre = true;
  c.LongitudCodigo = 36;
  c.TituloCadena = kTitulo;
  c.ContextoAyuda = 103;
  return c;
}

// Disabling the list keeps its selection, so going to another payment form and back shows the same
// card again. TextoGuardar is what leaves the card out while the list is disabled.
void PanelPuntosDePago::reglaFormaDePago() {
  const bool tarjeta = ReglasPuntosDePago::UsaTarjeta(EnlaceListaCodigos::Texto(forma_));
  lblTarjeta_->setEnabled(tarjeta);
  tarjeta_->setEnabled(tarjeta);
}

void PanelPuntosDePago::Cargar(clsRecordset& rs, bool nuevo) {
  clsDB& db = ficha()->db();
  const clsSQLSyntaxEngine& sql = db.Sintaxis();
  // A new point and an empty recordset are treated alike: the fields read directly through hay
  // then take their defaults.
  const bool hay = !nuevo && !rs.Eof();
  // The tick depends on whether RetISLRConcepto holds anything, not on its value; a null means no
  // retention.
  retencion_->setChecked(hay && !rs.EsNulo(QStringLiteral("RetISLRConcepto")));
  clsDBControles(db).EnlazarCampo_TextBox(dispositivo_, rs, QStringLiteral("DescripcionMaquina"), nuevo);
  CamposFichaTipo2::EnlazarMonto(comision_, rs, QStringLiteral("Comision"), nuevo, Monto::desdeEntero(3), true);
  // Only a stored false clears the box. A new point or a null Activo shows as active.
  activo_->setChecked(hay && !rs.EsNulo(QStringLiteral("Activo")) ? rs.Logico(QStringLiteral("Activo")) : true);
  const int horas = hay && !rs.EsNulo(QStringLiteral("HorasDisponibleCuenta"))
                        ? rs.Entero(QStringLiteral("HorasDisponibleCuenta"))
                        : ReglasPuntosDePago::kHorasPredeterminadas;
  // Clearing the selection when the number is not found keeps the list from showing hours that the
  // record does not hold.
  if (!ZelC_FuncionesControles::SeleccionarPorItemData(horas_, horas, true)) horas_->setCurrentIndex(-1);

  const QString compania = Servicio<ServiciosSeguridad>()->CodigoCompania();
  // Only the accounts of the session's company are offered. If the table does not exist the query
  // stays empty, so no SELECT names a missing table; the card brands below follow the same
  // pattern.
  const QString cuentas = db.ExisteTabla(QStringLiteral("CuentasBancos"))
                              ? QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCompania = ") + sql.Strg(compania)
                              : QString();
  const QString tarjetas = db.ExisteTabla(QStringLiteral("TarjetasDeCredito"))
                               ? QStringLiteral("SELECT idTarjeta FROM TarjetasDeCredito")
                               : QString();
  EnlaceListaCodigos::Enlazar(db, cuenta_, cuentas, QStringLiteral("idCB"), rs, QStringLiteral("idCBDestino"), nuevo);
  EnlaceListaCodigos::Enlazar(db, tarjeta_, tarjetas, QStringLiteral("idTarjeta"), rs, QStringLiteral("idTarjeta"),
                              nuevo);
  // Only payment forms marked as using a payment point can be chosen.
  EnlaceListaCodigos::Enlazar(db, forma_,
                              QStringLiteral("SELECT idFormaDePago FROM FormasDePago WHERE UtilizaPunto = ") +
                                  sql.sTrue(),
                              QStringLiteral("idFormaDePago"), rs, QStringLiteral("idFormaDePago"), nuevo);
  // Binding may leave the index of the list unchanged, and then Qt emits no signal, so the rule is
  // applied again once the form is loaded.
  reglaFormaDePago();
}

bool PanelPuntosDePago::Validar(bool) {
  // Repeats the tidying done on editingFinished, which fires only on Enter or loss of focus; a
  // save started without either would otherwise keep the raw text.
  dispositivo_->setText(dispositivo_->text().trimmed().toUpper());
  if (!CamposFichaTipo2::Requerido(dispositivo_, kDispositivo)) return false;
  if (!CamposFichaTipo2::Requerido(comision_, kComision)) return false;
  // Stored hours that the list does not offer leave it empty; the point
  // cannot be saved without them.
  if (horas_->currentIndex() < 0) {
    // The label loses its colon because the message puts one before the name: "Disponibilidad:"
    // ends the text as ": Disponibilidad".
    QString c = kDisponibilidad;
    c.remove(QLatin1Char(':'));
    ZelC_FuncionesControles::ErrorValidacion(horas_, QString::fromUtf8(CamposFichaTipo2::kSeRequiereDatos) +
                                                         QStringLiteral(": ") + c);
    return false;
  }
  return true;
}

// Expects Validar to have passed. With no hours selected, toInt() would give 0, and a commission
// that cannot be read would become a zero amount.
QString PanelPuntosDePago::TextoGuardar(const QString& codigo, bool nuevo) {
  const clsSQLSyntaxEngine& sql = ficha()->db().Sintaxis();
  ReglasPuntosDePago::Datos d;
  d.Codigo = codigo;
  d.Activo = activo_->isChecked();
  d.Dispositivo = dispositivo_->text();
  d.FormaDePago = EnlaceListaCodigos::Texto(forma_);
  // isEnabled() is also false while a parent widget is disabled, so the text must be built with
  // the panel enabled or the card brand is lost.
  d.Tarjeta = tarjeta_->isEnabled() ? EnlaceListaCodigos::Texto(tarjeta_) : QString();
  d.Cuenta = EnlaceListaCodigos::Texto(cuenta_);
  d.Horas = horas_->currentData().toInt();
  d.Comision = Monto::leer(CamposFormulario::textoDe(comision_)).value_or(Monto());
  d.RetencionISLR = retencion_->isChecked();
  return nuevo ? ReglasPuntosDePago::Insertar(sql, d) : ReglasPuntosDePago::Actualizar(sql, d);
}

QWidget* PanelPuntosDePago::PrimerCampo() { return dispositivo_; }
